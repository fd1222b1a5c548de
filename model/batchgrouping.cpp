/*
 * Applies the grouping rules to one loaded record: an average luminance decides whether it is
 * grouped at all and how high its join threshold is, then the existing series are searched newest
 * first, either by similarity or by free room and equal full size. BatchPlaceRecord ties these
 * together and measures the preview picture when the record has one, else the full picture.
 */
#include "model/batchgrouping.h"

#include "engine/core/RZ_statistics.h"
#include "model/exposure.h"
#include "model/exposureseries.h"

#include <algorithm>
#include <cmath>

bool BatchLuminanceGroupable(float luminance)
{
    return !std::isnan(luminance) && luminance >= 0.01f && luminance < 0.95f;
}

float BatchJoinThreshold(float luminance)
{
    // Worked numbers: luminance 0.5 keeps 0.4; 0.9 gives 0.4 - 0.1 = 0.3; 0.1 gives 0.4 - 0.1 =
    // 0.3; 0.02 gives 0.4 - 0.18 = 0.22.
    float threshold = 0.4f;
    if (luminance >= 0.8f)
        threshold = 0.4f - (luminance - 0.8f);
    if (luminance <= 0.2f)
        threshold = threshold - (0.2f - luminance);
    return threshold;
}

int BatchChooseSeries(int seriesCount, float threshold, const std::function<int(int)>& images,
                      const std::function<float(int)>& similarity)
{
    int chosen = -1;
    for (int i = seriesCount - 1; i >= 0; --i) {
        if (images(i) >= kBatchMaxSeriesImages)
            continue;
        const float m = similarity(i);
        if (m >= 0.99f)
            return i;
        // Raising the threshold to the best similarity so far means an older series must beat it
        // strictly, so of two equal similarities the newer series stays chosen.
        if (m > threshold) {
            chosen = i;
            threshold = m;
        }
    }
    return chosen;
}

int BatchChooseFixedSeries(const QVector<SBatchSeriesSize>& series, int groupSize,
                           unsigned width, unsigned height)
{
    // Searching from the end finds the newest matching series first.
    for (int i = series.size() - 1; i >= 0; --i)
        if (series[i].images < groupSize && series[i].width == width && series[i].height == height)
            return i;
    return -1;
}

int BatchLoadWaveSize(int groupSize, int idealThreads)
{
    // An idealThreads of 0 or less still gives a wave of 1.
    return groupSize != 0 ? groupSize : std::max(1, idealThreads);
}

int BatchPlaceRecord(const QVector<CExposureSeries*>& series, CExposureBatch* record, int groupSize)
{
    const auto images = [&](int i) { return series[i]->GetCount(); };
    if (groupSize != 0) {
        QVector<SBatchSeriesSize> sizes;
        for (const CExposureSeries* s : series)
            sizes.push_back({s->GetCount(), s->m_uiWidth, s->m_uiHeight});
        const int i = BatchChooseFixedSeries(sizes, groupSize, record->m_uiWidth, record->m_uiHeight);
        return i < 0 ? kBatchNewSeries : i;
    }
    // The width and height passed below must belong to the same picture that is measured, so both
    // follow the preview choice.
    const bool preview = record->m_pPreviewBuffer != nullptr;
    const unsigned short* picture = preview ? record->m_pPreviewBuffer : record->m_pBuffer;
    // A record with neither picture cannot be measured and is dropped.
    if (!picture)
        return kBatchDropRecord;
    const float luminance = RZ_UI_GetAverageLuminanceFull(
        picture, float(preview ? record->m_uiPreviewWidth : record->m_uiWidth),
        float(preview ? record->m_uiPreviewHeight : record->m_uiHeight));
    if (!BatchLuminanceGroupable(luminance))
        return kBatchDropRecord;
    // The images callback lets BatchChooseSeries skip full series before their similarity, which
    // runs engine passes, is computed.
    return BatchChooseSeries(series.size(), BatchJoinThreshold(luminance), images,
                             [&](int i) { return series[i]->CalcCongruence(record); });
}
