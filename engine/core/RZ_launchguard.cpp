// The engine's launch guard (see RZ_launchguard.h).
#include "core/RZ_launchguard.h"

#include <atomic>
#include <cassert>
#include <cstdio>
#include <mutex>

#include "core/RZ_types.h"

namespace {

// A single, non-recursive mutex for the whole process. Nesting is handled by t_holds, not by the
// mutex.
std::mutex g_launchMutex;
// True on a thread while it holds g_launchMutex.
thread_local bool t_holds = false;
std::atomic<int> g_strict{0};
std::atomic<long> g_violations{0};

}  // namespace

// The thread_local check turns a nested guard on the same thread into a no-op. Locking the
// std::mutex again there would deadlock that thread.
RZ_LaunchGuard::RZ_LaunchGuard()
{
    if (t_holds)
        return;
    g_launchMutex.lock();
    t_holds = true;
    m_acquired = true;
}

// Only the guard that locked unlocks. t_holds is cleared first, while the mutex is still held.
RZ_LaunchGuard::~RZ_LaunchGuard()
{
    if (!m_acquired)
        return;
    t_holds = false;
    g_launchMutex.unlock();
}

bool RZ_LaunchGuardHeldHere()
{
    return t_holds;
}

int RZ_LaunchGuardRefuse(const char* who, const char* what)
{
    std::printf("%s: refused nested launch of %s\n", who ? who : "(null)", what ? what : "(null)");
    std::fflush(stdout);
    return RZ_ERR_NOBUFFER;
}

void RZ_LaunchGuardSetStrict(int on)
{
    g_strict.store(on != 0 ? 1 : 0);
}

void RZ_LaunchGuardCheck()
{
    if (g_strict.load() == 0 || t_holds)
        return;
    // Every violation is counted, but only the first one (fetch_add returned 0) prints the line.
    if (g_violations.fetch_add(1) == 0) {
        std::printf("engine: a pass runs without the launch guard\n");
        std::fflush(stdout);
    }
#ifndef NDEBUG
    assert(!"an engine pass runs without the launch guard");
#endif
}

long RZ_LaunchGuardViolations()
{
    return g_violations.load();
}
