// The main window's interface style: "stylecode.ini", the style and font-size menus, the
// global and fixed style sheets, the interface reset, the saved window layout
// ("window.ini") and the menu titles in German and English.
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QSettings>
#include <QTimer>
#include <QImage>
#include <QSet>
#include <QtTest>

#include <functional>

#include "app/hdrmainwindow.h"
#include "core/RZ_settings.h"
#include "gui/docks/comparedockwidget.h"
#include "gui/docks/hdrexifdockwidget.h"
#include "gui/views/hdrimagepreview.h"
#include "gui/docks/hdrinfodockwidget.h"
#include "gui/windows/hdroptionswindow.h"
#include "gui/docks/hdrpresetsdockwidget.h"
#include "gui/windows/hdrstyleselectwindow.h"
#include "model/hdrstatistic.h"
#include "model/options.h"
#include "runtime/stylesheetcodes.h"
#include "runtime/themeicon.h"
#include "apptestsupport.h"
#include "gui/docks/hdrpostprocessingdockwidget.h"
#include "gui/windows/hdrrawdevelopmentwindow.h"
#include "gui/kit/GUI_combobox.h"
#include "shellwindowsupport.h"
#include "test_registry.h"
#include "tests/shared/buildpaths.h"

namespace {

// Reads every key of an INI file into a map, with grouped keys spelled "group/key" as
// QSettings::allKeys() returns them. A file that does not exist gives an empty map, so a later
// value() is an invalid QVariant and toInt() or toBool() on it reads 0 or false.
QVariantMap ReadIni(const QString& path)
{
    QVariantMap values;
    QSettings settings(path, QSettings::IniFormat);
    for (const QString& key : settings.allKeys())
        values.insert(key, settings.value(key));
    return values;
}

}  // namespace

// Checks the main window's interface style. Each test gets a freshly built window from init() and,
// after cleanup(), the process-wide interface style as it stood before the first test.
class HDRMainWindowStyleTest : public QObject
{
    Q_OBJECT

private:
    // Built anew in init() and destroyed in cleanup(), so no test sees another test's menu state
    // or files.
    std::unique_ptr<shelltest::ShellWindow> m_pWindow;
    // Taken once in initTestCase(). Triggering a style or font entry changes the global interface
    // style, so cleanup() writes this back after each test.
    SInterfaceStyle m_SavedStyle;

    // Valid only between init() and cleanup(), while m_pWindow holds a window.
    HDRMainWindow* w() const { return m_pWindow->get(); }
    // The file name is appended directly to User(), with no separator added here.
    QString StyleFile() const { return m_pWindow->User() + QStringLiteral("stylecode.ini"); }

private slots:
    // GetInterfaceStyle() is global state that outlives the windows, so it is captured before any
    // window exists.
    void initTestCase() { m_SavedStyle = GetInterfaceStyle(); }
    void init() { m_pWindow = std::make_unique<shelltest::ShellWindow>(); }
    void cleanup()
    {
        // The window is destroyed first, and only then is the saved style set back.
        m_pWindow.reset();
        SetInterfaceStyle(m_SavedStyle);
    }

    void withoutSettingsFileTheDefaultStyle()
    {
        // Each test starts with a new window, so the file can only exist if building the window
        // wrote it; the check shows that reading does not.
        QVERIFY(!QFile::exists(StyleFile()));  // reading does not create it
        QCOMPARE(w()->m_iStyleCode, 2);
        QCOMPARE(w()->m_iStyleColor, 0x5f5f5f);
        QCOMPARE(w()->m_bStyleRound, false);
        QCOMPARE(w()->m_iStyleFontSize, 1);
        const SInterfaceStyle style = GetInterfaceStyle();
        QCOMPARE(style.styleCode, 2);
        QCOMPARE(style.freeColor, 0x5f5f5f);
        QCOMPARE(style.roundDesign, false);
        QCOMPARE(style.fontSizeStep, 1);
        // The title counts from 1 while the style code counts from 0, so code 2 is shown as
        // "StyleSheet 3".
        QCOMPARE(w()->styleMenu->title(), QStringLiteral("Styles... (StyleSheet 3)"));
        QVERIFY(w()->styleSheet3Act->isChecked());
        QVERIFY(w()->fontSize2Act->isChecked());
        // The global sheet is applied with every placeholder replaced.
        QVERIFY(w()->styleSheet().contains(QLatin1String("QMenuBar")));
        QVERIFY(!w()->styleSheet().contains(QLatin1String("STYLE_")));
        QVERIFY(w()->styleSheet().contains(QLatin1String("282828")));  // style 2's background
        // The checked style and font entries show their icons framed.
        QVERIFY(w()->styleSheet().contains(QLatin1String("QMenu::icon:checked")));
    }

