// Film grain against a scalar reference: AddGrain's position hash and its blur, the
// fractal levels and their seeds, the stamped analogue layers with a generated texture in
// slot 900; the shared mixing rule in both tasks, thread independence, failures, cancel.
#include "core/RZ_blur.h"
#include "core/RZ_math.h"
#include "core/RZ_memory.h"
#include "core/RZ_zoom.h"
#include "tonal_reference.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

using namespace tonaltest;
using testsupport::KernelRecord;
using testsupport::NoisePicture;
using testsupport::RunKernelByName;

namespace {

using GrainTest = TonalKernelTest;

// Six control points, read by CheckMix as twelve floats and passed to CurveTable; the values rise
// and fall, so the mask T changes with luminance instead of staying flat.
const std::vector<float> kBentCurve = {0.0f, 0.3f, 0.2f, 0.8f, 0.4f, 1.0f, 0.6f, 0.9f, 0.8f, 0.6f, 1.0f, 0.4f};
// These are the same positions as kBentCurve, but every value is 0, so T is zero everywhere and
// the mixing weight of the noise is 0 at every luminance.
const std::vector<float> kZeroCurve = {0.0f, 0.0f, 0.2f, 0.0f, 0.4f, 0.0f, 0.6f, 0.0f, 0.8f, 0.0f, 1.0f, 0.0f};

// The engine generator's step, written out here: state x 214013 + 2531011, value bits 16..30.
int Lcg(uint32_t* state)
{
    *state = *state * 214013u + 2531011u;
    // Keeps bits 16..30 of the new state, so each draw lies in 0..32767.
    return (int)((*state >> 16) & 0x7fffu);
}

// Saturates to the 16-bit level range: -5 becomes 0 and 70000 becomes 65535.
uint16_t Clip(int v) { return (uint16_t)std::min(65535, std::max(0, v)); }

// The mixing rule for one pixel with per-channel noise n.
void Mix(const RZ_Params& p, const uint16_t* s, const int n[3], const std::vector<float>& T, bool full, int mode,
         float o, float g, uint16_t out[3])
{
    // Luminance in 14-bit fixed point, with each weight truncated to a multiple of 1/16383.
    // Masking to 16 bits keeps y a valid index into the 65536-entry table T.
    const int y = (int)((((uint32_t)(int)(p.lumg * 16383.0f) * s[1] + (uint32_t)(int)(p.lumr * 16383.0f) * s[0] +
                          (uint32_t)(int)(p.lumb * 16383.0f) * s[2]) >> 14) & 0xFFFF);
    for (int c = 0; c < 3; ++c) {
        // The float path blends the source with the clipped noisy level by T[y], then hands the
        // result to Compose with the mode, the opacity and the geometry factor g.
        if (full) {
            const float e = ((float)s[c] / 65535.0f) * (1.0f - T[y]) + (float)Clip(s[c] + n[c]) * T[y] / 65535.0f;
            out[c] = Compose(s[c], e, mode, o, g);
        } else {
            // Integer path: T[y] = 0.5 gives w = 8192. With s = 1000 and n = +200 this traces to
            // (1200*8192 + 8192*1000) >> 14 = 1100.
            const int w = (int)(T[y] * 16384.0f);
            out[c] = Clip((int)(((int64_t)Clip(s[c] + n[c]) * w + (int64_t)(16384 - w) * s[c]) >> 14));
        }
    }
}

// Runs `name` with 1 and 8 threads (same result) and compares every pixel with Mix over
// the noise function.
template <class NoiseFn>
void CheckMix(const char* name, const Picture16& src, int w, int h, const RZ_Params& p, int curveRow, int comboRow,
              NoiseFn&& noise, const std::function<void()>& beforeRun = {})
{
    // The combo row holds the blending mode in [0] and the opacity in percent in [1].
    const int mode = (int)p.p[comboRow][0];
    const float o = p.p[comboRow][1] * 0.01f;
    // A non-zero first value in the row after the combo row means a geometry set was added.
    const bool geometry = p.p[comboRow + 1][0] != 0.0f;
    // The float path is chosen as soon as any of mode, opacity below 100 % or geometry is in play.
    // The two paths round differently, so this choice has to match the kernel's for exact
    // equality.
    const bool full = mode > 0 || o < 1.0f || geometry;
    // Rebuilds the mask table from the twelve curve floats stored in the record.
    const std::vector<float> T = CurveTable(std::vector<float>(p.p[curveRow], p.p[curveRow] + 12));
    Picture16 first;
    // The 1-thread run is checked pixel by pixel and saved. The 8-thread run is then only compared
    // with it as a whole picture.
    for (int threads : {1, 8}) {
        testsupport::ThreadCountScope scope(threads);
        // Called before each run, for example to change global state that the result must not
        // depend on.
        if (beforeRun)
            beforeRun();
        // Each run gets its own copy of p, so the record passed to the kernel starts the same both
        // times and p stays as it was for the reference.
        RZ_Params q = p;
        // The destination is pre-filled with 3s, so any pixel the kernel skips shows up as a
        // mismatch.
        Picture16 dst(src.size(), 3);
        ASSERT_EQ(RunKernelByName(name, w, h, src.data(), dst.data(), 6, 6, &q), 0);
        if (threads == 8) {
            EXPECT_TRUE(dst == first) << name << ": 8 threads differ from 1";
            continue;
        }
        first = dst;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const size_t i = ((size_t)y * w + x) * 3;
                int n[3];
                noise(x, y, n);
                // The geometry opacity comes from the same record the kernel received, reading the
                // geometry set in the row after the combo row.
                const float g = geometry ? RZ_calcGeometryMethodOpacity(x, y, w, h, comboRow + 1, &q) : 1.0f;
                uint16_t want[3];
                Mix(p, &src[i], n, T, full, mode, o, g, want);
                for (int c = 0; c < 3; ++c)
                    ASSERT_EQ(dst[i + c], want[c]) << name << " at " << x << "," << y << " ch " << c;
            }
    }
}

