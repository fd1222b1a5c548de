// The main window the application benchmarks run: built in a fresh user folder and an
// empty program settings folder, with the engine initialised, no progress window and no
// save question; optionally holding the ten focus-pcb-depthmap photographs, at full size or
// (previewMode) worked on at the preview size.
#pragma once

#include <QDir>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

#include "app/hdrmainwindow.h"
#include "bench/bench_support.h"
#include "engine/core/RZ_settings.h"
#include "gui/kit/hdrcollapsible.h"
#include "model/exposureseries.h"
#include "runtime/hdrprogresswindow.h"

namespace benchwindow {

struct SBenchWindow {
    QTemporaryDir user;
    QTemporaryDir settings;
    std::unique_ptr<HDRMainWindow> window;
    QStringList files;

    // pcbSeries: the preview mode set, then the ten photographs opened as one series.
    explicit SBenchWindow(bool pcbSeries, bool previewMode = false)
    {
        HDRCollapsible::SetUserFolder(user.path() + QLatin1Char('/'));
        qputenv("NEVKO_SETTINGS_DIR", settings.path().toLocal8Bit());
        benchsupport::InitEngineOnce();
        window = std::make_unique<HDRMainWindow>(-1, QString(), QStringLiteral("Bench OS"));
        HDRProgressThread::SetDisplayChoiceSource([] { return 0; });
        RZ_UI_SetAskForSaveProjectMode(0);
        if (!pcbSeries)
            return;
        const QDir folder(QString::fromStdString(benchsupport::TestDataDir() + "/focus-pcb-depthmap"));
        for (const QFileInfo& entry : folder.entryInfoList({QStringLiteral("*.JPG"), QStringLiteral("*.jpg")},
                                                           QDir::Files, QDir::Name))
            files << entry.absoluteFilePath();
        window->previewModeToggled(previewMode);
        if (!files.isEmpty())
            window->loadExposureLatitude(files, true);
    }
    bool HasSeries() const { return window->m_pExposureSeries && window->m_pExposureSeries->GetCount() == 10; }
};

}  // namespace benchwindow
