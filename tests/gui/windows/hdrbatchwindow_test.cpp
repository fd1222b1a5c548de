// Batch window: construction and defaults, window and HDR modes with the series area's
// height, showing and leaving with the engine and dock settings it switches, the preset
// list, the start folder (dropped folder first), the format list, the resort controls and
// the source-folder scan with its filters. Offscreen, with a real fusion dock and a host
// that stands in for the main window, its presets dock and its options.
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QMainWindow>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <memory>

#include "engine/core/RZ_settings.h"
#include "gui/windows/batchwindowhost.h"
#include "gui/windows/hdrbatchwindow.h"
#include "gui/docks/hdroperatordockwidget.h"
#include "gui/kit/GUI_combobox.h"
#include "gui/kit/GUI_lineedit.h"
#include "tests/gui/guitestsupport.h"
#include "model/imagedecoder.h"
#include "platform/platform.h"
#include "tests/shared/modalresponder.h"
#include "test_registry.h"

namespace {

// Records what the window switches on the docks and answers its questions.
class FakeBatchHost : public IBatchWindowHost
{
public:
    // lastDialogPath is both what PathFromFolderSettings answers and the last path written back.
    // seriesFolder answers OptionsPath for kind 1 and resultsFolder answers it for any other kind.
    // folderAnswer is what every AskFolder call returns; the tests clear it to stand for a
    // cancelled dialog.
    QString lastDialogPath, seriesFolder, resultsFolder, folderAnswer;
    bool recursive = false, resetFusion = false, browserLastFolder = false;
    // Starts at 7, so the restore after leaving shows up as "structure 7" in calls, apart from the
    // 0 the window sets on showing.
    int structureType = 7;
    // Log of every logged host call in order, as plain strings such as "remember", "key=path" or
    // "ask caption in folder". Tests clear it between steps and count entries to prove that an
    // action happened exactly once.
    QStringList calls;
    // Handed back unchanged by PresetTiles whatever dock pointer the window passes, so the window
    // sees exactly these tiles.
    QVector<SBatchPresetTile> tiles;

    QString PathFromFolderSettings(const QString&) const override { return lastDialogPath; }
    // Logs the write as "key=path" and makes the path the next answer of PathFromFolderSettings.
    // folderDialogs checks that a chosen source folder is stored this way.
    void PathToFolderSettings(const QString& key, const QString& path) override
    {
        calls << key + QLatin1Char('=') + path;
        lastDialogPath = path;
    }
    QString OptionsPath(int kind) const override { return kind == 1 ? seriesFolder : resultsFolder; }
    // Lets a test act while the window is blocked inside AskFolder.
    // sourceFolderDialogStartsTheDecoders uses it to wait for idle decoders during the dialog.
    std::function<void()> whileAsking;  // runs while the folder dialog would be open
    QString AskFolder(QWidget*, const QString& caption, const QString& start) override
    {
        // Caption and start folder both go into the log line, so folderDialogs can tell which
        // folder each dialog opened in.
        calls << QStringLiteral("ask %1 in %2").arg(caption, start);
        if (whileAsking)
            whileAsking();
        return folderAnswer;
    }
    bool RecursiveByDefault() const override { return recursive; }
    bool ResetFusionPresetOnDefault() const override { return resetFusion; }
    bool BrowserStartsInLastFolder() const override { return browserLastFolder; }
    int StructureType() const override { return structureType; }
    // Records and keeps the type, so both the 0 set on showing and the 7 put back on leaving can
    // be checked.
    void SetStructureType(int type) override
    {
        calls << QStringLiteral("structure %1").arg(type);
        structureType = type;
    }
    void RememberOptimizer() override { calls << QStringLiteral("remember"); }
    void RecoverOptimizer() override { calls << QStringLiteral("recover"); }
    void SetAllOptimizers(bool on) override { calls << (on ? QStringLiteral("all on") : QStringLiteral("all off")); }
    QVector<SBatchPresetTile> PresetTiles(HDRPresetsDockWidget*) const override { return tiles; }
    void ShowInfoText(const QString&) override { calls << QStringLiteral("info"); }
    void RestoreInfoText() override { calls << QStringLiteral("info back"); }
};

// Members are destroyed in reverse order, so the window goes first, while the fusion dock, host
// and main window it points to still exist.
struct Fixture {
    guitest::TempUserFolder folder;
    QMainWindow main;
    FakeBatchHost host;
    std::unique_ptr<HDROperatorDockWidget> fusion;
    std::unique_ptr<HDRBatchWindow> window;

