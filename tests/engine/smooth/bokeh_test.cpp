// Bokeh ("Bokeh", "Licht-Bokeh") against a plain scalar reference of its aperture blur and
// blend, with synthetic apertures put into the texture registry; the aperture buffer, the
// neutral settings, the shape of one bright pixel's disc, refused slots, the family
// contract; and a contact sheet of the expressive blurs on the ring photograph.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "RZ_interpol.h"
#include "core/RZ_convert.h"
#include "core/RZ_memory.h"
#include "core/RZ_zoom.h"
#include "smooth/RZ_smooth.h"
#include "tests/engine/sharpen/sharpen_fixture.h"

namespace {

using sharpentest::Layer;
using sharpentest::RunSharpen;
using testsupport::Picture16;

const char* const kBokeh = "RZ_calcPixelBokehBlur";
const char* const kLight = "RZ_calcPixelBokehLight";

// Puts a tw x th aperture into `slot`: green high byte = intensity(column, row).
template <class F>
void PutAperture(int slot, int tw, int th, F intensity)
{
    RZ_UI_FreeTextureData(slot);
    auto* t = static_cast<uint16_t*>(std::malloc((size_t)tw * th * 6));
    for (int y = 0; y < th; ++y)
        for (int x = 0; x < tw; ++x) {
            uint16_t* p = t + ((size_t)y * tw + x) * 3;
            p[0] = p[2] = 0;
            p[1] = (uint16_t)(intensity(x, y) << 8);
        }
    RZ_UI_SetTextureData(slot, tw, th, t, 6);
}

void PutDisc(int slot)
{
    PutAperture(slot, 64, 64, [](int x, int y) { return (x - 31.5) * (x - 31.5) + (y - 31.5) * (y - 31.5) < 30.0 * 30.0 ? 255 : 0; });
}

// A regular pentagon (one corner up) of circumradius 30.
bool InPentagon(double x, double y)
{
    for (int i = 0; i < 5; ++i) {
        const double a = (i + 0.5) * 2.0 * M_PI / 5.0 - M_PI / 2.0;  // edge normal
        if ((x - 31.5) * std::cos(a) + (y - 31.5) * std::sin(a) > 30.0 * std::cos(M_PI / 5.0))
            return false;
    }
    return true;
}

class Bokeh : public sharpentest::DetailKernelTest {
protected:
    void SetUp() override
    {
        DetailKernelTest::SetUp();
        PutDisc(68);
        PutDisc(660);
    }
    void TearDown() override
    {
        for (int s : {68, 69, 70, 660})
            RZ_UI_FreeTextureData(s);
        DetailKernelTest::TearDown();
    }
};

// Rows: type, blur, angle, glow, saturation, precision, layer.
std::vector<std::vector<float>> Rows(float blur, float glow, float sat, float angle = 0.5f, float type = 0.0f,
                                     float precision = 0.5f, float opacity = 100.0f)
{
    return {{type}, {blur}, {angle}, {glow}, {sat}, {precision}, Layer(0, opacity)};
}

// The Part's formula in plain scalar form: aperture mask with its row extents, reduced
// picture, weights, aperture blur of every reduced pixel, bilinear blend at full size.
std::vector<double> Reference(const Picture16& src, int w, int h, const std::vector<std::vector<float>>& rows, bool light,
                              int slot)
{
    const RZ_Params rec = testsupport::KernelRecord(w, h, rows);
    const int tw = RZ_UI_GetTextureSizeX(slot), th = RZ_UI_GetTextureSizeY(slot);
    std::vector<uint16_t> rot((size_t)tw * th * 3);
    EXPECT_EQ(RZ_UI_RotateBuffer(tw, th, static_cast<const uint16_t*>(RZ_UI_GetTexturePointer(slot)), rot.data(), 0,
                                 1.0f - rows[2][0] - 0.0166f, 0.0f, 0.0f, 0.5f, 0.5f),
              0);
    // Mask row r, column c = texture pixel (tw - 1 - c, th - 1 - r).
    auto mask = [&](int r, int c) { return rot[((size_t)(th - 1 - r) * tw + (tw - 1 - c)) * 3 + 1] >> 8; };
    std::vector<int> L(th, tw), R(th, 0);
    for (int r = 0; r < th; ++r)
        for (int c = 0; c < tw; ++c)
            if (mask(r, c) >= 9) {
                L[r] = std::min(L[r], c);
                R[r] = c;
            }
    const float f = std::min(1.0f, std::max(0.01f, 0.2f * rows[5][0] + 0.3f));
    const int rw = std::max(1, (int)(f * w)), rh = std::max(1, (int)(f * h));
    std::vector<uint16_t> red((size_t)rw * rh * 3), res(red.size());
    RZ_MT_zoomPreviewPicture(src.data(), red.data(), (float)rw, (float)rh, (float)rw, (float)w, (float)h, 0, 0, (float)w,
                             (float)h);
    const float gamma = rows[3][0], sigma = 2.0f * (1.0f - rows[4][0]) - 1.0f;
    const float wexp = (light ? 4.0f : 2.0f) * gamma;
    std::vector<float> wt((size_t)rw * rh);
    for (size_t i = 0; i < wt.size(); ++i) {
        const int l = ((int)(rec.lumr * 16384.0f) * red[i * 3] + (int)(rec.lumg * 16384.0f) * red[i * 3 + 1] +
                       (int)(rec.lumb * 16384.0f) * red[i * 3 + 2]) >> 14;
        wt[i] = powf((float)l * 1.5259022e-05f, wexp);
    }
    const float g = rows[1][0] * 5.0f * f;
    const int D = (int)((float)tw * g) & ~1;
    for (int y = 0; y < rh; ++y)
        for (int x = 0; x < rw; ++x) {
            const size_t px = ((size_t)y * rw + x) * 3;
            if (D <= 1) {
                std::memcpy(&res[px], &red[px], 6);
                continue;
            }
            const int J = D / 2, x0 = x - J, y0 = y - J;
            const int P = std::max(0, -x0), K = std::min(D, rw - x0);
            const float O = (float)tw / D, Q = (float)th / D;
            const int Rs = (int)(65536.0f * O);
            const long long Wi = (long long)(2147483648.0 / Rs);
            const int S = (int)(P * O), U = (int)(K * O);
            // Single-precision sums in kernel-row order, as the kernel forms them: double sums
            // move the reduced value by a level, which the enlargement can double.
            float sum[3] = {0, 0, 0}, sv = 0;
            for (int j = std::max(0, -y0); j < std::min(D, rh - y0); ++j) {
                const int r = (int)(j * Q);
                if (L[r] >= tw)
                    continue;
                int k = P, c = S, e = K;
                if (S < L[r]) {
                    k = P + (int)(((L[r] - S) * Wi) >> 15);
                    c = (int)(k * O);
                }
                if (U > R[r])
                    e = K - (int)(((U - R[r]) * Wi) >> 15);
                for (long long cnt = (long long)c << 16; k < e; ++k, cnt += Rs) {
                    const size_t q = (size_t)(y0 + j) * rw + (x0 + k);
                    const float v = (float)mask(r, (int)(cnt >> 16)) * wt[q];
                    for (int ch = 0; ch < 3; ++ch)
                        sum[ch] += v * red[q * 3 + ch];
                    sv += v;
                }
            }
            for (int ch = 0; ch < 3; ++ch)
                res[px + ch] = sv > 0 ? (uint16_t)(int)(65535.0f * (sum[ch] * 1.5259022e-05f / sv)) : red[px + ch];
        }
    std::vector<double> out(src.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const RZ_float3 b = RZ_tex2D16intBilinear(rw, rh, res.data(), x * ((float)rw / w), (float)y * rh / h);
            const double bk[3] = {b.x, b.y, b.z};
            const double mu = (b.x + b.y + b.z) * 0.3333 * sigma;
            for (int ch = 0; ch < 3; ++ch) {
                const size_t i = ((size_t)y * w + x) * 3 + ch;
                const double s = src[i] / 65535.0, B = bk[ch] * (1 - sigma) + mu;
                double e = B;
                if (light)
                    e = std::min(1.0, s * (1 - gamma) + (B + (1 - B) * s + B * std::pow(s, 9.0 * gamma + 1.0)) * gamma);
                out[i] = std::min(1.0, std::max(0.0, e));
            }
        }
    return out;
}

TEST_F(Bokeh, MatchesItsReference)
{
    // A ring aperture with a faint inner part, a faint halo (below 9: outside the row
    // extents it adds nothing) and a faint row (values below 9 only).
    PutAperture(69, 64, 64, [](int x, int y) {
        if (y == 20)
            return 8;
        const double d = std::hypot(x - 31.5, y - 31.5);
        return d < 30 ? (d > 20 ? 255 : 40) : 5;
    });
    struct Case {
        const char* name;
        int w, h, slot;
        std::vector<std::vector<float>> rows;
    };
    const std::vector<Case> cases = {
        {kBokeh, 90, 70, 68, Rows(0.5f, 0.25f, 0.5f)},
        {kBokeh, 77, 91, 69, Rows(0.8f, 0.6f, 0.2f, 0.3f, 1.0f / 31.0f, 1.0f)},
        {kBokeh, 60, 40, 68, Rows(0.2f, 1.0f, 1.0f, 0.9f, 0.0f, 0.0f)},
        {kLight, 90, 70, 660, Rows(0.5f, 0.625f, 0.5f)},
        {kLight, 64, 80, 660, Rows(0.9f, 0.3f, 0.1f, 0.7f)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.name << " " << c.w << "x" << c.h << " slot " << c.slot);
        Picture16 src = testsupport::NoisePicture(c.w, c.h, 41);
        for (size_t i = 0; i < src.size(); i += 21)  // some highlights
            src[i] = src[i + 1] = 65535;
        const Picture16 out = RunSharpen(c.name, src, c.w, c.h, testsupport::KernelRecord(c.w, c.h, c.rows));
        const std::vector<double> ref = Reference(src, c.w, c.h, c.rows, c.name == kLight, c.slot);
        sharpentest::ExpectProbesNearReference(out, src, c.w, c.h, [&](int x, int y, int ch) {
            return (int)(65535.0 * ref[((size_t)y * c.w + x) * 3 + ch]);
        });
    }
}

TEST_F(Bokeh, NeutralSettingsSaturationAndRefusedApertures)
{
    const int w = 50, h = 40;
    const Picture16 src = testsupport::NoisePicture(w, h, 7);
    // "Unschärfe" 0: the picture reduced and enlarged again (saturation 0.5 keeps it).
    Picture16 out = RunSharpen(kBokeh, src, w, h, testsupport::KernelRecord(w, h, Rows(0.0f, 0.25f, 0.5f)));
    std::vector<uint16_t> red(20 * 16 * 3);
    RZ_MT_zoomPreviewPicture(src.data(), red.data(), 20, 16, 20, (float)w, (float)h, 0, 0, (float)w, (float)h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const RZ_float3 b = RZ_tex2D16intBilinear(20, 16, red.data(), x * (20.0f / w), (float)y * 16 / h);
            const float bk[3] = {b.x, b.y, b.z};
            for (int ch = 0; ch < 3; ++ch)
                ASSERT_NEAR(out[((size_t)y * w + x) * 3 + ch], (int)(65535.0f * bk[ch]), 1) << x << "," << y;
        }
    // "Sättigung" 0: grey, every channel the mean of the blur.
    out = RunSharpen(kBokeh, src, w, h, testsupport::KernelRecord(w, h, Rows(0.5f, 0.25f, 0.0f)));
    for (size_t i = 0; i < out.size(); i += 3) {
        ASSERT_LE(std::abs(out[i] - out[i + 1]), 1) << "pixel " << i / 3;
        ASSERT_LE(std::abs(out[i] - out[i + 2]), 1) << "pixel " << i / 3;
    }
    // "Licht-Bokeh" with "Leuchten" 0: the source within one level.
    out = RunSharpen(kLight, src, w, h, testsupport::KernelRecord(w, h, Rows(0.5f, 0.0f, 0.5f)));
    for (size_t i = 0; i < src.size(); ++i)
        ASSERT_LE(std::abs((int)out[i] - (int)src[i]), 1) << "value " << i;
    // An empty slot and an aperture wider than 255 pixels: -1, the destination untouched.
    int rc = 0;
    out = RunSharpen(kBokeh, src, w, h, testsupport::KernelRecord(w, h, Rows(0.5f, 0.25f, 0.5f, 0.5f, 1.0f)), &rc);
    EXPECT_EQ(rc, -1);
    EXPECT_EQ(out, Picture16(src.size(), 7));
    PutAperture(70, 256, 4, [](int, int) { return 255; });
    out = RunSharpen(kBokeh, src, w, h, testsupport::KernelRecord(w, h, Rows(0.5f, 0.25f, 0.5f, 0.5f, 2.0f / 31.0f)), &rc);
    EXPECT_EQ(rc, -1);
    EXPECT_EQ(out, Picture16(src.size(), 7));
}

TEST_F(Bokeh, ApertureBufferTurnsTheTextureAndSkipsFaintRows)
{
    const int tw = 5, th = 3;
    // Row 0: values 8 only (no extent); row 1: 9 at columns 1 and 3; row 2: 200 at column 0.
    const int v[th][tw] = {{8, 8, 0, 8, 8}, {0, 9, 3, 9, 0}, {200, 0, 0, 0, 0}};
    std::vector<uint16_t> tex((size_t)tw * th * 3);
    for (int y = 0; y < th; ++y)
        for (int x = 0; x < tw; ++x)
            tex[((size_t)y * tw + x) * 3 + 1] = (uint16_t)(v[y][x] << 8 | 0xff);
    std::vector<uint8_t> buf((size_t)tw * th + 2 * th, 0xee);
    RZ_prepare_calcPixelBokehBlur(tex.data(), buf.data(), tw, th);
    for (int r = 0; r < th; ++r)
        for (int c = 0; c < tw; ++c)
            EXPECT_EQ(buf[(size_t)r * tw + c], v[th - 1 - r][tw - 1 - c]) << r << "," << c;
    // Mask rows: 0 = texture row 2 turned (200 at column 4), 1 = row 1, 2 = row 0 (faint).
    const uint8_t* left = buf.data() + tw * th;
    EXPECT_EQ(std::vector<int>(left, left + 3), (std::vector<int>{4, 1, tw}));
    EXPECT_EQ(std::vector<int>(left + 3, left + 6), (std::vector<int>{4, 3, 0}));
}

// One bright pixel on black spreads into the aperture's shape, about D across.
TEST_F(Bokeh, OneBrightPixelTakesTheApertureShape)
{
    PutAperture(69, 64, 64, [](int x, int y) { return InPentagon(x, y) ? 255 : 0; });
    // A small disc (diameter 20) in a faint square (8): the faint columns outside each
    // row's extents add nothing, so the light stays a small disc.
    PutAperture(70, 64, 64, [](int x, int y) { return std::hypot(x - 31.5, y - 31.5) < 10.0 ? 255 : 8; });
    const int w = 300, h = 300;
    Picture16 src((size_t)w * h * 3, 0);
    for (int k = 0; k < 3; ++k)
        src[((size_t)150 * w + 150) * 3 + k] = 65535;
    for (int slot : {68, 69, 70}) {
        SCOPED_TRACE(slot);
        // Blur 0.5 at precision 0.5: g = 1, D = 64 reduced pixels, 160 full pixels for the whole texture.
        const auto rows = Rows(0.5f, 0.25f, 0.5f, 0.5f, (slot - 68) / 31.0f);
        const Picture16 out = RunSharpen(kBokeh, src, w, h, testsupport::KernelRecord(w, h, rows));
        int lit = 0, minX = w, maxX = 0, minY = h, maxY = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if (out[((size_t)y * w + x) * 3] > 0) {
                    ++lit;
                    minX = std::min(minX, x), maxX = std::max(maxX, x);
                    minY = std::min(minY, y), maxY = std::max(maxY, y);
                }
        const double area = lit, dx = maxX - minX + 1, dy = maxY - minY + 1;
        if (slot == 68) {
            // The disc's diameter is 60 of the 64 texture pixels: 150 pixels.
            EXPECT_NEAR(dx, 150.0, 10.0);
            EXPECT_NEAR(dy, 150.0, 10.0);
            EXPECT_NEAR(area / (M_PI / 4 * dx * dy), 1.0, 0.08) << "a disc";
        } else if (slot == 70) {
            EXPECT_NEAR(dx, 50.0, 8.0);
            EXPECT_NEAR(dy, 50.0, 8.0);
        } else {
            // A pentagon fills about 0.69 of its bounding box, a disc 0.785.
            // A pentagon of circumradius 30 spans 54 to 57 texture pixels (135..143).
            EXPECT_NEAR(dx, 139.0, 12.0);
            EXPECT_NEAR(dy, 139.0, 12.0);
            EXPECT_LT(area / (M_PI / 4 * dx * dy), 0.92) << "not a disc";
            EXPECT_GT(area / (dx * dy), 0.55);
        }
    }
}

TEST_F(Bokeh, FamilyContract)
{
    sharpentest::ExpectContract(sharpentest::Contract{kBokeh, Rows(0.5f, 0.25f, 0.5f), 7, false, 60, 44});
    sharpentest::ExpectContract(sharpentest::Contract{kLight, Rows(0.5f, 0.625f, 0.5f), 7, false, 60, 44});
}

// The expressive blurs at their operators' defaults on the ring photograph, the bokeh pair
// with a generated disc aperture: a contact sheet (each run returns 0 and changes the
// picture).
using BlurPhoto = sharpentest::RingPhotoTest;

TEST_F(BlurPhoto, ContactSheetOfTheExpressiveBlurs)
{
    PutDisc(68);
    PutDisc(660);
    const std::vector<float> flat = sharpentest::FlatCurve(1.0f);
    ContactSheet("blur_", {{"BokehBlur", Rows(0.5f, 0.25f, 0.5f)},
                           {"BokehLight", Rows(0.5f, 0.625f, 0.5f)},
                           {"RadialBlur", {{0.3f}, {0.55f}, Layer()}},
                           {"DirBlur", {{0.8f}, {0.4f, 0.55f, 0.6f, 0.45f}, flat, Layer()}},
                           {"Warp", {{0.5f}, {0.8f}, {0.5f, 0.5f}, flat, Layer()}}});
    RZ_UI_FreeTextureData(68);
    RZ_UI_FreeTextureData(660);
}

}  // namespace
