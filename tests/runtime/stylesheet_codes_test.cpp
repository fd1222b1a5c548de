// Style placeholders: shades per scheme, single-precision scaling, order of forms,
// radii, font sizes and the engine colours pushed on every call.
#include <QtTest>

#include "core/RZ_settings.h"
#include "runtime/stylesheetcodes.h"
#include "test_registry.h"

namespace {

// The free colour stays at its default here, because placeholders sets it from the row afterwards.
SInterfaceStyle Preset(int code, bool round = false, int fontStep = 0)
{
    SInterfaceStyle style;
    style.styleCode = code;
    style.roundDesign = round;
    style.fontSizeStep = fontStep;
    return style;
}

// Packs the channels as 0xRRGGBB under code 99, so Free(90, 90, 90) gives 0x5a5a5a.
SInterfaceStyle Free(int r, int g, int b, bool round = false)
{
    SInterfaceStyle style;
    style.styleCode = 99;
    style.freeColor = (r << 16) | (g << 8) | b;
    style.roundDesign = round;
    return style;
}

}  // namespace

class StyleSheetCodesTest : public QObject
{
    Q_OBJECT

private slots:
    // Each row holds a style code, a free colour (read only for code 99), the input text and the
    // exact text expected back.
    void placeholders_data()
    {
        QTest::addColumn<int>("styleCode");
        QTest::addColumn<int>("freeColor");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");

        // Default style 2, base (101, 101, 101), dark scheme.
        QTest::newRow("2 background") << 2 << 0 << "#STYLE_BACKGROUND;" << "#282828;";
        // The +9 form yields the base grey 101 itself.
        QTest::newRow("2 background+9") << 2 << 0 << "STYLE_BACKGROUND+9" << "656565";
        QTest::newRow("2 border") << 2 << 0 << "STYLE_BORDERCOLOR" << "191919";
        QTest::newRow("2 box") << 2 << 0 << "STYLE_BOXCOLOR" << "323232";
        QTest::newRow("2 text") << 2 << 0 << "STYLE_TEXTCOLOR" << "cacaca";
        // The RGB form writes decimal channels separated by commas, so it fits inside rgba(); 202
        // is 2.0 x 101.
        QTest::newRow("2 text rgb") << 2 << 0 << "rgba(STYLE_TEXTRGBCOLOR,102)" << "rgba(202,202,202,102)";
        QTest::newRow("2 main") << 2 << 0 << "STYLE_MAINCOLOR" << "505050";
        QTest::newRow("2 main+5") << 2 << 0 << "STYLE_MAINCOLOR+5" << "5d5d5d";
        // The progress-bar text colour is fixed per scheme: the dark free colour below gives the
        // same f1e7df, and the light colours give 212121.
        QTest::newRow("2 probar text") << 2 << 0 << "STYLE_PROBARTEXTCOL" << "f1e7df";
        QTest::newRow("2 select") << 2 << 0 << "STYLE_SELECTCOLOR" << "57af57";
        // Style 3, base (191, 191, 191), light scheme.
        QTest::newRow("3 background") << 3 << 0 << "STYLE_BACKGROUND" << "989898";
        QTest::newRow("3 text") << 3 << 0 << "STYLE_TEXTCOLOR" << "4c4c4c";
        QTest::newRow("3 main+5") << 3 << 0 << "STYLE_MAINCOLOR+5" << "dbdbdb";
        QTest::newRow("3 probar text") << 3 << 0 << "STYLE_PROBARTEXTCOL" << "212121";
        QTest::newRow("3 select") << 3 << 0 << "STYLE_SELECTCOLOR" << "7fff7f";
        // Style 1: grey 90 x 2.1 is 188.99998 in single precision, truncated.
        QTest::newRow("1 text+2") << 1 << 0 << "STYLE_TEXTCOLOR+2" << "bcbcbc";
        // Codes outside the presets use the fallback colour (100, 84, 70).
        QTest::newRow("6 main") << 6 << 0 << "STYLE_MAINCOLOR" << "504338";
        // Free colours: scheme by grey sum, clamping, six digits.
        QTest::newRow("sum 384 light") << 99 << 0x808080 << "STYLE_PROBARTEXTCOL" << "212121";
        // 0x7f8080 sums to 383 and 0x808080 in the previous row sums to 384, so the switch from
        // dark to light lies between these two sums.
        QTest::newRow("sum 383 dark") << 99 << 0x7f8080 << "STYLE_PROBARTEXTCOL" << "f1e7df";
        // Every channel is clamped to ff after scaling.
        QTest::newRow("white clamps") << 99 << 0xffffff << "STYLE_MAINCOLOR+5" << "ffffff";
        // Zero channels are still written with two digits each, six in all, and both placeholders
        // in one text are replaced.
        QTest::newRow("black six digits") << 99 << 0x000000 << "STYLE_BACKGROUND STYLE_MAINCOLOR-2"
                                          << "000000 000000";
        // Channels 10, 20 and 30 come back as 09, 12 and 1b in the same order, so red is written
        // first.
        QTest::newRow("red first") << 99 << 0x0a141e << "STYLE_MAINCOLOR+5" << "09121b";
        // Longest form first; unknown forms are cut by the longest known prefix.
        QTest::newRow("+2 and plain") << 2 << 0 << "STYLE_BACKGROUND+2 STYLE_BACKGROUND" << "323232 282828";
        // No +10 form exists, so the longest known prefix STYLE_BACKGROUND+1 is replaced by 2d2d2d
        // and the 0 stays.
        QTest::newRow("+10") << 2 << 0 << "STYLE_BACKGROUND+10" << "2d2d2d0";
        // The background has no -1 form, so only STYLE_BACKGROUND is replaced and -1 stays as
        // text.
        QTest::newRow("-1") << 2 << 0 << "STYLE_BACKGROUND-1" << "282828-1";
        // A name that matches no form is left as it is.
        QTest::newRow("unknown stays") << 2 << 0 << "STYLE_NOSUCHCODE" << "STYLE_NOSUCHCODE";
    }