    void startWithoutSettingsFileLogsTheFourValues()
    {
        // Output is captured before a second window is built, because the window from init()
        // logged its values before the capture began.
        apptest::CoutCapture log;
        shelltest::ShellWindow window;
        for (const char* line : {"StyleCodeFromFolderSettings: 2\n", "StyleColorFromFolderSettings: 5f5f5f\n",
                                 "StyleBorderFromFolderSettings: 0\n", "StyleFontSizeFromFolderSettings: 1\n"})
            QVERIFY2(log.Text().contains(QLatin1String(line)), line);
    }

    // Each entry stores its values and hands them to the style-sheet replacement.
    void everyEntryStoresItsValues_data()
    {
        // An index into the entries array in everyEntryStoresItsValues(): 0 to 6 are the presets
        // and 7 to 9 the font sizes.
        QTest::addColumn<int>("entry");  // index into Entries()
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("color");
        QTest::addColumn<bool>("round");
        QTest::addColumn<int>("fontSize");
        // A preset stores its own index as the style code, so entry 0 stores code 0. The round
        // flag alternates from true to false down the seven rows.
        QTest::newRow("StyleSheet 1") << 0 << 0 << 0x635f67 << true << 1;
        QTest::newRow("StyleSheet 2") << 1 << 1 << 0x67675f << false << 1;
        QTest::newRow("StyleSheet 3") << 2 << 2 << 0x676767 << true << 1;
        QTest::newRow("StyleSheet 4") << 3 << 3 << 0xbfbfbf << false << 1;
        QTest::newRow("StyleSheet 5") << 4 << 4 << 0x5f5f67 << true << 1;
        QTest::newRow("StyleSheet 6") << 5 << 5 << 0x6f5f5f << false << 1;
        QTest::newRow("StyleSheet 7") << 6 << 6 << 0x6f675f << true << 1;
        // A font entry keeps the stored style (none stored: the defaults).
        QTest::newRow("Fontsize 1") << 7 << 2 << 0x5f5f5f << false << 0;
        // A font entry stores its index minus 7 as the font step, so "Fontsize 2" (entry 8) stores
        // 1, the default step.
        QTest::newRow("Fontsize 2") << 8 << 2 << 0x5f5f5f << false << 1;
        QTest::newRow("Fontsize 3") << 9 << 2 << 0x5f5f5f << false << 2;
    }
    void everyEntryStoresItsValues()
    {
        QFETCH(int, entry);
        QFETCH(int, code);
        QFETCH(int, color);
        QFETCH(bool, round);
        QFETCH(int, fontSize);
        // The order matters: the count below treats the first seven as style entries and the last
        // three as font entries.
        QAction* const entries[] = {w()->styleSheet1Act, w()->styleSheet2Act, w()->styleSheet3Act,
                                    w()->styleSheet4Act, w()->styleSheet5Act, w()->styleSheet6Act,
                                    w()->styleSheet7Act, w()->fontSize1Act,   w()->fontSize2Act,
                                    w()->fontSize3Act};
        entries[entry]->trigger();
        // The file is read only after the trigger, so these values come from the write that the
        // entry made.
        const QVariantMap stored = ReadIni(StyleFile());
        QCOMPARE(stored.value(QStringLiteral("stylecode")).toInt(), code);
        QCOMPARE(stored.value(QStringLiteral("stylecolor")).toInt(), color);
        QCOMPARE(stored.value(QStringLiteral("styleborder")).toBool(), round);
        QCOMPARE(stored.value(QStringLiteral("stylefontsize")).toInt(), fontSize);
        const SInterfaceStyle style = GetInterfaceStyle();
        QCOMPARE(style.styleCode, code);
        QCOMPARE(style.freeColor, color);
        QCOMPARE(style.roundDesign, round);
        QCOMPARE(style.fontSizeStep, fontSize);
        // Exactly one entry of each submenu is checked.
        int styles = w()->styleSheetFreeAct->isChecked() ? 1 : 0;
        // The free-colour entry was counted in the style group above. That gives a group of eight
        // style entries and three font entries, and each group must have exactly one entry
        // checked.
        int fonts = 0;
        for (int i = 0; i < 10; ++i)
            (i < 7 ? styles : fonts) += entries[i]->isChecked() ? 1 : 0;
        QCOMPARE(styles, 1);
        QCOMPARE(fonts, 1);
    }

