// Shared helpers of the batch window tests: preview-size image records made from generated
// pictures (no file is read), so series widgets can be filled without loading.
#pragma once

#include <FreeImage.h>

#include <QString>

#include "model/exposure.h"

namespace batchtest {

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
    const bool saved = IExposure::sm_Options.bPreviewMode;
    IExposure::sm_Options.bPreviewMode = true;
    auto* record = new CExposureBatch();
    const bool ok = record->Load(path, bitmap) && record->Prepare(bitmap, -1.0f);
    IExposure::sm_Options.bPreviewMode = saved;
    FreeImage_Unload(bitmap);
    if (!ok) {
        delete record;
        return nullptr;
    }
    return record;
}

}  // namespace batchtest
