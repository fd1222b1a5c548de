// Multi-scale Retinex: the recursive Gaussian against a double-precision reference, the
// scales, the closed form on uniform pictures, bounds, timing lines, thread independence
// and missing buffers; the two Retinex kernels against a plain scalar blend reference at
// every pixel, their parameter rows, geometry, failures and cancel.
#include "tonemap/RZ_retinex.h"
#include "../tonal/tonal_reference.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

using testsupport::NoisePicture;
using testsupport::Picture16;
using tonaltest::K;
using tonaltest::kFlatCurve;

namespace {

using RetinexTest = tonaltest::TonalKernelTest;

// The recursion of one line in double precision, straight from its definition.
std::vector<double> SmoothReference(const std::vector<float>& x, const RZ_RXCoefs& c)
{
    // Three-tap forward recursion seeded with x[0], then backward recursion seeded with the last
    // forward value. B makes B + (b1 + b2 + b3)/b0 equal 1, so a constant line such as 137.3 stays
    // 137.3 through both passes.
    const int n = (int)x.size();
    std::vector<double> w(n + 3), y(n + 3);
    const double b0 = c.b0, B = 1.0 - ((double)c.b1 + c.b2 + c.b3) / b0;
    w[0] = w[1] = w[2] = x[0];
    for (int i = 0; i < n; ++i)
        w[i + 3] = B * x[i] + (c.b1 * w[i + 2] + c.b2 * w[i + 1] + c.b3 * w[i]) / b0;
    y[n] = y[n + 1] = y[n + 2] = w[n + 2];
    for (int i = n - 1; i >= 0; --i)
        y[i] = B * w[i + 3] + (c.b1 * y[i + 1] + c.b2 * y[i + 2] + c.b3 * y[i + 3]) / b0;
    y.resize(n);
    return y;
}

// Runs a routine under the launch guard with progress category 1 over 0..1.
int RunPerChannel(const Picture16& src, Picture16* out, int w, int h, int scales, float dynamic)
{
    // The guard lives for the whole call. The arguments are 3 channels, the scale count, the
    // dynamic, and progress from 0 to 1.
    RZ_LaunchGuard guard;
    return RZ_MultiscaleRetinex(src.data(), out->data(), w, h, 3, scales, dynamic, 0.0f, 1.0f, 1);
}

int RunLum(const Picture16& src, Picture16* out, int w, int h, float f, float dynamic, const RZ_Params& p,
           const uint16_t* colmap = nullptr)
{
    RZ_LaunchGuard guard;
    // The luminance form always uses 2 scales. f scales the largest scale; colmap is optional.
    return RZ_MultiscaleLumRetinex(src.data(), out->data(), w, h, 3, 2, f, dynamic, 0.0f, 1.0f, 1, &p, colmap);
}

// 16-bit output of a restored value v for the dynamic d.
double Finalized(double v, double d)
{
    // The restored value is mapped from lower .. lower + range onto 0..65535 and clipped. With d =
    // 1 the bounds are 17..23, so v = 20 gives 3 × 65535/6 ≈ 32767.5. With d = 0 the range is 1,
    // giving bounds 20..21.
    const double lower = 20.0 - 3.0 * d, range = d == 0.0 ? 1.0 : 6.0 * d;
    return std::min(65535.0, std::max(0.0, (v - lower) * 65535.0 / range));
}

}  // namespace

