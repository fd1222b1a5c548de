// Undo points of the main window: the level's icon, the thumbnail fit, what a point holds,
// a failed point, restoring a point (operator and sliders back, the user's project kept),
// "Undopunkt holen" as a stack, trimming by the point limit, and clearing on close.
#include <QAction>
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QScopeGuard>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <vector>

#include "app/hdrmainwindow.h"
#include "engine/core/RZ_settings.h"
#include "gui/docks/hdroperatordockwidget.h"
#include "gui/docks/hdrpostprocessingdockwidget.h"
#include "gui/windows/hdroptionswindow.h"
#include "gui/docks/hdrtimelinedockwidget.h"
#include "gui/kit/GUI_combobox.h"
#include "model/exposureseries.h"
#include "runtime/themeicon.h"
#include "shellwindowsupport.h"
#include "test_registry.h"

namespace {

// The test class's window (or, with no shared window given, one of its own) with a fake
// dialog seam and a fused series of three greys.
class CUndoFixture
{
public:
    explicit CUndoFixture(shelltest::SharedShellWindow* shared = nullptr) : m_Window(shared)
    {
        dialogs = m_Window.Dialogs();
        delete w()->m_pExposureSeries;
        w()->m_pExposureSeries = shelltest::MainSeries(3, true).release();
        w()->prepareExposureSeries();
        w()->m_pExposureSeries->HDR(true, false);
        w()->saveProjectAsAct->setEnabled(true);
        w()->setUndoAct->setEnabled(true);
        w()->timelineWindowAct->setEnabled(true);
    }
    HDRMainWindow* w() const { return m_Window.get(); }
    QString User() const { return m_Window.User(); }
    HDRTimelineDockWidget* Timeline() const { return w()->m_pTimelineDock; }
    // The fused picture's pixels and the series' exposures' pixels, one after the other.
    std::vector<unsigned short> LivePixels() const
    {
        std::vector<unsigned short> pixels;
        const CExposureSeries* series = w()->m_pExposureSeries;
        for (const CExposure* e : series->m_vecExposures)
            pixels.insert(pixels.end(), e->m_pBuffer, e->m_pBuffer + size_t(e->m_uiWidth) * e->m_uiHeight * 3);
        int width = 0, height = 0;
        if (const unsigned short* fused = w()->GetActualHDRBuffer(&width, &height))
            pixels.insert(pixels.end(), fused, fused + size_t(width) * height * 3);
        return pixels;
    }
    std::vector<float> FusionParameters() const
    {
        std::vector<float> values(11 * 256);
        w()->OperatorDock()->GetParameterValues(values.data());
        return values;
    }

    shelltest::FakeDialogs* dialogs = nullptr;

private:
    // The engine ready; the timeline switch put back after the fixture.
    struct SSwitches {
        int timeline = RZ_UI_GetSaveTimeLineMode();
        SSwitches() { shelltest::EnsureEngine(); }
        ~SSwitches() { RZ_UI_SetSaveTimeLineMode(timeline); }
    } m_Switches;
    shelltest::CaseWindow m_Window;
};

}  // namespace

class HDRMainWindowUndoTest : public QObject
{
    Q_OBJECT

    shelltest::SharedShellWindow m_Window;

private slots:
    void cleanupTestCase() { m_Window.Close(); }

