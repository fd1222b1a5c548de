// Built-in post-processing operator definitions (":/operators/PPOperators.xml"): the file
// parses, names every effect kernel of the dispatcher once, offers the catalogue in its
// order, carries the flags and control totals the chain and the dock rely on, and lays
// out every operator so that the chain editor's parameter order meets the kernel's rows.
// The file is read here with QtXml directly; the dock's own reader is tested with it.

#include "engine/frame/RZ_queries.h"

#include <gtest/gtest.h>

#include <QDomDocument>
#include <QDomElement>
#include <QFile>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVector>

#include <cstring>

// Loads the built-in operator definitions once per suite from the Qt resource and parses them with
// QtXml into SOperatorDef records: one per operator element, with its child elements kept as
// controls in document order. It then checks them against three tables: the kernel names generated
// from the dispatcher's kernel list, the 72-entry catalogue, and the control kinds in editor
// order. The static document and operator list are shared by every test, so SetUpTestSuite must
// finish first; a failed open or parse returns from it early and leaves the list empty.
// initOperatorResources stands outside the namespace because Q_INIT_RESOURCE cannot be used inside
// one.
static void initOperatorResources()
{
    Q_INIT_RESOURCE(operators);
}

namespace {

// Every operator's kernel attribute is expected to start with this text. SetUpTestSuite strips it
// so the names compare directly with kKernelList and kCatalogue, and the queries get the full
// name.
const char* const kPrefix = "RZ_calcPixel";

// ---- the dispatcher's kernel list --------------------------------------------------------

#define RZ_KERNEL(name, ...) #name,
// X-macro: each RZ_KERNEL(name, ...) row of the .def file expands to the string literal of its
// first argument and a comma, giving one bare kernel name per row in row order; the other
// arguments are dropped.
const char* const kKernelList[] = {
#include "engine/frame/RZ_kernellist.def"
};
#undef RZ_KERNEL
// Row count taken from the array size, so adding a row to the .def file changes it; the coverage
// test compares it with the named operators plus the rows left out.
const int kKernelCount = int(sizeof(kKernelList) / sizeof(kKernelList[0]));

// The last 26 rows are the fusion kernels (the fusion dock's own definitions); these 28
// other rows are internal steps or kernels no built-in operator offers.
const char* const kLeftOut[] = {
    "CombinedPrePass", "RAWGeometry",       "TMmeandiff",           "TMmeanlog",
    "TMmeanlin",       "TMmeanexp",         "TMgradlum",            "TMconstgradlum",
    "TMsigmoid",       "TMlummeangrad",     "TMintense",            "TMitercontrast",
    "TMiterbrillance", "SubDeNoiseAverage", "SyntheticExposePicture", "ReExposePicture",
    "HalfWeighedBW",   "bwpoint",           "SubSharpen",           "HighlightProtect",
    "Retinex",         "LumRetinex",        "DoubleDynamicLuminance", "SigmoidColor",
    "ColorSpectrum",   "ColorSpaceConversion", "3duv",              "3dsmooth"};
// Counted from the end of kKernelList: indices kKernelCount-26 up to kKernelCount-1 go into the
// left-out set. If the tail of the .def file stops matching this count, kernels are wrongly
// excluded or wrongly required.
const int kFusionRows = 26;

// ---- the catalogue the dock offers, in file order ----------------------------------------

struct SCatalogueEntry {
    const char* kernel;  // without the prefix
    // Compared as UTF-8 with the file's name attribute, so the umlauts in this table must be
    // stored as UTF-8 in this source.
    const char* name;
    // The first appearance of each type in table order fixes the type order checked in
    // CatalogueOperatorsComeFirstInCatalogueOrder.
    const char* type;
};

// Row i describes the i-th operator element of the file: the file's first 72 operators are exactly
// these, in this order, and all later ones are outside the catalogue.
const SCatalogueEntry kCatalogue[] = {
    {"TMfattal", "Tonemapping Fattal", "tonemapping"},
    {"MaskRemove", "Maske entfernen", "mask"},
    {"MaskDetail", "Maske - Details", "mask"},
    {"MaskLuminance", "Maske - Luminanz", "mask"},
    {"MaskSaturation", "Maske - Sättigung", "mask"},
    {"MaskColor", "Maske - Farbton", "mask"},
    {"MaskHighlights", "Maske - Lichter", "mask"},
    {"MaskShadows", "Maske - Schatten", "mask"},
    {"MaskMinMax", "Maske - MinMax", "mask"},
    {"MaskGradation", "Maske - Gradation", "mask"},
    {"ColorClouds", "Entrauschen Farbwolken", "enhance"},
    {"DeNoiseBanding", "Entrauschen (Banding)", "enhance"},
    {"Enhance", "Kantenverstärker", "enhance"},
    {"Sharpen", "Schärfen", "enhance"},
    {"HDLumSharpen", "Schärfen Luminance (HD)", "enhance"},
    {"SkySmooth", "Himmel entrauschen", "enhance"},
    {"DeNoiseMinMax", "Entrauschen (Min-Max)", "enhance"},
    {"Horizon", "Horizont ausrichten", "geometry"},
    {"Rotate", "Drehung", "geometry"},
    {"AddFrame", "Motiv verkleinern", "geometry"},
    {"LensCorrection", "Linsenkorrektur", "geometry"},
    {"BalanceShadowLight", "Normalisieren", "exposure"},
    {"ReduceFog", "Nebel reduzieren", "exposure"},
    {"HighlightRecover", "Spitzlichter wiederherstellen", "exposure"},
    {"BWcorrection", "Weißkorrektur", "exposure"},
    {"TiltGamma", "Helligkeitsverlauf", "exposure"},
    {"SoftDetail", "Weiche Details", "exposure"},
    {"SoftBorderlight", "Randlicht-Verteilung", "exposure"},
    {"DynamicLuminance", "Dynamische Helligkeit", "exposure"},
    {"automaticbwpoint", "automatischer Schwarz/Weißpunkt", "exposure"},
    {"WeighedBW", "gewogener Schwarz/Weißpunkt", "exposure"},
    {"BasicTools", "Helligkeit Kontrast Gamma", "exposure"},
    {"LightShadow", "Licht/Schatten anpassen", "exposure"},
    {"manualbwpoint", "manueller Schwarz/Weißpunkt", "exposure"},
    {"Vignette", "Vignettierung", "exposure"},
    {"GradationLagrange", "Gradationskurve", "exposure"},
    {"Greyscale", "Graustufenumwandlung", "exposure"},
    {"AddGrain", "Körnung hinzufügen", "exposure"},
    {"VeilingGlare", "Veiling Glare", "exposure"},
    {"LocalContrast", "Local Contrast", "exposure"},
    {"SoftContrast", "Weicher Kontrast", "exposure"},
    {"BalanceRGBShadowLight", "Normalisieren (RGB)", "color"},
    {"ColorVibrance", "Farbdynamik", "color"},
    {"ColorFilter", "Farbfilter", "color"},
    {"ChromaticAberration", "chromatische Aberrationen korrigieren", "color"},
    {"ColorIntensity", "Farbleuchtkraft", "color"},
    {"ColorMix", "Farbton hinzumischen", "color"},
    {"ColorTemperature", "Farbtemperatur", "color"},
    {"HueExpose", "Farbtöne belichten", "color"},
    {"ColorLightShadow", "Licht/Schatten färben", "color"},
    {"Negative", "Negativ", "color"},
    {"Whitebalance", "manueller Weißabgleich", "color"},
    {"ColorBalance", "Farbbalance", "color"},
    {"Sepia", "Sepia Tönung", "color"},
    {"ColorPalette", "Farbpalette", "color"},
    {"TiltColor", "Farbverlauf", "color"},
    {"ColorContrast", "Color Contrast", "color"},
    {"NeonLight", "Neon Leuchten", "smooth"},
    {"ImageBloom", "Bildleuchten", "smooth"},
    {"ImageSmooth", "kantenerhaltende Weichzeichnung", "smooth"},
    {"GaussSmooth", "Gauss-Weichzeichnung", "smooth"},
    {"GaussAura", "Aura", "smooth"},
    {"ColorSmooth", "Farbton Weichzeichnung", "smooth"},
    {"Warp", "Warp", "smooth"},
    {"SoftRGBContrast", "Intensives Leuchten", "smooth"},
    {"Border", "Rahmen", "artwork"},
    {"3dstereo", "3D-Anaglyph", "artwork"},
    {"3dfocallength", "3D-Brennweite/Drehung", "artwork"},
    {"3dlight", "3D-Licht", "artwork"},
    {"3ddepthfog", "3D-Tiefennebel", "artwork"},
    {"3drotation", "3D-Rotation", "artwork"},
    {"3ddof", "3D-DepthOfField", "artwork"},
};
// Asserted to be 72 in the order test, so adding or removing a row also requires changing that
// expectation.
const int kCatalogueCount = int(sizeof(kCatalogue) / sizeof(kCatalogue[0]));

// Catalogue operators that do not work on panoramas ("pano" "0").
const char* const kNoPanorama[] = {
    "HDLumSharpen", "Horizon",   "Rotate",     "AddFrame",      "LensCorrection",
    "TiltGamma",    "SoftBorderlight", "Vignette", "AddGrain",  "TiltColor",
    "GaussSmooth",  "GaussAura", "Warp",       "Border",        "3dstereo",
    "3dfocallength", "3dlight",  "3ddepthfog", "3drotation",    "3ddof"};

// ---- reading the file --------------------------------------------------------------------

// Control kinds in the chain editor's parameter order.
const QStringList kEditorOrder = {QStringLiteral("slider"), QStringLiteral("position"),
                                  QStringLiteral("line"),   QStringLiteral("spline"),
                                  QStringLiteral("color"),  QStringLiteral("combo"),
                                  QStringLiteral("geometry")};

// One child element of an operator. kind is the element's tag name and e is the element for
// attribute reads. Every child element is taken, so an unknown tag is only caught by
// EditorOrderMeetsTheKernelRows.
struct SControl {
    QString kind;
    QDomElement e;
};

// An operator element with its stripped kernel name and its child elements in document order,
// which the tests treat as the chain editor's parameter order.
struct SOperatorDef {
    QDomElement e;
    QString kernel;  // without the prefix
    QVector<SControl> controls;

