#include "model/imagefileoutput.h"

#include <QImage>
#include <QMutex>
#include <QMutexLocker>
#include <QPainter>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <new>
#include <vector>

#if defined(__linux__)
#include <fcntl.h>
#endif

#include "engine/RZ_calc.h"
#include "engine/core/RZ_convert.h"
#include "engine/core/RZ_memory.h"
#include "engine/core/RZ_zoom.h"
#include "engine/fusion/RZ_fusion_outputs.h"
#include "engine/fusion/RZ_hdrdata.h"
#include "engine/preview/RZ_cropview.h"
#include "model/cropcaption.h"
#include "model/croparithmetic.h"
#include "model/croprecord.h"
#include "model/exposureseries.h"
#include "model/imagefileinput.h"
#include "model/tiffexif.h"
#include "model/tifflzw.h"
#include "model/tiffiptc.h"
#include "platform/checkedsave.h"
#include "runtime/hdrprogresswindow.h"
#include "runtime/openclmanager.h"
#include "runtime/translate.h"

namespace {

constexpr uint32_t kCategory = 4;  // progress category of saving

// ---- test seam ----------------------------------------------------------------------

QMutex s_HookMutex;
ImageWriteFailureHook s_FailureHook;

bool WriteShouldFail(const QString& path)
{
    QMutexLocker lock(&s_HookMutex);
    return s_FailureHook && s_FailureHook(path);
}

// ---- formats ------------------------------------------------------------------------

struct SFormatRow {
    const char* suffix;
    FREE_IMAGE_TYPE type;
    FREE_IMAGE_FORMAT format;
    bool thumbnail;
    const char* message;  // translated in the main window's context
};

const SFormatRow kFormats[eWRITE_FORMAT_COUNT] = {
    {".tif", FIT_BITMAP, FIF_TIFF, true, QT_TRANSLATE_NOOP("HDRMainWindow", "wird als 8-Bit .tif gespeichert.")},
    {".pn8", FIT_BITMAP, FIF_PNG, false, QT_TRANSLATE_NOOP("HDRMainWindow", "wird als 8-Bit .png gespeichert.")},
    {".jpg", FIT_BITMAP, FIF_JPEG, true, QT_TRANSLATE_NOOP("HDRMainWindow", "wird als 8-Bit .jpg gespeichert.")},
    {".tiff", FIT_RGB16, FIF_TIFF, true, QT_TRANSLATE_NOOP("HDRMainWindow", "wird als 16-Bit .tiff gespeichert.")},
    {".png", FIT_RGB16, FIF_PNG, false, QT_TRANSLATE_NOOP("HDRMainWindow", "wird als 16-Bit .png gespeichert.")},
    {".jp2", FIT_RGB16, FIF_JP2, false, QT_TRANSLATE_NOOP("HDRMainWindow", "wird als 16-Bit .jp2 gespeichert.")},
    {".ppm", FIT_RGB16, FIF_PPMRAW, false, QT_TRANSLATE_NOOP("HDRMainWindow", "wird als 16-Bit .ppm gespeichert.")},
    {".hdr", FIT_RGBF, FIF_HDR, false, QT_TRANSLATE_NOOP("HDRMainWindow", "wird als HDR .hdr gespeichert.")},
    {".exr", FIT_RGBF, FIF_EXR, false, QT_TRANSLATE_NOOP("HDRMainWindow", "wird als OpenEXR .exr gespeichert.")},
    {".tif32", FIT_RGBF, FIF_TIFF, false, QT_TRANSLATE_NOOP("HDRMainWindow", "wird als 32-Bit .tif32 gespeichert.")},
    {".pfm", FIT_RGBF, FIF_PFM, false, QT_TRANSLATE_NOOP("HDRMainWindow", "wird als 32-Bit .pfm gespeichert.")},
};

int SaveFlags(int format, int jpegQuality, const SImageWriteSettings& settings)
{
    switch (format) {
    case eWRITE_TIF8:
    case eWRITE_TIFF16:
    case eWRITE_TIF32:
        return settings.iTiffFlags;
    case eWRITE_PNG8:
        return settings.bPreviewGeneration ? PNG_Z_NO_COMPRESSION : settings.iPngFlags;
    case eWRITE_PNG16:
        return settings.iPngFlags;
    case eWRITE_JPG: {
        const int quality = (jpegQuality >= 1 && jpegQuality <= 99)
                                ? jpegQuality
                                : std::clamp(settings.iJpegQuality, 1, 100);
        return quality | settings.iJpegFlags;
    }
    case eWRITE_EXR:
        return EXR_NONE;
    default:
        return 0;
    }
}

bool Cancelled()
{
    return RZ_UI_GetIsCalculatingCancelRequest() != 0;
}

void PostError(const QString& text)
{
    HDRProgressThread::AddMessage(kCategory, text, 2);
}

QString FileErrorText(const QString& path)
{
    return Tr("HDRMainWindow", "Dateifehler:") + QLatin1Char(' ') + path + QLatin1Char(' ') +
           Tr("HDRMainWindow", "konnte nicht erstellt werden");
}

// ---- pixels -------------------------------------------------------------------------

int Bands()
{
    return std::max(1, RZ_UI_GetIdealThreadCount());
}

// 8- or 16-bit rows into the bitmap in about twenty slices, each spread over the task
// pool, with the progress value row / height x 0.5 after each. False on a cancel request.
bool FillIntegerBitmap(FIBITMAP* bitmap, bool eightBit, const unsigned short* picture,
                       int width, int height)
{
    unsigned char* bits = FreeImage_GetBits(bitmap);
    const size_t pitch = FreeImage_GetPitch(bitmap);
    const int step = height / 20 + 1;
    for (int y0 = 0; y0 < height; y0 += step) {
        if (Cancelled())
            return false;
        HDRProgressThread::AddMessage(kCategory, static_cast<float>(y0) / height * 0.5f);
        const int y1 = std::min(height, y0 + step);
        // Engine rows y0..y1-1 are scan lines height-y1 .. height-1-y0.
        const unsigned short* source = picture + static_cast<size_t>(y0) * width * 3;
        unsigned char* lines = bits + static_cast<size_t>(height - y1) * pitch;
        if (eightBit)
            RZ_MT_ConvertRGB48toBottomUpBGR8(width, y1 - y0, source, lines, pitch, Bands());
        else
            RZ_MT_ConvertRGB48toBottomUpRGB48(width, y1 - y0, source, lines, pitch, Bands());
    }
    return !Cancelled();
}

// The float picture fused anew from the series' exposures at its working size.
bool RebuildFloat(FIBITMAP* bitmap, const SImageWriteSettings& settings, int width, int height)
{
    std::unique_ptr<RZ_HDR_DATA> record(new (std::nothrow) RZ_HDR_DATA());
    if (!record)
        return false;
    std::memset(record.get(), 0, sizeof(RZ_HDR_DATA));
    const bool preview = settings.bPreviewMode;
    const CExposureSeries& series = *settings.pSeries;
    record->width = static_cast<int>(preview ? series.m_uiPreviewWidth : series.m_uiWidth);
    record->height = static_cast<int>(preview ? series.m_uiPreviewHeight : series.m_uiHeight);
    if (record->width != width || record->height != height)
        return false;
    if (series.FillFusionParticipants(*record, preview) < 0)
        return false;
    record->sigmoid = settings.fSigmoid;
    record->floatoutput = bitmap;
    OpenCLManager::ScopedLaunchLock lock;
    return RZ_UI_calcHDRfusionIntegralf32toFiBitmap(record.get(), 0, height, kCategory) == 0 &&
           !Cancelled();
}

// ---- metadata -----------------------------------------------------------------------

bool SkipsMetadata(int format)
{
    return format == eWRITE_PPM || format == eWRITE_PFM || format == eWRITE_EXR ||
           format == eWRITE_HDR;
}

FIBITMAP* LoadMetadataSource(const QString& source)
{
    if (source.isEmpty())
        return nullptr;
    int format = RZ_FreeImage_GetFileType(source, 0);
    if (format < 0)
        format = RZ_FreeImage_GetFIFFromFilename(source);
    if (format < 0 || !FreeImage_FIFSupportsReading(static_cast<FREE_IMAGE_FORMAT>(format)))
        return nullptr;
    // Only the metadata are needed: the header read carries every tag.
    FIBITMAP* bitmap = RZ_FreeImage_Load(format, source, FIF_LOAD_NOPIXELS |
                                                        (format == FIF_RAW ? RAW_PREVIEW : 0));
    if (bitmap && RZ_UI_GetShowExecuteKernelOutput()) {
        std::printf("Load Master to CloneMetaData: %s\n", source.toUtf8().constData());
        FIICCPROFILE* icc = FreeImage_GetICCProfile(bitmap);
        if (icc && icc->size > 0)
            std::printf("ICC Profile in %s -> Size: %u\n", source.toUtf8().constData(),
                        static_cast<unsigned>(icc->size));
    }
    return bitmap;
}

// Byte-order aware access to a TIFF structure in memory.
struct STiffView {
    unsigned char* data;
    size_t size;
    bool big;
    unsigned Get16(size_t at) const
    {
        return big ? (data[at] << 8) | data[at + 1] : data[at] | (data[at + 1] << 8);
    }
    uint32_t Get32(size_t at) const
    {
        return big ? (uint32_t(Get16(at)) << 16) | Get16(at + 2)
                   : Get16(at) | (uint32_t(Get16(at + 2)) << 16);
    }
    void Put16(size_t at, unsigned v)
    {
        data[at + (big ? 0 : 1)] = static_cast<unsigned char>(v >> 8);
        data[at + (big ? 1 : 0)] = static_cast<unsigned char>(v);
    }
    void Put32(size_t at, uint32_t v)
    {
        Put16(at + (big ? 0 : 2), v >> 16);
        Put16(at + (big ? 2 : 0), v & 0xffff);
    }
};

// Sets the value of a one-value SHORT or LONG entry `tag` of the IFD at ifd; returns the
// LONG value of the entry (for pointers) when value is negative.
uint32_t PatchIfdEntry(STiffView& tiff, size_t ifd, unsigned tag, int64_t value)
{
    if (ifd + 2 > tiff.size)
        return 0;
    const unsigned count = tiff.Get16(ifd);
    for (unsigned i = 0; i < count; ++i) {
        const size_t entry = ifd + 2 + static_cast<size_t>(i) * 12;
        if (entry + 12 > tiff.size)
            return 0;
        if (tiff.Get16(entry) != tag || tiff.Get32(entry + 4) != 1)
            continue;
        const unsigned type = tiff.Get16(entry + 2);
        if (value < 0)
            return type == 4 || type == 13 ? tiff.Get32(entry + 8) : 0;
        if (type == 3)
            tiff.Put16(entry + 8, static_cast<unsigned>(value));
        else if (type == 4)
            tiff.Put32(entry + 8, static_cast<uint32_t>(value));
        return 0;
    }
    return 0;
}

// The copied camera EXIF describes the source file; FreeImage writes the raw block as it
// is. The picture is upright and of its own size, so the block says so: Orientation 1
// and the written pixel dimensions.
void PatchRawExif(FIBITMAP* bitmap, int width, int height)
{
    FITAG* tag = nullptr;
    if (!FreeImage_GetMetadata(FIMD_EXIF_RAW, bitmap, "ExifRaw", &tag) || !tag)
        return;
    const size_t size = FreeImage_GetTagLength(tag);
    const unsigned char* value = static_cast<const unsigned char*>(FreeImage_GetTagValue(tag));
    if (!value || size < 6 + 8 || std::memcmp(value, "Exif\0\0", 6) != 0)
        return;
    std::unique_ptr<unsigned char[]> copy(new (std::nothrow) unsigned char[size]);
    if (!copy)
        return;
    std::memcpy(copy.get(), value, size);
    STiffView tiff{copy.get() + 6, size - 6, copy[6] == 'M'};
    const size_t ifd0 = tiff.Get32(4);
    PatchIfdEntry(tiff, ifd0, 0x0112, 1);  // Orientation: top, left side
    PatchIfdEntry(tiff, ifd0, 0x0100, width);
    PatchIfdEntry(tiff, ifd0, 0x0101, height);
    const size_t exif = PatchIfdEntry(tiff, ifd0, 0x8769, -1);
    if (exif) {
        PatchIfdEntry(tiff, exif, 0xA002, width);   // PixelXDimension
        PatchIfdEntry(tiff, exif, 0xA003, height);  // PixelYDimension
    }
    FITAG* patched = FreeImage_CloneTag(tag);
    if (!patched)
        return;
    FreeImage_SetTagValue(patched, copy.get());
    FreeImage_SetMetadata(FIMD_EXIF_RAW, bitmap, "ExifRaw", patched);
    FreeImage_DeleteTag(patched);
}

void CopyMetadata(FIBITMAP* bitmap, FIBITMAP* source, const SImageWriteSettings& settings,
                  int width, int height)
{
    FreeImage_CloneMetadata(bitmap, source);
    PatchRawExif(bitmap, width, height);
    SetFreeImageDpi(bitmap, 300);
    if (settings.iMasterDpi > 0)
        SetFreeImageDpi(bitmap, settings.iMasterDpi);
    add_tags(bitmap);
}

// The thumbnail FreeImage_MakeThumbnail(bitmap, 100, TRUE) attaches, of the same size
// and 8-bit type, made by the engine's area average of the 16-bit picture: the library's
// full-size rescale takes about as long as the encoder itself on a large picture. A
// failed thumbnail is skipped.
void AttachThumbnail(FIBITMAP* bitmap, const unsigned short* picture, int width, int height)
{
    constexpr int kSide = 100;
    int w = width, h = height;
    if (width >= kSide || height >= kSide) {
        // The library's rule: the longer side becomes 100, the other keeps the ratio.
        if (width > height) {
            w = kSide;
            h = std::max(1, static_cast<int>(height * (static_cast<double>(kSide) / width) + 0.5));
        } else {
            h = kSide;
            w = std::max(1, static_cast<int>(width * (static_cast<double>(kSide) / height) + 0.5));
        }
    }
    std::vector<unsigned short> small(static_cast<size_t>(w) * h * 3);
    RZ_MT_zoomPreviewPicture(picture, small.data(), 0, 0, 0, 0, static_cast<float>(w),
                             static_cast<float>(h), static_cast<float>(w),
                             static_cast<float>(width), static_cast<float>(height), 0.0f, 0.0f,
                             static_cast<float>(width), static_cast<float>(height));
    FIBITMAP* thumbnail = FreeImage_Allocate(w, h, 24);
    if (!thumbnail)
        return;
    RZ_MT_ConvertRGB48toBottomUpBGR8(w, h, small.data(), FreeImage_GetBits(thumbnail),
                                     FreeImage_GetPitch(thumbnail), 1);
    FreeImage_SetThumbnail(bitmap, thumbnail);
    FreeImage_Unload(thumbnail);
}

// The bitmap the picture is converted into, over a pixel block of its own: the block
// comes without the library's zero fill and from huge pages, and the conversion tasks
// touch it first, so a large picture does not pay tens of thousands of page faults on one
// thread before its conversion starts. The block outlives the bitmap header.
struct SPixelBitmap {
    FIBITMAP* bitmap = nullptr;
    void* block = nullptr;