    // The main window's height drives the series area heights compared in
    // seriesAreaFollowsMainWindowHeight; 700 is the default.
    explicit Fixture(int mainHeight = 700)
    {
        main.setGeometry(0, 0, 1200, mainHeight);
        fusion.reset(new HDROperatorDockWidget(QStringLiteral("Fusion"), &main));
        // presetListKeepsTileIndices expects only "Null" and "Warm" to be listed, with "Warm"
        // current, so "Broken" is the tile the window drops.
        host.tiles = {{"Null", true, false}, {"Broken", false, false}, {"Warm", true, true}};
        window.reset(new HDRBatchWindow(&main, fusion.get(), nullptr));
        window->SetHost(&host);
    }
    HDRBatchWindow& w() { return *window; }
};

void Touch(const QString& path)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
}

}  // namespace

// Each test builds its own Fixture, so only the engine flags reset in init and the window's static
// members can carry over between tests.
class HDRBatchWindowTest : public QObject
{
    Q_OBJECT

private slots:
    // Showing the window switches both of these flags. Resetting them here lets
    // showAndLeaveRestoreOnce tell a switch from a value left behind by an earlier test.
    void init()
    {
        RZ_UI_SetIsBatchMode(0);
        RZ_UI_SetShowExecuteKernelOutput(0);
    }

    void constructionDefaults()
    {
        Fixture f;
        HDRBatchWindow& w = f.w();
        QCOMPARE(w.windowTitle(), QStringLiteral("Stapelverarbeitung"));
        // The fusion dock's custom entry is left out.
        QCOMPARE(f.fusion->m_pPresetComboBox->count(), 32);
        // The dock has 32 entries and the window 31, so operator entry i shows dock entry i+1: 0
        // pairs with 1, and 30 pairs with the dock's last entry 31.
        QCOMPARE(w.m_pOperatorComboBox->count(), 31);
        QCOMPARE(w.m_pOperatorComboBox->itemText(0), f.fusion->m_pPresetComboBox->itemText(1));
        QCOMPARE(w.m_pOperatorComboBox->itemText(30), f.fusion->m_pPresetComboBox->itemText(31));
        QCOMPARE(w.m_pMatchModeComboBox->currentData().toInt(), 0);
        QCOMPARE(w.m_pMatchModeComboBox->count(), 10);
        QCOMPARE(w.m_pMatchModeComboBox->itemData(3).toInt(), 3);
        // The extension filter defaults to its first entry, data 63; the other five entries carry
        // 8, 1, 2, 16 and 4 in list order.
        QCOMPARE(w.m_pExtensionComboBox->currentData().toInt(), 63);
        const int masks[] = {63, 8, 1, 2, 16, 4};
        for (int i = 0; i < 6; ++i)
            QCOMPARE(w.m_pExtensionComboBox->itemData(i).toInt(), masks[i]);
        QVERIFY(w.m_pSubfolderPerSequenceCheckBox->isChecked());
        for (QCheckBox* box : {w.m_pRecursiveCheckBox, w.m_pResortOnlyCheckBox, w.m_pDeleteOriginalsCheckBox,
                               w.m_pPanoramaCheckBox, w.m_pOptimizerCheckBox})
            QVERIFY(!box->isChecked());
        QCOMPARE(w.m_pFilterTextLineEdit->contextMenuPolicy(), Qt::NoContextMenu);
        QCOMPARE(w.m_pFormatComboBox->count(), 9);
        QCOMPARE(w.m_pPresetComboBox->count(), 0);
        QVERIFY(w.m_pStartButton->text().isEmpty());
        QVERIFY(!w.m_pProgressBar->isEnabled());
        QVERIFY(w.m_pSeriesScrollArea->minimumWidth() >= 802);
        // The static preview label shared by the class is sized 1×1 once the window exists.
        QCOMPARE(HDRBatchWindow::s_pPreviewLabel->size(), QSize(1, 1));
        QVERIFY(w.m_pSourceBrowseButton->toolTip().startsWith(QStringLiteral("<H3><p>")));
    }

