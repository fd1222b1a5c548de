// The rain, polar-light, lens-light, rainbow, night-sky and dust operators of
// ":/operators/PPOperators.xml" at
// their default rows from the file, each run through the kernel launcher on a small
// picture: every one returns 0 and changes the picture. None is in the dock's built-in
// list; presets and add-ons name them.
#include <gtest/gtest.h>

#include "operatordefaults.h"
#include "tests/shared/overlaytextures.h"

static void initLightSkyOperatorResources()
{
    Q_INIT_RESOURCE(operators);
}

namespace {

// Generated textures while it lives: the moon in slot 1, the dust sheets in slots 61..67.
struct LightSkyTextures {
    LightSkyTextures()
    {
        overlaytextures::FillMoon(1, 32);
        overlaytextures::FillDustSheets(61, 67);
    }
    ~LightSkyTextures()
    {
        overlaytextures::FreeSlots(1, 1);
        overlaytextures::FreeSlots(61, 67);
    }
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
        {"Regen", "Polarlicht", "Lichtschein", "Linsenreflexion", "Regenbogen", "Sternenhimmel", "Mond",
         "Struktur (Staub)"},
        {});
}