    SPixelBitmap() = default;
    SPixelBitmap(const SPixelBitmap&) = delete;
    SPixelBitmap& operator=(const SPixelBitmap&) = delete;
    ~SPixelBitmap() { Release(); }

    bool Allocate(FREE_IMAGE_TYPE type, int width, int height)
    {
        const unsigned bpp = type == FIT_BITMAP ? 24 : (type == FIT_RGB16 ? 48 : 96);
        const size_t line = static_cast<size_t>(width) * (bpp / 8);
        const size_t pitch = (line + 3) & ~static_cast<size_t>(3);  // the library's alignment
        if (pitch > static_cast<size_t>(INT_MAX))
            return false;
        block = RZ_AllocLarge(pitch * static_cast<size_t>(height));
        if (!block)
            return false;
        // The padding of each line is never converted; give it a defined value.
        if (pitch > line)
            for (int y = 0; y < height; ++y)
                std::memset(static_cast<unsigned char*>(block) + y * pitch + line, 0, pitch - line);
        const bool colour = type == FIT_BITMAP;
        bitmap = FreeImage_ConvertFromRawBitsEx(
            FALSE, static_cast<BYTE*>(block), type, width, height, static_cast<int>(pitch), bpp,
            colour ? FI_RGBA_RED_MASK : 0, colour ? FI_RGBA_GREEN_MASK : 0,
            colour ? FI_RGBA_BLUE_MASK : 0, FALSE);
        return bitmap != nullptr;
    }
    void Release()
    {
        if (bitmap)
            FreeImage_Unload(bitmap);
        bitmap = nullptr;
        ReleasePixels();
    }
    // Frees the pixels and keeps the bitmap's header (size and metadata) for readers that
    // need no pixels.
    void ReleasePixels()
    {
        RZ_FreeLarge(block);
        block = nullptr;
    }
};

struct SBitmapOwner {
    FIBITMAP* bitmap = nullptr;
    ~SBitmapOwner()
    {
        if (bitmap)
            FreeImage_Unload(bitmap);
    }
};

// ---- the file -----------------------------------------------------------------------

// FreeImage's stream calls over the temporary file of a checked save. The first failed
// write or seek is remembered: several encoders ignore a failed write and report success.
struct SSaveStream {
    nevko::platform::CCheckedSaveFile* file = nullptr;
    bool failed = false;
    bool injectFailure = false;  // test seam: half of the first write goes out, then none
    qint64 budget = -1;    // bytes that still go out before writes fail; -1: no limit
    qint64 unsynced = 0;   // bytes written since the disk was last asked to start writing
};

// Every this many bytes the disk is asked to start writing what has arrived, so that the
// final flush to the disk waits only for the last part.
constexpr qint64 kWritebackStep = qint64(4) << 20;

void StartWriteback(SSaveStream& stream)
{
    stream.unsynced = 0;
    if (!stream.file->Flush()) {
        stream.failed = true;
        return;
    }
#if defined(__linux__)
    // Only a hint: errors surface at the final flush to the disk.
    sync_file_range(stream.file->Handle(), 0, 0, SYNC_FILE_RANGE_WRITE);
#endif
}

unsigned DLL_CALLCONV StreamWrite(void* buffer, unsigned size, unsigned count, fi_handle handle)
{
    SSaveStream& s = *static_cast<SSaveStream*>(handle);
    // After the first failed write the rest is taken and dropped: an encoder whose write
    // is refused stops without freeing its state, so it is let finish; the save reports
    // the failure all the same.
    if (s.failed)
        return count;
    const qint64 bytes = qint64(size) * count;
    if (s.injectFailure) {
        s.injectFailure = false;
        s.budget = bytes / 2;
    }
    qint64 allowed = bytes;
    if (s.budget >= 0) {
        allowed = std::min(bytes, s.budget);
        s.budget -= allowed;
    }
    if (allowed > 0 && !s.file->Write(buffer, allowed))
        allowed = -1;
    if (allowed != bytes) {
        s.failed = true;
        return count;
    }
    s.unsynced += bytes;
    if (s.unsynced >= kWritebackStep)
        StartWriteback(s);
    return count;
}

// The encoders only write; the temporary file is not open for reading.
unsigned DLL_CALLCONV StreamRead(void*, unsigned, unsigned, fi_handle)
{
    return 0;
}

int DLL_CALLCONV StreamSeek(fi_handle handle, long offset, int origin)
{
    SSaveStream& s = *static_cast<SSaveStream*>(handle);
    qint64 target = offset;
    if (origin == SEEK_CUR)
        target += s.file->Pos();
    else if (origin == SEEK_END)
        target += s.file->Size();
    if (target < 0 || !s.file->Seek(target)) {
        s.failed = true;
        return -1;
    }
    return 0;
}

long DLL_CALLCONV StreamTell(fi_handle handle)
{
    return static_cast<long>(static_cast<SSaveStream*>(handle)->file->Pos());
}

// FreeImage's stream calls over a file held in memory, its block sized up front for the
// picture (FreeImage's own memory stream doubles its block as it grows, and the copy that
// takes is held beside the picture). Encoders seek back to patch what they wrote.
struct SMemoryFile {
    QByteArray data;
    qsizetype pos = 0;
    bool failed = false;
};

unsigned DLL_CALLCONV MemoryWrite(void* buffer, unsigned size, unsigned count, fi_handle handle)
{
    SMemoryFile& m = *static_cast<SMemoryFile*>(handle);
    const qint64 bytes = qint64(size) * count;
    if (m.failed || m.pos + bytes > qint64(INT_MAX)) {
        m.failed = true;
        return 0;
    }
    const qsizetype old = m.data.size();
    if (m.pos + bytes > old) {
        m.data.resize(m.pos + bytes);
        if (m.pos > old)
            std::memset(m.data.data() + old, 0, size_t(m.pos - old));
    }
    std::memcpy(m.data.data() + m.pos, buffer, size_t(bytes));
    m.pos += bytes;
    return count;
}

int DLL_CALLCONV MemorySeek(fi_handle handle, long offset, int origin)
{
    SMemoryFile& m = *static_cast<SMemoryFile*>(handle);
    qint64 target = offset;
    if (origin == SEEK_CUR)
        target += m.pos;
    else if (origin == SEEK_END)
        target += m.data.size();
    if (target < 0 || target > qint64(INT_MAX))
        return -1;
    m.pos = qsizetype(target);
    return 0;
}

long DLL_CALLCONV MemoryTell(fi_handle handle)
{
    return long(static_cast<SMemoryFile*>(handle)->pos);
}

// A TIFF encoded in memory. LZW, the default, is encoded uncompressed and its strips are
// then compressed on all cores (FreeImage's encoder runs on one); a file that rewrite does
// not take is encoded by FreeImage's LZW as before. `pixelsDone` is called as soon as the
// bitmap's pixels are no longer needed. Empty on failure.
QByteArray EncodeTiff(FIBITMAP* bitmap, int flags, const std::function<void()>& pixelsDone)
{
    const auto encode = [bitmap](int with) {
        SMemoryFile file;
        file.data.reserve(qsizetype(std::min<quint64>(
            quint64(FreeImage_GetLine(bitmap)) * FreeImage_GetHeight(bitmap) + (1 << 20), INT_MAX)));
        FreeImageIO io{StreamRead, MemoryWrite, MemorySeek, MemoryTell};
        if (!FreeImage_SaveToHandle(FIF_TIFF, bitmap, &io, &file, with) || file.failed)
            return QByteArray();
        return file.data;
    };
    if (flags == TIFF_LZW) {
        QByteArray plain = encode(TIFF_NONE);
        bool accepted = false;
        QByteArray compressed = CompressTiffStripsLzw(
            plain,
            [&]() {
                accepted = true;
                if (pixelsDone)
                    pixelsDone();
            },
            [&plain]() { plain = QByteArray(); });
        if (accepted)
            return compressed;
    }
    QByteArray result = encode(flags);
    if (pixelsDone)
        pixelsDone();
    return result;
}

// A TIFF with IPTC tags: libtiff keeps only part of FreeImage's IPTC block, and FreeImage
// writes none of the camera data (EXIF); the repairs rewrite the encoded file, so this one
// is encoded in memory and then written out. The main-directory EXIF tags are held back
// from the encoder, which cannot write them (it only prints libtiff's complaints).
bool SaveTiffWithWholeIptc(FIBITMAP* bitmap, int flags, SSaveStream& stream,
                           const std::function<void()>& pixelsDone)
{
    const CHeldTiffMainTags mainTags(bitmap);
    QByteArray encoded = EncodeTiff(bitmap, flags, pixelsDone);
    if (encoded.isEmpty())
        return false;
    // Each repair works on a copy; the one before is let go as soon as a copy holds the
    // file, so that at most two copies of it are alive at once.
    QByteArray patched = RestoreTiffIptc(encoded, bitmap);
    if (!patched.isEmpty())
        encoded = QByteArray();
    QByteArray withExif = AddTiffExif(patched.isEmpty() ? encoded : patched, bitmap, mainTags.Tags());
    if (!withExif.isEmpty()) {
        encoded = QByteArray();
        patched = std::move(withExif);
    }
    const QByteArray& file = patched.isEmpty() ? encoded : patched;
    return StreamWrite(const_cast<char*>(file.constData()), 1, static_cast<unsigned>(file.size()), &stream) != 0;
}

} // namespace

