// Reader of the post-processing operator definitions: the built-in catalogue as read,
// acceptance and duplicate rules, the fixed control order, attribute conversion, texture
// needs, malformed files, add-on file names and the timing lines.

#include "model/ppoperatordefinitions.h"

#include "engine/core/RZ_memory.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <string>

namespace {

// Reads literals as UTF-8 so that expected names such as "Intensität" match the reader's QString
// fields; a Latin-1 read would turn each UTF-8 byte into its own character.
QString u8(const char* text)
{
    return QString::fromUtf8(text);
}

// A parse failure is only a non-fatal expectation, so the test keeps going with whatever document
// setContent left behind.
QDomDocument parse(const QString& xml)
{
    QDomDocument document;
    EXPECT_TRUE(document.setContent(xml));
    return document;
}

// Example: operatorXml("K", "visible=\"1\"") gives <operator kernel="K" name="N K" type="color"
// visible="1"></operator>. The multi-argument arg fills %1 to %3 in one pass, so a "%" inside the
// attributes or body (such as unit="%") is not taken as a placeholder.
QString operatorXml(const QString& kernel, const QString& attributes, const QString& body = {})
{
    return QStringLiteral("<operator kernel=\"%1\" name=\"N %1\" type=\"color\" %2>%3</operator>")
        .arg(kernel, attributes, body);
}

// The <operators> root is only a wrapper; OperatorElementsAtAnyDepthInDocumentOrder shows that
// operator elements are found under any root and at any depth.
QString documentXml(const QString& operators)
{
    return QStringLiteral("<operators>") + operators + QStringLiteral("</operators>");
}

// The kernels list is passed by reference and grows across calls, so a test can read several
// documents in turn and have kernels seen earlier count as duplicates.
QVector<SPPOperatorDefinition> readXml(const QString& xml, QStringList& kernels,
                                       SPPReadTimes* times = nullptr)
{
    return CPPOperatorDefinitions::ReadDocument(parse(xml), kernels, times);
}

// Loads the built-in definitions from the resource path. A failed load is only an expectation, so
// reading then goes on from the document as it stands.
QVector<SPPOperatorDefinition> readBuiltIn(QStringList& kernels, SPPReadTimes* times = nullptr)
{
    QDomDocument document;
    EXPECT_TRUE(CPPOperatorDefinitions::LoadDocument(
        QString::fromLatin1(CPPOperatorDefinitions::RESOURCE_PATH), document));
    return CPPOperatorDefinitions::ReadDocument(document, kernels, times);
}

// Returns the first operator with a matching kernel, or nullptr when none matches. The pointer
// points into ops and is valid only while that vector lives unchanged.
const SPPOperatorDefinition* find(const QVector<SPPOperatorDefinition>& ops, const char* kernel)
{
    for (const SPPOperatorDefinition& op : ops)
        if (op.sKernel == QLatin1String(kernel))
            return &op;
    return nullptr;
}

}  // namespace

// ---- the built-in file -------------------------------------------------------------------

