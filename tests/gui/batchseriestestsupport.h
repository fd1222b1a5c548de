// Shared helpers of the batch window tests: preview-size image records made from generated
// pictures (no file is read) or from scaled test photographs, so series widgets can be filled
// without the window's loading; small copies of the test photos; a batch window over a main window.
#pragma once

#include <FreeImage.h>

#include <QDir>
#include <QFile>
#include <QMainWindow>
#include <QString>
#include <QStringList>

#include <memory>

#include "gui/docks/hdroperatordockwidget.h"
#include "gui/windows/batchwindowhost.h"
#include "gui/windows/hdrbatchwindow.h"
#include "guitestsupport.h"
#include "model/exposure.h"

namespace batchtest {

// A record for path from bitmap (which stays the caller's), prepared as the batch window
// prepares a loaded image (preview size only). Null when it cannot be made.
inline CExposureBatch* PrepareRecord(const QString& path, FIBITMAP* bitmap)
{
    const bool saved = IExposure::sm_Options.bPreviewMode;
    IExposure::sm_Options.bPreviewMode = true;
    auto* record = new CExposureBatch();
    const bool ok = record->Load(path, bitmap) && record->Prepare(bitmap, -1.0f);
    IExposure::sm_Options.bPreviewMode = saved;
    if (!ok) {
        delete record;
        return nullptr;
    }
    return record;
}

// A record for path from a width x height picture of one grey value (0..255), prepared as
// the batch window prepares a loaded image (preview size only). Null when it cannot be
// made.
inline CExposureBatch* MakeRecord(const QString& path, unsigned width = 300, unsigned height = 260,
                                  int grey = 128)
{
    FIBITMAP* bitmap = FreeImage_Allocate(int(width), int(height), 24);
    if (!bitmap)
        return nullptr;
    for (unsigned y = 0; y < height; ++y) {
        BYTE* row = FreeImage_GetScanLine(bitmap, int(y));
        for (unsigned x = 0; x < width * 3; ++x)
            row[x] = BYTE(grey);
    }
    CExposureBatch* record = PrepareRecord(path, bitmap);
    FreeImage_Unload(bitmap);
    return record;
}

// A record for a photograph of the test data scaled to width columns (aspect kept),
// prepared the same way; its path stays the photograph's. Null when it cannot be read.
inline CExposureBatch* MakePhotoRecord(const QString& path, unsigned width = 480)
{
    FIBITMAP* photo = FreeImage_Load(FIF_JPEG, path.toLocal8Bit().constData(), 0);
    if (!photo)
        return nullptr;
    const unsigned height = FreeImage_GetHeight(photo) * width / FreeImage_GetWidth(photo);
    FIBITMAP* bitmap = FreeImage_Rescale(photo, int(width), int(height), FILTER_BILINEAR);
    FreeImage_Unload(photo);
    if (!bitmap)
        return nullptr;
    CExposureBatch* record = PrepareRecord(path, bitmap);
    FreeImage_Unload(bitmap);
    return record;
}

// Writes JPEG copies of the first count shots (by name) of the test photo folder sub into
// folder, each at 1 / divisor of its size; false when a shot cannot be read or written.
inline bool CopyScaledShots(const QString& sub, int count, int divisor, const QString& folder)
{
    const QDir source(QStringLiteral(NEVKO_TESTDATA_DIR) + QLatin1Char('/') + sub);
    const QStringList names =
        source.entryList({QStringLiteral("*.jpg"), QStringLiteral("*.JPG")}, QDir::Files, QDir::Name);
    if (names.size() < count)
        return false;
    for (int i = 0; i < count; ++i) {
        FIBITMAP* full = FreeImage_Load(FIF_JPEG, QFile::encodeName(source.filePath(names[i])).constData(), 0);
        if (!full)
            return false;
        FIBITMAP* small = FreeImage_Rescale(full, int(FreeImage_GetWidth(full)) / divisor,
                                            int(FreeImage_GetHeight(full)) / divisor, FILTER_BOX);
        FreeImage_Unload(full);
        if (!small)
            return false;
        const QByteArray target = QFile::encodeName(folder + QLatin1Char('/') + names[i]);
        const bool saved = FreeImage_Save(FIF_JPEG, small, target.constData(), JPEG_QUALITYSUPERB) != 0;
        FreeImage_Unload(small);
        if (!saved)
            return false;
    }
    return true;
}

// A batch window for a batch of finished results over a main window of width x height, with
// a fusion dock and the default host, in a user folder of its own.
struct BatchWindowSetup {
    guitest::TempUserFolder user;
    QMainWindow main;
    IBatchWindowHost host;
    std::unique_ptr<HDROperatorDockWidget> fusion;
    std::unique_ptr<HDRBatchWindow> window;

    explicit BatchWindowSetup(int width = 1200, int height = 1000)
    {
        main.setGeometry(0, 0, width, height);
        fusion.reset(new HDROperatorDockWidget(QStringLiteral("Fusion"), &main));
        window.reset(new HDRBatchWindow(&main, fusion.get(), nullptr));
        window->SetHost(&host);
        window->setWindowMode(0);
        window->setHDRMode(0);
    }
    HDRBatchWindow& w() { return *window; }
};

}  // namespace batchtest
