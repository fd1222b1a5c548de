// nevko-decode: reads image files for the program behind process limits.
//
// Started by the loader with one end of a socket pair as descriptor 3 ("--socket 3"),
// it answers requests until the socket closes or a quit request comes (see
// decodeprotocol.h). Each decode runs under the limits of its request: an address-space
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
    explicit CLimitScope(const SRequest& request)
    {
        if (request.memoryBytes > 0 && !kSanitized)
            SetSoftLimit(RLIMIT_AS, static_cast<rlim_t>(MappedBytes() + request.memoryBytes));
        if (request.cpuSeconds > 0)
            SetSoftLimit(RLIMIT_CPU, static_cast<rlim_t>(UsedCpuSeconds() + request.cpuSeconds));
    }
    ~CLimitScope()
    {
        SetSoftLimit(RLIMIT_AS, RLIM_INFINITY);
        SetSoftLimit(RLIMIT_CPU, RLIM_INFINITY);
        // Hand freed picture memory back, so the next file's limit starts from a small base.
        malloc_trim(0);
    }
    CLimitScope(const CLimitScope&) = delete;
    CLimitScope& operator=(const CLimitScope&) = delete;
};

// The pixel rows in a sealed memfd; -1 when it cannot be made.
int PixelsToMemfd(FIBITMAP* bitmap, std::uint64_t bytes)
{
    const int fd = memfd_create("nevko-decode-pixels", MFD_CLOEXEC | MFD_ALLOW_SEALING);
    if (fd < 0)
        return -1;
    if (ftruncate(fd, static_cast<off_t>(bytes)) != 0) {
        close(fd);
        return -1;
    }
    void* map = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    if (map == MAP_FAILED) {
        close(fd);
        return -1;
    }
    CopyPixelsOut(bitmap, static_cast<unsigned char*>(map));
    munmap(map, bytes);
    // The loader reads it after the answer: nobody may change or resize it any more.
    fcntl(fd, F_ADD_SEALS, F_SEAL_SHRINK | F_SEAL_GROW | F_SEAL_WRITE | F_SEAL_SEAL);
    return fd;
}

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

bool Decode(int socket, const SRequest& request)
{
    SAnswer answer;
    int pixelsFd = -1;
    {
        CLimitScope limits(request);
        RunTestHook(request.testHook);
        answer.format = request.format >= 0 ? request.format : DetectImageFormat(QByteArray::fromStdString(request.path));
        if (!IsOpenFilterFormat(answer.format)) {
            answer.status = kAnswerNotAnImage;
        } else {
            const int qtLimitMB = static_cast<int>(std::min<std::uint64_t>(
                request.memoryBytes > 0 ? request.memoryBytes >> 20 : 1024, 1u << 30));
            FIBITMAP* bitmap = DecodeImage(QByteArray::fromStdString(request.path), answer.format,
                                           request.flags, qtLimitMB, &answer.warnings);
            if (!bitmap) {
                answer.status = kAnswerUnreadable;
            } else {
                answer.status = kAnswerOk;
                answer.bitmap = EncodeBitmap(bitmap);
                if (!(request.flags & FIF_LOAD_NOPIXELS) && FreeImage_HasPixels(bitmap)) {
                    answer.pixelBytes = PixelBytes(bitmap);
                    pixelsFd = PixelsToMemfd(bitmap, answer.pixelBytes);
                    if (pixelsFd < 0) {
                        answer = SAnswer();
                        answer.status = kAnswerUnreadable;
                        answer.warnings.push_back("no memory for the picture");
                    }
                }
                FreeImage_Unload(bitmap);
            }
        }
    }
    const bool sent = SendMessage(socket, EncodeAnswer(answer), pixelsFd);
    if (pixelsFd >= 0)
        close(pixelsFd);
    return sent;
}

}  // namespace

int main(int argc, char** argv)
{
    int socket = -1;
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "--socket") == 0)
            socket = std::atoi(argv[i + 1]);
    if (socket < 0) {
        std::fprintf(stderr, "nevko-decode: reads image files for Nevko; started by the program only\n");
        return 2;
    }
    // No parent-death signal: it follows the starting thread, and load threads end while
    // their decoders stay in the pool. The decoder ends when the program's end of the
    // socket closes (also when the program dies); a decode that spins meanwhile ends at
    // its processor-time limit.
    // Large blocks always from mmap, so that freeing them returns the memory at once.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);

    FreeImage_Initialise(FALSE);
    EnableOpenFilterPluginsOnly();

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
        if (!Decode(socket, request))
            break;
    }
    // No exit handlers: FreeImage's and the leak checker's would only cost time here.
    std::fflush(stdout);
    std::fflush(stderr);
    _exit(0);
}