    // The free-colour entry hands the stored colour and flag to the colour window; what the
    // window hands back decides the style. `answer` runs inside the window's modal loop.
    void RunFreeColourEntry(const std::function<void(HDRStyleSelectWindow*)>& answer)
    {
        // The colour window is modal, so trigger() does not return until it closes. The answer has
        // to come from a zero-delay timer that fires inside the window's own event loop.
        HDRStyleSelectWindow* window = w()->m_pStyleSelectWindow;
        QVERIFY(window);
        bool answered = false;
        QTimer::singleShot(0, window, [&] {
            // This is set before any check, so a failure inside answer() still shows that the
            // window was reached. If trigger() returns without running the loop, it stays false.
            answered = true;
            // A failing QVERIFY here only leaves the lambda, but QtTest still records the failure
            // for the test.
            QVERIFY(window->isVisible());
            answer(window);
        });
        w()->styleSheetFreeAct->trigger();
        QVERIFY(answered);
        // Whatever answer() did must have closed the window.
        QVERIFY(!window->isVisible());
    }

    void discardingTheColourWindowChangesNothing()
    {
        w()->styleSheet2Act->trigger();
        // The refresh counter and the applied sheet are taken after the preset is chosen, so only
        // the colour window's effect is measured.
        const int refreshes = w()->m_iStyleRefreshes;
        const QString sheet = w()->styleSheet();
        // The same values as "StyleSheet 2" stores, the flag written as a number: a rewrite
        // by the program spells it "false".
        {
            // The file is written by hand after the trigger, so the colour window starts from
            // these exact bytes, with the flag written as "0".
            QFile file(StyleFile());
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            // 6776671 is the decimal form of 0x67675f: 0x67*65536 + 0x67*256 + 0x5f = 6750208 +
            // 26368 + 95.
            file.write("[General]\nstylecode=1\nstylecolor=6776671\nstyleborder=0\nstylefontsize=1\n");
        }
        RunFreeColourEntry([](HDRStyleSelectWindow* window) {
            // Started from the stored values of "StyleSheet 2".
            QCOMPARE(window->ConfirmedColor(), 0x67675f);
            QVERIFY(!window->m_pBorderCheckBox->isChecked());
            // Both the colour and the round flag are changed before Discard, so the checks that
            // follow show that the discard drops both.
            window->styleColorSelected(0.9f, 0.1f);
            window->m_pBorderCheckBox->click();
            window->m_pDiscardButton->click();
        });
        QCOMPARE(w()->m_iStyleRefreshes, refreshes);  // nothing re-applied
        QCOMPARE(w()->styleSheet(), sheet);
        {
            QFile file(StyleFile());
            QVERIFY(file.open(QIODevice::ReadOnly));
            // The file is rewritten even though the values are kept, because the "0" written above
            // now reads "false".
            QVERIFY(file.readAll().contains("styleborder=false"));  // written again
        }
        const QVariantMap stored = ReadIni(StyleFile());
        QCOMPARE(stored.value(QStringLiteral("stylecode")).toInt(), 1);
        QCOMPARE(stored.value(QStringLiteral("stylecolor")).toInt(), 0x67675f);
        QCOMPARE(stored.value(QStringLiteral("styleborder")).toBool(), false);
        QCOMPARE(stored.value(QStringLiteral("stylefontsize")).toInt(), 1);
        // The preset entry stays checked, and the free entry is not left checked by the discarded
        // window.
        QVERIFY(w()->styleSheet2Act->isChecked());
        QVERIFY(!w()->styleSheetFreeAct->isChecked());
    }

    void confirmingTheColourWindowSwitchesToTheFreeColour()
    {
        const int refreshes = w()->m_iStyleRefreshes;
        const QString startScreen = w()->m_sStartScreenText;
        // -1 is a placeholder that no colour in the window can take. The lambda overwrites it.
        int fieldColor = -1;
        RunFreeColourEntry([&fieldColor](HDRStyleSelectWindow* window) {
            QCOMPARE(window->ConfirmedColor(), 0x5f5f5f);  // nothing stored: the default
            fieldColor = window->WorkingColor();
            // The window's working colour already differs from the confirmed one (checked just
            // after). Confirming without picking therefore shows that the working colour, not the
            // confirmed one, is stored.
            window->m_pConfirmButton->click();  // without picking
        });
        QVERIFY(fieldColor != 0x5f5f5f);
        QCOMPARE(w()->m_iStyleRefreshes, refreshes + 1);
        // Confirming the colour window stores 99 as the style code.
        QCOMPARE(w()->m_iStyleCode, 99);
        QCOMPARE(w()->m_iStyleColor, fieldColor);
        const QVariantMap stored = ReadIni(StyleFile());
        QCOMPARE(stored.value(QStringLiteral("stylecode")).toInt(), 99);
        QCOMPARE(stored.value(QStringLiteral("stylecolor")).toInt(), fieldColor);
        QCOMPARE(GetInterfaceStyle().styleCode, 99);
        QCOMPARE(GetInterfaceStyle().freeColor, fieldColor);
        QVERIFY(w()->styleSheetFreeAct->isChecked());
        QCOMPARE(w()->styleMenu->title(), QStringLiteral("Styles... (StyleSheet free)"));
        QCOMPARE(w()->styleMenu->icon().name(), QStringLiteral("StyleSheetFree"));
        // The start screen takes the new background colour.
        QVERIFY(w()->m_sStartScreenText != startScreen);
        // "%06x" gives six lower-case hex digits of the background colour with its top byte
        // removed. For example, 0x405060 becomes "#405060".
        QVERIFY(w()->m_sStartScreenText.contains(
            QString::asprintf("#%06x", RZ_UI_GetBackgroundColor() & 0xffffff)));
    }

