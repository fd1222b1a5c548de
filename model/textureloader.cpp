#include "model/textureloader.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <FreeImage.h>

#include <cstdlib>
#include <cstring>

#include "engine/core/RZ_launchguard.h"
#include "engine/core/RZ_memory.h"
#include "model/imagefileinput.h"
#include "platform/externalapps.h"
#include "runtime/hdrprogresswindow.h"

namespace {

QString WithSlash(const QString& folder)
{
    return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

// Copies up to `bytes` bytes from the start of a raw file into `target`; what the file
// does not hold stays as it is.
void CopyRawFile(const QString& path, unsigned char* target, qint64 bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    qint64 done = 0;
    while (done < bytes) {
        const qint64 got = file.read(reinterpret_cast<char*>(target) + done, bytes - done);
        if (got <= 0)
            break;
        done += got;
    }
}

// An image file scaled to exactly width x height (Catmull-Rom) into 16-bit RGB, rows from
// the top, 8-bit channels as value << 8; or, with `target8` and an 8-bit colour file, its
// bytes as they are into `target8` (the high bytes of that 16-bit form). Returns the item
// size written (0 when the file could not be read). A file already of that size is taken
// as it is: the filter changes nothing at scale 1. Uses no engine state, so any thread may
// call it.
int ReadTextureImage(const QString& path, int width, int height, unsigned short* target16,
                     unsigned char* target8)
{
    FIBITMAP* bitmap = LoadImageToFiBitmap(path);
    if (!bitmap)
        return 0;
    if (int(FreeImage_GetWidth(bitmap)) != width || int(FreeImage_GetHeight(bitmap)) != height) {
        FIBITMAP* scaled = FreeImage_Rescale(bitmap, width, height, FILTER_CATMULLROM);
        FreeImage_Unload(bitmap);
        bitmap = scaled;
        if (!bitmap)
            return 0;
    }
    int written = 0;
    if (target8 && FreeImage_GetImageType(bitmap) == FIT_BITMAP && FreeImage_GetBPP(bitmap) == 24) {
        for (int y = 0; y < height; ++y) {
            const BYTE* line = FreeImage_GetScanLine(bitmap, height - 1 - y);
            unsigned char* out = target8 + size_t(y) * width * 3;
            for (int x = 0; x < width; ++x, line += 3, out += 3) {
                out[0] = line[FI_RGBA_RED];
                out[1] = line[FI_RGBA_GREEN];
                out[2] = line[FI_RGBA_BLUE];
            }
        }
        written = 3;
    } else if (FIBITMAP* rgb16 = FreeImage_ConvertToRGB16(bitmap)) {
        for (int y = 0; y < height; ++y)
            std::memcpy(target16 + size_t(y) * width * 3, FreeImage_GetScanLine(rgb16, height - 1 - y),
                        size_t(width) * 6);
        FreeImage_Unload(rgb16);
        written = 6;
    }
    FreeImage_Unload(bitmap);
    return written;
}

}  // namespace

QString SystemTextureFolder()
{
    const QString overridden = qEnvironmentVariable("NEVKO_TEXTURES_DIR");
    if (!overridden.isEmpty())
        return WithSlash(overridden);
    // The settings folder ends in "settings/": its parent holds "textures/".
    QString settings = nevko::platform::programSettingsFolder();
    settings.chop(1);
    return settings.left(settings.lastIndexOf(QLatin1Char('/')) + 1) + QStringLiteral("textures/");
}

STextureFolders TextureFolders(const QString& userFolder)
{
    const QString user = WithSlash(userFolder);
    return {user + QStringLiteral("Addons/textures/"), user + QStringLiteral("textures/"),
            SystemTextureFolder()};
}

QString FindTextureFile(const STextureFolders& folders, const QString& fileName, bool* isRaw)
{
    if (isRaw)
        *isRaw = false;
    QString base = fileName;
    base.remove(QStringLiteral(".dat"));
    for (const QString& folder : {folders.addon, folders.user, folders.system}) {
        // Preferred format first: the folder order still beats it (a raw file in the
        // add-on folder wins over a TIFF file in the user folder).
        for (const QString& candidate :
             {folder + base + QStringLiteral(".tif"), folder + base + QStringLiteral(".jpg"),
              folder + fileName}) {
            if (QFileInfo(candidate).isFile()) {
                if (isRaw)
                    *isRaw = candidate == folder + fileName;
                return candidate;
            }
        }
    }
    return QString();
}

float TextureProgressRatio()
{
    int needed = 0, held = 0;
    for (int slot = 0; slot < RZ_TEXTURE_SLOTS; ++slot) {
        needed += RZ_UI_GetTextureNeeded(slot) ? 1 : 0;
        held += RZ_UI_GetTexturePointer(slot) ? 1 : 0;
    }
    return float(held) / float(needed > 1 ? needed : 1);
}

STextureBlock ReadTextureFile(const STextureFolders& folders, const QString& fileName, int width,
                              int height, int itemSize, bool convertTo8Bit)
{
    STextureBlock block;
    if (width <= 0 || height <= 0 || itemSize <= 0)
        return block;
    const size_t pixels = size_t(width) * size_t(height);
    const size_t bytes = pixels * size_t(itemSize);
    auto* data = static_cast<unsigned char*>(std::calloc(bytes, 1));
    if (!data)
        return block;
    block = {data, width, height, itemSize};
    bool isRaw = false;
    const QString path = FindTextureFile(folders, fileName, &isRaw);
    const bool eightBit = convertTo8Bit && itemSize == 6;
    if (isRaw) {
        CopyRawFile(path, data, qint64(bytes));
    } else if (!path.isEmpty() && itemSize == 6) {
        // The image route always gives 16-bit RGB; an 8-bit file that is to end as 8-bit
        // goes straight into the smaller block.
        unsigned char* narrow = eightBit ? static_cast<unsigned char*>(std::malloc(pixels * 3)) : nullptr;
        if (ReadTextureImage(path, width, height, reinterpret_cast<unsigned short*>(data), narrow) == 3) {
            std::free(data);
            return {narrow, width, height, 3};
        }
        std::free(narrow);
    }
    if (eightBit) {
        // Each 8-bit channel is the high byte; without memory for it the block stays 16-bit.
        if (auto* narrow = static_cast<unsigned char*>(std::malloc(pixels * 3))) {
            const auto* wide = reinterpret_cast<const unsigned short*>(data);
            for (size_t i = 0; i < pixels * 3; ++i)
                narrow[i] = static_cast<unsigned char>(wide[i] >> 8);
            std::free(data);
            block = {narrow, width, height, 3};
        }
    }
    return block;
}

void InstallTextureBlock(int slot, int type, const STextureBlock& block)
{
    RZ_UI_FreeTextureData(slot);
    if (!block.data || slot < 0 || slot >= RZ_TEXTURE_SLOTS)
        return;
    RZ_textureTyp[slot] = type;
    RZ_UI_SetTextureData(slot, block.width, block.height, block.data, block.itemSize);
}

void LoadTexture(const STextureFolders& folders, const QString& fileName, int slot, int width,
                 int height, int itemSize, int type, int /*unused*/, int convertTo8Bit)
{
    if (!RZ_UI_GetTextureNeeded(slot))
        return;
    {
        RZ_LaunchGuard guard;
        if (!guard.acquired()) {
            RZ_LaunchGuardRefuse("LoadTexture", fileName.toUtf8().constData());
            return;
        }
        InstallTextureBlock(slot, type, ReadTextureFile(folders, fileName, width, height, itemSize,
                                                        convertTo8Bit != 0));
    }
    HDRProgressThread::AddMessage(1, TextureProgressRatio());
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}
