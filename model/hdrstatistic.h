// Usage statistics: local counters of user events (program starts, loading and saving,
// windows opened, ...) and three extremes, kept in "statistic.ini" in the user folder.
// Every counted event rewrites the file at once. Nothing is transmitted anywhere.
//
// Thread-safe: HandleValue is called from the GUI thread and from the batch thread, so
// every operation on the counters and the file holds the store's mutex.
#pragma once

#include <QString>
#include <QStringList>

#include <mutex>

#include "model/programversion.h"

// The counters in declaration order: X(name, kind), kind Sum (values are added) or Max
// (the largest value reported is kept). The key in statistic.ini is the member name.
#define NEVKO_STATISTIC_COUNTERS(X) \
    X(m_iProgramStarted, Sum) X(m_iExposureSeriesLoaded, Sum) X(m_iSingleImagesLoaded, Sum) \
    X(m_iLIFImports, Sum) X(m_iLIFImagesLoaded, Sum) X(m_iSCPImports, Sum) \
    X(m_iSCPImagesLoaded, Sum) X(m_iImagesSaved, Sum) X(m_iProjectsLoaded, Sum) \
    X(m_iProjectsSaved, Sum) X(m_iUndoLoaded, Sum) X(m_iUndoSaved, Sum) \
    X(m_iImagesExported, Sum) X(m_iExposureSeriesExported, Sum) X(m_iPanoramaViewerOpened, Sum) \
    X(m_iHDRPainterOpened, Sum) X(m_iImageBrowserOpened, Sum) X(m_iBatchProcessingOpened, Sum) \
    X(m_iDragDropLoadProject, Sum) X(m_iDragDropLoadImage, Sum) X(m_iDragDropLoadSeries, Sum) \
    X(m_iDragDropLoadFolder, Sum) X(m_iImagesFromPlugin, Sum) X(m_iBenchmarkOpened, Sum) \
    X(m_iHomepageOpened, Sum) X(m_iHelpOpened, Sum) X(m_iAboutOpened, Sum) \
    X(m_iOptionsOpened, Sum) X(m_iWindowsResetted, Sum) X(m_iHMirrorClicked, Sum) \
    X(m_iVMirrorClicked, Sum) X(m_iRotateLeftClicked, Sum) X(m_iRotateRightClicked, Sum) \
    X(m_iAlignScrollClicked, Sum) X(m_iAlignRotateClicked, Sum) X(m_iAlignZoomClicked, Sum) \
    X(m_iAlignDetailClicked, Sum) X(m_iAlignMikroDetailClicked, Sum) \
    X(m_iPresetCombinerOpened, Sum) X(m_iPresetGalleryCreated, Sum) X(m_iPresetCreated, Sum) \
    X(m_iPresetDeleted, Sum) X(m_iPresetsImported, Sum) X(m_iPresetsExported, Sum) \
    X(m_iAddonImported, Sum) X(m_iAddonDeleted, Sum) X(m_iExifViewed, Sum) \
    X(m_iHistogramViewed, Sum) X(m_iCompareWindowViewed, Sum) X(m_iBorderPixelViewed, Sum) \
    X(m_iLuminanceMapViewed, Sum) X(m_iLargestImageLoaded, Max) \
    X(m_iExposureSeriesImagesLoaded, Sum) X(m_iSeriesHighestImageAmount, Max) \
    X(m_iAnimModeUsed, Sum) X(m_iHDRDynamicHighUsed, Sum) X(m_iHDRDynamicOptimalUsed, Sum) \
    X(m_iHDRDynamicCompressedUsed, Sum) X(m_iHighestPPCalcTime, Max) X(m_iPresetRenamed, Sum) \
    X(m_iPresetResorted, Sum) X(m_iRawDevMotiv0, Sum) X(m_iRawDevMotiv1, Sum) \
    X(m_iRawDevMotiv2, Sum) X(m_iRawDevMotiv3, Sum) X(m_iRawDevMotiv4, Sum) \
    X(m_iRawDevMotiv5, Sum) X(m_iRawDevMotiv6, Sum) X(m_iRawDevMotiv7, Sum) \
    X(m_iRawDevMotiv8, Sum) X(m_iRawDevMotiv9, Sum) X(m_iWebAnimCreated, Sum) \
    X(m_iVideoCreated, Sum) X(m_iVrmlCreated, Sum) X(m_iRawWindowOpened, Sum) \
    X(m_iStencilWindowOpened, Sum) X(m_iSelectivePaintWindowOpened, Sum) \
    X(m_iHistoryBrowserOpened, Sum) X(m_iOriginalImageCropOpened, Sum) \
    X(m_iSequencePlayerOpened, Sum)

class HDRStatistic
{
public:
    // Program version written into the file header and shown in the report.
    static constexpr int kVersionMajor = nevko::kProgramVersionMajor;
    static constexpr int kVersionMinor = nevko::kProgramVersionMinor;
    static constexpr int kVersionBuild = nevko::kProgramVersionBuild;
    // The version as one number: major, two-digit minor, five-digit build.
    static constexpr int kVersion = nevko::kProgramVersionNumber;
    // "V" major "." two-digit minor "." five-digit build, e.g. "V4.42.02821".
    static QString VersionText();

    static constexpr int kCounterCount = 80;

    // The store for folder (ending with a separator): all counters 0, then loaded from
    // folder + "statistic.ini" when it exists, then written back, so the file exists with
    // every key as soon as the store does.
    explicit HDRStatistic(const QString& folder);
    virtual ~HDRStatistic();

    HDRStatistic(const HDRStatistic&) = delete;
    HDRStatistic& operator=(const HDRStatistic&) = delete;

    // Stores the folder; nothing is read or written.
    void SetIniPath(const QString& folder);
    // Loads the counters that the file holds (a value that is no integer gives 0); a
    // missing file or key leaves the counter unchanged.
    void FromSettings();
    // Writes the six header keys and all counters; other keys in the file stay. Write
    // errors are not reported: the counters in memory stay valid.
    void ToSettings();
    // Reports one event: name is the counter's key (exact, case-sensitive); value is added
    // (negative subtracts), or for the three maximum counters kept when greater. Unknown
    // names count nothing. The file is rewritten in every case.
    void HandleValue(const QString& name, int value);
    // Rebuilds the HTML report of the counters and returns it (valid as long as the store;
    // call from the GUI thread).
    const QString& CreateText();

    // The counter of that key; 0 for an unknown name (see IsCounterName).
    int CounterValue(const QString& name) const;
    static bool IsCounterName(const QString& name);
    // The 80 keys in declaration order.
    static QStringList CounterNames();
    // Full path of the file.
    QString FilePath() const;

private:
    friend struct HDRStatisticTable;

    int* Counter(const QString& name);
    void FromSettingsLocked();
    void ToSettingsLocked();

    QString m_sIniPath;
    QString m_sText;
#define NEVKO_STATISTIC_MEMBER(name, kind) qint32 name = 0;
    NEVKO_STATISTIC_COUNTERS(NEVKO_STATISTIC_MEMBER)
#undef NEVKO_STATISTIC_MEMBER
    mutable std::mutex m_Mutex;
};

// The process's store: the main window's, reachable from code below the application layer
// (series loading, the batch thread). Null while no main window owns one: nothing is
// counted then. Set and cleared by the main window on the GUI thread.
void SetStatisticStore(HDRStatistic* store);
HDRStatistic* StatisticStore();
// Counts one event in the process's store; does nothing without one.
void CountStatistic(const QString& name, int value);
