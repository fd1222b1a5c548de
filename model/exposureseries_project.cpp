// Series project data: the series' keys in a project's settings file and the buffer files
// of its exposures in the project's data folder.
//
// Keys: "ExposureSeries/Size", "Width", "Height", "WidthPrev", "HeightPrev",
// "ScalingFactor" and, per exposure i, "Exposure%04i/FileName", "FilePath", "Active",
// "Master", "Dark", "Flat", "Synthetic", "GlobalWeight", "ExposureValue", "AvgLuminance".
// Two further keys record the stored form of the buffer files ("ExposureSeries/
// BufferCompression": 1 packed, 0 raw; "ExposureSeries/BufferSaveMode": the transform flag
// word of the colour files); projects without them are read with the current settings.
//
// Files: "CMap%04i.dat" (full-size RGB16 colour buffer, not for synthetic exposures) and
// "MWMap%04i.dat" (full-size manual weight map), written and read by job threads, one job
// per exposure. Raw form: exactly the buffer's bytes. Packed form: the number of unpacked
// bytes as 4 big-endian bytes, then a zlib stream (the layout of Qt's qCompress).
//
// Checksums: "ExposureSeries/CMap%04iCrc32" and "ExposureSeries/MWMap%04iCrc32" hold the
// CRC-32 of every byte of each buffer file as saved; a load checks a file against its key
// when the project has one (projects saved without them still load).
//
// Project files are outside input: the settings file must be readable and hold
// "ExposureSeries/Size", every float key must be finite and in its range, counts and sizes
// are checked before anything is allocated, buffer files are never read past their data, and a project is loaded into new
// exposures that replace the series' own only when everything was read.
#include "model/exposureseries.h"

#include "engine/RZ_calc.h"
#include "model/alignmentthreads.h"
#include "platform/checkedsave.h"
#include "runtime/hdrprogresswindow.h"
#include "runtime/translate.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStringList>
#include <QVariant>
#include <QtConcurrent/QtConcurrentMap>
#include <QtEndian>

#include <zlib.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <vector>

