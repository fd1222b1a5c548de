// Contact sheet of the bound overlay operators on two real photos (exposure-room and
// focus-ring, 240 pixels wide), one column per setting: "Regen" at its defaults, dense and
// long, slanted left at half opacity; "Polarlicht" at its defaults; "Lichtschein", "Linsenreflexion" and "Regenbogen" at
// their defaults; "Mond" (a generated moon texture) and "Sternenhimmel" at their defaults;
// dust at its defaults and large; "Tilt Shift", "Nebel" (a generated fog texture), "Rahmen"
// and "Mandelbrot" at their defaults; the fifteen texture overlays at their defaults over
// generated textures (the double exposure over the picture itself); one PNG in the
// contact-sheet folder (overlay_contactsheet.png).
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "core/RZ_memory.h"
#include "tests/engine/geometry/geometry_fixture.h"
#include "tests/shared/overlaytexture.h"
#include "tests/shared/overlaytextures.h"

using namespace geomtest;

namespace {

// A 256 x 256 8-bit fog texture in slot 520 for its lifetime: soft green clouds.
struct FogSlot {
    FogSlot()
    {
        RZ_UI_AllocTextureData(520, 256, 256, 3, 0);
        auto* t = static_cast<uint8_t*>(RZ_UI_GetTexturePointer(520));
        for (int y = 0; y < 256; ++y)
            for (int x = 0; x < 256; ++x)
                for (int c = 0; c < 3; ++c)
                    t[((size_t)y * 256 + x) * 3 + c] =
                        (uint8_t)(170 + 60 * std::sin(x * 0.049) * std::cos(y * 0.074 + 0.3 * std::sin(x * 0.02)));
    }
    ~FogSlot() { RZ_UI_FreeTextureData(520); }
};

// One tile of a sheet: kernel, rows and the preview scale it runs at (0: the record's own).
struct Tile {
    const char* kernel;
    Rows rows;
    float previewScale = 0.0f;
};

// Runs every tile on the two photos (exposure-room and focus-ring, 240 pixels wide), one
// sheet row per photo: the photo, then its tiles; writes the sheet as `png` into the
// contact-sheet folder. Every tile returns 0 and changes the photo.
void WriteSheet(const std::vector<Tile>& tiles, const char* png)
{
    const char* photos[] = {"exposure-room/stack_room_exp_6.jpg", "focus-ring/step3.jpg"};
    const int gap = 2, columns = 1 + (int)tiles.size();
    std::vector<Picture16> pics;
    std::vector<int> ws, hs;
    int cellW = 0, sheetH = 0;
    for (const char* photo : photos) {
        Picture16 src;
        int w = 0, h = 0;
        ASSERT_TRUE(testsupport::LoadPhotoRGB16(testsupport::TestDataPath(photo), &src, &w, &h, 240)) << photo;
        pics.push_back(src);
        ws.push_back(w);
        hs.push_back(h);
        cellW = std::max(cellW, w);
        sheetH += h + gap;
    }
    const int sheetW = columns * (cellW + gap);
    std::vector<uint32_t> sheet((size_t)sheetW * sheetH, 0xFF202020u);
    int top = 0;
    for (size_t row = 0; row < pics.size(); ++row) {
        const int w = ws[row], h = hs[row];
        for (int col = 0; col < columns; ++col) {
            Picture16 out = pics[row];
            if (col > 0) {
                const Tile& tile = tiles[(size_t)col - 1];
                RZ_Params p = testsupport::KernelRecord(w, h, tile.rows);
                if (tile.previewScale > 0.0f)
                    p.previewscalingfactor = tile.previewScale;
                int rc = -9;
                out = RunGeom(tile.kernel, pics[row], w, h, p, &rc);
                ASSERT_EQ(rc, 0) << tile.kernel << " column " << col;
                EXPECT_NE(out, pics[row]) << tile.kernel << " column " << col;
            }
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) {
                    const uint16_t* q = &out[((size_t)y * w + x) * 3];
                    sheet[(size_t)(top + y) * sheetW + col * (cellW + gap) + x] =
                        0xFF000000u | ((uint32_t)(q[0] >> 8) << 16) | ((uint32_t)(q[1] >> 8) << 8) | (q[2] >> 8);
                }
        }
        top += h + gap;
    }
    const std::string path = testsupport::WriteContactSheetPng(png, sheet.data(), sheetW, sheetH);
    EXPECT_FALSE(path.empty());
    std::printf("[ sheet    ] %zu overlay tiles on %zu photos -> %s\n", tiles.size(), pics.size(), path.c_str());
}

}  // namespace