TEST_F(RetinexTest, CoefficientsAndTheRecursion)
{
    RZ_RXCoefs low, half;
    // A sigma of 0.4 must give exactly the coefficients of 0.5.
    RZ_RX_compute_coefs3(&low, 0.4f);
    RZ_RX_compute_coefs3(&half, 0.5f);
    EXPECT_EQ(std::vector<float>({low.B, low.b0, low.b1, low.b2, low.b3}),
              std::vector<float>({half.B, half.b0, half.b1, half.b2, half.b3}));
    EXPECT_NEAR(half.b0, 1.8782f, 1e-4f);
    EXPECT_NEAR(half.b1, 0.32005f, 1e-5f);
    EXPECT_NEAR(half.b2, -0.020726f, 1e-6f);
    EXPECT_NEAR(half.b3, 0.00063828f, 1e-8f);
    // Both branches of q: 1.5 (square-root form) and 10 (linear form).
    struct Q {
        float sigma;
        double q;
    } qs[] = {{1.5f, 3.97156 - 4.14554 * std::sqrt(1.0 - 0.26891 * 1.5)}, {10.0f, 0.98711 * 10.0 - 0.96330}};
    for (const Q& c : qs) {
        RZ_RXCoefs r;
        RZ_RX_compute_coefs3(&r, c.sigma);
        const double q = c.q;
        EXPECT_NEAR(r.b0, 1.57825 + 2.44413 * q + 1.4281 * q * q + 0.422205 * q * q * q, 1e-4 * r.b0) << c.sigma;
        EXPECT_NEAR(r.b3, 0.422205 * q * q * q, 1e-4 * r.b3) << c.sigma;
        EXPECT_NEAR(r.B, 1.0 - ((double)r.b1 + r.b2 + r.b3) / r.b0, 1e-6) << c.sigma;
    }
    // Lines of noise and constant lines, contiguous and strided, against the double
    // recursion; a constant line stays constant at every scale.
    testsupport::Lcg lcg{5};
    for (float sigma : {0.4f, 4.5f, 33.25f, 127.0f}) {
        SCOPED_TRACE(sigma);
        RZ_RXCoefs c;
        RZ_RX_compute_coefs3(&c, sigma);
        const int n = 700;
        for (bool constant : {true, false}) {
            std::vector<float> x(n);
            for (float& v : x)
                v = constant ? 137.3f : 1.0f + (float)(lcg.Next16() % 25600) / 100.0f;
            const std::vector<double> want = SmoothReference(x, c);
            // The strided run uses a stride of 3 into a buffer pre-filled with −1. Only every
            // third output may change, and it must equal the contiguous result bit for bit.
            std::vector<float> fw(n + 3), bw(n + 3), out(n), strided((size_t)n * 3, 0.0f), sout((size_t)n * 3, -1.0f);
            RZ_RX_gausssmooth_hor(x.data(), out.data(), fw.data(), bw.data(), n, &c);
            for (int i = 0; i < n; ++i)
                strided[(size_t)i * 3] = x[i];
            RZ_RX_gausssmooth(strided.data(), sout.data(), fw.data(), bw.data(), n, 3, &c);
            double worst = 0.0;
            for (int i = 0; i < n; ++i) {
                worst = std::max(worst, std::fabs(out[i] - want[i]) / want[i]);
                ASSERT_EQ(sout[(size_t)i * 3], out[i]) << i;
                ASSERT_EQ(sout[(size_t)i * 3 + 1], -1.0f);
                if (constant) {
                    ASSERT_NEAR(out[i], 137.3f, 137.3f * 1e-6f) << i;
                }
            }
            EXPECT_LT(worst, 1e-5) << (constant ? "constant" : "noise");
        }
    }
    // In place: input and output one line.
    RZ_RXCoefs c;
    RZ_RX_compute_coefs3(&c, 6.0f);
    // fw and bw need n + 3 entries for the three seed values.
    std::vector<float> x(50), fw(53), bw(53), copy;
    for (int i = 0; i < 50; ++i)
        x[i] = (float)(i % 7) * 10.0f + 1.0f;
    copy = x;
    std::vector<float> out(50);
    RZ_RX_gausssmooth_hor(copy.data(), out.data(), fw.data(), bw.data(), 50, &c);
    // Smoothing in place must give exactly what smoothing into a separate buffer gives.
    RZ_RX_gausssmooth_hor(x.data(), x.data(), fw.data(), bw.data(), 50, &c);
    EXPECT_EQ(x, out);
}

