// Confinement of the decoder program (see confinement.h).
//
// The filter allows, and nothing more:
// - reading and seeking the descriptors the decoder holds, asking their size and closing
//   them (read, pread64, readv, preadv, lseek, fstat, newfstatat and statx on a descriptor
//   only, fcntl, dup, close): FreeImage reads the handed file through a C stream, Qt's
//   reader through a QFile on the same descriptor;
// - messages on its own socket only (recvmsg, sendmsg) and waiting for them (poll, ppoll);
// - growing its own pixel memory only (ftruncate), taking a fresh one from the loader in
//   its place (dup3 onto its descriptor number only), and mapping memory (mmap, munmap, mremap,
//   mprotect, madvise, brk): glibc's heap, FreeImage's bitmaps, the shared pixel memory,
//   the sanitizers' shadow and allocator;
// - threads of its own process (clone with CLONE_THREAD, futex, set_robust_list, rseq,
//   sched_yield, sched_getaffinity, gettid, exit): libraw's OpenMP team and Qt's image
//   conversion threads; clone3 answers ENOSYS, so glibc falls back to clone, whose flags
//   the filter can see;
// - signals to itself (tgkill of its own process; rt_sigprocmask, rt_sigreturn,
//   sigaltstack): abort() and the sanitizers' reports;
// - its own limits and usage (prlimit64 of itself, getrusage), the memory totals (sysinfo:
//   glibc's qsort asks for them, libtiff sorts its tag tables), clocks and sleeps,
//   getrandom, getpid, exit_group;
// - writing to standard error only (write, writev on descriptor 2): FreeImage's and the
//   sanitizers' messages.
// Everything else (open, openat, creat, unlink, rename, execve, fork, socket, connect,
// ioctl, ...) and every call of another architecture's numbering ends the process.
//
// The sanitized decoder (CI only) also may create pipes and write to any descriptor it
// holds (the undefined-behaviour checker tests whether memory is readable by writing it
// into a pipe) and ask whether standard error is a terminal (ioctl TCGETS, for a report's
// colours). A sanitizer's report still ends after its first lines (kind, address, access),
// where it would read /proc/self/maps to name the code.
#include "decoder/confinement.h"

#include <seccomp.h>

#include <cerrno>
#include <cstddef>
#include <cstring>
#include <initializer_list>

#include <fcntl.h>
#include <sched.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace nevko::decode {

namespace {

// Names the refused call on standard error, then ends the process with SIGSYS (the
// handler was reset to the default action when it was entered).
void OnRefusedCall(int, siginfo_t* info, void*)
{
    static const char kHead[] = "nevko-decode: system call ";
    static const char kTail[] = " refused, decoder ended\n";
    char line[sizeof(kHead) + 12 + sizeof(kTail)];
    std::size_t length = sizeof(kHead) - 1;
    std::memcpy(line, kHead, length);
    char digits[12];
    int count = 0;
    for (unsigned number = info ? static_cast<unsigned>(info->si_syscall) : 0; count == 0 || number > 0;
         number /= 10)
        digits[count++] = static_cast<char>('0' + number % 10);
    while (count > 0)
        line[length++] = digits[--count];
    std::memcpy(line + length, kTail, sizeof(kTail) - 1);
    length += sizeof(kTail) - 1;
    const ssize_t written = ::write(STDERR_FILENO, line, length);
    (void)written;
    ::syscall(SYS_tgkill, ::getpid(), ::syscall(SYS_gettid), SIGSYS);
    ::_exit(128 + SIGSYS);
}

// The filter under construction; released when the scope ends.
class CFilter
{
public:
    CFilter() : m_Context(seccomp_init(SCMP_ACT_TRAP)) {}
    ~CFilter()
    {
        if (m_Context)
            seccomp_release(m_Context);
    }
    CFilter(const CFilter&) = delete;
    CFilter& operator=(const CFilter&) = delete;