TEST(PPOperatorDefinitions, BuiltInFileGivesTheCatalogueInFileOrder)
{
    // The list starts empty, so after the read it holds just the taken kernels, which the loop
    // below checks one by one against the operators in file order.
    QStringList kernels;
    const QVector<SPPOperatorDefinition> ops = readBuiltIn(kernels);
    // Fatal here because first(), last() and ops[1] below need a non-empty vector.
    ASSERT_EQ(72, ops.size());
    EXPECT_EQ(72, kernels.size());
    EXPECT_EQ(u8("RZ_calcPixelTMfattal"), ops.first().sKernel);
    EXPECT_EQ(u8("RZ_calcPixel3ddof"), ops.last().sKernel);
    EXPECT_EQ(u8("RZ_calcPixelMaskRemove"), ops[1].sKernel);
    for (int i = 0; i < ops.size(); ++i)
        EXPECT_EQ(kernels[i], ops[i].sKernel);

    // Types in the order of their first appearance.
    QStringList types;
    // Collects each type string once, in order of first appearance. It also checks that every
    // operator's numeric eType equals what TypeCode gives for its type string.
    for (const SPPOperatorDefinition& op : ops) {
        if (!types.contains(op.sType))
            types << op.sType;
        EXPECT_EQ(CPPOperatorDefinitions::TypeCode(op.sType), op.eType) << op.sType.toStdString();
    }
    EXPECT_EQ(QStringList({"tonemapping", "mask", "enhance", "geometry", "exposure", "color",
                           "smooth", "artwork"}),
              types);

    // Control totals of the 72 taken operators.
    int sliders = 0, hiddenSliders = 0, radius = 0, texture = 0, splines = 0, colours = 0,
        positions = 0, lines = 0, hiddenBlend = 0;
    // Counts every control of every operator, hidden ones included. Sliders also tally their
    // hidden, radius and texture flags; combos count only when hidden.
    for (const SPPOperatorDefinition& op : ops) {
        for (const SPPControlDefinition& c : op.controls) {
            switch (c.eKind) {
            case eSLIDER:
                ++sliders;
                hiddenSliders += c.bVisible ? 0 : 1;
                radius += c.bRadius ? 1 : 0;
                texture += c.bTexture ? 1 : 0;
                break;
            case eSPLINE: ++splines; break;
            case eCOLOR: ++colours; break;
            case ePOS: ++positions; break;
            case eLINE: ++lines; break;
            case eCOMBO: hiddenBlend += c.bVisible ? 0 : 1; break;
            default: break;
            }
        }
    }
    // These kind totals are the same numbers the timing test counts per step (203 sliders, 25
    // splines, 2 lines, 8 positions, 12 colours), so hidden controls are built and timed like
    // visible ones.
    EXPECT_EQ(203, sliders);
    EXPECT_EQ(15, hiddenSliders);
    EXPECT_EQ(12, radius);
    EXPECT_EQ(1, texture);
    EXPECT_EQ(25, splines);
    EXPECT_EQ(12, colours);
    EXPECT_EQ(8, positions);
    EXPECT_EQ(2, lines);
    EXPECT_EQ(9, hiddenBlend);  // the mask operators
}

TEST(PPOperatorDefinitions, FattalIsReadWithControlsInBuildOrderAndItsTemplate)
{
    QStringList kernels;
    const QVector<SPPOperatorDefinition> ops = readBuiltIn(kernels);
    ASSERT_FALSE(ops.isEmpty());
    // Fattal is the first operator in the built-in file.
    const SPPOperatorDefinition& fattal = ops.first();
    EXPECT_EQ(u8("Tonemapping Fattal"), fattal.sName);
    EXPECT_TRUE(fattal.bCalcGradation);
    EXPECT_TRUE(fattal.bPanorama);
    // The file writes sliders first and combo, geometry last; the reader builds combo and
    // geometry first.
    const QVector<int32_t> kinds = {eCOMBO, eGEO, eSLIDER, eSLIDER, eSLIDER,
                                    eSLIDER, eSLIDER, eSPLINE};
    // Fatal so that the index loop and the fixed indices 2, 3 and 7 below stay in range.
    ASSERT_EQ(kinds.size(), fattal.controls.size());
    for (int i = 0; i < kinds.size(); ++i) {
        EXPECT_EQ(kinds[i], fattal.controls[i].eKind) << i;
        EXPECT_TRUE(fattal.controls[i].bVisible) << i;
    }
    // Index 2 is the first slider, because the reader puts the combo at 0 and the geometry at 1.
    const SPPControlDefinition& r = fattal.controls[2];
    EXPECT_EQ(u8("Radius"), r.sName);
    EXPECT_EQ(u8("px"), r.sUnit);
    EXPECT_EQ(1, r.iMin);
    EXPECT_EQ(500, r.iMax);
    EXPECT_FLOAT_EQ(0.5f, r.fDefault);
    EXPECT_TRUE(r.bRadius);
    EXPECT_FALSE(r.HasGrooveStyle());  // a single blank
    EXPECT_EQ(u8("Intensität"), fattal.controls[3].sName);
    EXPECT_FLOAT_EQ(0.65f, fattal.controls[3].fDefault);
    // Index 7 is the spline, the last control in build order.
    EXPECT_EQ(1u, fattal.controls[7].uiCategory);
    EXPECT_EQ(1u, fattal.controls[7].uiDefault);

    // The template starts out inactive with three stale parameters, to show that ToTemplate clears
    // the parameters, sets bActive and copies kernel, hash, name and flags over.
    SOperator t;
    t.parameters.resize(3);
    t.bActive = false;
    fattal.ToTemplate(t);
    EXPECT_EQ(u8("RZ_calcPixelTMfattal"), t.sKernelName);
    EXPECT_EQ(OperatorEffectId(t.sKernelName), t.uiHash);
    EXPECT_EQ(u8("Tonemapping Fattal"), t.sDisplayName);  // no translator installed
    // Fattal's type is tonemapping, which has code 0.
    EXPECT_EQ(0, t.eType);
    EXPECT_TRUE(t.bActive);
    EXPECT_TRUE(t.bCalcGradation);
    EXPECT_FALSE(t.bCalcBW);
    EXPECT_TRUE(t.bPanorama);
    EXPECT_TRUE(t.parameters.isEmpty());
}

