// The iterative tone mapper and the Retinex kernels through the post-processing chain: no
// built-in operator names them, so an operator definition in the add-on format brings them;
// each entry built from it runs its kernel through the real launcher.
#include "postprocessingtestsupport.h"

#include "model/ppoperatordefinitions.h"

#include <gtest/gtest.h>

#include <QDomDocument>

#include <string>
#include <vector>

namespace {

// An add-on operator file with the four kernels: three sliders (radius / strength / light
// compression; Retinex: scales / strength / dynamic), the "Maskierung" curve, the layer
// combo and the geometry.
QString AddOnXml()
{
    struct Op {
        const char* name;
        const char* kernel;
        const char* sliders[3][2];  // name, default
    } ops[] = {
        {"Tonemapping Brillanz", "RZ_calcPixelTMiterbrillance",
         {{"Radius", "0.5"}, {"Intensität", "0.65"}, {"Lichtkompression", "0.25"}}},
        {"Tonemapping Kontrast", "RZ_calcPixelTMitercontrast",
         {{"Radius", "0.5"}, {"Intensität", "0.65"}, {"Lichtkompression", "0.25"}}},
        {"Retinex", "RZ_calcPixelRetinex", {{"Skalen", "0.5"}, {"Intensität", "1.0"}, {"Dynamik", "0.5"}}},
        {"Retinex Luminanz", "RZ_calcPixelLumRetinex",
         {{"Skalierung", "0.5"}, {"Intensität", "1.0"}, {"Dynamik", "0.5"}}},
    };
    QString xml = QStringLiteral("<operators>");
    for (const Op& op : ops) {
        xml += QString::fromUtf8("<operator visible=\"1\" version=\"0\" name=\"%1\" kernel=\"%2\" type=\"tonemapping\">")
                   .arg(QString::fromUtf8(op.name), QString::fromUtf8(op.kernel));
        for (const auto& sl : op.sliders)
            xml += QString::fromUtf8("<slider visible=\"1\" version=\"0\" name=\"%1\" min=\"0\" max=\"100\" default=\"%2\"/>")
                       .arg(QString::fromUtf8(sl[0]), QString::fromUtf8(sl[1]));
        xml += QStringLiteral("<spline visible=\"1\" version=\"0\" name=\"Maskierung\" category=\"1\" default=\"1\"/>"
                              "<combo visible=\"1\" version=\"0\"/><geometry visible=\"1\" version=\"0\"/></operator>");
    }
    return xml + QStringLiteral("</operators>");
}

// A chain entry from an operator definition: its template and one parameter per control,
// sliders at their default, the curve flat at 1, the combo at 100 %.
SOperator EntryOf(const SPPOperatorDefinition& def)
{
    SOperator e;
    def.ToTemplate(e);
    for (const SPPControlDefinition& c : def.controls) {
        SParameter p;
        p.eType = c.eKind;
        if (c.eKind == eSLIDER)
            p.pfValues[0] = c.fDefault;
        if (c.eKind == eSPLINE)
            for (int i = 0; i < 6; ++i) {
                p.pfValues[2 * i] = 0.2f * (float)i;
                p.pfValues[2 * i + 1] = 1.0f;
            }
        if (c.eKind == eCOMBO)
            p.pfValues[1] = 100.0f;
        e.parameters.append(p);
    }
    return e;
}

using AddOnTonemapChain = pptest::PostProcessingTest;

}  // namespace

TEST_F(AddOnTonemapChain, DefinitionsRunTheIterativeAndRetinexKernels)
{
    QStringList kernels;
    QDomDocument builtIn;
    ASSERT_TRUE(CPPOperatorDefinitions::LoadDocument(QString::fromLatin1(CPPOperatorDefinitions::RESOURCE_PATH),
                                                     builtIn));
    CPPOperatorDefinitions::ReadDocument(builtIn, kernels);
    for (const char* k : {"RZ_calcPixelTMiterbrillance", "RZ_calcPixelTMitercontrast", "RZ_calcPixelRetinex",
                          "RZ_calcPixelLumRetinex"})
        EXPECT_FALSE(kernels.contains(QString::fromLatin1(k))) << k << " is not a built-in operator";
    QDomDocument addOn;
    ASSERT_TRUE(addOn.setContent(AddOnXml()));
    const auto defs = CPPOperatorDefinitions::ReadDocument(addOn, kernels);
    ASSERT_EQ(defs.size(), 4);

    pptest::RealLauncher real;
    CPostProcessing::SetLauncher(&real);
    for (const SPPOperatorDefinition& def : defs) {
        const std::string kernel = def.sKernel.toStdString();
        SCOPED_TRACE(kernel);
        real.launches.clear();
        real.results.clear();
        Buffers(64, 48);
        const std::vector<unsigned short> before(CPostProcessing::GetBuffer(),
                                                 CPostProcessing::GetBuffer() + 64 * 48 * 3);
        CPostProcessing preset;
        preset.Chain() = {EntryOf(def)};
        preset.Process(64, 48, false);
        const std::vector<unsigned short> after(CPostProcessing::GetBuffer(),
                                                CPostProcessing::GetBuffer() + 64 * 48 * 3);
        ASSERT_EQ(real.Names(), std::vector<std::string>{kernel});
        EXPECT_EQ(real.results, std::vector<int>{0});
        EXPECT_FALSE(after == before) << "the picture changed";
    }
    CPostProcessing::SetLauncher(&launcher);
}
