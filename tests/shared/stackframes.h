// Small 16-bit RGB frames for the frame stacking tests: written as TIFF files with
// FreeImage, read back as rows top first. Header only.
#pragma once

#include <FreeImage.h>

#include <QByteArray>
#include <QFile>
#include <QString>

#include <cstddef>
#include <functional>
#include <vector>

namespace stackframes {

using Pixel = std::function<void(int x, int y, unsigned short* rgb)>;

// Writes a width x height 16-bit RGB TIFF whose pixel (x, y) (y = 0 the top row) comes
// from `pixel`.
inline bool WriteFrame(const QString& path, int width, int height, const Pixel& pixel)
{
    FIBITMAP* bitmap = FreeImage_AllocateT(FIT_RGB16, width, height);
    if (!bitmap)
        return false;
    for (int y = 0; y < height; ++y) {
        FIRGB16* line = reinterpret_cast<FIRGB16*>(FreeImage_GetScanLine(bitmap, height - 1 - y));
        for (int x = 0; x < width; ++x) {
            unsigned short rgb[3];
            pixel(x, y, rgb);
            line[x].red = rgb[0];
            line[x].green = rgb[1];
            line[x].blue = rgb[2];
        }
    }
    const bool ok = FreeImage_Save(FIF_TIFF, bitmap, QFile::encodeName(path).constData(), TIFF_NONE);
    FreeImage_Unload(bitmap);
    return ok;
}

// Writes a file that is no picture.
inline bool WriteGarbage(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write("this is no picture") > 0;
}

// Reads a 16-bit RGB file back into rows top first; empty when unreadable.
inline std::vector<unsigned short> ReadFrame(const QString& path, int* width, int* height)
{
    std::vector<unsigned short> out;
    const QByteArray file = QFile::encodeName(path);
    FIBITMAP* bitmap = FreeImage_Load(FreeImage_GetFileType(file.constData()), file.constData());
    if (!bitmap)
        return out;
    if (FreeImage_GetImageType(bitmap) == FIT_RGB16) {
        *width = static_cast<int>(FreeImage_GetWidth(bitmap));
        *height = static_cast<int>(FreeImage_GetHeight(bitmap));
        out.resize(static_cast<size_t>(*width) * *height * 3);
        for (int y = 0; y < *height; ++y) {
            const FIRGB16* line = reinterpret_cast<const FIRGB16*>(FreeImage_GetScanLine(bitmap, *height - 1 - y));
            for (int x = 0; x < *width; ++x) {
                unsigned short* p = &out[(static_cast<size_t>(y) * *width + x) * 3];
                p[0] = line[x].red;
                p[1] = line[x].green;
                p[2] = line[x].blue;
            }
        }
    }
    FreeImage_Unload(bitmap);
    return out;
}

}  // namespace stackframes
