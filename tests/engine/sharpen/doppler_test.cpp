// Doppler against a plain scalar reference of its luminance-difference weighted window;
// flat pictures, the window size, the progress cadence, the panorama wrap and the family
// contract.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "core/RZ_settings.h"
#include "core/RZ_system.h"
#include "frame/RZ_curves.h"
#include "sharpen_fixture.h"

namespace {

using sharpentest::Converted;
using sharpentest::CurveTable;
using sharpentest::FlatCurve;
using sharpentest::Layer;
using sharpentest::RunSharpen;
using testsupport::Picture16;

constexpr float C = 1.5259022e-05f;
const char* const kName = "RZ_calcPixelDoppler";

using Doppler = sharpentest::DetailKernelTest;

// Builds four rows: quality, sharpness, the masking curve, and the layer with its opacity.
std::vector<std::vector<float>> Rows(float quality, float sharpness, const std::vector<float>& curve,
                                     float opacity = 100.0f)
{
    return {{quality}, {sharpness}, curve, Layer(0, opacity)};
}

// Effect colour of (x, y) by the operator's formula.
void Reference(const Picture16& src, int w, int h, const RZ_Params& p, const std::vector<float>& curve, bool pano,
               int x, int y, float out[3])
{
    // Window radius: quality 0 gives (int)1.01 = 1, the default 0.223 gives (int)3.017 = 3, and 1
    // gives 10.
    const int R = (int)(p.p[0][0] * 9.0f + 1.01f);
    // sigma grows from R / 2 to R with sharpness, and g blends the Gaussian in. At sharpness 0, g
    // = 0 and every spatial weight is just C.
    const float sigma = R * (p.p[1][0] * 0.5f + 0.5f), g = std::pow(p.p[1][0], 0.75f);
    // Fixed-point luminance weights; the neighbours' luminance is shifted back by 14 bits below,
    // whereas the centre's H is computed in float.
    const int64_t wr = (int)(p.lumr * 16384.0f), wg = (int)(p.lumg * 16384.0f), wb = (int)(p.lumb * 16384.0f);
    const uint16_t* c = &src[((size_t)y * w + x) * 3];
    const float S[3] = {c[0] * C, c[1] * C, c[2] * C};
    const int H = (int)((p.lumr * S[0] + p.lumg * S[1] + p.lumb * S[2]) * 65535.0f);
    float so = 0, sum[3] = {0, 0, 0};
    // Rows are clamped to the picture and never wrapped, even in panorama mode.
    for (int yy = std::max(0, y - R); yy <= std::min(h - 1, y + R); ++yy)
        for (int xx = x - R; xx <= x + R; ++xx) {
            int col = xx;
            // Columns outside the picture are dropped, or wrapped when panorama mode is on.
            if (col < 0 || col >= w) {
                if (!pano)
                    continue;
                col = ((col % w) + w) % w;
            }
            const uint16_t* n = &src[((size_t)yy * w + col) * 3];
            const int L = (int)((wr * n[0] + wg * n[1] + wb * n[2]) >> 14);
            // A neighbour of equal luminance would weigh |L - H| = 0 anyway, so skipping it
            // changes nothing.
            if (L == H)
                continue;
            const int i = yy - y, j = xx - x;
            const float W = (std::exp(-(float)(j * j + i * i) / (sigma * sigma)) * g + (1 - g)) * C;
            // The weight grows with the luminance difference, so the neighbours that differ most
            // pull the mean hardest.
            const float o = std::abs(L - H) * W;
            so += o;
            for (int k = 0; k < 3; ++k)
                sum[k] += n[k] * o;
        }
    // The mask is read at the centre's luminance.
    const float m = curve[H & 0xFFFF];
    for (int k = 0; k < 3; ++k) {
        // If no neighbour differs, so stays 0 and the centre colour is kept.
        const float M = so > 0 ? sum[k] * (C / so) : S[k];
        out[k] = S[k] * (1 - m) + M * m;
    }
}

TEST_F(Doppler, MatchesTheScalarReferenceAtProbePixels)
{
    const std::vector<float> bell = {0.0f, 0.3f, 0.2f, 0.7f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 0.7f, 1.0f, 0.3f};
    struct Case {
        int w, h;
        float quality, sharpness;
        bool pano;
        float opacity;
    };
    // The 9 x 1 and 1 x 7 cases put most of the window outside the picture.
    const Case cases[] = {
        {13, 9, 0.223f, 0.3f, false, 100},  // default: R = 3
        {13, 9, 0.0f, 0.0f, false, 100},    // R = 1, flat weights
        {25, 23, 1.0f, 1.0f, true, 100},    // R = 10, Gaussian weights
        {9, 1, 0.5f, 0.5f, true, 100},
        {1, 7, 0.3f, 0.6f, false, 100},
        {13, 9, 0.4f, 0.7f, true, 50},  // full task
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " quality " << c.quality << " sharpness "
                                        << c.sharpness << " pano " << c.pano << " opacity " << c.opacity);
        RZ_UI_SetPanoramaMode(c.pano ? 1 : 0);
        const Picture16 src = testsupport::NoisePicture(c.w, c.h, 19);
        const RZ_Params rec = testsupport::KernelRecord(c.w, c.h, Rows(c.quality, c.sharpness, bell, c.opacity));
        int rc = -9;
        const Picture16 out = RunSharpen(kName, src, c.w, c.h, rec, &rc);
        ASSERT_EQ(rc, 0);
        const std::vector<float> curve = CurveTable(bell);
        sharpentest::ExpectProbesNearReference(out, src, c.w, c.h, [&](int x, int y, int ch) {
            float e[3];
            Reference(src, c.w, c.h, rec, curve, c.pano, x, y, e);
            const float o = c.opacity * 0.01f, s = src[((size_t)y * c.w + x) * 3 + ch] * C;
            // No clamp is needed here: every weight o is non-negative, so M is a weighted mean of
            // levels and the mix stays within 0..1.
            return (int)(uint16_t)(int)(65535.0f * (o * e[ch] + (1 - o) * s));
        });
    }
}

