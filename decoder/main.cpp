// nevko-decode: reads image files for the program behind process limits.
//
// Started by the loader with one end of a socket pair as descriptor 3 ("--socket 3") and
// the shared pixel memory as descriptor 4 ("--pixels 4", a memfd that cannot shrink), it
// answers requests until the socket closes or a quit request comes (see
// decodeprotocol.h). The pixel memory stays mapped across files, so a picture's rows are
// copied into pages that are already there. Each decode runs under the limits of its request: an address-space
// limit (RLIMIT_AS) of the memory the request allows on top of what the decoder already
// maps, and a processor-time limit (RLIMIT_CPU, which ends the process with SIGXCPU).
// The loader adds a wall-clock timeout and ends the decoder when it is exceeded. The
// decoder holds nothing of the program's state; a file that crashes it costs only that
// file.
#include "decoder/decodecore.h"
#include "decoder/decodeprotocol.h"
#include "decoder/decodetransport.h"

#include <FreeImage.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include <fcntl.h>
#include <malloc.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define NEVKO_DECODER_SANITIZED 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define NEVKO_DECODER_SANITIZED 1
#endif

namespace {

using namespace nevko::decode;

#ifdef NEVKO_DECODER_SANITIZED
// The address sanitizer reserves terabytes of address space: the address-space limit
// cannot apply, the loader watches the resident memory instead.
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif

// Freed heap the decoder keeps for the next file.
constexpr int kKeptBytes = 128 << 20;

// Bytes of private writable memory the process maps now ("VmData").
std::uint64_t DataBytes()
{
    unsigned long long kilobytes = 0;
    if (FILE* f = std::fopen("/proc/self/status", "r")) {
        char line[256];
        while (std::fgets(line, sizeof(line), f))
            if (std::sscanf(line, "VmData: %llu kB", &kilobytes) == 1)
                break;
        std::fclose(f);
    }
    return static_cast<std::uint64_t>(kilobytes) * 1024u;
}

// Bytes of address space the process maps now.
std::uint64_t MappedBytes()
{
    unsigned long long pages = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%llu", &pages) != 1)
            pages = 0;
        std::fclose(f);
    }
    return static_cast<std::uint64_t>(pages) * static_cast<std::uint64_t>(sysconf(_SC_PAGESIZE));
}

std::uint64_t UsedCpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<std::uint64_t>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) + 1;
}

void SetSoftLimit(int resource, rlim_t value)
{
    rlimit limit{};
    if (getrlimit(resource, &limit) != 0)
        return;
    limit.rlim_cur = limit.rlim_max == RLIM_INFINITY ? value : std::min(value, limit.rlim_max);
    setrlimit(resource, &limit);
}

// Limits of one decode, lifted again when the scope ends.
class CLimitScope
{
public:
    CLimitScope(std::uint64_t memoryBytes, const SRequest& request)
    {
        // The sanitized decoder has reserved terabytes of address space for its shadow:
        // it is limited by its data mappings instead, which its allocator grows as well.
        if (memoryBytes > 0 && !kSanitized)
            SetSoftLimit(RLIMIT_AS, static_cast<rlim_t>(MappedBytes() + memoryBytes));
        if (memoryBytes > 0 && kSanitized)
            SetSoftLimit(RLIMIT_DATA, static_cast<rlim_t>(DataBytes() + 2 * memoryBytes));
        if (request.cpuSeconds > 0)
            SetSoftLimit(RLIMIT_CPU, static_cast<rlim_t>(UsedCpuSeconds() + request.cpuSeconds));
    }
    ~CLimitScope()
    {
        SetSoftLimit(RLIMIT_AS, RLIM_INFINITY);
        SetSoftLimit(RLIMIT_DATA, RLIM_INFINITY);
        SetSoftLimit(RLIMIT_CPU, RLIM_INFINITY);
    }
    CLimitScope(const CLimitScope&) = delete;
    CLimitScope& operator=(const CLimitScope&) = delete;
};

// The shared pixel memory, kept mapped across files; grown (never shrunk) to fit.
class CPixelMemory
{
public:
    explicit CPixelMemory(int fd) : m_iFd(fd) {}
    // Copies the bitmap's rows to the start of the memory; false when it cannot grow.
    bool Put(FIBITMAP* bitmap, std::uint64_t bytes)
    {
        if (m_iFd < 0)
            return false;
        struct stat info {};
        if (fstat(m_iFd, &info) != 0)
            return false;
        if (static_cast<std::uint64_t>(info.st_size) < bytes &&
            ftruncate(m_iFd, static_cast<off_t>(bytes)) != 0)
            return false;
        const std::uint64_t size = std::max<std::uint64_t>(bytes, static_cast<std::uint64_t>(info.st_size));
        if (size > m_uMapped) {
            if (m_pMap)
                munmap(m_pMap, m_uMapped);
            m_pMap = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_SHARED, m_iFd, 0);
            if (m_pMap == MAP_FAILED) {
                m_pMap = nullptr;
                m_uMapped = 0;
                return false;
            }
            m_uMapped = size;
        }
        CopyPixelsOut(bitmap, static_cast<unsigned char*>(m_pMap));
        return true;
    }

private:
    int m_iFd;
    void* m_pMap = nullptr;
    std::uint64_t m_uMapped = 0;
};

void RunTestHook(std::uint32_t hook)
{
    if (hook == kTestHookCrash)
        std::abort();
    if (hook == kTestHookHang) {
        volatile unsigned long spin = 0;
        for (;;)
            spin = spin + 1;
    }
}