class OverlayContactSheet : public GeomTest {};

TEST_F(OverlayContactSheet, BoundOperatorsOnTwoPhotos)
{
    const std::vector<Tile> settings = {
        {"RZ_calcPixelRain", {{0.495f}, {0.4f}, {0.39f}, {0.5f}, {0, 100}}},
        {"RZ_calcPixelRain", {{1.0f}, {0.9f}, {0.6f}, {0.2f}, {0, 100}}},
        {"RZ_calcPixelRain", {{0.3f}, {0.6f}, {0.1f}, {0.3f}, {0, 50}}},
        // Polar light at its defaults
        {"RZ_calcPixelPolarLight", {{0.5f}, {0.25f}, {0.7f}, {0.3f}, {0.1f, 0.15f, 0.9f, 0.35f}, {0, 0, 0.55f, 0.98f, 0.69f}, {0, 80}}},
        // Lens lights and rainbow at their defaults
        {"RZ_calcPixelLensGlow", {{0.6f}, {0.5f}, {0.5f}, {0.2f}, {0.3f}, {0.5f, 0.5f}, {0, 0, 0.9f, 0.9f, 0.7f}, {0, 100}}},
        {"RZ_calcPixelLensFlare", {{0.6f}, {0.5f}, {0.5f}, {0.15f}, {0.2f}, {0.75f, 0.35f}, {0, 0, 1, 1, 1}, {0, 100}}},
        {"RZ_calcPixelRegenbogen", {{0.5f}, {0.5f}, {0.4f}, {0.1f}, {0.9f}, {0.5f, 0.5f}, {0, 100}}},
        // Moon and starry sky at their defaults
        {"RZ_calcPixelMoon", {{0.2f}, {0.5f}, {0.8f}, {0.25f}, {0.2f}, {0.5f, 0.2f}, {0, 100}}},
        {"RZ_calcPixelStars", {{0.15f}, {0.35f}, {0.5f}, {0.5f, 0.5f}, {0, 0, 0.2f, 0.3f, 0.5f}, {0, 100}}},
        // Dust at its defaults, and large white dust
        {"RZ_calcPixelStructureDust", {{0.0f}, {0.4f}, {0.25f}, {0.9f}, {0.5f}, {0.5f, 0.5f}, {0, 100}}},
        {"RZ_calcPixelStructureDust", {{0.5f}, {0.8f}, {0.6f}, {0.1f}, {0.2f}, {0.5f, 0.5f}, {0, 100}}},
        // Tilt shift, fog, frame border and Mandelbrot at their defaults
        {"RZ_calcPixelTiltShift", {{0.35f}, {0.5f}, {0.5f}, {0.1f, 0.4f, 0.9f, 0.6f}, {0, 100}}},
        {"RZ_calcPixelTiltFog", {{0.0f}, {0.5f}, {0.8f}, {0.5f}, {0.1f, 0.85f, 0.9f, 0.85f}, {0, 0, 0.9f, 0.9f, 0.9f}, {0, 100}}},
        {"RZ_calcPixelBorder", {{0.4f}, {0.05f}, {0, 0, 1.0f, 1.0f, 1.0f}, {0, 100}}},
        {"RZ_calcPixelMandelbrot", {{0.0241f}, {0.0f}, {0.25f}, {0.5f, 0.5f}, {0, 0, 0.5f, 0.7f, 0.7f}, {0, 100}}},
        // Texture structure and motif overlays at their defaults (first slot of the family).
        {"RZ_calcPixelHWMotiv", {{0}, {0.25f}, {0, 100}}},
        {"RZ_calcPixelMotiv", {{0}, {0.25f}, {0, 100}}},
        {"RZ_calcPixelFlags", {{0}, {0.25f}, {0, 100}}},
        {"RZ_calcPixelStructurePuzzle", {{0}, {0}, {0.5f}, {0.9f, 0.1f}, {0, 100}}},
        {"RZ_calcPixelStructureWave", {{0}, {0.5f}, {0.5f}, {0.75f, 0.25f}, {0, 100}}},
        {"RZ_calcPixelStructureMetal", {{0}, {0.1f}, {0.5f}, {0.25f}, {0.75f, 0.25f}, {0, 100}}},
        {"RZ_calcPixelStructurePaper", {{0}, {0.1f}, {0.5f}, {0, 0, 1, 1, 1}, {0, 100}}},
        {"RZ_calcPixelStructureCrack", {{0}, {0.1f}, {0.5f}, {0.25f}, {0, 100}}},
        {"RZ_calcPixelStructureLinen", {{0}, {0.1f}, {0.5f}, {0.25f}, {0, 100}}},
        {"RZ_calcPixelStructureCloth", {{0}, {0.1f}, {0.5f}, {0.25f}, {0, 100}}},
        {"RZ_calcPixelStructureStone", {{0}, {0.25f}, {0.5f}, {0.25f}, {0}, {0.5f, 0.5f}, {0, 100}}},
        {"RZ_calcPixelStructureVignette", {{0}, {0.75f}, {0}, {0.5f, 0.5f}, {0, 100}}},
        {"RZ_calcPixelStructureProjection", {{0}, {0.498f}, {0.7f}, {1}, {0, 100}}},
        {"RZ_calcPixelStructureFilmframe", {{0}, {0.7f}, {0, 100}}},
        // The first double-exposure slot: the picture over itself, masked by a rising curve.
        {"RZ_calcPixelStructureDouble",
         {{0}, {0.5f}, {0.5f}, {0.5f}, {0.5f, 0.5f}, {0, 0, 0.2f, 0.2f, 0.4f, 0.4f, 0.6f, 0.6f, 0.8f, 0.8f, 1, 1}, {0, 100}}},
    };
    FogSlot fog;
    std::vector<std::unique_ptr<overlaytest::SlotTexture>> textures;
    for (int slot : {480, 420, 360, 33, 400, 25, 18, 11, 46, 4, 200, 240, 340, 300, 280})
        textures.push_back(std::make_unique<overlaytest::SlotTexture>(slot, 128, 128));
    overlaytextures::FillMoon(1, 128);
    overlaytextures::FillDustSheets(61, 67);
    WriteSheet(settings, "overlay_contactsheet.png");
    overlaytextures::FreeSlots(1, 1);
    overlaytextures::FreeSlots(61, 67);
}