TEST_F(RetinexTest, OneScaleOfAPictureIsRowsThenColumnsOfTheLineForm)
{
    // RZ_RX_SmoothScale (the routines' smoothing, columns in blocks) against the line form
    // applied to every row, then to every column: bit for bit, on 1 and on all threads.
    const int w = 37, h = 23;
    testsupport::Lcg lcg{9};
    std::vector<float> pic((size_t)w * h);
    for (float& v : pic)
        v = 1.0f + (float)(lcg.Next16() % 25600) / 100.0f;
    for (float sigma : {0.4f, 3.0f, 40.0f}) {
        RZ_RXCoefs c;
        RZ_RX_compute_coefs3(&c, sigma);
        // The reference runs each row from want into relay, then each column (stride w) from relay
        // back into want.
        std::vector<float> want = pic, relay((size_t)w * h), fw(w + h + 3), bw(w + h + 3);
        for (int y = 0; y < h; ++y)
            RZ_RX_gausssmooth_hor(&want[(size_t)y * w], &relay[(size_t)y * w], fw.data(), bw.data(), w, &c);
        for (int x = 0; x < w; ++x)
            RZ_RX_gausssmooth(&relay[x], &want[x], fw.data(), bw.data(), h, w, &c);
        for (int threads : {1, testsupport::AllThreads()}) {
            testsupport::ThreadCountScope scope(threads);
            // The scratch lines are 32 × 2 lines of w + 3 floats, passed with that stride.
            std::vector<float> got = pic, tmp((size_t)w * h), lines((size_t)32 * 2 * (w + 3));
            RZ_LaunchGuard guard;
            ASSERT_TRUE(RZ_RX_SmoothScale(got.data(), tmp.data(), w, h, sigma, lines.data(), w + 3));
            EXPECT_TRUE(got == want) << "sigma " << sigma << " threads " << threads;
        }
    }
}