// ---------------------------------------------------------------------------------------
// shared members
// ---------------------------------------------------------------------------------------

void SetImageWriteFailureHook(ImageWriteFailureHook hook)
{
    QMutexLocker lock(&s_HookMutex);
    s_FailureHook = std::move(hook);
}

int RZ_FreeImage_Save(FREE_IMAGE_FORMAT format, FIBITMAP* bitmap, const QString& path,
                      int flags, const std::function<void()>& pixelsDone)
{
    if (!bitmap || path.isEmpty())
        return 0;
    // The encoder writes into a temporary file beside the target; only a whole file,
    // flushed and synced to the disk with the size it should have, is renamed onto the
    // name. A failure removes the temporary file and leaves an existing file as it was.
    nevko::platform::CCheckedSaveFile file(path);
    if (!file.Open())
        return 0;
    SSaveStream stream;
    stream.file = &file;
    stream.injectFailure = WriteShouldFail(path);
    bool ok = false;
    if (format == FIF_TIFF && FreeImage_GetMetadataCount(FIMD_IPTC, bitmap) > 0) {
        ok = SaveTiffWithWholeIptc(bitmap, flags, stream, pixelsDone);
    } else if (format == FIF_TIFF && flags == TIFF_LZW) {
        const QByteArray file = EncodeTiff(bitmap, flags, pixelsDone);
        ok = !file.isEmpty() &&
             StreamWrite(const_cast<char*>(file.constData()), 1, static_cast<unsigned>(file.size()), &stream) != 0;
    } else {
        FreeImageIO io{StreamRead, StreamWrite, StreamSeek, StreamTell};
        ok = FreeImage_SaveToHandle(format, bitmap, &io, &stream, flags) != FALSE;
    }
    if (ok && !stream.failed && file.Commit())
        return 1;
    if (!file.ErrorString().isEmpty())
        std::printf("RZ_FreeImage_Save: %s: %s\n", qPrintable(path), qPrintable(file.ErrorString()));
    file.Cancel();
    return 0;
}