namespace {

constexpr uint32_t kCategorySave = 9;   // saving a project
constexpr uint32_t kCategoryLoad = 10;  // loading a project

// Largest side the engine works with (RZ_UI_CalcImageSize fits pictures into it).
constexpr unsigned kMaxSide = 16383;
// The packed form stores the unpacked byte count in 32 bits.
constexpr uint64_t kMaxPackedBytes = 0xffffffffu;
// zlib counts its windows in 32-bit units; file reads and packed output go through
// windows of this size.
constexpr size_t kZlibWindow = size_t(1) << 30;
constexpr size_t kIoChunk = size_t(1) << 20;
constexpr size_t kWriteChunk = size_t(64) << 20;

const char* const kKeyFormPacked = "ExposureSeries/BufferCompression";
const char* const kKeyFormFlags = "ExposureSeries/BufferSaveMode";
const char* const kKeyLayoutCrc = "ExposureSeries/LayoutCrc32";

std::atomic<int> g_iProjectSaveMode{0};

QString ColourFile(const QString& dataPath, int i)
{
    return dataPath + QDir::separator() + QString::asprintf("CMap%04i.dat", i);
}

QString MapFile(const QString& dataPath, int i)
{
    return dataPath + QDir::separator() + QString::asprintf("MWMap%04i.dat", i);
}

QString ExposureKey(int i, const char* name)
{
    return QString::asprintf("Exposure%04i/", i) + QLatin1String(name);
}

void PrintHeadline(const char* title)
{
    std::printf("%s\n%s\n", std::string(61, '_').c_str(), title);
    std::fflush(stdout);
}

// ---- raw and packed buffer files ----------------------------------------------------------

// CRC-32 of the bytes handed to it, in pieces of any size.
void AddCrc(quint32* crc, const unsigned char* data, uint64_t bytes)
{
    if (!crc)
        return;
    uLong value = *crc;
    while (bytes > 0) {
        const uInt piece = (uInt)std::min<uint64_t>(bytes, kZlibWindow);
        value = crc32(value, data, piece);
        data += piece;
        bytes -= piece;
    }
    *crc = (quint32)value;
}

bool WriteAll(nevko::platform::CCheckedSaveFile& file, const unsigned char* data, uint64_t bytes,
              quint32* crc)
{
    while (bytes > 0) {
        const qint64 piece = (qint64)std::min<uint64_t>(bytes, kWriteChunk);
        if (!file.Write(data, piece))
            return false;
        AddCrc(crc, data, (uint64_t)piece);
        data += piece;
        bytes -= (uint64_t)piece;
    }
    return true;
}

// Reads bytes into out; a null out reads them through a window and drops them (a check).
bool ReadAll(QFile& file, unsigned char* out, uint64_t bytes, quint32* crc)
{
    std::unique_ptr<unsigned char[]> window;
    if (!out) {
        window.reset(new (std::nothrow) unsigned char[kIoChunk]);
        if (!window)
            return false;
    }
    while (bytes > 0) {
        const qint64 piece = (qint64)std::min<uint64_t>(bytes, out ? kWriteChunk : kIoChunk);
        unsigned char* target = out ? out : window.get();
        const qint64 got = file.read(reinterpret_cast<char*>(target), piece);
        if (got <= 0)
            return false;
        AddCrc(crc, target, (uint64_t)got);
        if (out)
            out += got;
        bytes -= (uint64_t)got;
    }
    return true;
}

// Streams the zlib compression of data into file. An EDataBufferResult.
int WriteDeflated(nevko::platform::CCheckedSaveFile& file, const unsigned char* data, uint64_t bytes, int level,
                  quint32* crc)
{
    z_stream zs;
    std::memset(&zs, 0, sizeof(zs));
    const int init = deflateInit(&zs, std::clamp(level, 0, 9));
    if (init != Z_OK)
        return init == Z_MEM_ERROR ? CExposureSeries::kDataBufferNoMemory
                                   : CExposureSeries::kDataBufferWriteFailed;
    std::unique_ptr<unsigned char[]> window(new (std::nothrow) unsigned char[kIoChunk]);
    if (!window) {
        deflateEnd(&zs);
        return CExposureSeries::kDataBufferNoMemory;
    }
    uint64_t handed = 0;
    int result = CExposureSeries::kDataBufferOk;
    int ret = Z_OK;
    while (ret != Z_STREAM_END) {
        if (zs.avail_in == 0 && handed < bytes) {
            const size_t piece = (size_t)std::min<uint64_t>(bytes - handed, kZlibWindow);
            zs.next_in = const_cast<Bytef*>(data + handed);
            zs.avail_in = (uInt)piece;
            handed += piece;
        }
        zs.next_out = window.get();
        zs.avail_out = (uInt)kIoChunk;
        ret = deflate(&zs, handed == bytes ? Z_FINISH : Z_NO_FLUSH);
        if (ret == Z_STREAM_ERROR) {
            result = CExposureSeries::kDataBufferWriteFailed;
            break;
        }
        if (!WriteAll(file, window.get(), kIoChunk - zs.avail_out, crc)) {
            result = CExposureSeries::kDataBufferWriteFailed;
            break;
        }
    }
    deflateEnd(&zs);
    return result;
}

// Inflates the zlib stream at the file's position. The first `bytes` bytes of the result go
// to out (dropped as well when out is null), further bytes are checked and dropped. `stored` is the count the file announces:
// the stream must unpack to exactly that many bytes (it is never unpacked further).
int ReadInflated(QFile& file, unsigned char* out, uint64_t bytes, uint64_t stored,
                 quint32* crc)
{
    z_stream zs;
    std::memset(&zs, 0, sizeof(zs));
    const int init = inflateInit(&zs);
    if (init != Z_OK)
        return init == Z_MEM_ERROR ? CExposureSeries::kDataBufferNoMemory
                                   : CExposureSeries::kDataBufferReadFailed;
    std::unique_ptr<unsigned char[]> input(new (std::nothrow) unsigned char[kIoChunk]);
    std::unique_ptr<unsigned char[]> overflow(new (std::nothrow) unsigned char[kIoChunk]);
    if (!input || !overflow) {
        inflateEnd(&zs);
        return CExposureSeries::kDataBufferNoMemory;
    }
    uint64_t produced = 0;
    int result = CExposureSeries::kDataBufferOk;
    int ret = Z_OK;
    while (ret != Z_STREAM_END) {
        if (zs.avail_in == 0) {
            const qint64 got = file.read(reinterpret_cast<char*>(input.get()), (qint64)kIoChunk);
            if (got < 0) {
                result = CExposureSeries::kDataBufferReadFailed;
                break;
            }
            if (got == 0) {
                result = CExposureSeries::kDataBufferShort;  // the stream is cut off
                break;
            }
            AddCrc(crc, input.get(), (uint64_t)got);
            zs.next_in = input.get();
            zs.avail_in = (uInt)got;
        }
        uInt window;
        if (produced < bytes && out) {
            zs.next_out = out + produced;
            window = (uInt)std::min<uint64_t>(bytes - produced, kZlibWindow);
        } else {
            zs.next_out = overflow.get();
            window = (uInt)kIoChunk;
        }
        zs.avail_out = window;
        ret = inflate(&zs, Z_NO_FLUSH);
        produced += window - zs.avail_out;
        if (produced > stored) {
            result = CExposureSeries::kDataBufferCorrupt;  // more than the file announces
            break;
        }
        if (ret == Z_BUF_ERROR && zs.avail_in == 0)
            continue;  // needs more input
        if (ret == Z_MEM_ERROR) {
            result = CExposureSeries::kDataBufferNoMemory;
            break;
        }
        if (ret != Z_OK && ret != Z_STREAM_END) {
            result = CExposureSeries::kDataBufferCorrupt;
            break;
        }
    }
    const bool trailing = zs.avail_in > 0 || !file.atEnd();
    inflateEnd(&zs);
    if (result != CExposureSeries::kDataBufferOk)
        return result;
    if (produced != stored)
        return CExposureSeries::kDataBufferCorrupt;
    return stored > bytes || trailing ? CExposureSeries::kDataBufferOversize
                                      : CExposureSeries::kDataBufferOk;
}

// ---- project keys -------------------------------------------------------------------------

// Whole number under key: `fallback` when absent; false for text that is not one.
bool ReadInteger(const QSettings& settings, const QString& key, qint64 fallback, qint64* out)
{
    if (!settings.contains(key)) {
        *out = fallback;
        return true;
    }
    bool ok = false;
    *out = settings.value(key).toLongLong(&ok);
    return ok;
}

// Float under key: 0 when absent; false (with the reason) for text that is no number, a
// value that is not finite or one outside [low, high].
bool ReadFloat(const QSettings& settings, const QString& key, float low, float high, float* out,
               QString* problem)
{
    *out = 0.0f;
    if (!settings.contains(key))
        return true;
    bool ok = false;
    const QString text = settings.value(key).toString();
    const float value = text.trimmed().toFloat(&ok);
    if (!ok || !std::isfinite(value) || value < low || value > high) {
        *problem = Tr("CExposureSeries", "Ungültiger Wert in der Projektdatei:") +
                   QStringLiteral(" %1 = %2").arg(key, text.left(40));
        return false;
    }
    *out = value;
    return true;
}

// Ranges of the float keys: the re-exposure value (0.5 unchanged, -1 a synthetic copy's
// default; the re-exposure curve has no value from 1.5 on), the global weight (-1 marks
// "not set"), the average luminance and the preview scaling factor.
constexpr float kExposureValueRange[2] = {-1.0f, 1.0f};
constexpr float kGlobalWeightRange[2] = {-1.0f, 100.0f};
constexpr float kLuminanceRange[2] = {0.0f, 1.0f};
constexpr float kScalingRange[2] = {0.0f, 1.0f};

QString CrcKey(const char* file, int i)
{
    return QString::asprintf("ExposureSeries/%s%04iCrc32", file, i);
}

// CRC-32 of the keys that say how to read the buffer files: the count, the four sizes, the
// stored form and every exposure's synthetic flag, as values (so that the same numbers in
// other spelling give the same sum). Saving and loading both take it from the settings.
quint32 LayoutCrc(const QSettings& settings)
{
    QByteArray text;
    for (const char* key : {"ExposureSeries/Size", "ExposureSeries/Width", "ExposureSeries/Height",
                            "ExposureSeries/WidthPrev", "ExposureSeries/HeightPrev",
                            kKeyFormPacked, kKeyFormFlags}) {
        qint64 value = -1;  // absent
        if (!ReadInteger(settings, QLatin1String(key), -1, &value))
            value = -2;     // no number
        text += QByteArray(key) + '=' + QByteArray::number(value) + '\n';
    }
    qint64 count = 0;
    if (!ReadInteger(settings, QStringLiteral("ExposureSeries/Size"), 0, &count))
        count = 0;
    count = std::clamp<qint64>(count, 0, CExposureSeries::kMaxExposures);
    for (int i = 0; i < count; ++i)
        text += settings.value(ExposureKey(i, "Synthetic"), false).toBool() ? '1' : '0';
    return (quint32)crc32(crc32(0L, Z_NULL, 0), reinterpret_cast<const Bytef*>(text.constData()),
                          (uInt)text.size());
}

// What the series keys of a project say, checked.
struct SLayout
{
    int count = 0;
    unsigned width = 0, height = 0, previewWidth = 0, previewHeight = 0;
    float scalingFactor = 0.0f;
    bool scalingValid = false;
    bool packed = false;  // form of the buffer files
    int flags = 0;
    bool programWritten = false;  // the checksum of the layout keys is there and right
};

// Reads and checks the series keys; on failure `problem` says why.
bool ReadLayout(const QSettings& settings, const QString& dataPath, SLayout* layout,
                QString* problem)
{
    // A settings file that could not be read, or one without the series' count (missing,
    // empty, a folder, not an INI file), is no project.
    const QFileInfo file(settings.fileName());
    if (settings.status() != QSettings::NoError ||
        (settings.format() == QSettings::IniFormat && !file.isFile()) ||
        !settings.contains(QStringLiteral("ExposureSeries/Size"))) {
        *problem = Tr("CExposureSeries", "Projektdatei fehlt, ist leer oder nicht lesbar:") +
                   QLatin1Char(' ') + file.fileName();
        return false;
    }
    qint64 count = 0;
    if (!ReadInteger(settings, QStringLiteral("ExposureSeries/Size"), 0, &count) || count < 0) {
        *problem = Tr("CExposureSeries", "Ungültige Anzahl Bilder in der Projektdatei:") +
                   QLatin1Char(' ') +
                   settings.value(QStringLiteral("ExposureSeries/Size")).toString();
        return false;
    }
    // A series never holds more than kMaxExposures: a larger count loads the first ones.
    layout->count = (int)std::min<qint64>(count, CExposureSeries::kMaxExposures);

    qint64 w = 0, h = 0, pw = 0, ph = 0;
    const bool read =
        ReadInteger(settings, QStringLiteral("ExposureSeries/Width"), 0, &w) &&
        ReadInteger(settings, QStringLiteral("ExposureSeries/Height"), 0, &h) &&
        ReadInteger(settings, QStringLiteral("ExposureSeries/WidthPrev"), 0, &pw) &&
        ReadInteger(settings, QStringLiteral("ExposureSeries/HeightPrev"), 0, &ph);
    if (layout->count > 0) {
        // Sizes matter only when there are pictures: the first picture of a series is at
        // least kMinFirstSide on each side, the engine works up to kMaxSide, and a preview
        // is never larger than the picture.
        const bool fits = read && w >= CExposureSeries::kMinFirstSide && w <= kMaxSide &&
                          h >= CExposureSeries::kMinFirstSide && h <= kMaxSide && pw >= 1 &&
                          pw <= w && ph >= 1 && ph <= h;
        if (!fits) {
            *problem = Tr("CExposureSeries", "Ungültige Bildgröße in der Projektdatei:") +
                       QString::asprintf(" %lldx%lld (%lldx%lld)", (long long)w, (long long)h,
                                         (long long)pw, (long long)ph);
            return false;
        }
        layout->width = (unsigned)w;
        layout->height = (unsigned)h;
        layout->previewWidth = (unsigned)pw;
        layout->previewHeight = (unsigned)ph;
    }

    if (!ReadFloat(settings, QStringLiteral("ExposureSeries/ScalingFactor"), kScalingRange[0],
                   kScalingRange[1], &layout->scalingFactor, problem))
        return false;
    layout->scalingValid = layout->scalingFactor > 0.0f;

    // Stored form; projects without it are read with the current settings.
    qint64 packed = 0, flags = 0;
    const bool formRead =
        ReadInteger(settings, QLatin1String(kKeyFormPacked),
                    RZ_UI_GetBufferCompressionMode() != 0 ? 1 : 0, &packed) &&
        ReadInteger(settings, QLatin1String(kKeyFormFlags), CExposureSeries::GetProjectSaveMode(),
                    &flags);
    // Flags: bits 1, 2, 4, 8 of the buffer transform, the two block transforms never together.
    if (!formRead || packed < 0 || packed > 1 || flags < 0 || flags > 15 ||
        (flags & (RZ_COMPRESS_DCT | RZ_COMPRESS_DCTZIGZAG)) ==
            (RZ_COMPRESS_DCT | RZ_COMPRESS_DCTZIGZAG)) {
        *problem = Tr("CExposureSeries", "Unbekanntes Speicherformat in der Projektdatei");
        return false;
    }
    layout->packed = packed != 0;
    layout->flags = (int)flags;

    // The keys that say how to read the buffer files must be those the program wrote.
    // Projects saved before the checksum existed have none and are read as they are: their
    // buffer files are still checked against the sizes and their own checksums.
    if (settings.contains(QLatin1String(kKeyLayoutCrc))) {
        bool ok = false;
        const quint32 stored = settings.value(QLatin1String(kKeyLayoutCrc)).toString().toUInt(&ok);
        if (!ok || stored != LayoutCrc(settings)) {
            *problem =
                Tr("CExposureSeries", "Die Angaben zu den Bilddaten in der Projektdatei sind beschädigt");
            return false;
        }
        layout->programWritten = true;
    }
    // No pictures: only a project the program saved empty (then no buffer file is left);
    // anything else would replace the open series with nothing.
    if (count == 0 && (!layout->programWritten || QFileInfo::exists(ColourFile(dataPath, 0)) ||
                       QFileInfo::exists(MapFile(dataPath, 0)))) {
        *problem = Tr("CExposureSeries", "Ungültige Anzahl Bilder in der Projektdatei:") +
                   QLatin1Char(' ') +
                   settings.value(QStringLiteral("ExposureSeries/Size")).toString();
        return false;
    }
    return true;
}

// Texts for the buffer files of exposure i after reading them: `bits` the reading job's
// EBufferJobResult bits, the CRC-32 of the bytes read from the colour and the map file.
// A file whose bytes differ from its checksum key is damaged; one longer than its picture
// does not belong to these keys. Empty when both files are right.
QStringList BufferProblems(const QSettings& settings, int i, bool synthetic, int bits,
                           quint32 colourCrc, quint32 mapCrc)
{
    using S = CExposureSeries;
    const QString colour = QString::asprintf("CMap%04i.dat", i);
    const QString map = QString::asprintf("MWMap%04i.dat", i);
    QStringList failed, oversize;
    if (bits & S::kBufferJobColourFailed)
        failed << colour;
    if (bits & S::kBufferJobMapFailed)
        failed << map;
    if (bits & S::kBufferJobColourOversize)
        oversize << colour;
    if (bits & S::kBufferJobMapOversize)
        oversize << map;
    const QString colourKey = CrcKey("CMap", i), mapKey = CrcKey("MWMap", i);
    if (!(bits & (S::kBufferJobColourFailed | S::kBufferJobColourOversize)) && !synthetic &&
        settings.contains(colourKey) && settings.value(colourKey).toUInt() != colourCrc)
        failed << colour;
    if (!(bits & (S::kBufferJobMapFailed | S::kBufferJobMapOversize)) &&
        settings.contains(mapKey) && settings.value(mapKey).toUInt() != mapCrc)
        failed << map;
    QStringList texts;
    for (const QString& name : failed)
        texts << name + QStringLiteral(": ") +
                     Tr("CExposureSeries", "Datei fehlt, ist zu kurz oder beschädigt");
    for (const QString& name : oversize)
        texts << name + QStringLiteral(": ") +
                     Tr("CExposureSeries", "Datei enthält mehr Daten als erwartet");
    return texts;
}

// Sets the compression setting and the project save mode that the buffer jobs read to the
// stored form of a project for the time of a load, and puts both back afterwards.
class CStoredFormScope
{
public:
    CStoredFormScope(bool packed, int flags)
        : m_iPacked(RZ_UI_GetBufferCompressionMode()),
          m_iFlags(CExposureSeries::GetProjectSaveMode())
    {
        RZ_UI_SetBufferCompressionMode(packed ? 1 : 0);
        CExposureSeries::SetProjectSaveMode(flags);
    }
    ~CStoredFormScope()
    {
        RZ_UI_SetBufferCompressionMode(m_iPacked);
        CExposureSeries::SetProjectSaveMode(m_iFlags);
    }
    CStoredFormScope(const CStoredFormScope&) = delete;
    CStoredFormScope& operator=(const CStoredFormScope&) = delete;

private:
    int m_iPacked;
    int m_iFlags;
};

// Exposures being loaded; deleted unless handed over.
struct SLoadedExposures
{
    std::vector<CExposure*> list;
    ~SLoadedExposures()
    {
        for (CExposure* e : list)
            delete e;
    }
};

// Memory a loaded series needs: full and preview buffers (6 bytes per pixel) and weight
// maps (2 + 2) of every exposure, and the display scratch (4 bytes per full pixel).
uint64_t LoadBytes(const SLayout& layout)
{
    const uint64_t full = (uint64_t)layout.width * layout.height;
    const uint64_t preview = (uint64_t)layout.previewWidth * layout.previewHeight;
    return (uint64_t)layout.count * (full + preview) * 10 + full * 4;
}

}  // namespace