TEST_F(Doppler, FlatPicturesAndACurveOfZeroKeepTheirColours)
{
    const int w = 14, h = 10;
    const Picture16 flat = testsupport::FlatPicture(w, h, 50000, 30000, 1000);
    for (float q : {0.0f, 1.0f}) {
        const Picture16 out = RunSharpen(kName, flat, w, h, testsupport::KernelRecord(w, h, Rows(q, 0.3f, FlatCurve(1.0f))));
        // The centre's float luminance and the neighbours' fixed-point one can differ by a
        // level, so the neighbours take part; their mean is the colour within a level.
        for (size_t i = 0; i < flat.size(); ++i)
            ASSERT_NEAR(out[i], Converted(flat[i]), 1) << "quality " << q << " value " << i;
    }
    const Picture16 noise = testsupport::NoisePicture(w, h, 2);
    // With the curve at 0, m = 0 and the output is exactly the source after conversion.
    const Picture16 kept = RunSharpen(kName, noise, w, h, testsupport::KernelRecord(w, h, Rows(0.5f, 0.3f, FlatCurve(0.0f))));
    for (size_t i = 0; i < noise.size(); ++i)
        ASSERT_EQ(kept[i], Converted(noise[i])) << "curve 0, value " << i;
}

TEST_F(Doppler, ProgressAfterEvery8thBatchUpToHalfWidth4ElseEvery4th)
{
    // One thread, 160 rows: ten batches of 16 rows.
    const int w = 6, h = 160;
    const Picture16 src = testsupport::NoisePicture(w, h, 7);
    struct Case {
        float quality;
        std::vector<float> reports;
    };
    // Quality 0.223 gives R = 3, so the 8-batch cadence reports after batches 1 and 9 (rows 16 and
    // 144). Quality 0.5 gives R = (int)5.51 = 5, so the 4-batch cadence reports after batches 1, 5
    // and 9.
    for (const Case& c : {Case{0.223f, {16.0f / 160, 144.0f / 160}}, Case{0.5f, {16.0f / 160, 80.0f / 160, 144.0f / 160}}}) {
        SCOPED_TRACE(c.quality);
        // One thread fixes the sequence of batches, so the expected list of reports holds.
        testsupport::ThreadCountScope threads(1);
        testsupport::ProgressRecorder recorder;
        RunSharpen(kName, src, w, h, testsupport::KernelRecord(w, h, Rows(c.quality, 0.3f, FlatCurve(1.0f))), nullptr,
                   false, 7, 3, 0.0f, 1.0f);
        const auto reports = recorder.Reports();
        ASSERT_EQ(reports.size(), c.reports.size());
        for (size_t i = 0; i < reports.size(); ++i)
            EXPECT_NEAR(reports[i].second, c.reports[i], 1e-6f);
    }
}

TEST_F(Doppler, PanoramaWrapsColumnsButNeverRows)
{
    const int w = 12, h = 8;
    Picture16 lastColumn = testsupport::FlatPicture(w, h, 20000, 20000, 20000);
    for (int y = 0; y < h; ++y)
        for (int k = 0; k < 3; ++k)
            lastColumn[((size_t)y * w + w - 1) * 3 + k] = 60000;
    Picture16 lastRow = testsupport::FlatPicture(w, h, 20000, 20000, 20000);
    std::fill(lastRow.begin() + (size_t)(h - 1) * w * 3, lastRow.end(), 60000);
    for (bool pano : {false, true}) {
        SCOPED_TRACE(pano);
        RZ_UI_SetPanoramaMode(pano ? 1 : 0);
        // Quality 0 gives R = 1, so pixel 0's window reaches column w - 1 only by wrapping.
        const RZ_Params rec = testsupport::KernelRecord(w, h, Rows(0.0f, 0.3f, FlatCurve(1.0f)));
        EXPECT_EQ(RunSharpen(kName, lastColumn, w, h, rec)[0] != Converted(20000), pano);
        // Row 0 would see the bright last row only if rows wrapped, so it must stay unchanged in
        // both modes.
        const Picture16 rows = RunSharpen(kName, lastRow, w, h, rec);
        for (int x = 0; x < w; ++x)
            ASSERT_EQ(rows[(size_t)x * 3], Converted(20000)) << "row 0 column " << x;
    }
}

TEST_F(Doppler, FamilyContractAndFullEqualsReducedAtNeutralBlend)
{
    // The row count passed, 4, equals the rows built by Rows.
    sharpentest::ExpectContract(sharpentest::Contract{kName, Rows(0.223f, 0.3f, FlatCurve(1.0f)), 4, false, 40, 30});
    const int w = 16, h = 10;
    const Picture16 src = testsupport::NoisePicture(w, h, 21);
    const RZ_Params rec = testsupport::KernelRecord(w, h, Rows(0.3f, 0.5f, FlatCurve(1.0f)));
    RZ_Params full = rec;
    // Writes an eight-value set into row 4, right after the layer row, and sets geometry_needed so
    // that the full task runs; its output must then equal the reduced task's.
    const float set[8] = {1, 4, 4, 1, 2, 1, 0.5f, 0.5f};
    std::copy(set, set + 8, full.p[4]);
    full.geometry_needed = 1;
    EXPECT_EQ(RunSharpen(kName, src, w, h, full), RunSharpen(kName, src, w, h, rec));
}

}  // namespace
