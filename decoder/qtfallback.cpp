// Qt's image reader as the decoding core's fallback (see qtfallback.h).
#include "decoder/qtfallback.h"

#include "decoder/decodecore.h"
#include "decoder/decodeprotocol.h"  // FreeImage_AllocateHeader

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QString>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace nevko::decode {

namespace {

// Qt's reader of `device`: 32-bit BGRA for pictures with alpha, else 24-bit BGR,
// FreeImage's bottom-up rows; the header alone for FIF_LOAD_NOPIXELS. Qt's complaint goes
// to `warnings` (may be null).
FIBITMAP* DecodeWithQt(QIODevice* device, const char* qtFormat, int flags, int limitMB,
                       std::vector<std::string>* warnings)
{
    QImageReader reader(device, qtFormat);
    reader.setAutoTransform(false);
    // The named format's reader only: no probing of other plug-ins on a file from outside.
    reader.setAutoDetectImageFormat(false);
    reader.setAllocationLimit(limitMB > 0 ? limitMB : 1);
    auto complain = [&] {
        if (warnings)
            warnings->push_back(reader.errorString().toStdString());
    };
    if (!reader.canRead()) {
        complain();
        return nullptr;
    }
    const bool alpha = reader.imageFormat() == QImage::Format_ARGB32 ||
                       reader.imageFormat() == QImage::Format_ARGB32_Premultiplied ||
                       reader.imageFormat() == QImage::Format_RGBA8888;
    if (flags & FIF_LOAD_NOPIXELS) {
        const QSize size = reader.size();
        if (size.width() < 1 || size.height() < 1)
            return nullptr;
        return FreeImage_AllocateHeader(TRUE, size.width(), size.height(), alpha ? 32 : 24,
                                        FI_RGBA_RED_MASK, FI_RGBA_GREEN_MASK, FI_RGBA_BLUE_MASK);
    }
    QImage image;
    if (!reader.read(&image) || image.isNull()) {
        complain();
        return nullptr;
    }
    const bool hasAlpha = image.hasAlphaChannel();
    image = image.convertToFormat(hasAlpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    const int w = image.width(), h = image.height();
    FIBITMAP* bitmap = FreeImage_Allocate(w, h, hasAlpha ? 32 : 24, FI_RGBA_RED_MASK,
                                          FI_RGBA_GREEN_MASK, FI_RGBA_BLUE_MASK);
    if (!bitmap)
        return nullptr;
    for (int y = 0; y < h; ++y) {
        const QRgb* from = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        BYTE* to = FreeImage_GetScanLine(bitmap, h - 1 - y);
        for (int x = 0; x < w; ++x) {
            const QRgb p = from[x];
            to[FI_RGBA_RED] = static_cast<BYTE>(qRed(p));
            to[FI_RGBA_GREEN] = static_cast<BYTE>(qGreen(p));
            to[FI_RGBA_BLUE] = static_cast<BYTE>(qBlue(p));
            if (hasAlpha) {
                to[FI_RGBA_ALPHA] = static_cast<BYTE>(qAlpha(p));
                to += 4;
            } else {
                to += 3;
            }
        }
    }
    FreeImage_SetDotsPerMeterX(bitmap, static_cast<unsigned>(std::max(0, image.dotsPerMeterX())));
    FreeImage_SetDotsPerMeterY(bitmap, static_cast<unsigned>(std::max(0, image.dotsPerMeterY())));
    return bitmap;
}

// The fallback entry: Qt's reader of the open stream from where it stands (its start).
FIBITMAP* DecodeStreamWithQt(FILE* file, const char* qtFormat, int flags, int limitMB,
                             std::vector<std::string>* warnings)
{
    QFile device;
    if (!device.open(file, QIODevice::ReadOnly, QFileDevice::DontCloseHandle))
        return nullptr;
    return DecodeWithQt(&device, qtFormat, flags, limitMB, warnings);
}

}  // namespace

void InstallQtFallback()
{
    SetFallbackDecoder(DecodeStreamWithQt);
}

void PrepareQtFallback()
{
    // A 1 x 1 BMP through Qt's reader as the fallback reads it: Qt scans its plug-in
    // folders and sets up its BMP reader on first use.
    static const unsigned char kPixel[] = {
        'B', 'M', 58, 0, 0, 0, 0, 0, 0, 0, 54, 0, 0, 0,                  // file header
        40, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 24, 0, 0, 0, 0, 0,     // info header
        4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
        0, 0, 255, 0};                                                    // one red pixel
    QByteArray bytes(reinterpret_cast<const char*>(kPixel), sizeof(kPixel));
    QBuffer device(&bytes);
    if (device.open(QIODevice::ReadOnly)) {
        if (FIBITMAP* bitmap = DecodeWithQt(&device, "bmp", 0, 1, nullptr))
            FreeImage_Unload(bitmap);
    }
}

}  // namespace nevko::decode
