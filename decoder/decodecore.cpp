// Decoding core (see decodecore.h).
#include "decoder/decodecore.h"
#include "decoder/decodeprotocol.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cctype>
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

// A file being decoded: notes when the reader asks for bytes and gets none, which a
// complete file never makes it do (readers that read ahead get a short read at the end,
// never an empty one; the streaming readers of DecodeImage are the exception).
struct SWatchedFile {
    FILE* file = nullptr;
    bool readPastEnd = false;
};
unsigned WatchedReadProc(void* buffer, unsigned size, unsigned count, fi_handle handle)
{
    SWatchedFile* watched = static_cast<SWatchedFile*>(handle);
    const size_t read = std::fread(buffer, size, count, watched->file);
    if (read == 0 && size > 0 && count > 0)
        watched->readPastEnd = true;
    return static_cast<unsigned>(read);
}
int WatchedSeekProc(fi_handle handle, long offset, int origin)
{
    return std::fseek(static_cast<SWatchedFile*>(handle)->file, offset, origin);
}
long WatchedTellProc(fi_handle handle) { return std::ftell(static_cast<SWatchedFile*>(handle)->file); }

// Little- and big-endian fields of the file's first bytes; 0 beyond them.
unsigned Byte(const std::string& head, int at)
{
    return at >= 0 && at < static_cast<int>(head.size()) ? static_cast<unsigned char>(head[at]) : 0u;
}
unsigned Le16(const std::string& head, int at) { return Byte(head, at) | Byte(head, at + 1) << 8; }
unsigned Be16(const std::string& head, int at) { return Byte(head, at) << 8 | Byte(head, at + 1); }
std::uint32_t Le32(const std::string& head, int at)
{
    return Le16(head, at) | static_cast<std::uint32_t>(Le16(head, at + 2)) << 16;
}

// Offset of a TGA file's picture data: its header, image ID and colour map come first.
std::uint64_t TgaPixelStart(const std::string& head)
{
    return 18 + Byte(head, 0) + std::uint64_t(Le16(head, 5)) * ((Byte(head, 7) + 7u) / 8u);
}

// Bytes of the encoded data of a PCX file that its run lengths cover, walked from the
// end of its header; true when they reach the `needed` bytes of its picture.
bool PcxRunsComplete(FILE* file, std::uint64_t needed)
{
    if (std::fseek(file, 128, SEEK_SET) != 0)
        return false;
    std::uint64_t decoded = 0;
    unsigned char buffer[65536];
    bool valueDue = false;  // a run's count was read, its value byte not yet
    for (;;) {
        const size_t got = std::fread(buffer, 1, sizeof(buffer), file);
        if (got == 0)
            return false;
        size_t i = 0;
        if (valueDue) {
            valueDue = false;
            ++i;
        }
        for (; i < got; ++i) {
            if (decoded >= needed)
                return true;
            if ((buffer[i] & 0xC0) == 0xC0) {
                decoded += buffer[i] & 0x3F;
                if (++i == got)
                    valueDue = true;
            } else {
                decoded += 1;
            }
        }
        if (decoded >= needed && !valueDue)
            return true;
    }
}

// True when the run-length packets of a TGA file, walked from `start` (the end of its
// header, ID and colour map), cover `pixels` pixels of `pixelBytes` bytes each within its
// `fileBytes`. FreeImage's reader cannot tell: near the end it seeks back and reads the
// tail again, so a file cut after whole raw packets never gives it an empty read, and the
// stale bytes in its cache fill the missing rows.
bool TgaRunsComplete(FILE* file, std::uint64_t fileBytes, std::uint64_t start, std::uint64_t pixelBytes,
                     std::uint64_t pixels)
{
    // The packet headers are read through a window of the file, refilled where the next
    // one lies outside it (one read per window, not one per packet).
    unsigned char window[65536];
    std::uint64_t windowStart = 0, windowBytes = 0;
    std::uint64_t at = start, decoded = 0;
    while (decoded < pixels) {
        if (at >= fileBytes)
            return false;
        if (at < windowStart || at >= windowStart + windowBytes) {
            if (std::fseek(file, static_cast<long>(at), SEEK_SET) != 0)
                return false;
            windowStart = at;
            windowBytes = std::fread(window, 1, sizeof(window), file);
            if (windowBytes == 0)
                return false;
        }
        const unsigned packet = window[at - windowStart];
        const std::uint64_t count = (packet & 0x7Fu) + 1u;
        at += 1 + ((packet & 0x80u) ? pixelBytes : count * pixelBytes);
        decoded += count;
    }
    return at <= fileBytes;
}