TEST(PPOperatorDefinitions, BuiltInTellingRows)
{
    QStringList kernels;
    const QVector<SPPOperatorDefinition> ops = readBuiltIn(kernels);
    // Each bool flag adds 0 or 1, so every sum is the number of operators with that flag set.
    int readBW = 0, calcBW = 0, gradation = 0, noPano = 0;
    for (const SPPOperatorDefinition& op : ops) {
        readBW += op.bReadBWPoint;
        calcBW += op.bCalcBW;
        gradation += op.bCalcGradation;
        noPano += op.bPanorama ? 0 : 1;
        // No built-in operator asks for a precalculated smooth.
        EXPECT_EQ(0, op.iprecalcSmooth);
    }
    EXPECT_EQ(1, readBW);
    EXPECT_EQ(1, calcBW);
    EXPECT_EQ(1, gradation);
    // 20 of the 72 built-in operators are not marked for panorama.
    EXPECT_EQ(20, noPano);
    ASSERT_TRUE(find(ops, "RZ_calcPixelautomaticbwpoint"));
    EXPECT_TRUE(find(ops, "RZ_calcPixelautomaticbwpoint")->bReadBWPoint);
    // Dereferenced without a check; this needs the whitebalance kernel in the built-in file, and a
    // missing one would crash instead of failing.
    EXPECT_TRUE(find(ops, "RZ_calcPixelWhitebalance")->bCalcBW);
    // Each of these three operators has only the two controls the reader always builds first, with
    // no sliders or other controls.
    for (const char* bare : {"RZ_calcPixelMaskRemove", "RZ_calcPixelautomaticbwpoint",
                             "RZ_calcPixelNegative"})
        EXPECT_EQ(2, find(ops, bare)->controls.size()) << bare;

    // 3ddof is the last operator, and its controls[2] is the only texture slider counted in the
    // catalogue test.
    const SPPOperatorDefinition* dof = find(ops, "RZ_calcPixel3ddof");
    ASSERT_TRUE(dof);
    const SPPControlDefinition& typ = dof->controls[2];
    EXPECT_EQ(u8("Typ"), typ.sName);
    EXPECT_TRUE(typ.bTexture);
    EXPECT_EQ(550, typ.iMin);
    EXPECT_EQ(581, typ.iMax);
}

// ---- acceptance and duplicates -----------------------------------------------------------

TEST(PPOperatorDefinitions, VisibleAndVersionDecideWhatIsTaken)
{
    // Rules shown by the table: visible must be exactly the text "1" (not "true" and not " 1"); a
    // version is taken up to 3 and refused from 4; a missing, non-numeric or negative version is
    // taken.
    struct {
        const char* attributes;
        bool taken;
    } const cases[] = {
        {"visible=\"1\" version=\"0\"", true},
        {"visible=\"1\" version=\"3\"", true},
        {"visible=\"1\" version=\"4\"", false},
        {"visible=\"1\" version=\"14\"", false},
        {"visible=\"1\"", true},                  // no version counts as 0
        {"visible=\"1\" version=\"new\"", true},  // not a number counts as 0
        {"visible=\"1\" version=\"-2\"", true},
        {"visible=\"true\" version=\"0\"", false},
        {"visible=\" 1\" version=\"0\"", false},
        {"visible=\"0\" version=\"0\"", false},
        {"version=\"0\"", false},
    };
    // Each case uses its own kernels list, so the repeated kernel "K" is never a duplicate from an
    // earlier case.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.attributes);
        QStringList kernels;
        const auto ops = readXml(documentXml(operatorXml("K", QString::fromLatin1(c.attributes))),
                                 kernels);
        EXPECT_EQ(c.taken ? 1 : 0, ops.size());
        // Only a taken operator adds its kernel to the list.
        EXPECT_EQ(c.taken ? 1 : 0, kernels.size());
    }
}

