// The history of results through the main window: entries from opening the focus ring and
// saving it as a project, their thumbnails, reopening each kind through the browser without
// a new entry, what a series with synthetic layers records, the switches that keep entries
// out, and a project entry whose file is gone.
#include <QAction>
#include <QPushButton>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "app/hdrmainwindow.h"
#include "apptestsupport.h"
#include "engine/core/RZ_settings.h"
#include "gui/views/hdrhistoryview.h"
#include "gui/commands/placeholdercalls.h"
#include "model/exposure.h"
#include "model/exposureseries.h"
#include "model/historystore.h"
#include "model/options.h"
#include "shellwindowsupport.h"
#include "test_registry.h"
#include "../shared/modalresponder.h"

using shelltest::FakeDialogs;
using shelltest::FocusRing;

namespace {

std::vector<unsigned short> Fused(HDRMainWindow* window, QSize* size)
{
    int width = 0, height = 0;
    const unsigned short* fused = window->GetActualHDRBuffer(&width, &height);
    *size = QSize(width, height);
    if (!fused)
        return {};
    return std::vector<unsigned short>(fused, fused + size_t(width) * height * 3);
}

// The user's pick in the history browser for one scope: once the browser runs, the entry's
// list is made current, the strip shows the entry in the middle with the mouse over it, and
// a double-click chooses it.
struct SChosenEntry
{
    explicit SChosenEntry(const QString& entry)
        : m_Responder([entry](HDRHistoryView* view) {
              const bool project = CHistoryStore::IsEntryProject(entry);
              (project ? view->ProjectButton() : view->ImageButton())->click();
              const auto list = project ? HDRHistoryView::ePROJECTS : HDRHistoryView::eIMAGES;
              const float index = float(view->ShownEntries(list).indexOf(entry));
              view->SetPositions(list, index, index);
              const QSize strip = view->StripSize();
              view->StripArea()->m_CurrentMousePos = QPoint(strip.width() / 2, int(strip.height() * 0.6));
              view->calcView();
              emit view->StripArea()->doubleClick();
          })
    {
    }
    modaltest::ModalResponder<HDRHistoryView> m_Responder;
};

}  // namespace

class HDRMainWindowHistoryTest : public QObject
{
    Q_OBJECT

    shelltest::SharedShellWindow m_Window;
    FakeDialogs* m_pDialogs = nullptr;
    QTemporaryDir m_Dir;

