// The operator definitions of the smoothing and glow kernels as their drivers read the rows:
// control kinds in row order, names, ranges, units, defaults and the "pano" flag. Seven are
// offered by the built-in catalogue; "Farbkanal Weichzeichnung" and "Fokus" are version-14
// entries that an add-on operator file brings, read here with the built-in elements at an
// accepted version. The catalogue operators run in a chain through the real launcher.
#include "model/ppoperatordefinitions.h"
#include "operatordefinitions_support.h"
#include "postprocessingtestsupport.h"

#include <gtest/gtest.h>

#include <QDomDocument>

#include <vector>

namespace {

using definitionstest::Colour;
using definitionstest::Combo;
using definitionstest::Geometry;
using definitionstest::Operator;
using definitionstest::Position;
using definitionstest::Slider;
using definitionstest::Spline;

// Lists the nine definitions as kernel name, displayed name, rows in the order the driver reads
// them, and a trailing 0 or 1, which is the flag the header calls "pano". Slider defaults are
// fractions between 0 and 1, not values in the row's unit: "Temperatur" spans 1000 to 14500 K yet
// defaults to 0.387097.
std::vector<Operator> Expected()
{
    return {
        {"RZ_calcPixelImageSmooth",
         "kantenerhaltende Weichzeichnung",
         {Slider("Radius", 1, 500, "px", 0.5f, true), Slider("Schärfe", 0, 100, "%", 0.25f), Spline(), Combo(),
          Geometry()},
         1},
        {"RZ_calcPixelChannelSmooth",
         "Farbkanal Weichzeichnung",
         {Slider("Radius", 1, 500, "px", 0.5f, true), Slider("Rotanteil", 0, 100, "%", 0.5f),
          Slider("Grünanteil", 0, 100, "%", 0.5f), Slider("Blauanteil", 0, 100, "%", 0.5f), Combo(), Geometry()},
         1},
        {"RZ_calcPixelColorSmooth",
         "Farbton Weichzeichnung",
         {Slider("Radius", 1, 500, "px", 0.5f, true), Slider("Schärfe", 0, 100, "%", 0.5f),
          Colour("Farbton", 1.0f, 1.0f, 1.0f), Combo(), Geometry()},
         1},
        {"RZ_calcPixelGaussSmooth", "Gauss-Weichzeichnung", {Slider("Radius", 0, 100, "%", 0.1f), Combo(), Geometry()}, 0},
        {"RZ_calcPixelGaussAura",
         "Aura",
         {Slider("Radius", 0, 100, "%", 0.2f), Slider("Intensität", 0, 200, "%", 0.5f),
          Slider("Abdunkeln", 0, 100, "%", 0.0f), Combo(), Geometry()},
         0},
        {"RZ_calcPixelImageBloom",
         "Bildleuchten",
         {Slider("Radius", 0, 500, "px", 0.5f, true), Slider("Stärke", 0, 100, "%", 0.5f),
          Slider("Temperatur", 1000, 14500, "K", 0.387097f), Spline(), Combo(), Geometry()},
         1},
        {"RZ_calcPixelNeonLight",
         "Neon Leuchten",
         {Slider("Stärke", 0, 100, "%", 0.5f), Slider("Weichheit", 0, 100, "%", 0.5f),
          Slider("Abdunkeln", 0, 100, "%", 0.1f), Colour("Farbton", 1.0f, 0.2f, 0.2f), Combo(), Geometry()},
         1},
        {"RZ_calcPixelSoftRGBContrast",
         "Intensives Leuchten",
         {Slider("Glättung", 0, 100, "%", 0.5f), Slider("Leuchten", 0, 100, "%", 0.5f), Spline(), Combo(), Geometry()},
         1},
        {"RZ_calcPixelFocus",
         "Fokus",
         {Slider("Weichzeichnung", 1, 500, "px", 0.75f, true), Slider("Radius", 0, 100, "%", 0.5f),
          Position("Zentrum", 0.5f, 0.5f), Combo(), Geometry()},
         0},
    };
}

}  // namespace

TEST(SmoothDefinitions, NineOperatorsMatchTheRowsTheirKernelsRead)
{
    const QDomDocument builtIn = definitionstest::BuiltIn();
    const std::vector<Operator> expected = Expected();
    // Compares every expected operator, row by row, against the definitions in the built-in
    // document.
    definitionstest::ExpectDefinitions(builtIn, expected);

    // All but "Farbkanal Weichzeichnung" and "Fokus" are in the built-in catalogue.
    QStringList kernels;
    // Only the kernel list matters here. ReadDocument fills it with the kernels of the entries it
    // accepts, and the definitions it returns are dropped.
    CPPOperatorDefinitions::ReadDocument(builtIn, kernels);
    for (const Operator& x : expected) {
        const bool v14 = QLatin1String(x.kernel) == QLatin1String("RZ_calcPixelChannelSmooth") ||
                         QLatin1String(x.kernel) == QLatin1String("RZ_calcPixelFocus");
        // One equality covers both directions: the seven catalogue kernels must be listed and the
        // two version-14 kernels must be absent.
        EXPECT_EQ(kernels.contains(QLatin1String(x.kernel)), !v14) << x.kernel;
    }
}