    // Every icon of the style and font-size submenus and the reset menu is drawn into the
    // bundled "silk" theme at both sizes, with something visible in it; the seven preset
    // swatches differ from each other.
    void styleAndResetIconsAreBundled()
    {
        // Seventeen names: the style menu and its eight entries, the font menu and its three, and
        // the four reset icons.
        const QStringList names = {"StyleMenu", "StyleSheetFree", "StyleSheet1", "StyleSheet2", "StyleSheet3",
                                   "StyleSheet4", "StyleSheet5", "StyleSheet6", "StyleSheet7", "FontMenu",
                                   "FontSize1", "FontSize2", "FontSize3", "GlobalReset", "GlobalReset_Interface",
                                   "GlobalReset_Calc", "ResetWindowPositions"};
        QSet<QByteArray> presets;
        for (const QString& name : names) {
            // Each icon exists at 38 and at 76 pixels square.
            for (int side : {38, 76}) {
                const QImage image(QStringLiteral(":/icons/silk/%1x%1/%2.png").arg(side).arg(name));
                QVERIFY2(image.size() == QSize(side, side), qPrintable(name));
                int opaque = 0;
                for (int y = 0; y < side; ++y)
                    for (int x = 0; x < side; ++x)
                        opaque += qAlpha(image.pixel(x, y)) > 128 ? 1 : 0;
                // More than a twentieth of the pixels must have alpha above 128. At 38 px that is
                // more than 72 of 1444 pixels; at 76 px, more than 288 of 5776.
                QVERIFY2(opaque > side * side / 20, qPrintable(name));
                // "StyleSheetFree" also starts with "StyleSheet", so it is left out explicitly.
                // Only the 38 px images of the seven presets are collected.
                if (side == 38 && name.startsWith(QLatin1String("StyleSheet")) && name != QLatin1String("StyleSheetFree"))
                    presets.insert(QByteArray(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes()));
            }
            // The theme lookup must also find each name, not only the resource path above.
            QVERIFY2(!NevkoThemeIcon(name).isNull(), qPrintable(name));
        }
        QCOMPARE(presets.size(), 7);
        // The menus show them.
        QCOMPARE(w()->resetMenu->icon().name(), QStringLiteral("GlobalReset"));
        QCOMPARE(w()->styleSheetFreeAct->icon().name(), QStringLiteral("StyleSheetFree"));
        QCOMPARE(w()->resetInterfaceSettingsAct->icon().name(), QStringLiteral("GlobalReset_Interface"));
        QCOMPARE(w()->resetGfxCalcSettingsAct->icon().name(), QStringLiteral("GlobalReset_Calc"));
    }

    void largestFontKeepsTheSquareFreeColour()
    {
        // Stores a free colour with the square design and the middle font step. The font entry
        // then keeps this stored style while it switches the size.
        w()->StyleCodeToFolderSettings(99, 0x405060, false, 1);
        w()->fontSize3Act->trigger();
        const QString sheet = w()->styleSheet();
        // The sizes that the applied sheet uses at the largest font step.
        for (const char* size : {"16px", "12px", "14px", "13px"})
            QVERIFY2(sheet.contains(QLatin1String(size)), size);
        QVERIFY(sheet.contains(QLatin1String("border-radius: 0px")));
        QVERIFY(!sheet.contains(QLatin1String("border-radius: 5px")));  // the round design's
        QCOMPARE(GetInterfaceStyle().styleCode, 99);
        QCOMPARE(GetInterfaceStyle().freeColor, 0x405060);
    }

