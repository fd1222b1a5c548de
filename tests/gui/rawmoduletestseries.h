// For the RAW window's tests: a small series of exposures of 64 x 48 pictures (both the
// full and the preview picture) with a fixed pattern, installed as g_pExposureSeries while
// it lives, and waiting for the window's calculations. Header only.
#pragma once

#include "gui/raw/rawmodule.h"
#include "gui/raw/rawmoduleexposures.h"
#include "gui/raw/rawmoduleimage.h"
#include "model/exposure.h"
#include "model/exposureseries.h"
#include "../shared/photoload.h"

#include <QCoreApplication>
#include <QTest>
#include <QFileInfo>
#include <QVector>

namespace rawmoduletest {

struct Series {
    CExposureSeries series{false};
    CExposureSeries* previous = g_pExposureSeries;
    // One exposure per entry (true: synthetic); master: the index of the master.
    explicit Series(const QVector<bool>& synthetic, int master = 0)
    {
        for (int i = 0; i < synthetic.size(); ++i) {
            auto* e = new CExposure();
            e->m_uiWidth = e->m_uiPreviewWidth = 64;
            e->m_uiHeight = e->m_uiPreviewHeight = 48;
            if (!e->CreateBuffer())
                qFatal("no memory for the test exposure");
            for (size_t p = 0; p < size_t(64) * 48 * 3; ++p)
                e->m_pPreviewBuffer[p] = e->m_pBuffer[p] = static_cast<unsigned short>((p * 97 + i * 1000) % 60000);
            e->m_bSynthetic = synthetic[i];
            e->m_bMaster = i == master;
            e->m_strFileName = QStringLiteral("exposure_%1_with_a_rather_long_file_name.tif").arg(i);
            series.m_vecExposures.push_back(e);
        }
        series.m_uiWidth = series.m_uiPreviewWidth = 64;
        series.m_uiHeight = series.m_uiPreviewHeight = 48;
        g_pExposureSeries = &series;
    }
    ~Series() { g_pExposureSeries = previous; }
    Series(const Series&) = delete;
    Series& operator=(const Series&) = delete;
};

// Adds the picture file at path to series as an exposure whose full and preview picture
// are the same (rescaled by rule; without one, full size); master marks the master. The
// series takes the picture's size. False when the file cannot be read.
inline bool AddPictureExposure(CExposureSeries& series, const QString& path, bool master,
                               const photoload::SizeRule& rule = photoload::SizeRule())
{
    std::vector<unsigned short> picture;
    int w = 0, h = 0;
    if (!photoload::LoadJpegRGB16(path.toStdString(), &picture, &w, &h, rule))
        return false;
    auto* e = new CExposure();
    e->m_uiWidth = e->m_uiPreviewWidth = unsigned(w);
    e->m_uiHeight = e->m_uiPreviewHeight = unsigned(h);
    if (!e->CreateBuffer()) {
        delete e;
        return false;
    }
    std::copy(picture.begin(), picture.end(), e->m_pBuffer);
    std::copy(picture.begin(), picture.end(), e->m_pPreviewBuffer);
    e->m_bMaster = master;
    e->m_strFileName = QFileInfo(path).fileName();
    series.m_vecExposures.push_back(e);
    series.m_uiWidth = series.m_uiPreviewWidth = unsigned(w);
    series.m_uiHeight = series.m_uiPreviewHeight = unsigned(h);
    return true;
}

// Runs the event loop until no preview or thumbnail calculation of window is running or
// pending (at most `rounds` rounds).
inline void Settle(const CRawModule& window, int rounds = 400)
{
    for (int round = 0; round < rounds; ++round) {
        CRawModuleLabel::WaitForCalcThread();
        QCoreApplication::processEvents();
        if (!CRawModuleLabel::g_pCalcThread && !window.Image()->NeedsCalc() &&
            window.ExposureSeries()->GetNumNeedsCalc() == 0)
            return;
        QTest::qWait(5);
    }
}

}  // namespace rawmoduletest
