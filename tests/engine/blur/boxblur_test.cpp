// Box blur family: pass radius rules, fixed-point results against a plain scalar
// reference for every buffer type, edges (repeat, wrap, radius beyond the picture),
// result codes, and identical results for any thread count.
#include "core/RZ_blur.h"
#include "core/RZ_memory.h"
#include "core/RZ_settings.h"
#include "../testsupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <random>
#include <vector>

namespace {

// ---------------------------------------------------------------------------------------
// Scalar reference: every window summed directly, no running sums.
// ---------------------------------------------------------------------------------------

int Index(int i, int n, bool wrap)
{
    // Wrap maps any integer, negatives included, into 0..n - 1; e.g. -2 with n = 5 gives ((-2 % 5)
    // + 5) % 5 = 3. Otherwise the index is clamped, repeating the border sample.
    if (wrap)
        return ((i % n) + n) % n;
    return std::clamp(i, 0, n - 1);
}

template <class T>
T Fixed(int64_t s, int r)
{
    // The reciprocal 65536 / (2r + 1) is truncated, and the sum is shifted by 8 before and after
    // the multiply, so results round toward minus infinity. E.g. r = 1, s = 196605: e = 21845, s
    // >> 8 = 767, 767 x 21845 = 16755115, >> 8 = 65449.
    const int64_t e = 65536 / (2 * r + 1);
    return (T)(((s >> 8) * e) >> 8);
}

// One pass (rows, then columns) over the channels in `mask`; other channels of the
// result come from `base` (what the destination held).
template <class T, class Acc, class RowNorm, class ColNorm>
std::vector<T> RefPass(const std::vector<T>& in, const std::vector<T>& base, int W, int H,
                       int C, int mask, int r, bool wrap, RowNorm rowNorm, ColNorm colNorm)
{
    // rows holds the row pass for selected channels only; out starts as base, so channels outside
    // the mask keep base values.
    std::vector<T> rows(in.size());
    std::vector<T> out(base);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            for (int c = 0; c < C; ++c) {
                if (!(mask & (1 << c)))
                    continue;
                // Acc is int64_t for integer buffers and double for floats, so a wide window
                // cannot overflow the sum.
                Acc s = 0;
                for (int k = -r; k <= r; ++k)
                    s += (Acc)in[((size_t)y * W + Index(x + k, W, wrap)) * C + c];
                // Rows and columns take separate normalisers so the float tests can keep raw row
                // sums and scale only the columns.
                rows[((size_t)y * W + x) * C + c] = rowNorm(s, r);
            }
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            for (int c = 0; c < C; ++c) {
                if (!(mask & (1 << c)))
                    continue;
                Acc s = 0;
                for (int k = -r; k <= r; ++k)
                    s += (Acc)rows[((size_t)Index(y + k, H, wrap) * W + x) * C + c];
                out[((size_t)y * W + x) * C + c] = colNorm(s, r);
            }
    return out;
}

// Fixed-point passes with the given radii; later passes read the previous result.
template <class T>
std::vector<T> RefFixed(std::vector<T> pic, int W, int H, int C, int mask,
                        const std::vector<int>& radii, bool wrap = false)
{
    // Each pass uses the previous result as both input and base, so channels outside the mask
    // carry through unchanged.
    auto norm = [](int64_t s, int r) { return Fixed<T>(s, r); };
    for (int r : radii)
        pic = RefPass<T, int64_t>(pic, pic, W, H, C, mask, r, wrap, norm, norm);
    return pic;
}

template <class T>
std::vector<T> Random(size_t n, int lo, int hi, unsigned seed)
{
    // A fixed seed makes every test's input reproducible.
    std::mt19937 gen(seed);
    std::uniform_int_distribution<int> d(lo, hi);
    std::vector<T> v(n);
    for (auto& x : v)
        x = (T)d(gen);
    return v;
}

// Float samples that are multiples of 2^-16, so that window sums are exact.
std::vector<float> RandomFloat(size_t n, unsigned seed)
{
    std::vector<float> v(n);
    const auto k = Random<int>(n, 0, 65535, seed);
    for (size_t i = 0; i < n; ++i)
        v[i] = (float)k[i] / 65536.0f;
    return v;
}

RZ_Params RecordOf(float radius, float passes)
{
    // Slot 0 holds the radius and slot 1 the pass count; every other slot stays zero.
    RZ_Params rec{};
    rec.p[0][0] = radius;
    rec.p[1][0] = passes;
    return rec;
}

constexpr int W = 37;
constexpr int H = 23;
constexpr size_t N = (size_t)W * H;

// ---------------------------------------------------------------------------------------
// Radius rules
// ---------------------------------------------------------------------------------------

using U16Driver = std::function<int(std::vector<uint16_t>&)>;

struct SplitCase {
    const char* name;
    U16Driver run;          // blurs the picture in place
    std::vector<int> radii;  // passes that must run
    // Whether the reference wraps at the borders instead of repeating them.
    bool wrap;
};

TEST(BoxBlurSplit, EachRuleGivesItsPassRadii)
{
    std::vector<uint16_t> temp(N);
    auto mt = [](int r, int p) {
        return [=](std::vector<uint16_t>& b) {
            return RZ_MT_BlurUnsignedShortBufferKernelSize(r, p, W, H, b.data(), b.data(), 2, 2);
        };
    };
    auto noAlloc = [&](int r, int p) {
        return [=, &temp](std::vector<uint16_t>& b) {
            return RZ_MT_BlurUnsignedShortBufferKernelSizeNoAlloc(r, p, W, H, b.data(), b.data(),
                                                                  2, 2, temp.data());
        };
    };
    auto withTemp = [&](int r, int p) {
        return [=, &temp](std::vector<uint16_t>& b) {
            return RZ_MT_BlurUnsignedShortBufferKernelSizeWithTemp(r, p, W, H, b.data(), b.data(),
                                                                   temp.data());
        };
    };
    auto noClip = [](float r, float p) {
        return [=](std::vector<uint16_t>& b) {
            const RZ_Params rec = RecordOf(r, p);
            return RZ_BlurUnsignedShortBufferNoClip(W, H, b.data(), b.data(), 2, 2, &rec);
        };
    };
    auto record = [](float r, float p) {
        return [=](std::vector<uint16_t>& b) {
            const RZ_Params rec = RecordOf(r, p);
            return RZ_BlurUnsignedShortBuffer(W, H, b.data(), b.data(), 2, 2, &rec);
        };
    };
    // Each rule turns radius over passes into a per-pass radius by ceiling, truncation or rounding
    // half up, and the cases expect the last pass to take only what is left. Ceiling 7/3 gives 3,
    // 3, then the remaining 1; ceiling 3/4 stops after three passes of 1 once the radius is used
    // up; halfup 5/2 gives 3, then 2.
    const SplitCase cases[] = {
        {"ceiling 7/3", mt(7, 3), {3, 3, 1}, false},
        {"ceiling 2/3", mt(2, 3), {1, 1}, false},
        {"ceiling 3/4", mt(3, 4), {1, 1, 1}, false},
        {"ceiling 0", mt(0, 2), {}, false},
        {"ceiling 7/3, caller's temporary", withTemp(7, 3), {3, 3, 1}, false},
        {"truncate 7/3", noAlloc(7, 3), {2, 2, 2}, false},
        {"truncate 3/4", noAlloc(3, 4), {}, false},
        {"halfup 7/3", noClip(7, 3), {2, 2, 2}, true},
        {"halfup 5/2", noClip(5, 2), {3, 2}, true},
        {"record 7/2.5", record(7, 2.5f), {2, 2}, false},  // trunc(2.8) per pass, 2 passes
        {"record 6/2", record(6, 2), {3, 3}, false},
        {"record passes 0.5", record(6, 0.5f), {}, false},
        {"ceiling passes 0", mt(5, 0), {}, false},
        {"truncate passes -1", noAlloc(5, -1), {}, false},
    };
    const auto src = Random<uint16_t>(N, 0, 65535, 1);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<uint16_t> b = src;
        EXPECT_EQ(c.run(b), 0);
        // One channel, mask 1; every case starts from the same source.
        EXPECT_EQ(b, RefFixed(src, W, H, 1, 1, c.radii, c.wrap));
    }
}

