// Directional blur ("gerichtete Weichzeichnung") against a plain scalar reference of its
// segment mean, glow and mask; a zero-length line, edge repeat and panorama wrap, the
// neutral curve and the family contract.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "core/RZ_settings.h"
#include "tests/engine/sharpen/sharpen_fixture.h"

namespace {

using sharpentest::CurveTable;
using sharpentest::FlatCurve;
using sharpentest::Layer;
using sharpentest::RunSharpen;
using testsupport::Picture16;

using DirBlur = sharpentest::DetailKernelTest;

const char* const kDir = "RZ_calcPixelDirBlur";

std::vector<std::vector<float>> Rows(float glow, std::vector<float> line, std::vector<float> curve, float opacity = 100.0f)
{
    return {{glow}, line, curve, Layer(0, opacity)};
}

const std::vector<float> kDefaultLine = {0.4f, 0.55f, 0.6f, 0.45f};
const std::vector<float> kBell = {0.0f, 0.2f, 0.2f, 0.6f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 0.6f, 1.0f, 0.3f};

// Pixel (x, y) by the Part's law, channels 0..1: ceil(L / s) samples from (x, y) - D / 8 in
// steps of E s / L, rows clamped, columns clamped or wrapped; the mean over the samples
// summed; glow and mask.
std::vector<double> Reference(const Picture16& src, int w, int h, const std::vector<std::vector<float>>& rows, bool pano,
                              const RZ_Params& rec, const std::vector<float>& curve, int x, int y)
{
    const float Dx = rows[1][2] * w - rows[1][0] * w, Dy = rows[1][3] * h - rows[1][1] * h;
    const float Ex = 0.25f * Dx, Ey = 0.25f * Dy;
    const int l = (int)std::sqrt(Ex * Ex + Ey * Ey);
    const int s = std::max(1, (int)std::pow((float)std::max(l - 1000, 0), 0.125f));
    const int L = std::max(1, std::min((int)(500.0f * rec.previewscalingfactor), l));
    const int count = (L + s - 1) / s;
    double sum[3] = {0, 0, 0};
    float px = x - 0.125f * Dx, py = y - 0.125f * Dy;
    for (int j = 0; j < count; ++j, px += Ex * ((float)s / L), py += Ey * ((float)s / L)) {
        int col = (int)px;
        const int row = std::clamp((int)py, 0, h - 1);
        col = pano ? ((col % w) + w) % w : std::clamp(col, 0, w - 1);
        for (int k = 0; k < 3; ++k)
            sum[k] += src[((size_t)row * w + col) * 3 + k];
    }
    const uint16_t* p = &src[((size_t)y * w + x) * 3];
    const float sf[3] = {p[0] * 1.5259022e-05f, p[1] * 1.5259022e-05f, p[2] * 1.5259022e-05f};
    const double M = curve[(int)((rec.lumr * sf[0] + rec.lumg * sf[1] + rec.lumb * sf[2]) * 65535.0f) & 0xFFFF];
    const double g = rows[0][0];
    std::vector<double> out(3);
    for (int k = 0; k < 3; ++k) {
        const double mu = sum[k] / count / 65535.0, G = std::min(1.0, (sf[k] * sf[k] + mu * mu) * 0.707);
        out[k] = sf[k] * (1 - M) + (mu * (1 - g) + G * g) * M;
    }
    return out;
}

TEST_F(DirBlur, MatchesItsReference)
{
    struct Case {
        int w, h;
        std::vector<std::vector<float>> rows;
        bool pano;
        float scale;
    };
    const std::vector<Case> cases = {
        {64, 48, Rows(0.8f, kDefaultLine, kBell), false, 1.0f},
        {64, 48, Rows(0.3f, {0.0f, 0.0f, 1.0f, 0.7f}, kBell), true, 1.0f},     // long line, wraps
        {50, 70, Rows(1.0f, {0.9f, 0.2f, 0.1f, 0.9f}, FlatCurve(1.0f)), false, 0.05f},  // capped by the scale
        {9, 7, Rows(0.5f, {0.1f, 0.5f, 0.9f, 0.5f}, kBell), false, 1.0f},      // every segment leaves
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " pano " << c.pano << " scale " << c.scale);
        RZ_UI_SetPanoramaMode(c.pano ? 1 : 0);
        const Picture16 src = testsupport::NoisePicture(c.w, c.h, 23);
        RZ_Params rec = testsupport::KernelRecord(c.w, c.h, c.rows);
        rec.previewscalingfactor = c.scale;
        const Picture16 out = RunSharpen(kDir, src, c.w, c.h, rec);
        const std::vector<float> curve = CurveTable(c.rows[2]);
        sharpentest::ExpectProbesNearReference(out, src, c.w, c.h, [&](int x, int y, int ch) {
            return (int)(65535.0 * Reference(src, c.w, c.h, c.rows, c.pano, rec, curve, x, y)[ch]);
        });
    }
}

TEST_F(DirBlur, ZeroLineNeutralCurveAndEdges)
{
    const int w = 30, h = 20;
    const Picture16 src = testsupport::NoisePicture(w, h, 29);
    // A zero-length line: one sample, the pixel itself; with "Leuchten" 0 the source.
    Picture16 out = RunSharpen(kDir, src, w, h, testsupport::KernelRecord(w, h, Rows(0.0f, {0.5f, 0.5f, 0.5f, 0.5f}, FlatCurve(1.0f))));
    for (size_t i = 0; i < src.size(); ++i)
        ASSERT_LE(std::abs((int)out[i] - (int)src[i]), 1) << "value " << i;
    // A masking curve of 0: the source within one level.
    out = RunSharpen(kDir, src, w, h, testsupport::KernelRecord(w, h, Rows(0.8f, kDefaultLine, FlatCurve(0.0f))));
    for (size_t i = 0; i < src.size(); ++i)
        ASSERT_LE(std::abs((int)out[i] - (int)src[i]), 1) << "value " << i;
    // A horizontal line from a white left column: edge repeat brightens the left border
    // only without panorama; with it the right border takes the white column too.
    Picture16 edge = testsupport::FlatPicture(w, h, 0, 0, 0);
    for (int y = 0; y < h; ++y)
        for (int k = 0; k < 3; ++k)
            edge[((size_t)y * w) * 3 + k] = 65535;
    const auto rows = Rows(0.0f, {0.0f, 0.5f, 0.8f, 0.5f}, FlatCurve(1.0f));  // 6 pixels long
    for (bool pano : {false, true}) {
        RZ_UI_SetPanoramaMode(pano ? 1 : 0);
        out = RunSharpen(kDir, edge, w, h, testsupport::KernelRecord(w, h, rows));
        EXPECT_GT(out[((size_t)5 * w + 1) * 3], 0) << "left border, panorama " << pano;
        EXPECT_EQ(out[((size_t)5 * w + w - 1) * 3] > 0, pano) << "right border, panorama " << pano;
    }
}

TEST_F(DirBlur, FamilyContract)
{
    sharpentest::ExpectContract(sharpentest::Contract{kDir, Rows(0.8f, kDefaultLine, kBell), 4, false, 60, 44});
}

}  // namespace