    void windowModesShowTheirControls()
    {
        Fixture f;
        HDRBatchWindow& w = f.w();
        // Browser mode (1) hides the processing and target groups and the batch buttons and shows
        // exit and load-selected. It also widens the source line edit to 627 and sets the series
        // spacing to 19, against 200 and 12 in batch mode (0).
        w.setWindowMode(1);
        w.setHDRMode(0);
        QCOMPARE(w.windowTitle(), QStringLiteral("Bildsequenz-Browser"));
        QVERIFY(w.m_pProcessingGroupBox->isHidden());
        QVERIFY(w.m_pTargetGroupBox->isHidden());
        QVERIFY(w.m_pStartButton->isHidden() && w.m_pCancelButton->isHidden() && w.m_pDefaultButton->isHidden());
        QVERIFY(w.m_pAllActiveButton->isHidden() && w.m_pOnePicSeriesButton->isHidden());
        QVERIFY(!w.m_pExitButton->isHidden() && !w.m_pLoadSelectedButton->isHidden());
        QCOMPARE(w.m_pSourcePathLineEdit->width(), 627);
        QCOMPARE(w.m_pSeriesAreaLayout->spacing(), 19);

        w.setWindowMode(0);
        QCOMPARE(w.windowTitle(), QStringLiteral("Stapelverarbeitung"));
        QVERIFY(!w.m_pProcessingGroupBox->isHidden() && !w.m_pStartButton->isHidden());
        QVERIFY(w.m_pExitButton->isHidden() && w.m_pLoadSelectedButton->isHidden());
        QCOMPARE(w.m_pSourcePathLineEdit->width(), 200);
        QCOMPARE(w.m_pSeriesAreaLayout->spacing(), 12);

        // HDR mode 1 hides the resort, preset and optimizer controls; switching back to 0 shows
        // them again.
        w.setHDRMode(1);
        for (QWidget* hidden : std::initializer_list<QWidget*>{w.m_pResortOnlyCheckBox, w.m_pPresetLabel,
                                                               w.m_pPresetComboBox, w.m_pOptimizerCheckBox})
            QVERIFY(hidden->isHidden());
        w.setHDRMode(0);
        QVERIFY(!w.m_pResortOnlyCheckBox->isHidden() && !w.m_pPresetComboBox->isHidden());
    }

    void seriesAreaFollowsMainWindowHeight_data()
    {
        QTest::addColumn<int>("mainHeight");
        QTest::addColumn<int>("browser");
        QTest::addColumn<int>("batch");
        // For 300 more pixels of main window height, the browser area grows by 235 (265 to 500)
        // and the batch area by 240 (120 to 360).
        QTest::newRow("700") << 700 << 265 << 120;
        QTest::newRow("1000") << 1000 << 500 << 360;
    }
    void seriesAreaFollowsMainWindowHeight()
    {
        QFETCH(int, mainHeight);
        QFETCH(int, browser);
        QFETCH(int, batch);
        Fixture f(mainHeight);
        f.w().setWindowMode(1);
        QCOMPARE(f.w().m_pSeriesScrollArea->height(), browser);
        f.w().setWindowMode(0);
        QCOMPARE(f.w().m_pSeriesScrollArea->height(), batch);
    }

    // Showing switches the engine and dock to their batch values; leaving restores them
    // once, whichever way the window is left.
    void showAndLeaveRestoreOnce()
    {
        Fixture f;
        HDRBatchWindow& w = f.w();
        // These engine values are set to non-default values before showing, so both the switch to
        // batch values and the exact restore afterwards are visible.
        RZ_UI_SetPanoramaMode(1);
        RZ_UI_SetTonemappingMultipleMode(2);
        RZ_UI_SetShowExecuteKernelOutput(1);
        // The spy exists before show(), so the one texturesNeeded emission on showing is caught.
        QSignalSpy textures(&w, &HDRBatchWindow::texturesNeeded);
        w.setWindowMode(0);
        w.setHDRMode(0);
        w.show();
        QCOMPARE(textures.count(), 1);
        QCOMPARE(RZ_UI_GetIsBatchMode(), 1);
        QCOMPARE(RZ_UI_GetPanoramaMode(), 0);
        QCOMPARE(RZ_UI_GetTonemappingMultipleMode(), 0);
        QCOMPARE(RZ_UI_GetShowExecuteKernelOutput(), 0);
        QCOMPARE(f.host.structureType, 0);
        QVERIFY(f.host.calls.contains(QStringLiteral("remember")));
        QVERIFY(f.host.calls.contains(QStringLiteral("all off")));
        QCOMPARE(w.m_pStartButton->text(), QStringLiteral("Starten"));
        QCOMPARE(w.m_pFormatComboBox->currentIndex(), 0);  // the fill after the reset
        QCOMPARE(w.m_pOperatorComboBox->currentIndex(), 1);

        f.host.calls.clear();
        // Counting "recover", "structure 7" and "info back" after the log is cleared proves that
        // the two leave paths together restored each setting only once.
        w.close();  // closeEvent, then reject: the second leave does nothing
        QCOMPARE(f.host.calls.count(QStringLiteral("recover")), 1);
        QCOMPARE(f.host.calls.count(QStringLiteral("structure 7")), 1);
        QCOMPARE(f.host.calls.count(QStringLiteral("info back")), 1);
        QCOMPARE(RZ_UI_GetIsBatchMode(), 0);
        QCOMPARE(RZ_UI_GetPanoramaMode(), 1);
        QCOMPARE(RZ_UI_GetTonemappingMultipleMode(), 2);
        QCOMPARE(RZ_UI_GetShowExecuteKernelOutput(), 1);
        // An explicit leave after closing still leaves "recover" at one, so leaving is idempotent.
        w.DoLeaveBatchWindowActions();
        QCOMPARE(f.host.calls.count(QStringLiteral("recover")), 1);
        // Puts back the engine values this test changed, so later tests don't start with panorama
        // or multiple tonemapping switched on.
        RZ_UI_SetShowExecuteKernelOutput(0);
        RZ_UI_SetPanoramaMode(0);
        RZ_UI_SetTonemappingMultipleMode(0);
    }