TEST(BoxBlurSplit, RadiusIsLoweredToWidthButNotHeight)
{
    // 3 wide, radius 5: blurred with radius 2 along rows and columns.
    {
        const auto src = Random<uint16_t>(3 * 9, 0, 65535, 2);
        std::vector<uint16_t> b = src;
        ASSERT_EQ(RZ_MT_BlurUnsignedShortBufferKernelSize(5, 1, 3, 9, b.data(), b.data(), 2, 2), 0);
        EXPECT_EQ(b, RefFixed(src, 3, 9, 1, 1, {2}));
    }
    // 20 wide, 3 high, radius 5: the column window reaches far past the picture.
    {
        const auto src = Random<uint16_t>(20 * 3, 0, 65535, 3);
        std::vector<uint16_t> b = src;
        ASSERT_EQ(RZ_MT_BlurUnsignedShortBufferKernelSize(5, 1, 20, 3, b.data(), b.data(), 2, 2), 0);
        // The height-3 picture keeps radius 5: the column window repeats the edge rows, which the
        // reference reproduces by clamping.
        EXPECT_EQ(b, RefFixed(src, 20, 3, 1, 1, {5}));
    }
    // One column: the radius falls to 0 and nothing is blurred.
    {
        const auto src = Random<uint16_t>(9, 0, 65535, 4);
        std::vector<uint16_t> b = src;
        ASSERT_EQ(RZ_MT_BlurUnsignedShortBufferKernelSize(5, 1, 1, 9, b.data(), b.data(), 2, 2), 0);
        EXPECT_EQ(b, src);
    }
}

