// Linux implementation of the operating-system services (see platform.h).
#include "platform/platform.h"

#include <sched.h>
#include <sys/resource.h>
#include <sys/statvfs.h>
#include <time.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace nevko::platform {

namespace {

// Override state of one memory query: 0 ask the system, 1 report the stored bytes,
// 2 fail. The mode is published after the bytes so a reader never sees a stale size.
struct MemoryOverride {
    std::atomic<int> mode{0};
    std::atomic<std::uint64_t> bytes{0};
};

// Slot 0 serves MemoryQuery::Physical and slot 1 every other query, as overrideOf maps them. Each
// slot starts in mode 0, so the system is asked until a setter runs.
MemoryOverride g_override[2];

// Override state of the disk query: 0 ask the system, 1 report the stored sizes, 2 fail.
struct DiskOverride {
    std::atomic<int> mode{0};
    std::atomic<std::uint64_t> total{0};
    std::atomic<std::uint64_t> free{0};
};

// One override for all paths: while it is set, diskSpaceBytes ignores the path it is given.
DiskOverride g_diskOverride;

MemoryOverride& overrideOf(MemoryQuery query) {
    return g_override[query == MemoryQuery::Physical ? 0 : 1];
}

// Returns true when an override answered the query (its answer in *ok and *bytes).
bool answerFromOverride(MemoryQuery query, std::uint64_t* bytes, bool* ok) {
    const MemoryOverride& o = overrideOf(query);
    // This acquire load pairs with the setters' release store of the mode. In mode 1, the relaxed
    // load of bytes therefore sees the value stored before the mode.
    const int mode = o.mode.load(std::memory_order_acquire);
    if (mode == 0) return false;
    if (mode == 1) {
        *bytes = o.bytes.load(std::memory_order_relaxed);
        *ok = true;
    } else {
        *ok = false;
    }
    return true;
}

// Value in kB of the /proc/meminfo line starting with `key`; false when absent.
bool readMeminfoKiB(const char* key, std::uint64_t* kib) {
    FILE* f = std::fopen("/proc/meminfo", "r");
    if (!f) return false;
    char line[256];
    const size_t keyLen = std::strlen(key);
    bool found = false;
    while (std::fgets(line, sizeof line, f)) {
        // This matches on a prefix, so the key carries its colon; otherwise "Mem" would also match
        // "MemTotal:".
        if (std::strncmp(line, key, keyLen) != 0) continue;
        unsigned long long v = 0;
        if (std::sscanf(line + keyLen, " %llu", &v) == 1) {
            *kib = v;
            found = true;
        }
        // The first line with the key ends the search even when no number follows it; found then
        // stays false.
        break;
    }
    std::fclose(f);
    return found;
}

}  // namespace

bool physicalMemoryBytes(std::uint64_t* bytes) {
    std::uint64_t value = 0;
    bool ok = false;
    if (!answerFromOverride(MemoryQuery::Physical, &value, &ok)) {
        // Total RAM is pages times page size; for example, 4,000,000 pages of 4096 bytes give
        // 16,384,000,000 bytes. A sysconf result of -1 or 0 fails the query.
        const long pages = sysconf(_SC_PHYS_PAGES);
        const long pageSize = sysconf(_SC_PAGE_SIZE);
        ok = pages > 0 && pageSize > 0;
        if (ok) value = static_cast<std::uint64_t>(pages) * static_cast<std::uint64_t>(pageSize);
    }
    // The output is written only on success. A null pointer still reports whether the size is
    // known.
    if (ok && bytes) *bytes = value;
    return ok;
}

bool availableMemoryBytes(std::uint64_t* bytes) {
    std::uint64_t value = 0;
    bool ok = false;
    if (!answerFromOverride(MemoryQuery::Available, &value, &ok)) {
        std::uint64_t kib = 0;
        // The kernel's MemAvailable estimate is preferred. Without that line, the free page count
        // _SC_AVPHYS_PAGES is used instead.
        if (readMeminfoKiB("MemAvailable:", &kib)) {
            // Converts kB to bytes; for example, 2048 kB gives 2,097,152 bytes.
            value = kib * 1024u;
            ok = true;
        } else {
            const long pages = sysconf(_SC_AVPHYS_PAGES);
            const long pageSize = sysconf(_SC_PAGE_SIZE);
            ok = pages > 0 && pageSize > 0;
            if (ok) value = static_cast<std::uint64_t>(pages) * static_cast<std::uint64_t>(pageSize);
        }
    }
    if (ok && bytes) *bytes = value;
    return ok;
}

