// A disk that is full after a number of bytes, for the save tests.
//
// While a CFullDisk lives, the process may not make any file longer than `bytes`
// (RLIMIT_FSIZE): a write past that offset is cut short and the next one fails, as on a
// disk with `bytes` free for the new file, and the buffered last flush of a save fails
// the same way. It needs no mount and no rights, so it runs wherever the tests run. The
// error is "File too large" (EFBIG) where a real disk says "No space left on device";
// the signal the kernel sends with it is ignored for the time.
//
// The limit is process-wide: only for single-threaded stretches of a test.
#pragma once

#include <csignal>
#include <cstdint>
#include <sys/resource.h>

namespace testsupport {

class CFullDisk
{
public:
    explicit CFullDisk(std::uint64_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_Old);
        m_pOldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_Old;
        limit.rlim_cur = static_cast<rlim_t>(bytes);
        m_bOn = setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    ~CFullDisk()
    {
        setrlimit(RLIMIT_FSIZE, &m_Old);
        std::signal(SIGXFSZ, m_pOldHandler);
    }
    CFullDisk(const CFullDisk&) = delete;
    CFullDisk& operator=(const CFullDisk&) = delete;
    // False when the limit could not be set (the test cannot show anything then).
    bool On() const { return m_bOn; }

private:
    rlimit m_Old{};
    void (*m_pOldHandler)(int) = nullptr;
    bool m_bOn = false;
};

}  // namespace testsupport
