// The loader's side of image decoding (see imagedecoder.h).
#include "model/imagedecoder.h"

#include "decoder/decodecore.h"
#include "decoder/decodeprotocol.h"
#include "decoder/decodetransport.h"
#include "decoder/pixelblock.h"
#include "decoder/qtfallback.h"
#include "engine/RZ_calc.h"
#include "platform/filenames.h"
#include "platform/platform.h"
#include "runtime/translate.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

using namespace nevko::decode;

namespace {

std::mutex g_SettingsMutex;
SDecodeLimits g_Limits;
QString g_DecoderPath;
std::atomic<int> g_Mode{static_cast<int>(EDecodeMode::Helper)};
std::atomic<std::uint32_t> g_TestHook{kTestHookNone};
std::atomic<int> g_Started{0};
std::atomic<int> g_HeaderReads{0};

QString DecoderText(const char* text)
{
    return Tr("IExposure", text);
}

// ---- one decoder process ------------------------------------------------------------------

// A fresh pixel memory for a decoder: it may grow, never shrink, so a mapping of it cannot
// fault. -1 when the system gives none.
int NewPixelMemory()
{
    const int memory = memfd_create("nevko-decoder-pixels", MFD_CLOEXEC | MFD_ALLOW_SEALING);
    if (memory >= 0 && fcntl(memory, F_ADD_SEALS, F_SEAL_SHRINK) != 0) {
        close(memory);
        return -1;
    }
    return memory;
}

class CDecoderProcess
{
public:
    ~CDecoderProcess() { Stop(true); }