// ---- AddGrain reference ----

short AddGrainHash(uint32_t x, uint32_t y, uint32_t s, int a)
{
    // Two polynomials in the pixel position. All arithmetic is unsigned, so overflow wraps modulo
    // 2^32 and stays deterministic.
    const uint32_t g = 7u * y + 236u + x * (y + 17u);
    const uint32_t h = 667927u * y + 12639234u + x * (51379u * y + 565169u);
    // The seed is mixed in by a multiply; bits 16..30 of the sum give q in 0..32767.
    const int q = (int)(((g * h + s * 0x7F3DCB49u) >> 16) & 0x7fffu);
    // Maps q onto -a..a-1. For a = 100, q = 0 gives -100 and q = 32767 gives 199 - 100 = 99. For a
    // = 1 the only results are -1 and 0. The product q*2*a stays below 2^31 even for a = 32767.
    return (short)(((q * 2 * a) >> 15) - a);
}

// Rebuilds AddGrain's signed noise field: the position hash, then one of two blur paths, both run
// in place on the same buffer.
std::vector<short> AddGrainNoise(int w, int h, const RZ_Params& p, uint32_t seed, bool panorama)
{
    const float side = (float)std::max(w, h);
    // The amplitude grows with the amount and with the longest side over 4000, is at least 1 and
    // is capped at 32767. For amount 0.5 on a 67-pixel side: 1 + 0.5*32766*67/4000 = 275.
    const int a = std::min(32767, (int)(1.0f + (p.p[0][0] * 32766.0f * side) / 4000.0f));
    std::vector<short> n((size_t)w * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            n[(size_t)y * w + x] = AddGrainHash((uint32_t)x, (uint32_t)y, seed, a);
    // Blur radius from the smoothing and the longest side, never below 1. For smoothing 0.1 and
    // side 67: 67*0.005*0.48 - 1 ≈ -0.84, so z = 1 and one pass.
    const float z = std::max(side * (p.p[1][0] * 0.05f) * 0.48f - 1.0f, 1.0f);
    const int passes = z >= 3.0f ? 3 : z >= 2.0f ? 2 : 1;
    // Panorama mode uses the record-driven blur, with z and the pass count in an otherwise zeroed
    // record. The other path uses the multithreaded kernel-size blur, with z truncated to an
    // integer.
    if (panorama) {
        RZ_Params rec;
        std::memset(&rec, 0, sizeof(rec));
        rec.p[0][0] = z;
        rec.p[1][0] = (float)passes;
        RZ_BlurSignedShortBufferNoClip(w, h, n.data(), n.data(), 2, 2, &rec);
    } else {
        // The multithreaded blur is called inside an RZ_LaunchGuard scope, the same way
        // RunDirectIter and the HighlightRecover reference call engine kernels.
        RZ_LaunchGuard guard;
        RZ_MT_BlurSignedShortBufferKernelSize((int)z, passes, w, h, n.data(), n.data(), 2, 2);
    }
    return n;
}

// ---- FractalGrain reference ----

// Indexed seeds of the pattern kernels: the engine generator from 305419896 after
// `discard` draws, `redraws` per index. Returns the seeds and the generator's end state.
std::vector<uint32_t> PatternSeeds(int count, int discard, int redraws, uint32_t* engineState)
{
    // Fixed start state, so the seeds depend only on count, discard and redraws.
    uint32_t st = 305419896u;
    for (int i = 0; i < discard; ++i)
        Lcg(&st);
    std::vector<uint32_t> seeds(count);
    for (int i = 0; i < count; ++i) {
        // Each seed is put together from two 15-bit draws: the high draw shifted by 16 plus the
        // low draw.
        int hi = Lcg(&st), lo = Lcg(&st);
        uint32_t s = ((uint32_t)hi << 16) + (uint32_t)lo;
        // Each redraw round uses the seed itself as generator state and rebuilds it from two more
        // draws. The global generator is not advanced by these rounds.
        for (int r = 0; r < redraws; ++r) {
            hi = Lcg(&s);
            lo = Lcg(&s);
            s = ((uint32_t)hi << 16) + (uint32_t)lo;
        }
        seeds[i] = s;
    }
    *engineState = st;
    return seeds;
}

// Rebuilds FractalGrain's grain map. The map is offset by 32639, and the noise is read as map -
// 32639.
std::vector<uint16_t> FractalMap(int w, int h, const RZ_Params& p)
{
    uint32_t engine;
    // The redraw count is 1000 times the chance value, so 0.5 gives 500 rounds per seed.
    const std::vector<uint32_t> seeds = PatternSeeds(8, 17351, (int)(1000.0f * p.p[1][0]), &engine);
    std::vector<uint16_t> map((size_t)w * h, 32639), work((size_t)w * h);
    // Amplitude grows with iso^0.75, is at least 1 and is capped at 32767.
    const int A0 = std::min(32767, (int)(std::pow(p.p[0][0], 0.75f) * 32766.0f + 1.0f));
    // The number of levels is iterations*50, truncated. 0.5125 gives L = 25; iterations 0 gives L
    // = 0, a single full-size level.
    const int L = (int)(p.p[2][0] * 50.0f);
    // The per-level amplitude shrinks with sqrt(L) + 1. For L = 0 it equals A0.
    const int t = (int)((float)A0 / (std::sqrt((float)L) + 1.0f));
    // Levels run from coarse to fine. Level k has size w/(d+1) with d = L - k, so the last level
    // (d = 0) is full size.
    for (int k = 0; k <= L; ++k) {
        const int d = L - k;
        const int W = w / std::max(1, d + 1), H = h / std::max(1, d + 1);
        // The size of the next level, which is also the zoom target of this one; d = 0 is guarded
        // by max, giving the full size.
        const int W2 = w / std::max(1, d), H2 = h / std::max(1, d);
        // A level is skipped when its own side or the next level's side is 15 or less. For 70 x 52
        // with L = 25, only d = 2, 1 and 0 survive: d = 2 gives 23 x 17, zoomed to 35 x 26.
        if (W <= 15 || H <= 15 || W2 <= 15 || H2 <= 15)
            continue;
        // Eight horizontal bands of the level, each restarting from its own seed. A band's draws
        // therefore depend only on b and on the row-major order within that band.
        for (int b = 0; b < 8; ++b) {
            uint32_t st = seeds[b];
            for (int y = std::max(0, (int)(b * 0.125f * H)); y < std::min(H, (int)((b + 1) * 0.125f * H)); ++y)
                for (int x = 0; x < W; ++x) {
                    const int r = Lcg(&st);
                    // Each level is stored compactly with stride W at the start of the map buffer.
                    uint16_t& m = map[(size_t)y * W + x];
                    // The offset ((t*r) >> 14) - t spans about -t..+t, and the sum is clipped to
                    // 0..65535.
                    m = Clip(m + (short)(((t * r) >> 14) - t));
                }
        }
        // Every level except the last is zoomed from W x H up to W2 x H2 in work, then copied back
        // to the start of map, where the next level adds its noise.
        if (k < L) {
            RZ_LaunchGuard guard;
            RZ_MT_zoomWeightBufferInterpolate(map.data(), work.data(), 0, 0, 0, 0, (float)W2, (float)H2, (float)W2,
                                              (float)W, (float)H, 0.0f, 0.0f, (float)W, (float)H);
            std::copy(work.begin(), work.begin() + (size_t)W2 * H2, map.begin());
        }
    }
    return map;
}

// ---- AnalogGrain reference ----

// A generated grain texture in slot 900: 64 x 64 texels of three values, a soft bump in
// the second value (the first and third hold unrelated values).
struct TextureSlot {
    int slot;
    explicit TextureSlot(int s = 900) : slot(s)
    {
        RZ_UI_AllocTextureData(slot, 64, 64, 6, 0);
        uint16_t* t = static_cast<uint16_t*>(RZ_UI_GetTexturePointer(slot));
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x) {
                // Distance from the texture centre in units of 32 texels. The bump reaches 0 at
                // distance 32, so the corners are 0.
                const float d = std::hypot(x - 31.5f, y - 31.5f) / 32.0f;
                uint16_t* q = t + ((size_t)y * 64 + x) * 3;
                q[0] = 1234;
                // The bump is scaled by a five-step pattern between 0.6 and 1.0, so the stamp is
                // not radially symmetric.
                q[1] = (uint16_t)(65535.0f * std::max(0.0f, 1.0f - d) * (0.6f + 0.4f * ((x * 7 + y * 3) % 5) / 4.0f));
                q[2] = 4321;
            }
    }
    ~TextureSlot() { RZ_UI_FreeTextureData(slot); }
};

