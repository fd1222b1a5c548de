// The light-leak, light-frame, tone-structure and light-structure operators of
// ":/operators/PPOperators.xml" at their default rows from the file, each run through the
// kernel launcher on a small picture with generated textures in the slots their "Typ" 0
// reads: every one returns 0 and changes the picture.
#include <gtest/gtest.h>

#include <cstdint>

#include "engine/RZ_calc.h"
#include "modeltestsupport.h"
#include "operatordefaults.h"

static void initOverlayLightOperatorResources()
{
    Q_INIT_RESOURCE(operators);
}

namespace {

// Slot `slot` holds a tw x th texture of coloured stripes (8-bit RGB for item size 3,
// 16-bit RGB for 6) while it lives.
struct StripeTexture {
    StripeTexture(int s, int tw, int th, int itemSize) : slot(s)
    {
        RZ_UI_AllocTextureData(slot, tw, th, itemSize, 0);
        void* t = RZ_UI_GetTexturePointer(slot);
        for (int i = 0; t != nullptr && i < tw * th * 3; ++i) {
            const int x = i / 3 % tw, y = i / 3 / tw, c = i % 3;
            const int v = ((x / 8 + y / 8 + c) % 3) * 28000 + 6000;
            if (itemSize == 6)
                static_cast<uint16_t*>(t)[i] = (uint16_t)v;
            else
                static_cast<uint8_t*>(t)[i] = (uint8_t)(v >> 8);
        }
    }
    ~StripeTexture() { RZ_UI_FreeTextureData(slot); }
    StripeTexture(const StripeTexture&) = delete;
    StripeTexture& operator=(const StripeTexture&) = delete;
    int slot;
};

}  // namespace

TEST(OverlayLightDefinitions, EachRunsThroughTheLauncherAtItsDefaults)
{
    modeltest::EnsureApplication();
    initOverlayLightOperatorResources();
    const StripeTexture leak(680, 96, 64, 3), frame(630, 100, 100, 3), tone(140, 128, 128, 6),
        light(110, 512, 512, 6);
    modeltest::ExpectDefinitionsRunAtTheirDefaults(
        {"Belichtungsfehler", "Lichtrahmen", "Struktur (Tonung)", "Struktur (Licht)"}, {});
}
