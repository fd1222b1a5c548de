// Fusion operator definitions: the built-in resource, the acceptance rules of the reader,
// slots and display order, the default parameter block and malformed input.

#include "model/hdroperators.h"

#include "engine/frame/RZ_queries.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>

#include <cstring>
#include <string>

namespace {

// ---- the dispatcher's kernel list (names without the "RZ_calcPixel" prefix) ----------

struct SKernelRow {
    const char* name;
    // True when the driver column of the entry is the token BOUND.
    bool bound;
};

// Each RZ_KERNEL entry of the included list becomes one row: the name is turned into a string, and
// the driver token is turned into a string and compared with "BOUND"; any further arguments are
// dropped.
#define RZ_KERNEL(name, drv, ...) {#name, std::strcmp(#drv, "BOUND") == 0},
const SKernelRow kKernelList[] = {
#include "engine/frame/RZ_kernellist.def"
};
#undef RZ_KERNEL

// Linear search by exact short name; returns nullptr when no entry matches.
const SKernelRow* findKernel(const QString& shortName)
{
    for (const SKernelRow& row : kKernelList)
        if (shortName == QLatin1String(row.name))
            return &row;
    return nullptr;
}

// ---- the built-in content as the definitions must hold it ------------------------------

const char* const S1 =
    "stop:0 #7f7f7f, stop:0.11 #7f7f7f, stop:0.111 #777777, stop:0.22 #777777, stop:0.221 "
    "#878787, stop:0.33 #878787, stop:0.331 #6f6f6f, stop:0.44 #6f6f6f, stop:0.441 #8f8f8f, "
    "stop:0.55 #8f8f8f, stop:0.551 #676767, stop:0.66 #676767, stop:0.661 #979797, stop:0.77 "
    "#979797, stop:0.771 #5f5f5f, stop:0.88 #5f5f5f, stop:0.881 #9f9f9f, stop:1.0 #9f9f9f";
// S1 to S6 are the style strings the slots must carry word for word; they are compared as text
// only.
const char* const S2 = "stop:0 #bfbfbf, stop:0.5 #3f3f3f, stop:1 #bfbfbf";
const char* const S3 = "stop:0 #bfbfbf, stop:1 #3f3f3f";
const char* const S4 = "stop:0 #1f1f1f, stop:1 #dfdfdf";
const char* const S5 =
    "stop:0 #3f3f3f, stop:0.05 #bfbfbf, stop:0.11 #3f3f3f, stop:0.18 #bfbfbf, stop:0.26 "
    "#3f3f3f, stop:0.35 #afafaf, stop:0.45 #4f4f4f, stop:0.56 #9f9f9f, stop:0.68 #5f5f5f, "
    "stop:0.82 #8f8f8f, stop:1 #6f6f6f";
const char* const S6 =
    "stop:0 #3f3f3f, stop:0.05 #bfbfbf, stop:0.11 #3f3f3f, stop:0.18 #bfbfbf, stop:0.26 "
    "#3f3f3f, stop:0.35 #bfbfbf, stop:0.45 #3f3f3f, stop:0.56 #bfbfbf, stop:0.68 #3f3f3f, "
    "stop:0.82 #bfbfbf, stop:1 #3f3f3f";

struct SExpectedOperator {
    int version;
    const char* name;
    const char* kernel;
    int whiteOpacity;
};

// One row per built-in operator in the order the file must give them; the index is also the row
// FindKernel must return.
const SExpectedOperator kOperators[] = {
    {0, "Durchschnitt", "RZ_calcPixelHDRaverage", 0},
    {100, "Focus Stacking MCE", "RZ_calcPixelHDRfocusstackmce", 12},
    {100, "Focus Stacking MSE", "RZ_calcPixelHDRfocusstackmse", 12},
    {100, "Focus Stacking RGB", "RZ_calcPixelHDRfocusstackrgb", 12},
    {100, "Focus Stacking Varianz", "RZ_calcPixelHDRfocusstackvar", 12},
    {100, "Focus Stacking Pyramid MCE", "RZ_calcPixelHDRfocusstackpyramidmce", 0},
    {100, "Focus Stacking Pyramid MSE", "RZ_calcPixelHDRfocusstackpyramidmse", 0},
    {100, "Focus Stacking Pyramid RGB", "RZ_calcPixelHDRfocusstackpyramidrgb", 0},
    {100, "Focus Stacking Pyramid VAR", "RZ_calcPixelHDRfocusstackpyramidvar", 0},
    {100, "Focus Stacking Lin", "RZ_calcPixelHDRfocusstacklin", 12},
    {100, "Focus Stacking Lum", "RZ_calcPixelHDRfocusstacklum", 12},
};
constexpr int kOperatorCount = sizeof(kOperators) / sizeof(kOperators[0]);

struct SExpectedParameter {
    bool visible;
    int order;
    const char* name;
    const char* tooltip;
    const char* low;
    const char* high;
    const char* unit;
    float defaultValue;
    const char* style;
};

// The five slots of an operator row.
void expectedParameters(int row, SExpectedParameter out[5])
{
    // Row 0 has its own slot set: Kontrastgrenze in slot 3 is its only visible slot.
    if (row == 0) {
        out[0] = {false, 1, "Radius", "tooltip Focus Radius", "niedrig", "hoch", "px", 0.01f, S1};
        out[1] = {false, 3, "Halo-Anpassung", "tooltip Halo Anpassung", "gering", "hoch", " ",
                  0.5f, S2};
        out[2] = {false, 0, "Entrauschung", "tooltip Entrauschung", "scharf", "weich", "%", 0.0f,
                  S3};
        out[3] = {true, 4, "Kontrastgrenze", "tooltip Focus Kontrastgrenze", "gering", "hoch", " ",
                  0.0f, S4};
        out[4] = {false, 2, "Focus Glättung", "tooltip Focus Glättung", "hart", "weich", "%", 0.0f,
                  S5};
        return;
    }
    // The other rows share one slot layout: halo defaults to 0.5 only on rows 5 to 8 and to 0
    // elsewhere, and smoothing to 0.15 on rows 9 and 10 and to 0.1 elsewhere.
    const float halo = (row >= 5 && row <= 8) ? 0.5f : 0.0f;
    const float smoothing = (row == 9 || row == 10) ? 0.15f : 0.1f;
    out[0] = {true, 1, "Radius", "tooltip Focus Radius", "niedrig", "hoch", "px", 0.5f, S1};
    out[1] = {true, 4, "Halo-Ausgleich", "tooltip Halo Ausgleich", "fein", "grob", "%", halo, S6};
    out[2] = {false, 0, "Entrauschung", "tooltip Entrauschung", "scharf", "weich", "%", 0.0f, S3};
    out[3] = {true, 3, "Kontrastgrenze", "tooltip Focus Kontrastgrenze", "gering", "hoch", " ",
              0.0f, S4};
    out[4] = {true, 2, "Focus Glättung", "tooltip Focus Glättung", "hart", "weich", "%", smoothing,
              S5};
}

// The literals are UTF-8 (for example "Glättung"), so they go through fromUtf8 before being
// compared with the reader's QStrings.
QString u8(const char* text) { return QString::fromUtf8(text); }

// A minimal operator element with one visible slider parameter.
QByteArray operatorXml(const char* visible, const char* version, const char* kernel)
{
    // The kernel argument fills both the name and the kernel attribute; each element has white
    // opacity 12 and one visible slider with default 0.25 and a grating of "0.0".
    return QByteArray("<operator visible=\"") + visible + "\" version=\"" + version +
           "\" name=\"" + kernel + "\" kernel=\"" + kernel +
           "\" whiteopacity=\"12\">"
           "<parameter visible=\"1\" order=\"0\" type=\"slider\" style=\"\" tooltip=\"t\" "
           "name=\"p\" low=\"l\" high=\"h\" unit=\"%\" min=\"0\" max=\"100\" default=\"0.25\" "
           "grating=\"0.0\"/></operator>";
}

QByteArray document(const QByteArray& body)
{
    // Wraps the body in an XML declaration and the operators root element.
    return QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?><operators>") + body +
           "</operators>";
}

class HdrOperators : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Every test starts from a freshly loaded built-in file; when loading fails, the reader's
        // error text is printed.
        ASSERT_EQ(CHDROperatorDefinitions::eOK, builtIn.Load())
            << builtIn.ErrorMessage().toStdString();
    }
    CHDROperatorDefinitions builtIn;
};