TEST_F(RetinexTest, ScaleCountsAndLargestScale)
{
    const int w = 200, h = 100;
    const Picture16 src = NoisePicture(w, h, 3);
    Picture16 out(src.size());
    struct Case {
        int scales;
        std::vector<float> want;  // the first entries of RetinexScales; the next stays at the sentinel
    } cases[] = {
        {2, {4.5f, 12.0f}},
        {0, {12.0f}},
        {1, {12.0f}},
        {40, {2.0f + 10.0f / 256.0f, 2.0f + 40.0f / 256.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scales);
        // The entries are reset to −1 so that an entry left unwritten shows up as the sentinel.
        std::fill(RetinexScales, RetinexScales + RZ_RX_MAXSCALES, -1.0f);
        ASSERT_EQ(RunPerChannel(src, &out, w, h, c.scales, 1.0f), 0);
        for (size_t i = 0; i < c.want.size(); ++i)
            EXPECT_FLOAT_EQ(RetinexScales[i], c.want[i]) << i;
        if (c.scales == 40)
            EXPECT_FLOAT_EQ(RetinexScales[15], 12.0f);
        else
            EXPECT_EQ(RetinexScales[c.want.size()], -1.0f);
    }
    // The largest scale: max side / 20 clamped to 20..250 (per channel), times f in the
    // luminance form.
    const RZ_Params p = testsupport::KernelRecord(w, h, {});
    struct Large {
        int w, h;
        float f;
        float largest;
    } large[] = {{200, 100, 1.0f, 20.0f}, {20, 700, 1.0f, 35.0f}, {700, 20, 2.0f, 70.0f}, {6000, 20, 1.0f, 250.0f}};
    for (const Large& l : large) {
        const Picture16 s = NoisePicture(l.w, l.h, 4);
        Picture16 o(s.size());
        ASSERT_EQ(RunLum(s, &o, l.w, l.h, l.f, 1.0f, p), 0);
        EXPECT_FLOAT_EQ(RetinexScales[1], 2.0f + l.largest / 2.0f) << l.w << "x" << l.h << " f " << l.f;
    }
}

TEST_F(RetinexTest, UniformPicturesFollowTheClosedForm)
{
    // A uniform picture: every surround equals the picture. In the dark picture channel 0 at
    // 3 shows the floor of the luminance form (x = 8, restored value inside the wide bounds
    // of d = 6.5) that the per-channel form does not have (x = 4, below the lower bound).
    const int w = 37, h = 23;
    struct Case {
        uint16_t rgb[3];
        float d;
    } cases[] = {{{9000, 20000, 50000}, 1.0f}, {{9000, 20000, 50000}, 2.5f}, {{3, 200, 400}, 6.5f}};
    for (const Case& cs : cases) {
        SCOPED_TRACE(std::to_string(cs.rgb[0]) + " d " + std::to_string(cs.d));
        const Picture16 src = testsupport::FlatPicture(w, h, cs.rgb[0], cs.rgb[1], cs.rgb[2]);
        const RZ_Params p = testsupport::KernelRecord(w, h, {});
        // S is the log of the channel sum plus 3, the colour term shared by all three channels of
        // a uniform pixel.
        const double S = std::log(cs.rgb[0] + cs.rgb[1] + cs.rgb[2] + 3.0);
        const double lum = cs.rgb[0] * (double)p.lumr + cs.rgb[1] * (double)p.lumg + cs.rgb[2] * (double)p.lumb;
        Picture16 per(src.size()), lumOut(src.size());
        ASSERT_EQ(RunPerChannel(src, &per, w, h, 3, cs.d), 0);
        ASSERT_EQ(RunLum(src, &lumOut, w, h, 1.0f, cs.d, p), 0);
        int inside = 0;
        for (int c = 0; c < 3; ++c) {
            const double v = cs.rgb[c];
            const double wantPer =
                Finalized((std::log(128.0 * (v + 1)) - S) * (std::log(v + 1) - std::log(v / 256 + 1)), cs.d);
            // The luminance form lifts values with v + 1 ≤ 7 to 8.
            const double x = v + 1 <= 7 ? 8.0 : v + 1;
            const double wantLum = Finalized((std::log(128.0 * x) - S) * (std::log(x) - std::log(lum / 256 + 1)), cs.d);
            // At least two of the six expected values must lie strictly inside 0..65535, so the
            // comparison is not satisfied by clipping alone.
            inside += (wantPer > 0 && wantPer < 65535) + (wantLum > 0 && wantLum < 65535);
            for (size_t i = (size_t)c; i < src.size(); i += 3) {
                ASSERT_NEAR(per[i], wantPer, 2.0) << "per channel, channel " << c << " pixel " << i / 3;
                ASSERT_NEAR(lumOut[i], wantLum, 2.0) << "luminance, channel " << c << " pixel " << i / 3;
            }
        }
        EXPECT_GE(inside, 2);
        if (cs.rgb[0] == 3) {
            EXPECT_EQ(per[0], 0);
            EXPECT_GT(lumOut[0], 100);
        }
    }
}

TEST_F(RetinexTest, DynamicZeroGivesRangeOne)
{
    // d = 0: bounds 20 .. 21. Most values end at 0 or 65535; the others are the restored
    // values a of 20 .. 21, which at d = 1 (bounds 17 .. 23) give (a - 17) x 65535 / 6.
    const int w = 64, h = 40;
    const Picture16 src = NoisePicture(w, h, 8);
    Picture16 zero(src.size()), one(src.size());
    ASSERT_EQ(RunPerChannel(src, &zero, w, h, 2, 0.0f), 0);
    ASSERT_EQ(RunPerChannel(src, &one, w, h, 2, 1.0f), 0);
    size_t between = 0;
    for (size_t i = 0; i < zero.size(); ++i) {
        if (zero[i] == 0 || zero[i] == 65535)
            continue;
        ++between;
        const double a = 20.0 + zero[i] / 65535.0;
        ASSERT_NEAR(one[i], (a - 17.0) * 65535.0 / 6.0, 2.0) << i;
    }
    // Only a narrow band of restored values (20..21) avoids clipping at d = 0, so fewer than a
    // tenth of the samples are strictly between; both clipped ends must occur.
    EXPECT_LT(between, zero.size() / 10);
    EXPECT_GT(between, 0u);
    EXPECT_GT(std::count(zero.begin(), zero.end(), (uint16_t)65535), 0);
    EXPECT_GT(std::count(zero.begin(), zero.end(), (uint16_t)0), 0);
}

TEST_F(RetinexTest, TimingLinesOnlyInThePerChannelForm)
{
    const int w = 30, h = 20;
    const Picture16 src = NoisePicture(w, h, 2);
    Picture16 out(src.size());
    const RZ_Params p = testsupport::KernelRecord(w, h, {});
    testing::internal::CaptureStdout();
    ASSERT_EQ(RunPerChannel(src, &out, w, h, 2, 1.0f), 0);
    const std::string per = testing::internal::GetCapturedStdout();
    testing::internal::CaptureStdout();
    ASSERT_EQ(RunLum(src, &out, w, h, 1.0f, 1.0f, p), 0);
    const std::string lum = testing::internal::GetCapturedStdout();
    size_t at = 0;
    // The steps must appear in this order: each search starts where the previous line ended.
    for (const char* step : {"memset: ", "Smooth&Sum: ", "Saturate: ", "Variance: ", "Finalize: ", "FreeMem: "}) {
        const size_t found = per.find(step, at);
        ASSERT_NE(found, std::string::npos) << step << " in\n" << per;
        const size_t end = per.find(" ms \r\n", found);
        ASSERT_NE(end, std::string::npos) << step;
        at = end;
    }
    size_t lines = 0;
    for (size_t i = per.find(" ms \r\n"); i != std::string::npos; i = per.find(" ms \r\n", i + 1))
        ++lines;
    EXPECT_EQ(lines, 6u);
    EXPECT_EQ(lum.find(" ms "), std::string::npos) << lum;
}

TEST_F(RetinexTest, OneThreadAndAllThreadsGiveTheSamePicture)
{
    const int w = 97, h = 61;
    const Picture16 src = NoisePicture(w, h, 11);
    const RZ_Params p = testsupport::KernelRecord(w, h, {});
    std::vector<uint16_t> colmap((size_t)w * h * 3);
    for (size_t i = 0; i < colmap.size(); i += 3) {
        colmap[i] = 8000;
        colmap[i + 1] = 20000;
        colmap[i + 2] = 4767;
    }
    Picture16 per[3], lum[3], ada[3];
    // Three thread counts, including one larger than the band count, must all give the same
    // picture.
    const int threads[3] = {1, testsupport::AllThreads(), 40};  // 40 threads make 32 bands
    for (int t = 0; t < 3; ++t) {
        testsupport::ThreadCountScope scope(threads[t]);
        per[t].assign(src.size(), 0);
        lum[t].assign(src.size(), 0);
        ada[t].assign(src.size(), 0);
        ASSERT_EQ(RunPerChannel(src, &per[t], w, h, 4, 1.2f), 0);
        ASSERT_EQ(RunLum(src, &lum[t], w, h, 0.9f, 1.5f, p, colmap.data()), 0);
        // The adaptive mode is set by a call that takes no record, so it is switched back to 0
        // right after the run to keep the next runs in the plain luminance form.
        RZ_UI_SetAdaptiveLumPerPixelMode(0x100);
        ASSERT_EQ(RunLum(src, &ada[t], w, h, 0.9f, 1.5f, p, colmap.data()), 0);
        RZ_UI_SetAdaptiveLumPerPixelMode(0);
    }
    for (int t = 1; t < 3; ++t) {
        EXPECT_TRUE(per[t] == per[0]) << threads[t];
        EXPECT_TRUE(lum[t] == lum[0]) << threads[t];
        EXPECT_TRUE(ada[t] == ada[0]) << threads[t];
    }
    // Without the adaptive mode the colour map is ignored; with it the surrounds change.
    EXPECT_FALSE(ada[0] == lum[0]);
}

TEST_F(RetinexTest, MissingBuffersLeaveTheOutputAndReportNothing)
{
    const int w = 30, h = 20;
    const Picture16 src = NoisePicture(w, h, 2);
    const RZ_Params p = testsupport::KernelRecord(w, h, {});
    for (bool lumForm : {false, true}) {
        Picture16 out;
        testsupport::ProgressRecorder recorder;
        // The first callback is run with each allocation failing in turn. Every failure must
        // return RZ_ERR_NOMEMORY, leave the 7-filled output untouched and report no progress. The
        // count of allocations that can fail is returned.
        const int failed = testsupport::FailEachAllocation(
            [&] {
                out.assign(src.size(), 7);
                recorder.Clear();
                return lumForm ? RunLum(src, &out, w, h, 1.0f, 1.0f, p) : RunPerChannel(src, &out, w, h, 2, 1.0f);
            },
            [&](int n, int rc) {
                EXPECT_EQ(rc, RZ_ERR_NOMEMORY) << n;
                EXPECT_TRUE(out == Picture16(src.size(), 7)) << n;
                EXPECT_TRUE(recorder.Reports().empty()) << n;
            });
        EXPECT_EQ(failed, 4) << "scratch, prepared, relay and work lines";
        // Complete runs report monotone progress ending at 0.9 of the span.
        recorder.Clear();
        out.assign(src.size(), 7);
        ASSERT_EQ(lumForm ? RunLum(src, &out, w, h, 1.0f, 1.0f, p) : RunPerChannel(src, &out, w, h, 2, 1.0f), 0);
        const auto reports = recorder.Reports();
        // A full run reports 9 times per channel and 5 times in the luminance form, never going
        // backwards.
        ASSERT_EQ(reports.size(), lumForm ? 5u : 9u);
        for (size_t i = 1; i < reports.size(); ++i)
            EXPECT_GE(reports[i].second, reports[i - 1].second);
        EXPECT_FLOAT_EQ(reports.back().second, 0.9f);
    }
}

// ---- the kernels ------------------------------------------------------------------------------

namespace {

constexpr int kW = 48, kH = 32;

// A noisy diagonal gradient from dark to bright.
Picture16 Gradient()
{
    Picture16 p = NoisePicture(kW, kH, 21, 3, 6000);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x)
            for (int c = 0; c < 3; ++c) {
                uint16_t& v = p[((size_t)y * kW + x) * 3 + c];
                // The gradient rises by 1200 per column and 300 per row, scaled by (c + 3)/4, so
                // channel 0 gets 3/4 and channel 2 gets 5/4; the noise is added and the sum
                // clipped at 65535.
                v = (uint16_t)std::min(65535, (x * 1200 + y * 300) * (c + 3) / 4 + v);
            }
    return p;
}

struct KernelCase {
    bool lum;
    const char* name;
};
const KernelCase kKernels[] = {{false, "RZ_calcPixelRetinex"}, {true, "RZ_calcPixelLumRetinex"}};

RZ_Params Record(const std::vector<float>& curve = kFlatCurve, float strength = 0.8f, float opacity = 100.0f,
                 float mode = 0.0f)
{
    // Rows: 0 scale, 1 strength, 2 dynamic, 5 the 12 curve values, 6 mode and opacity. The
    // geometry set, when added, goes in row 7.
    return testsupport::KernelRecord(kW, kH, {{0.5f}, {strength}, {0.5f}, {0.3f}, {0.3f}, curve, {mode, opacity}});
}

// What the routine gives for the kernel's rows.
Picture16 RetinexOf(bool lum, const Picture16& src, const RZ_Params& q)
{
    Picture16 out(src.size(), 0);
    if (lum) {
        // The kernel's rows are turned into the routine's arguments. Row 0 at 0.5 gives 3 scales
        // per channel, or f = 0.5^1.5 × 1.75 + 0.25 ≈ 0.87 in the luminance form. Row 2 at 0.5
        // gives a dynamic of 1.75 or 2.375.
        const float f = std::pow(q.p[0][0], 1.5f) * 1.75f + 0.25f;
        EXPECT_EQ(RunLum(src, &out, kW, kH, f, 1.25f + 2.25f * q.p[2][0], q), 0);
    } else {
        EXPECT_EQ(RunPerChannel(src, &out, kW, kH, (int)(1.0f + 4.0f * q.p[0][0]), 1.0f + 1.5f * q.p[2][0]), 0);
    }
    return out;
}

// The blend, pixel by pixel: reduced (16-bit arithmetic) or full (layer mode 0 or 1,
// opacity o, geometry opacity from the record).
Picture16 BlendReference(bool lum, bool full, const Picture16& src, const Picture16& rx, const RZ_Params& q)
{
    const std::vector<float> curve = tonaltest::CurveTable(std::vector<float>(q.p[5], q.p[5] + 12));
    // The luminance kernel softens the strength to strength^0.8.
    const float g = lum ? std::pow(q.p[1][0], 0.8f) : q.p[1][0];
    Picture16 out(src.size());
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            const size_t i = ((size_t)y * kW + x) * 3;
            if (!full) {
                // Reduced: the curve index is the truncated mean of the integer levels, and the
                // mix with the Retinex result is truncated to an integer.
                const float s = curve[(int)((float)(src[i] + src[i + 1] + src[i + 2]) * 0.33333f) & 0xFFFF] * g;
                for (int c = 0; c < 3; ++c)
                    out[i + c] = (uint16_t)(int)((float)src[i + c] * (1.0f - s) + (float)rx[i + c] * s);
                continue;
            }
            const float u = q.geometry_needed ? RZ_calcGeometryMethodOpacity(x, y, kW, kH, 7, &q) : 1.0f;
            // Full: the mean is formed from K-scaled channels and rescaled to 65535 before
            // indexing. The mix is then composed with the layer mode, opacity and geometry
            // opacity.
            const float m = (src[i] * K + src[i + 1] * K + src[i + 2] * K) * 0.33333f * 65535.0f;
            const float s = curve[(int)m & 0xFFFF] * g;
            for (int c = 0; c < 3; ++c) {
                const float e = src[i + c] * K * (1.0f - s) + rx[i + c] * K * s;
                out[i + c] = tonaltest::Compose(src[i + c], e, (int)q.p[6][0], q.p[6][1] * 0.01f, u);
            }
        }
    return out;
}

