/*
 * Saves and loads one byte buffer per file, and runs many such saves or loads at once over a
 * shared job list. Saving writes a 16-byte header and then the bytes, either raw or as one zlib
 * stream, through a CCheckedSaveFile that is committed only after every write succeeded. Loading
 * tries that header first. Without it, loading tries a 4-byte big-endian count followed by a zlib
 * stream, and otherwise reads the file as the bare buffer. Compressed payloads are inflated into a
 * private work buffer and copied out only after the decoded length checks out. The bulk runner
 * turns the parallel arrays into jobs, and the calling thread plus any extra threads pull job
 * indexes from one atomic counter.
 */
#include "kit/rawbufferfile.h"

#include "engine/RZ_calc.h"
#include "platform/checkedsave.h"

#include <QFile>
#include <QtEndian>

#include <zlib.h>

#include <algorithm>
#include <atomic>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>
#include <system_error>
#include <thread>
#include <vector>

namespace Helper
{

namespace
{

constexpr char kMagic[4] = {'N', 'V', 'K', 'B'};
constexpr unsigned char kLayoutVersion = 1;
constexpr unsigned char kFlagCompressed = 0x01;
// Header length: 4 tag bytes, the version, the flags, two zero bytes and an 8-byte count, so
// 4+1+1+2+8 = 16.
constexpr qint64 kHeaderSize = 16;
// zlib counts its input and output windows in 32-bit units: feed it at most this much.
constexpr std::size_t kZlibWindow = std::size_t(1) << 30;
// File reads and compressed output go through windows of this size.
constexpr std::size_t kIoChunk = std::size_t(1) << 20;
// Uncompressed payloads are written in pieces of this size.
constexpr std::size_t kWriteChunk = std::size_t(64) << 20;

// What ParseHeader reads out of a valid header: the compressed flag of byte 5 and the 64-bit
// uncompressed payload length of bytes 8..15.
struct SHeader
{
    bool compressed = false;
    std::uint64_t bytes = 0;
};

// Fills the 16 bytes at out. Bytes 6 and 7 are written as 0 because ParseHeader rejects a header
// where either is set. The count is stored little-endian, so the file reads the same on any host.
void BuildHeader(unsigned char* out, bool compressed, std::uint64_t bytes)
{
    std::memcpy(out, kMagic, 4);
    out[4] = kLayoutVersion;
    out[5] = compressed ? kFlagCompressed : 0;
    out[6] = 0;
    out[7] = 0;
    qToLittleEndian<quint64>(bytes, out + 8);
}

// True when head (at least 16 bytes) is a header of this layout.
bool ParseHeader(const unsigned char* head, SHeader* header)
{
    // An unknown version, any flag bit other than bit 0, or a nonzero reserved byte rejects the
    // header, which sends the loader on to its headerless paths.
    if (std::memcmp(head, kMagic, 4) != 0 || head[4] != kLayoutVersion ||
        (head[5] & ~kFlagCompressed) != 0 || head[6] != 0 || head[7] != 0)
        return false;
    header->compressed = (head[5] & kFlagCompressed) != 0;
    header->bytes = qFromLittleEndian<quint64>(head + 8);
    return true;
}

// True when the two bytes start a zlib stream (deflate method, valid check bits, no preset
// dictionary).
bool IsZlibStreamStart(const unsigned char* p)
{
    // Checks a zlib CMF/FLG pair: low nibble 8 is deflate, the window info is at most 7, the FDICT
    // bit is clear, and CMF*256+FLG divides by 31. For example, 0x78 0x9C gives 30876 = 31*996, so
    // it passes.
    return (p[0] & 0x0f) == 8 && (p[0] >> 4) <= 7 && (p[1] & 0x20) == 0 &&
           ((unsigned(p[0]) << 8) | p[1]) % 31 == 0;
}

// Hands the data over in pieces of at most kWriteChunk and stops at the first failed piece. A zero
// byte count makes no call and succeeds.
bool WriteAll(nevko::platform::CCheckedSaveFile& file, const unsigned char* data, std::size_t bytes)
{
    while (bytes > 0)
    {
        const std::size_t piece = std::min(bytes, kWriteChunk);
        if (!file.Write(data, static_cast<qint64>(piece)))
            return false;
        data += piece;
        bytes -= piece;
    }
    return true;
}

// A read may return fewer bytes than asked, so the loop advances by what arrived. It fails only
// when a read returns 0 or less, which covers end of file and errors; by then part of out may
// already be written.
bool ReadAll(QFile& file, unsigned char* out, std::size_t bytes)
{
    while (bytes > 0)
    {
        const std::size_t piece = std::min(bytes, kWriteChunk);
        const qint64 got = file.read(reinterpret_cast<char*>(out), static_cast<qint64>(piece));
        if (got <= 0)
            return false;
        out += got;
        bytes -= static_cast<std::size_t>(got);
    }
    return true;
}

// Streams the zlib compression of data into file.
bool WriteCompressed(nevko::platform::CCheckedSaveFile& file, const unsigned char* data, std::size_t bytes, int level)
{
    z_stream zs;
    // Zeroing sets zalloc, zfree and opaque to Z_NULL, which zlib requires before deflateInit so
    // that its default allocators are used.
    std::memset(&zs, 0, sizeof(zs));
    // Levels outside 0..9 are clamped, so 12 becomes 9 and -1 becomes 0.
    if (deflateInit(&zs, std::clamp(level, 0, 9)) != Z_OK)
        return false;
    std::vector<unsigned char> window(kIoChunk);
    std::size_t handed = 0;
    bool ok = true;
    int ret = Z_OK;
    while (ok && ret != Z_STREAM_END)
    {
        // New input is handed over only once zlib has consumed the previous piece, and at most
        // kZlibWindow at a time; a 3 GiB buffer, for example, goes in as three 1 GiB pieces.
        if (zs.avail_in == 0 && handed < bytes)
        {
            const std::size_t piece = std::min(bytes - handed, kZlibWindow);
            zs.next_in = const_cast<Bytef*>(data + handed);
            zs.avail_in = static_cast<uInt>(piece);
            handed += piece;
        }
        // Z_FINISH is asked for as soon as the last piece has been handed over, even before zlib
        // has consumed it. The loop then repeats until deflate returns Z_STREAM_END. When bytes is
        // 0, handed already equals bytes, so the first call finishes an empty stream.
        const int flush = handed == bytes ? Z_FINISH : Z_NO_FLUSH;
        zs.next_out = window.data();
        zs.avail_out = static_cast<uInt>(window.size());
        ret = deflate(&zs, flush);
        if (ret == Z_STREAM_ERROR)
        {
            ok = false;
            break;
        }
        // Each round's output is written whatever its size, including 0 bytes.
        const std::size_t produced = window.size() - zs.avail_out;
        ok = WriteAll(file, window.data(), produced);
    }
    // Runs on every path after a successful deflateInit, so zlib's state is freed even when a
    // write failed.
    deflateEnd(&zs);
    return ok;
}

// Inflates the zlib stream that starts at the file's current position. The first
// outSize bytes of the result go to out, the rest is counted and dropped. True when the
// stream ended properly; total receives the number of uncompressed bytes.
bool InflateFromFile(QFile& file, unsigned char* out, std::size_t outSize, std::uint64_t* total)
{
    z_stream zs;
    std::memset(&zs, 0, sizeof(zs));
    if (inflateInit(&zs) != Z_OK)
        return false;
    std::vector<unsigned char> input(kIoChunk);
    // Scratch output for bytes beyond outSize, allocated only once decoding passes outSize. A file
    // holding more data is still decoded to its end and fully counted.
    std::vector<unsigned char> overflow;
    std::uint64_t produced = 0;
    int ret = Z_OK;
    bool ok = true;
    while (ret != Z_STREAM_END)
    {
        // Input is refilled only when it is empty. A read of 0 before Z_STREAM_END means the file
        // ended inside the stream.
        if (zs.avail_in == 0)
        {
            const qint64 got =
                file.read(reinterpret_cast<char*>(input.data()), static_cast<qint64>(input.size()));
            if (got <= 0)
            {
                ok = false;  // the stream is cut short
                break;
            }
            zs.next_in = input.data();
            zs.avail_in = static_cast<uInt>(got);
        }
        uInt window = 0;
        // Output goes straight into out until outSize bytes exist, then into the reused overflow
        // window. For example, with outSize 10 and a stream of 25 bytes, 10 land in out, 15 go to
        // overflow, and total becomes 25.
        if (produced < outSize)
        {
            const std::size_t left = outSize - static_cast<std::size_t>(produced);
            zs.next_out = out + produced;
            window = static_cast<uInt>(std::min(left, kZlibWindow));
        }
        else
        {
            if (overflow.empty())
                overflow.resize(kIoChunk);
            zs.next_out = overflow.data();
            window = static_cast<uInt>(overflow.size());
        }
        zs.avail_out = window;
        ret = inflate(&zs, Z_NO_FLUSH);
        produced += window - zs.avail_out;
        // Z_BUF_ERROR with no input left only means nothing could be done without more data, so
        // the loop reads on. With input still left, it counts as an error below.
        if (ret == Z_BUF_ERROR && zs.avail_in == 0)
            continue;  // needs more input
        if (ret != Z_OK && ret != Z_STREAM_END)
        {
            ok = false;
            break;
        }
    }
    inflateEnd(&zs);
    *total = produced;
    // total is set on every path after a successful init, but success needs Z_STREAM_END.
    return ok && ret == Z_STREAM_END;
}

// Decodes a compressed payload at the file's position into a work buffer and copies it to
// destination only when the whole stream decoded and matches expected (the header's count,
// or for headerless files its low 32 bits).
int LoadCompressed(QFile& file, unsigned char* destination, std::size_t bytes,
                   std::uint64_t expected, bool only32Bits)
{
    // At least one byte is allocated, so the request is never of size zero. std::nothrow gives
    // null instead of throwing, which becomes RAWBUFFER_NO_MEMORY.
    std::unique_ptr<unsigned char[]> work(new (std::nothrow) unsigned char[bytes > 0 ? bytes : 1]);
    if (!work)
        return RAWBUFFER_NO_MEMORY;
    std::uint64_t total = 0;
    if (!InflateFromFile(file, work.get(), bytes, &total))
        return RAWBUFFER_CORRUPT;
    // Headerless files store only 32 bits, so only the low 32 bits are compared. A stream of 2^32
    // + 16 bytes therefore matches a stored 16.
    const bool matches = only32Bits ? (total & 0xffffffffu) == expected : total == expected;
    if (!matches)
        return RAWBUFFER_CORRUPT;
    // Only a complete, matching stream of at least bytes bytes reaches the copy, so every failure
    // return leaves destination as it was.
    if (total < bytes)
        return RAWBUFFER_SHORT;
    if (bytes > 0)
        std::memcpy(destination, work.get(), bytes);
    return RAWBUFFER_OK;
}

}  // namespace

int SaveRawBufferFile(const QString& path, const void* data, std::size_t bytes, bool compress,
                      int level)
{
    // A null data pointer is accepted only for an empty buffer, which writes a header with count
    // 0.
    if (!data && bytes > 0)
        return RAWBUFFER_INVALID_ARGUMENT;
    // Every failure path below calls Cancel before returning; only a fully written file reaches
    // Commit.
    nevko::platform::CCheckedSaveFile file(path);
    if (!file.Open())
        return RAWBUFFER_OPEN_FAILED;
    unsigned char header[kHeaderSize];
    BuildHeader(header, compress, bytes);
    const unsigned char* pixels = static_cast<const unsigned char*>(data);
    bool ok = false;
    // A bad_alloc from zlib's output window is caught here, so the half-written file is cancelled
    // and reported as RAWBUFFER_NO_MEMORY.
    try
    {
        ok = WriteAll(file, header, sizeof(header)) &&
             (compress ? WriteCompressed(file, pixels, bytes, level) : WriteAll(file, pixels, bytes));
    }
    catch (const std::bad_alloc&)
    {
        file.Cancel();
        return RAWBUFFER_NO_MEMORY;
    }
    if (!ok)
    {
        file.Cancel();
        return RAWBUFFER_WRITE_FAILED;
    }
    // The last flush, the sync and the size are checked before the old file is replaced.
    return file.Commit() ? RAWBUFFER_OK : RAWBUFFER_WRITE_FAILED;
}

int LoadRawBufferFile(const QString& path, void* destination, std::size_t bytes)
{
    if (!destination && bytes > 0)
        return RAWBUFFER_INVALID_ARGUMENT;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return RAWBUFFER_OPEN_FAILED;
    unsigned char* out = static_cast<unsigned char*>(destination);
    const qint64 fileSize = file.size();

    unsigned char head[kHeaderSize] = {};
    // Reads at most 16 bytes, and fewer from a smaller file. head starts zero-filled, so the
    // headerless checks never see uninitialised bytes.
    const qint64 headSize = file.read(reinterpret_cast<char*>(head),
                                      std::min<qint64>(fileSize, kHeaderSize));
    if (headSize < 0)
        return RAWBUFFER_READ_FAILED;

    // Files of this layout.
    SHeader header;
    if (headSize == kHeaderSize && ParseHeader(head, &header))
    {
        // A header counting fewer bytes than wanted is SHORT before any payload is read. A larger
        // count is accepted, and only the first bytes bytes are used.
        if (header.bytes < bytes)
            return RAWBUFFER_SHORT;
        if (header.compressed)
            return LoadCompressed(file, out, bytes, header.bytes, false);
        // The file must hold the whole counted payload after the header, not just bytes bytes. For
        // example, header.bytes 100 and a 110-byte file gives 94 < 100, so the result is SHORT.
        // ReadAll then continues from offset 16, where the header read stopped.
        if (static_cast<std::uint64_t>(fileSize - kHeaderSize) < header.bytes)
            return RAWBUFFER_SHORT;
        return ReadAll(file, out, bytes) ? RAWBUFFER_OK : RAWBUFFER_READ_FAILED;
    }

    // Headerless files: Qt's qCompress layout when the content after the 4-byte count is a
    // complete zlib stream of that many bytes; otherwise the bare buffer.
    if (headSize >= 6 && IsZlibStreamStart(head + 4))
    {
        // The count is big-endian, as qCompress writes it, and the stream starts at offset 4.
        const std::uint64_t stored = qFromBigEndian<quint32>(head);
        if (!file.seek(4))
            return RAWBUFFER_READ_FAILED;
        const int code = LoadCompressed(file, out, bytes, stored, true);
        // Only CORRUPT falls through: the file may be a bare buffer whose bytes 4 and 5 merely
        // look like a zlib start. SHORT, NO_MEMORY and OK are returned as they are.
        if (code != RAWBUFFER_CORRUPT)
            return code;
    }
    // Bare buffer: the file must hold at least bytes bytes. It is read from offset 0 because the
    // probing above moved the position.
    if (static_cast<std::uint64_t>(fileSize) < bytes)
        return RAWBUFFER_SHORT;
    if (!file.seek(0))
        return RAWBUFFER_READ_FAILED;
    return ReadAll(file, out, bytes) ? RAWBUFFER_OK : RAWBUFFER_READ_FAILED;
}

namespace
{

// One entry of a bulk call. sizeValid is false when the width, height or bytes per pixel is not
// positive; such a job is counted as failed without its file being touched.
struct SBufferJob
{
    QString path;
    unsigned char* data = nullptr;
    std::size_t bytes = 0;
    bool sizeValid = false;
};

// Runs the save or load jobs of one bulk call and prints its log line.
int RunBufferJobs(const char* name, bool save, int count, QString* paths, unsigned char** data,
                  int* widths, int* heights, int* bytesPerPixel)
{
    const double start = RZ_UI_GetActualTime();
    int result = 0;
    if (!paths || !data || !widths || !heights || !bytesPerPixel)
    {
        // -2 reports a null array pointer. Nothing is read or written, but the log line still
        // prints.
        result = -2;
    }
    else
    {
        std::vector<SBufferJob> jobs;
        for (int i = 0; i < count; ++i)
        {
            // Entries with null data get no job, so they are neither run nor counted as failures.
            if (!data[i])
                continue;
            SBufferJob job;
            job.path = paths[i];
            job.data = data[i];
            job.sizeValid = widths[i] > 0 && heights[i] > 0 && bytesPerPixel[i] > 0;
            // The factors are widened to size_t before multiplying, so 20000 x 20000 x 8 = 3.2e9
            // does not overflow int.
            if (job.sizeValid)
                job.bytes = static_cast<std::size_t>(widths[i]) *
                            static_cast<std::size_t>(heights[i]) *
                            static_cast<std::size_t>(bytesPerPixel[i]);
            jobs.push_back(job);
        }

        // Settings are taken once, on the calling thread.
        const bool compress = RZ_UI_GetBufferCompressionMode() != 0;
        const int level = RZ_UI_GetCompressionLevel();
        int threads = 1;
        // The thread count is based on the first entry's dimensions at 6 bytes per pixel, and only
        // with multithreading on and count > 0.
        if (RZ_UI_GetUseMultithreadingMode() != 0 && count > 0)
            threads = RZ_UI_getPossibleThreadsFromMemorySize(
                static_cast<unsigned>(std::max(widths[0], 0)),
                static_cast<unsigned>(std::max(heights[0], 0)), 6u);
        // Clamped to 1..number of jobs, so no thread is started without a job. With no jobs the
        // count is 1, and the caller's own worker call finds nothing to do.
        threads = std::clamp(threads, 1, std::max(1, static_cast<int>(jobs.size())));

        std::atomic<std::size_t> next{0};
        std::atomic<int> failures{0};
        auto worker = [&]() {
            // Each pass takes the next index by atomic post-increment, so every job runs exactly
            // once whatever the thread count.
            for (std::size_t j = next++; j < jobs.size(); j = next++)
            {
                const SBufferJob& job = jobs[j];
                int code = RAWBUFFER_INVALID_ARGUMENT;
                if (job.sizeValid)
                {
                    try
                    {
                        code = save ? SaveRawBufferFile(job.path, job.data, job.bytes, compress, level)
                                    : LoadRawBufferFile(job.path, job.data, job.bytes);
                    }
                    catch (...)
                    {
                        // Any exception inside one job counts as that job's failure. It must not
                        // escape a std::thread, where it would call std::terminate.
                        code = RAWBUFFER_NO_MEMORY;
                    }
                }
                if (code != RAWBUFFER_OK)
                    ++failures;
            }
        };

        std::vector<std::thread> pool;
        // The calling thread is the first worker, so only threads - 1 extra threads are started.
        for (int t = 1; t < threads; ++t)
        {
            try
            {
                pool.emplace_back(worker);
            }
            catch (const std::system_error&)
            {
                break;  // fewer threads: the remaining ones take the jobs
            }
        }
        // The caller works too, then joins every started thread before failures is read, so the
        // count covers all jobs.
        worker();
        for (std::thread& thread : pool)
            thread.join();
        result = failures.load();
    }
    std::printf("%s - Error:%d - Time: %.0f ms\n", name, result, RZ_UI_CalcTimeDifference(start));
    std::fflush(stdout);
    return result;
}

}  // namespace

int MT_SaveDataBuffer(int count, QString* paths, unsigned char** data, int* widths,
                      int* heights, int* bytesPerPixel)
{
    return RunBufferJobs("MT_SaveDataBuffer", true, count, paths, data, widths, heights,
                         bytesPerPixel);
}

int MT_LoadDataBuffer(int count, QString* paths, unsigned char** data, int* widths,
                      int* heights, int* bytesPerPixel)
{
    return RunBufferJobs("MT_LoadDataBuffer", false, count, paths, data, widths, heights,
                         bytesPerPixel);
}

}  // namespace Helper
