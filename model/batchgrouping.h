// Grouping rules of the batch window: which loaded image is grouped at all, the similarity
// threshold an image must pass to join a series, the choice of the series it joins
// (automatically or in fixed groups) and the size of a load wave.
//
// Plain functions over values: any thread. The window applies them on the GUI thread, one
// loaded image at a time.
#pragma once

#include <QVector>

#include <functional>

class CExposureBatch;
class CExposureSeries;

// Most images a series holds.
inline constexpr int kBatchMaxSeriesImages = 1000;

// False for an average luminance (0..1) below 0.01, from 0.95 up, or not a number: almost
// black and almost white frames are never grouped automatically.
bool BatchLuminanceGroupable(float luminance);

// The threshold a similarity must exceed to join a series: 0.4, lowered by the distance
// above 0.8 and by the distance below 0.2 of the luminance (single precision).
float BatchJoinThreshold(float luminance);

// Automatic grouping: the index of the series (seriesCount of them, oldest first) the
// image joins, -1 for a new series. The series are searched newest first: a full one
// (images(i) of kBatchMaxSeriesImages) is passed by without asking its similarity; a
// similarity of 0.99 or more is taken at once, without asking older series; otherwise the
// highest similarity above the threshold wins, the newer of two equal ones, and one equal
// to the threshold never joins.
int BatchChooseSeries(int seriesCount, float threshold, const std::function<int(int)>& images,
                      const std::function<float(int)>& similarity);

// What fixed grouping knows of one existing series.
struct SBatchSeriesSize
{
    int images = 0;
    unsigned width = 0;  // full size of the series
    unsigned height = 0;
};

// Fixed groups of groupSize: the newest series (list oldest first) that holds fewer than
// groupSize images and has the image's full size; -1 for a new series.
int BatchChooseFixedSeries(const QVector<SBatchSeriesSize>& series, int groupSize,
                           unsigned width, unsigned height);

// Files started per load wave: groupSize for fixed groups (1 for single images), else
// idealThreads (at least 1).
int BatchLoadWaveSize(int groupSize, int idealThreads);

// Where BatchPlaceRecord puts a loaded image besides an existing series' index.
inline constexpr int kBatchNewSeries = -1;
inline constexpr int kBatchDropRecord = -2;

// Where a loaded image record goes: the index into series (oldest first) it joins,
// kBatchNewSeries, or kBatchDropRecord for an image automatic grouping never groups.
// groupSize 0: automatic, by the luminance gate, the record's threshold and each series'
// similarity (CExposureSeries::CalcCongruence, which compares preview buffers); else fixed
// groups by the record's full size. Reads the record and the series, changes neither. GUI
// thread (the similarity runs engine passes).
int BatchPlaceRecord(const QVector<CExposureSeries*>& series, CExposureBatch* record, int groupSize);