    // Readable tiles only, each with its own tile index; the selected tile's entry after
    // the reset; the chosen entry's tile index reaches the run.
    void presetListKeepsTileIndices()
    {
        Fixture f;
        HDRBatchWindow& w = f.w();
        w.setWindowMode(0);
        w.setHDRMode(0);
        w.DoShowBatchWindowActions();
        // The combo data holds tile indices, not positions. Position 1 carries tile 2, so choosing
        // position 0 sets s_uiCurrentPPPresetIdx to 0, and the selected tile 2 is current after
        // showing.
        QCOMPARE(w.m_pPresetComboBox->count(), 2);
        QCOMPARE(w.m_pPresetComboBox->itemData(0).toInt(), 0);
        QCOMPARE(w.m_pPresetComboBox->itemData(1).toInt(), 2);
        QCOMPARE(w.m_pPresetComboBox->currentIndex(), 1);
        QCOMPARE(HDRBatchWindow::s_uiCurrentPPPresetIdx, 2u);
        w.m_pPresetComboBox->setCurrentIndex(0);
        QCOMPARE(HDRBatchWindow::s_uiCurrentPPPresetIdx, 0u);
        w.DoLeaveBatchWindowActions();
    }

    void operatorChoiceReachesTheFusionDock()
    {
        Fixture f;
        HDRBatchWindow& w = f.w();
        // Operator position 4 selects dock entry 5, one further because the dock's custom entry
        // has no operator.
        w.m_pOperatorComboBox->setCurrentIndex(4);
        QCOMPARE(f.fusion->m_pPresetComboBox->currentIndex(), 5);
    }

    // Start folder: a dropped folder wins over the series folder, which wins over
    // "lastDialogPath"; the dropped one is used once; batches ignore the option.
    void startFolderOrder()
    {
        Fixture f;
        HDRBatchWindow& w = f.w();
        QTemporaryDir last, series, dropped;
        // With this option on, lastDialogPath is the browser's start folder whenever no series
        // folder is set.
        f.host.browserLastFolder = true;
        f.host.lastDialogPath = last.path();
        w.setWindowMode(1);
        w.DoShowBatchWindowActions();
        QCOMPARE(w.m_pSourcePathLineEdit->text(), last.path());
        w.DoLeaveBatchWindowActions();

        f.host.seriesFolder = series.path();
        w.DoShowBatchWindowActions();
        QCOMPARE(w.m_pSourcePathLineEdit->text(), series.path());
        w.DoLeaveBatchWindowActions();

        // The dropped folder is used at the next show only. The show after it falls back to the
        // series folder, which is still set.
        w.setDragDropFolder(dropped.path());
        w.DoShowBatchWindowActions();
        QCOMPARE(w.m_pSourcePathLineEdit->text(), dropped.path());
        QCOMPARE(w.SourcePath(), dropped.path());
        w.DoLeaveBatchWindowActions();
        w.DoShowBatchWindowActions();
        QCOMPARE(w.m_pSourcePathLineEdit->text(), series.path());
        w.DoLeaveBatchWindowActions();

        // In batch mode no start folder is filled in, even with the option and both folders set.
        w.setWindowMode(0);
        w.DoShowBatchWindowActions();
        QVERIFY(w.m_pSourcePathLineEdit->text().isEmpty());
        w.DoLeaveBatchWindowActions();
    }

