// Image file input through FreeImage: format detection, loads, scaled buffer loads and
// the EXIF turn.
#include "model/imagefileinput.h"

#include "decoder/decodecore.h"
#include "engine/RZ_calc.h"
#include "model/exposure.h"
#include "model/imagedecoder.h"
#include "platform/filenames.h"
#include "platform/platform.h"
#include "runtime/hdrprogresswindow.h"
#include "runtime/translate.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <new>

namespace {

// FreeImage takes 8-bit paths: the file name's bytes as the system holds them (also a
// name that is not UTF-8), so every path is opened in place whatever characters it holds.
// A backslash is a valid character of a Linux file name and stays as it is.
QByteArray NativePath(const QString& path)
{
    return nevko::platform::encodeFileName(path);
}

constexpr uint32_t kCategoryLoad = 1;

QString FileName(const QString& path)
{
    return CExposure::ExtractFileName(path);
}

void PostRefusal(const QString& text)
{
    HDRProgressThread::AddMessage(kCategoryLoad, text, 2);
}

// Posts why a decode failed (its first message is the reason), or the warnings of one
// that gave a bitmap; true when it gave one.
bool ReportDecode(const QString& path, const SDecodeResult& result)
{
    if (result.status == EDecodeStatus::Ok && result.bitmap) {
        for (const QString& warning : result.warnings)
            HDRProgressThread::AddMessage(
                kCategoryLoad, Tr("IExposure", "Warnung beim Lesen (%1): %2").arg(warning, FileName(path)), 1);
        return true;
    }
    if (result.status == EDecodeStatus::NotAnImage)
        return false;
    const QString reason = result.reason.isEmpty() ? Tr("IExposure", "unbekannter Fehler") : result.reason;
    if (result.problem == nevko::decode::kProblemIncomplete)
        PostRefusal(Tr("IExposure", "Datei unvollständig oder beschädigt (%1): %2").arg(reason, FileName(path)));
    else if (result.problem == nevko::decode::kProblemMemory)
        PostRefusal(Tr("IExposure", "Nicht genug Arbeitsspeicher zum Lesen des Bildes (%1): %2").arg(reason, FileName(path)));
    else
        PostRefusal(Tr("IExposure", "Datei beschädigt oder nicht lesbar (%1): %2").arg(reason, FileName(path)));
    return false;
}

// Memory a decode of the header's picture may take in the decoder.
std::uint64_t DecodeAllowance(const SImageHeader& header)
{
    const SDecodeLimits limits = GetDecodeLimits();
    const std::uint64_t bitmap = nevko::decode::BitmapBytes(header.width, header.height, std::max(header.bpp, 8u));
    return bitmap * std::max(1u, limits.pictureFactor) + limits.marginBytes;
}

// The decoded bitmap and the 16-bit picture made of it: what a picture takes in the program.
std::uint64_t PictureBytes(const SImageHeader& header)
{
    const std::uint64_t pixels = static_cast<std::uint64_t>(header.width) * header.height;
    return nevko::decode::BitmapBytes(header.width, header.height, std::max(header.bpp, 8u)) + pixels * 6;
}

void PostNoMemory(const QString& path, std::uint64_t needed, std::uint64_t budget)
{
    PostRefusal(Tr("IExposure", "Nicht genug Arbeitsspeicher für das Bild (%1 MB nötig, %2 MB verfügbar): %3")
                    .arg(needed >> 20)
                    .arg(budget >> 20)
                    .arg(FileName(path)));
}

// The memory of the decodes running now in this process: every decode reserves its
// estimate before it starts and hands it back when it ends, so the load threads of a wave
// do not each count on the same free memory. A decode whose estimate does not fit waits
// for the others; it is refused only when it does not fit with none running.
class CDecodeReservations
{
public:
    // True with `bytes` reserved; false (nothing reserved, the budget seen in *budget) when
    // they do not fit even with no other decode running.
    bool Reserve(std::uint64_t bytes, std::uint64_t* budget)
    {
        std::unique_lock<std::mutex> lock(m_Mutex);
        for (;;) {
            // Fresh each time: pictures that have come in since count in it.
            *budget = ImageMemoryBudget();
            if (m_uReserved + bytes <= *budget) {
                m_uReserved += bytes;
                ++m_iHolders;
                return true;
            }
            if (m_iHolders == 0)
                return false;
            m_Released.wait(lock);
        }
    }
    void Release(std::uint64_t bytes)
    {
        {
            std::lock_guard<std::mutex> lock(m_Mutex);
            m_uReserved -= bytes;
            --m_iHolders;
        }
        m_Released.notify_all();
    }

private:
    std::mutex m_Mutex;
    std::condition_variable m_Released;
    std::uint64_t m_uReserved = 0;
    int m_iHolders = 0;
};

CDecodeReservations& Reservations()
{
    static CDecodeReservations reservations;
    return reservations;
}

// The picture of a file whose header passed, with the format's flags, under a reservation
// of its estimate: the program's picture and the decoder's bitmap (the decoder's copy of
// its rows becomes the program's bitmap, counted in the picture).
FIBITMAP* LoadChecked(const QString& path, const SImageHeader& header, int flags)
{
    const std::uint64_t estimate =
        PictureBytes(header) + nevko::decode::BitmapBytes(header.width, header.height, std::max(header.bpp, 8u));
    std::uint64_t budget = 0;
    if (!Reservations().Reserve(estimate, &budget)) {
        PostNoMemory(path, estimate, budget);
        return nullptr;
    }
    SDecodeResult result = DecodeImageFile(path, header.format, flags, DecodeAllowance(header));
    Reservations().Release(estimate);
    if (!ReportDecode(path, result)) {
        if (result.bitmap)
            FreeImage_Unload(result.bitmap);
        return nullptr;
    }
    return result.bitmap;
}

// EXIF orientation value of the main EXIF model (1..8), 0 when absent or unreadable.
// Reads the raw value: FreeImage_TagToString formats into a process-wide buffer and
// must not run on several load threads at once.
int ExifOrientation(FIBITMAP* bitmap)
{
    FITAG* tag = nullptr;
    if (!FreeImage_GetMetadata(FIMD_EXIF_MAIN, bitmap, "Orientation", &tag) || !tag)
        return 0;
    const void* value = FreeImage_GetTagValue(tag);
    if (!value || FreeImage_GetTagCount(tag) < 1)
        return 0;
    switch (FreeImage_GetTagType(tag)) {
    case FIDT_SHORT:
        return *static_cast<const unsigned short*>(value);
    case FIDT_LONG:
        return static_cast<int>(*static_cast<const DWORD*>(value));
    case FIDT_BYTE:
        return *static_cast<const BYTE*>(value);
    default:
        return 0;
    }
}

// Marks a picture that FreeImage already turned upright: orientation "top, left side".
void MarkUpright(FIBITMAP* bitmap)
{
    FITAG* tag = nullptr;
    if (!FreeImage_GetMetadata(FIMD_EXIF_MAIN, bitmap, "Orientation", &tag) || !tag)
        return;
    if (FreeImage_GetTagType(tag) != FIDT_SHORT || FreeImage_GetTagCount(tag) != 1)
        return;
    FITAG* upright = FreeImage_CloneTag(tag);
    if (!upright)
        return;
    const unsigned short topLeft = 1;
    FreeImage_SetTagValue(upright, &topLeft);
    FreeImage_SetMetadata(FIMD_EXIF_MAIN, bitmap, "Orientation", upright);
    FreeImage_DeleteTag(upright);
}

// Average luminance of a RAW file's embedded preview, or -1 when the preview cannot be
// converted. The conversion runs on the calling (load) thread, unthreaded.
float MeasureLuminance(FIBITMAP* preview)
{
    if (!preview || !FreeImage_HasPixels(preview))
        return -1.0f;
    const unsigned width = FreeImage_GetWidth(preview);
    const unsigned height = FreeImage_GetHeight(preview);
    if (width == 0 || height == 0)
        return -1.0f;
    std::unique_ptr<unsigned short[]> buffer(new (std::nothrow) unsigned short[static_cast<size_t>(width) * height * 3u]());
    if (!buffer)
        return -1.0f;
    CExposure::own_FreeImage_ConvertToRGB16(preview, buffer.get(), false);
    return RZ_UI_GetAverageLuminance(buffer.get(), static_cast<float>(width), static_cast<float>(height));
}

// Opens a progress scope when asked; does nothing otherwise.
class COptionalProgress
{
public:
    explicit COptionalProgress(bool show)
    {
        if (show) {
            m_pScope.reset(new HDRProgressThread(1, QCoreApplication::translate("HDRMainWindow", "Bild einladen"), 0));
            HDRProgressThread::OpenCategory(1, false);
        }
    }
    void Report(float progress)
    {
        if (m_pScope)
            HDRProgressThread::AddMessage(1, progress);
    }
    void Close() { m_pScope.reset(); }

private:
    std::unique_ptr<HDRProgressThread> m_pScope;
};

int CheckBufferArguments(const QString& path, int w, int h, const void* buffer)
{
    if (!buffer)
        return IMAGELOAD_NO_BUFFER;
    if (w < 1 || h < 1)
        return IMAGELOAD_BAD_SIZE;
    if (path.isEmpty())
        return IMAGELOAD_EMPTY_PATH;
    return IMAGELOAD_OK;
}

}  // namespace