void SetFreeImageDpi(FIBITMAP* bitmap, int dpi)
{
    if (!bitmap)
        return;
    const unsigned perMetre = static_cast<unsigned>(static_cast<float>(dpi) / 0.0254f);
    FreeImage_SetDotsPerMeterX(bitmap, perMetre);
    FreeImage_SetDotsPerMeterY(bitmap, perMetre);
}

void add_tag(FREE_IMAGE_MDMODEL model, FIBITMAP* bitmap, const char* key, const char* value)
{
    FITAG* tag = FreeImage_CreateTag();
    if (!tag)
        return;
    const DWORD length = static_cast<DWORD>(std::strlen(value) + 1);
    FreeImage_SetTagKey(tag, key);
    FreeImage_SetTagType(tag, FIDT_ASCII);
    FreeImage_SetTagLength(tag, length);
    FreeImage_SetTagCount(tag, length);
    FreeImage_SetTagValue(tag, value);
    FreeImage_SetMetadata(model, bitmap, FreeImage_GetTagKey(tag), tag);
    FreeImage_DeleteTag(tag);
}

void add_tags(FIBITMAP* bitmap)
{
    const QByteArray program = QStringLiteral("%1").arg(Tr("Program", "VERSION_NAME Nevko")).toUtf8();
    const QByteArray version = QStringLiteral("%1 %2")
                                   .arg(Tr("Program", "Nevko VERSION_PRO"), Tr("Program", "R4.42.02821"))
                                   .toUtf8();
    add_tag(FIMD_IPTC, bitmap, "OriginatingProgram", program.constData());
    add_tag(FIMD_IPTC, bitmap, "ProgramVersion", version.constData());
}