int WorstDifference(const Picture16& a, const Picture16& b)
{
    int worst = 0;
    for (size_t i = 0; i < a.size(); ++i)
        worst = std::max(worst, std::abs((int)a[i] - (int)b[i]));
    return worst;
}

}  // namespace

TEST_F(RetinexTest, KernelsFollowTheBlendReference)
{
    const Picture16 src = Gradient();
    const std::vector<float> darkZero = {0.0f, 0.0f, 0.2f, 0.0f, 0.4f, 0.0f, 0.6f, 1.0f, 0.8f, 1.0f, 1.0f, 1.0f};
    struct Case {
        const char* what;
        std::vector<float> curve;
        float strength, opacity, mode;
        bool geometry, full;
    } cases[] = {
        {"reduced", kFlatCurve, 0.8f, 100.0f, 0.0f, false, false},
        {"99 % takes the full blend", kFlatCurve, 0.8f, 99.0f, 0.0f, false, true},
        {"layer mode 1", kFlatCurve, 0.6f, 100.0f, 1.0f, false, true},
        {"geometry", darkZero, 1.0f, 100.0f, 0.0f, true, true},
        {"curve 0 in the darks", darkZero, 1.0f, 100.0f, 0.0f, false, false},
    };
    for (const KernelCase& k : kKernels)
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(k.name) + " " + c.what);
            RZ_Params q = Record(c.curve, c.strength, c.opacity, c.mode);
            if (c.geometry)
                tonaltest::AddGeometrySet(&q, 7);
            const Picture16 rx = RetinexOf(k.lum, src, q);
            Picture16 out(src.size(), 7);
            ASSERT_EQ(testsupport::RunKernelByName(k.name, kW, kH, src.data(), out.data(), 6, 6, &q), 0);
            // The kernel prepared the geometry of its record: the reference reads the same.
            const Picture16 want = BlendReference(k.lum, c.full, src, rx, q);
            // The reduced blend must match exactly; the full blend may differ by one level.
            EXPECT_LE(WorstDifference(out, want), c.full ? 1 : 0);
            if (!c.full) {
                EXPECT_GT(WorstDifference(out, BlendReference(k.lum, true, src, rx, q)), 0)
                    << "the reduced blend must differ from the full one somewhere";
            }
            if (c.geometry) {
                int outside = 0;
                for (int y = 0; y < kH; ++y)
                    for (int x = 0; x < kW; ++x)
                        if (!(RZ_calcGeometryMethodOpacity(x, y, kW, kH, 7, &q) > 0.0f)) {
                            ++outside;
                            for (int ch = 0; ch < 3; ++ch) {
                                const size_t i = ((size_t)y * kW + x) * 3 + ch;
                                ASSERT_EQ(out[i], tonaltest::RoundTrip(src[i]));
                            }
                        }
                EXPECT_GT(outside, 0);
            }
            if (c.curve == darkZero && !c.full) {
                // Dark pixels (where the curve is 0) are kept, bright ones moved.
                const std::vector<float> curve = tonaltest::CurveTable(darkZero);
                int dark = 0, moved = 0;
                // The mean is computed exactly as the reduced reference computes it, so dark and
                // bright pixels are split the same way. Both groups must have more than 20
                // members.
                for (size_t i = 0; i < src.size(); i += 3) {
                    const int mean = (int)((float)(src[i] + src[i + 1] + src[i + 2]) * 0.33333f);
                    if (curve[mean] <= 0.0f) {
                        ++dark;
                        for (int ch = 0; ch < 3; ++ch)
                            ASSERT_EQ(out[i + ch], src[i + ch]) << i / 3;
                    } else if (mean > 45000 && out[i] != src[i]) {
                        ++moved;
                    }
                }
                EXPECT_GT(dark, 20);
                EXPECT_GT(moved, 20);
            }
        }
}

