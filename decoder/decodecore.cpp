// Decoding core (see decodecore.h).
#include "decoder/decodecore.h"
#include "decoder/decodeprotocol.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QString>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <thread>

#include <unistd.h>

namespace nevko::decode {

namespace {

// The open filter's formats in FreeImage's numbering (its detection order).
const int kOpenFilterFormats[] = {
    FIF_BMP,  FIF_JPEG, FIF_KOALA, FIF_LBM,  FIF_PCD, FIF_PCX, FIF_PNG,  FIF_PPM,
    FIF_PPMRAW, FIF_TARGA, FIF_TIFF, FIF_PSD, FIF_HDR, FIF_SGI, FIF_EXR, FIF_JP2,
    FIF_PFM,  FIF_PICT, FIF_RAW,  FIF_JXR};

// Warnings of the decode running on this thread; null while none runs.
thread_local std::vector<std::string>* t_pWarnings = nullptr;

void CollectMessage(FREE_IMAGE_FORMAT format, const char* message)
{
    const std::string text = message ? message : "";
    if (t_pWarnings) {
        // A damaged file can repeat one message per row: keep a bounded list.
        if (t_pWarnings->size() < 64)
            t_pWarnings->push_back(text);
        return;
    }
    std::fprintf(stderr, "FreeImage (%d): %s\n", static_cast<int>(format), text.c_str());
}

void InstallCollector()
{
    static std::once_flag once;
    std::call_once(once, [] { FreeImage_SetOutputMessage(CollectMessage); });
}

// Collects FreeImage's messages of this thread for the lifetime of the scope.
class CWarningScope
{
public:
    explicit CWarningScope(std::vector<std::string>* warnings) : m_pPrevious(t_pWarnings)
    {
        InstallCollector();
        t_pWarnings = warnings ? warnings : &m_Dropped;
    }
    ~CWarningScope() { t_pWarnings = m_pPrevious; }
    CWarningScope(const CWarningScope&) = delete;
    CWarningScope& operator=(const CWarningScope&) = delete;

private:
    std::vector<std::string>* m_pPrevious;
    std::vector<std::string> m_Dropped;
};

// FreeImage input through a C stream on a duplicate of the caller's descriptor: buffered
// reads as FreeImage_Load's own stream has, and the caller's descriptor stays open.
unsigned ReadProc(void* buffer, unsigned size, unsigned count, fi_handle handle)
{
    return static_cast<unsigned>(std::fread(buffer, size, count, static_cast<FILE*>(handle)));
}
unsigned WriteProc(void*, unsigned, unsigned, fi_handle) { return 0; }
int SeekProc(fi_handle handle, long offset, int origin)
{
    return std::fseek(static_cast<FILE*>(handle), offset, origin);
}
long TellProc(fi_handle handle) { return std::ftell(static_cast<FILE*>(handle)); }

class CFileStream
{
public:
    explicit CFileStream(int file)
    {
        const int copy = file >= 0 ? ::dup(file) : -1;
        if (copy >= 0 && !(m_pFile = ::fdopen(copy, "rb")))
            ::close(copy);
        Rewind();
    }
    ~CFileStream()
    {
        if (m_pFile)
            std::fclose(m_pFile);
    }
    CFileStream(const CFileStream&) = delete;
    CFileStream& operator=(const CFileStream&) = delete;