TEST(PPOperatorDefinitions, FirstDefinitionOfAKernelWinsAcrossDocuments)
{
    QStringList kernels;
    // After this read, kernels holds the 72 built-in kernels, which makes them already known to
    // the add-on read below.
    const auto builtIn = readBuiltIn(kernels);
    ASSERT_EQ(72, builtIn.size());

    // An add-on brings a known kernel (with a texture slider) and a new one; the same new
    // kernel twice in one file is taken once.
    const QString addOn = documentXml(
        operatorXml("RZ_calcPixelTMfattal", "visible=\"1\" version=\"0\"",
                    "<slider visible=\"1\" version=\"0\" min=\"700\" max=\"710\" "
                    "hastexture=\"1\"/>") +
        operatorXml("RZ_calcPixelNew", "visible=\"1\" version=\"0\"") +
        operatorXml("RZ_calcPixelNew", "visible=\"1\" version=\"1\""));
    // The Fattal entry is dropped as known, the first RZ_calcPixelNew is taken, and its version-1
    // repeat is dropped as a duplicate. So one operator comes back, and the list grows from 72 to
    // 73 with the new kernel at the end.
    const auto added = readXml(addOn, kernels);
    ASSERT_EQ(1, added.size());
    EXPECT_EQ(u8("RZ_calcPixelNew"), added[0].sKernel);
    EXPECT_EQ(u8("N RZ_calcPixelNew"), added[0].sName);
    EXPECT_EQ(73, kernels.size());
    EXPECT_EQ(u8("RZ_calcPixelNew"), kernels.last());

    // Operators without a kernel: the first is taken with an empty name, the next skipped.
    const auto unnamed = readXml(
        QStringLiteral("<o><operator visible=\"1\"/><operator visible=\"1\"/></o>"), kernels);
    // A missing kernel attribute reads as an empty kernel. That empty name is recorded like any
    // other kernel, so the second kernel-less operator counts as its duplicate.
    ASSERT_EQ(1, unnamed.size());
    EXPECT_TRUE(unnamed[0].sKernel.isEmpty());
}

TEST(PPOperatorDefinitions, OperatorElementsAtAnyDepthInDocumentOrder)
{
    QStringList kernels;
    // A, B and C sit at three different depths and must come out in document order.
    const auto ops = readXml(
        QStringLiteral("<root><group>%1</group>%2<deep><more>%3</more></deep></root>")
            .arg(operatorXml("A", "visible=\"1\""), operatorXml("B", "visible=\"1\""),
                 operatorXml("C", "visible=\"1\"")),
        kernels);
    EXPECT_EQ(QStringList({"A", "B", "C"}), kernels);
    EXPECT_EQ(3, ops.size());
}

// ---- controls -----------------------------------------------------------------------------