// ---- process-wide save mode ----------------------------------------------------------------

void CExposureSeries::SetProjectSaveMode(int flags)
{
    g_iProjectSaveMode.store(flags);
}

int CExposureSeries::GetProjectSaveMode()
{
    return g_iProjectSaveMode.load();
}

// ---- buffer files -----------------------------------------------------------------------------

int CExposureSeries::SaveDataBuffer(const char* data, std::uint64_t byteCount, const QString& path,
                                    quint32* crc)
{
    if (crc)
        *crc = (quint32)crc32(0L, Z_NULL, 0);
    if (!data && byteCount > 0)
        return kDataBufferInvalid;
    const bool pack = RZ_UI_GetBufferCompressionMode() != 0;
    if (pack && byteCount > kMaxPackedBytes)
        return kDataBufferInvalid;
    nevko::platform::CCheckedSaveFile file(path);
    if (!file.Open())
        return kDataBufferOpenFailed;
    const unsigned char* bytes = reinterpret_cast<const unsigned char*>(data);
    int result = kDataBufferOk;
    if (pack) {
        unsigned char head[4];
        qToBigEndian<quint32>((quint32)byteCount, head);
        result = WriteAll(file, head, 4, crc)
                     ? WriteDeflated(file, bytes, byteCount, RZ_UI_GetCompressionLevel(), crc)
                     : kDataBufferWriteFailed;
    } else if (!WriteAll(file, bytes, byteCount, crc)) {
        result = kDataBufferWriteFailed;
    }
    if (result != kDataBufferOk) {
        file.Cancel();
        return result;
    }
    // The last flush, the sync and the size are checked before the old file is replaced.
    return file.Commit() ? kDataBufferOk : kDataBufferWriteFailed;
}