std::vector<int> AnalogSums(int w, int h, const RZ_Params& p)
{
    // Slot 900 plus 17 times the first parameter: 0 selects 900 and 1 selects 917. The added 0.05
    // keeps values just below an integer from truncating one slot too low.
    const int slot = (int)(17.0f * p.p[0][0] + 0.05f) + 900;
    const uint16_t* tex = static_cast<const uint16_t*>(RZ_UI_GetTexturePointer(slot));
    const int tw = RZ_UI_GetTextureSizeX(slot), th = RZ_UI_GetTextureSizeY(slot);
    // m is the per-layer amplitude. iso 0.125 gives s ≈ 0.354 and m ≈ 0.0505.
    const float s = std::min(std::sqrt(p.p[1][0]), 32767.0f), m = s / 7.0f;
    uint32_t engine;
    const std::vector<uint32_t> seeds =
        PatternSeeds(7, 0, (int)(s * 253.0f) + (int)(p.p[3][0] * 1000.0f), &engine);
    // Seven layers are interleaved per pixel, each starting at 32639.
    std::vector<uint16_t> layers((size_t)w * h * 7, 32639);
    for (int k = 0; k < 7; ++k) {
        // Stamp half-size from size^1.5, scaled by the preview factor, then pulled toward 1 once
        // per layer index plus one. Size 0.251 gives 2.257, and layer 0 uses 0.9*2.257 + 0.1 ≈
        // 2.131.
        float l = std::pow(p.p[2][0], 1.5f) * 10.0f * p.previewscalingfactor + 1.0f;
        for (int i = 0; i <= k; ++i)
            l = 0.9f * l + 0.1f;
        uint32_t st = seeds[k];
        // Cells of side 2l cover -l..w+l. Each cell draws a centre jitter of up to ±l in x and y
        // and a signed amplitude.
        for (float y0 = -l; y0 < h + l; y0 += 2.0f * l)
            for (float x0 = -l; x0 < w + l; x0 += 2.0f * l) {
                const int r1 = Lcg(&st), r2 = Lcg(&st), r3 = Lcg(&st);
                const float cx = x0 + (r1 - 16383) * (l / 16384.0f), cy = y0 + (r2 - 16383) * (l / 16384.0f);
                // (r3 - 16383)/65535 lies within about ±0.25, so |M| stays near 0.25*m*32639 or
                // below; for m = 0.0505 that is about 412.
                const int M = (int)((float)(r3 - 16383) * (m / 65535.0f) * 32639.0f);
                // Across the 2l pixels of a stamp the texture coordinate covers the texture's full
                // width and height.
                const float stepx = tw * 0.5f / l, stepy = th * 0.5f / l;
                // The coordinate starts near the far edge and decreases by one step per pixel, so
                // the texture is read mirrored; the clamp at the next lines keeps indices inside.
                float fy = th * 0.5f + (cy - (int)(cy - l)) * stepy;
                for (int y = (int)(cy - l); y <= (int)(cy + l); ++y, fy -= stepy) {
                    // Wraps by one picture height. A stamp reaching further than one period lands
                    // outside and is dropped by the check below.
                    const int yy = y < 0 ? y + h : y >= h ? y - h : y;
                    float fx = tw * 0.5f + (cx - (int)(cx - l)) * stepx;
                    for (int x = (int)(cx - l); x <= (int)(cx + l); ++x, fx -= stepx) {
                        const int xx = x < 0 ? x + w : x >= w ? x - w : x;
                        if (xx < 0 || xx >= w || yy < 0 || yy >= h)
                            continue;
                        const int tx = std::clamp((int)fx, 0, tw - 1), ty = std::clamp((int)fy, 0, th - 1);
                        uint16_t& v = layers[((size_t)yy * w + xx) * 7 + k];
                        // Adds the texture's second value times M in 14-bit fixed point. The cast
                        // stores the sum modulo 65536.
                        v = (uint16_t)(v + ((tex[((size_t)ty * tw + tx) * 3 + 1] * M) >> 14));
                    }
                }
            }
    }
    std::vector<int> S((size_t)w * h);
    for (size_t i = 0; i < S.size(); ++i) {
        int sum = 0;
        for (int k = 0; k < 7; ++k)
            sum += layers[i * 7 + k];
        // 228473 = 7*32639, so S is the summed deviation of the seven layers from their start
        // value.
        S[i] = sum - 228473;
    }
    return S;
}

