#include "model/textureloader.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <cstdlib>
#include <cstring>

#include "engine/core/RZ_convert.h"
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

// Replaces a 16-bit RGB slot by its 8-bit form; keeps it when the buffer cannot be had.
void ConvertSlotTo8Bit(int slot)
{
    void* source = RZ_UI_GetTexturePointer(slot);
    const int width = RZ_UI_GetTextureSizeX(slot);
    const int height = RZ_UI_GetTextureSizeY(slot);
    if (!source || RZ_UI_GetTextureItemsize(slot) != 6)
        return;
    auto* target = static_cast<unsigned char*>(std::malloc(size_t(width) * size_t(height) * 3));
    if (!target)
        return;
    RZ_UI_ConvertRGB48toRGB888(width, height, static_cast<const unsigned short*>(source), target);
    std::free(source);
    RZ_UI_SetTextureData(slot, width, height, target, 3);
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
        RZ_UI_AllocTextureData(slot, width, height, itemSize, type);
        auto* pixels = static_cast<unsigned char*>(RZ_UI_GetTexturePointer(slot));
        if (pixels) {
            const qint64 bytes = qint64(width) * height * itemSize;
            std::memset(pixels, 0, size_t(bytes));
            bool isRaw = false;
            const QString path = FindTextureFile(folders, fileName, &isRaw);
            if (isRaw) {
                CopyRawFile(path, pixels, bytes);
            } else if (!path.isEmpty() && itemSize == 6) {
                // The image route always writes 16-bit RGB.
                LoadImageToRGB48Buffer(path, width, height, reinterpret_cast<unsigned short*>(pixels));
            }
            if (convertTo8Bit)
                ConvertSlotTo8Bit(slot);
        }
    }
    HDRProgressThread::AddMessage(1, TextureProgressRatio());
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}