// ---------------------------------------------------------------------------------------
// Constant pictures: uniform everywhere, with the documented fixed-point loss
// ---------------------------------------------------------------------------------------

TEST(BoxBlurConstant, StaysUniformWithFixedPointLoss)
{
    {  // unsigned 65535, r = 1: 65449 after the rows, 65364 after the columns
        EXPECT_EQ(Fixed<int>(3 * 65535, 1), 65449);
        std::vector<uint16_t> b(N, 65535);
        // The columns repeat the loss: 3 x 65449 = 196347, >> 8 = 766, x 21845 >> 8 = 65364.
        ASSERT_EQ(RZ_MT_BlurUnsignedShortBufferKernelSize(1, 1, W, H, b.data(), b.data(), 2, 2), 0);
        for (auto v : b)
            ASSERT_EQ(v, 65364);
    }
    {  // signed -1 floors to -86 and then -171; +1 vanishes
        // The shift floors negatives: -3 >> 8 = -1, and -21845 >> 8 = -86.
        std::vector<int16_t> b(N, -1);
        ASSERT_EQ(RZ_MT_BlurSignedShortBufferKernelSize(1, 1, W, H, b.data(), b.data(), 2, 2), 0);
        for (auto v : b)
            ASSERT_EQ(v, -171);
        std::vector<int16_t> one(N, 1);
        // For +1 the row sum 3 >> 8 is already 0, so the value vanishes after the first pass.
        ASSERT_EQ(RZ_MT_BlurSignedShortBufferKernelSize(1, 1, W, H, one.data(), one.data(), 2, 2), 0);
        for (auto v : one)
            ASSERT_EQ(v, 0);
    }
    {  // 8-bit 255, r = 1: 170 after the rows, 85 after the columns
        std::vector<uint8_t> b(N, 255);
        // Small sums lose most to the early shift: 3 x 255 = 765 keeps only 2 after >> 8, and 2 x
        // 21845 >> 8 = 170.
        ASSERT_EQ(RZ_MT_BlurUnsignedCharBufferKernelSize(1, 1, W, H, b.data(), b.data(), 1, 1), 0);
        for (auto v : b)
            ASSERT_EQ(v, 85);
    }
    {  // RGB16: every channel uniform with the two-step loss of its own value
        std::vector<uint16_t> b(N * 3);
        for (size_t i = 0; i < N; ++i) {
            b[i * 3] = 40000;
            b[i * 3 + 1] = 1234;
            b[i * 3 + 2] = 65535;
        }
        // Radius 6 over 2 passes runs radius 3 twice, so each expected value applies a full
        // row-and-column pass twice.
        ASSERT_EQ(RZ_MT_BlurUnsignedShort3BufferKernelSize(6, 2, W, H, b.data(), b.data(), 6, 6), 0);
        // One pass over a constant v: the row sum (2r + 1) x v is normalised, and the column sum
        // of that result is normalised again.
        auto twice = [](int v, int r) { return Fixed<int>(Fixed<int>((int64_t)(2 * r + 1) * v, r) * (int64_t)(2 * r + 1), r); };
        const int expect[3] = {twice(twice(40000, 3), 3), twice(twice(1234, 3), 3),
                               twice(twice(65535, 3), 3)};
        for (size_t i = 0; i < N; ++i)
            for (int c = 0; c < 3; ++c)
                ASSERT_EQ(b[i * 3 + c], expect[c]);
    }
    {  // float keeps its value
        std::vector<float> b(N * 3, 0.625f);
        // Float normalisation has no fixed-point loss, so a constant survives within 1e-6.
        ASSERT_EQ(RZ_MT_BlurFloat3BufferKernelSize(4, 1, W, H, b.data(), b.data(), 12, 12), 0);
        for (auto v : b)
            ASSERT_NEAR(v, 0.625f, 1e-6f);
    }
}

// ---------------------------------------------------------------------------------------
// Every buffer type against the reference
// ---------------------------------------------------------------------------------------