// Record rows: 0 amount, 1 smoothing, 2 curve, 3 combo, and 4 the geometry set when asked for.
RZ_Params AddGrainRecord(int w, int h, float amount, float smoothing, const std::vector<float>& curve,
                         int mode = 0, float opacity = 100.0f, bool geometry = false)
{
    RZ_Params p = KernelRecord(w, h, {{amount}, {smoothing}, curve});
    SetCombo(&p, 3, mode, opacity);
    if (geometry)
        AddGeometrySet(&p, 4);
    return p;
}

}  // namespace

TEST_F(GrainTest, AddGrainIsTheBlurredPositionHashOfTheEngineSeed)
{
    const int w = 67, h = 45;
    const Picture16 src = NoisePicture(w, h, 3);
    struct Case {
        float amount, smoothing;
        int mode;
        float opacity;
        bool geometry, panorama;
        int seed;
    } cases[] = {{0.5f, 0.1f, 0, 100.0f, false, false, 2134756169},
                 {0.9f, 0.6f, 1, 70.0f, true, false, 12345},
                 {0.3f, 1.0f, 0, 100.0f, false, true, -7},
                 {1.0f, 0.0f, 0, 100.0f, false, false, 99}};
    for (const Case& c : cases) {
        SCOPED_TRACE("case " + std::to_string(&c - cases));
        // The panorama switch also selects the blur path in AddGrainNoise, so both sides follow
        // the same branch.
        RZ_UI_SetPanoramaMode(c.panorama ? 1 : 0);
        // Case 2's negative seed reaches the hash as its unsigned bit pattern.
        RZ_UI_SetRandomSeed(c.seed);
        const RZ_Params p = AddGrainRecord(w, h, c.amount, c.smoothing, kBentCurve, c.mode, c.opacity, c.geometry);
        const std::vector<short> n = AddGrainNoise(w, h, p, (uint32_t)c.seed, c.panorama);
        // The noise is the same in all three channels. The curve is in row 2 and the combo in row
        // 3.
        CheckMix("RZ_calcPixelAddGrain", src, w, h, p, 2, 3, [&](int x, int y, int out[3]) {
            out[0] = out[1] = out[2] = n[(size_t)y * w + x];
        });
        // Checks that reading the seed left the global seed unchanged.
        EXPECT_EQ(RZ_UI_GetRandomSeed(), c.seed) << "AddGrain reads the seed without changing it";
    }
}

