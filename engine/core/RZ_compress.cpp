// Buffer compression steps: row deltas, byte planes and the two DCT plane layouts.

#include "core/RZ_compress.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

// C(0) of the DCT. Dct multiplies a coefficient by it once for u = 0 and once for v = 0, so the DC
// term of a block is halved; IDct applies it the same way.
constexpr float kInvSqrt2 = 0.70710677f;

// Cosine tables of the 8-point DCT: ci[u][x] = trunc(2048 cos((2x + 1) u pi / 16)) for
// the integer pass, cf[v][y] = cos((2y + 1) v pi / 16) for the single-precision pass.
struct CosTables {
    int ci[8][8];
    float cf[8][8];
    // Both tables come from the same double cosine, so the integer and float passes differ only by
    // the truncation in ci. For u = 0 every entry is 2048 and 1.0.
    CosTables()
    {
        const double pi = 3.14159265358979323846;
        for (int u = 0; u < 8; ++u) {
            for (int x = 0; x < 8; ++x) {
                const double c = std::cos((2 * x + 1) * u * pi / 16.0);
                ci[u][x] = (int)std::trunc(2048.0 * c);
                cf[u][x] = (float)c;
            }
        }
    }
};

const CosTables& Cos()
{
    // Built once on the first call as a function-local static, whose initialisation the language
    // makes thread-safe. Dct and IDct share it.
    static const CosTables tables;
    return tables;
}

// Zigzag order of JPEG as (u, v) pairs: diagonals s = u + v in turn, odd diagonals from
// high u to low u, even ones from low u to high u.
struct Zigzag {
    unsigned char u[64];
    unsigned char v[64];
    Zigzag()
    {
        int k = 0;
        // Trace: s = 1 is odd with lo = 0 and hi = 1, giving (1, 0) then (0, 1); s = 2 gives (0,
        // 2), (1, 1), (2, 0). The 15 diagonals hold 64 pairs in all, filling both arrays.
        for (int s = 0; s <= 14; ++s) {
            const int lo = s > 7 ? s - 7 : 0;
            const int hi = s < 7 ? s : 7;
            for (int i = 0; i <= hi - lo; ++i) {
                const int uu = (s % 2 == 1) ? hi - i : lo + i;
                u[k] = (unsigned char)uu;
                v[k] = (unsigned char)(s - uu);
                ++k;
            }
        }
    }
};

const Zigzag& ZigzagOrder()
{
    static const Zigzag order;
    return order;
}

// Step 2 forward: per row and channel, from the right so that every value still sees its
// left neighbour as it was before the step.
void RowDeltasForward(unsigned short* b, int W, int H)
{
    for (int y = 0; y < H; ++y) {
        unsigned short* row = b + (size_t)y * W * 3;
        for (int x = W - 1; x >= 1; --x) {
            for (int c = 0; c < 3; ++c) {
                // Only the upper 15 bits of each sample enter the delta, and the +32768 offset
                // keeps negative deltas in range. The first column is never changed, so it anchors
                // the reverse step.
                const int cur = row[(size_t)x * 3 + c] >> 1;
                const int prev = row[(size_t)(x - 1) * 3 + c] >> 1;
                row[(size_t)x * 3 + c] = (unsigned short)((cur - prev + 32768) & 0xffff);
            }
        }
    }
}

// Step 2 reverse: b[x] = b[x-1] + 2 stored[x] (mod 65536), left to right.
void RowDeltasReverse(unsigned short* b, int W, int H)
{
    for (int y = 0; y < H; ++y) {
        unsigned short* row = b + (size_t)y * W * 3;
        for (int x = 1; x < W; ++x) {
            for (int c = 0; c < 3; ++c) {
                const unsigned prev = row[(size_t)(x - 1) * 3 + c];
                const unsigned cur = row[(size_t)x * 3 + c];
                // Each value is rebuilt from its already rebuilt left neighbour, so this must run
                // left to right. Doubling the stored value cancels the offset mod 65536. Trace: a
                // row 100, 103 is stored as 100, 32769 and rebuilt as 100, (100 + 65538) mod 65536
                // = 102. The low bit of every rebuilt value comes from the first sample of its
                // row.
                row[(size_t)x * 3 + c] = (unsigned short)((prev + 2u * cur) & 0xffffu);
            }
        }
    }
}