int RZ_FreeImage_GetFIFFromFilename(const QString& path)
{
    return FreeImage_GetFIFFromFilename(NativePath(path).constData());
}

int RZ_FreeImage_GetFileType(const QString& path, int size)
{
    Q_UNUSED(size);
    SDecodeResult result = DecodeImageFile(path, -1, FIF_LOAD_NOPIXELS, 0);
    if (result.bitmap)
        FreeImage_Unload(result.bitmap);
    return result.status == EDecodeStatus::Ok ? result.format : FIF_UNKNOWN;
}

std::uint64_t ImageMemoryBudget()
{
    float usableMB = 0.0f;
    RZ_UI_GetMemoryInformation(nullptr, &usableMB);
    std::uint64_t budget = static_cast<std::uint64_t>(static_cast<double>(usableMB) * 1048576.0);
    std::uint64_t available = 0;
    if (nevko::platform::availableMemoryBytes(&available))
        budget = std::min(budget, available);
    // A process under an address-space limit cannot map more than the limit leaves.
    if (nevko::platform::addressSpaceLeftBytes(&available))
        budget = std::min(budget, available);
    return budget;
}

EImageOpen ReadImageHeader(const QString& path, int format, SImageHeader* header, bool report)
{
    SDecodeResult result = DecodeImageFile(path, format, FIF_LOAD_NOPIXELS, 0);
    if (result.status == EDecodeStatus::NotAnImage)
        return EImageOpen::NotAnImage;
    if (!(report ? ReportDecode(path, result) : result.status == EDecodeStatus::Ok && result.bitmap)) {
        if (result.bitmap)
            FreeImage_Unload(result.bitmap);
        return EImageOpen::Refused;
    }
    header->format = result.format;
    header->type = FreeImage_GetImageType(result.bitmap);
    header->width = FreeImage_GetWidth(result.bitmap);
    header->height = FreeImage_GetHeight(result.bitmap);
    header->bpp = FreeImage_GetBPP(result.bitmap);
    FreeImage_Unload(result.bitmap);
    return EImageOpen::Ok;
}