TEST_F(GrainTest, AddGrainNoiseBeforeTheBlurAndAtZeroAmount)
{
    // One pixel wide: the blur has no room (radius limited to width - 1 = 0), so the
    // picture shows the hash itself: out = clip(C + noise) with the flat mask.
    const int w = 1, h = 300;
    const Picture16 grey = testsupport::FlatPicture(w, h, 32768, 32768, 32768);
    for (float amount : {0.7f, 0.0f})
        for (int seed : {1, 0x12345678}) {
            RZ_UI_SetRandomSeed(seed);
            RZ_Params p = AddGrainRecord(w, h, amount, 0.5f, kFlatCurve);
            // With w = 1 the longest side is h = 300, so amount 0.7 gives a = 1 +
            // 0.7*32766*300/4000 = 1721, and amount 0 gives a = 1.
            const int a = std::min(32767, (int)(1.0f + (amount * 32766.0f * (float)h) / 4000.0f));
            Picture16 dst(grey.size());
            ASSERT_EQ(RunKernelByName("RZ_calcPixelAddGrain", w, h, grey.data(), dst.data(), 6, 6, &p), 0);
            const std::vector<float> T = CurveTable(kFlatCurve);
            for (int y = 0; y < h; ++y) {
                const int n = AddGrainHash(0, (uint32_t)y, (uint32_t)seed, a);
                if (amount == 0.0f) {
                    // With a = 1 the hash can only give -1 or 0, as traced in AddGrainHash.
                    ASSERT_TRUE(n == -1 || n == 0);
                }
                // Luminance of the flat 32768 grey, using the same truncated 14-bit weights as
                // Mix.
                const int lum = (int)((((uint32_t)(int)(p.lumg * 16383.0f) + (uint32_t)(int)(p.lumr * 16383.0f) +
                                        (uint32_t)(int)(p.lumb * 16383.0f)) * 32768u) >> 14);
                const int wgt = (int)(T[lum] * 16384.0f);
                // The integer path of Mix with s = 32768 and the unblurred hash as n.
                ASSERT_EQ(dst[(size_t)y * 3], (uint16_t)(((32768 + n) * wgt + (16384 - wgt) * 32768) >> 14)) << y;
            }
        }
    // "Körnung" 0 on a 2-D picture: the noise is never positive (the blur floors), so no
    // channel rises.
    const int W = 40, H = 30;
    const Picture16 src = NoisePicture(W, H, 8);
    RZ_Params p = AddGrainRecord(W, H, 0.0f, 0.3f, kFlatCurve);
    Picture16 dst(src.size());
    ASSERT_EQ(RunKernelByName("RZ_calcPixelAddGrain", W, H, src.data(), dst.data(), 6, 6, &p), 0);
    // Every channel may only stay the same or fall.
    for (size_t i = 0; i < src.size(); ++i)
        ASSERT_LE(dst[i], src[i]) << i;
}