namespace {

// Reads a buffer file into out (a null out only reads and checks it). An EDataBufferResult.
int ReadBufferFile(unsigned char* out, std::uint64_t byteCount, const QString& path, quint32* crc)
{
    using S = CExposureSeries;
    if (crc)
        *crc = (quint32)crc32(0L, Z_NULL, 0);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return S::kDataBufferOpenFailed;
    const qint64 size = file.size();
    if (size < 0)
        return S::kDataBufferReadFailed;

    if (RZ_UI_GetBufferCompressionMode() == 0) {
        if ((uint64_t)size < byteCount)
            return S::kDataBufferShort;
        if (!ReadAll(file, out, byteCount, crc))
            return S::kDataBufferReadFailed;
        return (uint64_t)size > byteCount ? S::kDataBufferOversize : S::kDataBufferOk;
    }

    unsigned char head[4];
    if (size < 4)
        return S::kDataBufferShort;
    if (file.read(reinterpret_cast<char*>(head), 4) != 4)
        return S::kDataBufferReadFailed;
    AddCrc(crc, head, 4);
    const uint64_t stored = qFromBigEndian<quint32>(head);
    if (stored < byteCount)
        return S::kDataBufferShort;
    return ReadInflated(file, out, byteCount, stored, crc);
}

}  // namespace

