// Image file input through FreeImage: format detection, loads, scaled buffer loads and
// the EXIF turn.
#include "model/imagefileinput.h"

#include "engine/RZ_calc.h"
#include "model/exposure.h"
#include "runtime/hdrprogresswindow.h"

#include <QCoreApplication>

#include <cmath>
#include <cstdlib>
#include <memory>

namespace {

// FreeImage takes 8-bit paths; on Linux these are the UTF-8 bytes of the file name, so
// every path is opened in place whatever characters it holds.
QByteArray NativePath(const QString& path)
{
    QString normalised = path;
    normalised.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return normalised.toUtf8();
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
    return FreeImage_GetFileType(NativePath(path).constData(), size);
}

FIBITMAP* RZ_FreeImage_Load(int format, const QString& path, int flags)
{
    if (format < 0 || format >= FreeImage_GetFIFCount())
        return nullptr;
    FIBITMAP* bitmap = FreeImage_Load(static_cast<FREE_IMAGE_FORMAT>(format), NativePath(path).constData(), flags);
    // FreeImage turned (or mirrored) the pixels by the orientation tag but keeps the tag;
    // left as it is, the EXIF turn of the loaders would turn the picture a second time.
    if (bitmap && format == FIF_JPEG && (flags & JPEG_EXIFROTATE) && !(flags & FIF_LOAD_NOPIXELS))
        MarkUpright(bitmap);
    return bitmap;
}

FIBITMAP* LoadImageToFiBitmap(const QString& path, float* brightness)
{
    float luminance = -1.f;
    FIBITMAP* bitmap = nullptr;

    int format = RZ_FreeImage_GetFileType(path, 0);
    if (format == FIF_UNKNOWN)
        format = RZ_FreeImage_GetFIFFromFilename(path);
    if (format != FIF_UNKNOWN && FreeImage_FIFSupportsReading(static_cast<FREE_IMAGE_FORMAT>(format))) {
        if (format == FIF_JPEG) {
            bitmap = RZ_FreeImage_Load(FIF_JPEG, path, JPEG_ACCURATE | JPEG_EXIFROTATE);
        } else if (format == FIF_RAW) {
            if (brightness) {
                // Brightness of the embedded preview; -1 when there is none.
                if (FIBITMAP* preview = RZ_FreeImage_Load(FIF_RAW, path, RAW_PREVIEW)) {
                    const unsigned w = FreeImage_GetWidth(preview);
                    const unsigned h = FreeImage_GetHeight(preview);
                    if (FreeImage_HasPixels(preview) && w > 0 && h > 0) {
                        unsigned short* scratch = static_cast<unsigned short*>(
                            std::calloc(static_cast<size_t>(w) * h * 3, sizeof(unsigned short)));
                        if (scratch) {
                            CExposure::own_FreeImage_ConvertToRGB16(preview, scratch, false);
                            luminance = RZ_UI_GetAverageLuminance(scratch, static_cast<float>(w), static_cast<float>(h));
                            std::free(scratch);
                        }
                    }
                    FreeImage_Unload(preview);
                }
            }
            bitmap = RZ_FreeImage_Load(FIF_RAW, path, RAW_DEFAULT);
        } else {
            bitmap = RZ_FreeImage_Load(format, path, 0);
        }
    }
    if (brightness)
        *brightness = luminance;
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