TEST_F(GrainTest, FractalGrainFollowsItsLevelsAndSeeds)
{
    struct Case {
        int w, h;
        float iso, chance, iterations;
        int mode;
        float opacity;
        bool geometry;
    } cases[] = {{70, 52, 0.125f, 0.5f, 0.5125f, 0, 100.0f, false},
                 {70, 52, 0.6f, 0.013f, 0.0f, 1, 80.0f, true},  // one full-size level
                 {96, 40, 0.3f, 0.999f, 0.1f, 0, 100.0f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE("case " + std::to_string(&c - cases));
        const Picture16 src = NoisePicture(c.w, c.h, 5);
        // Rows: 0 iso, 1 chance, 2 iterations, 3 curve, 4 combo, and 5 geometry.
        RZ_Params p = KernelRecord(c.w, c.h, {{c.iso}, {c.chance}, {c.iterations}, kBentCurve});
        SetCombo(&p, 4, c.mode, c.opacity);
        if (c.geometry)
            AddGeometrySet(&p, 5);
        const std::vector<uint16_t> map = FractalMap(c.w, c.h, p);
        int seedBefore = 17;
        CheckMix("RZ_calcPixelFractalGrain", src, c.w, c.h, p, 3, 4,
                 [&](int x, int y, int out[3]) { out[0] = out[1] = out[2] = map[(size_t)y * c.w + x] - 32639; },
                 [&] { RZ_UI_SetRandomSeed(seedBefore += 1000); });  // the earlier seed does not matter
        uint32_t engine;
        // After the run, the global seed must equal the generator's end state, and each array seed
        // must equal the matching pattern seed.
        const std::vector<uint32_t> seeds = PatternSeeds(8, 17351, (int)(1000.0f * c.chance), &engine);
        EXPECT_EQ((uint32_t)RZ_UI_GetRandomSeed(), engine);
        for (int i = 0; i < 8; ++i)
            EXPECT_EQ((uint32_t)RZ_UI_GetArrayRandomSeed(i), seeds[i]) << i;
    }
}

TEST_F(GrainTest, FractalGrainAddsNothingWhenASideHas15PixelsOrLess)
{
    for (auto size : {std::pair<int, int>{15, 80}, std::pair<int, int>{80, 15}}) {
        const Picture16 src = NoisePicture(size.first, size.second, 9);
        // A 15-pixel side fails the "> 15" test at every level, so the source is copied through
        // unchanged.
        RZ_Params p = KernelRecord(size.first, size.second, {{1.0f}, {0.5f}, {0.0f}, kBentCurve, {0.0f, 100.0f}});
        Picture16 dst(src.size());
        ASSERT_EQ(RunKernelByName("RZ_calcPixelFractalGrain", size.first, size.second, src.data(), dst.data(), 6, 6, &p), 0);
        EXPECT_TRUE(dst == src);
    }
    // 16 x 16 with one level: grain.
    const Picture16 src = NoisePicture(16, 16, 9);
    RZ_Params p = KernelRecord(16, 16, {{1.0f}, {0.5f}, {0.0f}, kFlatCurve});
    Picture16 dst(src.size());
    ASSERT_EQ(RunKernelByName("RZ_calcPixelFractalGrain", 16, 16, src.data(), dst.data(), 6, 6, &p), 0);
    EXPECT_FALSE(dst == src);
}

TEST_F(GrainTest, AnalogGrainStampsTheTextureInSevenWrappedLayers)
{
    TextureSlot texture;
    struct Case {
        int w, h;
        float iso, size, chance;
        float r, g, b;
        int mode;
        float opacity;
        bool geometry;
    } cases[] = {{53, 41, 0.125f, 0.251f, 0.5f, 1.0f, 1.0f, 1.0f, 0, 100.0f, false},
                 {53, 41, 0.9f, 0.8f, 0.1f, 0.5f, 0.25f, 0.2f, 1, 75.0f, true},   // tinted: divided by its largest
                 {30, 70, 0.5f, 1.0f, 0.77f, 0.9f, 0.3f, 0.6f, 0, 100.0f, false}};  // stamps larger than the cells
    for (const Case& c : cases) {
        SCOPED_TRACE("case " + std::to_string(&c - cases));
        const Picture16 src = NoisePicture(c.w, c.h, 15);
        // Rows: 0 slot selector (0 gives slot 900), 1 iso, 2 size, 3 chance, 4 curve, 5 colour in
        // [2..4], 6 combo, and 7 geometry.
        RZ_Params p = KernelRecord(c.w, c.h, {{0.0f}, {c.iso}, {c.size}, {c.chance}, kBentCurve});
        p.p[5][2] = c.r;
        p.p[5][3] = c.g;
        p.p[5][4] = c.b;
        SetCombo(&p, 6, c.mode, c.opacity);
        if (c.geometry)
            AddGeometrySet(&p, 7);
        const std::vector<int> S = AnalogSums(c.w, c.h, p);
        float f[3] = {c.r, c.g, c.b};
        // Each division uses the maximum of the values as already updated. For 0.9, 0.3, 0.6 this
        // gives 1, 0.3, 0.6.
        f[0] = f[0] / std::max(f[0], std::max(f[1], f[2]));
        f[1] = f[1] / std::max(f[0], std::max(f[1], f[2]));
        f[2] = f[2] / std::max(f[0], std::max(f[1], f[2]));
        CheckMix("RZ_calcPixelAnalogGrain", src, c.w, c.h, p, 4, 6, [&](int x, int y, int out[3]) {
            for (int k = 0; k < 3; ++k)
                out[k] = (int)(((int64_t)(int)(f[k] * 16384.0f) * S[(size_t)y * c.w + x]) >> 14);
        });
    }
}

TEST_F(GrainTest, AnalogGrainEdgeCases)
{
    TextureSlot texture;
    const int w = 48, h = 36;
    const Picture16 src = NoisePicture(w, h, 4);
    auto run = [&](const RZ_Params& record, Picture16* dst) {
        RZ_Params q = record;
        // The destination is refilled with 7s before each run, so untouched output can be
        // recognised.
        dst->assign(src.size(), 7);
        return RunKernelByName("RZ_calcPixelAnalogGrain", w, h, src.data(), dst->data(), 6, 6, &q);
    };
    RZ_Params p = KernelRecord(w, h, {{0.0f}, {0.8f}, {0.5f}, {0.3f}, kFlatCurve, {0.0f, 0.0f, 1.0f, 1.0f, 1.0f},
                                      {0.0f, 100.0f}});
    Picture16 white, black, zero, shifted;
    ASSERT_EQ(run(p, &white), 0);
    EXPECT_FALSE(white == src);
    // Colour 0, 0, 0 acts as white.
    RZ_Params q = p;
    // Setting all three colour values to 0 must give the same picture as white.
    q.p[5][2] = q.p[5][3] = q.p[5][4] = 0.0f;
    ASSERT_EQ(run(q, &black), 0);
    EXPECT_TRUE(black == white);
    // A zero mask leaves the picture.
    q = p;
    // The all-zero curve in the mask row weights the noise by 0 everywhere.
    std::copy(kZeroCurve.begin(), kZeroCurve.end(), q.p[4]);
    ASSERT_EQ(run(q, &zero), 0);
    EXPECT_TRUE(zero == src);
    // Stamps wrap: the grain of a column-0 stamp reaches the last columns. The noise in the
    // first and last columns is correlated like neighbouring columns are.
    const std::vector<int> S = AnalogSums(w, h, p);
    // Normalised products: column 0 against the last column, and column 10 against column 11.
    // Wrapped stamps make the first at least 30 % of the second.
    double across = 0, inside = 0, nA = 0, nI = 0;
    for (int y = 0; y < h; ++y) {
        across += (double)S[(size_t)y * w] * S[(size_t)y * w + w - 1];
        inside += (double)S[(size_t)y * w + 10] * S[(size_t)y * w + 11];
        nA += (double)S[(size_t)y * w] * S[(size_t)y * w];
        nI += (double)S[(size_t)y * w + 10] * S[(size_t)y * w + 10];
    }
    EXPECT_GT(across / nA, 0.3 * inside / nI);
    // A missing texture: -1, nothing written.
    q = p;
    q.p[0][0] = 1.0f;  // slot 917, empty here
    // Slot 917 is freed first, so the kernel finds no texture there, must return -1 and must leave
    // the 7s.
    RZ_UI_FreeTextureData(917);
    ASSERT_EQ(run(q, &shifted), -1);
    EXPECT_TRUE(shifted == Picture16(src.size(), 7));
}

TEST_F(GrainTest, FailedAllocationsAndCancelLeaveTheDestination)
{
    TextureSlot texture;
    const int w = 40, h = 32;
    const Picture16 src = NoisePicture(w, h, 23);
    const std::vector<std::pair<const char*, RZ_Params>> kernels = {
        {"RZ_calcPixelAddGrain", AddGrainRecord(w, h, 0.5f, 0.3f, kBentCurve, 0, 100.0f, true)},
        {"RZ_calcPixelFractalGrain", KernelRecord(w, h, {{0.5f}, {0.5f}, {0.2f}, kBentCurve, {0.0f, 100.0f}})},
        {"RZ_calcPixelAnalogGrain",
         KernelRecord(w, h, {{0.0f}, {0.5f}, {0.3f}, {0.5f}, kBentCurve, {0, 0, 1, 1, 1}, {0.0f, 100.0f}})},
    };
    for (const auto& k : kernels) {
        SCOPED_TRACE(k.first);
        ExpectEachAllocationFailureLeavesDestination(k.first, w, h, src, k.second, 2);
        // Full-run result used by the cancel checks, which accept either the untouched destination
        // or this picture.
        Picture16 complete(src.size(), 7);
        RZ_Params q = k.second;
        ASSERT_EQ(RunKernelByName(k.first, w, h, src.data(), complete.data(), 6, 6, &q), 0);
        // Cancel is tried both before the start and during the run.
        for (bool before : {true, false})
            ExpectCancelLeavesNoPartialPicture(k.first, w, h, src, k.second, complete, before);
    }
}

TEST_F(GrainTest, RealPhotoGrainKeepsTheMeanAndAddsTexture)
{
    Picture16 photo;
    int w = 0, h = 0;
    ASSERT_TRUE(testsupport::LoadPhotoRGB16(testsupport::TestDataPath("exposure-room/stack_room_exp_3.jpg"), &photo,
                                            &w, &h, 480));
    // Mean absolute difference of horizontal neighbours: grain raises it, the mean stays.
    auto stats = [&](const Picture16& p, double* mean, double* rough) {
        double s = 0, r = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x + 1 < w; ++x) {
                // Uses the green channel of each pixel and of its right neighbour, three values
                // further on.
                const size_t i = ((size_t)y * w + x) * 3 + 1;
                s += p[i];
                r += std::abs((int)p[i + 3] - (int)p[i]);
            }
        *mean = s / ((double)h * (w - 1));
        *rough = r / ((double)h * (w - 1));
    };
    double m0, r0;
    stats(photo, &m0, &r0);
    RZ_UI_SetRandomSeed(77);
    RZ_Params p = AddGrainRecord(w, h, 0.5f, 0.0f, kFlatCurve);
    Picture16 dst(photo.size());
    ASSERT_EQ(RunKernelByName("RZ_calcPixelAddGrain", w, h, photo.data(), dst.data(), 6, 6, &p), 0);
    double m1, r1;
    stats(dst, &m1, &r1);
    // The mean must stay within 1 % of full scale.
    EXPECT_NEAR(m1, m0, 0.01 * 65535);
    EXPECT_GT(r1, 1.05 * r0);  // a dark photo: the grain is clipped at black in much of it
}