    void interfaceResetAnsweredNoChangesNothing()
    {
        // The fake dialogs count the questions asked. The first reset below is answered no, and
        // only after yesAnswer is set does a reset go through.
        shelltest::FakeDialogs* dialogs = shelltest::InstallFakeDialogs(w());
        // With this box checked, the interface reset asks before it acts.
        w()->m_pOptionsWindow->m_pAutoSafeBoxCheckBox->setChecked(true);
        w()->styleSheet5Act->trigger();
        w()->fontSize1Act->trigger();
        w()->resetInterfaceSettingsAct->trigger();
        QCOMPARE(dialogs->questions, 1);
        // The reset that was answered no leaves StyleSheet 5 (code 4) and the smallest font step
        // (0) in place.
        QCOMPARE(w()->m_iStyleCode, 4);
        QCOMPARE(w()->m_iStyleFontSize, 0);
        dialogs->yesAnswer = true;
        w()->resetInterfaceSettingsAct->trigger();
        QCOMPARE(dialogs->questions, 2);
        // The reset that was answered yes goes back to the default code 2 and font step 1.
        QCOMPARE(w()->m_iStyleCode, 2);
        QCOMPARE(w()->m_iStyleFontSize, 1);
    }

    void calculationResetWithoutSeries()
    {
        shelltest::FakeDialogs* dialogs = shelltest::InstallFakeDialogs(w());
        // With the box unchecked, the calculation reset runs without asking, as the question count
        // of 0 below confirms.
        w()->m_pOptionsWindow->m_pAutoSafeBoxCheckBox->setChecked(false);
        QVERIFY(!w()->postProcessingAct->isChecked());
        w()->m_pRAWDevelopmentWindow->m_pAlignmentQualityButton4->click();
        // The fourth quality button maps to the value 3, counting from 0.
        QCOMPARE(w()->m_pRAWDevelopmentWindow->GetAlignQualityByCheckdState(), 3);
        w()->m_pOptionsWindow->m_pBlurModeComboBox->setCurrentIndex(0);
        w()->m_pOptionsWindow->m_pGammaSpinBox->setValue(1.5);
        // Sets a non-zero gamma trend on the post-processing dock so that the reset has something
        // to clear.
        w()->m_pPostProcessingDockWidget->SetOptimizerUserTrend(eOPT_GAMMA, 0.3f);
        w()->resetGfxCalcSettingsAct->trigger();
        QCOMPARE(dialogs->questions, 0);
        QVERIFY(w()->m_pRAWDevelopmentWindow->GetAlignQualityByCheckdState() != 3);
        // The reset touches only the calculation settings: the blur mode returns to index 1, while
        // the gamma on the program page keeps 1.5.
        QCOMPARE(w()->m_pOptionsWindow->m_pBlurModeComboBox->currentIndex(), 1);  // calculation page
        QCOMPARE(w()->m_pOptionsWindow->m_pGammaSpinBox->value(), 1.5);           // program page kept
        QCOMPARE(w()->m_pPostProcessingDockWidget->OptimizerUserTrend(eOPT_GAMMA), 0.0f);
    }

    void fileWithoutKeysReadsZero()
    {
        {
            // The block scope lets QSettings write the file on destruction before the window reads
            // it.
            QSettings settings(StyleFile(), QSettings::IniFormat);
            settings.setValue(QStringLiteral("other"), 5);
        }
        // When the file exists but lacks the keys, each reader returns zero or false, not the
        // defaults (2, 0x5f5f5f, 1) that apply when there is no file at all.
        QCOMPARE(w()->StyleCodeFromFolderSettings(), 0);
        QCOMPARE(w()->StyleColorFromFolderSettings(), 0);
        QCOMPARE(w()->StyleBorderFromFolderSettings(), false);
        QCOMPARE(w()->StyleFontSizeFromFolderSettings(), 0);
        // Reading the font size also passes the value on to the global interface style.
        QCOMPARE(GetInterfaceStyle().fontSizeStep, 0);
    }

    void storedStyleIsReadBack()
    {
        // Writing the style also applies it to the global interface style, as the check of
        // styleCode shows.
        w()->StyleCodeToFolderSettings(99, 0x123456, true, 2);
        const QVariantMap stored = ReadIni(StyleFile());
        QCOMPARE(stored.value(QStringLiteral("stylecode")).toInt(), 99);
        QCOMPARE(stored.value(QStringLiteral("stylecolor")).toInt(), 0x123456);
        QCOMPARE(stored.value(QStringLiteral("styleborder")).toBool(), true);
        QCOMPARE(stored.value(QStringLiteral("stylefontsize")).toInt(), 2);
        QCOMPARE(GetInterfaceStyle().styleCode, 99);
        // The member is cleared so that the value read back must come from the file and not from
        // the window's copy.
        w()->m_iStyleCode = 0;
        QCOMPARE(w()->StyleCodeFromFolderSettings(), 99);
        QCOMPARE(w()->StyleColorFromFolderSettings(), 0x123456);
        QCOMPARE(w()->StyleBorderFromFolderSettings(), true);
        QCOMPARE(w()->StyleFontSizeFromFolderSettings(), 2);
    }

