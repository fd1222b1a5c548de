// nevko-decode: reads image files for the program behind process limits.
//
// Built twice from this file: nevko-decode without Qt (it starts in a fraction of the time,
// and answers the few files only Qt's reader reads with kProblemNeedsFallback), and
// nevko-decode-qt with Qt's reader as the fallback (qtfallback.h), which the loader asks
// for those files only.
//
// Started by the loader with one end of a socket pair as descriptor 3 ("--socket 3") and
// its first pixel memory as descriptor 4 ("--pixels 4", a memfd that cannot shrink), it
// answers requests until the socket closes or a quit request comes (see
// decodeprotocol.h). Each decode request brings the file as a descriptor the loader
// opened: after its start-up the decoder is confined (confinement.h) and can open no file
// itself, nor start a program or reach the network; a file that takes it over can only
// read what it was handed and answer on its socket. A picture's rows go to the pixel
// memory, which the loader then keeps as that picture's pixels: it sends a fresh memfd
// (kRequestPixelMemory), which takes descriptor 4's place, before the next file. Each decode
// runs under the limits of its request: an address-space limit (RLIMIT_AS) of the memory
// the request allows on top of what the decoder already maps, and a processor-time limit
// (RLIMIT_CPU, which ends the process with SIGXCPU). The loader adds a wall-clock timeout
// and ends the decoder when it is exceeded. The decoder holds nothing of the program's
// state; a file that crashes it costs only that file.
#include "decoder/confinement.h"
#include "decoder/decodecore.h"
#include "decoder/decodeprotocol.h"
#include "decoder/decodetransport.h"
#ifdef NEVKO_DECODER_QT_FALLBACK
#include "decoder/qtfallback.h"
#endif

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