// Light leaks, light frames, tone and light structures on the same two photos, each with a
// generated texture in the slot its "Typ" 0 reads: a warm leak from the upper left, a
// bright soft frame, a blue-to-orange tone gradient, coloured light blobs. Columns: photo,
// "Belichtungsfehler", "Lichtrahmen", "Struktur (Tonung)", "Struktur (Licht)", each at its
// default sliders with the mask curve flat at 1; one PNG (overlay_contactsheet_light.png).
TEST_F(OverlayContactSheet, LightAndToneOperatorsOnTwoPhotos)
{
    auto texture = [](int slot, int tw, int th, int itemSize, auto&& colour) {
        RZ_UI_AllocTextureData(slot, tw, th, itemSize, 0);
        void* t = RZ_UI_GetTexturePointer(slot);
        for (int y = 0; y < th; ++y)
            for (int x = 0; x < tw; ++x)
                for (int c = 0; c < 3; ++c) {
                    const double v = std::clamp(colour((x + 0.5) / tw, (y + 0.5) / th, c), 0.0, 1.0);
                    const size_t i = ((size_t)y * tw + x) * 3 + c;
                    if (itemSize == 6)
                        static_cast<uint16_t*>(t)[i] = (uint16_t)(v * 65535.0);
                    else
                        static_cast<uint8_t*>(t)[i] = (uint8_t)(v * 255.0);
                }
    };
    const double warm[3] = {1.0, 0.55, 0.15}, blue[3] = {0.1, 0.3, 0.9};
    texture(680, 256, 192, 3, [&](double x, double y, int c) { return warm[c] * std::exp(-3.0 * (x * x + y * y)); });
    texture(630, 256, 256, 3, [&](double x, double y, int c) {
        const double edge = std::min(std::min(x, 1 - x), std::min(y, 1 - y));
        return (0.6 + 0.4 * warm[c]) * std::exp(-edge * 14.0);
    });
    texture(140, 128, 128, 6, [&](double x, double, int c) { return blue[c] * (1 - x) + warm[c] * x; });
    texture(110, 512, 512, 6, [&](double x, double y, int c) {
        const double a = std::exp(-40.0 * ((x - 0.35) * (x - 0.35) + (y - 0.4) * (y - 0.4)));
        const double b = std::exp(-40.0 * ((x - 0.65) * (x - 0.65) + (y - 0.6) * (y - 0.6)));
        return a * warm[c] + b * blue[c];
    });
    const std::vector<float> one = {0, 1, 0.2f, 1, 0.4f, 1, 0.6f, 1, 0.8f, 1, 1, 1};
    const std::vector<Tile> tiles = {
        {"RZ_calcPixelFaultExposure", {{0}, {0}, {0}, {0.4f}, {0.1f}, {0.5f}, {0.5f}, one, {0, 100}}},
        {"RZ_calcPixelLightBorder", {{0}, {0}, {0}, {0.75f}, {0.5f}, {0.5f}, {0.5f}, one, {0, 100}}},
        {"RZ_calcPixelStructureTone", {{0}, {0.5f}, {0.5f}, {0.5f}, {0.5f}, {0.1f}, {0.1f}, one, {0, 100}}},
        {"RZ_calcPixelStructureLight", {{0}, {0.5f}, {0.5f}, {0.5f}, {0.5f, 0.5f}, one, {0, 100}}},
    };
    WriteSheet(tiles, "overlay_contactsheet_light.png");
    for (int slot : {680, 630, 140, 110})
        RZ_UI_FreeTextureData(slot);
}