    void presetEntryChangesAndStoresTheStyle()
    {
        // Taken while the default style 2 is applied, so any change of preset must change the
        // sheet.
        const QString before = w()->styleSheet();
        w()->styleSheet2Act->trigger();
        const QVariantMap stored = ReadIni(StyleFile());
        QCOMPARE(stored.value(QStringLiteral("stylecode")).toInt(), 1);
        QCOMPARE(stored.value(QStringLiteral("stylecolor")).toInt(), 0x67675f);
        QCOMPARE(stored.value(QStringLiteral("styleborder")).toBool(), false);
        QCOMPARE(stored.value(QStringLiteral("stylefontsize")).toInt(), 1);
        QCOMPARE(w()->m_iStyleCode, 1);
        QCOMPARE(w()->styleMenu->title(), QStringLiteral("Styles... (StyleSheet 2)"));
        QCOMPARE(w()->styleMenu->icon().name(), QStringLiteral("StyleSheet2"));
        // The other six presets and the free entry are all unchecked.
        for (QAction* style : {w()->styleSheet1Act, w()->styleSheet3Act, w()->styleSheet4Act, w()->styleSheet5Act,
                               w()->styleSheet6Act, w()->styleSheet7Act, w()->styleSheetFreeAct})
            QVERIFY(!style->isChecked());
        QVERIFY(w()->styleSheet2Act->isChecked());
        QVERIFY(w()->styleSheet() != before);
        QVERIFY(!w()->styleSheet().contains(QLatin1String("STYLE_")));
    }

    void choosingTheCurrentEntryAgainKeepsItChecked()
    {
        w()->styleSheet3Act->trigger();  // already the style: Qt unchecks the entry first
        // The entry's slot sets the check again after Qt's toggle has removed it.
        QVERIFY(w()->styleSheet3Act->isChecked());
        w()->fontSize2Act->trigger();
        QVERIFY(w()->fontSize2Act->isChecked());
        // The entries write the file even when the value is the same as before.
        QVERIFY(QFile::exists(StyleFile()));  // stored also when nothing changed
    }

    void fontSizeEntryChangesOnlyTheFontSize()
    {
        w()->fontSize3Act->trigger();
        QCOMPARE(w()->m_iStyleFontSize, 2);
        QCOMPARE(w()->m_iStyleCode, 2);
        // Unlike the style menu, the font menu keeps a fixed title and shows the choice only
        // through its icon.
        QCOMPARE(w()->fontSizeMenu->title(), QStringLiteral("Fontsize..."));
        QCOMPARE(w()->fontSizeMenu->icon().name(), QStringLiteral("FontSize3"));
        QVERIFY(w()->fontSize3Act->isChecked());
        QVERIFY(!w()->fontSize2Act->isChecked());
        QVERIFY(w()->styleSheet().contains(QLatin1String("16px")));
    }

    void interfaceResetWithoutQuestion()
    {
        // No fake dialogs are installed here. With this box unchecked, the reset must go through
        // without asking anything.
        w()->m_pOptionsWindow->m_pAutoSafeBoxCheckBox->setChecked(false);
        w()->styleSheet5Act->trigger();
        w()->fontSize1Act->trigger();
        w()->frameColorAct->setChecked(true);
        // The counter is read before the reset, so the test does not depend on its starting value.
        const int resets = w()->m_pHDRStatistic->CounterValue(QStringLiteral("m_iWindowsResetted"));
        w()->resetInterfaceSettingsAct->trigger();
        QCOMPARE(w()->m_iStyleCode, 2);
        QCOMPARE(w()->m_iStyleFontSize, 1);
        QVERIFY(!w()->frameColorAct->isChecked());
        // Each interface reset adds one to this statistic.
        QCOMPARE(w()->m_pHDRStatistic->CounterValue(QStringLiteral("m_iWindowsResetted")), resets + 1);
    }

