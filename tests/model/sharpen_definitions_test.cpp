// The operator definitions of the detail kernels (edge enhancers, gradient-domain softening
// and sharpening, adaptive sharpness, erosion and dilation, Doppler, dither, directional
// sharpening) as the drivers read their rows: control kinds in row order, names, ranges,
// units and defaults. "Kantenverstärker" is offered by the built-in catalogue; the others
// are version-14 entries that an add-on operator file brings, read here with the built-in
// elements at an accepted version.
#include "model/ppoperatordefinitions.h"
#include "postprocessingtestsupport.h"

#include <gtest/gtest.h>

#include <QDomDocument>

#include <string>
#include <vector>

namespace {

struct Control {
    int kind;
    const char* name;  // slider, spline, colour and line captions; nullptr for combo and geometry
    int min, max;      // sliders
    const char* unit;  // sliders
    float value;       // slider default; spline default preset
    bool radius = false;
};

struct Operator {
    const char* kernel;
    const char* name;
    std::vector<Control> controls;
};

Control Slider(const char* name, int min, int max, const char* unit, float def, bool radius = false)
{
    return Control{eSLIDER, name, min, max, unit, def, radius};
}
Control Spline() { return Control{eSPLINE, "Maskierung", 0, 0, "", 1.0f}; }
Control Combo() { return Control{eCOMBO, nullptr, 0, 0, "", 0.0f}; }
Control Geometry() { return Control{eGEO, nullptr, 0, 0, "", 0.0f}; }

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
          Slider("Mikrodetail", 0, 100, "%", 0.2f), Control{eCOLOR, "Farbton", 0, 0, "", 1.0f}, Combo(),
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

QDomDocument BuiltIn()
{
    QDomDocument document;
    EXPECT_TRUE(CPPOperatorDefinitions::LoadDocument(QString::fromLatin1(CPPOperatorDefinitions::RESOURCE_PATH),
                                                     document));
    return document;
}

// The built-in operator elements of the given kernels, each at version 0, as one document.
QVector<SPPOperatorDefinition> ReadAtAcceptedVersion(const QDomDocument& builtIn)
{
    QDomDocument out;
    QDomElement root = out.createElement(QStringLiteral("operators"));
    out.appendChild(root);
    const QDomNodeList ops = builtIn.elementsByTagName(QStringLiteral("operator"));
    for (const Operator& o : Expected())
        for (int i = 0; i < ops.size(); ++i) {
            const QDomElement e = ops.at(i).toElement();
            if (e.attribute(QStringLiteral("kernel")) != QLatin1String(o.kernel))
                continue;
            QDomElement copy = out.importNode(e, true).toElement();
            copy.setAttribute(QStringLiteral("version"), QStringLiteral("0"));
            root.appendChild(copy);
            break;
        }
    QStringList kernels;
    return CPPOperatorDefinitions::ReadDocument(out, kernels);
}

const char* ElementOf(int kind)
{
    switch (kind) {
    case eSLIDER: return "slider";
    case eSPLINE: return "spline";
    case eCOLOR: return "color";
    case eLINE: return "line";
    case eCOMBO: return "combo";
    default: return "geometry";
    }
}

void ExpectControl(const Control& c, const SPPControlDefinition& d)
{
    ASSERT_EQ(c.kind, d.eKind);
    if (c.name != nullptr)
        EXPECT_EQ(QString::fromUtf8(c.name), d.sName);
    switch (c.kind) {
    case eSLIDER:
        EXPECT_EQ(c.min, d.iMin);
        EXPECT_EQ(c.max, d.iMax);
        EXPECT_EQ(QString::fromUtf8(c.unit), d.sUnit);
        EXPECT_FLOAT_EQ(c.value, d.fDefault);
        EXPECT_EQ(c.radius, d.bRadius);
        break;
    case eSPLINE:
        EXPECT_EQ(1u, d.uiCategory);
        EXPECT_EQ(1u, d.uiDefault);
        break;
    case eCOLOR:
        EXPECT_FLOAT_EQ(1.0f, d.fR);
        EXPECT_FLOAT_EQ(1.0f, d.fG);
        EXPECT_FLOAT_EQ(1.0f, d.fB);
        break;
    case eLINE:
        EXPECT_FLOAT_EQ(0.4f, d.fX1);
        EXPECT_FLOAT_EQ(0.55f, d.fY1);
        EXPECT_FLOAT_EQ(0.6f, d.fX2);
        EXPECT_FLOAT_EQ(0.45f, d.fY2);
        break;
    default:
        break;
    }
}

}  // namespace

TEST(SharpenDefinitions, ElevenOperatorsMatchTheRowsTheirKernelsRead)
{
    const QDomDocument builtIn = BuiltIn();
    const QVector<SPPOperatorDefinition> ops = ReadAtAcceptedVersion(builtIn);
    const std::vector<Operator> expected = Expected();
    ASSERT_EQ((int)expected.size(), ops.size());
    const QDomNodeList elements = builtIn.elementsByTagName(QStringLiteral("operator"));
    for (size_t i = 0; i < expected.size(); ++i) {
        const Operator& x = expected[i];
        const SPPOperatorDefinition& op = ops[(int)i];
        SCOPED_TRACE(x.kernel);
        EXPECT_EQ(QLatin1String(x.kernel), op.sKernel);
        EXPECT_EQ(QString::fromUtf8(x.name), op.sName);

        // The rows the kernel reads are the control elements in document order.
        QDomElement element;
        for (int k = 0; k < elements.size() && element.isNull(); ++k)
            if (elements.at(k).toElement().attribute(QStringLiteral("kernel")) == QLatin1String(x.kernel))
                element = elements.at(k).toElement();
        std::vector<std::string> tags;
        for (QDomElement c = element.firstChildElement(); !c.isNull(); c = c.nextSiblingElement())
            tags.push_back(c.tagName().toStdString());
        std::vector<std::string> rows;
        for (const Control& c : x.controls)
            rows.push_back(ElementOf(c.kind));
        EXPECT_EQ(rows, tags);

        // The reader builds the controls kind by kind, each kind in document order.
        ASSERT_EQ((int)x.controls.size(), op.controls.size());
        for (int kind : {eSLIDER, eSPLINE, eCOLOR, eLINE, eCOMBO, eGEO}) {
            std::vector<const SPPControlDefinition*> read;
            for (const SPPControlDefinition& d : op.controls)
                if (d.eKind == kind)
                    read.push_back(&d);
            size_t n = 0;
            for (const Control& c : x.controls) {
                if (c.kind != kind)
                    continue;
                SCOPED_TRACE(testing::Message() << ElementOf(kind) << " " << n);
                ASSERT_LT(n, read.size());
                ExpectControl(c, *read[n++]);
            }
            EXPECT_EQ(n, read.size()) << ElementOf(kind);
        }
    }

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