// ---- built-in definitions ---------------------------------------------------------------

TEST_F(HdrOperators, BuiltInOperatorsInOrderWithKernelsAndSlots)
{
    ASSERT_EQ(kOperatorCount, builtIn.Count());
    for (int row = 0; row < kOperatorCount; ++row) {
        SCOPED_TRACE("operator row " + std::to_string(row));
        const SHDROperator& op = builtIn.Operators()[row];
        EXPECT_EQ(kOperators[row].version, op.iVersion);
        EXPECT_EQ(u8(kOperators[row].name), op.sName);
        EXPECT_EQ(u8(kOperators[row].kernel), op.sKernel);
        EXPECT_EQ(kOperators[row].whiteOpacity, op.iWhiteOpacity);
        EXPECT_EQ(row, builtIn.FindKernel(op.sKernel));

        SExpectedParameter expected[5];
        expectedParameters(row, expected);
        ASSERT_EQ(5, op.parameters.size());
        for (int slot = 0; slot < 5; ++slot) {
            SCOPED_TRACE("slot " + std::to_string(slot));
            const SHDROperatorParameter& p = op.parameters[slot];
            const SExpectedParameter& e = expected[slot];
            EXPECT_EQ(e.visible, p.bVisible);
            EXPECT_EQ(e.order, p.iOrder);
            EXPECT_EQ(u8("slider"), p.sType);
            EXPECT_EQ(u8(e.name), p.sName);
            EXPECT_EQ(u8(e.tooltip), p.sTooltip);
            EXPECT_EQ(u8(e.low), p.sLow);
            EXPECT_EQ(u8(e.high), p.sHigh);
            EXPECT_EQ(u8(e.unit), p.sUnit);  // a single space survives the parser
            EXPECT_EQ(0, p.iMin);
            EXPECT_EQ(100, p.iMax);
            EXPECT_EQ(e.defaultValue, p.fDefault);
            EXPECT_EQ(0, p.iGrating);  // "0.0" is not an integer
            EXPECT_EQ(u8(e.style), p.sStyle);
        }
    }
}

