// The mirror, warp, wave, glass and depth-brush operators of ":/operators/PPOperators.xml"
// at their default rows from the file, each run through the kernel launcher on a small
// picture with a depth picture, with generated textures in slot 2 (glass structure: red
// and blue slopes, 0.5 flat) and slots 180..194 (brushes: 4 x 4 discs of 128 texels,
// magenta around them): every one returns 0 and changes the picture, except perspective
// and trapezoid, which are the identity at their defaults.
#include <gtest/gtest.h>

#include "engine/RZ_calc.h"
#include "modeltestsupport.h"
#include "operatordefaults.h"

static void initGeometry2OperatorResources()
{
    Q_INIT_RESOURCE(operators);
}

TEST(GeometryDefinitions, MirrorsWarpsWavesAndDepthBrushesRunAtTheirDefaults)
{
    modeltest::EnsureApplication();
    initGeometry2OperatorResources();
    modeltest::GeometryTextures textures;
    modeltest::ExpectDefinitionsRunAtTheirDefaults(
        {"Spiegelung links-rechts", "Spiegelung oben-unten", "Kaleidoskop", "Spiegelung", "3D-Raytrace",
         "3D-Schneedecke", "3D-Struktur", "Magnet", "Verwirbeln", "Airbag", "Perspektive korrigieren",
         "Trapez entzerren", "Wave Distort", "Aufloesen", "Glasscheibe"},
        {"Perspektive korrigieren", "Trapez entzerren"});
}
