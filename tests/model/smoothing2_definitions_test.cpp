// The expressive blurs and the streak effects of ":/operators/PPOperators.xml" ("Bokeh",
// "Licht-Bokeh", "Kreis-Weichzeichnung", "gerichtete Weichzeichnung", "Warp", "Kirlian
// Leuchten", "Kirlian Weichzeichnung", "Verflüssigen", "Rauch", "Feuer") as their drivers
// read the rows: control kinds in row order, names, ranges, units, defaults, the hidden
// sliders and the "pano" flag. Only "Warp" is in the built-in catalogue; the nine others
// are version-14 entries that add-on operator files bring. Each runs at its default rows
// through the kernel launcher (the bokeh pair with generated disc apertures).
#include "model/ppoperatordefinitions.h"
#include "operatordefaults.h"
#include "operatordefinitions_support.h"

#include <gtest/gtest.h>

#include <QDomDocument>

#include <memory>
#include <vector>

// Registers the "operators" resource so ":/operators/PPOperators.xml" can be opened.
// Q_INIT_RESOURCE cannot be used inside a namespace, so the call sits in a plain function at file
// scope.
static void initSmoothing2OperatorResources()
{
    Q_INIT_RESOURCE(operators);
}

namespace {

using definitionstest::Colour;
using definitionstest::Combo;
using definitionstest::Geometry;
using definitionstest::Operator;
using definitionstest::Position;
using definitionstest::Slider;
using definitionstest::Spline;

// The same direction row the directional sharpener uses: an eLINE named "Richtung" with a zero
// range, no unit and default 0.
definitionstest::Control Line() { return definitionstest::Control{eLINE, "Richtung", 0, 0, "", 0.0f}; }

std::vector<Operator> Expected()
{
    // Both bokeh operators share eight rows and flag 0; only the "Typ" range and the "Leuchten"
    // default differ. The "Typ" range starts at the operator's first texture slot, which the
    // launch test fills with a disc. 68 to 99 gives "Bokeh" 32 slots, and 660 to 677 gives
    // "Licht-Bokeh" 18.
    auto bokeh = [](const char* kernel, const char* name, int first, int last, float glow) {
        return Operator{kernel,
                        name,
                        {Slider("Typ", first, last, " ", 0.0f), Slider("Unschärfe", 0, 100, "%", 0.5f),
                         Slider("Winkel", -180, 180, "°", 0.5f), Slider("Leuchten", 0, 200, "%", glow),
                         Slider("Sättigung", -100, 100, "%", 0.5f), Slider("Präzision", 0, 100, "%", 0.5f), Combo(),
                         Geometry()},
                        0};
    };
    // "Kirlian Weichzeichnung" and "Verflüssigen" share five rows and differ only in the defaults
    // of smoothing, length and cohesion.
    auto averaging = [](const char* kernel, const char* name, float smooth, float length, float cohesion) {
        return Operator{kernel,
                        name,
                        {Slider("Glättung", 0, 25, " ", smooth), Slider("Länge", 1, 100, " ", length),
                         Slider("Kohäsion", -100, 100, "%", cohesion), Combo(), Geometry()},
                        0};
    };
    return {
        bokeh("RZ_calcPixelBokehBlur", "Bokeh", 68, 99, 0.25f),
        bokeh("RZ_calcPixelBokehLight", "Licht-Bokeh", 660, 677, 0.625f),
        {"RZ_calcPixelRadialBlur",
         "Kreis-Weichzeichnung",
         {Slider("Länge", 0, 200, "px", 0.3f), Slider("Winkel", -30, 30, "°", 0.55f), Combo(), Geometry()},
         0},
        {"RZ_calcPixelDirBlur",
         "gerichtete Weichzeichnung",
         {Slider("Leuchten", 0, 100, "%", 0.8f), Line(), Spline(), Combo(), Geometry()},
         1},
        {"RZ_calcPixelWarp",
         "Warp",
         {Slider("Länge", 1, 100, "%", 0.5f), Slider("Leuchten", 0, 100, "%", 0.8f), Position("Zentrum", 0.5f, 0.5f),
          Spline(), Combo(), Geometry()},
         0},
        {"RZ_calcPixelKirlian",
         "Kirlian Leuchten",
         {Slider("Glättung", 0, 25, " ", 0.4f), Slider("Länge", 1, 100, "%", 0.5f), Slider("Leuchten", 1, 100, "%", 0.35f),
          Slider("Original", 0, 100, "%", 1.0f), Slider("Basis", 0, 1, " ", 1.0f),
          Slider("Kohäsion", -100, 100, "%", 0.5f), Slider("Unruhe", 0, 100, "%", 0.0f),
          Colour("Farbton", 1.0f, 1.0f, 1.0f), Combo(), Geometry()},
         0},
        averaging("RZ_calcPixelSoftKirlian", "Kirlian Weichzeichnung", 0.4f, 0.495f, 0.25f),
        averaging("RZ_calcPixelFluidKirlian", "Verflüssigen", 0.35f, 0.748f, 0.95f),
        {"RZ_calcPixelSmoke",
         "Rauch",
         {Slider("Glättung", 0, 25, " ", 0.25f), Slider("LEER", 0, 100, " ", 0.0f), Slider("Dichte", 1, 100, "%", 0.75f),
          Slider("Wind", -100, 100, "%", 0.5f), Slider("Kohäsion", 1, 100, "%", 0.4f), Slider("Wirbel", 1, 100, "%", 0.7f),
          Slider("Variation", 0, 100, " ", 0.0f), Colour("Farbton", 0.1f, 0.1f, 0.1f), Combo(), Geometry()},
         0},
        {"RZ_calcPixelFire",
         "Feuer",
         {Slider("Flammen", 0, 25, " ", 0.25f), Slider("Länge", 1, 100, "%", 0.5f), Slider("Hitze", 1, 100, "%", 0.4f),
          Slider("Aura", 0, 100, "%", 0.5f), Slider("Wind", -100, 100, "%", 0.5f), Slider("Kohäsion", 1, 100, "%", 0.5f),
          Slider("LEER", 0, 100, " ", 0.0f), Colour("Farbton", 0.7f, 0.22f, 0.05f), Combo(), Geometry()},
         0},
    };
}

}  // namespace