int CExposureSeries::LoadDataBuffer(char* dst, std::uint64_t byteCount, const QString& path,
                                    quint32* crc)
{
    if (!dst && byteCount > 0) {
        if (crc)
            *crc = (quint32)crc32(0L, Z_NULL, 0);
        return kDataBufferInvalid;
    }
    return ReadBufferFile(reinterpret_cast<unsigned char*>(dst), byteCount, path, crc);
}

int CExposureSeries::CheckDataBuffer(std::uint64_t byteCount, const QString& path, quint32* crc)
{
    return ReadBufferFile(nullptr, byteCount, path, crc);
}

// ---- saving ---------------------------------------------------------------------------------

void CExposureSeries::SaveProject(QSettings& settings, const QString& dataPath) const
{
    m_bProjectError = false;
    m_strProjectError.clear();
    const double start = RZ_UI_GetActualTime();
    HDRProgressThread::AddMessage(kCategorySave, Tr("CExposureSeries", "Speichere Projektdatei."),
                                  0);

    const int count = std::min(GetCount(), (int)kMaxExposures);
    settings.setValue(QStringLiteral("ExposureSeries/Size"), (unsigned)count);
    settings.setValue(QStringLiteral("ExposureSeries/Width"), m_uiWidth);
    settings.setValue(QStringLiteral("ExposureSeries/Height"), m_uiHeight);
    settings.setValue(QStringLiteral("ExposureSeries/WidthPrev"), m_uiPreviewWidth);
    settings.setValue(QStringLiteral("ExposureSeries/HeightPrev"), m_uiPreviewHeight);
    settings.setValue(QStringLiteral("ExposureSeries/ScalingFactor"),
                      RZ_UI_GetPreviewScalingFactor());
    // The form the jobs below store the files in (they read the same two settings).
    settings.setValue(QLatin1String(kKeyFormPacked), RZ_UI_GetBufferCompressionMode() != 0 ? 1 : 0);
    settings.setValue(QLatin1String(kKeyFormFlags), GetProjectSaveMode());

    PrintHeadline("Save Project");
    RZ_ClearBuffer();
    const int threads = RZ_UI_getPossibleThreadsFromMemorySize(m_uiWidth, m_uiHeight, 14);
    if (RZ_UI_GetShowExecuteKernelOutput())
        std::printf("Using up to %d threads at 32BIT\n", threads);
    CAlignmentScheduler scheduler(threads);

    for (int i = 0; i < kMaxExposures; ++i) {
        // Files of a larger earlier series must not stay; the files of this series are
        // replaced only once their new content is complete (a failed write keeps them).
        if (i >= count) {
            QFile::remove(ColourFile(dataPath, i));
            QFile::remove(MapFile(dataPath, i));
            settings.remove(CrcKey("CMap", i));
            settings.remove(CrcKey("MWMap", i));
            continue;
        }
        CExposure* e = m_vecExposures[i];
        if (e->m_bSynthetic)
            QFile::remove(ColourFile(dataPath, i));
        settings.setValue(ExposureKey(i, "FileName"), e->m_strFileName);
        settings.setValue(ExposureKey(i, "FilePath"), e->m_strFilePath);
        settings.setValue(ExposureKey(i, "Active"), e->m_bActive);
        settings.setValue(ExposureKey(i, "Master"), e->m_bMaster);
        settings.setValue(ExposureKey(i, "Dark"), e->m_bDarkFrame);
        settings.setValue(ExposureKey(i, "Flat"), e->m_bFlatFrame);
        settings.setValue(ExposureKey(i, "Synthetic"), e->m_bSynthetic);
        settings.setValue(ExposureKey(i, "GlobalWeight"), e->m_fGlobalWeight);
        settings.setValue(ExposureKey(i, "ExposureValue"), e->m_fExposureValue);
        settings.setValue(ExposureKey(i, "AvgLuminance"), e->m_fAverageLuminance);

        CAlignmentThread* job = scheduler.Enqueue(eJobSaveBuffers);
        job->m_pExposure = e;
        job->m_sFile1 = ColourFile(dataPath, i);
        job->m_sFile2 = MapFile(dataPath, i);
        job->m_iIndex = i;
        HDRProgressThread::AddMessage(
            kCategorySave,
            Tr("CExposureSeries", "Belichtungsreihenbild wird komprimiert") +
                QString(" ... %1/%2").arg(i + 1).arg(count),
            0, 0.75f * (float)(i + 1) / (float)count);
    }

    // The keys that say how to read the files get their checksum.
    settings.setValue(QLatin1String(kKeyLayoutCrc), LayoutCrc(settings));

    HDRProgressThread::AddMessage(kCategorySave, Tr("CExposureSeries", "Bitte Geduld"), 1);
    scheduler.Process();

    const QString fileError = Tr("CExposureSeries", "Dateifehler:") + QLatin1Char(' ') +
                              Tr("CExposureSeries", "Eine Datei konnte nicht geschrieben werden");
    for (const CAlignmentThread* job : scheduler.Jobs()) {
        if (job->m_iResult != 0) {
            HDRProgressThread::AddMessage(kCategorySave, fileError, 2);
            m_bProjectError = true;
            m_strProjectError = fileError;
            settings.remove(CrcKey("CMap", job->m_iIndex));
            settings.remove(CrcKey("MWMap", job->m_iIndex));
            continue;
        }
        if (job->m_pExposure->m_bSynthetic)
            settings.remove(CrcKey("CMap", job->m_iIndex));
        else
            settings.setValue(CrcKey("CMap", job->m_iIndex), job->m_uCrc1);
        settings.setValue(CrcKey("MWMap", job->m_iIndex), job->m_uCrc2);
    }
    // The keys must reach the settings file as well, whole and synced to the disk.
    if (!nevko::platform::SyncSettingsChecked(settings)) {
        const QString keyError =
            Tr("CExposureSeries", "Dateifehler:") + QLatin1Char(' ') +
            Tr("CExposureSeries", "Die Projektdatei konnte nicht geschrieben werden");
        HDRProgressThread::AddMessage(kCategorySave, keyError, 2);
        m_bProjectError = true;
        m_strProjectError = keyError;
    }
    if (!m_bProjectError)
        HDRProgressThread::AddMessage(kCategorySave, Tr("CExposureSeries", "Projekt gespeichert"),
                                      0);

    std::printf("%11.4f ms Save Project time\n", RZ_UI_CalcTimeDifference(start));
    std::fflush(stdout);
}