    // Starts the program and greets it; false when it cannot be started or does not answer.
    bool Start(const QString& program)
    {
        int pair[2];
        if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, pair) != 0)
            return false;
        const int memory = NewPixelMemory();
        if (memory < 0) {
            close(pair[0]);
            close(pair[1]);
            return false;
        }
        // Socket and memory become descriptors 3 and 4 of the child; moved high first so
        // that neither dup2 overwrites the other (dup2 clears close-on-exec).
        const int childSocket = fcntl(pair[1], F_DUPFD_CLOEXEC, 64);
        const int childMemory = fcntl(memory, F_DUPFD_CLOEXEC, 64);
        close(pair[1]);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, childSocket, 3);
        posix_spawn_file_actions_adddup2(&actions, childMemory, 4);
        const QByteArray path = program.toUtf8();
        char arg1[] = "--socket";
        char arg2[] = "3";
        char arg3[] = "--pixels";
        char arg4[] = "4";
        char* argv[] = {const_cast<char*>(path.constData()), arg1, arg2, arg3, arg4, nullptr};
        pid_t pid = -1;
        const int spawned = posix_spawn(&pid, path.constData(), &actions, nullptr, argv, environ);
        posix_spawn_file_actions_destroy(&actions);
        close(childSocket);
        close(childMemory);
        if (spawned != 0) {
            close(pair[0]);
            close(memory);
            return false;
        }
        m_iMemory = memory;
        m_Pid = pid;
        m_Socket = pair[0];
        ++g_Started;

        SAnswer answer;
        if (!Ask(kRequestHello, -1, 20000, &answer)) {
            Stop(false);
            return false;
        }
        m_bSanitized = (answer.format & kHelloSanitized) != 0;
        m_bConfined = (answer.format & kHelloConfined) != 0;
        return true;
    }

    // True when the decoder's pixel memory holds at least `bytes` bytes.
    bool HoldsPixels(std::uint64_t bytes) const
    {
        struct stat info {};
        return m_iMemory >= 0 && bytes > 0 && fstat(m_iMemory, &info) == 0 &&
               static_cast<std::uint64_t>(info.st_size) >= bytes;
    }
    int PixelMemory() const { return m_iMemory; }

    // Gives the decoder a fresh pixel memory in place of the one it wrote the last picture
    // to, which a bitmap of this process now keeps: the decoder never writes into a
    // picture's pixels again. False when the decoder did not take it (it must not decode
    // another file then).
    bool ReplacePixelMemory(int timeoutMs)
    {
        const int memory = NewPixelMemory();
        if (memory < 0)
            return false;
        SAnswer answer;
        if (!Ask(kRequestPixelMemory, memory, timeoutMs, &answer)) {
            close(memory);
            return false;
        }
        close(m_iMemory);
        m_iMemory = memory;
        return true;
    }

    // Hands the pixel memory back: an idle decoder then holds no picture-sized memory.
    void ReleasePixelMemory()
    {
        struct stat info {};
        if (m_iMemory >= 0 && fstat(m_iMemory, &info) == 0 && info.st_size > 0)
            fallocate(m_iMemory, FALLOC_FL_PUNCH_HOLE | FALLOC_FL_KEEP_SIZE, 0, info.st_size);
    }

    // Asks the process to end (quit request, socket and pixel memory closed) without
    // waiting for it: the pool asks all of its decoders first, so they end side by side.
    void Quit(bool polite)
    {
        if (m_iMemory >= 0) {
            close(m_iMemory);
            m_iMemory = -1;
        }
        if (m_Socket >= 0) {
            if (polite) {
                SRequest quit;
                quit.kind = kRequestQuit;
                SendMessage(m_Socket, EncodeRequest(quit));
            }
            close(m_Socket);
            m_Socket = -1;
        }
    }

    // Ends the process: politely (quit request, a short wait) or at once.
    void Stop(bool polite)
    {
        Quit(polite);
        if (m_Pid > 0) {
            bool ended = false;
            for (int i = 0; polite && i < 50 && !ended; ++i) {
                ended = waitpid(m_Pid, &m_iWaitStatus, WNOHANG) == m_Pid;
                if (!ended)
                    std::this_thread::sleep_for(std::chrono::milliseconds(2));
            }
            if (!ended) {
                kill(m_Pid, SIGKILL);
                while (waitpid(m_Pid, &m_iWaitStatus, 0) < 0 && errno == EINTR) {
                }
            }
            m_Pid = -1;
        }
    }

    // False once the process has ended (its status is then kept).
    bool Alive()
    {
        if (m_Pid <= 0)
            return false;
        if (waitpid(m_Pid, &m_iWaitStatus, WNOHANG) == m_Pid) {
            m_Pid = -1;
            return false;
        }
        return true;
    }

    std::uint64_t ResidentBytes() const
    {
        unsigned long long size = 0, resident = 0;
        char name[64];
        std::snprintf(name, sizeof(name), "/proc/%d/statm", static_cast<int>(m_Pid));
        if (FILE* f = std::fopen(name, "r")) {
            if (std::fscanf(f, "%llu %llu", &size, &resident) != 2)
                resident = 0;
            std::fclose(f);
        }
        return static_cast<std::uint64_t>(resident) * static_cast<std::uint64_t>(sysconf(_SC_PAGESIZE));
    }

    int Socket() const { return m_Socket; }
    bool Sanitized() const { return m_bSanitized; }
    bool Confined() const { return m_bConfined; }
    int WaitStatus() const { return m_iWaitStatus; }

private:
    // Sends a request of `kind` (with `passFd` when it is 0 or more) and waits up to
    // `timeoutMs` for its answer; true when it came and says ok.
    bool Ask(ERequest kind, int passFd, int timeoutMs, SAnswer* answer)
    {
        SRequest request;
        request.kind = kind;
        std::string message;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        return SendMessage(m_Socket, EncodeRequest(request), passFd) &&
               ReceiveMessage(m_Socket, &message, kMaxMessageBytes, nullptr,
                              [&] { return Alive() && std::chrono::steady_clock::now() < deadline; }) ==
                   kReceiveOk &&
               DecodeAnswer(message, answer) && answer->status == kAnswerOk;
    }

    pid_t m_Pid = -1;
    int m_Socket = -1;
    int m_iMemory = -1;
    bool m_bSanitized = false;
    bool m_bConfined = false;
    int m_iWaitStatus = 0;
};

// ---- the pool -----------------------------------------------------------------------------

class CDecoderPool
{
public:
    // `find` names the program this pool's decoders run (FindDecoder or FindFallbackDecoder).
    explicit CDecoderPool(QString (*find)()) : m_Find(find) {}
    ~CDecoderPool() { ShutDown(); }