TEST(PPOperatorDefinitions, ControlsAreBuiltKindByKindAndKeepHiddenOnes)
{
    // The body mixes kinds on purpose. The reader regroups them as combo, geometry, sliders, line,
    // position, splines, colour, and within a kind keeps file order (s1, s2, s3).
    const QString body = QStringLiteral(
        "<color visible=\"1\" name=\"c1\" r=\"0.25\" g=\"0.5\" b=\"1\"/>"
        "<spline visible=\"1\" name=\"s1\" category=\"1\" default=\"4\" color=\"2\"/>"
        "<slider visible=\"1\" name=\"a\" low=\"l\" high=\"h\" unit=\"%\" min=\"-5\" max=\"7\" "
        "default=\"0.25\" grating=\"2\" style=\"stop:0 #000\" isradius=\"1\" tooltip=\"t\"/>"
        "<position visible=\"1\" name=\"p\" type=\"3\" x=\"0.1\" y=\"0.9\"/>"
        "<geometry visible=\"1\"/>"
        "<slider visible=\"1\" version=\"4\" name=\"b\" min=\"x\" max=\"10\" default=\"?\"/>"
        "<line visible=\"1\" name=\"ln\" x1=\"0.1\" y1=\"0.2\" x2=\"0.3\" y2=\"0.4\"/>"
        "<combo visible=\"0\"/>"
        "<spline visible=\"1\" name=\"s2\" color=\"red\"/>"
        "<spline visible=\"1\" name=\"s3\"/>");
    QStringList kernels;
    // The "%" in the slider's unit attribute passes through the one-pass arg unchanged.
    const auto ops = readXml(documentXml(operatorXml("K", "visible=\"1\"", body)), kernels);
    ASSERT_EQ(1, ops.size());
    const QVector<SPPControlDefinition>& c = ops[0].controls;
    const QVector<int32_t> kinds = {eCOMBO, eGEO, eSLIDER, eSLIDER, eLINE, ePOS,
                                    eSPLINE, eSPLINE, eSPLINE, eCOLOR};
    ASSERT_EQ(kinds.size(), c.size());
    for (int i = 0; i < kinds.size(); ++i)
        EXPECT_EQ(kinds[i], c[i].eKind) << i;

    EXPECT_FALSE(c[0].bVisible);  // combo "visible" "0"
    EXPECT_TRUE(c[1].bVisible);
    // Slider a: every attribute converted.
    EXPECT_TRUE(c[2].bVisible);
    EXPECT_EQ(u8("a"), c[2].sName);
    EXPECT_EQ(u8("l"), c[2].sLow);
    EXPECT_EQ(u8("h"), c[2].sHigh);
    EXPECT_EQ(u8("%"), c[2].sUnit);
    EXPECT_EQ(u8("t"), c[2].sTooltip);
    EXPECT_EQ(-5, c[2].iMin);
    EXPECT_EQ(7, c[2].iMax);
    EXPECT_FLOAT_EQ(0.25f, c[2].fDefault);
    EXPECT_EQ(2, c[2].iGrating);
    EXPECT_TRUE(c[2].HasGrooveStyle());
    EXPECT_TRUE(c[2].bRadius);
    EXPECT_FALSE(c[2].bTexture);
    // Slider b: of a later version, so hidden but kept; numbers that do not parse read 0.
    EXPECT_FALSE(c[3].bVisible);
    // min="x" and default="?" do not parse, so both read 0, while max="10" parses normally.
    EXPECT_EQ(0, c[3].iMin);
    EXPECT_EQ(10, c[3].iMax);
    EXPECT_FLOAT_EQ(0.0f, c[3].fDefault);
    EXPECT_FALSE(c[3].HasGrooveStyle());
    // Line, position, splines, colour.
    EXPECT_FLOAT_EQ(0.1f, c[4].fX1);
    EXPECT_FLOAT_EQ(0.2f, c[4].fY1);
    EXPECT_FLOAT_EQ(0.3f, c[4].fX2);
    EXPECT_FLOAT_EQ(0.4f, c[4].fY2);
    EXPECT_EQ(3u, c[5].uiPositionType);
    EXPECT_FLOAT_EQ(0.1f, c[5].fX);
    EXPECT_FLOAT_EQ(0.9f, c[5].fY);
    EXPECT_EQ(u8("s1"), c[6].sName);
    EXPECT_EQ(1u, c[6].uiCategory);
    EXPECT_EQ(4u, c[6].uiDefault);
    EXPECT_EQ(2u, c[6].uiColorMode);
    EXPECT_EQ(0u, c[7].uiColorMode);  // "red" is not a number
    EXPECT_EQ(0u, c[8].uiColorMode);  // absent
    EXPECT_FLOAT_EQ(0.25f, c[9].fR);
    EXPECT_FLOAT_EQ(0.5f, c[9].fG);
    EXPECT_FLOAT_EQ(1.0f, c[9].fB);
}

TEST(PPOperatorDefinitions, MoreControlsThanKernelRowsAreCutWithOneWarning)
{
    // There are 14 sliders and a combo written last. Only 11 controls are kept: the combo goes
    // first and then s0..s9, so s10..s13 are cut even though the combo came after them in the
    // file.
    QString body;
    for (int i = 0; i < 14; ++i)
        body += QStringLiteral("<slider visible=\"1\" name=\"s%1\"/>").arg(i);
    body += QStringLiteral("<combo visible=\"1\"/>");
    QStringList kernels;
    // Stdout is captured to check that the cut produces exactly one warning line, not one per
    // dropped slider.
    testing::internal::CaptureStdout();
    const auto ops = readXml(documentXml(operatorXml("K", "visible=\"1\"", body)), kernels);
    const std::string out = testing::internal::GetCapturedStdout();
    ASSERT_EQ(1, ops.size());
    ASSERT_EQ(11, ops[0].controls.size());
    EXPECT_EQ(eCOMBO, ops[0].controls[0].eKind);
    EXPECT_EQ(u8("s9"), ops[0].controls[10].sName);
    EXPECT_EQ("WARNING in PPOperators.xml: operator K has more than 11 parameters, the rest "
              "are ignored\n",
              out);
}