bool addressSpaceLeftBytes(std::uint64_t* bytes) {
    rlimit limit{};
    // Without a finite RLIMIT_AS soft limit there is nothing to subtract from, so the query fails.
    if (getrlimit(RLIMIT_AS, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return false;
    unsigned long long pages = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        // The first statm field is the process's total size in pages. An unreadable file counts as
        // 0 pages, so the whole limit is reported.
        if (std::fscanf(f, "%llu", &pages) != 1) pages = 0;
        std::fclose(f);
    }
    const std::uint64_t mapped = static_cast<std::uint64_t>(pages) * static_cast<std::uint64_t>(sysconf(_SC_PAGE_SIZE));
    const std::uint64_t cap = static_cast<std::uint64_t>(limit.rlim_cur);
    // The result is clamped at 0 once mapped memory reaches the limit. For example, a 4 GiB limit
    // with 5 GiB mapped gives 0, not a wrapped-around value.
    if (bytes) *bytes = cap > mapped ? cap - mapped : 0;
    return true;
}

bool diskSpaceBytes(const char* path, std::uint64_t* totalBytes, std::uint64_t* freeBytes) {
    if (!path) return false;
    // The override is checked before statvfs, so mode 1 answers even for a path that does not
    // exist. A null path still fails first.
    const int mode = g_diskOverride.mode.load(std::memory_order_acquire);
    if (mode == 2) return false;
    if (mode == 1) {
        if (totalBytes) *totalBytes = g_diskOverride.total.load(std::memory_order_relaxed);
        if (freeBytes) *freeBytes = g_diskOverride.free.load(std::memory_order_relaxed);
        return true;
    }
    struct statvfs st;
    if (statvfs(path, &st) != 0) return false;
    // Sizes are block counts times the fragment size f_frsize. The free count f_bfree includes
    // blocks reserved for the superuser.
    const std::uint64_t block = static_cast<std::uint64_t>(st.f_frsize);
    if (totalBytes) *totalBytes = static_cast<std::uint64_t>(st.f_blocks) * block;
    if (freeBytes) *freeBytes = static_cast<std::uint64_t>(st.f_bfree) * block;
    return true;
}

void wallClock(std::int64_t* seconds, std::int64_t* microseconds) {
    struct timespec ts;
    clock_gettime(CLOCK_REALTIME, &ts);
    if (seconds) *seconds = static_cast<std::int64_t>(ts.tv_sec);
    // Nanoseconds are truncated, not rounded; for example, 1,999,999 ns give 1999 µs.
    if (microseconds) *microseconds = static_cast<std::int64_t>(ts.tv_nsec / 1000);
}

void setMemoryOverride(MemoryQuery query, std::uint64_t bytes) {
    MemoryOverride& o = overrideOf(query);
    o.bytes.store(bytes, std::memory_order_relaxed);
    o.mode.store(1, std::memory_order_release);
}

void setMemoryQueryFailure(MemoryQuery query) {
    // Only the mode changes. A later setMemoryOverride stores new bytes before it publishes mode 1
    // again.
    overrideOf(query).mode.store(2, std::memory_order_release);
}

void clearMemoryOverride(MemoryQuery query) {
    overrideOf(query).mode.store(0, std::memory_order_release);
}

void setDiskSpaceOverride(std::uint64_t totalBytes, std::uint64_t freeBytes) {
    // Both sizes are stored before the mode is published, so a reader that sees mode 1 gets this
    // pair.
    g_diskOverride.total.store(totalBytes, std::memory_order_relaxed);
    g_diskOverride.free.store(freeBytes, std::memory_order_relaxed);
    g_diskOverride.mode.store(1, std::memory_order_release);
}

void setDiskSpaceQueryFailure() {
    g_diskOverride.mode.store(2, std::memory_order_release);
}

void clearDiskSpaceOverride() {
    g_diskOverride.mode.store(0, std::memory_order_release);
}

int usableProcessorCount() {
    // Sets of growing size until one holds the kernel's whole mask (EINVAL: too small).
    for (int processors = 1024; processors <= 1 << 20; processors *= 2) {
        cpu_set_t* set = CPU_ALLOC(processors);
        if (!set) break;
        const size_t bytes = CPU_ALLOC_SIZE(processors);
        CPU_ZERO_S(bytes, set);
        const int result = sched_getaffinity(0, bytes, set);
        const int count = result == 0 ? CPU_COUNT_S(bytes, set) : 0;
        const bool tooSmall = result != 0 && errno == EINVAL;
        CPU_FREE(set);
        // A zero count or any error other than EINVAL ends the loop. The function then falls back
        // to the online processor count, and it never returns less than 1.
        if (count > 0) return count;
        if (!tooSmall) break;
    }
    const long online = sysconf(_SC_NPROCESSORS_ONLN);
    return online > 0 ? static_cast<int>(online) : 1;
}

}  // namespace nevko::platform