    std::unique_ptr<CDecoderProcess> Acquire(QString* problem)
    {
        for (;;) {
            std::unique_ptr<CDecoderProcess> process;
            {
                std::unique_lock<std::mutex> lock(m_Mutex);
                // A decoder being started in the background is nearer ready than a new one.
                m_Started.wait(lock, [this] { return !m_Idle.empty() || m_iStarting == 0; });
                if (m_Idle.empty())
                    break;
                process = std::move(m_Idle.back());
                m_Idle.pop_back();
            }
            // One that ended while idle (killed from outside) is dropped, not used.
            if (process->Alive())
                return process;
        }
        return StartNew(problem);
    }

    // Starts decoders in the background until `count` are idle or on their way (never
    // more than the pool keeps); each joins the idle ones once it has answered.
    void Prestart(int count)
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        // Starters of an earlier call that have all ended are joined here (a thread never
        // joined keeps its stack); none of them takes the lock again.
        if (m_iStarting == 0) {
            for (std::thread& starter : m_Starters)
                starter.join();
            m_Starters.clear();
        }
        const int want = std::min(count, static_cast<int>(Keep())) -
                         static_cast<int>(m_Idle.size()) - m_iStarting;
        for (int i = 0; i < want; ++i) {
            ++m_iStarting;
            m_Starters.emplace_back([this] {
                QString problem;
                std::unique_ptr<CDecoderProcess> process = StartNew(&problem);
                {
                    std::lock_guard<std::mutex> done(m_Mutex);
                    --m_iStarting;
                    if (process && m_Idle.size() < Keep())
                        m_Idle.push_back(std::move(process));
                }
                m_Started.notify_all();
                // Not kept (the pool filled meanwhile) or failed: ends here; a failure is
                // reported by the decode that starts its own decoder.
                process.reset();
            });
        }
    }

    std::unique_ptr<CDecoderProcess> StartNew(QString* problem)
    {
        const QString program = m_Find();
        if (program.isEmpty()) {
            *problem = DecoderText("Bilddecoder nicht gefunden") +
                       (m_Find == FindDecoder ? QStringLiteral(" (nevko-decode)")
                                              : QStringLiteral(" (nevko-decode-qt)"));
            return nullptr;
        }
        std::unique_ptr<CDecoderProcess> process(new CDecoderProcess());
        if (!process->Start(program)) {
            *problem = DecoderText("Bilddecoder lässt sich nicht starten") + QStringLiteral(": ") + program;
            return nullptr;
        }
        return process;
    }

    void Release(std::unique_ptr<CDecoderProcess> process)
    {
        {
            std::lock_guard<std::mutex> lock(m_Mutex);
            if (m_Idle.size() < Keep())
                m_Idle.push_back(std::move(process));
        }
        m_Started.notify_all();
    }

    // Idle decoders the pool keeps at most.
    static size_t Keep()
    {
        return static_cast<size_t>(std::max(2, nevko::platform::usableProcessorCount()));
    }

    int IdleCount()
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        return static_cast<int>(m_Idle.size());
    }

    void ReleaseIdleMemory()
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        for (const std::unique_ptr<CDecoderProcess>& process : m_Idle)
            process->ReleasePixelMemory();
    }

    void ShutDown()
    {
        // Background starts finish first, so that none adds a decoder afterwards.
        std::vector<std::thread> starters;
        {
            std::lock_guard<std::mutex> lock(m_Mutex);
            starters.swap(m_Starters);
        }
        for (std::thread& starter : starters)
            starter.join();
        std::vector<std::unique_ptr<CDecoderProcess>> idle;
        {
            std::lock_guard<std::mutex> lock(m_Mutex);
            idle.swap(m_Idle);
        }
        // All are asked to quit before the first is waited for: they end side by side.
        for (const std::unique_ptr<CDecoderProcess>& process : idle)
            process->Quit(true);
        idle.clear();
    }

private:
    QString (*m_Find)();
    std::mutex m_Mutex;
    std::condition_variable m_Started;  // a background start ended or a decoder came back
    std::vector<std::unique_ptr<CDecoderProcess>> m_Idle;
    std::vector<std::thread> m_Starters;
    int m_iStarting = 0;  // background starts under way
};

CDecoderPool& Pool()
{
    static CDecoderPool pool(FindDecoder);
    return pool;
}

// The fallback decoder nevko-decode-qt beside the decoder found; empty when there is none.
QString FindFallbackDecoder()
{
    const QString decoder = FindDecoder();
    if (decoder.isEmpty())
        return QString();
    const QFileInfo info(QFileInfo(decoder).absolutePath() + QStringLiteral("/nevko-decode-qt"));
    return info.isFile() && info.isExecutable() ? info.filePath() : QString();
}