TEST(Smoothing2Definitions, TenOperatorsMatchTheRowsTheirKernelsRead)
{
    const QDomDocument builtIn = definitionstest::BuiltIn();
    const std::vector<Operator> expected = Expected();
    // Checks kinds, names, ranges, units, defaults and the trailing flag of all ten. The loop
    // below reads the visible and version attributes straight from the elements.
    definitionstest::ExpectDefinitions(builtIn, expected);

    // Hidden rows: "LEER" of "Rauch", "Länge" and "LEER" of "Feuer"; everything else is shown.
    const QDomNodeList ops = builtIn.elementsByTagName(QStringLiteral("operator"));
    // For each expected kernel, the first operator element with that kernel attribute is checked
    // and the scan stops. A kernel with no element adds no expectation here.
    for (const Operator& x : expected)
        for (int i = 0; i < ops.size(); ++i) {
            const QDomElement e = ops.at(i).toElement();
            if (e.attribute(QStringLiteral("kernel")) != QLatin1String(x.kernel))
                continue;
            SCOPED_TRACE(x.kernel);
            EXPECT_EQ(e.attribute(QStringLiteral("visible")), QStringLiteral("1"));
            const bool v0 = QLatin1String(x.kernel) == QLatin1String("RZ_calcPixelWarp");
            // "Warp" must carry version 0 and the nine others version 14, matching the kernel list
            // checked below.
            EXPECT_EQ(e.attribute(QStringLiteral("version")), v0 ? QStringLiteral("0") : QStringLiteral("14"));
            // row counts every child element, the combo and geometry rows included, so the indices
            // match the positions in Expected(). For example, "Feuer" row 6 is "LEER".
            int row = 0;
            for (QDomElement c = e.firstChildElement(); !c.isNull(); c = c.nextSiblingElement(), ++row) {
                const bool hidden = (QLatin1String(x.kernel) == QLatin1String("RZ_calcPixelSmoke") && row == 1) ||
                                    (QLatin1String(x.kernel) == QLatin1String("RZ_calcPixelFire") && (row == 1 || row == 6));
                EXPECT_EQ(c.attribute(QStringLiteral("visible")), hidden ? QStringLiteral("0") : QStringLiteral("1"))
                    << "row " << row;
            }
            break;
        }

    // Only "Warp" is in the built-in catalogue.
    QStringList kernels;
    // The returned definitions are dropped; only the filled kernel list is compared.
    CPPOperatorDefinitions::ReadDocument(builtIn, kernels);
    for (const Operator& x : expected)
        EXPECT_EQ(kernels.contains(QLatin1String(x.kernel)), QLatin1String(x.kernel) == QLatin1String("RZ_calcPixelWarp"))
            << x.kernel;
}