    void buttonSheets()
    {
        // The button is not parented to the window. Only its sheet is checked.
        QPushButton button;
        w()->SetButtonStyleCancel(&button);
        const QString red = button.styleSheet();
        QVERIFY(red.contains(QLatin1String("#8f6f6f")) && red.contains(QLatin1String("#7f5f5f")));
        w()->SetButtonStyleRed(&button);
        // Red produces the same sheet as Cancel, and Green (below) the same as Apply.
        QCOMPARE(button.styleSheet(), red);
        w()->SetButtonStyleApply(&button);
        const QString green = button.styleSheet();
        QVERIFY(green.contains(QLatin1String("#6f8f6f")) && green.contains(QLatin1String("#5f7f5f")));
        w()->SetButtonStyleGreen(&button);
        QCOMPARE(button.styleSheet(), green);
        w()->SetButtonStyleRGB(&button, 1, 2, 3);
        QVERIFY(button.styleSheet().contains(QLatin1String("rgb(1, 2, 3)")));
        w()->SetButtonStyleSelectColor(&button);
        QVERIFY(button.styleSheet().contains(QLatin1String("#57af57")));  // dark scheme's selection
        // The third sheet is the one that SetButtonStyleSelectColor() just set. All three must
        // have their placeholders replaced and carry rules for every listed state.
        for (const QString& sheet : {red, green, button.styleSheet()}) {
            QVERIFY(!sheet.contains(QLatin1String("STYLE_")));
            for (const char* state : {":disabled", ":hover", ":hover:checked", ":checked", ":pressed"})
                QVERIFY2(sheet.contains(QLatin1String(state)), state);
        }
        // Style code 2, square: radius "STYLE_BORDERRADIUS-1" is 1px; text "TEXTCOLOR+1".
        QVERIFY(red.contains(QLatin1String("border-radius: 1px")));
        // A null button is ignored: the test passes only if this call returns normally.
        w()->SetButtonStyleCancel(nullptr);  // ignored
    }

    void fontHelpers()
    {
        QLabel label;
        // Sets both the point size and the italic flag. Passing false afterwards removes the
        // italics again.
        w()->SetLabelFontData(&label, 13, true);
        QCOMPARE(label.font().pointSize(), 13);
        QCOMPARE(label.font().style(), QFont::StyleItalic);
        w()->SetLabelFontData(&label, 9, false);
        QCOMPARE(label.font().pointSize(), 9);
        QCOMPARE(label.font().style(), QFont::StyleNormal);
        QPushButton button;
        button.setFont(QFont(QStringLiteral("Sans"), 7, QFont::Bold));
        w()->SetButtonFontSize(&button, 15);
        QCOMPARE(button.font().pointSize(), 15);
        // Only the point size changes: the family and weight given at 437 are kept.
        QCOMPARE(button.font().weight(), QFont::Bold);  // the rest of the font stays
        w()->SetLabelFontData(nullptr, 9, false);  // ignored
    }

    void toneMappingStyleModeIsZero()
    {
        // A non-zero mode is set first, so reading from the settings must actively set 0.
        RZ_UI_SetToneMappingStyleMode(3);
        w()->TonemappingStyleModeFromSettings();
        QCOMPARE(RZ_UI_GetToneMappingStyleMode(), 0);
    }

    void savedWindowStateComesBack()
    {
        w()->showExifAct->setChecked(true);
        w()->showHistogramAct->setChecked(true);
        w()->frameColorAct->setChecked(true);
        w()->compareWindowAct->setChecked(true);
        w()->m_pImagePreview->m_pAdditionalButton->setChecked(true);
        // true writes the current layout and check states to "window.ini"; false (471) reads them
        // back.
        w()->persistentWindowState(true);
        const QVariantMap stored = ReadIni(m_pWindow->User() + QStringLiteral("window.ini"));
        // Grouped keys as ReadIni() returns them. The timeline key is stored even though the test
        // never checks that action.
        for (const char* key : {"window/geometry", "window/state", "presetsdock/width", "presetsdock/height",
                                "infoact/checked", "infodock/width", "infodock/height", "exifact/checked",
                                "histogramact/checked", "framecoloract/checked", "imagepreview/additional/checked",
                                "comparewindowact/checked", "timelinewindowact/checked"})
            QVERIFY2(stored.contains(QString::fromLatin1(key)), key);

        w()->showExifAct->setChecked(false);
        w()->showHistogramAct->setChecked(false);
        w()->frameColorAct->setChecked(false);
        w()->compareWindowAct->setChecked(false);
        w()->m_pImagePreview->m_pAdditionalButton->setChecked(false);
        // Every state was cleared after saving, so each checked state below can only come from the
        // file.
        w()->persistentWindowState(false);
        QVERIFY(w()->showExifAct->isChecked());
        QVERIFY(w()->showHistogramAct->isChecked());
        QVERIFY(w()->showHistogramMenuAct->isChecked());
        QVERIFY(w()->frameColorAct->isChecked());
        // The action's text changes only when its toggled slot runs, so a restore that set the
        // state silently would leave the old text.
        QCOMPARE(w()->frameColorAct->text(), QStringLiteral("Rahmenfarbe: Ambient"));  // through its slot
        QVERIFY(w()->compareWindowAct->isChecked());
        QVERIFY(w()->m_pImagePreview->m_pAdditionalButton->isChecked());
        // The information action is disabled (nothing loaded): the start dock shows.
        QVERIFY(!w()->m_pInfoDockWidgetStart->isHidden());
        QVERIFY(w()->m_pInfoDockWidget->isHidden());
    }

