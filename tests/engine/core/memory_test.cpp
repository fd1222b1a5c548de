#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "RZ_calc.h"

// AddressSanitizer aborts on impossible allocation sizes instead of returning null.
#if defined(__SANITIZE_ADDRESS__)
#define NEVKO_HUGE_ALLOC_RETURNS_NULL 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define NEVKO_HUGE_ALLOC_RETURNS_NULL 0
#endif
#endif
#ifndef NEVKO_HUGE_ALLOC_RETURNS_NULL
#define NEVKO_HUGE_ALLOC_RETURNS_NULL 1
#endif

namespace {

// Far beyond any address space: malloc fails even with over-commit.
constexpr uint64_t kImpossibleBytes = 1ull << 62;

class ScratchBufferTest : public ::testing::Test {
protected:
    void SetUp() override { RZ_ClearBuffer(); }
    void TearDown() override { RZ_ClearBuffer(); }
};

class TexturesTest : public ::testing::Test {
protected:
    void SetUp() override {
        RZ_UI_FreeTexturesData();
        RZ_UI_InitTexturesData();
    }
    void TearDown() override {
        RZ_UI_FreeTexturesData();
        RZ_UI_InitTexturesData();
    }
};

}  // namespace

TEST_F(ScratchBufferTest, GrowsButNeverShrinks) {
    void* a = RZ_UpdateBuffer(1000);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(RZ_buffer, a);
    EXPECT_EQ(RZ_buffer_size, 1000u);
    std::memset(a, 0x5a, 1000);

    // Smaller and equal requests hand back the same block with its contents.
    EXPECT_EQ(RZ_UpdateBuffer(500), a);
    EXPECT_EQ(RZ_UpdateBuffer(1000), a);
    EXPECT_EQ(RZ_buffer_size, 1000u);
    EXPECT_EQ(static_cast<unsigned char*>(a)[999], 0x5a);

    void* b = RZ_UpdateBuffer(2000);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(RZ_buffer, b);
    EXPECT_EQ(RZ_buffer_size, 2000u);
    std::memset(b, 0, 2000);  // the whole new capacity is usable
    EXPECT_EQ(RZ_UpdateBuffer(1), b);
}

TEST_F(ScratchBufferTest, ClearReleasesAndTheNextRequestAllocates) {
    ASSERT_NE(RZ_UpdateBuffer(4096), nullptr);
    RZ_ClearBuffer();
    EXPECT_EQ(RZ_buffer, nullptr);
    EXPECT_EQ(RZ_buffer_size, 0u);
    RZ_ClearBuffer();  // clearing twice is harmless

    void* p = RZ_UpdateBuffer(1);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(RZ_buffer_size, 1u);
}

TEST_F(ScratchBufferTest, FailedRequestLeavesNoBlockAndTheNextOneRetries) {
    if (!NEVKO_HUGE_ALLOC_RETURNS_NULL) GTEST_SKIP() << "sanitizer allocator aborts on huge sizes";
    ASSERT_NE(RZ_UpdateBuffer(1000), nullptr);

    EXPECT_EQ(RZ_UpdateBuffer(kImpossibleBytes), nullptr);
    EXPECT_EQ(RZ_buffer, nullptr);
    EXPECT_EQ(RZ_buffer_size, 0u);

    // A smaller request than the old capacity must allocate again, not return null.
    void* p = RZ_UpdateBuffer(500);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(RZ_buffer_size, 500u);
}

TEST_F(TexturesTest, InitialisedTableIsEmpty) {
    for (int slot : {0, 1, 511, 1023}) {
        EXPECT_EQ(RZ_UI_GetTexturePointer(slot), nullptr);
        EXPECT_EQ(RZ_UI_GetTextureSizeX(slot), -1);
        EXPECT_EQ(RZ_UI_GetTextureSizeY(slot), -1);
        EXPECT_EQ(RZ_UI_GetTextureNeeded(slot), 0);
    }
    EXPECT_EQ(RZ_UI_GetTextureMemory(), 0.0);
}

TEST_F(TexturesTest, AllocStoresTheSlotAndFreeEmptiesIt) {
    RZ_UI_AllocTextureData(10, 4, 3, 6, 7);
    void* p = RZ_UI_GetTexturePointer(10);
    ASSERT_NE(p, nullptr);
    std::memset(p, 0xff, 4 * 3 * 6);  // the whole picture is writable
    EXPECT_EQ(RZ_UI_GetTextureSizeX(10), 4);
    EXPECT_EQ(RZ_UI_GetTextureSizeY(10), 3);
    EXPECT_EQ(RZ_UI_GetTextureItemsize(10), 6);
    EXPECT_EQ(RZ_UI_GetTextureTyp(10), 7);
    EXPECT_EQ(RZ_UI_GetTextureMemory(), 72.0);

    // Re-allocating an occupied slot replaces its block and values.
    RZ_UI_AllocTextureData(10, 2, 2, 3, 8);
    ASSERT_NE(RZ_UI_GetTexturePointer(10), nullptr);
    EXPECT_EQ(RZ_UI_GetTextureTyp(10), 8);
    EXPECT_EQ(RZ_UI_GetTextureMemory(), 12.0);

    RZ_UI_FreeTextureData(10);
    EXPECT_EQ(RZ_UI_GetTexturePointer(10), nullptr);
    EXPECT_EQ(RZ_UI_GetTextureSizeX(10), -1);
    EXPECT_EQ(RZ_UI_GetTextureSizeY(10), -1);
    EXPECT_EQ(RZ_UI_GetTextureTyp(10), -1);
    EXPECT_EQ(RZ_UI_GetTextureItemsize(10), 0);
    EXPECT_EQ(RZ_UI_GetTextureMemory(), 0.0);
}