namespace {

// 128 x 128 16-bit bubble textures for slots 40..45 for the sheet's lifetime: a thin
// bright rim whose colour turns with the angle (hue offset per texture), a faint inside
// and a highlight up left; black outside the disc.
class SheetBubbleSlots {
public:
    SheetBubbleSlots()
    {
        for (int t = 0; t < 6; ++t) {
            RZ_UI_AllocTextureData(40 + t, 128, 128, 6, 0);
            auto* p = static_cast<uint16_t*>(RZ_UI_GetTexturePointer(40 + t));
            for (int y = 0; y < 128; ++y)
                for (int x = 0; x < 128; ++x) {
                    const double dx = (x - 63.5) / 63.5, dy = (y - 63.5) / 63.5, r = std::hypot(dx, dy);
                    const double a = std::atan2(dy, dx) + t;
                    const double rim = r > 1 ? 0 : std::pow(r, 8) * 0.8;
                    const double hl = std::exp(-(std::pow(dx + 0.4, 2) + std::pow(dy + 0.4, 2)) * 30);
                    uint16_t* q = p + ((size_t)y * 128 + x) * 3;
                    for (int c = 0; c < 3; ++c) {
                        const double tint = 0.6 + 0.4 * std::cos(a + c * 2.1);
                        q[c] = (uint16_t)std::min(65535.0, r > 1 ? 0 : (rim * tint + hl) * 65535);
                    }
                }
        }
    }
    ~SheetBubbleSlots()
    {
        for (int t = 0; t < 6; ++t)
            RZ_UI_FreeTextureData(40 + t);
    }
};

// Slot 32: a 576 x 640 16-bit flake atlas (green channel) for the sheet's lifetime: in
// size row s soft six-armed flakes of radius 32 - 3 s, in the mask column soft blotches.
class SheetSnowAtlas {
public:
    SheetSnowAtlas()
    {
        RZ_UI_AllocTextureData(32, 576, 640, 6, 0);
        auto* p = static_cast<uint16_t*>(RZ_UI_GetTexturePointer(32));
        for (int y = 0; y < 640; ++y)
            for (int x = 0; x < 576; ++x) {
                const int s = y / 64, col = x / 64;
                const double u = x % 64 - 31.5, v = y % 64 - 31.5, r = std::hypot(u, v);
                double g;
                if (x < 512) {
                    const double R = 32 - 3 * s, arms = 0.6 + 0.4 * std::cos(6 * std::atan2(v, u) + col);
                    g = r < R ? std::pow(1 - r / R, 1.5) * arms : 0;
                } else {
                    g = 0.5 + 0.5 * std::sin(u * 0.2 + s) * std::cos(v * 0.15 - s);
                }
                uint16_t* q = p + ((size_t)y * 576 + x) * 3;
                q[0] = q[2] = 0;
                q[1] = (uint16_t)(65535 * std::clamp(g, 0.0, 1.0));
            }
    }
    ~SheetSnowAtlas() { RZ_UI_FreeTextureData(32); }
};

// 8-bit light textures for the sheet's lifetime: slot 600 a warm radial glow (600 x 600),
// slot 720 a firework burst of thin rays (512 x 512), slot 760 a light cone opening to
// the upper left (600 x 600).
class SheetLightSlots {
public:
    SheetLightSlots()
    {
        Fill(600, 600, [](double dx, double dy) {
            const double g = std::exp(-(dx * dx + dy * dy) * 6);
            return std::array<double, 3>{g, 0.8 * g, 0.5 * g};
        });
        Fill(720, 512, [](double dx, double dy) {
            const double r = std::hypot(dx, dy), a = std::atan2(dy, dx);
            const double ray = std::pow(std::max(0.0, std::cos(a * 24)), 40) * std::max(0.0, 1 - r) * (r > 0.1);
            return std::array<double, 3>{ray, 0.6 * ray + 0.3 * ray * std::sin(a), 0.9 * ray};
        });
        Fill(760, 600, [](double dx, double dy) {
            const double along = -(dx + dy) / std::sqrt(2.0), across = (dx - dy) / std::sqrt(2.0);
            const double cone = along > 0 && std::abs(across) < along * 0.4 ? std::max(0.0, 1 - along) : 0;
            return std::array<double, 3>{cone, cone, 0.9 * cone};
        });
    }
    ~SheetLightSlots()
    {
        for (int slot : {600, 720, 760})
            RZ_UI_FreeTextureData(slot);
    }

private:
    template <class F>
    static void Fill(int slot, int side, F&& f)
    {
        RZ_UI_AllocTextureData(slot, side, side, 3, 0);
        auto* p = static_cast<uint8_t*>(RZ_UI_GetTexturePointer(slot));
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x) {
                const auto c = f((x - side / 2.0) / (side / 2.0), (y - side / 2.0) / (side / 2.0));
                for (int k = 0; k < 3; ++k)
                    p[((size_t)y * side + x) * 3 + k] = (uint8_t)(255 * std::clamp(c[k], 0.0, 1.0));
            }
    }
};

}  // namespace