// Decoders with Qt's reader, for the files the plain decoder answers with
// kProblemNeedsFallback; started when the first such file comes.
CDecoderPool& FallbackPool()
{
    static CDecoderPool pool(FindFallbackDecoder);
    return pool;
}

QStringList ToStrings(const std::vector<std::string>& texts)
{
    QStringList list;
    for (const std::string& text : texts)
        list << QString::fromStdString(text).trimmed();
    return list;
}

// Reason for a decoder that ended or was ended during a request.
QString EndReason(int waitStatus, bool timedOut, bool memoryExceeded, int timeoutMs)
{
    if (timedOut)
        return DecoderText("Zeitüberschreitung nach %1 s").arg(timeoutMs / 1000.0, 0, 'f', 1);
    if (memoryExceeded)
        return DecoderText("Speichergrenze überschritten");
    if (WIFSIGNALED(waitStatus)) {
        const int signal = WTERMSIG(waitStatus);
        if (signal == SIGXCPU)
            return DecoderText("Rechenzeit überschritten");
        // Its confinement ended it: the file made it try what a decoder never does.
        if (signal == SIGSYS)
            return DecoderText("Decoder wegen eines unerlaubten Systemaufrufs beendet");
        return DecoderText("Decoder abgestürzt, Signal %1").arg(signal);
    }
    if (WIFEXITED(waitStatus))
        return DecoderText("Decoder beendet, Code %1").arg(WEXITSTATUS(waitStatus));
    return DecoderText("Decoder antwortet nicht");
}

// What a whole picture may take: the engine's usable memory.
std::uint64_t ImageBudgetBytes()
{
    float usableMB = 0.0f;
    RZ_UI_GetMemoryInformation(nullptr, &usableMB);
    return static_cast<std::uint64_t>(static_cast<double>(usableMB) * 1048576.0);
}

std::uint64_t AvailableBytes()
{
    std::uint64_t bytes = 0;
    if (!nevko::platform::availableMemoryBytes(&bytes))
        bytes = std::uint64_t(2) << 30;
    return bytes;
}

// Opens the file to decode for reading; -1 when it cannot be opened or is no regular file
// (a pipe or a device would block or never end), with errno set.
int OpenImageFile(const QString& path)
{
    const int file = open(nevko::platform::encodeFileName(path).constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (file < 0)
        return -1;
    struct stat info {};
    if (fstat(file, &info) != 0 || !S_ISREG(info.st_mode)) {
        close(file);
        errno = EINVAL;
        return -1;
    }
    return file;
}

// The result for a file that cannot be opened: a file that is not there or cannot be read
// is no picture of any format when its format was to be detected, else it is unreadable
// for the system's reason.
SDecodeResult UnopenedFile(int format, int error)
{
    SDecodeResult result;
    result.format = format;
    result.status = format < 0 ? EDecodeStatus::NotAnImage : EDecodeStatus::Unreadable;
    if (format >= 0)
        result.reason = QString::fromLocal8Bit(std::strerror(error));
    return result;
}

SDecodeResult DecodeInProcess(const QString& path, int format, int flags)
{
    const int file = OpenImageFile(path);
    if (file < 0)
        return UnopenedFile(format, errno);
    // The program itself has Qt's reader as the fallback.
    InstallQtFallback();
    SDecodeResult result;
    result.format = format >= 0 ? format : DetectImageFormat(file, nevko::platform::encodeFileName(path).toStdString());
    if (!IsOpenFilterFormat(result.format)) {
        close(file);
        result.status = EDecodeStatus::NotAnImage;
        return result;
    }
    std::vector<std::string> warnings;
    result.bitmap = DecodeImage(file, result.format, flags, 4096, &warnings, &result.problem);
    close(file);
    result.warnings = ToStrings(warnings);
    result.status = result.bitmap ? EDecodeStatus::Ok : EDecodeStatus::Unreadable;
    if (!result.bitmap && !result.warnings.isEmpty())
        result.reason = result.warnings.first();
    return result;
}

}  // namespace

// ---- settings -------------------------------------------------------------------------------