TEST_F(HdrOperators, BuiltInKernelsAreBoundDispatcherKernels)
{
    // The included list must have exactly 306 entries, so any entry added to it or removed from it
    // fails here.
    ASSERT_EQ(306u, sizeof(kKernelList) / sizeof(kKernelList[0]));
    const QString prefix = QStringLiteral("RZ_calcPixel");
    for (const SHDROperator& op : builtIn.Operators()) {
        SCOPED_TRACE(op.sKernel.toStdString());
        // The prefix is checked before being cut off, so mid() always removes exactly
        // "RZ_calcPixel".
        ASSERT_TRUE(op.sKernel.startsWith(prefix));
        const SKernelRow* row = findKernel(op.sKernel.mid(prefix.size()));
        ASSERT_NE(nullptr, row) << "not in the dispatcher's kernel list";
        EXPECT_TRUE(row->bound) << "listed, but no driver is bound";
        // The fusion driver picks normalisation, smoothing and sharpening by this query.
        const QByteArray name = op.sKernel.toLatin1();
        // Only the average kernel is not a focus-stacking kernel; all ten others must answer 1.
        const bool focus = op.sKernel != QLatin1String("RZ_calcPixelHDRaverage");
        EXPECT_EQ(focus ? 1 : 0, RZ_UI_checkKernelIsFocusStacking(name.constData()));
        // None of the fusion kernels counts as a detail-remove kernel.
        EXPECT_EQ(0, RZ_UI_checkKernelIsDetailRemove(name.constData()));
    }
}