TEST(BoxBlurReference, UnsignedShortDrivers)
{
    const auto src = Random<uint16_t>(N, 0, 65535, 10);
    // Drivers given radius 4 over 2 and radius 5 over 2 must all produce passes of 2 and 2, so one
    // reference serves every call.
    const auto ref = RefFixed(src, W, H, 1, 1, {2, 2});
    std::vector<uint16_t> temp(N);

    // A fill of 7 exposes any pixel a driver leaves unwritten.
    std::vector<uint16_t> d(N, 7);
    ASSERT_EQ(RZ_MT_BlurUnsignedShortBufferKernelSize(4, 2, W, H, src.data(), d.data(), 2, 2), 0);
    EXPECT_EQ(d, ref) << "allocating, separate destination";

    d.assign(N, 7);
    ASSERT_EQ(RZ_MT_BlurUnsignedShortBufferKernelSizeNoAlloc(4, 2, W, H, src.data(), d.data(), 2,
                                                             2, temp.data()),
              0);
    EXPECT_EQ(d, ref) << "caller's temporary";

    d = src;
    ASSERT_EQ(RZ_MT_BlurUnsignedShortBufferKernelSizeRZBuffer(5, 2, W, H, d.data(), d.data(), 2, 2), 0);
    EXPECT_EQ(d, ref) << "scratch buffer, in place";

    d.assign(N, 7);
    ASSERT_EQ(RZ_BlurUnsignedShortBufferKernelSize(5, 2, W, H, src.data(), d.data(), 2, 2), 0);
    EXPECT_EQ(d, ref) << "single thread";

    const RZ_Params rec = RecordOf(4, 2);
    d.assign(N, 7);
    ASSERT_EQ(RZ_BlurUnsignedShortBuffer(W, H, src.data(), d.data(), 2, 2, &rec), 0);
    EXPECT_EQ(d, ref) << "parameter record";

    d = src;
    // The same record as the previous call, but this driver wraps at the borders.
    ASSERT_EQ(RZ_BlurUnsignedShortBufferNoClip(W, H, d.data(), d.data(), 2, 2, &rec), 0);
    EXPECT_EQ(d, RefFixed(src, W, H, 1, 1, {2, 2}, true)) << "wrap around";
}

TEST(BoxBlurReference, SignedShortDrivers)
{
    const auto src = Random<int16_t>(N, -32768, 32767, 11);
    // Radius 7 and radius 6 over 2 passes must both come out as two passes of 3.
    const auto ref = RefFixed(src, W, H, 1, 1, {3, 3});
    std::vector<int16_t> temp(N);

    std::vector<int16_t> d = src;
    ASSERT_EQ(RZ_MT_BlurSignedShortBufferKernelSize(7, 2, W, H, d.data(), d.data(), 2, 2), 0);
    EXPECT_EQ(d, ref);

    d.assign(N, 7);
    ASSERT_EQ(RZ_MT_BlurSignedShortBufferKernelSizeNoAlloc(6, 2, W, H, src.data(), d.data(), 2, 2,
                                                           temp.data()),
              0);
    EXPECT_EQ(d, ref);

    const RZ_Params rec = RecordOf(6, 2);
    d = src;
    ASSERT_EQ(RZ_BlurSignedShortBuffer(W, H, d.data(), d.data(), 2, 2, &rec), 0);
    EXPECT_EQ(d, ref);

    d.assign(N, 7);
    // NoClip with the same record wraps at the borders instead.
    ASSERT_EQ(RZ_BlurSignedShortBufferNoClip(W, H, src.data(), d.data(), 2, 2, &rec), 0);
    EXPECT_EQ(d, RefFixed(src, W, H, 1, 1, {3, 3}, true));
}

TEST(BoxBlurReference, UnsignedCharDrivers)
{
    const auto src = Random<uint8_t>(N, 0, 255, 12);
    // Radius 5 over 2 passes expects 3 and then the remaining 2 for both 8-bit drivers.
    const auto ref = RefFixed(src, W, H, 1, 1, {3, 2});
    std::vector<uint8_t> temp(N);
    std::vector<uint8_t> d(N, 7);
    ASSERT_EQ(RZ_MT_BlurUnsignedCharBufferKernelSize(5, 2, W, H, src.data(), d.data(), 1, 1), 0);
    EXPECT_EQ(d, ref);
    d = src;
    ASSERT_EQ(RZ_MT_BlurUnsignedCharBufferKernelSizeNoAlloc(5, 2, W, H, d.data(), d.data(), 1, 1,
                                                            temp.data()),
              0);
    EXPECT_EQ(d, ref);
}