void SetDecodeLimits(const SDecodeLimits& limits)
{
    {
        std::lock_guard<std::mutex> lock(g_SettingsMutex);
        g_Limits = limits;
    }
    ForgetImageHeaders();
}

SDecodeLimits GetDecodeLimits()
{
    std::lock_guard<std::mutex> lock(g_SettingsMutex);
    return g_Limits;
}

void SetDecodeMode(EDecodeMode mode)
{
    g_Mode.store(static_cast<int>(mode));
    ForgetImageHeaders();
}
EDecodeMode GetDecodeMode() { return static_cast<EDecodeMode>(g_Mode.load()); }

void SetDecoderPath(const QString& path)
{
    {
        std::lock_guard<std::mutex> lock(g_SettingsMutex);
        g_DecoderPath = path;
    }
    ForgetImageHeaders();
}

QString FindDecoder()
{
    auto runnable = [](const QString& file) {
        const QFileInfo info(file);
        return info.isFile() && info.isExecutable();
    };
    const QByteArray fromEnvironment = qgetenv("NEVKO_DECODER");
    if (!fromEnvironment.isEmpty()) {
        const QString file = QString::fromLocal8Bit(fromEnvironment);
        return runnable(file) ? file : QString();
    }
    {
        std::lock_guard<std::mutex> lock(g_SettingsMutex);
        if (!g_DecoderPath.isEmpty())
            return runnable(g_DecoderPath) ? g_DecoderPath : QString();
    }
    // Beside the running program, else in a "decoder" folder beside it or beside one of
    // its two parent folders (build/app, build/tests/gui next to build/decoder).
    const QString program = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
    QString folder = QFileInfo(program).absolutePath();
    if (runnable(folder + QStringLiteral("/nevko-decode")))
        return folder + QStringLiteral("/nevko-decode");
    for (int up = 0; up < 3 && !folder.isEmpty(); ++up) {
        folder = QFileInfo(folder).absolutePath();
        const QString candidate = folder + QStringLiteral("/decoder/nevko-decode");
        if (runnable(candidate))
            return QFileInfo(candidate).canonicalFilePath();
        if (folder == QStringLiteral("/"))
            break;
    }
    return QString();
}

bool CheckDecoderAvailable(QString* problem)
{
    if (GetDecodeMode() == EDecodeMode::InProcess)
        return true;
    QString why;
    std::unique_ptr<CDecoderProcess> process = Pool().Acquire(&why);
    if (!process) {
        if (problem)
            *problem = why;
        return false;
    }
    Pool().Release(std::move(process));
    return true;
}

bool DecoderConfined()
{
    if (GetDecodeMode() == EDecodeMode::InProcess)
        return false;
    QString why;
    std::unique_ptr<CDecoderProcess> process = Pool().Acquire(&why);
    if (!process)
        return false;
    const bool confined = process->Confined();
    Pool().Release(std::move(process));
    return confined;
}

void ShutDownDecoders()
{
    Pool().ShutDown();
    FallbackPool().ShutDown();
}
void PrestartDecoders(int count)
{
    if (GetDecodeMode() == EDecodeMode::Helper && count > 0)
        Pool().Prestart(count);
}
void PrestartLoaderDecoders()
{
    PrestartDecoders(nevko::platform::usableProcessorCount());
}
void ReleaseIdleDecoderMemory()
{
    Pool().ReleaseIdleMemory();
    FallbackPool().ReleaseIdleMemory();
}
int DecodersStarted() { return g_Started.load(); }
int IdleDecoders() { return Pool().IdleCount(); }
int HeaderReadsAsked() { return g_HeaderReads.load(); }
void SetDecodeTestHook(std::uint32_t hook) { g_TestHook.store(hook); }

// ---- one decode -----------------------------------------------------------------------------