// Step 1 forward: six byte planes (red, green, blue low bytes, then high bytes).
void BytePlanesForward(unsigned short* b, size_t N, unsigned char* work)
{
    for (size_t i = 0; i < N; ++i) {
        for (int c = 0; c < 3; ++c) {
            const unsigned v = b[i * 3 + c];
            // Plane c holds the low bytes of channel c and plane c + 3 the high bytes, N bytes
            // each. The six planes need N * 6 bytes, exactly the size of the picture.
            work[(size_t)c * N + i] = (unsigned char)(v & 0xff);
            work[(size_t)(c + 3) * N + i] = (unsigned char)(v >> 8);
        }
    }
    // The planes overwrite the picture bytewise, so b holds bytes rather than 16-bit samples until
    // BytePlanesReverse.
    std::memcpy(b, work, N * 6);
}

void BytePlanesReverse(unsigned short* b, size_t N, unsigned char* work)
{
    // The reverse works from a copy because the byte planes and the rebuilt samples occupy the
    // same memory.
    std::memcpy(work, b, N * 6);
    for (size_t i = 0; i < N; ++i)
        for (int c = 0; c < 3; ++c)
            b[i * 3 + c] = (unsigned short)(work[(size_t)c * N + i] |
                                            (work[(size_t)(c + 3) * N + i] << 8));
}

// Channel c occupies planes[c * N, c * N + N).
void SplitPlanes(const unsigned short* interleaved, unsigned short* planes, size_t N)
{
    for (size_t i = 0; i < N; ++i)
        for (int c = 0; c < 3; ++c)
            planes[(size_t)c * N + i] = interleaved[i * 3 + c];
}

void JoinPlanes(const unsigned short* planes, unsigned short* interleaved, size_t N)
{
    for (size_t i = 0; i < N; ++i)
        for (int c = 0; c < 3; ++c)
            interleaved[i * 3 + c] = planes[(size_t)c * N + i];
}

// Step 4 forward: the picture becomes three planes whose full blocks hold coefficients.
void DctForward(unsigned short* b, int W, int H, size_t N, unsigned short* work)
{
    // Dct writes only whole 8 x 8 blocks, and nothing at all for planes under 8 wide or high. So b
    // first receives the plain planes, and the coefficients are then written over them.
    SplitPlanes(b, work, N);
    std::memcpy(b, work, N * 6);  // the strips keep their plain values
    for (int c = 0; c < 3; ++c)
        Dct(work + (size_t)c * N, b + (size_t)c * N, W, H);
}

// Regrouped order of one plane: calls f(plane index) for every output position in turn.
template <class F>
void ForEachRegrouped(int W, int H, F&& f)
{
    // Coefficient k of every block, blocks row by row, comes before coefficient k + 1. Then come
    // the right strip of rows 0..Hb-1 and finally the bottom rows in full. The parts count Wb*Hb +
    // (W-Wb)*Hb + (H-Hb)*W = W*H indices, each once, so the order is a permutation. For W = 16 and
    // H = 8 it starts 0, 8, 1, 9, 16, 24.
    const int Wb = W / 8 * 8;
    const int Hb = H / 8 * 8;
    const Zigzag& zz = ZigzagOrder();
    // With no full block only the strip loops run, and when Hb is 0 the last loop covers the whole
    // plane.
    if (Wb > 0 && Hb > 0) {
        for (int k = 0; k < 64; ++k)
            for (int by = 0; by < Hb; by += 8)
                for (int bx = 0; bx < Wb; bx += 8)
                    f((size_t)(by + zz.v[k]) * W + (size_t)(bx + zz.u[k]));
    }
    for (int y = 0; y < Hb; ++y)
        for (int x = Wb; x < W; ++x)
            f((size_t)y * W + x);
    for (int y = Hb; y < H; ++y)
        for (int x = 0; x < W; ++x)
            f((size_t)y * W + x);
}

void ZigzagForward(unsigned short* b, int W, int H, size_t N, unsigned short* work)
{
    DctForward(b, W, H, N, work);
    // The gather writes into b, so it reads the coefficients from a copy.
    std::memcpy(work, b, N * 6);
    for (int c = 0; c < 3; ++c) {
        const unsigned short* from = work + (size_t)c * N;
        unsigned short* to = b + (size_t)c * N;
        size_t out = 0;
        ForEachRegrouped(W, H, [&](size_t idx) { to[out++] = from[idx]; });
    }
}