    // QDomElement::attribute returns an empty string for a missing attribute, so a comparison with
    // "0" or "1" also fails when the attribute is absent.
    QString attr(const char* name) const { return e.attribute(QLatin1String(name)); }
    // Counts controls whose tag equals kind. For example, TMfattal's five sliders, spline, combo
    // and geometry give 5 for "slider" and 1 for "combo".
    int count(const QString& kind) const
    {
        int n = 0;
        for (const SControl& c : controls)
            n += c.kind == kind ? 1 : 0;
        return n;
    }
};

// True only when the whole text parses as an int. Empty text and "1.5" both fail, so this also
// catches a missing attribute.
bool isInt(const QString& text)
{
    bool ok = false;
    text.toInt(&ok);
    return ok;
}

// The same check for float: "0.65" and "1" pass, empty or non-numeric text fails.
bool isFloat(const QString& text)
{
    bool ok = false;
    text.toFloat(&ok);
    return ok;
}

class PPOperatorsFile : public ::testing::Test {
protected:
    // Runs once before the suite's first test. The ASSERT macros return from this function early,
    // so a missing resource or malformed XML leaves s_operators empty and the later size
    // assertions report it.
    static void SetUpTestSuite()
    {
        // Registers the compiled-in resource so that the ":/operators/..." path can be opened.
        initOperatorResources();
        QFile file(QStringLiteral(":/operators/PPOperators.xml"));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        QString message;
        int line = 0;
        int column = 0;
        // The parser's message, line and column are streamed into the failure so a broken file can
        // be located.
        ASSERT_TRUE(s_document.setContent(file.readAll(), &message, &line, &column))
            << message.toStdString() << " at line " << line << " column " << column;
        // elementsByTagName searches all descendants in document order, so an operator element
        // nested anywhere below the root is collected too.
        const QDomNodeList nodes =
            s_document.documentElement().elementsByTagName(QStringLiteral("operator"));
        for (int i = 0; i < nodes.count(); ++i) {
            SOperatorDef op;
            op.e = nodes.at(i).toElement();
            const QString kernel = op.attr("kernel");
            // "RZ_calcPixelSharpen" becomes "Sharpen". A kernel without the prefix keeps its text
            // behind a "?" ("Foo" becomes "?Foo"), so it can match no table entry and the coverage
            // test names it in its failure.
            op.kernel = kernel.startsWith(QLatin1String(kPrefix))
                            ? kernel.mid(int(std::strlen(kPrefix)))
                            : QStringLiteral("?") + kernel;
            // firstChildElement and nextSiblingElement skip text and comment nodes, so only
            // elements become controls, in the order written.
            for (QDomElement c = op.e.firstChildElement(); !c.isNull();
                 c = c.nextSiblingElement())
                op.controls.append({c.tagName(), c});
            s_operators.append(op);
        }
    }