    HDRMainWindow* w() const { return m_Window.get(); }
    void SetSeries(std::unique_ptr<CExposureSeries> series)
    {
        delete w()->m_pExposureSeries;
        w()->m_pExposureSeries = series.release();
    }
    QStringList List(bool projects)
    {
        QStringList p, i;
        w()->CreateHistoryLists(&p, &i, true, true, true);
        return projects ? p : i;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_Dir.isValid());
        apptest::ClearPendingQuit();
        shelltest::EnsureEngine();
    }

    void init()
    {
        // Every test starts with an empty history.
        m_Window.Fresh();
        m_pDialogs = m_Window.Dialogs();
        COptions::getInstance()->m_bPreviewMode = true;
        IExposure::sm_Options.bPreviewMode = true;
        TakePlaceholderCalls();
    }

    void cleanup()
    {
        SetSeries(nullptr);
    }

    void cleanupTestCase() { m_Window.Close(); }

    void historyFolderIsInTheUserFolder()
    {
        QCOMPARE(w()->GetHistoryPath(), m_Window.User() + QStringLiteral("History/"));
        QCOMPARE(w()->GetHistoryIndex(), 0);
        w()->SetHistoryIndex(41);  // no folder yet: nothing written, nothing thrown
        QDir().mkpath(w()->GetHistoryPath());
        w()->SetHistoryIndex(41);
        QCOMPARE(w()->GetHistoryIndex(), 41);
    }

    // Open the six shots, save them as a project twice, then reopen each entry through the
    // browser.
    void focusRingEndToEnd()
    {
        const QStringList files = FocusRing();
        w()->loadExposureLatitude(files, true);
        QVERIFY(w()->m_pExposureSeries);
        QCOMPARE(w()->GetHistoryIndex(), 1);
        QCOMPARE(w()->m_pHistoryView->ShownPosition(HDRHistoryView::eIMAGES), -1.0f);
        const QString imageEntry = w()->GetHistoryPath() + QStringLiteral("hist_000000001.ini");
        QCOMPARE(w()->GetHistoryEntryFilePaths(imageEntry), files);
        QCOMPARE(w()->GetHistoryEntryWidth(imageEntry), int(w()->m_pExposureSeries->m_pMaster->m_uiWidth));
        QCOMPARE(w()->GetHistoryEntryCameraData(imageEntry), w()->m_pExposureSeries->GetProfileName(false));

        // The thumbnail: the shown result at about 50,000 pixels, its picture the result's.
        int width = 0, height = 0;
        QVERIFY(w()->GetActualResultBuffer(&width, &height));
        int tw = 0, th = 0;
        CHistoryStore::ThumbnailSize(width, height, &tw, &th);
        const QImage thumbnail(CHistoryStore::ThumbnailFile(imageEntry));
        QCOMPARE(thumbnail.size(), QSize(tw, th));
        QVERIFY(qAbs(tw * th - 50000) < 600);

        // Saved as a project twice: one project entry, the newer.
        const QString project = m_Dir.filePath(QStringLiteral("ring.nevkoProject"));
        m_pDialogs->fileAnswer = project;
        w()->saveProjectAsAct->setEnabled(true);
        w()->saveProjectAs();
        QVERIFY(QFileInfo::exists(project));
        w()->saveProject();
        QCOMPARE(w()->GetHistoryIndex(), 3);
        const QString projectEntry = w()->GetHistoryPath() + QStringLiteral("hist_000000003.ini");
        QCOMPARE(List(true), QStringList{projectEntry});
        QCOMPARE(List(false), QStringList{imageEntry});
        QVERIFY(QFileInfo::exists(CHistoryStore::ThumbnailFile(projectEntry)));
        QVERIFY(!QFileInfo::exists(w()->GetHistoryPath() + QStringLiteral("image_000000002.png")));
        QCOMPARE(w()->GetHistoryEntryProjectPath(projectEntry), project);
        QSize savedSize;
        const std::vector<unsigned short> saved = Fused(w(), &savedSize);
        QVERIFY(!saved.empty());

        // The project entry through the browser: the saved pixels, no new entry.
        SetSeries(nullptr);
        {
            SChosenEntry pick(projectEntry);
            w()->historyShow();
        }
        QVERIFY(w()->m_pExposureSeries);
        // The project stores its pictures lossily (within 256 units per exposure); the
        // preview is made again from them and sharpened, so single pixels move further
        // while the picture as a whole stays.
        QSize reopenedSize;
        const std::vector<unsigned short> reopened = Fused(w(), &reopenedSize);
        QCOMPARE(reopenedSize, savedSize);
        int worst = 0;
        double sum = 0.0;
        for (size_t k = 0; k < saved.size(); ++k) {
            const int difference = std::abs(int(reopened[k]) - int(saved[k]));
            worst = std::max(worst, difference);
            sum += difference;
        }
        const double mean = sum / double(saved.size());
        qInfo("reopened project: mean difference %.2f, largest %d", mean, worst);
        QVERIFY2(mean <= 32.0 && worst <= 1024, qPrintable(QString::number(mean)));
        QCOMPARE(w()->m_sCurrentProjectPath, project);
        QCOMPARE(w()->GetHistoryIndex(), 3);
        QCOMPARE(RZ_UI_GetCreateHistoryMode(), 1);

        // The image entry: the six files as a new series, no new entry.
        {
            SChosenEntry pick(imageEntry);
            w()->historyShow();
        }
        QVERIFY(w()->m_pExposureSeries);
        QCOMPARE(w()->m_pExposureSeries->GetCount(), 6);
        QCOMPARE(w()->LastRequestedFiles(), files);
        QVERIFY(w()->m_sCurrentProjectPath.isEmpty());
        QCOMPARE(w()->GetHistoryIndex(), 3);
        QCOMPARE(RZ_UI_GetCreateHistoryMode(), 1);
        QCOMPARE(List(true).size() + List(false).size(), 2);
    }

    void syntheticLayersAreNotRecorded()
    {
        std::unique_ptr<CExposureSeries> series = shelltest::MainSeries(3, true);
        series->m_vecExposures[1]->m_bSynthetic = true;
        series->m_vecExposures[2]->m_bSynthetic = true;
        const QString real = series->m_vecExposures[0]->m_strFilePath;
        SetSeries(std::move(series));
        w()->UpdateHDRForced(false);
        w()->HistoryCreateEntry(false);
        QSettings entry(w()->GetHistoryPath() + QStringLiteral("hist_000000001.ini"), QSettings::IniFormat);
        QCOMPARE(entry.value(QStringLiteral("Images")).toInt(), 1);
        QCOMPARE(entry.value(QStringLiteral("ImagePath_00000")).toString(), real);
        QVERIFY(!entry.contains(QStringLiteral("ImagePath_00001")));
        QCOMPARE(entry.value(QStringLiteral("Width")).toInt(), 256);
        int width = 0, height = 0, tw = 0, th = 0;
        QVERIFY(w()->GetActualResultBuffer(&width, &height));
        CHistoryStore::ThumbnailSize(width, height, &tw, &th);
        QCOMPARE(QImage(w()->GetHistoryPath() + QStringLiteral("image_000000001.png")).size(), QSize(tw, th));
    }

    void withoutSeriesTheEntryHasNoImagesAndNoThumbnail()
    {
        const QString project = m_Dir.filePath(QStringLiteral("empty.nevkoProject"));
        w()->m_sCurrentProjectPath = project;
        w()->HistoryCreateEntry(true);
        const QString entry = w()->GetHistoryPath() + QStringLiteral("hist_000000001.ini");
        QSettings settings(entry, QSettings::IniFormat);
        QVERIFY(settings.value(QStringLiteral("IsProject")).toBool());
        QCOMPARE(settings.value(QStringLiteral("ProjectPath")).toString(), project);
        QVERIFY(!settings.contains(QStringLiteral("Images")));
        QVERIFY(!QFileInfo::exists(CHistoryStore::ThumbnailFile(entry)));
        QCOMPARE(w()->m_pHistoryView->ShownPosition(HDRHistoryView::ePROJECTS), -1.0f);
    }

    void batchModeAndTheSwitchWriteNoEntry_data()
    {
        QTest::addColumn<int>("batch");
        QTest::addColumn<int>("create");
        QTest::newRow("batch") << 1 << 1;
        QTest::newRow("switch off") << 0 << 0;
    }
    void batchModeAndTheSwitchWriteNoEntry()
    {
        QFETCH(int, batch);
        QFETCH(int, create);
        SetSeries(shelltest::MainSeries(2, true));
        RZ_UI_SetIsBatchMode(batch);
        RZ_UI_SetCreateHistoryMode(create);
        w()->HistoryCreateEntry(false);
        RZ_UI_SetIsBatchMode(0);
        RZ_UI_SetCreateHistoryMode(1);
        QCOMPARE(w()->GetHistoryIndex(), 0);
        QVERIFY(!QFileInfo::exists(w()->GetHistoryPath() + QStringLiteral("hist_000000001.ini")));
    }

    // A project entry whose file is gone: the opening's checks keep the current work.
    void goneProjectKeepsTheCurrentWork()
    {
        const QString project = m_Dir.filePath(QStringLiteral("gone.nevkoProject"));
        w()->m_sCurrentProjectPath = project;
        w()->HistoryCreateEntry(true);
        SetSeries(shelltest::MainSeries(2, true));
        CExposureSeries* kept = w()->m_pExposureSeries;
        w()->LoadFromHistoryEntry(1);
        QCOMPARE(w()->m_pExposureSeries, kept);
        QCOMPARE(RZ_UI_GetCreateHistoryMode(), 1);
        QVERIFY(!w()->IsHistoryEntryValid(1));
    }

    void nothingChosenOpensNothing()
    {
        const int before = w()->GetHistoryIndex();
        modaltest::ModalResponder<HDRHistoryView> leave([](HDRHistoryView* view) { view->ExitButton()->click(); });
        w()->historyShow();
        QCOMPARE(w()->GetHistoryIndex(), before);
        QVERIFY(!w()->m_pExposureSeries);
    }
};

NEVKO_REGISTER_QTEST(HDRMainWindowHistoryTest)
#include "hdrmainwindow_history_test.moc"