bool CheckImageHeader(const QString& path, const SImageHeader& header)
{
    if (header.width < 1 || header.height < 1 || header.width > kMaxImageSide ||
        header.height > kMaxImageSide) {
        PostRefusal(Tr("IExposure", "Bild zu groß (%1 x %2 Pixel, höchstens %3 Pixel je Seite): %4")
                        .arg(header.width)
                        .arg(header.height)
                        .arg(kMaxImageSide)
                        .arg(FileName(path)));
        return false;
    }
    const std::uint64_t needed = PictureBytes(header);
    const std::uint64_t budget = ImageMemoryBudget();
    if (needed > budget) {
        PostNoMemory(path, needed, budget);
        return false;
    }
    return true;
}

FIBITMAP* OpenImageFile(const QString& path, bool load, float* previewLuminance, EImageOpen* outcome)
{
    if (previewLuminance)
        *previewLuminance = -1.0f;
    SImageHeader header;
    EImageOpen result = ReadImageHeader(path, -1, &header);
    if (result == EImageOpen::Ok && !CheckImageHeader(path, header))
        result = EImageOpen::Refused;
    if (outcome)
        *outcome = result;
    if (result != EImageOpen::Ok || !load)
        return nullptr;

    FIBITMAP* bitmap = nullptr;
    if (header.format == FIF_JPEG) {
        bitmap = LoadChecked(path, header, JPEG_ACCURATE | JPEG_EXIFROTATE);
        if (bitmap)
            MarkUpright(bitmap);
    } else if (header.format == FIF_RAW) {
        if (previewLuminance) {
            // Brightness of the embedded preview; -1 when there is none.
            if (FIBITMAP* preview = LoadChecked(path, header, RAW_PREVIEW)) {
                *previewLuminance = MeasureLuminance(preview);
                FreeImage_Unload(preview);
            }
        }
        bitmap = LoadChecked(path, header, RAW_DEFAULT);
    } else {
        bitmap = LoadChecked(path, header, 0);
    }
    if (!bitmap && outcome)
        *outcome = EImageOpen::Refused;
    return bitmap;
}