TEST(Smoothing2Definitions, EachRunsThroughTheLauncherAtItsDefaults)
{
    // Sets up the application and the operators resource first, so the readers below can open
    // ":/operators/PPOperators.xml".
    modeltest::EnsureApplication();
    initSmoothing2OperatorResources();
    // Disc apertures in the first slot of each bokeh operator ("Typ" 0), the intensity in
    // the green channel's high byte.
    for (int slot : {68, 660}) {
        // Each slot holds 64 x 64 pixels, read back as 16-bit values, three per pixel.
        RZ_UI_AllocTextureData(slot, 64, 64, 6, 1);
        auto* t = static_cast<uint16_t*>(RZ_UI_GetTexturePointer(slot));
        ASSERT_NE(t, nullptr);
        for (int i = 0; i < 64 * 64; ++i) {
            // The centre 31.5 lies between the middle pixels, so the disc is symmetric. Pixel (0,
            // 0) has squared distance 1984.5 > 784 and stays 0, while pixel (32, 32) has 0.5 and
            // gets 65535.
            const double dx = i % 64 - 31.5, dy = i / 64 - 31.5;
            for (int c = 0; c < 3; ++c)
                t[i * 3 + c] = dx * dx + dy * dy <= 28.0 * 28.0 ? 65535 : 0;
        }
    }
    // Runs after the disc textures are in place, so both bokeh operators read a real aperture at
    // their default "Typ".
    modeltest::ExpectDefinitionsRunAtTheirDefaults({"Bokeh", "Licht-Bokeh", "Kreis-Weichzeichnung", "Warp",
                                                    "Kirlian Leuchten", "Kirlian Weichzeichnung", "Verflüssigen",
                                                    "Rauch", "Feuer"},
                                                   {});
    // "gerichtete Weichzeichnung" holds a line, which the shared default reader does not
    // fill: its rows from the file here (slider, line end points, flat curve, combo).
    const QDomDocument builtIn = definitionstest::BuiltIn();
    const QDomNodeList ops = builtIn.elementsByTagName(QStringLiteral("operator"));
    QDomElement dir;
    for (int i = 0; i < ops.size() && dir.isNull(); ++i)
        if (ops.at(i).toElement().attribute(QStringLiteral("kernel")) == QLatin1String("RZ_calcPixelDirBlur"))
            dir = ops.at(i).toElement();
    ASSERT_FALSE(dir.isNull());
    // Row r of the operator goes to p->p[r]: the slider in row 0, the line in row 1, the curve in
    // row 2 and the combo in row 3.
    std::unique_ptr<RZ_Params> p(new RZ_Params());
    p->previewscalingfactor = 1.0f;
    RZ_UI_GetLuminanzConvRGB(&p->lumr, &p->lumg, &p->lumb);
    p->kernel_exponent = 2.0f;
    p->loopstep = 1;
    // The default is taken as the raw attribute text, a fraction between 0 and 1, with no mapping
    // to the slider's range.
    p->p[0][0] = dir.firstChildElement(QStringLiteral("slider")).attribute(QStringLiteral("default")).toFloat();
    const QDomElement line = dir.firstChildElement(QStringLiteral("line"));
    const char* ends[4] = {"x1", "y1", "x2", "y2"};
    // The line's end points x1, y1, x2, y2 fill p[1][0..3] in that order.
    for (int k = 0; k < 4; ++k)
        p->p[1][k] = line.attribute(QLatin1String(ends[k])).toFloat();
    // A flat curve as in the chain tests: x = i / 5 for i = 0..5, with y = 1.
    for (int i = 0; i < 6; ++i) {
        p->p[2][2 * i] = (float)i / 5.0f;
        p->p[2][2 * i + 1] = 1.0f;
    }
    p->p[3][1] = 100.0f;
    const int w = 48, h = 36;
    std::vector<uint16_t> picture((size_t)w * h * 3);
    // A varied picture gives the blur something to change. Value i is i * 7919 mod 65536, so index
    // 10 holds 79190 - 65536 = 13654.
    for (size_t i = 0; i < picture.size(); ++i)
        picture[i] = (uint16_t)((i * 7919u) % 65536u);
    std::vector<uint16_t> out = picture;
    // The kernel takes float pointers. The same buffer is passed as input and output, so it is
    // processed in place.
    float* data = reinterpret_cast<float*>(out.data());
    // The call must return 0, and the output must then differ from the starting picture.
    EXPECT_EQ(OpenCLManager::getInstance()->executeKernel("RZ_calcPixelDirBlur", w, h, data, data, 6, 6, p.get(), -1,
                                                          0.0f, 0.0f, true, true),
              0);
    EXPECT_NE(out, picture);
    // Releases the two slots allocated above. A failed ASSERT earlier returns before this point is
    // reached.
    RZ_UI_FreeTextureData(68);
    RZ_UI_FreeTextureData(660);
}
