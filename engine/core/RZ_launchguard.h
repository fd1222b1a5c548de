// The engine's launch guard: one process-wide lock that every entry into the effect
// kernels takes, so that only one driver runs at a time.
//
// The drivers keep their task records, the shared tables (localexp, the temp tables), the
// progress span and the scratch buffer in process-wide statics, so two drivers must never
// run at once. The kernel launcher takes this guard for every launch; entry points that
// call drivers directly (the painters, the RAW chain, the optimiser, the texture slots,
// the result writer) take it around their kernel work.
//
// A thread that already holds the guard cannot wait for itself: a guard made there takes
// nothing (acquired() is false). Entry points treat that as a nested entry and refuse it
// with RZ_LaunchGuardRefuse (result -2 and a log line); the launcher does the same.
// Other threads block until the holder releases the guard.
#pragma once

class RZ_LaunchGuard
{
public:
    // Takes the lock, blocking while another thread holds it; takes nothing on a thread
    // that holds it already.
    RZ_LaunchGuard();
    // Releases the lock when this guard took it.
    ~RZ_LaunchGuard();
    RZ_LaunchGuard(const RZ_LaunchGuard&) = delete;
    RZ_LaunchGuard& operator=(const RZ_LaunchGuard&) = delete;

    // True when this guard took the lock (the thread did not hold it before).
    bool acquired() const { return m_acquired; }

private:
    bool m_acquired = false;
};

// True when the calling thread holds the guard.
bool RZ_LaunchGuardHeldHere();

// The answer to a nested entry: prints "<who>: refused nested launch of <what>" on
// standard output and returns -2 (RZ_ERR_NOBUFFER). Null texts print as "(null)".
int RZ_LaunchGuardRefuse(const char* who, const char* what);

// Strict checking of the frame's passes: once on (RZ_LaunchGuardSetStrict(1), which the
// application and the engine tests set at start), a pass on a thread that does not hold
// the guard is counted, the first one with the log line "engine: a pass runs without the
// launch guard", and builds without NDEBUG assert. Off, nothing is checked.
void RZ_LaunchGuardSetStrict(int on);
void RZ_LaunchGuardCheck();
// Passes counted by the strict check since the start of the process.
long RZ_LaunchGuardViolations();
