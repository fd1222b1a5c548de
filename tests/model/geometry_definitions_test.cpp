// The geometry and depth operators of ":/operators/PPOperators.xml" at their default rows
// from the file, each run through the kernel launcher on a small picture with a depth
// picture (and a generated aperture in slot 550): every one returns 0 and changes the
// picture, except the two that are neutral at their defaults.
#include <gtest/gtest.h>

#include "engine/RZ_calc.h"
#include "modeltestsupport.h"
#include "operatordefaults.h"

static void initGeometryOperatorResources()
{
    Q_INIT_RESOURCE(operators);
}

TEST(GeometryDefinitions, EachRunsThroughTheLauncherAtItsDefaults)
{
    modeltest::EnsureApplication();
    initGeometryOperatorResources();
    RZ_UI_AllocTextureData(550, 64, 64, 6, 1);
    auto* aperture = static_cast<uint16_t*>(RZ_UI_GetTexturePointer(550));
    ASSERT_NE(aperture, nullptr);
    for (int i = 0; i < 64 * 64; ++i) {
        const int x = i % 64, y = i / 64;
        for (int c = 0; c < 3; ++c)
            aperture[i * 3 + c] = (x - 31.5) * (x - 31.5) + (y - 31.5) * (y - 31.5) <= 784.0 ? 65535 : 0;
    }
    // "Linsenkorrektur" and "Offset" are neutral at their defaults.
    modeltest::ExpectDefinitionsRunAtTheirDefaults(
        {"Drehung", "Horizont ausrichten", "Motiv verkleinern", "Linsenkorrektur", "3D-Tiefennebel", "3D-Licht",
         "3D-Brennweite/Drehung", "3D-Anaglyph", "3D-DepthOfField", "3D-Rotation", "Offset",
         "Chromatische Verschiebung", "3D-Depthmap"},
        {"Linsenkorrektur", "Offset"});
    RZ_UI_FreeTextureData(550);
}