TEST(BoxBlurReference, RGB16Drivers)
{
    const auto src = Random<uint16_t>(N * 3, 0, 65535, 13);
    // Three channels with mask 7 selecting all of them; radius 8 over 3 and radius 6 over 3 both
    // expect three passes of 2.
    const auto ref = RefFixed(src, W, H, 3, 7, {2, 2, 2});
    std::vector<uint16_t> temp(N * 3);

    std::vector<uint16_t> d(N * 3, 7);
    ASSERT_EQ(RZ_MT_BlurUnsignedShort3BufferKernelSize(8, 3, W, H, src.data(), d.data(), 6, 6), 0);
    EXPECT_EQ(d, ref);

    d = src;
    ASSERT_EQ(RZ_MT_BlurUnsignedShort3BufferKernelSizeNoAlloc(6, 3, W, H, d.data(), d.data(), 6, 6,
                                                              temp.data()),
              0);
    EXPECT_EQ(d, ref);

    d.assign(N * 3, 7);
    ASSERT_EQ(RZ_BlurUnsignedShort3BufferKernelSize(6, 3, W, H, src.data(), d.data(), 6, 6), 0);
    EXPECT_EQ(d, ref);

    // First and third channel only: in place, the second channel keeps the source.
    d = src;
    ASSERT_EQ(RZ_MT_BlurUnsignedShort3RBBufferKernelSize(6, 3, W, H, d.data(), d.data(), 6, 6), 0);
    // Mask 5 selects channels 0 and 2.
    EXPECT_EQ(d, RefFixed(src, W, H, 3, 5, {2, 2, 2}));
    for (size_t i = 0; i < N; ++i)
        ASSERT_EQ(d[i * 3 + 1], src[i * 3 + 1]);
}

TEST(BoxBlurReference, FloatDrivers)
{
    const auto src = RandomFloat(N * 3, 14);
    // Threaded float RGB: raw row sums, columns scaled by 1 / (2r + 1)^2.
    {
        auto raw = [](double s, int) { return (float)s; };
        auto scaled = [](double s, int r) {
            const float w = (float)(2 * r + 1);
            return (float)(s * (1.0f / w / w));
        };
        std::vector<float> ref = src;
        for (int r : {2, 2})
            ref = RefPass<float, double>(ref, ref, W, H, 3, 7, r, false, raw, scaled);
        std::vector<float> d(N * 3, 7.0f);
        // Radius 5 over 2 passes expects two passes of 2.
        ASSERT_EQ(RZ_MT_BlurFloat3BufferKernelSize(5, 2, W, H, src.data(), d.data(), 12, 12), 0);
        for (size_t i = 0; i < d.size(); ++i)
            ASSERT_NEAR(d[i], ref[i], 1e-6f) << i;
    }
    // Single thread: 1 / (2r + 1) in both directions, max(0, v) in the columns.
    auto rowN = [](double s, int r) { return (float)(s * (1.0f / (float)(2 * r + 1))); };
    auto colN = [](double s, int r) { return std::max(0.0f, (float)(s * (1.0f / (float)(2 * r + 1)))); };
    {
        std::vector<float> ref = src;
        ref = RefPass<float, double>(ref, ref, W, H, 3, 7, 3, false, rowN, colN);
        std::vector<float> d = src;
        // Radius 3 in one pass, in place.
        ASSERT_EQ(RZ_BlurFloat3BufferKernelSize(3, 1, W, H, d.data(), d.data(), 12, 12), 0);
        for (size_t i = 0; i < d.size(); ++i)
            ASSERT_NEAR(d[i], ref[i], 1e-6f) << i;
    }
    {
        std::vector<float> one(src.begin(), src.begin() + N);
        for (size_t i = 0; i < N; i += 5)
            one[i] = -one[i];  // negative samples: some outputs clamp to 0
        std::vector<float> ref = one;
        for (int r : {2, 2})
            ref = RefPass<float, double>(ref, ref, W, H, 1, 1, r, false, rowN, colN);
        std::vector<float> d(N, 7.0f);
        // Radius 4 over 2 passes expects two passes of 2; results must never be negative.
        ASSERT_EQ(RZ_BlurFloatBufferKernelSize(4, 2, W, H, one.data(), d.data(), 4, 4), 0);
        for (size_t i = 0; i < d.size(); ++i) {
            ASSERT_NEAR(d[i], ref[i], 1e-6f) << i;
            ASSERT_GE(d[i], 0.0f);
        }
    }
}

