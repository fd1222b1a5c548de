// Main-window shortcuts from "shortcuts.ini": the actions, the view shortcuts, the tool
// windows' own groups, and the file the program ships.
#include <QAction>
#include <QDir>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTextBrowser>
#include <QMap>
#include <QPushButton>
#include <QSettings>
#include <QShortcut>
#include <QtTest>

#include "../gui/guitestsupport.h"
#include "app/hdrmainwindow.h"
#include "gui/views/hdrhistoryview.h"
#include "gui/views/hdrimagepreview.h"
#include "gui/windows/hdrshortcutwindow.h"
#include "gui/docks/hdrpostprocessingdockwidget.h"
#include "gui/kit/shortcutshelper.h"
#include "gui/commands/placeholdercalls.h"
#include "gui/raw/rawmodule.h"
#include "gui/raw/rawmodulecontrols.h"
#include "gui/painters/selectivepainter.h"
#include "gui/painters/sepacontrols.h"
#include "shellwindowsupport.h"
#include "test_registry.h"
#include "tests/shared/buildpaths.h"

namespace
{

// The exact sequence of shortcut-related placeholder calls the tool windows make while the main
// window is built. Both the test with a file and the test without one compare against it, so the
// order is fixed and does not depend on what the file binds. It holds no "::CreateText" entry, so
// the comparison also requires that no such call was recorded.
const QStringList kToolWindowCalls = {
    "CGeometryPainter::CreateShortcuts",  "CRawModule::CreateShortcuts",
    "CCropWindow::CreateShortcuts mode 0", "CCropWindow::CreateShortcuts mode 1",
};

// Drains the recorded placeholder calls and keeps, in recorded order, only those that name
// "::CreateShortcuts" or "::CreateText", so unrelated placeholder calls do not break the
// comparison. Each test calls TakePlaceholderCalls first and ignores the result, so the later
// check sees only calls made while its own window was built.
QStringList ShortcutCalls()
{
    QStringList calls;
    for (const QString& call : TakePlaceholderCalls()) {
        if (call.contains(QLatin1String("::CreateShortcuts")) || call.contains(QLatin1String("::CreateText")))
            calls << call;
    }
    return calls;
}

using Modifiers = QList<CShortcutHelper::EModifier>;
// A key asked for only without a modifier: each entry in a Modifiers list becomes one GetShortcut
// lookup in the tests below.
const Modifiers kPlain = {CShortcutHelper::eNone};
// A key asked for plain, with Shift and with Ctrl: three lookups, each of which must give a
// non-empty sequence that no other key of the same window already holds.
const Modifiers kAll = {CShortcutHelper::eNone, CShortcutHelper::eShift, CShortcutHelper::eCtrl};

// One group of the shortcut file as the program asks for it: the window whose keys are checked
// together for clashes, and every key with the modifiers it is asked with.
struct SAskedKeys
{
    QString m_Window;  // keys of one window must not share a sequence
    // Key name within the group mapped to the modifiers it is looked up with; a key missing here
    // fails the shipped-file test.
    QMap<QString, Modifiers> m_Keys;
};

// Gives every key the plain modifier list; a name listed twice collapses into one entry.
QMap<QString, Modifiers> Plain(const QStringList& keys)
{
    QMap<QString, Modifiers> map;
    for (const QString& key : keys)
        map.insert(key, kPlain);
    return map;
}

// Adds the four move keys with all three modifiers and overwrites any plain entry of the same
// name. The map is taken by value, so the caller's map stays unchanged.
QMap<QString, Modifiers> Moves(QMap<QString, Modifiers> map)
{
    for (const char* key : {"moveLeft", "moveRight", "moveUp", "moveDown"})
        map.insert(QString::fromLatin1(key), kAll);
    return map;
}

// Every group and key the program asks for today, with the modifiers it asks with.
QMap<QString, SAskedKeys> AskedKeys()
{
    QMap<QString, SAskedKeys> asked;
    // "Menu", "PaintToolBar" and "Other" share the window name "main window", so a sequence in one
    // of them may not be reused in the other two.
    asked["Menu"] = {"main window",
                     Plain({"newProjectAct", "openProjectAct", "saveProjectAct", "saveProjectAsAct",
                            "loadExposureLatitudeAct", "saveResultImageAct", "sendResultImageToAct",
                            "exportExposureSeriesAct", "createExposureSeriesAct", "setUndoAct",
                            "timelineWindowAct", "printResultImageAct", "clipboardResultImageAct", "exitAct",
                            "rawModuleAct", "editExposureLatitudeAct", "editWeightMapsAct", "postProcessingAct",
                            "rawDevelopmentAct", "restoreDefaultWindowStateAct", "propertiesAct",
                            "batchProcessingAct", "homepageAct", "aboutAct", "showInfoAct", "showExifAct",
                            "showHistogramMenuAct", "showFullscreenAct", "frameColorAct"})};
    asked["PaintToolBar"] = {"main window",
                             Plain({"paintColorRedAct", "paintColorGreenAct", "paintColorBlueAct", "paintBrushAct",
                                    "paintStampAct", "paintSoftenAct", "paintFlatAct", "paintEraseAct",
                                    "paintSizeMinusAct", "paintSizePlusAct", "paintFullEraseAct"})};
    asked["Other"] = {"main window",
                      Plain({"zoomIn", "zoomOut", "zoomFitToScreen", "zoomActualSize", "magnifierLock"})};
    // Six plain keys plus four moves with three modifiers each: 6 + 12 = 18 lookups, all of which
    // must be distinct within this window.
    asked["GeometryPainter"] = {"GeometryPainter",
                                Moves(Plain({"deleteSelected", "selectPrevious", "selectNext", "displayNone",
                                             "displaySelected", "displayAll"}))};
    asked["StencilPainter"] = {"StencilPainter",
                               Moves(Plain({"zoomIn", "zoomOut", "enableStencils", "newStencil", "deleteSelected",
                                            "sizePlus", "sizeMinus", "selectPrevious", "selectNext"}))};
    asked["HistoryViewer"] = {"HistoryViewer",
                              Plain({"previousPage", "nextPage", "toStart", "toEnd", "toPrev", "toNext"})};
    asked["RawModule"] = {"RawModule", Plain({"zoomIn", "zoomOut"})};
    QMap<QString, Modifiers> selective =
        Plain({"zoomIn", "zoomOut", "zoom1To1", "paintModeAdd", "paintModeAddClip", "paintModeSubtract",
               "paintModeSubtractClip", "paintModeSmooth", "paintModePick", "paintModeFill", "brushModeFill",
               "brushModeRaycast", "brushSizePlusA", "brushSizeMinusA", "brushSizePlusB", "brushSizeMinusB",
               "brushOpacityPlus", "brushOpacityMinus", "brushEdgeDetectPlus", "brushEdgeDetectMinus",
               "brushSoftnessPlus", "brushSoftnessMinus", "undo"});
    // The only key asked with exactly plain and Shift, so the file must give it two distinct
    // sequences and no Ctrl one is checked.
    selective.insert("toggleMaskOpacity", {CShortcutHelper::eNone, CShortcutHelper::eShift});
    asked["SelectivePainter"] = {"SelectivePainter", selective};
    // The crop window asks for nothing but the moves, each in all three forms.
    asked["CropWindow"] = {"CropWindow", Moves({})};
    // Here the move keys go through Plain and not Moves, so they are looked up only without a
    // modifier.
    asked["HDRAlgorithmBrowser"] = {"HDRAlgorithmBrowser",
                                    Plain({"zoomIn", "zoomOut", "moveLeft", "moveRight", "moveUp", "moveDown",
                                           "toStart", "toCenter", "select", "delete", "compress", "reset"})};
    asked["SRCompareWindow"] = {"SRCompareWindow", Plain({"toggleZoom"})};
    return asked;
}

}  // namespace