bool Decode(int socket, const SRequest& request, CPixelMemory& pixels)
{
    SAnswer answer;
    const QByteArray path = QByteArray::fromStdString(request.path);
    {
        CLimitScope limits(request.memoryBytes, request);
        answer.format = request.format >= 0 ? request.format : DetectImageFormat(path);
    }
    // A header read of a format FreeImage cannot read headers of alone decodes the whole
    // picture: it gets the memory of a whole decode.
    const bool wholeForHeader = (request.flags & FIF_LOAD_NOPIXELS) && IsOpenFilterFormat(answer.format) &&
                                !FreeImage_FIFSupportsNoPixels(static_cast<FREE_IMAGE_FORMAT>(answer.format));
    std::uint64_t memoryBytes =
        wholeForHeader && request.wholeBytes > request.memoryBytes ? request.wholeBytes : request.memoryBytes;
    // FreeImage reads a JPEG header by starting the decompression, which for a progressive
    // file takes the coefficients of the whole picture (two bytes per sample): that header
    // read gets what the frame header says it needs, never more than a whole picture may.
    unsigned width = 0, height = 0, components = 0;
    if ((request.flags & FIF_LOAD_NOPIXELS) && answer.format == FIF_JPEG &&
        ReadJpegFrame(path, &width, &height, &components) && width <= kMaxDecodeSide &&
        height <= kMaxDecodeSide && memoryBytes > 0) {
        const std::uint64_t coefficients =
            std::uint64_t(components) * (width + 15u) * (height + 15u) * 2u + (std::uint64_t(128) << 20);
        if (coefficients > memoryBytes)
            memoryBytes = std::min(coefficients, std::max(request.wholeBytes, memoryBytes));
    }
    {
        CLimitScope limits(memoryBytes, request);
        RunTestHook(request.testHook);
        if (!IsOpenFilterFormat(answer.format)) {
            answer.status = kAnswerNotAnImage;
        } else {
            const int qtLimitMB = static_cast<int>(std::min<std::uint64_t>(
                memoryBytes > 0 ? memoryBytes >> 20 : 1024, 1u << 30));
            // A JPEG header beyond the largest picture is answered from its frame header:
            // the loader refuses it for its size without FreeImage taking its memory.
            const bool oversizedJpeg = (request.flags & FIF_LOAD_NOPIXELS) && answer.format == FIF_JPEG &&
                                       (width > kMaxDecodeSide || height > kMaxDecodeSide);
            FIBITMAP* bitmap =
                oversizedJpeg ? FreeImage_AllocateHeader(TRUE, static_cast<int>(width), static_cast<int>(height),
                                                         components == 1 ? 8 : 24, FI_RGBA_RED_MASK,
                                                         FI_RGBA_GREEN_MASK, FI_RGBA_BLUE_MASK)
                              : DecodeImage(path, answer.format, request.flags, qtLimitMB, &answer.warnings,
                                            &answer.problem);
            if (!bitmap) {
                answer.status = kAnswerUnreadable;
            } else {
                answer.status = kAnswerOk;
                answer.bitmap = EncodeBitmap(bitmap);
                if (!(request.flags & FIF_LOAD_NOPIXELS) && FreeImage_HasPixels(bitmap)) {
                    answer.pixelBytes = PixelBytes(bitmap);
                    if (!pixels.Put(bitmap, answer.pixelBytes)) {
                        answer = SAnswer();
                        answer.status = kAnswerUnreadable;
                        answer.problem = kProblemMemory;
                        answer.warnings.push_back("no memory for the picture");
                    }
                }
                FreeImage_Unload(bitmap);
            }
        }
    }
    return SendMessage(socket, EncodeAnswer(answer));
}

}  // namespace

int main(int argc, char** argv)
{
    int socket = -1, pixelFd = -1;
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--socket") == 0)
            socket = std::atoi(argv[i + 1]);
        if (std::strcmp(argv[i], "--pixels") == 0)
            pixelFd = std::atoi(argv[i + 1]);
    }
    if (socket < 0) {
        std::fprintf(stderr, "nevko-decode: reads image files for Nevko; started by the program only\n");
        return 2;
    }
    // No parent-death signal: it follows the starting thread, and load threads end while
    // their decoders stay in the pool. The decoder ends when the program's end of the
    // socket closes (also when the program dies); a decode that spins meanwhile ends at
    // its processor-time limit.
    // Picture-sized blocks from the heap, and up to kKeptBytes of freed heap kept: the next
    // file's bitmap reuses pages that are already there instead of faulting in new ones
    // (the decoder's share of the cost per file). Beyond that the heap is handed back.
    mallopt(M_MMAP_THRESHOLD, 512 << 20);
    mallopt(M_TRIM_THRESHOLD, kKeptBytes);

    FreeImage_Initialise(FALSE);
    EnableOpenFilterPluginsOnly();
    CPixelMemory pixels(pixelFd);

    for (;;) {
        std::string message;
        if (ReceiveMessage(socket, &message, 1u << 20, nullptr) != kReceiveOk)
            break;
        SRequest request;
        if (!DecodeRequest(message, &request)) {
            SAnswer bad;
            bad.status = kAnswerBadRequest;
            if (!SendMessage(socket, EncodeAnswer(bad)))
                break;
            continue;
        }
        if (request.kind == kRequestQuit)
            break;
        if (request.kind == kRequestHello) {
            SAnswer hello;
            hello.status = kAnswerOk;
            hello.format = kSanitized ? 1 : 0;
            if (!SendMessage(socket, EncodeAnswer(hello)))
                break;
            continue;
        }
        if (!Decode(socket, request, pixels))
            break;
    }
    // No exit handlers: FreeImage's and the leak checker's would only cost time here.
    std::fflush(stdout);
    std::fflush(stderr);
    _exit(0);
}