    void placeholders()
    {
        QFETCH(int, styleCode);
        QFETCH(int, freeColor);
        QFETCH(QString, text);
        QFETCH(QString, expected);
        SInterfaceStyle style = Preset(styleCode);
        style.freeColor = freeColor;
        // 0x7fffffff sets every bit of the group mask, so all placeholder groups are replaced.
        QCOMPARE(ReplaceStyleSheetCodes(text, 0x7fffffff, style), expected);
    }

    void radii()
    {
        const QString text = QStringLiteral(
            "STYLE_BORDERRADIUS-3 STYLE_BORDERRADIUS-2 STYLE_BORDERRADIUS-1 STYLE_BORDERRADIUS+1 STYLE_BORDERRADIUS");
        // Round design on a preset still gives the square radii; only the free colour with round
        // design, below, changes them.
        QCOMPARE(ReplaceStyleSheetCodes(text, 0x7fffffff, Preset(2, true)), QStringLiteral("0px 0px 1px 6px 1px"));
        QCOMPARE(ReplaceStyleSheetCodes(text, 0x7fffffff, Free(90, 90, 90, false)), QStringLiteral("0px 0px 1px 6px 1px"));
        // With round design, -3 gives 4px, -2 and -1 give 5px and plain gives 6px; +1 is 6px in
        // both designs.
        QCOMPARE(ReplaceStyleSheetCodes(text, 0x7fffffff, Free(90, 90, 90, true)), QStringLiteral("4px 5px 5px 6px 6px"));
    }

    void fontSizes()
    {
        const QString text = QStringLiteral(
            "font: bold STYLE_FONTSIZEMENU; STYLE_FONTSIZETOOLTIP STYLE_FONTSIZEHEADLINE STYLE_FONTSIZESPINBOX");
        // Font steps 0 to 2 raise the menu, tooltip, headline and spin box sizes separately, and
        // step 0 gives 11, 10, 10 and 11 px.
        QCOMPARE(ReplaceStyleSheetCodes(text, 0x7fffffff, Preset(2, false, 0)), QStringLiteral("font: bold 11px; 10px 10px 11px"));
        QCOMPARE(ReplaceStyleSheetCodes(text, 0x7fffffff, Preset(2, false, 1)), QStringLiteral("font: bold 14px; 11px 12px 12px"));
        QCOMPARE(ReplaceStyleSheetCodes(text, 0x7fffffff, Preset(2, false, 2)), QStringLiteral("font: bold 16px; 12px 14px 13px"));
        // Step 3 has no sizes, so the text comes back unchanged.
        QCOMPARE(ReplaceStyleSheetCodes(text, 0x7fffffff, Preset(2, false, 3)), text);
    }