    bool Valid() const { return m_Context != nullptr; }
    scmp_filter_ctx Context() const { return m_Context; }

    // Allows each call that this architecture has (poll, for one, is missing on some).
    void Allow(std::initializer_list<const char*> names)
    {
        for (const char* name : names) {
            const int call = seccomp_syscall_resolve_name(name);
            if (call == __NR_SCMP_ERROR)
                continue;
            Check(seccomp_rule_add(m_Context, SCMP_ACT_ALLOW, call, 0), name);
        }
    }
    // Allows the call when its argument `index` equals `value`.
    void AllowIf(const char* name, unsigned index, scmp_datum_t value)
    {
        const int call = seccomp_syscall_resolve_name(name);
        if (call != __NR_SCMP_ERROR)
            Check(seccomp_rule_add(m_Context, SCMP_ACT_ALLOW, call, 1,
                                   SCMP_CMP(index, SCMP_CMP_EQ, value)), name);
    }
    // Allows the call when its arguments `first` and `second` equal their values.
    void AllowIfBoth(const char* name, unsigned first, scmp_datum_t firstValue, unsigned second,
                     scmp_datum_t secondValue)
    {
        const int call = seccomp_syscall_resolve_name(name);
        if (call != __NR_SCMP_ERROR)
            Check(seccomp_rule_add(m_Context, SCMP_ACT_ALLOW, call, 2,
                                   SCMP_CMP(first, SCMP_CMP_EQ, firstValue),
                                   SCMP_CMP(second, SCMP_CMP_EQ, secondValue)), name);
    }
    // Allows the call when the bits `mask` of its argument `index` are all set.
    void AllowIfBits(const char* name, unsigned index, scmp_datum_t mask)
    {
        const int call = seccomp_syscall_resolve_name(name);
        if (call != __NR_SCMP_ERROR)
            Check(seccomp_rule_add(m_Context, SCMP_ACT_ALLOW, call, 1,
                                   SCMP_CMP(index, SCMP_CMP_MASKED_EQ, mask, mask)), name);
    }
    // Answers the call with an error number instead of running it.
    void Refuse(const char* name, int error)
    {
        const int call = seccomp_syscall_resolve_name(name);
        if (call != __NR_SCMP_ERROR)
            Check(seccomp_rule_add(m_Context, SCMP_ACT_ERRNO(error), call, 0), name);
    }

    // The first failure while building, or empty.
    const std::string& Problem() const { return m_Problem; }

private:
    void Check(int result, const char* name)
    {
        if (result < 0 && m_Problem.empty())
            m_Problem = std::string("rule for ") + name + ": " + std::strerror(-result);
    }

    scmp_filter_ctx m_Context;
    std::string m_Problem;
};

}  // namespace

void CloseOtherDescriptors(const SConfinedDescriptors& keep)
{
    const long limit = sysconf(_SC_OPEN_MAX);
    const int last = limit > 0 && limit < (1 << 20) ? static_cast<int>(limit) : (1 << 20);
    // close_range closes a whole span at once; without it each descriptor is closed alone.
    auto closeSpan = [](int from, int to) {
        if (from > to)
            return;
        if (::syscall(SYS_close_range, static_cast<unsigned>(from), static_cast<unsigned>(to), 0u) == 0)
            return;
        for (int fd = from; fd <= to; ++fd)
            ::close(fd);
    };
    const int nothing = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    if (nothing >= 0 && nothing != STDIN_FILENO) {
        ::dup2(nothing, STDIN_FILENO);
        ::close(nothing);
    }
    int low = keep.socket < keep.pixels ? keep.socket : keep.pixels;
    int high = keep.socket < keep.pixels ? keep.pixels : keep.socket;
    if (low <= STDERR_FILENO)
        low = high;
    if (high <= STDERR_FILENO) {
        closeSpan(STDERR_FILENO + 1, last);
        return;
    }
    closeSpan(STDERR_FILENO + 1, low - 1);
    closeSpan(low + 1, high - 1);
    closeSpan(high + 1, last);
}