// The reason given for a decode that read past the end of its file.
const char kEndsInsideData[] = "the file ends inside its picture data";

// Messages of a decode that mean missing or truncated data (JPEG's are left out: libjpeg
// warns the same way about valid progressive files whose later scans are left empty).
bool IsTruncationMessage(int format, const std::string& text)
{
    if (format == FIF_JPEG)
        return false;
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (const char* word : {"corrupt", "truncat", "premature", "end of file", "eof ", "eof in", "read error",
                             "unexpected end"})
        if (lower.find(word) != std::string::npos)
            return true;
    return false;
}

// Formats that the fallback reader takes over when FreeImage refuses a valid file, with
// the reader's format name: Debian's FreeImage refuses BMP files with the V4 and V5 headers.
const char* FallbackFormat(int format)
{
    return format == FIF_BMP ? "bmp" : nullptr;
}

// The fallback reader this process has (null: none, its files are answered with
// kProblemNeedsFallback).
std::atomic<FallbackDecoder> g_Fallback{nullptr};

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

int DetectImageFormat(int file, const std::string& name)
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
        const int byName = FreeImage_GetFIFFromFilename(name.c_str());
        if (IsOpenFilterFormat(byName))
            found = byName;
    }
    return found;
}

std::uint64_t MinimumFileBytes(int format, const std::string& head, unsigned width, unsigned height,
                               unsigned bpp)
{
    const std::uint64_t w = width, h = height, pixels = w * h;
    const std::uint64_t raw = (w * bpp + 7) / 8 * h;
    switch (format) {
    case FIF_BMP: {
        // The file's own depth (the fallback reader describes its pictures as 24 or 32 bits).
        const std::uint32_t headerSize = Le32(head, 14);
        const unsigned fileBpp = headerSize == 12 ? Le16(head, 24) : Le16(head, 28);
        const std::uint32_t compression = headerSize >= 40 ? Le32(head, 30) : 0;
        if (compression != 0 && compression != 3 && compression != 6)
            return 0;  // run lengths may skip rows and end the picture early
        const std::uint64_t line = (w * fileBpp + 7) / 8;
        const std::uint64_t pitch = (w * fileBpp + 31) / 32 * 4;
        // The last row's padding may be missing.
        return h == 0 ? 0 : std::uint64_t(Le32(head, 10)) + pitch * (h - 1) + line;
    }
    case FIF_TARGA: {
        const unsigned type = Byte(head, 2);
        const std::uint64_t pixelBytes = (Byte(head, 16) + 7u) / 8u;
        const std::uint64_t start = TgaPixelStart(head);
        if (type >= 9 && type <= 11)  // a run packet: one count byte and one pixel for up to 128 pixels
            return start + (pixels + 127) / 128 * (1 + pixelBytes);
        return start + pixels * pixelBytes;
    }
    case FIF_PCX: {
        const std::uint64_t data = std::uint64_t(Le16(head, 66)) * Byte(head, 65) * h;
        // Runs: two bytes for up to 63 bytes.
        return 128 + (Byte(head, 2) == 1 ? data * 2 / 63 : data);
    }
    case FIF_PPM:
    case FIF_PPMRAW:
    case FIF_PBM:
    case FIF_PBMRAW:
    case FIF_PGM:
    case FIF_PGMRAW: {
        const unsigned kind = Byte(head, 1);
        const std::uint64_t channels = (kind == '3' || kind == '6') ? 3 : 1;
        if (kind == '4')
            return (w + 7) / 8 * h;
        // Binary samples take a byte at least, plain ones a digit at least.
        return pixels * channels;
    }
    case FIF_PFM:
        return pixels * 4 * (Byte(head, 1) == 'F' ? 3 : 1);
    case FIF_PNG:
        return (raw + h) / 1032;  // deflate's best ratio, on the filtered rows
    case FIF_TIFF:
        // LZW and deflate stay below 1:4096; a fax-coded bilevel row takes a bit at least.
        return bpp <= 1 ? h / 8 : raw / 4096;
    case FIF_PSD:
    case FIF_PICT:
    case FIF_LBM:
        return raw / 128;  // PackBits: two bytes for up to 128 bytes
    case FIF_HDR:
        return h * 4 + pixels * 4 / 64;  // a scan-line header, then runs of up to 127 per component
    case FIF_SGI: {
        const std::uint64_t channels = std::max(1u, Be16(head, 10));
        if (Byte(head, 2) == 0)
            return 512 + pixels * channels * std::max(1u, Byte(head, 3));
        return 512 + h * channels * 8;  // the run-length offset and length tables
    }
    default:
        return 0;
    }
}