class HDRMainWindowShortcutsTest : public QObject
{
    Q_OBJECT

private slots:
    // The file binds three Menu keys, one of them empty, one paint key, three view keys and one
    // history key. The asserts below check the bound ones and also check that everything left out
    // stays unbound.
    void fileBindsActionsAndViewShortcuts()
    {
        TakePlaceholderCalls();
        shelltest::ShellWindow window(QByteArray("[Menu]\nshowHistogramMenuAct=F4\nexitAct=Ctrl+Q\nsaveProjectAct=\n"
                                                 "[PaintToolBar]\npaintBrushAct=B\n"
                                                 "[Other]\nzoomIn=Ctrl++\nzoomOut=Ctrl+-\nmagnifierLock=L\n"
                                                 "[HistoryViewer]\ntoStart=Right\n"));
        QCOMPARE(window->showHistogramMenuAct->shortcut(), QKeySequence(Qt::Key_F4));
        // The file names only the menu variant, so the plain histogram action must not pick up its
        // key.
        QVERIFY(window->showHistogramAct->shortcut().isEmpty());
        QCOMPARE(window->exitAct->shortcut(), QKeySequence(QStringLiteral("Ctrl+Q")));
        // An empty value counts as missing.
        QVERIFY(window->saveProjectAct->shortcut().isEmpty());
        // The paint tool bar may not exist in this build, so its action is only checked when
        // present.
        if (window->paintBrushAct)
            QCOMPARE(window->paintBrushAct->shortcut(), QKeySequence(Qt::Key_B));

        // A view shortcut object exists only for a key the file names: zoomIn has one, while
        // fit-to-screen and actual size, absent from the file, stay null.
        QVERIFY(window->m_pZoomInShortcut != nullptr);
        QCOMPARE(window->m_pZoomInShortcut->parent(), window.get());
        QCOMPARE(window->m_pZoomInShortcut->context(), Qt::WindowShortcut);
        QVERIFY(window->m_pZoomFitToScreenShortcut == nullptr);
        QVERIFY(window->m_pZoomActualSizeShortcut == nullptr);

        HDRImagePreview* view = window->m_pImagePreview;
        // Fit-to-screen is switched on first, so the check after zooming shows that a zoom step
        // switches it off.
        view->m_pFitToScreenButton->setChecked(true);
        const int zoom = view->ZoomValue();
        emit window->m_pZoomInShortcut->activated();
        // Zooming in snaps down to a multiple of 25 and adds one step. For a zoom of 60: (60 / 25)
        // * 25 + 25 = 75.
        QCOMPARE(view->ZoomValue(), (zoom / 25) * 25 + 25);
        QVERIFY(!view->m_pFitToScreenButton->isChecked());
        emit window->m_pZoomOutShortcut->activated();
        emit window->m_pZoomOutShortcut->activated();
        // Two steps out from 75 give 50 and then 25, which is (60 / 25) * 25 - 25.
        QCOMPARE(view->ZoomValue(), (zoom / 25) * 25 - 25);

        // The radar tool tip names the magnifier-lock key.
        QVERIFY(window->m_pMagnifierLockShortcut != nullptr);
        QCOMPARE(window->m_pPostProcessingDockWidget->RadarTooltipKeys(), QStringLiteral("L"));
        // The history browser binds the keys of its group to its navigation.
        const QList<QShortcut*> history = window->m_pHistoryView->findChildren<QShortcut*>();
        // Only toStart is bound in the history group, so the view owns exactly one QShortcut, and
        // it carries the key given in the file.
        QCOMPARE(history.size(), 1);
        QCOMPARE(history[0]->key(), QKeySequence(Qt::Key_Right));
        // Positions are set away from the start, so reaching 0 afterwards can only come from the
        // activated shortcut.
        window->m_pHistoryView->SetPositions(HDRHistoryView::eIMAGES, 0.0f, 3.0f);
        emit history[0]->activated();
        QCOMPARE(window->m_pHistoryView->TargetPosition(HDRHistoryView::eIMAGES), 0.0f);
        // The helper lives only while the shortcuts are made.
        QVERIFY(window->m_pShortcutHelper == nullptr);
        // Binding keys from a file does not change which tool-window calls are made or their
        // order.
        QCOMPARE(ShortcutCalls(), kToolWindowCalls);

        // The shortcut window lists what the windows received, in the interface language.
        const QString& page = window->m_pShortcutWindow->m_sText;
        // Each row is the bracketed group and key followed by the bound key in bold. With no
        // translation installed, key names appear in their raw "KEY_" form, as the zoomIn row
        // shows.
        QVERIFY(page.contains(QStringLiteral("[Menu]showHistogramMenuAct</font><br><font size=4><b>F4</b>")));
        QVERIFY(page.contains(QStringLiteral("[Other]zoomIn</font><br><font size=4><b>KEY_Ctrl +</b>")));
        // The key with an empty value gets no row, just as if it were absent.
        QVERIFY(!page.contains(QStringLiteral("[Menu]saveProjectAct")));
        QCOMPARE(window->m_pShortcutWindow->m_pTextBrowser->toPlainText().isEmpty(), false);
    }