    void levelIcon_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("icon");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("-1") << -1 << "UndoLaden" << false;
        QTest::newRow("0") << 0 << "UndoLaden01" << true;
        QTest::newRow("8") << 8 << "UndoLaden09" << true;
        QTest::newRow("9") << 9 << "UndoLaden10" << true;
        QTest::newRow("10") << 10 << "UndoLaden10p" << true;
        QTest::newRow("4711") << 4711 << "UndoLaden10p" << true;
    }
    void levelIcon()
    {
        QFETCH(int, level);
        QFETCH(QString, icon);
        QFETCH(bool, enabled);
        HDRMainWindow* window = m_Window.Fresh();  // sets up the window's icon theme
        QCOMPARE(HDRMainWindow::UndoIconName(level), icon);
        QVERIFY2(!NevkoThemeIcon(icon).isNull(), qPrintable(icon));
        window->setUndoLevel(level);
        QCOMPARE(window->m_iCurrentUndoLevel, std::max(level, -1));
        QCOMPARE(window->getUndoAct->isEnabled(), enabled);
        QCOMPARE(window->m_iHighestUndoLevel, std::max(level, -1));
        window->setUndoLevel(-5);
        QCOMPARE(window->m_iHighestUndoLevel, std::max(level, -1));  // only ever raised
    }

    void thumbnailFit_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<QRect>("placed");
        QTest::newRow("4000 x 3000") << 4000 << 3000 << QRect(0, 0, 300, 225);
        QTest::newRow("1000 x 300") << 1000 << 300 << QRect(0, 67, 300, 90);
        QTest::newRow("200 x 100 not enlarged") << 200 << 100 << QRect(50, 62, 200, 100);
    }
    void thumbnailFit()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(QRect, placed);
        const HDRMainWindow::SThumbnailFit fit = HDRMainWindow::FitThumbnail(width, height, 300, 225);
        QCOMPARE(QRect(fit.x, fit.y, fit.width, fit.height), placed);
    }

    // A point holds the project (marked as undo, no timeline of its own), the picture, the
    // 115200-byte thumbnail and its time; the user's project path and save state stay.
    void pointHoldsProjectPicturesAndTime()
    {
        CUndoFixture f(&m_Window);
        RZ_UI_SetSaveTimeLineMode(1);
        f.w()->m_sCurrentProjectPath = QStringLiteral("/home/someone/trip.nevkoProject");
        f.w()->saveProjectAct->setEnabled(true);
        f.w()->SaveUndo();
        const QString folder = f.User() + "temp0/";
        QSettings project(folder + "undo.nevkoProject", QSettings::IniFormat);
        QCOMPARE(project.value("IsActualProjectUndo").toBool(), true);
        QCOMPARE(project.value("ExposureSeries/Size").toInt(), 3);
        QVERIFY(!QFileInfo::exists(folder + "undo.nevkodata/timeline.ini"));
        QCOMPARE(QFileInfo(folder + "undo.dat").size(), qint64(115200));
        QImage picture(folder + "undo.png");
        int tw = 0, th = 0;
        f.w()->GetTimeLineImageSize(&tw, &th);
        QCOMPARE(picture.size(), QSize(tw, th));
        QVERIFY(QSettings(folder + "datetime.ini", QSettings::IniFormat).value("datetime").toString().contains(" - "));
        QCOMPARE(f.w()->m_iCurrentUndoLevel, 0);
        QCOMPARE(f.w()->m_iChangeCounter, 2);
        QCOMPARE(f.Timeline()->GetEntryAmount(), 1);
        QVERIFY(f.w()->getUndoAct->isEnabled());
        QCOMPARE(f.w()->m_sCurrentProjectPath, QStringLiteral("/home/someone/trip.nevkoProject"));
        QVERIFY(f.w()->saveProjectAct->isEnabled());
        QVERIFY(!f.w()->m_bUndoSaving);
        QCOMPARE(RZ_UI_GetSaveTimeLineMode(), 1);
        QVERIFY(f.w()->timelineWindowAct->isChecked());
    }

    // A point that cannot be written is removed again: level, rows and counter unchanged.
    void failedPointLeavesNothing()
    {
        CUndoFixture f(&m_Window);
        f.w()->m_iChangeCounter = 5;
        QFile blocker(f.User() + "temp0");
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        const auto unblock = qScopeGuard([&] { blocker.remove(); });
        f.w()->SaveUndo();
        QCOMPARE(f.w()->m_iCurrentUndoLevel, -1);
        QCOMPARE(f.w()->m_iHighestUndoLevel, -1);
        QCOMPARE(f.w()->m_iChangeCounter, 5);
        QCOMPARE(f.Timeline()->GetEntryAmount(), 0);
        QVERIFY(!f.w()->getUndoAct->isEnabled());
        QVERIFY(!f.w()->m_bUndoSaving);
    }

    // A point, another operator, the point back: operator and sliders exactly, the fused
    // pixels within the stored form's bound, the user's project and save state kept.
    void restoringBringsTheOperatorBack()
    {
        CUndoFixture f(&m_Window);
        HDROperatorDockWidget* dock = f.w()->OperatorDock();
        const QString kernel = dock->GetKernelName();
        const std::vector<float> sliders = f.FusionParameters();
        const std::vector<unsigned short> pixels = f.LivePixels();
        f.w()->m_sCurrentProjectPath = QStringLiteral("/home/someone/trip.nevkoProject");
        f.w()->saveProjectAct->setEnabled(false);
        f.w()->SaveUndo();

        QListWidget* list = dock->findChild<QListWidget*>();
        QVERIFY(list && list->count() > 1);
        const int row = list->currentRow() == 0 ? 1 : 0;
        {
            const QSignalBlocker blocker(list);
            list->setCurrentRow(row);
        }
        dock->operatorSelected(row);
        QVERIFY(dock->GetKernelName() != kernel);
        QVERIFY(f.w()->saveProjectAct->isEnabled());  // the change counts
        f.w()->saveProjectAct->setEnabled(false);      // ... until the user saved it
        // A hand-over from a host survives the restore, its button shown again.
        f.w()->m_sPluginType = QStringLiteral("AUTOMATE");
        f.w()->SetImportApplication(QStringLiteral("Photoshop"), f.w()->m_sPluginType);

        QVERIFY(f.w()->RestoreTimeline(0));
        QCOMPARE(f.w()->HandOverApplication(), QStringLiteral("Photoshop"));
        HDRPostProcessingDockWidget* pp = f.w()->m_pPostProcessingDockWidget;
        QVERIFY(!pp->ExportButton(HDRPostProcessingDockWidget::eEXPORT_PS)->isHidden());
        QVERIFY(!dock->m_pExportPSButton->isHidden());
        f.w()->SetImportApplication(QStringLiteral("none"), QString());
        f.w()->m_sPluginType.clear();
        QCOMPARE(dock->GetKernelName(), kernel);
        QVERIFY(f.FusionParameters() == sliders);
        QCOMPARE(f.w()->m_pExposureSeries->m_strFusionKernel, kernel);
        const std::vector<unsigned short> back = f.LivePixels();
        QCOMPARE(back.size(), pixels.size());
        int worst = 0;
        for (size_t i = 0; i < back.size(); ++i)
            worst = std::max(worst, std::abs(int(back[i]) - int(pixels[i])));
        QCOMPARE(worst, 0);  // grey pictures pass the stored form unchanged
        QCOMPARE(f.w()->m_sCurrentProjectPath, QStringLiteral("/home/someone/trip.nevkoProject"));
        QVERIFY(!f.w()->saveProjectAct->isEnabled());
        QVERIFY(f.w()->windowTitle().endsWith("/home/someone/trip.nevkoProject"));
        QCOMPARE(f.w()->m_iCurrentUndoLevel, 0);
        QCOMPARE(f.Timeline()->GetEntryAmount(), 0);  // a direct restore is flagged by nobody
    }

    // "Undopunkt holen" three times: each returns to the newest point and removes it.
    void getUndoWorksLikeAStack()
    {
        CUndoFixture f(&m_Window);
        for (int i = 0; i < 4; ++i)
            f.w()->SaveUndo();
        QCOMPARE(f.Timeline()->GetEntryAmount(), 4);
        for (int i = 0; i < 3; ++i) {
            f.w()->getUndoAct->trigger();
            QCOMPARE(f.Timeline()->GetEntryAmount(), 3 - i);
            QCOMPARE(f.w()->m_iCurrentUndoLevel, 2 - i);
            QVERIFY(!QFileInfo::exists(f.User() + QStringLiteral("temp%1").arg(3 - i)));
        }
        QVERIFY(QFileInfo::exists(f.User() + "temp0/undo.nevkoProject"));
        QVERIFY(f.w()->m_pExposureSeries);
    }

    // A point whose folder is incomplete is refused before anything is reset.
    void incompletePointKeepsTheWork()
    {
        CUndoFixture f(&m_Window);
        f.w()->SaveUndo();
        QVERIFY(QDir(f.User() + "temp0/undo.nevkodata").removeRecursively());
        CExposureSeries* work = f.w()->m_pExposureSeries;
        f.w()->getUndoAct->trigger();
        QCOMPARE(f.w()->m_pExposureSeries, work);
        QCOMPARE(f.dialogs->notices, QStringList{"Warnung|Projektdateien unvollständig."});
        QCOMPARE(f.Timeline()->GetEntryAmount(), 1);
        QVERIFY(!f.Timeline()->m_bKeepEntries);
    }

    // The live pixels after ten points and two saves are the ones from before.
    void pointsAndSavesLeaveThePixels()
    {
        CUndoFixture f(&m_Window);
        QTemporaryDir dir;
        const std::vector<unsigned short> before = f.LivePixels();
        f.w()->m_sCurrentProjectPath = dir.filePath("p.nevkoProject");
        for (int i = 0; i < 10; ++i) {
            f.w()->SaveUndo();
            if (i == 4 || i == 9)
                QVERIFY(f.w()->saveProjectFile());
        }
        QVERIFY(f.LivePixels() == before);
        QCOMPARE(QDir(dir.filePath("p.nevkodata")).entryList({"temp*"}, QDir::Dirs).size(), 10);
    }

    // With the limit of 5 points (index 1) the sixth point removes the oldest, asking first.
    void pointLimitTrims_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::addColumn<int>("rows");
        QTest::newRow("Ja") << true << 5;
        QTest::newRow("Nein") << false << 6;
    }
    void pointLimitTrims()
    {
        QFETCH(bool, yes);
        QFETCH(int, rows);
        CUndoFixture f(&m_Window);
        HDROptionsWindow* options = f.w()->m_pOptionsWindow;
        const int amount = options->m_pUndoMaxAmount->currentIndex();
        const double safety = options->m_pUndoSafetyMemSpinBox->value();
        const bool autoSafe = options->m_pAutoSafeBoxCheckBox->isChecked();
        const auto restore = qScopeGuard([&] {
            options->m_pUndoMaxAmount->setCurrentIndex(amount);
            options->m_pUndoSafetyMemSpinBox->setValue(safety);
            options->m_pAutoSafeBoxCheckBox->setChecked(autoSafe);
        });
        options->m_pUndoMaxAmount->setCurrentIndex(1);
        options->m_pUndoSafetyMemSpinBox->setValue(0.0);
        options->m_pAutoSafeBoxCheckBox->setChecked(true);
        f.dialogs->yesAnswer = yes;
        for (int i = 0; i < 6; ++i)
            f.w()->setUndo();
        QCOMPARE(f.dialogs->questions, 1);
        QCOMPARE(f.dialogs->lastQuestion.left(30), QStringLiteral("Es steht nur noch wenig Speich"));
        QCOMPARE(f.Timeline()->GetEntryAmount(), rows);
        QCOMPARE(f.w()->m_iCurrentUndoLevel, rows - 1);
    }

    // Closing deletes the undo folders and nothing else whose name holds "temp" (a window
    // of its own: it closes).
    void closingClearsOnlyUndoFolders()
    {
        CUndoFixture f;
        f.w()->SaveUndo();
        f.w()->SaveUndo();
        QDir().mkpath(f.User() + "temp_textures");
        QDir().mkpath(f.User() + "mytemp1");
        f.w()->saveProjectAct->setEnabled(false);
        f.w()->show();
        QVERIFY(f.w()->close());
        QVERIFY(!QFileInfo::exists(f.User() + "temp0"));
        QVERIFY(!QFileInfo::exists(f.User() + "temp1"));
        QVERIFY(QFileInfo::exists(f.User() + "temp_textures"));
        QVERIFY(QFileInfo::exists(f.User() + "mytemp1"));
        QCOMPARE(f.w()->m_iHighestUndoLevel, -1);
        QCOMPARE(f.Timeline()->GetEntryAmount(), 0);
    }
};

NEVKO_REGISTER_QTEST(HDRMainWindowUndoTest)
#include "hdrmainwindow_undo_test.moc"
