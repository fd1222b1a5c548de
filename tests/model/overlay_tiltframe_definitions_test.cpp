// The tilt-shift, fog, frame border and Mandelbrot operators of
// ":/operators/PPOperators.xml" at their default rows from the file, each run through the
// kernel launcher on a small picture, the fog over a generated 8-bit texture in slot 520
// (its "Typ" 0): every one returns 0 and changes the picture.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/RZ_calc.h"
#include "modeltestsupport.h"
#include "operatordefaults.h"

static void initTiltFrameOperatorResources()
{
    Q_INIT_RESOURCE(operators);
}

TEST(OverlayDefinitions, TiltShiftFogFrameAndMandelbrotRunAtTheirDefaults)
{
    modeltest::EnsureApplication();
    initTiltFrameOperatorResources();
    RZ_UI_AllocTextureData(520, 64, 64, 3, 0);
    auto* fog = static_cast<uint8_t*>(RZ_UI_GetTexturePointer(520));
    ASSERT_NE(fog, nullptr);
    for (int i = 0; i < 64 * 64 * 3; ++i)
        fog[i] = (uint8_t)(150 + 80 * std::sin(i / 3 % 64 * 0.2) * std::cos(i / 192 * 0.3));
    modeltest::ExpectDefinitionsRunAtTheirDefaults({"Tilt Shift", "Nebel", "Rahmen", "Mandelbrot"}, {});
    RZ_UI_FreeTextureData(520);
}