    // Built with no file at all, so every lookup finds nothing.
    void noFileNoShortcuts()
    {
        TakePlaceholderCalls();
        shelltest::ShellWindow window;
        for (const QAction* action : window->findChildren<QAction*>())
            QVERIFY2(action->shortcut().isEmpty(), qPrintable(action->objectName()));
        // Only the fixed Escapes exist without the file: the RAW window's, which ends a pick,
        // and the selective painter's, which stop painting and close the texture selector.
        const QList<QShortcut*> fixed = {window->m_pRawModule->Controls()->AbortShortcut(),
                                         window->m_pSelectivePainter->PaintControls()->StopShortcut(),
                                         window->m_pSelectivePainter->CentralControls()->CloseShortcut()};
        // Every QShortcut under the window has to be one of the three fixed ones; any other would
        // mean a shortcut was made without a file.
        for (QShortcut* shortcut : window->findChildren<QShortcut*>())
            QVERIFY(fixed.contains(shortcut));
        QVERIFY(window->m_pZoomInShortcut == nullptr);
        QVERIFY(window->m_pMagnifierLockShortcut == nullptr);
        QVERIFY(window->m_pPostProcessingDockWidget->RadarTooltipKeys().isEmpty());
        // The tool windows are still asked, in their order.
        QCOMPARE(ShortcutCalls(), kToolWindowCalls);
        // The list holds the title, the version line and the ten headings, no row.
        const QString& page = window->m_pShortcutWindow->m_sText;
        QCOMPARE(page.count(QStringLiteral("<u>")), 10);
        QCOMPARE(page.count(QStringLiteral("<font size=5>")), 1);
        QVERIFY(!page.contains(QStringLiteral("<font size=4>")));
    }