TEST_F(RetinexTest, KernelRowsStrengthZeroAndScaleCount)
{
    const Picture16 src = Gradient();
    for (const KernelCase& k : kKernels) {
        RZ_Params q = Record(kFlatCurve, 0.0f);
        Picture16 out(src.size(), 7);
        ASSERT_EQ(testsupport::RunKernelByName(k.name, kW, kH, src.data(), out.data(), 6, 6, &q), 0);
        // Strength 0 must return the source exactly.
        EXPECT_TRUE(out == src) << k.name << ": strength 0 keeps the source";
    }
    // Row 0 of the per-channel kernel: int(1 + 4 value) scales; the luminance kernel always 2.
    struct Case {
        const char* name;
        float row0;
        int scales;
    } cases[] = {{"RZ_calcPixelRetinex", 1.0f, 5}, {"RZ_calcPixelRetinex", 0.24f, 1},
                 {"RZ_calcPixelRetinex", 0.5f, 3}, {"RZ_calcPixelLumRetinex", 1.0f, 2}};
    for (const Case& c : cases) {
        RZ_Params q = Record();
        q.p[0][0] = c.row0;
        std::fill(RetinexScales, RetinexScales + RZ_RX_MAXSCALES, -1.0f);
        Picture16 out(src.size(), 7);
        ASSERT_EQ(testsupport::RunKernelByName(c.name, kW, kH, src.data(), out.data(), 6, 6, &q), 0);
        // The largest scale is 2 + m/2 at index scales − 1. The per-channel m is 48/20 = 2.4
        // clamped to 20. In the luminance form row 0 = 1 gives f = 2, so 48 × 2/20 = 4.8 is also
        // clamped to 20; both give 12.
        const float m = std::string(c.name) == "RZ_calcPixelRetinex"
                            ? 20.0f
                            : (float)std::max(20, std::min(250, (int)(48.0f * 2.0f / 20.0f)));
        EXPECT_FLOAT_EQ(RetinexScales[c.scales - 1], 2.0f + m / 2.0f) << c.name << " " << c.row0;
        // The entry after the last scale must still hold the sentinel, which fixes the count:
        // int(1 + 4 × 0.24) = 1 and int(1 + 4 × 0.5) = 3.
        EXPECT_EQ(RetinexScales[c.scales], -1.0f) << c.name << " " << c.row0;
    }
}