    void groupMaskMakesNoDifference()
    {
        const QString text = QStringLiteral("#STYLE_BACKGROUND #STYLE_TEXTCOLOR STYLE_BORDERRADIUS-1 STYLE_FONTSIZEMENU");
        // For these four placeholders, mask 0x0b gives the same result as the full mask.
        QCOMPARE(ReplaceStyleSheetCodes(text, 0x0b, Preset(2)), ReplaceStyleSheetCodes(text, 0x7fffffff, Preset(2)));
    }

    void colourGroupsSelectPlaceholders()
    {
        const QString text = QStringLiteral("STYLE_BACKGROUND STYLE_MAINCOLOR STYLE_BORDERRADIUS");
        // The explicit-colour form takes the grey and the mask directly, and with mask 0x1 only
        // the background is replaced.
        QCOMPARE(ReplaceStyleSheetCodefromColor(text, 101, 101, 101, false, 0x1),
                 QStringLiteral("282828 STYLE_MAINCOLOR STYLE_BORDERRADIUS"));
        // Mask 0x20 | 0x8 replaces the main colour and the radius but leaves the background.
        QCOMPARE(ReplaceStyleSheetCodefromColor(text, 101, 101, 101, false, 0x20 | 0x8),
                 QStringLiteral("STYLE_BACKGROUND 505050 1px"));
    }

    void currentStyleIsUsed()
    {
        const SInterfaceStyle saved = GetInterfaceStyle();
        SetInterfaceStyle(Preset(3));
        // Without a style argument, the current interface style is read, so style 3 gives its
        // background 989898. The style is restored by hand because this class has no cleanup.
        QCOMPARE(ReplaceStyleSheetCodes(QStringLiteral("STYLE_BACKGROUND"), 0x7fffffff), QStringLiteral("989898"));
        SetInterfaceStyle(saved);
    }

    void engineColoursFollowEveryCall()
    {
        // Even with empty text and a narrow mask, the call pushes the scheme's colours to the
        // engine.
        ReplaceStyleSheetCodes(QString(), 0x0b, Preset(2));
        // 373737 is STYLE_BACKGROUND+3 of style 2, the hover colour 505050 is its STYLE_MAINCOLOR
        // and the background 282828 is its STYLE_BACKGROUND.
        QCOMPARE(RZ_UI_GetButtonBackgroundColor(), 0x373737);
        QCOMPARE(RZ_UI_GetButtonHoverColor(), 0x505050);
        QCOMPARE(RZ_UI_GetBackgroundColor(), 0x282828);
        QCOMPARE(RZ_UI_GetHighlightColor(), 0xffffff);
        QCOMPARE(RZ_UI_GetHighlightOpacity(), 0.09f);

        // Style 3 replaces all three colours, so none of them is left over from the style 2 call.
        ReplaceStyleSheetCodes(QString(), 0x7fffffff, Preset(3));
        QCOMPARE(RZ_UI_GetButtonBackgroundColor(), 0x9e9e9e);
        QCOMPARE(RZ_UI_GetButtonHoverColor(), 0xbfbfbf);
        QCOMPARE(RZ_UI_GetBackgroundColor(), 0x989898);
    }

    void hexAndDecimalHelpers()
    {
        // Float truncation applies here as well: 90 x 2.1 gives 188, which is bc, not 189.
        QCOMPARE(RGBToHexString(90, 90, 90, 2.1f), QStringLiteral("bcbcbc"));
        QCOMPARE(RGBToHexString(1, 2, 3, 1.0f), QStringLiteral("010203"));
        // 200 x 2 = 400 clamps to ff, -5 x 2 = -10 clamps to 00, and 10 x 2 = 20 is 14.
        QCOMPARE(RGBToHexString(200, -5, 10, 2.0f), QStringLiteral("ff0014"));
        // In the decimal form, 101 x 2.0 gives 202 per channel, separated by commas without
        // spaces.
        QCOMPARE(RGBToString(101, 101, 101, 2.0f), QStringLiteral("202,202,202"));
    }
};

// The .moc include below compiles the meta-object code that this Q_OBJECT class, declared in a
// .cpp file, needs.
NEVKO_REGISTER_QTEST(StyleSheetCodesTest)
#include "stylesheet_codes_test.moc"