    // Reads the file the build ships with QSettings to list its groups and keys, and uses a
    // CShortcutHelper on the same path to resolve each asked modifier to a sequence.
    void shippedFileNamesAskedKeysOnly()
    {
        const QString path = buildpaths::InBuild("/settings/shortcuts.ini");
        QVERIFY2(QFile::exists(path), qPrintable(path));
        const QMap<QString, SAskedKeys> asked = AskedKeys();

        QSettings file(path, QSettings::IniFormat);
        QCOMPARE(file.status(), QSettings::NoError);
        CShortcutHelper helper(path);
        // Window -> sequence -> "group/key" that holds it.
        QMap<QString, QMap<QString, QString>> bound;
        int keys = 0;
        for (const QString& group : file.childGroups()) {
            // A group the program never asks for would be dead text in the file.
            QVERIFY2(asked.contains(group), qPrintable(group));
            const SAskedKeys& window = asked[group];
            helper.SetCategory(group);
            file.beginGroup(group);
            for (const QString& key : file.childKeys()) {
                const QString name = group + QLatin1Char('/') + key;
                QVERIFY2(window.m_Keys.contains(key), qPrintable(name));
                for (CShortcutHelper::EModifier modifier : window.m_Keys[key]) {
                    const QKeySequence sequence = helper.GetShortcut(key, modifier);
                    // A value that gives nothing would be a silent typo.
                    QVERIFY2(!sequence.isEmpty(), qPrintable(name));
                    // Portable text gives a locale-independent string, so equal sequences always
                    // compare equal as map keys.
                    const QString text = sequence.toString(QKeySequence::PortableText);
                    // value() returns an empty string when the sequence is still free, which the
                    // next check requires.
                    const QString other = bound[window.m_Window].value(text);
                    QVERIFY2(other.isEmpty(), qPrintable(name + " and " + other + " share " + text));
                    bound[window.m_Window].insert(text, name);
                }
                // Counts file entries, not lookups, so a move key with three modifiers adds one.
                ++keys;
            }
            file.endGroup();
        }
        // The file binds what a user expects: open, save, undo point, zoom, full screen.
        QVERIFY(keys > 40);
        // QSettings paths are "group/key", so these names check entries in particular groups.
        for (const char* name : {"Menu/openProjectAct", "Menu/saveProjectAct", "Menu/setUndoAct", "Other/zoomIn",
                                 "Menu/showFullscreenAct", "PaintToolBar/paintBrushAct",
                                 "GeometryPainter/moveLeft", "SRCompareWindow/toggleZoom"})
            QVERIFY2(file.contains(QString::fromLatin1(name)), name);
    }