void DctReverse(unsigned short* b, int W, int H, size_t N, unsigned short* work)
{
    // work receives the planar picture so that the strips already hold their plain values when
    // JoinPlanes reads work.
    std::memcpy(work, b, N * 6);  // strips
    for (int c = 0; c < 3; ++c)
        IDct(b + (size_t)c * N, work + (size_t)c * N, W, H);
    JoinPlanes(work, b, N);
}

void ZigzagReverse(unsigned short* b, int W, int H, size_t N, unsigned short* work)
{
    for (int c = 0; c < 3; ++c) {
        const unsigned short* from = b + (size_t)c * N;
        unsigned short* to = work + (size_t)c * N;
        size_t in = 0;
        // This is the exact inverse of the gather in ZigzagForward: the n-th value read goes back
        // to the n-th index ForEachRegrouped yields.
        ForEachRegrouped(W, H, [&](size_t idx) { to[idx] = from[in++]; });
    }
    // b now holds the planar coefficient layout, while work keeps the plain strips, which IDct
    // leaves unwritten, for JoinPlanes.
    std::memcpy(b, work, N * 6);
    for (int c = 0; c < 3; ++c)
        IDct(b + (size_t)c * N, work + (size_t)c * N, W, H);
    JoinPlanes(work, b, N);
}

// Checks, allocates the working copy and brings the source into the destination.
// Returns the working copy through *work (null when no step needs one).
int Prepare(const unsigned short* source, unsigned short* destination, int width, int height,
            int flags, size_t* N, void** work)
{
    *work = nullptr;
    // Null buffers are rejected before anything is allocated or written.
    if (!source || !destination)
        return RZ_ERR_NOBUFFER;
    *N = (size_t)width * (size_t)height;
    // Only byte planes and the DCT layouts need a working copy of N * 6 bytes, three 16-bit
    // channels per pixel; row deltas work in place. On allocation failure the destination has not
    // been touched yet.
    if (flags & (RZ_COMPRESS_BYTEPLANES | RZ_COMPRESS_DCT | RZ_COMPRESS_DCTZIGZAG)) {
        *work = std::malloc(*N * 6);
        if (!*work)
            return RZ_ERR_NOMEMORY;
    }
    // Every step then works in place on destination, so when source is destination the caller's
    // picture is transformed in place.
    if (source != destination)
        std::memcpy(destination, source, *N * 6);
    return RZ_OK;
}

}  // namespace

void Dct(const unsigned short* source, unsigned short* destination, int width, int height)
{
    // Pictures under 8 in either direction are left untouched. Otherwise only the Wb x Hb area of
    // whole blocks is written, and the rest keeps what destination held.
    if (!source || !destination || width < 8 || height < 8)
        return;
    const CosTables& ct = Cos();
    // Removes the 2048 fixed-point factor and applies the 1/4 of the 8 x 8 DCT with an extra 1/64.
    // Trace for a constant block of 1000: acc for u = v = 0 is 64 x 1000 x 2048, times scale gives
    // 250, and the two C(0) factors give 125, stored as 32892.
    const float scale = 0.25f / 64.0f / 2048.0f;
    const int Wb = width / 8 * 8;
    const int Hb = height / 8 * 8;
    for (int by = 0; by < Hb; by += 8) {
        for (int bx = 0; bx < Wb; bx += 8) {
            // t(u, y): integer row sums with fixed-point cosines (fits 32 bits:
            // 8 x 65535 x 2048 < 2^31).
            int t[8][8];
            for (int y = 0; y < 8; ++y) {
                const unsigned short* f = source + (size_t)(by + y) * width + bx;
                for (int u = 0; u < 8; ++u) {
                    int s = 0;
                    for (int x = 0; x < 8; ++x)
                        s += (int)f[x] * ct.ci[u][x];
                    t[u][y] = s;
                }
            }
            for (int v = 0; v < 8; ++v) {
                unsigned short* out = destination + (size_t)(by + v) * width + bx;
                for (int u = 0; u < 8; ++u) {
                    float acc = 0.0f;
                    for (int y = 0; y < 8; ++y)
                        acc += (float)t[u][y] * ct.cf[v][y];
                    float F = acc * scale;
                    if (v == 0)
                        F *= kInvSqrt2;
                    if (u == 0)
                        F *= kInvSqrt2;
                    unsigned short s;
                    // Coefficients carry an offset of 32767. They are rounded half up by
                    // truncating F + 32767.5 and clamped to 0..65534.
                    if (F < -32767.0f)
                        s = 0;
                    else if (F > 32767.0f)
                        s = 65534;
                    else
                        s = (unsigned short)(int)(F + 32767.5f);
                    out[u] = s;
                }
            }
        }
    }
}

