// Batch window run: a folder of small copies of the ring and room shots is scanned and
// grouped in threes, then the run from the start button writes one file per active series
// (the collision rule on the name written), the stop button lets the series under way
// finish and save, closing mid-run is refused, destroying the window mid-run joins the
// run's thread, a start pressed while images load runs once afterwards, and the resort
// pass copies the files under the mask's names. Offscreen, with real photos made small.
#include <FreeImage.h>

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QMainWindow>
#include <QMutexLocker>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <memory>

#include "engine/core/RZ_settings.h"
#include "gui/docks/hdroperatordockwidget.h"
#include "gui/kit/GUI_combobox.h"
#include "gui/kit/GUI_lineedit.h"
#include "gui/views/hdrbatchexposurewidget.h"
#include "gui/windows/batchwindowhost.h"
#include "gui/windows/hdrbatchwindow.h"
#include "model/batchrun.h"
#include "test_registry.h"
#include "tests/gui/batchseriestestsupport.h"
#include "tests/gui/guitestsupport.h"

namespace {

// Loading and fusing on a busy machine: generous, but every wait is on its condition.
const int kTimeoutMs = 300000;

QStringList FilesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files, QDir::Name);
}

struct Fixture : batchtest::BatchWindowSetup {
    QTemporaryDir source, target;

    // Three ring shots at a quarter and six room shots at their own size, grouped in threes:
    // three series of three.
    void MakeFolder()
    {
        QVERIFY(source.isValid() && target.isValid());
        QVERIFY(batchtest::CopyScaledShots(QStringLiteral("focus-ring"), 3, 4, source.path()));
        QVERIFY(batchtest::CopyScaledShots(QStringLiteral("exposure-room"), 6, 1, source.path()));
    }
    // Scans the folder and waits for the series; 16-bit TIFF as output format.
    void Load()
    {
        w().m_pMatchModeComboBox->setCurrentIndex(3);  // "3-Bilder Gruppierung"
        w().m_pTargetPathLineEdit->setText(target.path());
        w().m_pSourcePathLineEdit->setText(source.path());
        QTRY_VERIFY_WITH_TIMEOUT(!w().IsImageLoadingActive() && !w().IsPreviewPassPending(), kTimeoutMs);
        QCOMPARE(w().m_BatchExposureWidgets.size(), 3);
        SelectTiff();
    }
    void SelectTiff()
    {
        const int tif = w().m_pFormatComboBox->findData(QStringLiteral(".tif"));
        QVERIFY(tif >= 0);
        w().m_pFormatComboBox->setCurrentIndex(tif);
    }
    QString Title(int i) { return w().m_BatchExposureWidgets[i]->title(); }
    // True once a series widget shows that its series is being calculated.
    bool AnySeriesMarked()
    {
        for (HDRBatchExposureWidget* widget : w().m_BatchExposureWidgets)
            if (widget && widget->title().endsWith(QStringLiteral("wird berechnet...")))
                return true;
        return false;
    }
};

}  // namespace

class HDRBatchWindowRunTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        RZ_UI_SetShowExecuteKernelOutput(0);
        RZ_UI_SetIsCalculatingCancelRequest(0);
        m_bSavedPreviewMode = IExposure::sm_Options.bPreviewMode;
    }
    void cleanup()
    {
        IExposure::sm_Options.bPreviewMode = m_bSavedPreviewMode;
        HDRBatchWindow::s_uiNumExposuresPerSeries = 0;
    }

    void runWritesOneFilePerActiveSeriesWithoutOverwriting()
    {
        Fixture f;
        f.MakeFolder();
        f.Load();
        HDRBatchWindow& w = f.w();
        // Earlier results of the last series: the run writes Title_1.tif beside them.
        const QString last = f.Title(2), middle = f.Title(1);
        QVERIFY(last != middle);
        for (const QString& name : {last + QStringLiteral(".tif"), last + QStringLiteral("_0.tif")}) {
            QFile earlier(f.target.filePath(name));
            QVERIFY(earlier.open(QIODevice::WriteOnly));
            earlier.write("earlier");
        }
        w.m_BatchExposureWidgets[0]->setChecked(false);  // inactive: nothing written

        w.startClicked();
        QVERIFY(w.IsRunActive());
        QCOMPARE(w.m_pStartButton->text(), QStringLiteral("Stopp"));
        QVERIFY(w.m_pStartButton->isEnabled());
        QVERIFY(!w.m_pTargetGroupBox->isEnabled());
        QTRY_VERIFY_WITH_TIMEOUT(!w.IsRunActive(), kTimeoutMs);

        QStringList expected{last + QStringLiteral(".tif"), last + QStringLiteral("_0.tif"),
                             last + QStringLiteral("_1.tif"), middle + QStringLiteral(".tif")};
        expected.sort();
        QCOMPARE(FilesIn(f.target.path()), expected);
        QFile earlier(f.target.filePath(last + QStringLiteral(".tif")));
        QVERIFY(earlier.open(QIODevice::ReadOnly));
        QCOMPARE(earlier.readAll(), QByteArray("earlier"));
        // Real pictures of the scaled ring and room shots.
        for (const QString& name : {last + QStringLiteral("_1.tif"), middle + QStringLiteral(".tif")}) {
            FIBITMAP* bitmap = FreeImage_Load(FIF_TIFF, QFile::encodeName(f.target.filePath(name)).constData(), 0);
            QVERIFY2(bitmap, qPrintable(name));
            QVERIFY(FreeImage_GetWidth(bitmap) >= 200);
            FreeImage_Unload(bitmap);
        }
        // Afterwards the window is back at its defaults, with the closing line.
        QVERIFY(w.m_BatchExposureWidgets.isEmpty());
        QVERIFY(w.m_pSourcePathLineEdit->text().isEmpty());
        QVERIFY(w.m_pTargetPathLineEdit->text().isEmpty());
        QCOMPARE(w.m_pStartButton->text(), QStringLiteral("Starten"));
        QVERIFY(w.m_pStartButton->isEnabled());
        QVERIFY(w.m_pTargetGroupBox->isEnabled());
        QCOMPARE(w.m_pStatusLabel->text(), QStringLiteral("2/2 abgeschlossen"));
        QCOMPARE(w.m_pProgressBar->value(), w.m_pProgressBar->maximum());
    }

    void stopFinishesTheSeriesUnderWayAndClosingIsRefused()
    {
        Fixture f;
        f.MakeFolder();
        HDRBatchWindow& w = f.w();
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        f.Load();
        const int series = w.m_BatchExposureWidgets.size();
        {
            // The run waits at its first series while the test holds the calculation.
            QMutexLocker hold(&CBatchRun::CalculationLock());
            w.startClicked();
            QTRY_VERIFY_WITH_TIMEOUT(f.AnySeriesMarked(), kTimeoutMs);

            const QString refused = QStringLiteral("Die Stapelverarbeitung läuft noch. Bitte zuerst stoppen.");
            QVERIFY(!w.close());
            QVERIFY(w.isVisible());
            QCOMPARE(w.m_pStatusLabel->text(), refused);
            for (const auto& attempt : std::initializer_list<std::function<void()>>{
                     [&] { w.reject(); }, [&] { w.done(0); }, [&] { w.defaultClicked(); },
                     [&] { w.reloadClicked(); }, [&] { w.m_pSourcePathLineEdit->setText(QString()); }}) {
                w.m_pStatusLabel->clear();
                attempt();
                QVERIFY(w.isVisible());
                QCOMPARE(w.m_pStatusLabel->text(), refused);
                QCOMPARE(w.m_BatchExposureWidgets.size(), series);
                QVERIFY(w.m_BatchExposureWidgets[0]->m_pExposureSeries);
            }
            QCOMPARE(w.m_pSourcePathLineEdit->text(), f.source.path());
            QVERIFY(w.IsRunActive());

            // Stop: the series under way is finished and saved, then the run ends.
            w.startClicked();
            QCOMPARE(w.m_pStatusLabel->text(), QStringLiteral("Wird abgebrochen"));
            QVERIFY(!w.m_pStartButton->isEnabled());
        }
        QTRY_VERIFY_WITH_TIMEOUT(!w.IsRunActive(), kTimeoutMs);
        QCOMPARE(FilesIn(f.target.path()).size(), 1);
        QVERIFY(w.m_BatchExposureWidgets.isEmpty());
        QVERIFY(w.m_pStatusLabel->text().startsWith(QStringLiteral("1/3 abgeschlossen")));
        // Once the run is over the window closes.
        QVERIFY(w.close());
    }

    void destroyingTheWindowMidRunJoinsTheRun()
    {
        Fixture f;
        f.MakeFolder();
        f.Load();
        {
            QMutexLocker hold(&CBatchRun::CalculationLock());
            f.w().startClicked();
            QTRY_VERIFY_WITH_TIMEOUT(f.AnySeriesMarked(), kTimeoutMs);
        }
        f.window.reset();
        // Whatever the thread posted before it ended reaches nothing.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        const int written = FilesIn(f.target.path()).size();
        QVERIFY2(written >= 1 && written <= 3, qPrintable(QString::number(written)));
    }

    void startWhileLoadingRunsOnceAfterwards()
    {
        Fixture f;
        f.MakeFolder();
        HDRBatchWindow& w = f.w();
        f.SelectTiff();
        w.m_pMatchModeComboBox->setCurrentIndex(3);
        w.m_pTargetPathLineEdit->setText(f.target.path());
        w.m_pSourcePathLineEdit->setText(f.source.path());
        QVERIFY(w.IsImageLoadingActive());
        w.startClicked();
        QVERIFY(!w.IsRunActive());
        QCOMPARE(w.m_pStartButton->text(), QStringLiteral("starte..."));
        QVERIFY(!w.m_pStartButton->isEnabled());
        w.startClicked();  // a second press while waiting adds nothing
        QVERIFY(!w.IsRunActive());
        // The reset after the run enables the start button again.
        QTRY_VERIFY_WITH_TIMEOUT(!w.IsRunActive() && w.m_pStartButton->isEnabled(), kTimeoutMs);
        QVERIFY(w.m_BatchExposureWidgets.isEmpty());
        QCOMPARE(FilesIn(f.target.path()).size(), 3);
        QCOMPARE(w.m_pStatusLabel->text(), QStringLiteral("3/3 abgeschlossen"));
        // Late ends of preview passes start nothing: a second run over the emptied window
        // would replace the closing line.
        emit w.previewPassFinished();
        emit w.previewPassFinished();
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        QVERIFY(!w.IsRunActive());
        QCOMPARE(w.m_pStatusLabel->text(), QStringLiteral("3/3 abgeschlossen"));
    }

    void resortPassMovesTheFilesUnderTheMask()
    {
        Fixture f;
        f.MakeFolder();
        f.Load();
        HDRBatchWindow& w = f.w();
        QStringList first, last;  // file names of series 0 and 2, sorted
        for (int i : {0, 2}) {
            w.m_BatchExposureWidgets[i]->RememberFilePaths();
            for (const SExposure& file : w.m_BatchExposureWidgets[i]->m_vecFiles)
                (i == 0 ? first : last) << QFileInfo(file.m_strFilePath).fileName();
        }
        const QString firstTitle = f.Title(0), lastTitle = f.Title(2);
        w.m_BatchExposureWidgets[1]->setChecked(false);
        w.m_pResortOnlyCheckBox->setChecked(true);
        w.SetResortOptionsVisible();
        w.m_pResortMaskLineEdit->setText(QStringLiteral("Name_###_##"));
        w.m_pSubfolderPerSequenceCheckBox->setChecked(true);
        w.m_pDeleteOriginalsCheckBox->setChecked(true);
        // An existing copy keeps its source.
        QVERIFY(QDir(f.target.path()).mkdir(firstTitle));
        QFile taken(f.target.filePath(firstTitle + QStringLiteral("/Name_003_02.jpg")));
        QVERIFY(taken.open(QIODevice::WriteOnly));
        taken.close();

        w.startClicked();
        QVERIFY(w.IsRunActive());
        QVERIFY(!w.m_pStartButton->isEnabled());
        QVERIFY(!w.close());
        QTRY_VERIFY_WITH_TIMEOUT(!w.IsRunActive(), kTimeoutMs);

        // The last series in the window is number 1, the inactive middle one uses up 2.
        QCOMPARE(FilesIn(f.target.filePath(lastTitle)),
                 QStringList({"Name_001_01.jpg", "Name_001_02.jpg", "Name_001_03.jpg"}));
        QCOMPARE(FilesIn(f.target.filePath(firstTitle)),
                 QStringList({"Name_003_01.jpg", "Name_003_02.jpg", "Name_003_03.jpg"}));
        QCOMPARE(QDir(f.target.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(), 2);
        // Moved sources are gone; the skipped one and the inactive series' stay.
        const QStringList left = FilesIn(f.source.path());
        QCOMPARE(left.size(), 1 + 3);
        QVERIFY(left.contains(first[1]));
        for (const QString& name : last)
            QVERIFY(!left.contains(name));
        QCOMPARE(w.m_pStatusLabel->text(),
                 QStringLiteral("Umsortieren abgeschlossen: 5 Dateien kopiert, 1 übersprungen"));
        QVERIFY(w.m_BatchExposureWidgets.isEmpty());
        QVERIFY(!w.m_pResortOnlyCheckBox->isChecked());
        QVERIFY(w.m_pStartButton->isEnabled());
    }

private:
    bool m_bSavedPreviewMode = false;
};

NEVKO_REGISTER_QTEST(HDRBatchWindowRunTest)
#include "hdrbatchwindow_run_test.moc"