// ---------------------------------------------------------------------------------------
// formats
// ---------------------------------------------------------------------------------------

int ImageWriteFormatFromPath(const QString& path)
{
    const QString lower = path.toLower();
    for (int row = 0; row < eWRITE_FORMAT_COUNT; ++row)
        if (lower.endsWith(QLatin1String(kFormats[row].suffix)))
            return row;
    return -1;
}

QString ImageWriteTargetPath(const QString& path)
{
    switch (ImageWriteFormatFromPath(path)) {
    case eWRITE_PNG8:
        return path.left(path.size() - 4) + QStringLiteral(".png");
    case eWRITE_TIF32:
        return path.left(path.size() - 6) + QStringLiteral(".tif");
    default:
        return path;
    }
}

// ---------------------------------------------------------------------------------------
// crop and caption
// ---------------------------------------------------------------------------------------

void CaptionRasterSize(int cropWidth, int cropHeight, int* scale, int* rasterWidth,
                       int* rasterHeight)
{
    int s = 1, w = cropWidth, h = cropHeight;
    while (w > 16383 || h > 16383) {
        s *= 2;
        w /= 2;
        h /= 2;
    }
    *scale = s;
    *rasterWidth = std::max(w, 1);
    *rasterHeight = std::max(h, 1);
}