// ---- checking and loading -------------------------------------------------------------------

bool CExposureSeries::CheckProject(const QSettings& settings, const QString& dataPath,
                                   QString* problem)
{
    SLayout layout;
    if (!ReadLayout(settings, dataPath, &layout, problem))
        return false;
    // The keys first (settings are read on this thread only).
    struct SFiles {
        int index = 0;
        bool synthetic = false;
        int bits = 0;
        quint32 colourCrc = 0, mapCrc = 0;
    };
    std::vector<SFiles> files((size_t)layout.count);
    for (int i = 0; i < layout.count; ++i) {
        float value = 0.0f;
        if (!ReadFloat(settings, ExposureKey(i, "GlobalWeight"), kGlobalWeightRange[0],
                       kGlobalWeightRange[1], &value, problem) ||
            !ReadFloat(settings, ExposureKey(i, "ExposureValue"), kExposureValueRange[0],
                       kExposureValueRange[1], &value, problem) ||
            !ReadFloat(settings, ExposureKey(i, "AvgLuminance"), kLuminanceRange[0],
                       kLuminanceRange[1], &value, problem))
            return false;
        files[(size_t)i].index = i;
        files[(size_t)i].synthetic = settings.value(ExposureKey(i, "Synthetic"), false).toBool();
    }
    // Then every buffer file, one exposure per task as a load reads them (no picture
    // buffer: the bytes are only counted and summed).
    const uint64_t pixels = (uint64_t)layout.width * layout.height;
    CStoredFormScope form(layout.packed, layout.flags);
    QtConcurrent::blockingMap(files, [&](SFiles& f) {
        if (!f.synthetic)
            f.bits |= ReadResultBits(CheckDataBuffer(pixels * 6, ColourFile(dataPath, f.index), &f.colourCrc),
                                     kBufferJobColourOversize, kBufferJobColourFailed);
        f.bits |= ReadResultBits(CheckDataBuffer(pixels * 2, MapFile(dataPath, f.index), &f.mapCrc),
                                 kBufferJobMapOversize, kBufferJobMapFailed);
    });
    for (const SFiles& f : files) {
        const QStringList texts =
            BufferProblems(settings, f.index, f.synthetic, f.bits, f.colourCrc, f.mapCrc);
        if (!texts.isEmpty()) {
            *problem = texts.first();
            return false;
        }
    }
    return true;
}