// Scattered light: "Seifenblasen", "Luftblasen", "Schnee", "Bubble-Tea", "Blitz",
// "Struktur (Spot)", "Struktur (Feuerwerk)" and "Struktur (Glow)" at their defaults
// (generated textures, preview scale 0.1) on the two photos; one PNG (overlay_contactsheet_scatter.png).
TEST_F(OverlayContactSheet, ScatteredLightOnTwoPhotos)
{
    SheetBubbleSlots bubbles;
    SheetSnowAtlas snow;
    SheetLightSlots lights;
    // The sheet's photos are shown at about a tenth of their size: the preview scale the
    // application would pass.
    const std::vector<Tile> tiles = {
        {"RZ_calcPixelSoapBubbles", {{0.495f}, {0.8f}, {0.5f}, {0.85f}, {0.5f, 0.5f}, {0, 100}}, 0.1f},
        {"RZ_calcPixelAirBubbles", {{0.495f}, {0.495f}, {0.5f}, {0.25f}, {0.5f, 0.5f}, {0, 100}}, 0.1f},
        // The flake count follows the preview scale only: about the scale of a 6000-pixel photo.
        {"RZ_calcPixelSnow", {{0.495f}, {0.495f}, {0.75f}, {0, 100}}, 0.04f},
        {"RZ_calcPixelBubble", {{0.25f}, {0.5f}, {0.65f, 0.35f}, {0, 100}}, 0.1f},
        {"RZ_calcPixelFlash",
         {{0.25f}, {0.75f}, {0.2f}, {0.5f}, {0.5f}, {0.0f}, {0.5f, 0.1f, 0.5f, 0.8f}, {0, 0, 0.31f, 0.31f, 0.35f},
          {0, 100}}, 0.1f},
        {"RZ_calcPixelStructureSpot",
         {{0.0f}, {0.5f}, {0.5f}, {0.5f}, {0.5f}, {0.5f, 0.25f}, {0, 0, 1.0f, 1.0f, 1.0f}, {0, 100}}, 0.1f},
        {"RZ_calcPixelStructureFirework",
         {{0.0f}, {0.5f}, {0.5f}, {0.5f}, {0.5f}, {0.5f}, {0.5f}, {0.5f, 0.25f}, {0, 100}}, 0.1f},
        {"RZ_calcPixelStructureGlow",
         {{0.0f}, {0.5f}, {0.5f}, {0.75f}, {0.5f}, {0.5f}, {0.5f, 0.5f}, {0, 1, 0.2f, 1, 0.4f, 1, 0.6f, 1, 0.8f, 1, 1, 1},
          {0, 100}}, 0.1f},
    };
    WriteSheet(tiles, "overlay_contactsheet_scatter.png");
}