    void formatListFollowsHdrMode()
    {
        Fixture f;
        HDRBatchWindow& w = f.w();
        // HDR mode 1 offers 4 formats with ".hdr" current after filling, and defaultClicked then
        // picks ".exr". Mode 0 offers 9 formats, with entry 7 carrying ".tif32".
        w.setHDRMode(1);
        w.FillFormatComboBox();
        QCOMPARE(w.m_pFormatComboBox->count(), 4);
        QCOMPARE(w.m_pFormatComboBox->currentText(), QStringLiteral("Radiance RGBE (*.hdr)"));
        QCOMPARE(w.m_pFormatComboBox->currentData().toString(), QStringLiteral(".hdr"));
        w.defaultClicked();
        QCOMPARE(w.m_pFormatComboBox->currentData().toString(), QStringLiteral(".exr"));
        w.setHDRMode(0);
        w.FillFormatComboBox();
        QCOMPARE(w.m_pFormatComboBox->count(), 9);
        QCOMPARE(w.m_pFormatComboBox->itemData(7).toString(), QStringLiteral(".tif32"));
    }

    void resortControls()
    {
        Fixture f;
        HDRBatchWindow& w = f.w();
        int warnings = 0;
        // The responder answers each message box as it opens. Counting them shows that only the
        // click turning resort on warns; the click turning it off shows none.
        modaltest::ModalResponder<QMessageBox> responder(
            [&](QMessageBox* box) {
            ++warnings;
            QCOMPARE(box->text(), QStringLiteral("Batch Dateisortierung wurde aktiviert."));
            box->reject();
        });
        w.m_pResortOnlyCheckBox->click();
        QCOMPARE(warnings, 1);
        QVERIFY(!w.m_pResortMaskLineEdit->isHidden() && !w.m_pSubfolderPerSequenceCheckBox->isHidden());
        QVERIFY(w.m_pFormatComboBox->isHidden() && w.m_pFormatLabel->isHidden());
        w.m_pResortOnlyCheckBox->click();
        QCOMPARE(warnings, 1);
        QVERIFY(w.m_pResortMaskLineEdit->isHidden() && !w.m_pFormatComboBox->isHidden());

        // Finishing the edit cleans the mask: "Trip %1/ä" becomes "Trip _1__". '%', '/' and 'ä'
        // each become '_', while letters, the digit and the space stay.
        w.m_pResortMaskLineEdit->setText(QString::fromUtf8("Trip %1/ä"));
        emit w.m_pResortMaskLineEdit->SigEditingFinished();
        QCOMPARE(w.m_pResortMaskLineEdit->text(), QStringLiteral("Trip _1__"));
        w.m_pResortMaskDefaultButton->click();
        QCOMPARE(w.m_pResortMaskLineEdit->text(), QStringLiteral("Name_###_##"));
    }