TEST_F(HdrOperators, DisplayOrderAndDefaultBlockPerOperator)
{
    for (int row = 0; row < builtIn.Count(); ++row) {
        SCOPED_TRACE("operator row " + std::to_string(row));
        const SHDROperator& op = builtIn.Operators()[row];
        const QVector<int> order = CHDROperatorDefinitions::SliderSlotsInDisplayOrder(op);
        // Page 0 shows only "Kontrastgrenze"; the others Radius, Focus Glättung,
        // Kontrastgrenze, Halo-Ausgleich. The hidden slot 2 never shows.
        EXPECT_EQ(row == 0 ? QVector<int>({3}) : QVector<int>({0, 4, 3, 1}), order);

        FusionParameterBlock block;
        std::memset(&block, 0x7f, sizeof(block));  // the block must be cleared first
        CHDROperatorDefinitions::DefaultParameterBlock(op, block);
        SExpectedParameter expected[5];
        expectedParameters(row, expected);
        for (int r = 0; r < RZ_FUSION_PARAMETER_ROWS; ++r)
            for (int c = 0; c < RZ_FUSION_PARAMETER_COLUMNS; ++c) {
                // Only column 0 of a visible slot among rows 0 to 4 holds a default; every other
                // cell must read 0, so on row 0 the whole block is zero, since its one visible
                // slot defaults to 0.
                const bool slider = r < 5 && c == 0 && expected[r].visible;
                const float want = slider ? expected[r].defaultValue : 0.0f;
                ASSERT_EQ(want, block.p[r][c]) << "row " << r << " column " << c;
            }

        SOperator record;
        CHDROperatorDefinitions::ToOperator(op, record);
        EXPECT_EQ(op.sKernel, record.sKernelName);
        // The record's hash is the Qt hash of the kernel name, cut to 32 bits.
        EXPECT_EQ(static_cast<uint32_t>(qHash(op.sKernel)), record.uiHash);
        EXPECT_EQ(op.sName, record.sDisplayName);  // no translation installed
        ASSERT_EQ(5, record.parameters.size());
        for (int slot = 0; slot < 5; ++slot) {
            EXPECT_EQ(eSLIDER, record.parameters[slot].eType);
            // Each record slot is a slider whose first value equals column 0 of the default block.
            EXPECT_EQ(block.p[slot][0], record.parameters[slot].pfValues[0]);
        }
    }
}

TEST_F(HdrOperators, TranslationFallsBackToSourceText)
{
    // With no translation loaded, Translate returns its input unchanged, and the tooltip key is
    // "tooltip " followed by the kernel name.
    EXPECT_EQ(u8("Focus Glättung"), CHDROperatorDefinitions::Translate(u8("Focus Glättung")));
    EXPECT_EQ(u8("tooltip RZ_calcPixelHDRfocusstackmce"),
              CHDROperatorDefinitions::KernelTooltipKey(u8("RZ_calcPixelHDRfocusstackmce")));
}

// ---- acceptance rules -------------------------------------------------------------------

TEST_F(HdrOperators, HiddenAndLaterVersionOperatorsLeaveNoRow)
{
    // Six operators: A is kept; B is hidden; C has version 301, which is too new; D at 300 is
    // kept; E's version "abc" reads as 0 and is kept; F's visible value "yes" is not accepted; so
    // three rows remain, in document order.
    const QByteArray xml = document(operatorXml("1", "0", "A") + operatorXml("0", "100", "B") +
                                    operatorXml("1", "301", "C") + operatorXml("1", "300", "D") +
                                    operatorXml("1", "abc", "E") + operatorXml("yes", "0", "F"));
    CHDROperatorDefinitions defs;
    ASSERT_EQ(CHDROperatorDefinitions::eOK, defs.LoadFromData(xml));
    ASSERT_EQ(3, defs.Count());
    EXPECT_EQ(u8("A"), defs.Operators()[0].sKernel);
    EXPECT_EQ(u8("D"), defs.Operators()[1].sKernel);  // 300 is still accepted
    EXPECT_EQ(300, defs.Operators()[1].iVersion);
    EXPECT_EQ(u8("E"), defs.Operators()[2].sKernel);  // a version that is no integer reads 0
    EXPECT_EQ(0, defs.Operators()[2].iVersion);
    // A hidden operator leaves no row, so its kernel is not found.
    EXPECT_EQ(-1, defs.FindKernel(u8("B")));
}