TEST(BoxBlurReference, WideRadiusSumsIn64Bits)
{
    // 2r + 1 samples of up to 65535 exceed 32 bits once r passes 16383.
    const int w = 20000, h = 3, r = 17000;
    // Samples of 60000..65535 keep every window sum near its maximum.
    const auto src = Random<uint16_t>((size_t)w * h, 60000, 65535, 15);
    std::vector<uint16_t> d = src;
    ASSERT_EQ(RZ_MT_BlurUnsignedShortBufferKernelSize(r, 1, w, h, d.data(), d.data(), 2, 2), 0);
    // Probe pixels from direct window sums. The column window covers every row: row 0
    // r - y + 1 times, the last row r - (h - 1 - y) + 1 times, the others once.
    for (int x : {0, 1, 9999, 19999}) {
        // Row-pass results of the three rows at column x.
        int64_t rows[h];
        for (int y = 0; y < h; ++y) {
            int64_t s = 0;
            for (int j = -r; j <= r; ++j)
                s += src[(size_t)y * w + std::clamp(x + j, 0, w - 1)];
            // With r close to w, the row window clamps at both ends.
            rows[y] = Fixed<uint16_t>(s, r);
        }
        for (int y = 0; y < h; ++y) {
            int64_t s = 0;
            for (int yy = 0; yy < h; ++yy) {
                int64_t count = 1;
                if (yy == 0)
                    count = r - y + 1;
                else if (yy == h - 1)
                    count = r - (h - 1 - y) + 1;
                // E.g. for y = 1, row 0 counts 17000 times, row 1 once and row 2 17000 times,
                // 34001 = 2r + 1 in total.
                s += count * rows[yy];
            }
            ASSERT_EQ(d[(size_t)y * w + x], Fixed<uint16_t>(s, r)) << x << "," << y;
        }
    }
}

TEST(BoxBlurReference, CyclesRunAllRowsThenAllColumns)
{
    const auto src = Random<uint16_t>(N, 0, 65535, 16);
    // c row passes, then c column passes (as row passes of the transposed picture).
    auto rowsOnly = [](std::vector<uint16_t> p, int w, int h, int r, int c) {
        for (int j = 0; j < c; ++j) {
            std::vector<uint16_t> q(p.size());
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) {
                    int64_t s = 0;
                    for (int k = -r; k <= r; ++k)
                        s += p[(size_t)y * w + std::clamp(x + k, 0, w - 1)];
                    q[(size_t)y * w + x] = Fixed<uint16_t>(s, r);
                }
            p = q;
        }
        return p;
    };
    auto transpose = [](const std::vector<uint16_t>& p, int w, int h) {
        std::vector<uint16_t> t(p.size());
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                t[(size_t)x * h + y] = p[(size_t)y * w + x];
        return t;
    };
    const int r = 2;
    const int threads = RZ_UI_GetIdealThreadCount();
    for (int cycles : {1, 2, 3, -1, -2}) {
        // Negative: the count again with one thread (whole rows in one column slice).
        RZ_UI_SetIdealThreadCount(cycles < 0 ? 1 : threads);
        cycles = std::abs(cycles);
        SCOPED_TRACE(cycles);
        const auto rows = rowsOnly(src, W, H, r, cycles);
        const auto ref = transpose(rowsOnly(transpose(rows, W, H), H, W, r, cycles), H, W);
        std::vector<uint16_t> s = src;
        std::vector<uint16_t> d(N, 7);
        // Radius r x cycles + cycles - 1 must still give cycles passes of r; e.g. 2 cycles means
        // radius 5 over 2 passes, i.e. 2 and 2.
        ASSERT_EQ(RZ_MT_BlurUnsignedShortBufferKernelSizeRZBuffer_linear(r * cycles + cycles - 1, cycles,
                                                                         W, H, s.data(),
                                                                         d.data(), 2, 2),
                  0);
        // With separate buffers the passes alternate between source and destination, so the parity
        // of the count decides where the result ends up.
        if (cycles % 2 == 1) {
            EXPECT_EQ(d, ref) << "odd count: result in the destination";
        } else {
            EXPECT_EQ(s, ref) << "even count: result in the source";
            EXPECT_EQ(d, std::vector<uint16_t>(N, 7)) << "destination never written";
        }
        // In place, as the fusion calls it, the result always lands in the buffer.
        std::vector<uint16_t> b = src;
        ASSERT_EQ(RZ_MT_BlurUnsignedShortBufferKernelSizeRZBuffer_linear(r * cycles, cycles, W, H,
                                                                         b.data(), b.data(), 2, 2),
                  0);
        EXPECT_EQ(b, ref);
    }
    RZ_UI_SetIdealThreadCount(threads);
    // The thread count is restored and the scratch buffer cleared, so later tests start from the
    // default state.
    RZ_ClearBuffer();
}

// ---------------------------------------------------------------------------------------
// Edges and special cases
// ---------------------------------------------------------------------------------------