std::unique_ptr<unsigned short[]> CropAndBurnCaption(const unsigned short* picture, int width,
                                                     int height, const SCropData& crop,
                                                     int* cropWidth, int* cropHeight,
                                                     bool* outOfMemory)
{
    *outOfMemory = false;
    int L = 0, R = 0, T = 0, B = 0, W = 0, H = 0;
    CreateCropLRTBvaluesFromData(&crop, width, height, &L, &R, &T, &B, &W, &H);
    if (W < 1 || H < 1)
        return nullptr;
    const size_t samples = static_cast<size_t>(W) * H * 3;
    // The output doubles as the caption mask until the final copy; the working copy holds
    // the crop's pixels, into which shadows and box are painted.
    std::unique_ptr<unsigned short[]> output(new (std::nothrow) unsigned short[samples]());
    std::unique_ptr<unsigned short[]> work(new (std::nothrow) unsigned short[samples]);
    if (!output || !work) {
        *outOfMemory = true;
        return nullptr;
    }
    for (int y = 0; y < H; ++y)
        std::memcpy(work.get() + static_cast<size_t>(y) * W * 3,
                    picture + (static_cast<size_t>(T + y) * width + L) * 3,
                    static_cast<size_t>(W) * 6);

    const bool caption = !crop.strText.isEmpty();
    double start = RZ_UI_GetActualTime();
    if (caption) {
        int s = 1, rw = 1, rh = 1;
        CaptionRasterSize(W, H, &s, &rw, &rh);
        std::printf("QImage scaling Faktor: %d - %d,%d\n", s, rw, rh);
        QImage raster(rw, rh, QImage::Format_RGB32);
        if (!raster.isNull()) {
            raster.fill(Qt::black);
            {
                QPainter painter(&raster);
                DrawCropCaptionOverDevice(painter, crop);
            }
            const float fx = static_cast<float>(rw) / W, fy = static_cast<float>(rh) / H;
            for (int i = 0; i < H; ++i) {
                const QRgb* line = reinterpret_cast<const QRgb*>(
                    raster.constScanLine(s == 1 ? i : static_cast<int>(i * fy)));
                unsigned short* o = output.get() + static_cast<size_t>(i) * W * 3;
                for (int j = 0; j < W; ++j) {
                    const QRgb pixel = line[s == 1 ? j : static_cast<int>(j * fx)];
                    if (pixel & 0xffffff)
                        o[j * 3] = o[j * 3 + 1] = o[j * 3 + 2] = 0xFFFF;
                }
            }
            std::printf("CropData.strText=%s\n", crop.strText.toUtf8().constData());
        }
        std::printf("%d ms - Paint subtitle to QImage\n",
                    static_cast<int>(RZ_UI_CalcTimeDifference(start)));
    }
    std::printf("Crop Dimension: %d,%d to %d,%d\n", width, height, W, H);

    if (caption) {
        // Text rectangle in crop coordinates; an empty mask leaves it inverted.
        start = RZ_UI_GetActualTime();
        int minCol = W, maxCol = 0, minRow = H, maxRow = 0;
        for (int i = 0; i < H; ++i) {
            const unsigned short* o = output.get() + static_cast<size_t>(i) * W * 3;
            for (int j = 0; j < W; ++j) {
                if (o[j * 3]) {
                    minCol = std::min(minCol, j);
                    maxCol = std::max(maxCol, j);
                    minRow = std::min(minRow, i);
                    maxRow = std::max(maxRow, i);
                }
            }
        }
        std::printf("%d ms - Find minimum rectangle of Text (%d,%d)-(%d,%d)\n",
                    static_cast<int>(RZ_UI_CalcTimeDifference(start)), minCol + L,
                    minRow + T, maxCol + L, maxRow + T);
        start = RZ_UI_GetActualTime();
        {
            OpenCLManager::ScopedLaunchLock lock;
            RZ_UI_calcCropViewShadowedText(work.get(), output.get(), W, W, H, minCol, maxCol,
                                           minRow, maxRow, 0, W, 0, H);
        }
        std::printf("%d ms - Paint Text Shadows\n", static_cast<int>(RZ_UI_CalcTimeDifference(start)));
        if (crop.bHasBackground && minCol <= maxCol) {
            start = RZ_UI_GetActualTime();
            int m = static_cast<int>(RZ_pow(static_cast<float>(maxRow - minRow) / 6.0f, 0.8f)) + 1;
            if (m <= 1)
                m = 2;
            int x0 = minCol - m, x1 = maxCol + m, y0 = minRow - m, y1 = maxRow + m;
            for (int pass = 0; pass < 4; ++pass) {
                x0 = std::max(x0, 0);
                y0 = std::max(y0, 0);
                x1 = std::min(x1, W - 1);
                y1 = std::min(y1, H - 1);
                for (int y = y0; y < y1; ++y) {
                    unsigned short* p = work.get() + (static_cast<size_t>(y) * W + x0) * 3;
                    for (int x = x0; x < x1; ++x, p += 3)
                        for (int c = 0; c < 3; ++c)
                            p[c] = static_cast<unsigned short>((p[c] * 240) >> 8);
                }
                --x0;
                --y0;
                ++x1;
                ++y1;
            }
            std::printf("%d ms - Paint Text Background\n",
                        static_cast<int>(RZ_UI_CalcTimeDifference(start)));
        }
    }

    start = RZ_UI_GetActualTime();
    for (size_t i = 0; i < samples; i += 3) {
        unsigned short* o = output.get() + i;
        const unsigned short* c = work.get() + i;
        if (o[0]) {
            for (int k = 0; k < 3; ++k)
                o[k] = static_cast<unsigned short>((o[k] * 180 + c[k] * 76) >> 8);
        } else {
            o[0] = c[0];
            o[1] = c[1];
            o[2] = c[2];
        }
    }
    std::printf("%d ms - Copy Text to Image\n", static_cast<int>(RZ_UI_CalcTimeDifference(start)));
    std::fflush(stdout);
    *cropWidth = W;
    *cropHeight = H;
    return output;
}

// ---------------------------------------------------------------------------------------
// the writer
// ---------------------------------------------------------------------------------------