void CExposureSeries::LoadProject(QSettings& settings, const QString& dataPath)
{
    m_bProjectError = false;
    m_strProjectError.clear();
    const double start = RZ_UI_GetActualTime();
    HDRProgressThread::AddMessage(kCategoryLoad, Tr("CExposureSeries", "Lade Projektdatei."), 0);

    // Every failure posts its reason and the common line and leaves the series as it was.
    auto fail = [this](const QString& reason) {
        if (!reason.isEmpty())
            HDRProgressThread::AddMessage(kCategoryLoad, reason, 2);
        HDRProgressThread::AddMessage(kCategoryLoad,
                                      Tr("CExposureSeries", "Projekt could not be loaded"), 2);
        m_bProjectError = true;
        m_strProjectError =
            reason.isEmpty() ? Tr("CExposureSeries", "Projekt could not be loaded") : reason;
    };

    SLayout layout;
    QString problem;
    if (!ReadLayout(settings, dataPath, &layout, &problem)) {
        fail(problem);
        return;
    }
    const int n = layout.count;
    if (n == 0)
        HDRProgressThread::AddMessage(kCategoryLoad,
                                      Tr("CExposureSeries", "Das Projekt enthält keine Bilder."), 1);

    PrintHeadline("Load Project");
    RZ_ClearBuffer();

    if (n > 0) {
        float usableMB = 0.0f;
        RZ_UI_GetMemoryInformation(nullptr, &usableMB);
        if ((double)LoadBytes(layout) > (double)usableMB * 1048576.0) {
            fail(Tr("CExposureSeries", "Es steht nicht genug Arbeitsspeicher zur Verfügung."));
            return;
        }
    }

    // Exposures and their buffers, built beside the series.
    SLoadedExposures loaded;
    loaded.list.reserve((size_t)n);
    CExposure* master = nullptr;
    for (int i = 0; i < n; ++i) {
        CExposure* e = new CExposure();
        loaded.list.push_back(e);
        e->m_strFileName = settings.value(ExposureKey(i, "FileName")).toString();
        e->m_strFilePath = settings.value(ExposureKey(i, "FilePath")).toString();
        e->m_bActive = settings.value(ExposureKey(i, "Active"), false).toBool();
        e->m_bMaster = settings.value(ExposureKey(i, "Master"), false).toBool();
        e->m_bDarkFrame = settings.contains(ExposureKey(i, "Dark")) &&
                          settings.value(ExposureKey(i, "Dark")).toBool();
        e->m_bFlatFrame = settings.contains(ExposureKey(i, "Flat")) &&
                          settings.value(ExposureKey(i, "Flat")).toBool();
        e->m_bSynthetic = settings.value(ExposureKey(i, "Synthetic"), false).toBool();
        if (!ReadFloat(settings, ExposureKey(i, "GlobalWeight"), kGlobalWeightRange[0],
                       kGlobalWeightRange[1], &e->m_fGlobalWeight, &problem) ||
            !ReadFloat(settings, ExposureKey(i, "ExposureValue"), kExposureValueRange[0],
                       kExposureValueRange[1], &e->m_fExposureValue, &problem) ||
            !ReadFloat(settings, ExposureKey(i, "AvgLuminance"), kLuminanceRange[0],
                       kLuminanceRange[1], &e->m_fAverageLuminance, &problem)) {
            fail(problem);
            return;
        }
        e->m_uiWidth = layout.width;
        e->m_uiHeight = layout.height;
        e->m_uiPreviewWidth = layout.previewWidth;
        e->m_uiPreviewHeight = layout.previewHeight;
        if (!e->CreateBuffer()) {
            fail(QString());
            return;
        }
        e->ClearBuffer();
        if (e->m_bMaster)
            master = e;  // the last one wins; flags stay as stored
    }

    {
        CStoredFormScope form(layout.packed, layout.flags);
        const int threads = RZ_UI_getPossibleThreadsFromMemorySize(layout.width, layout.height, 14);
        if (RZ_UI_GetShowExecuteKernelOutput())
            std::printf("Using up to %d threads at 32BIT\n", threads);
        CAlignmentScheduler scheduler(threads);
        for (int i = 0; i < n; ++i) {
            CAlignmentThread* job = scheduler.Enqueue(eJobLoadBuffers);
            job->m_pExposure = loaded.list[(size_t)i];
            job->m_sFile1 = ColourFile(dataPath, i);
            job->m_sFile2 = MapFile(dataPath, i);
            job->m_iIndex = i;
            HDRProgressThread::AddMessage(
                kCategoryLoad,
                Tr("CExposureSeries", "Belichtungsreihenbild wird dekomprimiert") +
                    QString(" ... %1/%2").arg(i + 1).arg(n),
                0, 0.8f * (float)(i + 1) / (float)n);
        }
        HDRProgressThread::AddMessage(kCategoryLoad, Tr("CExposureSeries", "Bitte Geduld"), 1);
        scheduler.Process();

        QString firstError;
        for (const CAlignmentThread* job : scheduler.Jobs()) {
            for (const QString& text :
                 BufferProblems(settings, job->m_iIndex, job->m_pExposure->m_bSynthetic,
                                job->m_iResult, job->m_uCrc1, job->m_uCrc2)) {
                HDRProgressThread::AddMessage(kCategoryLoad, text, 2);
                if (firstError.isEmpty())
                    firstError = text;
            }
        }
        if (!firstError.isEmpty()) {
            fail(QString());
            m_strProjectError = firstError;
            return;
        }
    }

    HDRProgressThread::AddMessage(kCategoryLoad, Tr("CExposureSeries", "Erzeuge Previewbilder"), 0,
                                  0.8f);
    std::printf("%11.4f ms time for Load\n", RZ_UI_CalcTimeDifference(start));
    const double zoomStart = RZ_UI_GetActualTime();
    {
        CAlignmentScheduler scheduler(
            RZ_UI_getPossibleThreadsFromMemorySize(layout.width, layout.height, 1));
        for (CExposure* e : loaded.list)
            scheduler.Enqueue(eJobProjectPreview)->m_pExposure = e;
        scheduler.Process();
    }

    // Everything was read: the loaded exposures replace the series' own.
    for (CExposure* e : m_vecExposures)
        delete e;
    m_vecExposures.clear();
    for (CExposure* e : loaded.list)
        m_vecExposures.append(e);
    loaded.list.clear();
    m_pMaster = master;
    if (n > 0) {
        m_uiWidth = layout.width;
        m_uiHeight = layout.height;
        m_uiPreviewWidth = layout.previewWidth;
        m_uiPreviewHeight = layout.previewHeight;
    }
    // The result buffers belong to the pictures replaced; the next fusion makes new ones.
    std::free(m_pBuffer);
    m_pBuffer = nullptr;
    std::free(m_pPreviewBuffer);
    m_pPreviewBuffer = nullptr;
    m_State.Clear();
    if (layout.scalingValid)
        RZ_UI_SetPreviewScalingFactor(layout.scalingFactor);
    else if (n > 0)
        RZ_UI_SetPreviewScalingFactor(RZ_UI_GetPreviewScalingFactorFromResolution(
            (int)layout.width, (int)layout.height, (int)layout.previewWidth,
            (int)layout.previewHeight));

    HDRProgressThread::AddMessage(kCategoryLoad,
                                  Tr("CExposureSeries", "Erzeuge synthetische Bilder"), 0, 0.92f);
    UpdateSynthetics();

    HDRProgressThread::AddMessage(kCategoryLoad, Tr("CExposureSeries", "Projekt geladen"), 0, 1.0f);
    std::printf("%11.4f ms Zoom Previews\n", RZ_UI_CalcTimeDifference(zoomStart));
    std::fflush(stdout);
}