void IDct(const unsigned short* source, unsigned short* destination, int width, int height)
{
    if (!source || !destination || width < 8 || height < 8)
        return;
    const CosTables& ct = Cos();
    // Multiplies back by 64 and removes the 2048 factor. Continuing the trace: g[0][x] = 125 x
    // 2048 / sqrt 2, then times 1/sqrt 2 and scale gives 1000 for every sample.
    const float scale = 0.25f * 64.0f / 2048.0f;
    const int Wb = width / 8 * 8;
    const int Hb = height / 8 * 8;
    for (int by = 0; by < Hb; by += 8) {
        for (int bx = 0; bx < Wb; bx += 8) {
            // g(x, v): sums over u with fixed-point cosines, the u = 0 term scaled by C(0).
            float g[8][8];
            for (int v = 0; v < 8; ++v) {
                const unsigned short* s = source + (size_t)(by + v) * width + bx;
                for (int x = 0; x < 8; ++x) {
                    int acc = 0;
                    for (int u = 1; u < 8; ++u)
                        acc += ((int)s[u] - 32767) * ct.ci[u][x];
                    g[v][x] = (float)acc + (float)(((int)s[0] - 32767) * 2048) * kInvSqrt2;
                }
            }
            for (int y = 0; y < 8; ++y) {
                unsigned short* out = destination + (size_t)(by + y) * width + bx;
                for (int x = 0; x < 8; ++x) {
                    float acc = g[0][x] * ct.cf[0][y] * kInvSqrt2;
                    for (int v = 1; v < 8; ++v)
                        acc += g[v][x] * ct.cf[v][y];
                    // Rounded half up and clamped to 0..65535.
                    const float f = std::floor(acc * scale + 0.5f);
                    out[x] = (unsigned short)(f <= 0.0f ? 0 : (f >= 65535.0f ? 65535 : (int)f));
                }
            }
        }
    }
}

int RZ_UI_ConvertToCompress(const unsigned short* source, unsigned short* destination,
                            int width, int height, int flags)
{
    // Sizes of 0 or less return success with nothing read or written, even for null buffers.
    if (width <= 0 || height <= 0)
        return RZ_OK;
    size_t N = 0;
    void* work = nullptr;
    const int err = Prepare(source, destination, width, height, flags, &N, &work);
    if (err != RZ_OK)
        return err;
    unsigned short* b = destination;
    // Steps run in the order row deltas, byte planes, DCT, regrouped DCT, each in place on
    // destination.
    if (flags & RZ_COMPRESS_ROWDELTAS)
        RowDeltasForward(b, width, height);
    if (flags & RZ_COMPRESS_BYTEPLANES)
        BytePlanesForward(b, N, static_cast<unsigned char*>(work));
    if (flags & RZ_COMPRESS_DCT)
        DctForward(b, width, height, N, static_cast<unsigned short*>(work));
    if (flags & RZ_COMPRESS_DCTZIGZAG)
        ZigzagForward(b, width, height, N, static_cast<unsigned short*>(work));
    // work is null when no selected step needed it, which free accepts.
    std::free(work);
    return RZ_OK;
}

int RZ_UI_ConvertFromCompress(const unsigned short* source, unsigned short* destination,
                              int width, int height, int flags)
{
    // As in the forward conversion, sizes of 0 or less succeed without touching either buffer.
    if (width <= 0 || height <= 0)
        return RZ_OK;
    size_t N = 0;
    void* work = nullptr;
    const int err = Prepare(source, destination, width, height, flags, &N, &work);
    if (err != RZ_OK)
        return err;
    unsigned short* b = destination;
    // The steps are undone in the opposite order to RZ_UI_ConvertToCompress, because each forward
    // step consumed the output of the one before.
    if (flags & RZ_COMPRESS_DCTZIGZAG)
        ZigzagReverse(b, width, height, N, static_cast<unsigned short*>(work));
    if (flags & RZ_COMPRESS_DCT)
        DctReverse(b, width, height, N, static_cast<unsigned short*>(work));
    if (flags & RZ_COMPRESS_BYTEPLANES)
        BytePlanesReverse(b, N, static_cast<unsigned char*>(work));
    if (flags & RZ_COMPRESS_ROWDELTAS)
        RowDeltasReverse(b, width, height);
    std::free(work);
    return RZ_OK;
}