    // Linear search by stripped kernel name that returns the first match or nullptr. The pointer
    // stays valid while s_operators is not modified.
    static const SOperatorDef* find(const char* kernel)
    {
        for (const SOperatorDef& op : s_operators)
            if (op.kernel == QLatin1String(kernel))
                return &op;
        return nullptr;
    }

    // Shared by all tests and filled only in SetUpTestSuite; the tests only read it.
    static QDomDocument s_document;
    static QVector<SOperatorDef> s_operators;
};

QDomDocument PPOperatorsFile::s_document;
QVector<SOperatorDef> PPOperatorsFile::s_operators;

// ---- tests -------------------------------------------------------------------------------

TEST_F(PPOperatorsFile, NamesEveryEffectKernelOnceAndNoOther)
{
    // The root element must be named "operators"; operators below any other root would still be
    // collected but this check fails.
    EXPECT_EQ(s_document.documentElement().tagName(), QStringLiteral("operators"));
    // 306 table rows minus 54 left out; the assertion stops here because the loops below assume
    // the full list.
    ASSERT_EQ(s_operators.size(), 252);

    QSet<QString> table;
    for (int i = 0; i < kKernelCount; ++i)
        table.insert(QLatin1String(kKernelList[i]));
    QSet<QString> leftOut;
    for (const char* k : kLeftOut)
        leftOut.insert(QLatin1String(k));
    // Adds the fusion rows taken from the tail of the dispatcher list rather than naming them
    // here.
    for (int i = kKernelCount - kFusionRows; i < kKernelCount; ++i)
        leftOut.insert(QLatin1String(kKernelList[i]));
    // 28 named plus 26 fusion rows. A name in kLeftOut that is duplicated or also lies among the
    // last 26 rows would shrink the set below 54.
    ASSERT_EQ(leftOut.size(), 54);

    QSet<QString> seen;
    for (const SOperatorDef& op : s_operators) {
        SCOPED_TRACE(op.kernel.toStdString());
        // A kernel missing from the dispatcher table, including any "?"-marked one, fails here
        // with its name in the trace.
        EXPECT_TRUE(table.contains(op.kernel));
        EXPECT_FALSE(leftOut.contains(op.kernel));
        // Each name is checked before it is inserted, so the second occurrence of a duplicated
        // kernel is the one reported.
        EXPECT_FALSE(seen.contains(op.kernel)) << "named twice";
        seen.insert(op.kernel);
        // Every operator is visible and has a non-blank name, including those reachable by kernel
        // name only.
        EXPECT_EQ(op.attr("visible"), QStringLiteral("1"));
        EXPECT_FALSE(op.attr("name").trimmed().isEmpty());
    }
    // 306 rows minus the 54 left out: every other row has its operator.
    EXPECT_EQ(seen.size() + leftOut.size(), kKernelCount);
}

TEST_F(PPOperatorsFile, CatalogueOperatorsComeFirstInCatalogueOrder)
{
    // Guards the index into kCatalogue below; a table edit without changing this count stops the
    // test.
    ASSERT_EQ(kCatalogueCount, 72);
    ASSERT_GE(s_operators.size(), kCatalogueCount);
    QStringList typeOrder;
    // Counts the operators outside the catalogue whose version is 4; the others there must be 14.
    int versionFour = 0;
    for (int i = 0; i < s_operators.size(); ++i) {
        const SOperatorDef& op = s_operators[i];
        SCOPED_TRACE(op.kernel.toStdString());
        // The version must parse as an int before it is used, otherwise toInt would silently yield
        // 0 and pass the catalogue check.
        ASSERT_TRUE(isInt(op.attr("version")));
        const int version = op.attr("version").toInt();
        // Catalogue positions carry version 0 and match the table's kernel, name and type exactly.
        if (i < kCatalogueCount) {
            EXPECT_EQ(version, 0);
            EXPECT_EQ(op.kernel, QLatin1String(kCatalogue[i].kernel));
            EXPECT_EQ(op.attr("name"), QString::fromUtf8(kCatalogue[i].name));
            EXPECT_EQ(op.attr("type"), QLatin1String(kCatalogue[i].type));
            if (!typeOrder.contains(op.attr("type")))
                typeOrder.append(op.attr("type"));
        } else {
            // Not offered by the catalogue: reachable by kernel name only.
            EXPECT_TRUE(version == 4 || version == 14) << version;
            versionFour += version == 4;
            EXPECT_TRUE(QStringList({"tonemapping", "enhance", "geometry", "exposure", "color",
                                     "smooth", "artwork", "mask"})
                            .contains(op.attr("type")));
        }
    }
    // Types in first-appearance order: TMfattal brings tonemapping, MaskRemove brings mask,
    // ColorClouds brings enhance, and so on, so each type's operators form one block.
    EXPECT_EQ(typeOrder, QStringList({"tonemapping", "mask", "enhance", "geometry", "exposure",
                                      "color", "smooth", "artwork"}));
    // 6 of the 180 operators outside the catalogue are version 4.
    EXPECT_EQ(versionFour, 6);
}

TEST_F(PPOperatorsFile, CatalogueFlagsAndPanorama)
{
    QSet<QString> noPanorama;
    for (const char* k : kNoPanorama)
        noPanorama.insert(QLatin1String(k));
    // Bounded by both counts so that a short operator list cannot be indexed past its end.
    for (int i = 0; i < kCatalogueCount && i < s_operators.size(); ++i) {
        const SOperatorDef& op = s_operators[i];
        SCOPED_TRACE(op.kernel.toStdString());
        EXPECT_EQ(op.attr("precalcSmooth"), QStringLiteral("0"));
        // Comparing two bools makes each flag fail both ways: set on another operator, or unset on
        // its one operator.
        EXPECT_EQ(op.attr("readBWpoint") == QLatin1String("1"),
                  op.kernel == QLatin1String("automaticbwpoint"));
        EXPECT_EQ(op.attr("calcBW") == QLatin1String("1"),
                  op.kernel == QLatin1String("Whitebalance"));
        EXPECT_EQ(op.attr("calcGradation") == QLatin1String("1"),
                  op.kernel == QLatin1String("TMfattal"));
        // pano is "0" exactly for the kNoPanorama entries and "1" for every other catalogue
        // operator.
        EXPECT_EQ(op.attr("pano"),
                  noPanorama.contains(op.kernel) ? QStringLiteral("0") : QStringLiteral("1"));
    }
    // Covers all 252 operators, not only the catalogue, so that every flag keeps a form the
    // readers accept.
    for (const SOperatorDef& op : s_operators) {
        // The pre-smoothing mode is a number (the pencil and comic drawings use 95).
        EXPECT_TRUE(isInt(op.attr("precalcSmooth")) && op.attr("precalcSmooth").toInt() >= 0)
            << op.kernel.toStdString();
        for (const char* flag : {"readBWpoint", "calcBW", "calcGradation", "pano"})
            EXPECT_TRUE(op.attr(flag) == QLatin1String("0") || op.attr(flag) == QLatin1String("1"))
                << op.kernel.toStdString() << " " << flag;
    }
}

TEST_F(PPOperatorsFile, CatalogueControlTotals)
{
    // Totals summed over the whole catalogue; a change to any single operator's controls moves one
    // of them.
    int sliders = 0, hidden = 0, radius = 0, splines = 0, colours = 0, positions = 0, lines = 0;
    QStringList textures, bare;
    for (int i = 0; i < kCatalogueCount && i < s_operators.size(); ++i) {
        const SOperatorDef& op = s_operators[i];
        SCOPED_TRACE(op.kernel.toStdString());
        const bool mask = op.attr("type") == QLatin1String("mask");
        // Each catalogue operator has exactly one combo and one geometry;
        // EditorOrderMeetsTheKernelRows also places them last.
        EXPECT_EQ(op.count(QStringLiteral("combo")), 1);
        EXPECT_EQ(op.count(QStringLiteral("geometry")), 1);
        for (const SControl& c : op.controls) {
            if (c.kind == QLatin1String("combo") || c.kind == QLatin1String("geometry")) {
                // The masks confine the operators after them: no blend, no geometry.
                EXPECT_EQ(c.e.attribute(QStringLiteral("visible")),
                          mask ? QStringLiteral("0") : QStringLiteral("1"));
                // Combo and geometry rows are left out of every total below.
                continue;
            }
            if (c.kind == QLatin1String("slider")) {
                ++sliders;
                // Counts any visible value other than "1", so a missing attribute also counts as
                // hidden.
                hidden += c.e.attribute(QStringLiteral("visible")) != QLatin1String("1");
                radius += c.e.attribute(QStringLiteral("isradius")) == QLatin1String("1");
                // Builds an entry such as "3ddof Typ 550..581" from kernel, slider name, min and
                // max, so a changed range also fails.
                if (c.e.attribute(QStringLiteral("hastexture")) == QLatin1String("1"))
                    textures << op.kernel + QLatin1Char(' ') + c.e.attribute(QStringLiteral("name")) +
                                    QLatin1Char(' ') + c.e.attribute(QStringLiteral("min")) +
                                    QLatin1String("..") + c.e.attribute(QStringLiteral("max"));
            }
            // bool-to-int additions: each control increments at most one of these counters, by its
            // tag.
            splines += c.kind == QLatin1String("spline");
            colours += c.kind == QLatin1String("color");
            positions += c.kind == QLatin1String("position");
            lines += c.kind == QLatin1String("line");
        }
        // Two controls can only be the required combo and geometry, so these operators have no
        // adjustable parameter.
        if (op.controls.size() == 2)
            bare << op.kernel;
    }
    EXPECT_EQ(sliders, 203);
    EXPECT_EQ(hidden, 15);
    EXPECT_EQ(radius, 12);
    EXPECT_EQ(splines, 25);
    EXPECT_EQ(colours, 12);
    EXPECT_EQ(positions, 8);
    EXPECT_EQ(lines, 2);
    EXPECT_EQ(textures, QStringList({QStringLiteral("3ddof Typ 550..581")}));
    EXPECT_EQ(bare, QStringList({"MaskRemove", "automaticbwpoint", "Negative"}));
}

// Checks for every operator that the written control order matches the row indices the kernel
// queries report.
TEST_F(PPOperatorsFile, EditorOrderMeetsTheKernelRows)
{
    // The launcher's curve row of these two kernels names a slider; their curve is the
    // row after the sliders, as the kernels read it.
    const QStringList curveRowNotASpline = {"MaskLocalContrast", "SoftBorderlight"};
    for (const SOperatorDef& op : s_operators) {
        SCOPED_TRACE(op.kernel.toStdString());
        // The full attribute, including the prefix, is what the queries receive.
        const QByteArray name = op.attr("kernel").toLatin1();
        const int n = op.controls.size();
        // No operator may have more than 11 controls.
        EXPECT_LE(n, 11);
        // Written in editor order, so control i is parameter row p[i].
        int previous = 0;
        for (const SControl& c : op.controls) {
            // indexOf gives -1 for a tag missing from kEditorOrder, which the next assertion
            // rejects.
            const int rank = int(kEditorOrder.indexOf(c.kind));
            ASSERT_GE(rank, 0) << c.kind.toStdString();
            // Ranks may repeat but never decrease: slider, slider, spline, combo, geometry gives
            // 0, 0, 3, 5, 6.
            EXPECT_GE(rank, previous) << c.kind.toStdString() << " out of editor order";
            previous = rank;
        }
        // At least the combo and geometry are needed before n-2 is used as an index.
        ASSERT_GE(n, 2);
        // The query's geometry row must be the last control index; TMfattal has 8 controls, so row
        // 7.
        const int geometryRow = RZ_UI_getKernelGeometryIndex(name.constData());
        EXPECT_EQ(geometryRow, n - 1);
        EXPECT_EQ(op.controls[n - 1].kind, QStringLiteral("geometry"));
        EXPECT_EQ(op.controls[n - 2].kind, QStringLiteral("combo"));
        // A negative row means the kernel reports no spline and is skipped; otherwise the row
        // indexes the controls directly.
        const int splineRow = RZ_UI_getKernelSplineIndex(name.constData());
        if (splineRow >= 0 && !curveRowNotASpline.contains(op.kernel)) {
            // Guards the index so an out-of-range row fails instead of reading past the list.
            ASSERT_LT(splineRow, n);
            EXPECT_EQ(op.controls[splineRow].kind, QStringLiteral("spline"));
        }
    }
}

TEST_F(PPOperatorsFile, ControlAttributesAreWellFormed)
{
    for (const SOperatorDef& op : s_operators) {
        for (const SControl& c : op.controls) {
            SCOPED_TRACE(op.kernel.toStdString() + " " + c.kind.toStdString() + " " +
                         c.e.attribute(QStringLiteral("name")).toStdString());
            // Controls of every kind need visible 0 or 1, version 0 and a non-empty tooltip.
            const QString visible = c.e.attribute(QStringLiteral("visible"));
            EXPECT_TRUE(visible == QLatin1String("0") || visible == QLatin1String("1"));
            EXPECT_EQ(c.e.attribute(QStringLiteral("version")), QStringLiteral("0"));
            EXPECT_FALSE(c.e.attribute(QStringLiteral("tooltip")).isEmpty());
            if (c.kind == QLatin1String("slider")) {
                const QString min = c.e.attribute(QStringLiteral("min"));
                const QString max = c.e.attribute(QStringLiteral("max"));
                const QString def = c.e.attribute(QStringLiteral("default"));
                // ASSERT ends the test at the first malformed slider, because the comparisons
                // below would read garbage.
                ASSERT_TRUE(isInt(min) && isInt(max) && isFloat(def));
                EXPECT_LE(min.toInt(), max.toInt());
                // The default is a normalized 0..1 value, independent of the slider's min and max.
                EXPECT_GE(def.toFloat(), 0.0f);
                EXPECT_LE(def.toFloat(), 1.0f);
                EXPECT_TRUE(isInt(c.e.attribute(QStringLiteral("grating"))));
                EXPECT_FALSE(c.e.attribute(QStringLiteral("name")).isEmpty());
                EXPECT_FALSE(c.e.attribute(QStringLiteral("unit")).isEmpty());
                EXPECT_FALSE(c.e.attribute(QStringLiteral("style")).isEmpty());
            } else if (c.kind == QLatin1String("spline")) {
                const QString category = c.e.attribute(QStringLiteral("category"));
                EXPECT_TRUE(category == QLatin1String("0") || category == QLatin1String("1"));
                EXPECT_TRUE(isInt(c.e.attribute(QStringLiteral("default"))));
            } else if (c.kind == QLatin1String("color")) {
                // Each colour channel must be a float in 0..1.
                for (const char* ch : {"r", "g", "b"}) {
                    const float v = c.e.attribute(QLatin1String(ch)).toFloat();
                    EXPECT_TRUE(isFloat(c.e.attribute(QLatin1String(ch))) && v >= 0 && v <= 1);
                }
            } else if (c.kind == QLatin1String("position")) {
                // A position has an integer type and an x and y within 0..1.
                EXPECT_TRUE(isInt(c.e.attribute(QStringLiteral("type"))));
                for (const char* xy : {"x", "y"}) {
                    const float v = c.e.attribute(QLatin1String(xy)).toFloat();
                    EXPECT_TRUE(isFloat(c.e.attribute(QLatin1String(xy))) && v >= 0 && v <= 1);
                }
            } else if (c.kind == QLatin1String("line")) {
                // A line stores both end points, each coordinate within 0..1.
                for (const char* xy : {"x1", "y1", "x2", "y2"}) {
                    const float v = c.e.attribute(QLatin1String(xy)).toFloat();
                    EXPECT_TRUE(isFloat(c.e.attribute(QLatin1String(xy))) && v >= 0 && v <= 1);
                }
            }
        }
    }
}

TEST_F(PPOperatorsFile, FattalIsDefinedCompletely)
{
    const SOperatorDef* op = find("TMfattal");
    ASSERT_NE(op, nullptr);
    EXPECT_EQ(op->attr("name"), QStringLiteral("Tonemapping Fattal"));
    EXPECT_EQ(op->attr("type"), QStringLiteral("tonemapping"));
    EXPECT_EQ(op->attr("pano"), QStringLiteral("1"));
    EXPECT_EQ(op->attr("calcGradation"), QStringLiteral("1"));

    struct SSlider {
        const char* name;
        const char* tooltip;
        const char* low;
        const char* high;
        const char* unit;
        int min, max;
        float def;
        const char* style;
        const char* isradius;
    };
    const SSlider sliders[] = {
        {"Radius", "tooltip TM Radius", "klein", "groß", "px", 1, 500, 0.5f, " ", "1"},
        {"Intensität", "tooltip TM Intensität", "niedrig", "hoch", "%", 0, 100, 0.65f,
         "stop:0 #0f0f0f, stop:1 #efefef", "0"},
        {"Lichtkompression", "tooltip TM Lichtkompression", "gering", "stark", "%", 0, 100, 0.25f,
         "stop:0 #ffffff, stop:1 #7f7f7f", "0"},
        {"Makrodetail", "tooltip TM Makrodetail", "gering", "stark", "%", 0, 100, 0.5f,
         "stop:0 #7f7f7f, stop:1 #ffffff", "0"},
        {"Mikrodetail", "tooltip TM Mikrodetail", "gering", "stark", "%", 0, 100, 0.0f,
         "stop:0 #7f7f7f, stop:1 #ffffff", "0"},
    };
    // 5 sliders, then the spline, combo and geometry at indices 5, 6 and 7.
    ASSERT_EQ(op->controls.size(), 8);
    for (int i = 0; i < 5; ++i) {
        const QDomElement e = op->controls[i].e;
        SCOPED_TRACE(sliders[i].name);
        EXPECT_EQ(op->controls[i].kind, QStringLiteral("slider"));
        EXPECT_EQ(e.attribute("visible"), QStringLiteral("1"));
        EXPECT_EQ(e.attribute("version"), QStringLiteral("0"));
        EXPECT_EQ(e.attribute("name"), QString::fromUtf8(sliders[i].name));
        EXPECT_EQ(e.attribute("tooltip"), QString::fromUtf8(sliders[i].tooltip));
        EXPECT_EQ(e.attribute("low"), QString::fromUtf8(sliders[i].low));
        EXPECT_EQ(e.attribute("high"), QString::fromUtf8(sliders[i].high));
        EXPECT_EQ(e.attribute("unit"), QString::fromUtf8(sliders[i].unit));
        EXPECT_EQ(e.attribute("min").toInt(), sliders[i].min);
        EXPECT_EQ(e.attribute("max").toInt(), sliders[i].max);
        // Compared as floats with tolerance because the attribute is decimal text.
        EXPECT_FLOAT_EQ(e.attribute("default").toFloat(), sliders[i].def);
        EXPECT_EQ(e.attribute("grating"), QStringLiteral("0"));
        EXPECT_EQ(e.attribute("style"), QLatin1String(sliders[i].style));
        EXPECT_EQ(e.attribute("isradius"), QLatin1String(sliders[i].isradius));
        EXPECT_EQ(e.attribute("hastexture"), QStringLiteral("0"));
    }
    const QDomElement spline = op->controls[5].e;
    EXPECT_EQ(op->controls[5].kind, QStringLiteral("spline"));
    EXPECT_EQ(spline.attribute("name"), QStringLiteral("Maskierung"));
    EXPECT_EQ(spline.attribute("tooltip"), QStringLiteral("tooltip TM Maskierung"));
    EXPECT_EQ(spline.attribute("category"), QStringLiteral("1"));
    EXPECT_EQ(spline.attribute("default"), QStringLiteral("1"));
    EXPECT_EQ(spline.attribute("visible"), QStringLiteral("1"));
    EXPECT_EQ(op->controls[6].kind, QStringLiteral("combo"));
    EXPECT_EQ(op->controls[6].e.attribute("tooltip"), QStringLiteral("tooltip LayerEffekt Combo"));
    EXPECT_EQ(op->controls[7].kind, QStringLiteral("geometry"));
    EXPECT_EQ(op->controls[7].e.attribute("tooltip"), QStringLiteral("tooltip Geometry"));
    // Unlike the masks, Fattal shows its combo and geometry.
    for (int i = 6; i < 8; ++i)
        EXPECT_EQ(op->controls[i].e.attribute("visible"), QStringLiteral("1"));
}

}  // namespace