bool SaveImageFile(const QString& path, const unsigned short* picture, int jpegQuality,
                   bool fusionResult, int width, int height, const QString& metadataSource,
                   const SCropData* crop, const SImageWriteSettings& settings)
{
    {
        OpenCLManager::ScopedLaunchLock lock;
        RZ_ClearBuffer();
    }
    const int format = ImageWriteFormatFromPath(path);
    if (format < 0) {
        PostError(Tr("HDRMainWindow", "Dateiformat wird nicht unterstützt:") + QLatin1Char(' ') + path);
        return false;
    }
    if (!picture || width < 1 || height < 1) {
        PostError(FileErrorText(path));
        return false;
    }

    // Crop and caption on copies.
    std::unique_ptr<unsigned short[]> cropped;
    if (crop) {
        bool outOfMemory = false;
        int W = 0, H = 0;
        cropped = CropAndBurnCaption(picture, width, height, *crop, &W, &H, &outOfMemory);
        if (outOfMemory)
            HDRProgressThread::AddMessage(
                kCategory, Tr("HDRMainWindow", "Nicht genug Arbeitsspeicher für den Bildbeschnitt verfügbar."), 0);
        if (cropped) {
            picture = cropped.get();
            width = W;
            height = H;
        }
    } else if (RZ_UI_GetShowExecuteKernelOutput()) {
        std::printf("CropData=NULL\n");
    }

    SBitmapOwner source;
    if (!SkipsMetadata(format))
        source.bitmap = LoadMetadataSource(metadataSource);

    const SFormatRow& row = kFormats[format];
    SPixelBitmap bitmap;
    if (!bitmap.Allocate(row.type, width, height)) {
        HDRProgressThread::AddMessage(
            kCategory, Tr("HDRMainWindow", "Nicht genug Arbeitsspeicher zum Speichern verfügbar."), 2, 1.0f);
        return false;
    }

    bool filled = false;
    if (row.type == FIT_RGBF) {
        if (fusionResult && !crop && settings.pSeries) {
            filled = RebuildFloat(bitmap.bitmap, settings, width, height);
        } else {
            OpenCLManager::ScopedLaunchLock lock;
            RZ_own_FreeImage_torgbf(width, height, bitmap.bitmap, picture);
            filled = !Cancelled();
        }
    } else {
        filled = FillIntegerBitmap(bitmap.bitmap, row.type == FIT_BITMAP, picture, width, height);
    }
    if (!filled) {
        PostError(FileErrorText(path));
        return false;
    }
    HDRProgressThread::AddMessage(
        kCategory, path + QLatin1Char(' ') + Tr("HDRMainWindow", row.message), 0, 0.5f);

    if (source.bitmap)
        CopyMetadata(bitmap.bitmap, source.bitmap, settings, width, height);
    if (row.thumbnail)
        AttachThumbnail(bitmap.bitmap, picture, width, height);

    const int flags = SaveFlags(format, jpegQuality, settings);
    // The pixel block is freed as soon as the encoder is done with it (the in-memory TIFF
    // path, whose repairs copy the file): the picture and the encoded file are then not
    // both held beside the copies.
    const bool written = RZ_FreeImage_Save(row.format, bitmap.bitmap, ImageWriteTargetPath(path),
                                           flags, [&bitmap]() { bitmap.ReleasePixels(); }) != 0;
    bitmap.Release();
    if (!written) {
        PostError(FileErrorText(path));
        return false;
    }
    HDRProgressThread::AddMessage(kCategory, Tr("HDRMainWindow", "Speichern erfolgreich"), 0, 1.0f);
    return true;
}

bool SaveGrey16BufferToImage(const QString& path, int width, int height, const unsigned short* grey,
                             const QString& metadataSource, const SImageWriteSettings& settings)
{
    if (!grey || width < 1 || height < 1)
        return false;
    const std::size_t pixels = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    std::unique_ptr<unsigned short[]> rgb(new (std::nothrow) unsigned short[pixels * 3]);
    if (!rgb) {
        HDRProgressThread::AddMessage(kCategory, Tr("HDRMainWindow", "Nicht genug RAM zum Speichern verfügbar."), 0);
        return false;
    }
    for (std::size_t i = 0; i < pixels; ++i)
        rgb[i * 3] = rgb[i * 3 + 1] = rgb[i * 3 + 2] = grey[i];
    return SaveImageFile(path, rgb.get(), 100, false, width, height, metadataSource, nullptr, settings);
}

// ---------------------------------------------------------------------------------------
// float-bitmap and simple JPEG writers
// ---------------------------------------------------------------------------------------

bool SaveImageFileFromFiBitmap(const QString& path, int width, int height, FIBITMAP* bitmap)
{
    Q_UNUSED(width);
    Q_UNUSED(height);
    {
        OpenCLManager::ScopedLaunchLock lock;
        RZ_ClearBuffer();
    }
    const int format = ImageWriteFormatFromPath(path);
    if (format != eWRITE_HDR && format != eWRITE_EXR && format != eWRITE_TIF32 && format != eWRITE_PFM) {
        PostError(Tr("HDRMainWindow", "Dateiformat wird nicht unterstützt:") + QLatin1Char(' ') + path);
        return false;
    }
    if (!bitmap) {
        HDRProgressThread::AddMessage(
            kCategory, Tr("HDRMainWindow", "Nicht genug Arbeitsspeicher zum Speichern verfügbar."), 2, 1.0f);
        return false;
    }
    std::printf("Saving %s\n", path.toUtf8().constData());
    const SFormatRow& row = kFormats[format];
    HDRProgressThread::AddMessage(kCategory, path + QLatin1Char(' ') + Tr("HDRMainWindow", row.message), 0, 0.5f);
    // Float TIFFs are always LZW-compressed, whatever the options say.
    const int flags = format == eWRITE_TIF32 ? TIFF_LZW : (format == eWRITE_EXR ? EXR_NONE : 0);
    if (RZ_FreeImage_Save(row.format, bitmap, ImageWriteTargetPath(path), flags) == 0) {
        PostError(FileErrorText(path));
        return false;
    }
    HDRProgressThread::AddMessage(kCategory, Tr("HDRMainWindow", "Speichern erfolgreich"), 0, 1.0f);
    return true;
}