bool ReadJpegFrame(int descriptor, unsigned* width, unsigned* height, unsigned* components)
{
    CFileStream stream(descriptor);
    FILE* file = stream.Get();
    if (!file)
        return false;
    bool found = false;
    unsigned char marker[4];
    if (std::fread(marker, 1, 2, file) == 2 && marker[0] == 0xFF && marker[1] == 0xD8) {
        for (;;) {
            int c = std::fgetc(file);
            while (c == 0xFF)
                c = std::fgetc(file);
            if (c == EOF || c == 0xDA || c == 0xD9)
                break;
            unsigned char length[2];
            if (std::fread(length, 1, 2, file) != 2)
                break;
            const long size = (length[0] << 8 | length[1]) - 2;
            const bool frame = c >= 0xC0 && c <= 0xCF && c != 0xC4 && c != 0xC8 && c != 0xCC;
            if (frame) {
                unsigned char sof[6];
                if (size >= 6 && std::fread(sof, 1, 6, file) == 6) {
                    *height = static_cast<unsigned>(sof[1] << 8 | sof[2]);
                    *width = static_cast<unsigned>(sof[3] << 8 | sof[4]);
                    *components = sof[5];
                    found = true;
                }
                break;
            }
            if (size < 0 || std::fseek(file, size, SEEK_CUR) != 0)
                break;
        }
    }
    return found;
}

bool IsMemoryMessage(const std::string& text)
{
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower.find("memory") != std::string::npos;
}

