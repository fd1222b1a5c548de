/*
 * Checks the platform queries for memory, disk space, wall clock and usable processor count
 * against the running system, and the test hooks that replace or fail the memory and disk answers.
 * Every override a test sets is cleared before it ends, so later tests see real values again. A
 * failed query is expected to leave its output arguments untouched.
 */
#include "platform/platform.h"

#include <gtest/gtest.h>

#include <sched.h>

#include <cstdint>
#include <vector>

using namespace nevko::platform;

TEST(PlatformMemory, SystemReportsPlausibleSizes) {
    std::uint64_t physical = 0, available = 0;
    ASSERT_TRUE(physicalMemoryBytes(&physical));
    ASSERT_TRUE(availableMemoryBytes(&available));
    // The physical size must exceed 64 MiB: 64 << 20 = 67,108,864 bytes.
    EXPECT_GT(physical, std::uint64_t{64} << 20);
    EXPECT_GT(available, 0u);
    EXPECT_LE(available, physical);
}

TEST(PlatformMemory, OverridesReplaceAndFailQueries) {
    for (MemoryQuery q : {MemoryQuery::Physical, MemoryQuery::Available}) {
        auto query = [q](std::uint64_t* b) {
            return q == MemoryQuery::Physical ? physicalMemoryBytes(b) : availableMemoryBytes(b);
        };
        // 48 << 30 = 51,539,607,552 bytes is above the 32-bit maximum, so any 32-bit narrowing on
        // the override path would break the equality below.
        const std::uint64_t big = std::uint64_t{48} << 30;  // beyond 32 bits
        setMemoryOverride(q, big);
        std::uint64_t v = 0;
        ASSERT_TRUE(query(&v));
        EXPECT_EQ(v, big);

        // The failure takes the place of the value override for this query kind; after clearing,
        // the real answer must differ from 48 GiB.
        setMemoryQueryFailure(q);
        v = 7;
        EXPECT_FALSE(query(&v));
        EXPECT_EQ(v, 7u) << "a failed query leaves the output alone";

        clearMemoryOverride(q);
        EXPECT_TRUE(query(&v));
        EXPECT_NE(v, big);
    }
}

TEST(PlatformDisk, RootHasSpaceMissingPathFails) {
    std::uint64_t total = 0, freeBytes = 0;
    ASSERT_TRUE(diskSpaceBytes("/", &total, &freeBytes));
    EXPECT_GT(total, 0u);
    EXPECT_LE(freeBytes, total);

    // Preset to 5 so that a failing call which still wrote its outputs is caught.
    total = freeBytes = 5;
    EXPECT_FALSE(diskSpaceBytes("/no/such/path/nevko-xyz", &total, &freeBytes));
    EXPECT_FALSE(diskSpaceBytes(nullptr, &total, &freeBytes));
    EXPECT_EQ(total, 5u);
    EXPECT_EQ(freeBytes, 5u);
}

TEST(PlatformDisk, OverrideAnswersEveryPathUntilCleared) {
    const std::uint64_t gib = 1ull << 30;
    std::uint64_t total = 0, freeBytes = 0;
    setDiskSpaceOverride(500 * gib, 120 * gib);
    ASSERT_TRUE(diskSpaceBytes("/no/such/path/nevko-xyz", &total, &freeBytes));
    EXPECT_EQ(total, 500 * gib);
    EXPECT_EQ(freeBytes, 120 * gib);
    // The override does not skip the null-path check.
    EXPECT_FALSE(diskSpaceBytes(nullptr, &total, &freeBytes)) << "a null path stays an error";

    setDiskSpaceQueryFailure();
    total = freeBytes = 5;
    EXPECT_FALSE(diskSpaceBytes("/", &total, &freeBytes));
    EXPECT_EQ(total, 5u);

    clearDiskSpaceOverride();
    ASSERT_TRUE(diskSpaceBytes("/", &total, &freeBytes));
    EXPECT_NE(freeBytes, 120 * gib);
    // With the override gone, the real query runs again and the missing path fails once more.
    EXPECT_FALSE(diskSpaceBytes("/no/such/path/nevko-xyz", &total, &freeBytes));
}

TEST(PlatformClock, MicrosecondsInRangeAndTimeAdvances) {
    std::int64_t s0 = 0, u0 = 0, s1 = 0, u1 = 0;
    wallClock(&s0, &u0);
    wallClock(&s1, &u1);
    EXPECT_GE(u0, 0);
    EXPECT_LT(u0, 1000000);
    EXPECT_GT(s0, 1600000000);  // after 2020
    // Compared as total microseconds, s × 1000000 + u, so a carry of u into the next second still
    // counts as time moving on.
    EXPECT_GE(s1 * 1000000 + u1, s0 * 1000000 + u0);
}

// The count follows the thread's affinity set as a taskset or cpuset narrows it, for sets
// of one, two and all the allowed processors, and comes back with the set.
TEST(PlatformProcessors, CountFollowsTheAffinityMask) {
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    ASSERT_EQ(sched_getaffinity(0, sizeof allowed, &allowed), 0);
    std::vector<int> cpus;
    // Collects the allowed processors in ascending order.
    for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu)
        if (CPU_ISSET(cpu, &allowed)) cpus.push_back(cpu);
    ASSERT_FALSE(cpus.empty());
    EXPECT_EQ(usableProcessorCount(), int(cpus.size()));

    for (size_t n : {size_t{1}, size_t{2}}) {
        if (n > cpus.size()) continue;
        cpu_set_t narrowed;
        CPU_ZERO(&narrowed);
        // The narrowed set takes the n highest-numbered allowed processors; an n above the allowed
        // count is skipped.
        for (size_t i = 0; i < n; ++i) CPU_SET(cpus[cpus.size() - 1 - i], &narrowed);
        ASSERT_EQ(sched_setaffinity(0, sizeof narrowed, &narrowed), 0);
        EXPECT_EQ(usableProcessorCount(), int(n)) << "a set of " << n;
    }
    // Restores the original mask so later tests run on every allowed processor.
    ASSERT_EQ(sched_setaffinity(0, sizeof allowed, &allowed), 0);
    EXPECT_EQ(usableProcessorCount(), int(cpus.size()));
}
