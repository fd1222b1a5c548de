// Style sheets applied with the current interface style: the global sheet (missing
// resource), the send-to menu's sheet and the fixed push-button sheets.
#include <QFile>
#include <QMenu>
#include <QPushButton>
#include <QtTest>

#include "runtime/stylesheetcodes.h"
#include "test_registry.h"

// Each test sets the global interface style and then reads the style sheet that a setter wrote
// onto a real widget. init and cleanup wrap every test, so the style change stays inside that
// test.
class StyleSheetApplyTest : public QObject
{
    Q_OBJECT

private:
    // The interface style in force before the current test, which cleanup puts back.
    SInterfaceStyle m_Saved;

    // The free colour 0x656565 packs (101, 101, 101), the same grey as style 2, so only the code
    // decides whether the free colour is used.
    static SInterfaceStyle Style(int code, bool round, int fontStep)
    {
        SInterfaceStyle style;
        style.styleCode = code;
        style.freeColor = 0x656565;
        style.roundDesign = round;
        style.fontSizeStep = fontStep;
        return style;
    }

private slots:
    void init() { m_Saved = GetInterfaceStyle(); }
    void cleanup() { SetInterfaceStyle(m_Saved); }

    void globalSheetWithoutResourceChangesNothing()
    {
        // Checked first, so the null case is covered even when the resource is linked and the rest
        // of the test is skipped.
        QVERIFY(!setStyleSheetFromCSS(nullptr));
        // The resource belongs to the widget kit, which this program does not link.
        if (QFile::exists(QStringLiteral(":/styles/style_flat.css")))
            QSKIP("the style sheet resource is linked into this program");
        QWidget widget;
        widget.setStyleSheet(QStringLiteral("QWidget { color: red; }"));
        // Without the resource, the call reports failure and must leave the widget's own sheet as
        // it was, which the next line checks.
        QVERIFY(!setStyleSheetFromCSS(&widget));
        QCOMPARE(widget.styleSheet(), QStringLiteral("QWidget { color: red; }"));
    }

    void sendToMenuKeepsElevenPixelsAtEveryFontSize()
    {
        // Font step 2 makes STYLE_FONTSIZEMENU 16px, so the 11px checked below shows that the
        // menu's sheet does not follow the step.
        SetInterfaceStyle(Style(2, false, 2));
        QMenu menu;
        SetStylesheetSendResultImageToMenu(&menu);
        const QString sheet = menu.styleSheet();
        // Style 2 (101, 101, 101), dark: BACKGROUND+3 = 0.55, BACKGROUND+2 = 0.50, text 2.0 x grey.
        QVERIFY(sheet.contains(QLatin1String("stop:0 #373737, stop: 1 #323232")));
        QVERIFY(sheet.contains(QLatin1String("font: bold 11px")));
        QVERIFY(sheet.contains(QLatin1String("color: #cacaca")));
        QVERIFY(sheet.contains(QLatin1String("QMenu::item:selected")));
        // Every placeholder in the sheet must have been replaced.
        QVERIFY(!sheet.contains(QLatin1String("STYLE_")));
        // The test only needs a null menu not to crash.
        SetStylesheetSendResultImageToMenu(nullptr);  // ignored
    }

    void tintedButtons()
    {
        // Style 2 without round design gives square corners and the dark scheme.
        SetInterfaceStyle(Style(2, false, 1));
        QPushButton button;
        SetButtonStyleCancel(&button);
        const QString red = button.styleSheet();
        // The cancel sheet carries a red-tinted gradient, a second darker gradient and, below, the
        // scheme's disabled and text colours.
        QVERIFY(red.contains(QLatin1String("stop:0 #8f6f6f, stop:1 #7f5f5f")));
        QVERIFY(red.contains(QLatin1String("stop:0 #1f1f1f, stop:1 #3f3f3f")));
        QVERIFY(red.contains(QLatin1String("border-radius: 1px")));  // square: RADIUS-1 is 1px
        QVERIFY(red.contains(QLatin1String("stop:0 #3c3c3c, stop:1 #414141")));  // disabled BACKGROUND+4, +5
        QVERIFY(red.contains(QLatin1String("color: #cfcfcf")));  // TEXTCOLOR+1 = 2.05 x 101
        SetButtonStyleApply(&button);
        // The apply setter replaces the whole sheet, and its gradient is the green-tinted
        // counterpart of the red one.
        QVERIFY(button.styleSheet().contains(QLatin1String("stop:0 #6f8f6f, stop:1 #5f7f5f")));
        // Both setters must accept a null button without crashing.
        SetButtonStyleCancel(nullptr);  // ignored
        SetButtonStyleApply(nullptr);

        // The free colour with round design rounds the buttons.
        SetInterfaceStyle(Style(99, true, 1));
        // Code 99 uses the free colour, and with round design STYLE_BORDERRADIUS-1 becomes 5px,
        // matching the round row of the radii test.
        SetButtonStyleRed(&button);
        QVERIFY(button.styleSheet().contains(QLatin1String("border-radius: 5px")));
    }

    void flatButtons()
    {
        SetInterfaceStyle(Style(3, false, 1));  // light scheme
        QPushButton button;
        // The given channels go into the sheet in decimal, not scaled by the scheme.
        SetButtonStyleRGB(&button, 10, 20, 30);
        QVERIFY(button.styleSheet().contains(QLatin1String("QPushButton { background-color: rgb(10, 20, 30);")));
        SetButtonStyleSelectColor(&button);
        // #7fff7f is STYLE_SELECTCOLOR for style 3, as the codes test expects.
        QVERIFY(button.styleSheet().contains(QLatin1String("QPushButton { background-color: #7fff7f;")));
        // Each state selector must appear in the sheet, and the state string is the failure
        // message.
        for (const char* state : {":disabled", ":hover", ":hover:checked", ":checked", ":pressed"})
            QVERIFY2(button.styleSheet().contains(QLatin1String(state)), state);
        QVERIFY(!button.styleSheet().contains(QLatin1String("STYLE_")));
    }
};

NEVKO_REGISTER_QTEST(StyleSheetApplyTest)
#include "stylesheet_apply_test.moc"
