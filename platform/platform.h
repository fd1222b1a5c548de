// Operating-system services the engine needs: memory sizes, disk space, the processors
// this process may run on and the wall clock. Plain C++ on Linux (sysconf, /proc/meminfo, statvfs, clock_gettime); no Qt.
//
// Tests can replace the two memory sizes and the disk sizes with fixed values (or make a
// query fail) through the override hooks below; the hooks are process-wide and thread-safe.
#pragma once

#include <cstdint>

namespace nevko::platform {

// Physical memory of the machine in bytes (pages x page size). Returns false and leaves
// *bytes alone when the system cannot tell. Safe from any thread.
bool physicalMemoryBytes(std::uint64_t* bytes);

// Memory the system can hand out now without swapping, in bytes ("MemAvailable" of
// /proc/meminfo; on kernels without that line the free pages). Returns false and leaves
// *bytes alone when the system cannot tell. Safe from any thread.
bool availableMemoryBytes(std::uint64_t* bytes);

// Address space this process may still map under its address-space limit (RLIMIT_AS
// minus what it maps now), in bytes. Returns false (output untouched) when no limit is set.
bool addressSpaceLeftBytes(std::uint64_t* bytes);

// Size and free space of the file system holding `path`, in bytes. Free space includes
// the blocks reserved for the administrator. Returns false (outputs untouched) for a
// null or missing path or a failed query. Either output may be null.
bool diskSpaceBytes(const char* path, std::uint64_t* totalBytes, std::uint64_t* freeBytes);

// Processors this process may run on: the calling thread's affinity set
// (sched_getaffinity), which a container, cgroup cpuset or taskset narrows; the online
// processors when the set cannot be read. At least 1. Every pool and thread count of the
// program is sized from it. Safe from any thread.
int usableProcessorCount();

// Wall clock (realtime) as whole seconds and microseconds within the second.
// Either output may be null. Safe from any thread.
void wallClock(std::int64_t* seconds, std::int64_t* microseconds);

// ---- test hooks -----------------------------------------------------------------------
// Which of the two memory queries an override applies to.
enum class MemoryQuery { Physical, Available };

// From now on the query reports `bytes` instead of asking the system.
void setMemoryOverride(MemoryQuery query, std::uint64_t bytes);
// From now on the query fails (returns false) as if the system could not tell.
void setMemoryQueryFailure(MemoryQuery query);
// The query asks the system again.
void clearMemoryOverride(MemoryQuery query);

// From now on diskSpaceBytes reports these sizes for every non-null path.
void setDiskSpaceOverride(std::uint64_t totalBytes, std::uint64_t freeBytes);
// From now on diskSpaceBytes fails for every path, as if the system could not tell.
void setDiskSpaceQueryFailure();
// diskSpaceBytes asks the system again.
void clearDiskSpaceOverride();

}  // namespace nevko::platform