TEST_F(TexturesTest, FreeAllKeepsTypeAndItemSize) {
    RZ_UI_AllocTextureData(800, 8, 8, 6, 2);
    RZ_UI_AllocTextureData(863, 1, 1, 3, 5);
    RZ_UI_SetTextureNeeded(800, 1);
    RZ_UI_FreeTexturesData();

    EXPECT_EQ(RZ_UI_GetTexturePointer(800), nullptr);
    EXPECT_EQ(RZ_UI_GetTexturePointer(863), nullptr);
    EXPECT_EQ(RZ_UI_GetTextureSizeX(800), -1);
    EXPECT_EQ(RZ_UI_GetTextureSizeY(863), -1);
    EXPECT_EQ(RZ_UI_GetTextureTyp(800), 2);
    EXPECT_EQ(RZ_UI_GetTextureItemsize(800), 6);
    EXPECT_EQ(RZ_UI_GetTextureTyp(863), 5);
    EXPECT_EQ(RZ_UI_GetTextureNeeded(800), 1);
    EXPECT_EQ(RZ_UI_GetTextureMemory(), 0.0);

    // Freeing a slot that is already empty changes nothing.
    RZ_UI_FreeTextureData(800);
    EXPECT_EQ(RZ_UI_GetTextureTyp(800), 2);
    EXPECT_EQ(RZ_UI_GetTextureItemsize(800), 6);
}

TEST_F(TexturesTest, RegisteredConversionKeepsTheTypeAndCountsTheNewItemSize) {
    RZ_UI_AllocTextureData(3, 5, 2, 6, 4);
    ASSERT_NE(RZ_UI_GetTexturePointer(3), nullptr);
    EXPECT_EQ(RZ_UI_GetTextureMemory(), 60.0);

    // The loader converts to 8 bits, frees the old block itself and registers the new one.
    void* converted = std::malloc(5 * 2 * 3);
    ASSERT_NE(converted, nullptr);
    std::free(RZ_UI_GetTexturePointer(3));
    RZ_UI_SetTextureData(3, 5, 2, converted, 3);

    EXPECT_EQ(RZ_UI_GetTexturePointer(3), converted);
    EXPECT_EQ(RZ_UI_GetTextureItemsize(3), 3);
    EXPECT_EQ(RZ_UI_GetTextureTyp(3), 4);
    EXPECT_EQ(RZ_UI_GetTextureMemory(), 30.0);
}

TEST_F(TexturesTest, MemorySumIsWideAndCoversAllOccupiedSlots) {
    RZ_UI_AllocTextureData(0, 10, 10, 6, 1);
    RZ_UI_AllocTextureData(1023, 3, 7, 3, 1);
    // Declared sizes far above 2^32 bytes in total must not wrap around.
    void* stand_in = std::malloc(16);
    RZ_UI_SetTextureData(500, 50000, 50000, stand_in, 6);
    EXPECT_EQ(RZ_UI_GetTextureMemory(), 600.0 + 63.0 + 15000000000.0);
}

TEST_F(TexturesTest, SlotsOutsideTheTableAreIgnored) {
    EXPECT_EQ(RZ_UI_GetTextureSizeX(1024), -1);
    EXPECT_EQ(RZ_UI_GetTextureSizeX(-1), -1);
    EXPECT_EQ(RZ_UI_GetTextureSizeY(1024), -1);
    EXPECT_EQ(RZ_UI_GetTextureTyp(-1), -1);
    EXPECT_EQ(RZ_UI_GetTextureItemsize(4096), -1);
    EXPECT_EQ(RZ_UI_GetTexturePointer(5000), nullptr);
    EXPECT_EQ(RZ_UI_GetTexturePointer(-1), nullptr);

    RZ_UI_SetTextureNeeded(-3, 1);
    RZ_UI_SetTextureNeeded(1024, 1);
    EXPECT_EQ(RZ_UI_GetTextureNeeded(-3), 0);
    for (int i = 0; i < RZ_TEXTURE_SLOTS; ++i) ASSERT_EQ(RZ_textureNeeded[i], 0) << i;

    RZ_UI_AllocTextureData(1024, 4, 4, 6, 1);
    RZ_UI_AllocTextureData(-1, 4, 4, 6, 1);
    void* block = std::malloc(8);
    RZ_UI_SetTextureData(-7, 2, 2, block, 2);
    RZ_UI_FreeTextureData(2000);
    RZ_UI_FreeTextureData(-1);
    EXPECT_EQ(RZ_UI_GetTextureMemory(), 0.0);
    std::free(block);  // not taken over by the registry
}