TEST(BoxBlurEdges, WrapAroundSpreadsAcrossOppositeBorders)
{
    const RZ_Params rec = RecordOf(2, 1);
    {  // impulse in the first column reaches the last column, in the top row the bottom
        std::vector<int16_t> b(N, 0);
        b[(size_t)10 * W + 0] = 30000;
        b[(size_t)0 * W + 20] = 30000;
        ASSERT_EQ(RZ_BlurSignedShortBufferNoClip(W, H, b.data(), b.data(), 2, 2, &rec), 0);
        // The wrapping driver carries each impulse across to the opposite border; the clamping
        // driver below must leave those far pixels at 0.
        EXPECT_GT(b[(size_t)10 * W + (W - 1)], 0);
        EXPECT_GT(b[(size_t)(H - 1) * W + 20], 0);
        std::vector<int16_t> c(N, 0);
        c[(size_t)10 * W + 0] = 30000;
        c[(size_t)0 * W + 20] = 30000;
        ASSERT_EQ(RZ_BlurSignedShortBuffer(W, H, c.data(), c.data(), 2, 2, &rec), 0);
        EXPECT_EQ(c[(size_t)10 * W + (W - 1)], 0);
        EXPECT_EQ(c[(size_t)(H - 1) * W + 20], 0);
    }
    {  // a column window wider than the picture wraps repeatedly
        const auto src = Random<uint16_t>(8 * 3, 0, 65535, 20);
        std::vector<uint16_t> b = src;
        // Radius 7 on 8 x 3: the 15-row column window wraps around the 3 rows several times.
        const RZ_Params big = RecordOf(7, 1);
        ASSERT_EQ(RZ_BlurUnsignedShortBufferNoClip(8, 3, b.data(), b.data(), 2, 2, &big), 0);
        EXPECT_EQ(b, RefFixed(src, 8, 3, 1, 1, {7}, true));  // halfup: step 8, share 7
    }
}

TEST(BoxBlurEdges, NothingToBlur)
{
    const auto src = Random<uint16_t>(N * 3, 0, 65535, 21);
    // RGB16 copies a separate source when the pass radius is 0 (3 / 4) or no pass runs.
    for (int passes : {4, 0}) {
        std::vector<uint16_t> d(N * 3, 7);
        ASSERT_EQ(RZ_MT_BlurUnsignedShort3BufferKernelSize(3, passes, W, H, src.data(), d.data(), 6, 6), 0);
        EXPECT_EQ(d, src);
    }
    // Other drivers leave the destination unwritten.
    std::vector<uint16_t> d(N, 7);
    // The destination also serves as the temporary; it stays unwritten because no pass runs.
    ASSERT_EQ(RZ_MT_BlurUnsignedShortBufferKernelSizeNoAlloc(3, 4, W, H, src.data(), d.data(), 2, 2,
                                                             d.data()),
              0);
    EXPECT_EQ(d, std::vector<uint16_t>(N, 7));
    const RZ_Params zero = RecordOf(5, 0);
    // A record with 0 passes.
    ASSERT_EQ(RZ_BlurUnsignedShortBufferNoClip(W, H, src.data(), d.data(), 2, 2, &zero), 0);
    EXPECT_EQ(d, std::vector<uint16_t>(N, 7));
}

TEST(BoxBlurEdges, ResultCodes)
{
    std::vector<uint16_t> b(N * 3, 100);
    const auto before = b;
    // The RGB16 drivers refuse a width of 0 or a negative height with -99, while the
    // single-channel driver returns 0 for width 0.
    EXPECT_EQ(RZ_MT_BlurUnsignedShort3BufferKernelSize(2, 1, 0, H, b.data(), b.data(), 6, 6), -99);
    EXPECT_EQ(RZ_MT_BlurUnsignedShort3RBBufferKernelSize(2, 1, W, -1, b.data(), b.data(), 6, 6), -99);
    EXPECT_EQ(RZ_MT_BlurUnsignedShortBufferKernelSize(2, 1, 0, H, b.data(), b.data(), 2, 2), 0);
    // A null temporary gives -1.
    EXPECT_EQ(RZ_MT_BlurUnsignedShort3BufferKernelSizeNoAlloc(2, 1, W, H, b.data(), b.data(), 6, 6,
                                                              nullptr),
              -1);
    EXPECT_EQ(RZ_MT_BlurSignedShortBufferKernelSizeNoAlloc(2, 1, W, H, (int16_t*)b.data(),
                                                           (int16_t*)b.data(), 2, 2, nullptr),
              -1);
    EXPECT_EQ(b, before);
    // A null source or null record gives -2; none of the refused calls may change the buffer.
    EXPECT_EQ(RZ_MT_BlurUnsignedShortBufferKernelSize(2, 1, W, H, nullptr, b.data(), 2, 2), -2);
    EXPECT_EQ(RZ_BlurUnsignedShortBuffer(W, H, b.data(), b.data(), 2, 2, nullptr), -2);
    EXPECT_EQ(b, before);
}