FIBITMAP* RZ_FreeImage_Load(int format, const QString& path, int flags)
{
    if (format < 0 || format >= FreeImage_GetFIFCount())
        return nullptr;
    FIBITMAP* bitmap = nullptr;
    if (flags & FIF_LOAD_NOPIXELS) {
        SDecodeResult result = DecodeImageFile(path, format, flags, 0);
        if (ReportDecode(path, result))
            bitmap = result.bitmap;
        else if (result.bitmap)
            FreeImage_Unload(result.bitmap);
    } else {
        SImageHeader header;
        if (ReadImageHeader(path, format, &header) == EImageOpen::Ok && CheckImageHeader(path, header))
            bitmap = LoadChecked(path, header, flags);
    }
    // FreeImage turned (or mirrored) the pixels by the orientation tag but keeps the tag;
    // left as it is, the EXIF turn of the loaders would turn the picture a second time.
    if (bitmap && format == FIF_JPEG && (flags & JPEG_EXIFROTATE) && !(flags & FIF_LOAD_NOPIXELS))
        MarkUpright(bitmap);
    return bitmap;
}

FIBITMAP* LoadImageToFiBitmap(const QString& path, float* brightness)
{
    EImageOpen outcome = EImageOpen::Ok;
    FIBITMAP* bitmap = OpenImageFile(path, true, brightness, &outcome);
    if (outcome == EImageOpen::NotAnImage)
        PostRefusal(FileName(path) + QStringLiteral(": ") + Tr("CLoadThread", "Datei ist kein Bild"));
    return bitmap;
}