TEST_F(HdrOperators, SlotsFollowDocumentOrderWhateverIsShown)
{
    // Slot 0 hidden, slot 1 no slider type, slot 2 order out of range, slots 3 and 4 share
    // an order, slot 5 shown first; unknown elements and attributes are ignored.
    const QByteArray xml = document(
        "<operator visible=\"1\" version=\"0\" name=\"N\" kernel=\"K\" whiteopacity=\"400\""
        " extra=\"x\"><note/>"
        "<parameter visible=\"0\" order=\"0\" type=\"slider\" min=\"0\" max=\"100\" default=\"0.5\"/>"
        "<parameter visible=\"1\" order=\"1\" type=\"knob\" min=\"0\" max=\"100\" default=\"0.5\"/>"
        "<parameter visible=\"1\" order=\"6\" type=\"slider\" min=\"0\" max=\"100\" default=\"0.5\"/>"
        "<parameter visible=\"1\" order=\"2\" type=\"slider\" min=\"0\" max=\"100\" default=\"0.50\""
        " grating=\"5\"/>"
        "<parameter visible=\"1\" order=\"2\" type=\"slider\" min=\"0\" max=\"100\" default=\"1\"/>"
        "<parameter visible=\"1\" order=\"0\" type=\"slider\" min=\"-50\" max=\"50\" default=\"0.333\"/>"
        "</operator>");
    CHDROperatorDefinitions defs;
    ASSERT_EQ(CHDROperatorDefinitions::eOK, defs.LoadFromData(xml));
    ASSERT_EQ(1, defs.Count());
    const SHDROperator& op = defs.Operators()[0];
    // The input white opacity of 400 comes out as 255.
    EXPECT_EQ(255, op.iWhiteOpacity);  // an alpha is held inside 0..255
    ASSERT_EQ(6, op.parameters.size());
    EXPECT_EQ(5, op.parameters[3].iGrating);
    EXPECT_FALSE(op.parameters[1].IsSlider());
    // Slot 5 (order 0) comes first, then slots 3 and 4, which share order 2 and keep document
    // order; slot 2 (order 6) is off the page, slot 0 is hidden and slot 1 is no slider.
    EXPECT_EQ(QVector<int>({5, 3, 4}), CHDROperatorDefinitions::SliderSlotsInDisplayOrder(op));

    FusionParameterBlock block;
    CHDROperatorDefinitions::DefaultParameterBlock(op, block);
    EXPECT_EQ(0.0f, block.p[0][0]);  // hidden
    EXPECT_EQ(0.0f, block.p[1][0]);  // not a slider
    EXPECT_EQ(0.5f, block.p[2][0]);  // a slider off the page still holds its value
    EXPECT_EQ(0.5f, block.p[3][0]);
    EXPECT_EQ(1.0f, block.p[4][0]);  // 101 is held at the maximum
    // -50 + trunc(101 * 0.333) = -17 -> 33 / 100
    EXPECT_EQ(0.33f, block.p[5][0]);
}

TEST_F(HdrOperators, SliderPositionFollowsTheSliderRules)
{
    // Positions follow min + trunc(101 × x), held inside 0..100 and divided by 100: 0.999 gives
    // trunc(100.9) = 100, so 1.0; 0.333 gives 33, so 0.33; 1.0 gives 101, held at 100; -0.2 and
    // 2.0 are held at 0 and 1.
    SHDROperatorParameter p;
    p.iMin = 0;
    p.iMax = 100;
    struct {
        float x;
        float expected;
    } const cases[] = {{0.0f, 0.0f},   {0.01f, 0.01f}, {0.1f, 0.1f}, {0.15f, 0.15f},
                       {0.5f, 0.5f},   {1.0f, 1.0f},   {-0.2f, 0.0f}, {2.0f, 1.0f},
                       {0.999f, 1.0f}, {0.333f, 0.33f}};
    for (const auto& c : cases)
        EXPECT_EQ(c.expected, CHDROperatorDefinitions::SliderPosition(p, c.x)) << "x " << c.x;

    p.iGrating = 10;
    EXPECT_EQ(0.3f, CHDROperatorDefinitions::SliderPosition(p, 0.26f));  // 26 -> 30
    p.iGrating = 0;
    p.iMax = 0;  // an empty range gives no position instead of a division by zero
    EXPECT_EQ(0.0f, CHDROperatorDefinitions::SliderPosition(p, 0.5f));
}