namespace {

// One decode by a decoder of `pool`.
SDecodeResult DecodeInHelper(CDecoderPool& pool, const QString& path, int format, int flags,
                             std::uint64_t memoryBytes)
{
    const QByteArray path8 = nevko::platform::encodeFileName(path);
    // The decoder opens no file: it reads the one opened here.
    const int file = OpenImageFile(path);
    if (file < 0)
        return UnopenedFile(format, errno);
    SDecodeResult result;
    result.format = format;
    const SDecodeLimits limits = GetDecodeLimits();
    std::unique_ptr<CDecoderProcess> process = pool.Acquire(&result.reason);
    if (!process) {
        close(file);
        result.status = EDecodeStatus::Failed;
        return result;
    }

    SRequest request;
    request.kind = kRequestDecode;
    request.format = format;
    request.flags = flags;
    const std::uint64_t available = AvailableBytes();
    request.memoryBytes = std::min(memoryBytes > 0 ? memoryBytes : limits.headerBytes, available);
    // A header read that has to decode the whole picture may take what a picture may.
    request.wholeBytes = std::min(ImageBudgetBytes(), available);
    request.cpuSeconds = static_cast<std::uint32_t>(std::max(1, limits.cpuSeconds));
    // The test hook strikes in the middle of a file: at its picture, not its header.
    request.testHook = (flags & FIF_LOAD_NOPIXELS) ? kTestHookNone : g_TestHook.exchange(kTestHookNone);
    request.path = path8.toStdString();

    // The sanitized decoder cannot have an address-space limit (it limits its data
    // mappings): its resident memory is watched here too (with room for the sanitizer's own).
    const std::uint64_t residentLimit =
        process->Sanitized() ? 3 * request.memoryBytes + (std::uint64_t(1) << 30) : 0;
    const auto start = std::chrono::steady_clock::now();
    bool timedOut = false, memoryExceeded = false;
    auto watch = [&]() {
        if (!process->Alive())
            return false;
        if (std::chrono::steady_clock::now() - start > std::chrono::milliseconds(limits.timeoutMs)) {
            timedOut = true;
            return false;
        }
        if (residentLimit > 0 && process->ResidentBytes() > residentLimit) {
            memoryExceeded = true;
            return false;
        }
        return true;
    };

    std::string message;
    const bool sent = SendMessage(process->Socket(), EncodeRequest(request), file);
    close(file);
    const EReceive received =
        sent ? ReceiveMessage(process->Socket(), &message, kMaxMessageBytes, nullptr, watch)
             : kReceiveFailed;
    SAnswer answer;
    if (received != kReceiveOk || !DecodeAnswer(message, &answer)) {
        const bool garbage = received == kReceiveOk || received == kReceiveTooLarge;
        process->Stop(false);
        result.status = EDecodeStatus::Failed;
        result.reason = garbage ? DecoderText("ungültige Antwort des Decoders")
                                : EndReason(process->WaitStatus(), timedOut, memoryExceeded,
                                            limits.timeoutMs);
        if (memoryExceeded)
            result.problem = kProblemMemory;
        return result;
    }

    result.format = answer.format;
    result.warnings = ToStrings(answer.warnings);
    result.problem = answer.problem;
    bool healthy = true;
    switch (answer.status) {
    case kAnswerOk: {
        std::string error;
        if (flags & FIF_LOAD_NOPIXELS || answer.pixelBytes == 0) {
            result.bitmap = RebuildBitmap(answer.bitmap, nullptr, 0, &error);
        } else if (process->HoldsPixels(answer.pixelBytes)) {
            // The picture keeps the memory the decoder wrote it to; the decoder gets a
            // fresh one. One that does not take it is not given another file.
            result.bitmap = RebuildBitmapOverBlock(answer.bitmap, process->PixelMemory(),
                                                   answer.pixelBytes, &error);
            if (result.bitmap && !process->ReplacePixelMemory(limits.timeoutMs))
                healthy = false;
        } else {
            error = "pixel memory shorter than the answer says";
        }
        if (result.bitmap) {
            result.status = EDecodeStatus::Ok;
        } else {
            result.status = EDecodeStatus::Failed;
            result.reason = DecoderText("ungültige Antwort des Decoders") +
                            QStringLiteral(": ") + QString::fromStdString(error);
            // The description was sound but this process had no memory for the bitmap.
            if (IsMemoryMessage(error)) {
                result.problem = kProblemMemory;
                result.reason = QString::fromStdString(error);
            }
            healthy = false;
        }
        break;
    }
    case kAnswerNotAnImage:
        result.status = EDecodeStatus::NotAnImage;
        break;
    default:
        result.status = EDecodeStatus::Unreadable;
        if (!result.warnings.isEmpty())
            result.reason = result.warnings.first();
        // A decoder that failed on a file may have been left damaged by it.
        healthy = false;
        break;
    }
    // FreeImage's PICT reader writes past its buffers even on valid files: a decoder that
    // read one is not trusted with another file.
    if (answer.format == FIF_PICT)
        healthy = false;
    if (healthy)
        pool.Release(std::move(process));
    return result;
}

SDecodeResult DecodeUncached(const QString& path, int format, int flags, std::uint64_t memoryBytes)
{
    if (flags & FIF_LOAD_NOPIXELS)
        ++g_HeaderReads;
    if (GetDecodeMode() == EDecodeMode::InProcess)
        return DecodeInProcess(path, format, flags);
    SDecodeResult result = DecodeInHelper(Pool(), path, format, flags, memoryBytes);
    // A file only Qt's reader reads goes to a decoder that has it, in the format found.
    if (result.status == EDecodeStatus::Unreadable && result.problem == kProblemNeedsFallback) {
        const int found = result.format;
        result = DecodeInHelper(FallbackPool(), path, found, flags, memoryBytes);
    }
    return result;
}

// ---- header reads, once per file -------------------------------------------------------------

// The header reads of the last files: one import asks for a file's header at several
// places (the check of the chosen files, the memory estimate, the load, the metadata), the
// decoder is asked once. An entry holds while the file keeps its size, time and inode.
class CHeaderCache
{
public:
    // The cached answer for the file (its bitmap a copy the caller owns); false when none.
    bool Find(const QByteArray& key, const struct stat& info, int format, SDecodeResult* result)
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        for (const SEntry& e : m_Entries) {
            if (e.key != key || !Same(e.info, info) || (format >= 0 && e.result.format != format))
                continue;
            *result = e.result;
            result->bitmap = e.result.bitmap ? FreeImage_Clone(e.result.bitmap) : nullptr;
            return !e.result.bitmap || result->bitmap;
        }
        return false;
    }
    void Store(const QByteArray& key, const struct stat& info, const SDecodeResult& result)
    {
        SEntry entry{key, info, result};
        entry.result.bitmap = result.bitmap ? FreeImage_Clone(result.bitmap) : nullptr;
        if (result.bitmap && !entry.result.bitmap)
            return;
        std::lock_guard<std::mutex> lock(m_Mutex);
        for (auto it = m_Entries.begin(); it != m_Entries.end(); ++it)
            if (it->key == key) {
                Unload(*it);
                m_Entries.erase(it);
                break;
            }
        if (m_Entries.size() >= kEntries) {
            Unload(m_Entries.front());
            m_Entries.erase(m_Entries.begin());
        }
        m_Entries.push_back(entry);
    }
    void Clear()
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        for (SEntry& e : m_Entries)
            Unload(e);
        m_Entries.clear();
    }
    ~CHeaderCache() { Clear(); }