bool ConfineDecoder(const SConfinedDescriptors& descriptors, std::string* problem)
{
    auto fail = [problem](const std::string& why) {
        if (problem)
            *problem = why;
        return false;
    };
    CFilter filter;
    if (!filter.Valid())
        return fail("seccomp_init failed");

    // Reading and seeking the descriptors it holds; size queries on a descriptor.
    filter.Allow({"read", "pread64", "readv", "preadv", "lseek", "fstat", "fcntl", "dup", "close"});
    filter.AllowIfBits("newfstatat", 3, AT_EMPTY_PATH);
    filter.AllowIfBits("statx", 2, AT_EMPTY_PATH);
    // Its socket.
    filter.AllowIf("recvmsg", 0, static_cast<scmp_datum_t>(descriptors.socket));
    filter.AllowIf("sendmsg", 0, static_cast<scmp_datum_t>(descriptors.socket));
    filter.Allow({"poll", "ppoll"});
    // Its pixel memory and the process's own memory.
    filter.AllowIf("ftruncate", 0, static_cast<scmp_datum_t>(descriptors.pixels));
    // A fresh pixel memory from the loader takes the place of the old one.
    filter.AllowIf("dup3", 1, static_cast<scmp_datum_t>(descriptors.pixels));
    filter.Allow({"mmap", "munmap", "mremap", "mprotect", "madvise", "brk"});
    // Threads of its own.
    filter.AllowIfBits("clone", 0, CLONE_THREAD);
    filter.Refuse("clone3", ENOSYS);
    filter.Allow({"futex", "set_robust_list", "rseq", "sched_yield", "sched_getaffinity", "gettid",
                  "exit", "exit_group", "getpid"});
    // Signals to itself.
    filter.AllowIf("tgkill", 0, static_cast<scmp_datum_t>(::getpid()));
    filter.Allow({"rt_sigprocmask", "rt_sigreturn", "sigaltstack"});
    // Its own limits and usage, clocks, sleeps, random bytes.
    filter.AllowIf("prlimit64", 0, 0);
    filter.Allow({"getrusage", "sysinfo", "clock_gettime", "clock_getres", "gettimeofday", "nanosleep",
                  "clock_nanosleep", "getrandom"});
    // Messages on standard error.
#ifdef NEVKO_DECODER_SANITIZED
    filter.Allow({"write", "writev", "pipe2"});
    filter.AllowIfBoth("ioctl", 0, STDERR_FILENO, 1, TCGETS);
#else
    filter.AllowIf("write", 0, STDERR_FILENO);
    filter.AllowIf("writev", 0, STDERR_FILENO);
#endif
    if (!filter.Problem().empty())
        return fail(filter.Problem());

    // Threads that already run get the same filter; each call of another architecture's
    // numbering ends the process (libseccomp's default for a foreign architecture).
    int result = seccomp_attr_set(filter.Context(), SCMP_FLTATR_CTL_TSYNC, 1);
    if (result < 0)
        return fail(std::string("seccomp thread synchronisation: ") + std::strerror(-result));

    struct sigaction previous {};
    struct sigaction onRefused {};
    onRefused.sa_sigaction = OnRefusedCall;
    onRefused.sa_flags = SA_SIGINFO | SA_RESETHAND | SA_NODEFER;
    sigemptyset(&onRefused.sa_mask);
    if (sigaction(SIGSYS, &onRefused, &previous) != 0)
        return fail(std::string("SIGSYS handler: ") + std::strerror(errno));
    if (prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0) {
        const int error = errno;
        sigaction(SIGSYS, &previous, nullptr);
        return fail(std::string("no new privileges: ") + std::strerror(error));
    }
    result = seccomp_load(filter.Context());
    if (result < 0) {
        sigaction(SIGSYS, &previous, nullptr);
        return fail(std::string("seccomp filter: ") + std::strerror(-result));
    }
    return true;
}

}  // namespace nevko::decode