namespace {

using namespace nevko::decode;

#ifdef NEVKO_DECODER_SANITIZED
// The address sanitizer reserves terabytes of address space: the address-space limit
// cannot apply, the loader watches the resident memory instead.
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif

#ifdef NEVKO_DECODER_QT_FALLBACK
constexpr const char* kProgramName = "nevko-decode-qt";
#else
constexpr const char* kProgramName = "nevko-decode";
#endif

// Freed heap the decoder keeps for the next file.
constexpr int kKeptBytes = 128 << 20;

// /proc/self/status and /proc/self/statm, opened before the confinement and read again
// from their start for each figure.
int g_iStatusFile = -1;
int g_iStatmFile = -1;

void OpenOwnFigures()
{
    g_iStatusFile = open("/proc/self/status", O_RDONLY | O_CLOEXEC);
    g_iStatmFile = open("/proc/self/statm", O_RDONLY | O_CLOEXEC);
}

// The current text of one of them (empty when it cannot be read).
std::string ReadOwnFigures(int file)
{
    char text[4096];
    const ssize_t got = file >= 0 ? pread(file, text, sizeof(text) - 1, 0) : -1;
    return std::string(text, got > 0 ? static_cast<std::size_t>(got) : 0);
}

// Bytes of private writable memory the process maps now ("VmData").
std::uint64_t DataBytes()
{
    unsigned long long kilobytes = 0;
    const std::string status = ReadOwnFigures(g_iStatusFile);
    const std::size_t at = status.find("VmData:");
    if (at != std::string::npos && std::sscanf(status.c_str() + at, "VmData: %llu kB", &kilobytes) != 1)
        kilobytes = 0;
    return static_cast<std::uint64_t>(kilobytes) * 1024u;
}

// Bytes of address space the process maps now.
std::uint64_t MappedBytes()
{
    unsigned long long pages = 0;
    if (std::sscanf(ReadOwnFigures(g_iStatmFile).c_str(), "%llu", &pages) != 1)
        pages = 0;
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

// The shared pixel memory, grown (never shrunk) to fit; kept mapped until the loader
// hands over a fresh one.
class CPixelMemory
{
public:
    explicit CPixelMemory(int fd) : m_iFd(fd) {}
    // The memfd `fd` takes the place of the memory (its descriptor number stays, the old
    // memory is unmapped and closed: the loader keeps it); false when it cannot.
    bool Replace(int fd)
    {
        if (m_iFd < 0 || fd < 0)
            return false;
        if (m_pMap)
            munmap(m_pMap, m_uMapped);
        m_pMap = nullptr;
        m_uMapped = 0;
        return dup3(fd, m_iFd, O_CLOEXEC) == m_iFd;
    }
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

void RunTestHook(std::uint32_t hook, const std::string& path)
{
    if (hook == kTestHookCrash)
        std::abort();
    if (hook == kTestHookHang) {
        volatile unsigned long spin = 0;
        for (;;)
            spin = spin + 1;
    }
    // What a file that took the decoder over would try: open another file by its name.
    if (hook == kTestHookOpenFile) {
        const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (file >= 0)
            close(file);
    }
}

bool Decode(int socket, const SRequest& request, int file, CPixelMemory& pixels)
{
    SAnswer answer;
    {
        CLimitScope limits(request.memoryBytes, request);
        answer.format = request.format >= 0 ? request.format : DetectImageFormat(file, request.path);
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
        ReadJpegFrame(file, &width, &height, &components) && width <= kMaxDecodeSide &&
        height <= kMaxDecodeSide && memoryBytes > 0) {
        const std::uint64_t coefficients =
            std::uint64_t(components) * (width + 15u) * (height + 15u) * 2u + (std::uint64_t(128) << 20);
        if (coefficients > memoryBytes)
            memoryBytes = std::min(coefficients, std::max(request.wholeBytes, memoryBytes));
    }
    {
        CLimitScope limits(memoryBytes, request);
        RunTestHook(request.testHook, request.path);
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
                              : DecodeImage(file, answer.format, request.flags, qtLimitMB, &answer.warnings,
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
        std::fprintf(stderr, "%s: reads image files for Nevko; started by the program only\n", kProgramName);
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

    // Start-up: everything that reads files (FreeImage's plug-ins, the fallback's image
    // plug-in list, the figures of its own memory) happens before the confinement.
    CloseOtherDescriptors({socket, pixelFd});
    OpenOwnFigures();
    FreeImage_Initialise(FALSE);
    EnableOpenFilterPluginsOnly();
    PrepareDecoding();
#ifdef NEVKO_DECODER_QT_FALLBACK
    InstallQtFallback();
    PrepareQtFallback();
#endif
    CPixelMemory pixels(pixelFd);
    // A kernel that refuses the filter (one built without seccomp, or a container that
    // forbids it) leaves the decoder as it was before confinement existed: a process of its
    // own behind its limits. It says so on every start, and its greeting tells the loader.
    std::string problem;
    const bool confined = ConfineDecoder({socket, pixelFd}, &problem);
    if (!confined)
        std::fprintf(stderr, "%s: runs unconfined (%s)\n", kProgramName, problem.c_str());

    for (;;) {
        std::string message;
        int file = -1;
        if (ReceiveMessage(socket, &message, 1u << 20, &file) != kReceiveOk)
            break;
        SRequest request;
        const bool understood = DecodeRequest(message, &request);
        if (understood && request.kind == kRequestQuit) {
            if (file >= 0)
                close(file);
            break;
        }
        bool answered = false;
        if (understood && request.kind == kRequestDecode && file >= 0) {
            answered = Decode(socket, request, file, pixels);
        } else if (understood && request.kind == kRequestPixelMemory && file >= 0) {
            SAnswer answer;
            answer.status = pixels.Replace(file) ? kAnswerOk : kAnswerBadRequest;
            answered = SendMessage(socket, EncodeAnswer(answer));
        } else {
            // A greeting, or a request the decoder cannot serve (a decode without its file).
            SAnswer answer;
            answer.status = kAnswerBadRequest;
            if (understood && request.kind == kRequestHello) {
                answer.status = kAnswerOk;
                answer.format = (kSanitized ? kHelloSanitized : 0) | (confined ? kHelloConfined : 0);
            }
            answered = SendMessage(socket, EncodeAnswer(answer));
        }
        if (file >= 0)
            close(file);
        if (!answered)
            break;
    }
    // No exit handlers: FreeImage's and the leak checker's would only cost time here.
    std::fflush(stdout);
    std::fflush(stderr);
    _exit(0);
}
