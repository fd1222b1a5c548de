// The lens-light, rainbow, night-sky and dust operators of ":/operators/PPOperators.xml" at
// their default rows from the file, each run through the kernel launcher on a small
// picture: every one returns 0 and changes the picture. None is in the dock's built-in
// list; presets and add-ons name them.
#include <gtest/gtest.h>

#include "operatordefaults.h"

static void initLightSkyOperatorResources()
{
    Q_INIT_RESOURCE(operators);
}

namespace {

// Generated textures while it lives: slot 1 (the moon, 8-bit RGB 32 x 32, a grey disc with
// darker rings).
struct LightSkyTextures {
    LightSkyTextures()
    {
        RZ_UI_AllocTextureData(1, 32, 32, 3, 1);
        auto* moon = static_cast<uint8_t*>(RZ_UI_GetTexturePointer(1));
        for (int i = 0; moon != nullptr && i < 32 * 32; ++i) {
            const int dx = i % 32 - 16, dy = i / 32 - 16;
            const uint8_t v = (uint8_t)(200 - ((dx * dx + dy * dy) / 40 % 3) * 40);
            moon[i * 3] = moon[i * 3 + 1] = moon[i * 3 + 2] = v;
        }
    }
    ~LightSkyTextures() { RZ_UI_FreeTextureData(1); }
    LightSkyTextures(const LightSkyTextures&) = delete;
    LightSkyTextures& operator=(const LightSkyTextures&) = delete;
};

}  // namespace

TEST(LightSkyDefinitions, EachRunsThroughTheLauncherAtItsDefaults)
{
    modeltest::EnsureApplication();
    initLightSkyOperatorResources();
    LightSkyTextures textures;
    modeltest::ExpectDefinitionsRunAtTheirDefaults(
        {"Lichtschein", "Linsenreflexion", "Regenbogen", "Sternenhimmel", "Mond"}, {});
}
