// Shared helpers of the batch window tests: preview-size image records made from generated
// pictures or from scaled test photographs, so series widgets can be filled without the
// window's loading.
#pragma once

#include <FreeImage.h>

#include <QString>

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

}  // namespace batchtest