    // The scan lists the folder in load order through the kind and name filters, and a
    // folder that is not absolute or missing empties it.
    void scanFollowsFolderAndFilters()
    {
        Fixture f;
        HDRBatchWindow& w = f.w();
        QTemporaryDir dir;
        // Five images and a text file at the top level plus sub/f.jpg. The plain non-recursive
        // scan finds the five images and skips the text file and the subfolder.
        for (const char* name : {"a.jpg", "B.jpg", "c.jpg", "d.png", "e.bmp", "notes.txt"})
            Touch(dir.path() + QLatin1Char('/') + QLatin1String(name));
        QDir(dir.path()).mkdir(QStringLiteral("sub"));
        Touch(dir.path() + QStringLiteral("/sub/f.jpg"));

        w.m_pSourcePathLineEdit->setText(dir.path());
        QCOMPARE(w.FoundFiles().size(), 5);
        // Load order is not name order: e.bmp comes first, and the Jpeg-only list is c, B, a.
        QCOMPARE(w.FoundFiles().first(), dir.path() + QStringLiteral("/e.bmp"));
        QCOMPARE(w.m_pStatusLabel->text(), QStringLiteral("Order wird nach Bildsequenzen durchsucht..."));

        // Index 2 is the entry whose data is 1 in the masks checked in constructionDefaults.
        w.m_pExtensionComboBox->setCurrentIndex(2);  // Jpeg
        QCOMPARE(w.FoundFiles(), QStringList({dir.path() + "/c.jpg", dir.path() + "/B.jpg", dir.path() + "/a.jpg"}));
        // Recursion adds sub/f.jpg, which is listed ahead of the top-level files.
        w.m_pRecursiveCheckBox->click();
        QCOMPARE(w.FoundFiles().size(), 4);
        QCOMPARE(w.FoundFiles().first(), dir.path() + QStringLiteral("/sub/f.jpg"));
        // The name filter is applied only when SigEditingFinished fires; "B" keeps B.jpg alone of
        // the four JPEGs.
        w.m_pFilterTextLineEdit->setText(QStringLiteral("B"));
        emit w.m_pFilterTextLineEdit->SigEditingFinished();
        QCOMPARE(w.FoundFiles(), QStringList({dir.path() + "/B.jpg"}));
        // Switching to PNG while the "B" filter stays leaves nothing, since d.png doesn't match,
        // and the status line reports an empty folder.
        w.m_pExtensionComboBox->setCurrentIndex(4);  // Png
        QVERIFY(w.FoundFiles().isEmpty());
        QCOMPARE(w.m_pStatusLabel->text(), QStringLiteral("Der Quellordner enthält keine Bilddateien."));

        // A relative path counts as invalid: SourcePath() is empty and the status line asks for
        // valid folders.
        w.m_pSourcePathLineEdit->setText(QStringLiteral("relative/path"));
        QVERIFY(w.SourcePath().isEmpty());
        QCOMPARE(w.m_pStatusLabel->text(), QStringLiteral("Bitte gültigen Quell & Zielordner wählen..."));
    }

    // The folder dialog starts in the series folder over "lastDialogPath", remembers the
    // answer only without a series folder, and scans the chosen folder even when shown.
    void folderDialogs()
    {
        Fixture f;
        HDRBatchWindow& w = f.w();
        QTemporaryDir dir;
        Touch(dir.path() + QStringLiteral("/x.jpg"));
        // "/last" needn't exist; it only has to appear as the start folder in the logged ask.
        f.host.lastDialogPath = QStringLiteral("/last");
        f.host.folderAnswer = dir.path();
        w.selectSource();
        QCOMPARE(f.host.calls.first(), QStringLiteral("ask Quellpfad auswählen in /last"));
        // With no series folder set, the chosen folder is written back to the host. The window
        // also scans it although it is not shown, finding x.jpg.
        QCOMPARE(f.host.lastDialogPath, dir.path());
        QCOMPARE(w.FoundFiles().size(), 1);
        f.host.calls.clear();
        f.host.resultsFolder = QStringLiteral("/results");
        // The target dialog starts in resultsFolder, and its answer is not written back: the log
        // holds only the ask.
        w.selectTarget();
        QCOMPARE(f.host.calls, QStringList({QStringLiteral("ask Zielpfad auswählen in /results")}));
        QCOMPARE(w.m_pTargetPathLineEdit->text(), dir.path());
        f.host.calls.clear();
        // An empty answer stands for a cancelled dialog, which must leave the target path
        // unchanged.
        f.host.folderAnswer.clear();
        w.selectTarget();  // cancelled: nothing changes
        QCOMPARE(w.m_pTargetPathLineEdit->text(), dir.path());
    }

    // The source folder's dialog starts the decoders of the series to come: one per usable
    // processor waits idle while the dialog is open, before any folder is chosen.
    void sourceFolderDialogStartsTheDecoders()
    {
        Fixture f;
        // Shutting the decoders down first makes the idle count start at zero, so any idle
        // decoders afterwards come from opening the dialog.
        ShutDownDecoders();
        QCOMPARE(IdleDecoders(), 0);
        const int want = nevko::platform::usableProcessorCount();
        bool ready = false;
        // Waits inside the dialog callback, up to 60 seconds, for one idle decoder per usable
        // processor. The result is checked only after selectSource returns.
        f.host.whileAsking = [&] {
            ready = QTest::qWaitFor([want] { return IdleDecoders() >= want; }, 60000);
        };
        f.w().selectSource();  // cancelled
        QVERIFY(ready);
        QVERIFY(f.w().SourcePath().isEmpty());
        // Shuts the decoders down again so the ones started here don't carry into later tests.
        ShutDownDecoders();
    }
};

NEVKO_REGISTER_QTEST(HDRBatchWindowTest)
#include "hdrbatchwindow_test.moc"
