// The main window's actions, menus and tool bars on a constructed window: every member
// action with its icon in the "silk" theme, its German text, its states and its slot; the
// six menus with their submenus; both tool-bar sets and the bars' own settings.
#include <QFile>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include "app/hdrmainwindow.h"
#include "gui/docks/hdrhistogramdockwidget.h"
#include "gui/kit/GUI_combobox.h"
#include "gui/windows/hdroptionswindow.h"
#include "shellwindowsupport.h"
#include "test_registry.h"

namespace {

// Flag bits for a row's expected states: kOn is zero, so it only means no flag is set. kOff marks
// a disabled action. For example, kCheckable | kOff is 0x3: checkable, unchecked and disabled.
enum : unsigned { kOn = 0x0, kOff = 0x1, kCheckable = 0x2, kChecked = 0x4 };

// One row of the expected table. The action is named by a pointer to member, so one static table
// can address the same field on whatever window the test builds. The signal and slot strings are
// used to disconnect an existing connection and then connect it again.
struct SExpectedAction {
    const char* name;
    // Resolved with w->*member. Each row must point at a distinct QAction* field of the window.
    QAction* HDRMainWindow::*member;
    const char* icon;
    const char* text;
    // A bitwise OR of the flags above. It is decoded in everyMemberActionAsListed: kCheckable sets
    // isCheckable, kChecked sets isChecked, and the absence of kOff means isEnabled.
    unsigned flags;
    // Every ROW row uses triggered(); only the frame-colour row is written out by hand, with
    // toggled(bool) and a slot that takes the bool.
    const char* signal;
    const char* slot;
};

// Stringizes the member to give the row name that NamesOf and the data tags use, takes the
// member's address, and fixes the signal to triggered(). A row with a different signal has to be
// written out in full.
#define ROW(member, icon, text, flags, slot) \
    {#member, &HDRMainWindow::member, icon, text, flags, SIGNAL(triggered()), SLOT(slot)}

// The 61 member actions in the order they are made; the states are those a start leaves
// (the default layout switches the frame colour off, so it is listed unchecked here).
const SExpectedAction kActions[] = {
    ROW(newProjectAct, "newProject", "Startseite", kOn, newProjectFromAction()),
    ROW(openProjectAct, "openProject", "Projekt öffnen...", kOn, openProjectFromAction()),
    ROW(example1Act, "Example1", "Beispiel laden", kOn, exampleProject()),
    ROW(example2Act, "Example2", "Beispiel laden", kOn, exampleProject()),
    ROW(example3Act, "Example3", "Beispiel laden", kOn, exampleProject()),
    ROW(saveProjectAct, "saveProject", "Projekt speichern", kOff, saveProject()),
    ROW(saveProjectAsAct, "saveProjectAs", "Projekt speichern unter...", kOff, saveProjectAs()),
    ROW(loadExposureLatitudeAct, "loadExposureLatitude", "Bildsequenz laden...", kOn,
        loadExposureLatitudeFromAction()),
    ROW(exposureSeriesBrowseAct, "batchbrowser", "Bildsequenz-Browser...", kOn, exposureSeriesBrowse()),
    ROW(historyShowAct, "History", "History anzeigen...", kOn, historyShow()),
    ROW(saveResultImageAct, "saveResultImage", "Ergebnisbild speichern...", kOff, saveResultImage()),
    ROW(printResultImageAct, "ErgebnisbildDrucken", "Ergebnisbild drucken...", kOff, printResultImage()),
    ROW(clipboardResultImageAct, "Clipboard", "Ergebnisbild in die Zwischenablage...", kOff,
        clipboardResultImage()),
    ROW(sendResultImageToArvelloAct, "sendResultImageToArvello",
        "<H3><p>Überträgt das aktuelle Bild an die ausgewählte Anwendung der 'arvello'-Produktfamilie.</p></H3><p></p>",
        kOff, sendResultImageToArvello()),
    ROW(sendResultImageToAct, "sendResultImageTo_menu", "Ergebnisbild extern öffnen", kOff,
        sendResultImageToAction()),
    ROW(exportExposureSeriesAct, "exportExposureSeries", "Bildsequenz exportieren...", kOff, exportExposureSeries()),
    ROW(createExposureSeriesAct, "BelichtungsreiheErzeugen", "Belichtungsreihe erzeugen...", kOff,
        createExposureSeries()),
    ROW(setUndoAct, "UndoSpeichern", "Undopunkt setzen", kOff, setUndo()),
    ROW(getUndoAct, "UndoLaden", "Undopunkt holen", kOff, getUndo()),
    ROW(timelineWindowAct, "Timeline", "Timeline", kCheckable | kOff, OnTimelineWindowAct()),
    ROW(sequencePlayerAct, "SequencePlayer", "Bildsequenz Player", kOff, sequencePlayer()),
    ROW(panoramaViewAct, "panorama", "Panorama Viewer", kOn, panoramaView()),
    ROW(compareWindowAct, "CompareWindow", "Compare Window", kCheckable, OnCompareWindowAct()),
    ROW(exitAct, "ProgramQuit", "Beenden", kOn, exit()),
    ROW(rawModuleAct, "RAWadjust", "Raw Adjust Window", kOff, rawModule()),
    ROW(editExposureLatitudeAct, "editExposureLatitude", "Bildsequenz bearbeiten", kCheckable | kOff,
        editExposureLatitude()),
    ROW(editWeightMapsAct, "editWeightMaps", "Gewichtungsmaps bearbeiten", kCheckable | kOff,
        editWeightMapsAction()),
    ROW(postProcessingAct, "postProcessing", "Tonemapping/Post-Processing", kCheckable | kOff, postProcessing()),
    ROW(rawDevelopmentAct, "rawdevelopment", "RAW-Entwicklung nevko...", kOn, rawDevelopmentActionClicked()),
    ROW(restoreDefaultWindowStateAct, "ResetWindowPositions", "Fenster zurücksetzen", kOn, resetWindowState()),
    ROW(propertiesAct, "properties", "Einstellungen...", kOn, properties()),
    ROW(resetInterfaceSettingsAct, "GlobalReset_Interface", "Interface", kOn, resetInterfaceSettings()),
    ROW(resetGfxCalcSettingsAct, "GlobalReset_Calc", "Berechnungseinstellungen", kOn, resetGfxCalcSettings()),
    ROW(batchProcessingAct, "batch", "Stapelverarbeitung...", kOn, batchProcessing()),
    ROW(homepageAct, "Web", "Nevko Arvello Homepage", kOn, homepage()),
    ROW(statisticAct, "Statistic", "Statistik", kOn, statistic()),
    ROW(benchmarkAct, "Benchmark", "Benchmark", kOn, benchmark()),
    ROW(updateCheckAct, "UpdateCheck", "Updateprüfung", kOn, updateCheckOnMenu()),
    ROW(aboutAct, "About", "Über Nevko Arvello...", kOn, about()),
    ROW(shortcutWindowAct, "ShortCutWindow", "Shortcut Window...", kOn, shortcut()),
    ROW(rawFormatWindowAct, "RawFormatWindow", "Rawformat Window...", kOn, rawformat()),
    ROW(showInfoAct, "help", "Informationsfenster", kCheckable | kOff, showInfoClicked()),
    ROW(showExifAct, "showExifInfo", "Exif", kCheckable | kOff, showExifClicked()),
    ROW(showHistogramAct, "histogramm", "Histogramm", kCheckable | kOff, showHistogramClicked()),
    ROW(showFullscreenAct, "HideInterface", "Interface ein/ausblenden", kCheckable | kOff, showFullscreenClicked()),
    ROW(showHistogramMenuAct, "histogramm", "Histogramm", kCheckable | kOff, showHistogramClicked()),
    ROW(styleSheet1Act, "StyleSheet1", "StyleSheet 1", kCheckable, styleSheetActClicked()),
    ROW(styleSheet2Act, "StyleSheet2", "StyleSheet 2", kCheckable, styleSheetActClicked()),
    ROW(styleSheet3Act, "StyleSheet3", "StyleSheet 3", kCheckable | kChecked, styleSheetActClicked()),
    ROW(styleSheet4Act, "StyleSheet4", "StyleSheet 4", kCheckable, styleSheetActClicked()),
    ROW(styleSheet5Act, "StyleSheet5", "StyleSheet 5", kCheckable, styleSheetActClicked()),
    ROW(styleSheet6Act, "StyleSheet6", "StyleSheet 6", kCheckable, styleSheetActClicked()),
    ROW(styleSheet7Act, "StyleSheet7", "StyleSheet 7", kCheckable, styleSheetActClicked()),
    ROW(styleSheetFreeAct, "StyleSheetFree", "StyleSheet free", kCheckable, styleSheetActClicked()),
    ROW(fontSize1Act, "FontSize1", "Fontsize 1", kCheckable, styleSheetActClicked()),
    ROW(fontSize2Act, "FontSize2", "Fontsize 2", kCheckable | kChecked, styleSheetActClicked()),
    ROW(fontSize3Act, "FontSize3", "Fontsize 3", kCheckable, styleSheetActClicked()),
    {"frameColorAct", &HDRMainWindow::frameColorAct, "FrameColor", "Rahmenfarbe: Graukarte", kCheckable | kOff,
     SIGNAL(toggled(bool)), SLOT(frameColorClicked(bool))},
    ROW(importAddonAct, "AddonImport", "Addon importieren", kOn, importAddonClicked()),
    ROW(removeAddonAct, "AddonRemove", "Addon entfernen", kOn, removeAddonClicked()),
    ROW(infoAddonAct, "AddonInfo", "Addon Informationen", kOn, infoAddonClicked()),
};
#undef ROW

// True only when a PNG of that name exists in both the 38x38 and the 76x76 resource folders. The
// smaller size matches the 38x38 icon size the tool bars are checked for below.
bool InSilkTheme(const QString& icon)
{
    // The && short-circuits, so the 76x76 file is only looked up once the 38x38 one exists.
    return QFile::exists(QStringLiteral(":/icons/silk/38x38/%1.png").arg(icon)) &&
           QFile::exists(QStringLiteral(":/icons/silk/76x76/%1.png").arg(icon));
}

// Pairs each of the 61 table actions with its member name, so that Entries can print member names
// in menu and tool-bar lists. Actions outside the table, such as the paint actions, get no name
// from this function.
shelltest::ActionNames NamesOf(HDRMainWindow* w)
{
    shelltest::ActionNames names;
    for (const SExpectedAction& row : kActions)
        names << qMakePair(static_cast<const QAction*>(w->*(row.member)), QString::fromLatin1(row.name));
    return names;
}

// Splits on single spaces and drops empty pieces, so extra spaces in a literal are harmless, but
// no expected token may contain a space. fromUtf8 keeps tokens such as "menu:Zurücksetzen" intact.
QStringList Split(const char* text)
{
    return QString::fromUtf8(text).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

}  // namespace

// All tests share one window made in initTestCase and run in declaration order. Tests that toggle
// states, enable actions or rebuild the tool bar put those things back before returning, so later
// tests still see the start-up state the table describes.
class HDRMainWindowActionsTest : public QObject
{
    Q_OBJECT

private:
    // Owns the shared window; reset in cleanupTestCase destroys it.
    std::unique_ptr<shelltest::ShellWindow> m_pWindow;

    // Valid only between initTestCase and cleanupTestCase; before that the pointer is empty and
    // dereferencing it is undefined.
    HDRMainWindow* w() const { return m_pWindow->get(); }

private slots:
    // Built once, so every test sees the same window and its earlier changes.
    void initTestCase() { m_pWindow = std::make_unique<shelltest::ShellWindow>(); }
    void cleanupTestCase() { m_pWindow.reset(); }

    // One data row per table entry, tagged with the member name, so a failure report names the
    // action rather than an index.
    void everyMemberActionAsListed_data()
    {
        QTest::addColumn<int>("row");
        // std::size gives the table length (61), cast to int to match the loop counter and the
        // "row" column.
        for (int i = 0; i < int(std::size(kActions)); ++i)
            QTest::newRow(kActions[i].name) << i;
    }

    void everyMemberActionAsListed()
    {
        QFETCH(int, row);
        const SExpectedAction& expected = kActions[row];
        // Applies the row's member pointer to the shared window to reach the actual action.
        QAction* action = w()->*(expected.member);
        QVERIFY(action);
        // The window, not a menu or a tool bar, must be the parent, so the action lives as long as
        // the window does.
        QCOMPARE(action->parent(), w());
        // The resource is checked first, with the icon name as the failure message, so a missing
        // PNG is reported apart from a wrong icon name.
        QVERIFY2(InSilkTheme(QString::fromLatin1(expected.icon)), expected.icon);
        QVERIFY(!action->icon().isNull());
        // QIcon::name() is non-empty only for icons created from a theme name, so this also
        // requires the icon to be looked up through the theme.
        QCOMPARE(action->icon().name(), QString::fromLatin1(expected.icon));
        // fromUtf8 because several expected texts carry umlauts; a Latin-1 conversion would not
        // compare equal.
        QCOMPARE(action->text(), QString::fromUtf8(expected.text));
        // Worked case: fontSize2Act has kCheckable | kChecked = 0x6, so it must be checkable,
        // checked and, with no kOff bit, enabled.
        QCOMPARE(action->isCheckable(), (expected.flags & kCheckable) != 0);
        QCOMPARE(action->isChecked(), (expected.flags & kChecked) != 0);
        QCOMPARE(action->isEnabled(), (expected.flags & kOff) == 0);
        // The signal reaches the slot: the connection exists exactly as listed.
        QVERIFY2(QObject::disconnect(action, expected.signal, w(), expected.slot), expected.slot);
        // disconnect succeeds only if a matching connection exists, and it removes that
        // connection. Reconnecting restores it so the shared window keeps working for later tests.
        QVERIFY(QObject::connect(action, expected.signal, w(), expected.slot));
    }

    // Two fields pointing at the same action would shrink the set below 61.
    void sixtyOneDistinctActions()
    {
        QSet<QAction*> actions;
        for (const SExpectedAction& row : kActions)
            actions.insert(w()->*(row.member));
        // 61 is the table length, so this holds only if all rows name distinct actions, including
        // the histogram pair that shares its icon, text and slot.
        QCOMPARE(actions.size(), 61);
        // A null member would otherwise slip through as one more distinct entry in the set.
        QVERIFY(!actions.contains(nullptr));
    }

    // The logo is a fixed-size, text-free, non-checkable button. Minimum and maximum equal the
    // size, so no layout can stretch it. Its 38 px height matches the tool-bar icon size.
    void logoButton()
    {
        QPushButton* logo = w()->logoButton;
        QVERIFY(logo);
        QCOMPARE(logo->size(), QSize(68, 38));
        QCOMPARE(logo->minimumSize(), QSize(68, 38));
        QCOMPARE(logo->maximumSize(), QSize(68, 38));
        QVERIFY(logo->text().isEmpty());
        QVERIFY(!logo->isCheckable());
        QVERIFY(InSilkTheme(QStringLiteral("Tolvane")));
        QCOMPARE(logo->icon().name(), QStringLiteral("Tolvane"));
        // The same disconnect-then-reconnect check as for the actions, here on the button's
        // clicked().
        QVERIFY(QObject::disconnect(logo, SIGNAL(clicked()), w(), SLOT(tolvaneLogo())));
        QVERIFY(QObject::connect(logo, SIGNAL(clicked()), w(), SLOT(tolvaneLogo())));
    }

    // The sibling picker holds one item per sibling name and shows up to 30 before scrolling.
    // Equal minimum and maximum widths make its width fixed; fullSetBuiltTwiceShowsEveryEntryOnce
    // later checks that this fixed width equals its size hint.
    void siblingComboBox()
    {
        GUI::CComboBox* combo = w()->selectedArvelloComboBox;
        QVERIFY(combo);
        // With an empty sibling list this expects an empty combo box.
        QCOMPARE(combo->count(), w()->m_ArvelloSiblings.size());
        QCOMPARE(combo->maxVisibleItems(), 30);
        QCOMPARE(combo->toolTip(),
                 QStringLiteral("<H3><p>Wählen Sie eine Anwendung der 'arvello'-Produktfamilie für die "
                                "Übertragung.</p></H3><p></p>"));
        QCOMPARE(combo->minimumWidth(), combo->maximumWidth());
        QVERIFY(QObject::disconnect(combo, SIGNAL(currentIndexChanged(int)), w(),
                                    SLOT(SelectedArvelloComboBoxChanged(int))));
        QVERIFY(QObject::connect(combo, SIGNAL(currentIndexChanged(int)), w(),
                                 SLOT(SelectedArvelloComboBoxChanged(int))));
    }

    // The external-editor submenu hangs on sendResultImageToAct through QAction::menu(), not
    // through a menu title. It carries a bold 11px font rule, contains no "STYLE_" text, and holds
    // exactly four entries.
    void externalEditorMenuShowsTheFourEditors()
    {
        QMenu* menu = w()->sendResultImageToMenu;
        QVERIFY(menu);
        QCOMPARE(w()->sendResultImageToAct->menu(), menu);
        QVERIFY(menu->styleSheet().contains(QLatin1String("font: bold 11px")));
        QVERIFY(!menu->styleSheet().contains(QLatin1String("STYLE_")));
        const QList<QAction*> entries = menu->actions();
        QCOMPARE(entries.size(), 4);
        // Slot order matters: entry i must reach the slot numbered i + 1, e.g. the third entry
        // goes to sendResultImageToNo3Action().
        const char* const editorSlots[4] = {SLOT(sendResultImageToNo1Action()), SLOT(sendResultImageToNo2Action()),
                                      SLOT(sendResultImageToNo3Action()), SLOT(sendResultImageToNo4Action())};
        for (int i = 0; i < 4; ++i) {
            // Captions come index for index from the options window's caption array, so renaming
            // an editor there renames its menu entry.
            QCOMPARE(entries[i]->text(), w()->m_pOptionsWindow->m_ExternalCaption[i]);
            // The entries are parented to the window, not to the submenu.
            QCOMPARE(entries[i]->parent(), w());
            QCOMPARE(entries[i]->icon().name(), QStringLiteral("sendResultImageTo_menu"));
            QVERIFY(QObject::disconnect(entries[i], SIGNAL(triggered()), w(), editorSlots[i]));
            QVERIFY(QObject::connect(entries[i], SIGNAL(triggered()), w(), editorSlots[i]));
        }
        // Pins the first caption's value on a freshly built window.
        QCOMPARE(entries[0]->text(), QStringLiteral("Bildbearbeiter"));
    }

    // The table lists this action as unchecked at start. One toggle checks it and switches the
    // label; unchecking restores the start label. The test ends unchecked, as it began.
    void frameColourFollowsItsCheckState()
    {
        QAction* frame = w()->frameColorAct;
        frame->toggle();
        QVERIFY(frame->isChecked());
        QCOMPARE(frame->text(), QStringLiteral("Rahmenfarbe: Ambient"));
        frame->setChecked(false);
        QCOMPARE(frame->text(), QStringLiteral("Rahmenfarbe: Graukarte"));
    }

    // Both histogram actions start disabled (kOff in the table), and QAction::trigger does nothing
    // on a disabled action, so they are enabled first. Triggering either one sets the checked
    // state of both and shows or hides the histogram dock.
    void histogramTwinsShareTheirState()
    {
        w()->showHistogramAct->setEnabled(true);
        w()->showHistogramMenuAct->setEnabled(true);
        w()->showHistogramAct->trigger();
        QVERIFY(w()->showHistogramAct->isChecked());
        QVERIFY(w()->showHistogramMenuAct->isChecked());
        QVERIFY(!w()->m_pHistogramDock->isHidden());
        w()->showHistogramMenuAct->trigger();
        QVERIFY(!w()->showHistogramAct->isChecked());
        QVERIFY(!w()->showHistogramMenuAct->isChecked());
        QVERIFY(w()->m_pHistogramDock->isHidden());
        // Closing the dock unchecks both.
        w()->showHistogramAct->trigger();
        // Called by name through the meta-object, as the dock's close path would. It unchecks both
        // actions even though the dock was just shown by the trigger above.
        QMetaObject::invokeMethod(w(), "histogramDockClosed");
        QVERIFY(!w()->showHistogramAct->isChecked());
        QVERIFY(!w()->showHistogramMenuAct->isChecked());
        // Restores the start state the table expects: dock hidden, both actions disabled.
        w()->m_pHistogramDock->setVisible(false);
        w()->showHistogramAct->setEnabled(false);
        w()->showHistogramMenuAct->setEnabled(false);
    }

    // Each paint action has a theme icon. Its text is the translation of a key wrapped in the same
    // H3 markup, or empty for the two size-step buttons, whose key is null.
    void paintActionsHaveTheirIconsAndTexts()
    {
        struct SPaint { QAction* action; const char* icon; const char* key; };
        const SPaint paint[] = {
            {w()->paintColorRedAct, "PaintRed", "paintColorRedAct"},
            {w()->paintColorGreenAct, "PaintGreen", "paintColorGreenAct"},
            {w()->paintColorBlueAct, "PaintBlue", "paintColorBlueAct"},
            {w()->paintBrushAct, "PaintBrush", "paintBrushAct"},
            {w()->paintSoftenAct, "PaintSoften", "paintSoftenAct"},
            {w()->paintFlatAct, "PaintFlat", "paintFlatAct"},
            {w()->paintStampAct, "PaintStamp", "paintStampAct"},
            {w()->paintEraseAct, "PaintErase", "paintEraseAct"},
            {w()->paintSizeMinusAct, "PaintMinus", nullptr},
            {w()->paintSizePlusAct, "PaintPlus", nullptr},
            {w()->paintFullEraseAct, "PaintEraseFull", "paintFullEraseAct"},
            {w()->paintSizeSmallAct, "PaintSmall", "paintSizeSmallAct"},
            {w()->paintSizeSmallMediumAct, "PaintSmallMedium", "paintSizeSmallMediumAct"},
            {w()->paintSizeMediumAct, "PaintMedium", "paintSizeMediumAct"},
            {w()->paintSizeMediumLargeAct, "PaintMediumLarge", "paintSizeMediumLargeAct"},
            {w()->paintSizeLargeAct, "PaintLarge", "paintSizeLargeAct"},
            {w()->paintFullDeGhostAct, "PaintDeGhostFull", "paintFullDeGhostAct"},
            {w()->paintPanoramaAct, "PaintPanorama", "painter Panorama Mode"},
        };
        // For each action: parent is the window, the icon comes from the theme, and both resource
        // sizes exist.
        for (const SPaint& p : paint) {
            QVERIFY(p.action);
            QCOMPARE(p.action->parent(), w());
            QCOMPARE(p.action->icon().name(), QString::fromLatin1(p.icon));
            QVERIFY2(InSilkTheme(p.action->icon().name()), p.icon);
            // Built with the same tr() call, so it holds whatever translation is loaded. For
            // example, key "paintBrushAct" gives "<H3><p>" + tr("paintBrushAct") +
            // "</p></H3><p></p>".
            const QString text = p.key ? QStringLiteral("<H3><p>") + HDRMainWindow::tr(p.key) +
                                             QStringLiteral("</p></H3><p></p>")
                                       : QString();
            QCOMPARE(p.action->text(), text);
        }
        // At start, medium is the selected brush size and the stamp tool is disabled.
        QVERIFY(w()->paintSizeMediumAct->isChecked());
        QVERIFY(!w()->paintStampAct->isEnabled());
        // The window's entries at the far end of the bar, then the central view's 10 brush
        // controls.
        const shelltest::ActionNames names = {
            {w()->paintColorRedAct, "red"},     {w()->paintColorGreenAct, "green"}, {w()->paintColorBlueAct, "blue"},
            {w()->paintBrushAct, "brush"},      {w()->paintSoftenAct, "soften"},    {w()->paintFlatAct, "flat"},
            {w()->paintStampAct, "stamp"},      {w()->paintEraseAct, "erase"},      {w()->paintSizeMinusAct, "minus"},
            {w()->paintSizePlusAct, "plus"},    {w()->paintFullEraseAct, "eraseFull"}};
        // Only the window's own paint actions are named here; anything else appears as an unnamed
        // entry.
        const QStringList entries = shelltest::Entries(w()->toolBarPaint->actions(), names);
        // The first 15 entries belong to the window, starting with a plain widget entry; the
        // remaining 10 of the 25 counted below belong to the central view.
        QCOMPARE(entries.mid(0, 15), QStringList({"widget:QWidget", "red", "green", "blue", "-", "brush", "soften",
                                                   "flat", "stamp", "erase", "minus", "plus", "-", "eraseFull",
                                                   "-"}));
        QCOMPARE(entries.size(), 25);
        // The paint bar starts hidden, yet its view toggle stays enabled; the tool-bar tests below
        // rely on that difference from the other two bars.
        QVERIFY(w()->toolBarPaint->toggleViewAction()->isEnabled());
        QVERIFY(w()->toolBarPaint->isHidden());
    }

    // ---- Menus ----

    void menuBarHoldsSixMenusInOrder()
    {
        // Collects the top-level menu titles in menu-bar order; the order of the six is part of
        // the contract.
        QStringList titles;
        for (QAction* entry : w()->menuBar()->actions())
            titles << entry->text();
        QCOMPARE(titles, QStringList({QStringLiteral("Datei"), QStringLiteral("Bearbeiten"),
                                      QStringLiteral("Ansicht"), QStringLiteral("Extras"),
                                      QStringLiteral("Addons"), QStringLiteral("Information")}));
        // Indices 4 and 5 must be the very menus held in the window's fields, not merely menus
        // with the same titles.
        QCOMPARE(w()->menuBar()->actions()[4]->menu(), w()->addonMenu);
        QCOMPARE(w()->menuBar()->actions()[5]->menu(), w()->infoMenu);
    }

    void menusAndSubmenus_data()
    {
        // Rows store pointers to members, so a row names a menu field without needing a window
        // instance; menusAndSubmenus resolves each one on the shared window.
        QTest::addColumn<QMenu* HDRMainWindow::*>("menu");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("entries");
        // Tokens that are not member names stand for separators ("-") and submenus ("menu:" plus
        // the submenu's title).
        QTest::newRow("file") << &HDRMainWindow::fileMenu << "Datei"
                              << Split("newProjectAct - loadExposureLatitudeAct exposureSeriesBrowseAct "
                                       "historyShowAct - saveResultImageAct sendResultImageToAct "
                                       "exportExposureSeriesAct createExposureSeriesAct - printResultImageAct - "
                                       "clipboardResultImageAct - menu:Projekte... - exitAct");
        QTest::newRow("project") << &HDRMainWindow::projectMenu << "Projekte..."
                                 << Split("openProjectAct saveProjectAct saveProjectAsAct");
        QTest::newRow("edit") << &HDRMainWindow::editMenu << "Bearbeiten"
                              << Split("rawModuleAct editExposureLatitudeAct editWeightMapsAct postProcessingAct");
        QTest::newRow("view") << &HDRMainWindow::viewMenu << "Ansicht"
                              << Split("showInfoAct showExifAct showHistogramMenuAct showFullscreenAct - "
                                       "menu:Styles... menu:Fontsize... - frameColorAct - "
                                       "restoreDefaultWindowStateAct");
        // The style submenu's title carries the current style's name in parentheses, matching
        // styleSheet3Act, the one checked at start.
        QTest::newRow("style") << &HDRMainWindow::styleMenu << "Styles... (StyleSheet 3)"
                               << Split("styleSheetFreeAct styleSheet1Act styleSheet2Act styleSheet3Act "
                                        "styleSheet4Act styleSheet5Act styleSheet6Act styleSheet7Act");
        QTest::newRow("font size") << &HDRMainWindow::fontSizeMenu << "Fontsize..."
                                   << Split("fontSize1Act fontSize2Act fontSize3Act");
        QTest::newRow("extras") << &HDRMainWindow::extrasMenu << "Extras"
                                << Split("batchProcessingAct rawDevelopmentAct - propertiesAct "
                                         "menu:Zurücksetzen - setUndoAct getUndoAct timelineWindowAct");
        QTest::newRow("reset") << &HDRMainWindow::resetMenu << "Zurücksetzen"
                               << Split("resetInterfaceSettingsAct resetGfxCalcSettingsAct");
        QTest::newRow("addons") << &HDRMainWindow::addonMenu << "Addons"
                                << Split("importAddonAct removeAddonAct infoAddonAct");
        QTest::newRow("information") << &HDRMainWindow::infoMenu << "Information"
                                     << Split("homepageAct shortcutWindowAct rawFormatWindowAct - "
                                              "updateCheckAct aboutAct");
    }

    // Each menu's title and its full entry list, with member names taken from the 61-row table
    // through NamesOf.
    void menusAndSubmenus()
    {
        QFETCH(QMenu* HDRMainWindow::*, menu);
        QFETCH(QString, title);
        QFETCH(QStringList, entries);
        QMenu* m = w()->*menu;
        QVERIFY(m);
        QCOMPARE(m->title(), title);
        // Entries is given the names of the whole table, so any action listed there prints under
        // its member name wherever it sits.
        QCOMPARE(shelltest::Entries(m->actions(), NamesOf(w())), entries);
    }

    // The project and reset submenus have fixed icons; the style and font-size submenus show the
    // icon of their selected entry.
    void submenuIcons()
    {
        QCOMPARE(w()->projectMenu->icon().name(), QStringLiteral("menuProject"));
        QCOMPARE(w()->resetMenu->icon().name(), QStringLiteral("GlobalReset"));
        // Style code 2 and font size 1 without a settings file.
        QCOMPARE(w()->styleMenu->icon().name(), QStringLiteral("StyleSheet3"));
        // Worked case from the comment above: style code 2 gives StyleSheet3 and font size 1 gives
        // FontSize2, i.e. the stored code plus one.
        QCOMPARE(w()->fontSizeMenu->icon().name(), QStringLiteral("FontSize2"));
        // The default submenu icons must exist in both sizes, even though the two selection
        // submenus currently show an entry's icon instead.
        for (const char* icon : {"menuProject", "GlobalReset", "StyleMenu", "FontMenu"})
            QVERIFY2(InSilkTheme(QString::fromLatin1(icon)), icon);
    }

    // A breadth-first walk over the six top menus and their submenus that records every entry it
    // meets.
    void actionsInNoMenu()
    {
        QSet<QAction*> placed;
        QList<QMenu*> menus = {w()->fileMenu, w()->editMenu, w()->viewMenu, w()->extrasMenu, w()->addonMenu,
                               w()->infoMenu};
        while (!menus.isEmpty()) {
            QMenu* menu = menus.takeFirst();
            for (QAction* entry : menu->actions()) {
                placed.insert(entry);
                // A QMenu's own menu action is parented to that menu, so this descends only into
                // real submenus. sendResultImageToAct belongs to the window, so its editor submenu
                // is not walked.
                if (entry->menu() && entry->parent() == entry->menu())
                    menus << entry->menu();
            }
        }
        // Ten table actions must appear in no menu. The view menu uses showHistogramMenuAct
        // instead of showHistogramAct.
        for (QAction* unplaced : {w()->example1Act, w()->example2Act, w()->example3Act,
                                  w()->sequencePlayerAct, w()->panoramaViewAct, w()->compareWindowAct,
                                  w()->sendResultImageToArvelloAct, w()->showHistogramAct, w()->statisticAct,
                                  w()->benchmarkAct})
            QVERIFY2(!placed.contains(unplaced), qPrintable(unplaced->text()));
    }

    // ---- Tool bars ----

    void toolBarsStayAtTopOrBottom_data()
    {
        // Each row gives a tool-bar field, its object name and its German window title.
        QTest::addColumn<QToolBar* HDRMainWindow::*>("bar");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("title");
        QTest::newRow("main") << &HDRMainWindow::toolBar << "toolBar" << "Werkzeugleiste";
        QTest::newRow("image") << &HDRMainWindow::toolBarImage << "toolBarImage" << "Bildfunktionen";
        QTest::newRow("paint") << &HDRMainWindow::toolBarPaint << "toolBarPaint" << "Zeichenutensilien";
    }

    // All three bars may dock only at the top or the bottom, use 38x38 icons without labels, lie
    // horizontally, and start in the top area.
    void toolBarsStayAtTopOrBottom()
    {
        QFETCH(QToolBar* HDRMainWindow::*, bar);
        QFETCH(QString, name);
        QFETCH(QString, title);
        QToolBar* b = w()->*bar;
        QVERIFY(b);
        QCOMPARE(b->objectName(), name);
        QCOMPARE(b->windowTitle(), title);
        QCOMPARE(b->parent(), w());
        QCOMPARE(b->allowedAreas(), Qt::TopToolBarArea | Qt::BottomToolBarArea);
        QVERIFY(!b->isAreaAllowed(Qt::LeftToolBarArea));
        // Only the paint tool bar may be hidden through the tool-bar menu (which ends painting).
        QCOMPARE(b->toggleViewAction()->isEnabled(), bar == &HDRMainWindow::toolBarPaint);
        QCOMPARE(b->iconSize(), QSize(38, 38));
        QCOMPARE(b->toolButtonStyle(), Qt::ToolButtonIconOnly);
        QCOMPARE(b->orientation(), Qt::Horizontal);
        QCOMPARE(w()->toolBarArea(b), Qt::TopToolBarArea);
        // This is a window setting, repeated for each bar. With no context menu on the main
        // window, no right-click list of bars and docks appears.
        QCOMPARE(w()->contextMenuPolicy(), Qt::NoContextMenu);
    }

    // The full set is built first and then the start set, so this checks the start set after a
    // rebuild, not only the one made during construction. The logo widget leads and only two of
    // the three example actions appear.
    void startScreenSet()
    {
        w()->setupToolBar(true);
        w()->setupToolBar(false);
        QCOMPARE(shelltest::Entries(w()->toolBar->actions(), NamesOf(w())),
                 Split("widget:QPushButton - exposureSeriesBrowseAct - historyShowAct - loadExposureLatitudeAct "
                       "openProjectAct - batchProcessingAct - example1Act example2Act"));
        // The logo is re-parented onto the main bar and shown there, while the sibling combo box
        // stays off it.
        QCOMPARE(w()->logoButton->parentWidget(), w()->toolBar);
        QVERIFY(w()->logoButton->isVisibleTo(w()->toolBar));
        QVERIFY(w()->selectedArvelloComboBox->parentWidget() != w()->toolBar);
    }

    // With no siblings, the full set has no send-to-sibling action and no combo entry, and the
    // logo is hidden. The sibling list is restored and the start set rebuilt, so later tests begin
    // from the start screen.
    void fullSetWithoutSiblings()
    {
        const QStringList saved = w()->m_ArvelloSiblings;
        w()->m_ArvelloSiblings.clear();
        w()->setupToolBar(true);
        QCOMPARE(shelltest::Entries(w()->toolBar->actions(), NamesOf(w())),
                 Split("newProjectAct - historyShowAct - saveProjectAct - rawModuleAct editExposureLatitudeAct "
                       "editWeightMapsAct postProcessingAct - saveResultImageAct printResultImageAct - "
                       "sendResultImageToAct exportExposureSeriesAct createExposureSeriesAct - setUndoAct "
                       "timelineWindowAct - sequencePlayerAct compareWindowAct - showHistogramAct"));
        // Checked against the window, so the logo counts as hidden wherever its parent chain
        // leads.
        QVERIFY(!w()->logoButton->isVisibleTo(w()));
        w()->m_ArvelloSiblings = saved;
        w()->setupToolBar(false);
    }

    // With two siblings, the full set gains sendResultImageToArvelloAct and the combo widget right
    // after printResultImageAct. The items are added by hand to keep the combo count equal to the
    // list size, as siblingComboBox expects.
    void fullSetBuiltTwiceShowsEveryEntryOnce()
    {
        const QStringList saved = w()->m_ArvelloSiblings;
        w()->m_ArvelloSiblings = {QStringLiteral("Sibling One"), QStringLiteral("Sibling Two")};
        w()->selectedArvelloComboBox->addItems(w()->m_ArvelloSiblings);
        // Counted before any rebuild in this test, as the baseline for the check after the start
        // set is rebuilt.
        const int ownActions = w()->toolBar->findChildren<QAction*>(QString(), Qt::FindDirectChildrenOnly).size();
        const QStringList expected =
            Split("newProjectAct - historyShowAct - saveProjectAct - rawModuleAct editExposureLatitudeAct "
                  "editWeightMapsAct postProcessingAct - saveResultImageAct printResultImageAct "
                  "sendResultImageToArvelloAct widget:GUI::CComboBox - sendResultImageToAct exportExposureSeriesAct "
                  "createExposureSeriesAct - setUndoAct timelineWindowAct - sequencePlayerAct compareWindowAct - "
                  "showHistogramAct");
        // A second full build must give exactly the same list; a build that kept earlier entries
        // would show them twice.
        for (int pass = 0; pass < 2; ++pass) {
            w()->setupToolBar(true);
            QCOMPARE(shelltest::Entries(w()->toolBar->actions(), NamesOf(w())), expected);
            GUI::CComboBox* combo = w()->selectedArvelloComboBox;
            QCOMPARE(combo->parentWidget(), w()->toolBar);
            QVERIFY(combo->isVisibleTo(w()->toolBar));
            // The combo box is sized to its own size hint and held there by equal minimum and
            // maximum widths.
            QCOMPARE(combo->width(), combo->sizeHint().width());
            QCOMPARE(combo->minimumWidth(), combo->maximumWidth());
        }
        // Back to the start screen: the logo leads again and the combo box is off the bar.
        w()->setupToolBar(false);
        // QCOMPARE needs both sides of the same type, hence the cast of the window's widget-action
        // pointer to QAction*.
        QCOMPARE(w()->toolBar->actions().first(), static_cast<QAction*>(w()->m_pLogoButtonAction));
        QVERIFY(w()->logoButton->isVisibleTo(w()->toolBar));
        // After the start set, the combo box is explicitly hidden rather than merely left without
        // a parent on the bar.
        QVERIFY(w()->selectedArvelloComboBox->isHidden());
        // Rebuilds leave no separators behind.
        QCOMPARE(w()->toolBar->findChildren<QAction*>(QString(), Qt::FindDirectChildrenOnly).size(), ownActions);
        // Each widget keeps one owner: its entry, which belongs to the window.
        QCOMPARE(w()->m_pLogoButtonAction->defaultWidget(), static_cast<QWidget*>(w()->logoButton));
        QCOMPARE(w()->m_pArvelloComboAction->defaultWidget(), static_cast<QWidget*>(w()->selectedArvelloComboBox));
        // The window parent keeps the logo's entry alive while it is off the bar.
        QCOMPARE(w()->m_pLogoButtonAction->parent(), w());
        // Restores the constructed state: an empty combo box and the original sibling list, so
        // their counts agree again.
        w()->selectedArvelloComboBox->clear();
        w()->m_ArvelloSiblings = saved;
    }
};

NEVKO_REGISTER_QTEST(HDRMainWindowActionsTest)
#include "hdrmainwindow_actions_test.moc"