// The unknown type "sparkle" keeps its raw text in sType, but its code falls back to 0 even though
// TypeCode itself returns -1 for it.
TEST(PPOperatorDefinitions, UnknownTypeReadsAsToneMapping)
{
    QStringList kernels;
    const auto ops = readXml(
        QStringLiteral("<o><operator visible=\"1\" kernel=\"K\" type=\"sparkle\"/></o>"), kernels);
    ASSERT_EQ(1, ops.size());
    EXPECT_EQ(0, ops[0].eType);
    EXPECT_EQ(u8("sparkle"), ops[0].sType);
    EXPECT_EQ(-1, CPPOperatorDefinitions::TypeCode(u8("sparkle")));
}

TEST(PPOperatorDefinitions, TypeColours)
{
    // All type colours share alpha 28. Codes 7 and 8 both map to the same grey.
    EXPECT_EQ(QColor(255, 127, 57, 28), CPPOperatorDefinitions::TypeColor(0));
    EXPECT_EQ(QColor(57, 99, 255, 28), CPPOperatorDefinitions::TypeColor(4));
    EXPECT_EQ(QColor(128, 128, 128, 28), CPPOperatorDefinitions::TypeColor(7));
    EXPECT_EQ(QColor(128, 128, 128, 28), CPPOperatorDefinitions::TypeColor(8));
    EXPECT_EQ(7, CPPOperatorDefinitions::TypeCode(u8("mask")));
    EXPECT_EQ(6, CPPOperatorDefinitions::TypeCode(u8("artwork")));
}

// ---- texture needs -----------------------------------------------------------------------