private:
    struct SEntry {
        QByteArray key;
        struct stat info;
        SDecodeResult result;
    };
    static constexpr size_t kEntries = 256;
    static bool Same(const struct stat& a, const struct stat& b)
    {
        return a.st_size == b.st_size && a.st_ino == b.st_ino && a.st_dev == b.st_dev &&
               a.st_mtim.tv_sec == b.st_mtim.tv_sec && a.st_mtim.tv_nsec == b.st_mtim.tv_nsec;
    }
    static void Unload(SEntry& e)
    {
        if (e.result.bitmap)
            FreeImage_Unload(e.result.bitmap);
        e.result.bitmap = nullptr;
    }
    std::mutex m_Mutex;
    std::vector<SEntry> m_Entries;
};

CHeaderCache& HeaderCache()
{
    static CHeaderCache cache;
    return cache;
}

}  // namespace

void ForgetImageHeaders() { HeaderCache().Clear(); }

SDecodeResult DecodeImageFile(const QString& path, int format, int flags, std::uint64_t memoryBytes)
{
    struct stat info {};
    const QByteArray key = nevko::platform::encodeFileName(path);
    // Header reads only (a failed decoder is not remembered: it may work next time).
    const bool header = flags == FIF_LOAD_NOPIXELS && memoryBytes == 0 && ::stat(key.constData(), &info) == 0;
    SDecodeResult result;
    if (header && HeaderCache().Find(key, info, format, &result))
        return result;
    result = DecodeUncached(path, format, flags, memoryBytes);
    if (header && result.status != EDecodeStatus::Failed)
        HeaderCache().Store(key, info, result);
    return result;
}