TEST_F(RetinexTest, KernelFailuresAndCancelLeaveTheDestination)
{
    const Picture16 src = Gradient();
    for (const KernelCase& k : kKernels)
        for (bool geometry : {false, true}) {
            SCOPED_TRACE(std::string(k.name) + (geometry ? " with geometry" : ""));
            RZ_Params record = Record(kFlatCurve, 0.8f, 80.0f);
            if (geometry)
                tonaltest::AddGeometrySet(&record, 7);
            Picture16 dst;
            testsupport::ProgressRecorder recorder;
            const int failed = testsupport::FailEachAllocation(
                [&] {
                    dst.assign(src.size(), 7);
                    recorder.Clear();
                    RZ_Params q = record;
                    return tonaltest::RunReporting(k.name, kW, kH, src.data(), dst.data(), &q);
                },
                [&](int n, int rc) {
                    EXPECT_EQ(rc, RZ_ERR_NOMEMORY) << n;
                    EXPECT_TRUE(dst == Picture16(src.size(), 7)) << n;
                    const auto reports = recorder.Reports();
                    // A failed run must still report, and its last report is 1.
                    ASSERT_FALSE(reports.empty()) << n;
                    EXPECT_EQ(reports.back().second, 1.0f) << n;
                });
            // The kernel's buffers (luminance form: colour map and result) and the routine's four.
            EXPECT_EQ(failed, (k.lum ? 2 : 1) + 4);
            // Cancel after the first report (inside the Retinex) or before the run: the
            // destination stays as it was.
            for (bool before : {false, true})
                tonaltest::ExpectCancelLeavesNoPartialPicture(k.name, kW, kH, src, record, Picture16(src.size(), 7),
                                                              before);
        }
}
