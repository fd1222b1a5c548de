// Batch window loading: a folder holding copies of the focus-stack, ring and room shots is
// scanned, decoded on the load threads and grouped into series widgets on the GUI thread;
// fixed groups of three; stopping in the middle of a pass. Offscreen, with real photos.
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QMainWindow>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

#include "engine/core/RZ_settings.h"
#include "gui/docks/hdroperatordockwidget.h"
#include "gui/kit/GUI_combobox.h"
#include "gui/kit/GUI_lineedit.h"
#include "gui/views/hdrbatchexposurewidget.h"
#include "gui/windows/batchwindowhost.h"
#include "gui/windows/hdrbatchwindow.h"
#include "model/imageloader.h"
#include "test_registry.h"
#include "tests/gui/batchseriestestsupport.h"
#include "tests/gui/guitestsupport.h"

namespace {

// Loading decodes every photo on a busy machine: generous, but it waits on the condition.
const int kLoadTimeoutMs = 300000;

void CopyFolder(const QString& sub, const QString& folder)
{
    const QDir source(QStringLiteral(NEVKO_TESTDATA_DIR) + QLatin1Char('/') + sub);
    for (const QString& name : source.entryList(QDir::Files))
        QVERIFY(QFile::copy(source.filePath(name), folder + QLatin1Char('/') + name));
}

// The file names of a series widget's images, sorted.
QStringList Names(const HDRBatchExposureWidget* w)
{
    QStringList names;
    for (int i = 0; w && w->m_pExposureSeries && i < w->m_pExposureSeries->GetCount(); ++i) {
        const QString path = w->m_pExposureSeries->GetFileName(i);
        names << path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
    }
    names.sort();
    return names;
}

using Fixture = batchtest::BatchWindowSetup;

}  // namespace

class HDRBatchWindowLoadingTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        RZ_UI_SetShowExecuteKernelOutput(0);
        m_bSavedPreviewMode = IExposure::sm_Options.bPreviewMode;
    }
    void cleanup() { IExposure::sm_Options.bPreviewMode = m_bSavedPreviewMode; }

    void mixedFolderGroupsEachShootOnItsOwn()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        for (const char* sub : {"focus-pcb-depthmap", "focus-ring", "exposure-room"})
            CopyFolder(QString::fromLatin1(sub), dir.path());
        Fixture f;
        HDRBatchWindow& w = f.w();
        // The user works at full size; the batch keeps preview-size records all the same.
        IExposure::sm_Options.bPreviewMode = false;
        CExposureSeries* const mainSeries = g_pExposureSeries;
        QSignalSpy previews(&w, &HDRBatchWindow::previewPassRequested);

        w.m_pSourcePathLineEdit->setText(dir.path());
        QVERIFY(w.IsImageLoadingActive());
        QCOMPARE(w.LoadThreads().size(), 23);
        QTRY_VERIFY_WITH_TIMEOUT(!w.IsImageLoadingActive(), kLoadTimeoutMs);

        QCOMPARE(IExposure::sm_Options.bPreviewMode, false);
        QCOMPARE(g_pExposureSeries, mainSeries);
        // Loading fills four fifths of the bar, the preview pass it starts the rest (the
        // window is not shown: the pass only goes through the indexes).
        QTRY_COMPARE(w.m_pProgressBar->value(), w.m_pProgressBar->maximum());
        QCOMPARE(previews.size(), 1);
        QCOMPARE(previews.at(0), QVariantList({-1, -1, true}));
        QVERIFY(w.m_pAllActiveButton->isEnabled());
        // Which image of a wave ends first varies from run to run, and automatic grouping
        // follows that order: every shot must end up with its own shoot, and the split, if
        // any, is reported (the series as the shots load in load order are checked in the
        // model's grouping test).
        int pcb = 0, ring = 0, images = 0, pcbSeries = 0, ringSeries = 0;
        for (int i = 0; i < w.m_BatchExposureWidgets.size(); ++i) {
            const HDRBatchExposureWidget* series = w.m_BatchExposureWidgets[i];
            QVERIFY(series->m_bContextMenuEnabled);
            const QStringList names = Names(series);
            qInfo("series %d: %s", i, qPrintable(names.join(QLatin1Char(' '))));
            images += names.size();
            // No series mixes sizes or extension case.
            for (const QString& n : names) {
                QCOMPARE(n.section(QLatin1Char('.'), -1), names.first().section(QLatin1Char('.'), -1));
                QCOMPARE(n.left(3), names.first().left(3));
            }
            const CExposureSeries* s = series->m_pExposureSeries;
            for (int k = 0; k < s->GetCount(); ++k)
                QCOMPARE(s->m_vecExposures[k]->m_pBuffer, nullptr);  // preview-size records only
            if (names.first().startsWith(QLatin1String("pcb_"))) {
                pcb += names.size();
                ++pcbSeries;
            }
            if (names.first().startsWith(QLatin1String("step"))) {
                ring += names.size();
                ++ringSeries;
            }
        }
        QCOMPARE(pcb, 10);
        QCOMPARE(ring, 6);
        if (pcbSeries != 1 || ringSeries != 1)
            qInfo("the pcb shots formed %d series, the ring shots %d", pcbSeries, ringSeries);
        QVERIFY(images <= 23);
        QVERIFY(w.m_pSeriesAreaGroupBox->title().startsWith(QStringLiteral("Bildsequenzen: ")));

        // A rescan starts over: the old series go.
        w.m_pFilterTextLineEdit->setText(QStringLiteral("pcb_"));
        w.filterTextChanged();
        QCOMPARE(w.LoadThreads().size(), 10);
        QTRY_VERIFY_WITH_TIMEOUT(!w.IsImageLoadingActive(), kLoadTimeoutMs);
        int kept = 0;
        for (const HDRBatchExposureWidget* series : w.m_BatchExposureWidgets)
            for (const QString& n : Names(series)) {
                QVERIFY(n.startsWith(QLatin1String("pcb_")));
                ++kept;
            }
        QCOMPARE(kept, 10);
    }

    void fixedGroupsOfThreeDrawEveryThumbnail()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        CopyFolder(QStringLiteral("exposure-room"), dir.path());
        Fixture f;
        HDRBatchWindow& w = f.w();
        w.m_pMatchModeComboBox->setCurrentIndex(3);  // "3-Bilder Gruppierung"
        w.m_pSourcePathLineEdit->setText(dir.path());
        QTRY_VERIFY_WITH_TIMEOUT(!w.IsImageLoadingActive(), kLoadTimeoutMs);
        QCOMPARE(w.m_BatchExposureWidgets.size(), 3);
        QCOMPARE(Names(w.m_BatchExposureWidgets[0]).size(), 3);
        QCOMPARE(Names(w.m_BatchExposureWidgets[1]).size(), 3);
        QCOMPARE(Names(w.m_BatchExposureWidgets[2]).size(), 1);
        // The third thumbnail of a series of three is drawn once loading has ended.
        QVERIFY(!w.m_BatchExposureWidgets[0]->m_vecExposureLabels[2]->pixmap().isNull());
        // "1-Bild Reihen entfernen" takes out the series of one image only.
        w.onepicSeriesClicked();
        QVERIFY(w.m_BatchExposureWidgets[2]->isHidden());
        QVERIFY(!w.m_BatchExposureWidgets[2]->isChecked());
        QCOMPARE(w.m_BatchExposureWidgets[2]->m_pExposureSeries, nullptr);
        QVERIFY(!w.m_BatchExposureWidgets[1]->isHidden());
        w.m_pMatchModeComboBox->setCurrentIndex(0);
    }

    void stoppingMidWaveKeepsTheSeriesAndIgnoresLateNotices()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        CopyFolder(QStringLiteral("exposure-room"), dir.path());
        Fixture f;
        HDRBatchWindow& w = f.w();
        w.m_pMatchModeComboBox->setCurrentIndex(2);  // waves of two
        QSignalSpy previews(&w, &HDRBatchWindow::previewPassRequested);
        w.m_pSourcePathLineEdit->setText(dir.path());
        QTRY_VERIFY_WITH_TIMEOUT(w.m_BatchExposureWidgets.size() >= 1, kLoadTimeoutMs);
        // Let the running wave end without handling its notices, then stop.
        for (CLoadThread* thread : w.LoadThreads())
            if (thread && thread->isRunning())
                QVERIFY(thread->wait());
        const int series = w.m_BatchExposureWidgets.size();
        const int images = Names(w.m_BatchExposureWidgets.last()).size();
        w.stopImageLoading();
        QVERIFY(!w.IsImageLoadingActive());
        QVERIFY(w.LoadThreads().isEmpty());
        QVERIFY(!w.m_pProgressBar->isEnabled());
        // The notices posted before the stop arrive now and change nothing.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        QCOMPARE(w.m_BatchExposureWidgets.size(), series);
        QCOMPARE(Names(w.m_BatchExposureWidgets.last()).size(), images);
        QCOMPARE(previews.size(), 0);
        w.m_pMatchModeComboBox->setCurrentIndex(0);
    }

private:
    bool m_bSavedPreviewMode = true;
};

NEVKO_REGISTER_QTEST(HDRBatchWindowLoadingTest)
#include "hdrbatchwindow_loading_test.moc"
