// The operator definitions of the detail kernels (edge enhancers, gradient-domain softening
// and sharpening, adaptive sharpness, erosion and dilation, Doppler, dither, directional
// sharpening) as the drivers read their rows: control kinds in row order, names, ranges,
// units and defaults. "Kantenverstärker" is offered by the built-in catalogue; the others
// are version-14 entries that an add-on operator file brings, read here with the built-in
// elements at an accepted version.
#include "model/ppoperatordefinitions.h"
#include "operatordefinitions_support.h"
#include "postprocessingtestsupport.h"

#include <gtest/gtest.h>

#include <QDomDocument>

#include <string>
#include <vector>

namespace {

using definitionstest::Combo;
using definitionstest::Control;
using definitionstest::Geometry;
using definitionstest::Operator;
using definitionstest::Slider;
using definitionstest::Spline;

std::vector<Operator> Expected()
{
    const std::vector<Control> gradient = {Slider("Radius", 1, 50, "px", 0.125f, true),
                                           Slider("Konturen", 0, 1000, "‰", 0.5f),
                                           Slider("Stärke", 0, 1000, "‰", 0.75f),
                                           Slider("Qualität", 1, 10, " ", 0.223f),
                                           Spline(),
                                           Combo(),
                                           Geometry()};
    const std::vector<Control> morph = {Slider("Qualität", 1, 10, " ", 0.112f), Slider("Schärfe", 0, 100, "%", 0.75f),
                                        Spline(), Combo(), Geometry()};
    return {
        {"RZ_calcPixelEnhance",
         "Kantenverstärker",
         {Slider("Radius", 1, 500, "px", 0.7f, true), Slider("Makrodetail", 0, 100, "%", 0.6f),
          Slider("Mikrodetail", 0, 100, "%", 0.1f), Spline(), Combo(), Geometry()}},
        {"RZ_calcPixelColorEnhance",
         "Farbton Kantenverstärker",
         {Slider("Radius", 1, 500, "px", 0.7f, true), Slider("Makrodetail", 0, 100, "%", 0.5f),
          Slider("Mikrodetail", 0, 100, "%", 0.2f), definitionstest::Colour("Farbton", 1.0f, 1.0f, 1.0f), Combo(),
          Geometry()}},
        {"RZ_calcPixelArtworkEnhance",
         "künstlerischer Kantenverstärker",
         {Slider("Radius", 1, 500, "px", 0.5f, true), Slider("Detail", 0, 100, "%", 0.5f), Combo(), Geometry()}},
        {"RZ_calcPixelGradientSoften", "Entrauschen (soften)", gradient},
        {"RZ_calcPixelGradientHDSharpen", "Schärfen HD Gradient", gradient},
        {"RZ_calcPixelGradientSharpen",
         "adaptive Bildschärfe",
         {Slider("Radius", 1, 100, "%", 0.5f), Slider("Stärke", 0, 200, "%", 0.5f),
          Slider("Glättung", 0, 100, "%", 0.5f), Slider("Artefakte", 0, 100, "%", 0.75f),
          Slider("Rauschreduktion", 0, 100, "%", 0.75f), Slider("Farbkorrektur", 0, 100, "%", 0.5f), Combo(),
          Geometry()}},
        {"RZ_calcPixelErode", "Erosion", morph},
        {"RZ_calcPixelDilate", "Dilatation", morph},
        {"RZ_calcPixelDoppler",
         "Doppler",
         {Slider("Qualität", 1, 10, " ", 0.223f), Slider("Schärfe", 0, 100, "%", 0.3f), Spline(), Combo(),
          Geometry()}},
        {"RZ_calcPixelDitherFS", "Dither (Floyd Steinberg)", {Slider("Intensität", 0, 100, "%", 0.5f), Combo(), Geometry()}},
        {"RZ_calcPixelDirSharpen",
         "Bewegungsunschärfe reduzieren",
         {Slider("Stärke", 0, 100, "%", 0.5f), Control{eLINE, "Richtung", 0, 0, "", 0.0f}, Spline(), Combo(),
          Geometry()}},
    };
}

}  // namespace

TEST(SharpenDefinitions, ElevenOperatorsMatchTheRowsTheirKernelsRead)
{
    const QDomDocument builtIn = definitionstest::BuiltIn();
    const std::vector<Operator> expected = Expected();
    definitionstest::ExpectDefinitions(builtIn, expected);

    // Only "Kantenverstärker" is in the built-in catalogue; the other ten are version 14.
    QStringList kernels;
    const QVector<SPPOperatorDefinition> catalogue = CPPOperatorDefinitions::ReadDocument(builtIn, kernels);
    for (const Operator& x : expected)
        EXPECT_EQ(kernels.contains(QLatin1String(x.kernel)), QLatin1String(x.kernel) == QLatin1String("RZ_calcPixelEnhance"))
            << x.kernel;
}

// The built-in "Kantenverstärker" in a chain through the real launcher: it runs and changes
// the picture.
class EnhanceChain : public pptest::PostProcessingTest {
protected:
    struct RealLauncher : IPostProcessingLauncher {
    } real;
};

TEST_F(EnhanceChain, BuiltInEdgeEnhancerRunsInTheChain)
{
    CPostProcessing::SetLauncher(&real);
    SOperator e = pptest::Entry("RZ_calcPixelEnhance", {eSLIDER, eSLIDER, eSLIDER, eSPLINE, eCOMBO, eGEO});
    e.parameters[0].pfValues[0] = 0.01f;
    e.parameters[1].pfValues[0] = 0.6f;
    e.parameters[2].pfValues[0] = 0.1f;
    for (int i = 0; i < 6; ++i) {
        e.parameters[3].pfValues[2 * i] = 0.2f * (float)i;
        e.parameters[3].pfValues[2 * i + 1] = 1.0f;
    }
    Buffers(260, 260);
    const std::vector<unsigned short> before(CPostProcessing::GetBuffer(), CPostProcessing::GetBuffer() + 260 * 260 * 3);
    CPostProcessing preset;
    preset.Chain() = {e};
    preset.Process(260, 260, false);
    const std::vector<unsigned short> after(CPostProcessing::GetBuffer(), CPostProcessing::GetBuffer() + 260 * 260 * 3);
    EXPECT_NE(before, after);
}