int LoadImageToGrey16Buffer(const QString& path, int w, int h, unsigned short* buffer)
{
    const int check = CheckBufferArguments(path, w, h, buffer);
    if (check != IMAGELOAD_OK)
        return check;

    const size_t pixels = static_cast<size_t>(w) * static_cast<size_t>(h);
    unsigned short* scratch = static_cast<unsigned short*>(std::malloc(pixels * 3 * sizeof(unsigned short)));

    COptionalProgress progress(true);
    progress.Report(0.f);
    FIBITMAP* bitmap = LoadImageToFiBitmap(path);
    progress.Report(0.7f);

    int result = IMAGELOAD_UNREADABLE;
    if (bitmap && scratch) {
        if (FIBITMAP* scaled = FreeImage_Rescale(bitmap, w, h, FILTER_CATMULLROM)) {
            progress.Report(0.9f);
            // The conversion writes nothing for a type it cannot read: start from black.
            std::fill(scratch, scratch + pixels * 3, static_cast<unsigned short>(0));
            CExposure::own_FreeImage_ConvertToRGB16(scaled, scratch, true);
            progress.Report(0.97f);
            FreeImage_Unload(scaled);
            for (size_t i = 0; i < pixels; ++i)
                buffer[i] = static_cast<unsigned short>(
                    (static_cast<unsigned>(scratch[3 * i]) + scratch[3 * i + 1] + scratch[3 * i + 2]) / 3);
            progress.Report(0.99f);
            result = IMAGELOAD_OK;
        }
    }
    if (bitmap)
        FreeImage_Unload(bitmap);
    progress.Report(1.f);
    progress.Close();
    std::free(scratch);
    return result;
}

int LoadImageToRGB48Buffer(const QString& path, int w, int h, unsigned short* buffer, int* srcW,
                           int* srcH, bool showProgress)
{
    const int check = CheckBufferArguments(path, w, h, buffer);
    if (check != IMAGELOAD_OK)
        return check;

    COptionalProgress progress(showProgress);
    progress.Report(0.f);
    FIBITMAP* bitmap = LoadImageToFiBitmap(path);
    progress.Report(0.7f);

    int result = IMAGELOAD_UNREADABLE;
    if (bitmap) {
        if (srcW)
            *srcW = static_cast<int>(FreeImage_GetWidth(bitmap));
        if (srcH)
            *srcH = static_cast<int>(FreeImage_GetHeight(bitmap));
        if (FIBITMAP* scaled = FreeImage_Rescale(bitmap, w, h, FILTER_CATMULLROM)) {
            progress.Report(0.9f);
            CExposure::own_FreeImage_ConvertToRGB16(scaled, buffer, true);
            progress.Report(0.99f);
            FreeImage_Unload(scaled);
            result = IMAGELOAD_OK;
        }
        FreeImage_Unload(bitmap);
    }
    progress.Report(1.f);
    progress.Close();
    return result;
}

void GetImageResolution(const QString& path, int* w, int* h)
{
    if (path.isEmpty())
        return;
    FIBITMAP* bitmap = LoadImageToFiBitmap(path);
    HDRProgressThread::AddMessage(1, 0.7f);
    if (!bitmap)
        return;
    if (w)
        *w = static_cast<int>(FreeImage_GetWidth(bitmap));
    if (h)
        *h = static_cast<int>(FreeImage_GetHeight(bitmap));
    FreeImage_Unload(bitmap);
}

FIBITMAP* RotateFreeImageByExifOrientation(FIBITMAP* bitmap, bool autoRotate)
{
    if (!autoRotate || !bitmap)
        return bitmap;
    // 1 "top, left side", 6 "right side, top", 8 "left side, bottom", 3 "bottom, right side";
    // the mirrored orientations (2, 4, 5, 7) are left as they are. FreeImage_Rotate turns
    // anticlockwise for positive angles: "right side, top" needs a clockwise quarter turn
    // (-90), "left side, bottom" an anticlockwise one (+90), as FreeImage's own JPEG turn.
    double angle = 0.0;
    switch (ExifOrientation(bitmap)) {
    case 6: angle = -90.0; break;
    case 8: angle = 90.0; break;
    case 3: angle = 180.0; break;
    default: return bitmap;
    }
    FIBITMAP* turned = FreeImage_Rotate(bitmap, angle);
    if (!turned)
        return bitmap;
    FreeImage_Unload(bitmap);
    return turned;
}

FIBITMAP* RotateFreeImageByExifOrientation(FIBITMAP* bitmap)
{
    return RotateFreeImageByExifOrientation(bitmap, IExposure::sm_Options.bAutoRotate);
}