    void missingWindowFileChangesNothing()
    {
        // A new window has not written "window.ini" yet.
        QVERIFY(!QFile::exists(m_pWindow->User() + QStringLiteral("window.ini")));
        const QSize size = w()->size();
        w()->showExifAct->setChecked(true);
        // With no file, the restore neither clears a checked action nor resizes the window.
        w()->persistentWindowState(false);
        QVERIFY(w()->showExifAct->isChecked());
        QCOMPARE(w()->size(), size);
        // The timeline action stays unchecked, as it was before the call.
        QVERIFY(!w()->timelineWindowAct->isChecked());
    }
};

// ---- Menu titles per locale -----------------------------------------------------------------

// The menu bar's titles in the English translation (en_GB).
static const char* const kEnglishMenuTitles[] = {"File", "Edit", "View", "Tools", "Add-ons", "Information"};
// Same order and count as the English list, because the test compares them position by position.
static const char* const kGermanMenuTitles[] = {"Datei", "Bearbeiten", "Ansicht", "Extras", "Addons", "Information"};

// Builds a window under each installed translation and compares the menu bar's titles with the
// lists above.
class HDRMainWindowLocaleTest : public QObject
{
    Q_OBJECT

private:
    // COptions is a singleton that keeps its locale between tests, so the starting value is saved
    // and restored in cleanupTestCase().
    QString m_sSavedLocale;

    // The menu titles of a window built while the translation of locale is installed.
    static QStringList TitlesIn(const QString& locale)
    {
        // The singleton's folder, locale and translator are shared state. Each of them is set
        // before the window is built and undone after it is gone.
        COptions* options = COptions::getInstance();
        // The folder has to be set before init() so that the translation is looked up under the
        // build tree.
        COptions::SetTranslationFolder(buildpaths::InBuild("/translations/"));
        options->SetLocale(locale);  // language.ini, read by init
        options->init();
        // The translator is installed before the window exists, because the menu titles are read
        // from the window just built.
        QCoreApplication::installTranslator(&options->m_Translator);
        QStringList titles;
        {
            // The scope destroys the window before its translator is removed.
            shelltest::ShellWindow window;
            for (QAction* entry : window->menuBar()->actions())
                titles << entry->text();
        }
        QCoreApplication::removeTranslator(&options->m_Translator);
        // An empty folder is set again so that later tests do not keep the build-tree path.
        COptions::SetTranslationFolder(QString());
        return titles;
    }

private slots:
    void initTestCase()
    {
        // A QFAIL in initTestCase() stops the whole class, so no menu test runs without the
        // translation file.
        if (!QFile::exists(buildpaths::InBuild("/translations/sorvane_en_GB.qm")))
            QFAIL("compiled translations missing: build the target nevko_translations");
        m_sSavedLocale = COptions::getInstance()->m_sLocale;
    }
    // Only m_sLocale is set back. The folder and translator are undone inside TitlesIn().
    void cleanupTestCase() { COptions::getInstance()->m_sLocale = m_sSavedLocale; }

    void menuTitles_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QStringList>("titles");
        QStringList german, english;
        for (const char* title : kGermanMenuTitles)
            german << QString::fromUtf8(title);
        for (const char* title : kEnglishMenuTitles)
            english << QString::fromUtf8(title);
        // Each row pairs a locale with the titles its menu bar must show, in menu order.
        QTest::newRow("de_DE") << "de_DE" << german;
        QTest::newRow("en_GB") << "en_GB" << english;
    }

    void menuTitles()
    {
        QFETCH(QString, locale);
        QFETCH(QStringList, titles);
        const QStringList shown = TitlesIn(locale);
        // SetLocale() followed by init() must leave the requested locale in place.
        QCOMPARE(COptions::getInstance()->m_sLocale, locale);
        // The counts are compared first, so the loop below cannot index past the end of shown.
        QCOMPARE(shown.size(), titles.size());
        for (int i = 0; i < titles.size(); ++i)
            QVERIFY2(shown[i] == titles[i],
                     qPrintable(QStringLiteral("menu %1 reads \"%2\", expected \"%3\" (context HDRMainWindow)")
                                    .arg(i).arg(shown[i], titles[i])));
    }
};

// Registers both test classes; the moc include that follows supplies their Q_OBJECT code.
NEVKO_REGISTER_QTEST(HDRMainWindowStyleTest)
NEVKO_REGISTER_QTEST(HDRMainWindowLocaleTest)
#include "hdrmainwindow_style_test.moc"