    FILE* Get() const { return m_pFile; }
    void Rewind()
    {
        if (m_pFile)
            std::fseek(m_pFile, 0, SEEK_SET);
    }

private:
    FILE* m_pFile = nullptr;
};

FreeImageIO StreamIO()
{
    return FreeImageIO{ReadProc, WriteProc, SeekProc, TellProc};
}

// Formats that Qt's reader takes over when FreeImage refuses a valid file, with Qt's
// format name: Debian's FreeImage refuses BMP files with the V4 and V5 headers.
const char* QtFallbackFormat(int format)
{
    return format == FIF_BMP ? "bmp" : nullptr;
}

// Qt's reader as the fallback: 32-bit BGRA for pictures with alpha, else 24-bit BGR,
// FreeImage's bottom-up rows; the header alone for FIF_LOAD_NOPIXELS.
FIBITMAP* DecodeWithQt(QIODevice* device, const char* qtFormat, int flags, int limitMB)
{
    QImageReader reader(device, qtFormat);
    reader.setAutoTransform(false);
    // The named format's reader only: no probing of other plug-ins on a file from outside.
    reader.setAutoDetectImageFormat(false);
    reader.setAllocationLimit(limitMB > 0 ? limitMB : 1);
    if (!reader.canRead())
        return nullptr;
    const bool alpha = reader.imageFormat() == QImage::Format_ARGB32 ||
                       reader.imageFormat() == QImage::Format_ARGB32_Premultiplied ||
                       reader.imageFormat() == QImage::Format_RGBA8888;
    if (flags & FIF_LOAD_NOPIXELS) {
        const QSize size = reader.size();
        if (size.width() < 1 || size.height() < 1)
            return nullptr;
        return FreeImage_AllocateHeader(FALSE, size.width(), size.height(), alpha ? 32 : 24,
                                        FI_RGBA_RED_MASK, FI_RGBA_GREEN_MASK, FI_RGBA_BLUE_MASK);
    }
    QImage image;
    if (!reader.read(&image) || image.isNull())
        return nullptr;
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

// Qt's reader of the file open at `file` (from its start), as the fallback.
FIBITMAP* DecodeWithQt(int file, const char* qtFormat, int flags, int limitMB)
{
    if (::lseek(file, 0, SEEK_SET) != 0)
        return nullptr;
    QFile device;
    if (!device.open(file, QIODevice::ReadOnly, QFileDevice::DontCloseHandle))
        return nullptr;
    return DecodeWithQt(&device, qtFormat, flags, limitMB);
}

}  // namespace

bool IsOpenFilterFormat(int format)
{
    for (int allowed : kOpenFilterFormats)
        if (allowed == format)
            return true;
    return false;
}

void EnableOpenFilterPluginsOnly()
{
    const int count = FreeImage_GetFIFCount();
    for (int i = 0; i < count; ++i)
        FreeImage_SetPluginEnabled(static_cast<FREE_IMAGE_FORMAT>(i), IsOpenFilterFormat(i));
}

int DetectImageFormat(int file, const QByteArray& name)
{
    CWarningScope quiet(nullptr);
    int found = FIF_UNKNOWN;
    CFileStream stream(file);
    if (FILE* handle = stream.Get()) {
        FreeImageIO io = StreamIO();
        const int count = FreeImage_GetFIFCount();
        for (int i = 0; i < count && found == FIF_UNKNOWN; ++i) {
            if (!IsOpenFilterFormat(i))
                continue;
            stream.Rewind();
            if (!FreeImage_ValidateFromHandle(static_cast<FREE_IMAGE_FORMAT>(i), &io, handle))
                continue;
            found = i;
            // Many camera RAW files carry a TIFF signature: FreeImage asks its RAW reader too.
            stream.Rewind();
            if (i == FIF_TIFF && FreeImage_ValidateFromHandle(FIF_RAW, &io, handle))
                found = FIF_RAW;
        }
    }
    if (found == FIF_UNKNOWN) {
        const int byName = FreeImage_GetFIFFromFilename(name.constData());
        if (IsOpenFilterFormat(byName))
            found = byName;
    }
    return found;
}

FIBITMAP* DecodeImage(int file, int format, int flags, int qtAllocationLimitMB,
                      std::vector<std::string>* warnings)
{
    if (!IsOpenFilterFormat(format))
        return nullptr;
    const FREE_IMAGE_FORMAT fif = static_cast<FREE_IMAGE_FORMAT>(format);
    if (!FreeImage_FIFSupportsReading(fif))
        return nullptr;
    CWarningScope collect(warnings);
    FIBITMAP* bitmap = nullptr;
    {
        CFileStream stream(file);
        if (FILE* handle = stream.Get()) {
            FreeImageIO io = StreamIO();
            bitmap = FreeImage_LoadFromHandle(fif, &io, handle, flags);
        } else if (warnings) {
            warnings->push_back(std::string("cannot read the file: ") + std::strerror(errno));
        }
    }
    if (!bitmap) {
        if (const char* qtFormat = QtFallbackFormat(format)) {
            bitmap = DecodeWithQt(file, qtFormat, flags, qtAllocationLimitMB);
            // FreeImage's complaint was about a file Qt read after all.
            if (bitmap && warnings)
                warnings->clear();
        }
    }
    return bitmap;
}

void PrepareDecoding()
{
    // glibc sets up its thread signals when the process starts its first thread (libraw's
    // OpenMP team, Qt's conversion threads start theirs in the middle of a decode).
    std::thread([] {}).join();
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
        if (FIBITMAP* bitmap = DecodeWithQt(&device, QtFallbackFormat(FIF_BMP), 0, 1))
            FreeImage_Unload(bitmap);
    }
}

std::uint64_t BitmapBytes(unsigned width, unsigned height, unsigned bpp)
{
    const std::uint64_t line = ((static_cast<std::uint64_t>(width) * bpp + 31) / 32) * 4;
    return line * height;
}

}  // namespace nevko::decode