TEST(BoxBlurEdges, StructureDetectionTaskBlursTheSelectedBuffer)
{
    const auto src = Random<int16_t>(N, -20000, 20000, 22);
    std::vector<int16_t> b2 = src, b4 = src;
    TaskFuncParams p{};
    RZ_Params rec = RecordOf(2, 1);
    p.params = &rec;
    // The job goes through pv; yfrom selects the buffer, 2 for b2 and 4 for b4. 1 and 3 name null
    // pointers, and 0 and 5 name nothing.
    p.pv = RZ_SetBlurStructureDetectionBuffers(W, H, nullptr, b2.data(), nullptr, b4.data());
    const int savedPanorama = RZ_UI_GetPanoramaMode();
    for (int sel : {0, 1, 3, 5}) {  // nothing selected or a null buffer
        p.yfrom = sel;
        RZ_task_blurStructureDetection(p);
    }
    EXPECT_EQ(b2, src);
    EXPECT_EQ(b4, src);
    // Panorama mode decides the edges: off repeats them for b2, on wraps them for b4, as the final
    // checks require.
    RZ_UI_SetPanoramaMode(0);
    p.yfrom = 2;
    RZ_task_blurStructureDetection(p);
    RZ_UI_SetPanoramaMode(1);
    p.yfrom = 4;
    RZ_task_blurStructureDetection(p);
    RZ_UI_SetPanoramaMode(savedPanorama);
    EXPECT_EQ(b2, RefFixed(src, W, H, 1, 1, {2}, false));
    EXPECT_EQ(b4, RefFixed(src, W, H, 1, 1, {2}, true));
}

// ---------------------------------------------------------------------------------------
// Thread count
// ---------------------------------------------------------------------------------------

TEST(BoxBlurThreads, OneThreadAndManyGiveIdenticalResults)
{
    const int w = 211, h = 97;  // sizes that split unevenly
    const size_t n = (size_t)w * h;
    const auto u16 = Random<uint16_t>(n * 3, 0, 65535, 30);
    const auto s16 = Random<int16_t>(n, -32768, 32767, 31);
    const auto u8 = Random<uint8_t>(n, 0, 255, 32);
    const auto f3 = RandomFloat(n * 3, 33);

    auto runAll = [&]() {
        std::vector<std::vector<uint16_t>> out16;
        std::vector<int16_t> s = s16;
        std::vector<uint8_t> c = u8;
        std::vector<float> f = f3;
        // a and lin hold the first n samples as one channel; b and rb keep all three channels.
        std::vector<uint16_t> a(u16.begin(), u16.begin() + n), b = u16, rb = u16, lin = a;
        EXPECT_EQ(RZ_MT_BlurUnsignedShortBufferKernelSize(9, 3, w, h, a.data(), a.data(), 2, 2), 0);
        EXPECT_EQ(RZ_MT_BlurUnsignedShort3BufferKernelSize(12, 2, w, h, b.data(), b.data(), 6, 6), 0);
        EXPECT_EQ(RZ_MT_BlurUnsignedShort3RBBufferKernelSize(5, 1, w, h, rb.data(), rb.data(), 6, 6), 0);
        EXPECT_EQ(RZ_MT_BlurUnsignedShortBufferKernelSizeRZBuffer_linear(9, 3, w, h, lin.data(),
                                                                         lin.data(), 2, 2),
                  0);
        EXPECT_EQ(RZ_MT_BlurSignedShortBufferKernelSize(8, 2, w, h, s.data(), s.data(), 2, 2), 0);
        EXPECT_EQ(RZ_MT_BlurUnsignedCharBufferKernelSize(7, 2, w, h, c.data(), c.data(), 1, 1), 0);
        EXPECT_EQ(RZ_MT_BlurFloat3BufferKernelSize(6, 2, w, h, f.data(), f.data(), 12, 12), 0);
        // Signed and float results are compared as bytes, so the thread counts must agree bit for
        // bit, not merely nearly.
        std::vector<uint8_t> sBytes((uint8_t*)s.data(), (uint8_t*)(s.data() + s.size()));
        std::vector<uint8_t> fBytes((uint8_t*)f.data(), (uint8_t*)(f.data() + f.size()));
        return std::make_tuple(a, b, rb, lin, sBytes, c, fBytes);
    };
    // one, many and odd hold the results for 1, 8 and 13 threads, each set by
    // testsupport::ThreadCountScope for its block.
    decltype(runAll()) one, many, odd;
    {
        testsupport::ThreadCountScope t(1);
        one = runAll();
    }
    {
        testsupport::ThreadCountScope t(8);
        many = runAll();
    }
    {
        testsupport::ThreadCountScope t(13);
        odd = runAll();
    }
    EXPECT_TRUE(one == many);
    EXPECT_TRUE(one == odd);
}

}  // namespace