TEST(PPOperatorDefinitions, TextureSlidersFlagTheirSlotsEvenWhenHidden)
{
    // A case with first greater than last (1, 0) expects no slot to be flagged. The last case
    // expects flagging to stop at RZ_TEXTURE_SLOTS - 1 even though max is far beyond it.
    struct {
        const char* label;
        const char* slider;
        int first, last;  // flagged range, first > last for none
    } const cases[] = {
        {"hidden 900..917", "visible=\"0\" min=\"900\" max=\"917\" hastexture=\"1\"", 900, 917},
        {"visible 3ddof range", "visible=\"1\" min=\"550\" max=\"581\" hastexture=\"1\"", 550, 581},
        {"min above max", "visible=\"1\" min=\"20\" max=\"10\" hastexture=\"1\"", 1, 0},
        {"no texture", "visible=\"1\" min=\"20\" max=\"30\" hastexture=\"0\"", 1, 0},
        {"past the registry", "visible=\"1\" min=\"1020\" max=\"2000000000\" hastexture=\"1\"",
         1020, RZ_TEXTURE_SLOTS - 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // The texture-needed flags are global engine state and FlagNeededTextures only sets them,
        // so each case starts from all zeros.
        for (int s = 0; s < RZ_TEXTURE_SLOTS; ++s)
            RZ_UI_SetTextureNeeded(s, 0);
        QStringList kernels;
        const auto ops = readXml(
            documentXml(operatorXml("K", "visible=\"1\"",
                                    QStringLiteral("<slider %1/>").arg(QLatin1String(c.slider)))),
            kernels);
        ASSERT_EQ(1, ops.size());
        // This also flags slots for the hidden slider of the first case.
        CPPOperatorDefinitions::FlagNeededTextures(ops[0]);
        int flagged = 0;
        for (int s = 0; s < RZ_TEXTURE_SLOTS; ++s) {
            const bool expected = s >= c.first && s <= c.last;
            EXPECT_EQ(expected ? 1 : 0, RZ_UI_GetTextureNeeded(s)) << s;
            flagged += RZ_UI_GetTextureNeeded(s);
        }
        // The total catches flags outside the range. For example, 550..581 must give 32 flagged
        // slots.
        EXPECT_EQ(c.first <= c.last ? c.last - c.first + 1 : 0, flagged);
    }
    // Cleared again so later tests do not see flags set here.
    for (int s = 0; s < RZ_TEXTURE_SLOTS; ++s)
        RZ_UI_SetTextureNeeded(s, 0);
}

// ---- files ---------------------------------------------------------------------------------

TEST(PPOperatorDefinitions, MalformedFileIsReportedAndReadAsParsed)
{
    // The temporary directory and its file are removed when dir goes out of scope.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("broken.xml"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The file ends inside the second operator's visible attribute, so the XML is not well-formed.
    file.write("<operators><operator visible=\"1\" kernel=\"A\"/><operator visible=");
    file.close();

    QDomDocument document;
    testing::internal::CaptureStdout();
    // The malformed file still loads as true, with the error printed to stdout. A false result
    // comes only for the missing file below.
    EXPECT_TRUE(CPPOperatorDefinitions::LoadDocument(path, document));
    const std::string out = testing::internal::GetCapturedStdout();
    // rfind with position 0 returns 0 only when the output starts with the given prefix, which
    // includes the file name without its directory.
    EXPECT_EQ(0u, out.rfind("ERROR in broken.xml: ", 0)) << out;
    EXPECT_NE(std::string::npos, out.find(" at line 1 column ")) << out;

    // Whatever the parser kept is read; nothing crashes.
    QStringList kernels;
    const auto ops = CPPOperatorDefinitions::ReadDocument(document, kernels);
    // The partial parse may keep operator A or nothing, so at most one operator is read.
    EXPECT_LE(ops.size(), 1);

    QDomDocument missing;
    EXPECT_FALSE(CPPOperatorDefinitions::LoadDocument(dir.filePath(u8("none.xml")), missing));
    EXPECT_TRUE(missing.documentElement().isNull());
}

TEST(PPOperatorDefinitions, AddOnFileNamesMustBeBare)
{
    // Spaces and several dots are accepted. Any "..", forward or back slash, leading slash or
    // empty name is refused; "a..b.xml" shows that ".." is refused even inside a name.
    struct {
        const char* name;
        bool bare;
    } const cases[] = {
        {"ops.xml", true},        {"my ops.v2.xml", true}, {"../x.xml", false},
        {"sub/x.xml", false},     {"/etc/x.xml", false},   {"..", false},
        {"a..b.xml", false},      {"x\\y.xml", false},     {"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.bare, CPPOperatorDefinitions::IsBareFileName(u8(c.name))) << c.name;
}

// ---- timing lines -------------------------------------------------------------------------

TEST(PPOperatorDefinitions, TimingLinesCountEveryStep)
{
    QStringList kernels;
    SPPReadTimes times;
    const auto ops = readBuiltIn(kernels, &times);
    ASSERT_EQ(72, ops.size());
    // The per-kind step counts equal the control totals of the catalogue test. COMBO and GEO are
    // counted once per operator.
    EXPECT_EQ(252, times.piCount[SPPReadTimes::eSTEP_INIT]);
    EXPECT_EQ(72, times.piCount[SPPReadTimes::eSTEP_BASE]);
    EXPECT_EQ(72, times.piCount[SPPReadTimes::eSTEP_COMBO]);
    EXPECT_EQ(72, times.piCount[SPPReadTimes::eSTEP_GEO]);
    EXPECT_EQ(203, times.piCount[SPPReadTimes::eSTEP_SLIDER]);
    EXPECT_EQ(25, times.piCount[SPPReadTimes::eSTEP_SPLINE]);
    EXPECT_EQ(2, times.piCount[SPPReadTimes::eSTEP_LINE]);
    EXPECT_EQ(8, times.piCount[SPPReadTimes::eSTEP_POS]);
    EXPECT_EQ(12, times.piCount[SPPReadTimes::eSTEP_COLOR]);

    // Add raises the step's count and its time, while AddTime adds only time: init ends with 2.1
    // ms in 2 calls shown as "2 ms (2)", slider with 13.1 ms in 1 call shown as "13 ms (1)". The
    // total line is 2.1 + 13.1 = 15.2, printed as 15 ms.
    SPPReadTimes fixed;
    fixed.Add(SPPReadTimes::eSTEP_INIT, 1.9);
    fixed.Add(SPPReadTimes::eSTEP_INIT, 0.2);
    fixed.Add(SPPReadTimes::eSTEP_SLIDER, 12.7);
    fixed.AddTime(SPPReadTimes::eSTEP_SLIDER, 0.4);
    EXPECT_EQ(QStringList({" init    2 ms (2)", " base    0 ms (0)", " eCOMBO  0 ms (0)",
                           " eGEO    0 ms (0)", " eSLIDER 13 ms (1)", " eSPLINE 0 ms (0)",
                           " eLINE   0 ms (0)", " ePOS    0 ms (0)", " eCOLOR  0 ms (0)",
                           " total   15 ms"}),
              fixed.LogLines());
}