// The seven catalogue operators in one chain through the real launcher, at their default
// sliders: every one runs and changes the picture.
class SmoothChain : public pptest::PostProcessingTest {
protected:
    // It overrides nothing, so every launcher call runs the interface's own implementation rather
    // than a test double. The struct can be instantiated only because IPostProcessingLauncher
    // leaves nothing pure virtual.
    struct RealLauncher : IPostProcessingLauncher {
    } real;
};

TEST_F(SmoothChain, CatalogueOperatorsRunInTheChain)
{
    CPostProcessing::SetLauncher(&real);
    // Writes a curve row as six (x, y) pairs, with x stepping 0, 0.2, ..., 1.0 and y fixed at 1.0,
    // which gives a flat curve. For i = 3 it sets pfValues[6] = 0.6 and pfValues[7] = 1.0.
    auto curve = [](SOperator* e, int row) {
        for (int i = 0; i < 6; ++i) {
            e->parameters[row].pfValues[2 * i] = 0.2f * (float)i;
            e->parameters[row].pfValues[2 * i + 1] = 1.0f;
        }
    };
    // One operator run: row kinds in order, the values of the leading slider rows, the curve row
    // and colour row (-1 when there is none), and the colour's red, green and blue.
    struct Step {
        const char* kernel;
        std::vector<int> kinds;
        std::vector<float> sliders;
        int curveRow, colourRow;
        float r, g, b;
    };
    // The colour values repeat the catalogue defaults. The "Radius" rows in pixels run at 0.02
    // rather than their 0.5 default.
    const std::vector<Step> steps = {
        {"RZ_calcPixelImageSmooth", {eSLIDER, eSLIDER, eSPLINE, eCOMBO, eGEO}, {0.02f, 0.25f}, 2, -1, 0, 0, 0},
        {"RZ_calcPixelColorSmooth", {eSLIDER, eSLIDER, eCOLOR, eCOMBO, eGEO}, {0.02f, 0.5f}, -1, 2, 1, 1, 1},
        {"RZ_calcPixelGaussSmooth", {eSLIDER, eCOMBO, eGEO}, {0.1f}, -1, -1, 0, 0, 0},
        {"RZ_calcPixelGaussAura", {eSLIDER, eSLIDER, eSLIDER, eCOMBO, eGEO}, {0.2f, 0.5f, 0.0f}, -1, -1, 0, 0, 0},
        {"RZ_calcPixelImageBloom", {eSLIDER, eSLIDER, eSLIDER, eSPLINE, eCOMBO, eGEO}, {0.02f, 0.5f, 0.387097f}, 3, -1, 0, 0, 0},
        {"RZ_calcPixelNeonLight", {eSLIDER, eSLIDER, eSLIDER, eCOLOR, eCOMBO, eGEO}, {0.5f, 0.5f, 0.1f}, -1, 3, 1, 0.2f, 0.2f},
        {"RZ_calcPixelSoftRGBContrast", {eSLIDER, eSLIDER, eSPLINE, eCOMBO, eGEO}, {0.5f, 0.5f}, 2, -1, 0, 0, 0},
    };
    for (const Step& st : steps) {
        SCOPED_TRACE(st.kernel);
        SOperator e = pptest::Entry(st.kernel, st.kinds);
        // Slider rows come first in every kind list, so the slider values fill rows 0, 1, ... in
        // order.
        for (size_t i = 0; i < st.sliders.size(); ++i)
            e.parameters[i].pfValues[0] = st.sliders[i];
        if (st.curveRow >= 0)
            curve(&e, st.curveRow);
        if (st.colourRow >= 0) {
            // The colour sits in pfValues[2..4]; the first two values of that row keep what Entry
            // gave them.
            e.parameters[st.colourRow].pfValues[2] = st.r;
            e.parameters[st.colourRow].pfValues[3] = st.g;
            e.parameters[st.colourRow].pfValues[4] = st.b;
        }
        // Buffers is called before each snapshot, so "before" is the picture this operator starts
        // from.
        Buffers(120, 90);
        // The picture is 120 x 90 pixels with three channels each, which makes 32400 values.
        const std::vector<unsigned short> before(CPostProcessing::GetBuffer(), CPostProcessing::GetBuffer() + 120 * 90 * 3);
        CPostProcessing preset;
        // Each step gets a fresh chain of one operator, so a step that changes nothing cannot hide
        // behind an earlier step's change.
        preset.Chain() = {e};
        preset.Process(120, 90, false);
        const std::vector<unsigned short> after(CPostProcessing::GetBuffer(), CPostProcessing::GetBuffer() + 120 * 90 * 3);
        EXPECT_NE(before, after);
    }
}