namespace {

// The 24-bit bitmap of the simple JPEG writers: scan line i from picture row height-1-i,
// each byte the high byte of its sample, stored blue, green, red. Null when the path does
// not end in ".jpg", the picture is missing or there is no memory.
FIBITMAP* SimpleJpegBitmap(const QString& path, const unsigned short* rgb16, int width, int height)
{
    if (!rgb16 || width <= 0 || height <= 0 || !path.toLower().endsWith(QLatin1String(".jpg")))
        return nullptr;
    FIBITMAP* bitmap = FreeImage_Allocate(width, height, 24);
    if (!bitmap)
        return nullptr;
    for (int y = 0; y < height; ++y) {
        BYTE* line = FreeImage_GetScanLine(bitmap, height - 1 - y);
        const unsigned short* row = rgb16 + static_cast<size_t>(y) * static_cast<size_t>(width) * 3;
        for (int x = 0; x < width; ++x) {
            line[x * 3 + FI_RGBA_RED] = static_cast<BYTE>(row[x * 3 + 0] >> 8);
            line[x * 3 + FI_RGBA_GREEN] = static_cast<BYTE>(row[x * 3 + 1] >> 8);
            line[x * 3 + FI_RGBA_BLUE] = static_cast<BYTE>(row[x * 3 + 2] >> 8);
        }
    }
    return bitmap;
}

}  // namespace

bool SaveJpgImageFileSimple(const QString& path, const unsigned short* rgb16, int flags,
                            int width, int height)
{
    FIBITMAP* bitmap = SimpleJpegBitmap(path, rgb16, width, height);
    if (!bitmap)
        return false;
    const bool ok = RZ_FreeImage_Save(FIF_JPEG, bitmap, path, flags) != 0;
    FreeImage_Unload(bitmap);
    return ok;
}

bool SaveJpgImageFileToMemorySimple(FIMEMORY* stream, const QString& path,
                                    const unsigned short* rgb16, int flags, int width, int height)
{
    if (!stream)
        return false;
    FIBITMAP* bitmap = SimpleJpegBitmap(path, rgb16, width, height);
    if (!bitmap)
        return false;
    const bool ok = FreeImage_SaveToMemory(FIF_JPEG, bitmap, stream, flags) != 0;
    FreeImage_Unload(bitmap);
    return ok;
}

// ---------------------------------------------------------------------------------------
// exposure series export
// ---------------------------------------------------------------------------------------

QString NumberedSeriesPath(const QString& path, int k)
{
    const int dot = path.lastIndexOf(QLatin1Char('.'));
    const QString base = dot < 0 ? path : path.left(dot);
    const QString extension = dot < 0 ? QString() : path.mid(dot + 1);
    return QStringLiteral("%1_%2.%3").arg(base).arg(k, 2, 10, QLatin1Char('0')).arg(extension);
}

std::vector<int> PowerCurveTable(float exponent)
{
    std::vector<int> table(65536);
    const float step = 1.0f / 65535.0f;
    for (int i = 0; i < 65536; ++i)
        table[i] = static_cast<int>(powf(static_cast<float>(i) * step, exponent) * 65535.0f);
    return table;
}

bool ExportExposureFile(const QString& path, const unsigned short* rgb,
                        const unsigned short* automaticWeights, const short* manualWeights,
                        int width, int height, int position, const QString& masterPath,
                        int masterDpi)
{
    const QString lower = path.toLower();
    const bool eightBit = lower.endsWith(QLatin1String(".tif"));
    if ((!eightBit && !lower.endsWith(QLatin1String(".tiff"))) || !rgb || width < 1 || height < 1)
        return false;
    SBitmapOwner master;
    master.bitmap = LoadMetadataSource(masterPath);
    FIBITMAP* bitmap = eightBit ? FreeImage_Allocate(width, height, 32)
                                : FreeImage_AllocateT(FIT_RGBA16, width, height, 64);
    if (!bitmap) {
        HDRProgressThread::AddMessage(
            kCategory, Tr("HDRMainWindow", "Nicht genug Arbeitsspeicher zum Speichern verfügbar."), 2);
        return false;
    }
    for (int y = 0; y < height; ++y) {
        // FreeImage stores the bottom row first.
        BYTE* line = FreeImage_GetScanLine(bitmap, height - 1 - y);
        const size_t row = static_cast<size_t>(y) * static_cast<size_t>(width);
        const unsigned short* source = rgb + row * 3;
        for (int x = 0; x < width; ++x) {
            int alpha = 65535;
            if (position != 0) {
                const int sum = (automaticWeights ? automaticWeights[row + x] : 0) +
                                (manualWeights ? manualWeights[row + x] : 0);
                alpha = std::clamp(sum, 0, 65535);
            }
            if (eightBit) {
                BYTE* p = line + x * 4;
                p[FI_RGBA_RED] = static_cast<BYTE>(source[x * 3] >> 8);
                p[FI_RGBA_GREEN] = static_cast<BYTE>(source[x * 3 + 1] >> 8);
                p[FI_RGBA_BLUE] = static_cast<BYTE>(source[x * 3 + 2] >> 8);
                p[FI_RGBA_ALPHA] = static_cast<BYTE>(alpha >> 8);
            } else {
                FIRGBA16* p = reinterpret_cast<FIRGBA16*>(line) + x;
                p->red = source[x * 3];
                p->green = source[x * 3 + 1];
                p->blue = source[x * 3 + 2];
                p->alpha = static_cast<WORD>(alpha);
            }
        }
    }
    if (master.bitmap) {
        SImageWriteSettings settings;
        settings.iMasterDpi = masterDpi;
        CopyMetadata(bitmap, master.bitmap, settings, width, height);
    }
    const bool written = RZ_FreeImage_Save(FIF_TIFF, bitmap, path, TIFF_NONE) != 0;
    FreeImage_Unload(bitmap);
    if (!written)
        PostError(FileErrorText(path));
    return written;
}