FIBITMAP* DecodeImage(int file, int format, int flags, int qtAllocationLimitMB,
                      std::vector<std::string>* warnings, std::uint32_t* problem)
{
    if (problem)
        *problem = kProblemNone;
    if (!IsOpenFilterFormat(format))
        return nullptr;
    const FREE_IMAGE_FORMAT fif = static_cast<FREE_IMAGE_FORMAT>(format);
    if (!FreeImage_FIFSupportsReading(fif))
        return nullptr;
    std::vector<std::string> collected;
    CWarningScope collect(&collected);
    CFileStream stream(file);
    SWatchedFile watched;
    watched.file = stream.Get();
    if (!watched.file) {
        if (warnings)
            warnings->push_back(std::string("cannot read the file: ") + std::strerror(errno));
        return nullptr;
    }
    std::fseek(watched.file, 0, SEEK_END);
    const std::uint64_t fileBytes = static_cast<std::uint64_t>(std::max(0L, std::ftell(watched.file)));
    std::fseek(watched.file, 0, SEEK_SET);
    std::string head(128, '\0');
    head.resize(std::fread(&head[0], 1, head.size(), watched.file));
    FreeImageIO io{WatchedReadProc, WriteProc, WatchedSeekProc, WatchedTellProc};

    // The picture has to fit the file: a header that claims more is refused here, and a
    // whole decode reads its header first where that is cheap, so that a tiny file
    // claiming a huge picture never reaches the decode.
    std::string refusal;
    auto plausible = [&](FIBITMAP* header) {
        const unsigned w = FreeImage_GetWidth(header), h = FreeImage_GetHeight(header);
        const std::uint64_t minimum = MinimumFileBytes(format, head, w, h, FreeImage_GetBPP(header));
        if (fileBytes < minimum) {
            refusal = std::to_string(fileBytes) + " bytes, a picture of " + std::to_string(w) + " x " +
                      std::to_string(h) + " pixels needs at least " + std::to_string(minimum);
            return false;
        }
        if (format == FIF_PCX && !PcxRunsComplete(watched.file, std::uint64_t(Le16(head, 66)) * Byte(head, 65) * h)) {
            refusal = kEndsInsideData;
            return false;
        }
        const unsigned tgaType = Byte(head, 2);
        if (format == FIF_TARGA && tgaType >= 9 && tgaType <= 11 &&
            !TgaRunsComplete(watched.file, fileBytes, TgaPixelStart(head), (Byte(head, 16) + 7u) / 8u,
                             std::uint64_t(Le16(head, 12)) * Le16(head, 14))) {
            refusal = kEndsInsideData;
            return false;
        }
        return true;
    };
    bool believable = true;
    const bool wholeDecode = !(flags & FIF_LOAD_NOPIXELS);
    if (wholeDecode && format != FIF_JPEG && FreeImage_FIFSupportsNoPixels(fif) &&
        MinimumFileBytes(format, head, 1, 1, 8) > 0) {
        std::fseek(watched.file, 0, SEEK_SET);
        if (FIBITMAP* header = FreeImage_LoadFromHandle(fif, &io, &watched, flags | FIF_LOAD_NOPIXELS)) {
            believable = plausible(header);
            FreeImage_Unload(header);
        }
        watched.readPastEnd = false;
        if (believable)
            collected.clear();  // the decode below says it again
    }
    FIBITMAP* bitmap = nullptr;
    if (believable) {
        std::fseek(watched.file, 0, SEEK_SET);
        bitmap = FreeImage_LoadFromHandle(fif, &io, &watched, flags);
        const char* fallbackFormat = bitmap ? nullptr : FallbackFormat(format);
        const FallbackDecoder fallback = g_Fallback.load();
        if (fallbackFormat && fallback) {
            watched.readPastEnd = false;
            const size_t before = collected.size();
            if (std::fseek(watched.file, 0, SEEK_SET) == 0)
                bitmap = fallback(watched.file, fallbackFormat, flags, qtAllocationLimitMB, &collected);
            // FreeImage's complaint was about a file the fallback read after all; the
            // fallback's own stay.
            if (bitmap)
                collected.erase(collected.begin(), collected.begin() + static_cast<std::ptrdiff_t>(before));
        } else if (fallbackFormat) {
            // This process has no fallback reader: the caller asks one that has.
            if (problem)
                *problem = kProblemNeedsFallback;
            if (warnings)
                warnings->insert(warnings->end(), collected.begin(), collected.end());
            return nullptr;
        }
        if (bitmap && !plausible(bitmap)) {
            FreeImage_Unload(bitmap);
            bitmap = nullptr;
        }
    }
    // JPEG 2000, JPEG XR and camera RAW readers stream until a read comes back empty, also
    // on complete files: for them only their own messages tell.
    const bool streamsToEnd = format == FIF_JP2 || format == FIF_JXR || format == FIF_RAW;
    if (bitmap && watched.readPastEnd && !streamsToEnd)
        refusal = kEndsInsideData;
    for (const std::string& text : collected)
        if (bitmap && refusal.empty() && IsTruncationMessage(format, text))
            refusal = text;
    if (!refusal.empty() && bitmap) {
        FreeImage_Unload(bitmap);
        bitmap = nullptr;
    }
    if (warnings)
        warnings->insert(warnings->end(), collected.begin(), collected.end());
    if (!refusal.empty()) {
        if (problem)
            *problem = kProblemIncomplete;
        if (warnings)
            warnings->insert(warnings->begin(), refusal);
    } else if (!bitmap) {
        for (const std::string& text : collected)
            if (problem && IsMemoryMessage(text))
                *problem = kProblemMemory;
    }
    return bitmap;
}

void PrepareDecoding()
{
    // glibc sets up its thread signals when the process starts its first thread (libraw's
    // OpenMP team starts one in the middle of a decode).
    std::thread([] {}).join();
}

void SetFallbackDecoder(FallbackDecoder decoder)
{
    g_Fallback.store(decoder);
}

std::uint64_t BitmapBytes(unsigned width, unsigned height, unsigned bpp)
{
    const std::uint64_t line = ((static_cast<std::uint64_t>(width) * bpp + 31) / 32) * 4;
    return line * height;
}

}  // namespace nevko::decode