TEST_F(TexturesTest, FailedAllocationLeavesTheSlotEmpty) {
    RZ_UI_AllocTextureData(20, 0, 10, 6, 1);
    EXPECT_EQ(RZ_UI_GetTexturePointer(20), nullptr);
    RZ_UI_AllocTextureData(20, -5, 10, 6, 1);
    EXPECT_EQ(RZ_UI_GetTexturePointer(20), nullptr);

    if (!NEVKO_HUGE_ALLOC_RETURNS_NULL) GTEST_SKIP() << "sanitizer allocator aborts on huge sizes";
    RZ_UI_AllocTextureData(21, 4, 4, 6, 9);
    ASSERT_NE(RZ_UI_GetTexturePointer(21), nullptr);
    // 2^30 x 2^30 x 6 bytes: the product needs 64 bits and cannot be allocated.
    RZ_UI_AllocTextureData(21, 1 << 30, 1 << 30, 6, 9);
    EXPECT_EQ(RZ_UI_GetTexturePointer(21), nullptr);
    EXPECT_EQ(RZ_UI_GetTextureSizeX(21), -1);
    EXPECT_EQ(RZ_UI_GetTextureMemory(), 0.0);
}

TEST_F(TexturesTest, OverrideIndexModeIsStored) {
    const int saved = RZ_UI_GetTextureOverrideIndexMode();
    RZ_UI_SetTextureOverrideIndexMode(3);
    EXPECT_EQ(RZ_UI_GetTextureOverrideIndexMode(), 3);
    EXPECT_EQ(RZ_TextureOverrideIndexMode, 3);
    RZ_UI_SetTextureOverrideIndexMode(saved);
}

namespace {

// The mappings of this process with the huge-page advice ("hg" among their VmFlags).
struct AdvisedRange {
    uintptr_t from, to;
};

std::vector<AdvisedRange> HugePageAdvisedRanges()
{
    std::vector<AdvisedRange> ranges;
    std::ifstream smaps("/proc/self/smaps");
    std::string line;
    uintptr_t from = 0, to = 0;
    while (std::getline(smaps, line)) {
        unsigned long long a = 0, b = 0;
        if (std::sscanf(line.c_str(), "%llx-%llx ", &a, &b) == 2) {
            from = (uintptr_t)a;
            to = (uintptr_t)b;
        } else if (line.rfind("VmFlags:", 0) == 0 && line.find(" hg") != std::string::npos) {
            ranges.push_back({from, to});
        }
    }
    return ranges;
}

}  // namespace

// Large blocks, plain and zero-filled: every byte usable, released with RZ_FreeLarge; the
// huge-page advice covers the whole 2 MB pages inside the block and nothing outside it (a
// huge page reaching past the block's end would hold memory the block never asked for).
TEST(LargeBlocks, HugePageAdviceStaysInsideTheBlock) {
    const uintptr_t twoMB = (uintptr_t)2 << 20;
    for (const bool zeroed : {false, true})
    for (size_t bytes : {(size_t)1000, (size_t)(5 * twoMB / 2 + 12345), (size_t)(9 * twoMB + 777)}) {
        SCOPED_TRACE(::testing::Message() << (zeroed ? "RZ_CallocLarge " : "RZ_AllocLarge ") << bytes);
        auto* block = static_cast<unsigned char*>(zeroed ? RZ_CallocLarge(bytes) : RZ_AllocLarge(bytes));
        ASSERT_NE(block, nullptr);
        if (zeroed) {
            // Zero at both ends and across every whole 2 MB page the advice may cover.
            for (size_t at = 0; at < bytes; at += 4096)
                ASSERT_EQ(block[at], 0) << at;
            EXPECT_EQ(block[bytes - 1], 0);
        }
        std::memset(block, 0x5a, bytes);
        EXPECT_EQ(block[bytes - 1], 0x5a);
        const uintptr_t begin = (uintptr_t)block, end = begin + bytes;
        const uintptr_t wholeFrom = (begin + twoMB - 1) & ~(twoMB - 1);
        const uintptr_t wholeTo = end & ~(twoMB - 1);
        uintptr_t advised = 0;
        for (const AdvisedRange& r : HugePageAdvisedRanges()) {
            const uintptr_t a = std::max(r.from, begin), b = std::min(r.to, end);
            if (a >= b)
                continue;  // another mapping
            EXPECT_GE(a, wholeFrom) << "advice before the block's first whole 2 MB page";
            EXPECT_LE(b, wholeTo) << "advice past the block's last whole 2 MB page";
            advised += b - a;
        }
        if (bytes < 2 * twoMB) {
            EXPECT_EQ(advised, 0u) << "small blocks keep small pages";
        } else if (advised > 0) {  // systems without huge pages take no advice at all
            EXPECT_EQ(advised, wholeTo - wholeFrom) << "every whole 2 MB page advised";
        }
        RZ_FreeLarge(block);
    }
}