TEST_F(HdrOperators, MoreThanElevenParametersKeepElevenSlots)
{
    // Thirteen visible sliders with orders 0 to 12, two more than an operator can keep.
    QByteArray body = "<operator visible=\"1\" version=\"0\" name=\"N\" kernel=\"K\" "
                      "whiteopacity=\"0\">";
    for (int i = 0; i < 13; ++i)
        body += "<parameter visible=\"1\" order=\"" + QByteArray::number(i) +
                "\" type=\"slider\" min=\"0\" max=\"100\" default=\"0.5\"/>";
    body += "</operator>";
    CHDROperatorDefinitions defs;
    // Capture starts before loading so the reader's warning on stdout is caught.
    testing::internal::CaptureStdout();
    ASSERT_EQ(CHDROperatorDefinitions::eOK, defs.LoadFromData(document(body)));
    const std::string out = testing::internal::GetCapturedStdout();
    ASSERT_EQ(1, defs.Count());
    // Only the first HDR_OPERATOR_MAX_SLOTS parameters survive, and the converted record has the
    // same number of slots.
    EXPECT_EQ(HDR_OPERATOR_MAX_SLOTS, defs.Operators()[0].parameters.size());
    EXPECT_NE(std::string::npos, out.find("more than 11 parameters")) << out;

    SOperator record;
    CHDROperatorDefinitions::ToOperator(defs.Operators()[0], record);
    EXPECT_EQ(HDR_OPERATOR_MAX_SLOTS, record.parameters.size());
}

// ---- malformed and missing input ----------------------------------------------------------

TEST_F(HdrOperators, MalformedXmlReportsOneLineAndLeavesNoOperators)
{
    // Each case breaks the XML in a different way: no bytes, plain text, a cut-off document, an
    // unclosed tag, two roots and an unquoted attribute value.
    struct {
        const char* label;
        QByteArray xml;
    } const cases[] = {
        {"empty", QByteArray()},
        {"not xml", QByteArray("operators, but not XML")},
        {"truncated", document(operatorXml("1", "0", "A")).left(120)},
        {"mismatched tag", QByteArray("<operators><operator></operators>")},
        {"two roots", QByteArray("<operators/><operators/>")},
        {"bad attribute", QByteArray("<operators><operator visible=1/></operators>")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        CHDROperatorDefinitions defs;
        // A good load comes first, so the test can show that a failed load also drops the
        // operators it had.
        ASSERT_EQ(CHDROperatorDefinitions::eOK,
                  defs.LoadFromData(document(operatorXml("1", "0", "A"))));
        ASSERT_EQ(1, defs.Count());

        testing::internal::CaptureStdout();
        EXPECT_EQ(CHDROperatorDefinitions::ePARSE_ERROR, defs.LoadFromData(c.xml));
        const std::string out = testing::internal::GetCapturedStdout();
        EXPECT_EQ(0, defs.Count());  // the earlier operators are gone
        EXPECT_FALSE(defs.ErrorMessage().isEmpty());
        // The printed line is built from the same message, line and column the reader gives back,
        // so the text and the accessors must agree.
        const std::string expected = "ERROR in HDROperators.xml: " +
                                     defs.ErrorMessage().toStdString() + " at line " +
                                     std::to_string(defs.ErrorLine()) + " column " +
                                     std::to_string(defs.ErrorColumn()) + "\n";
        EXPECT_EQ(expected, out);
    }
}

TEST_F(HdrOperators, WellFormedButForeignDocumentGivesNoOperators)
{
    CHDROperatorDefinitions defs;
    // A well-formed document with another root and no operator elements loads as eOK but holds no
    // operators.
    EXPECT_EQ(CHDROperatorDefinitions::eOK,
              defs.LoadFromData("<presets><preset name=\"x\"/></presets>"));
    EXPECT_EQ(0, defs.Count());
}

TEST_F(HdrOperators, MissingFileGivesNoMessageAndNoOperators)
{
    CHDROperatorDefinitions defs;
    testing::internal::CaptureStdout();
    // A missing resource and a missing file path both return eOPEN_FAILED without printing
    // anything.
    EXPECT_EQ(CHDROperatorDefinitions::eOPEN_FAILED,
              defs.Load(QStringLiteral(":/operators/NoSuchFile.xml")));
    EXPECT_EQ(CHDROperatorDefinitions::eOPEN_FAILED,
              defs.Load(QStringLiteral("/nonexistent/HDROperators.xml")));
    EXPECT_EQ("", testing::internal::GetCapturedStdout());
    EXPECT_EQ(0, defs.Count());
}

}  // namespace