    // With NEVKO_SCREENSHOT_DIR set: the list as the windows ask for the shipped file's
    // keys, saved at its top and at its end. With a translation file installed
    // (NEVKO_SCREENSHOT_QM), no key, heading or key name shows untranslated.
    void screenshotOfTheShippedList()
    {
        // Screenshots are taken only when the folder is set, so a normal test run skips this case.
        const QString folder = qEnvironmentVariable("NEVKO_SCREENSHOT_DIR");
        if (folder.isEmpty())
            QSKIP("NEVKO_SCREENSHOT_DIR is not set: no screenshots taken");
        QDir().mkpath(folder);
        const guitest::ScreenshotTranslator translator;
        const QString path = buildpaths::InBuild("/settings/shortcuts.ini");
        QFile shipped(path);
        QVERIFY(shipped.open(QIODevice::ReadOnly));
        // The window is built from the shipped bytes, so its own windows bind exactly what the
        // program ships.
        shelltest::ShellWindow window(shipped.readAll());

        CShortcutHelper helper(path);
        const QMap<QString, SAskedKeys> asked = AskedKeys();
        // Asks the helper for every known key with every modifier, as the windows do, so that the
        // helper has these lookups when the list is built from it.
        for (auto group = asked.begin(); group != asked.end(); ++group) {
            helper.SetCategory(group.key());
            for (auto key = group->m_Keys.begin(); key != group->m_Keys.end(); ++key) {
                for (CShortcutHelper::EModifier modifier : key.value())
                    helper.GetShortcut(key.key(), modifier);
            }
        }
        HDRShortcutWindow* list = window->m_pShortcutWindow;
        // Rebuilds the list's text from this helper, in the language the translator has installed.
        list->CreateText(&helper);
        if (translator.Installed()) {
            const QString text = list->m_pTextBrowser->toPlainText();
            // These raw markers appear only when a key name, heading, version line or title has no
            // translation.
            for (const char* raw : {"KEY_", "Category", "VERSION_", "Shortcut Title"})
                QVERIFY2(!text.contains(QLatin1String(raw)), raw);
            // The bracketed "[group]key" label, as in the untranslated rows checked earlier, means
            // a key whose name has no translation; the first match is printed on failure.
            const QRegularExpressionMatch key = QRegularExpression(QStringLiteral("\\[\\w+\\]\\w+")).match(text);
            QVERIFY2(!key.hasMatch(), qPrintable(key.captured()));
            QVERIFY(!list->windowTitle().contains(QLatin1String("Title")));
        }

        list->show();
        // Lets the shown window lay out and paint before it is grabbed.
        QCoreApplication::processEvents();
        const QString name = QDir(folder).filePath(QStringLiteral("shortcuts") + translator.Suffix());
        QVERIFY(list->grab().save(name + QStringLiteral(".png")));
        // Scrolls the browser to its last line for the second screenshot of the list's end.
        list->m_pTextBrowser->verticalScrollBar()->setValue(list->m_pTextBrowser->verticalScrollBar()->maximum());
        QCoreApplication::processEvents();
        QVERIFY(list->grab().save(name + QStringLiteral("_end.png")));
        list->hide();
    }
};

NEVKO_REGISTER_QTEST(HDRMainWindowShortcutsTest)
#include "hdrmainwindow_shortcuts_test.moc"
