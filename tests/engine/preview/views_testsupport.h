// Shared set-up of the special preview view tests: known interface colours, display-word
// helpers and the one-thread / all-threads comparison.
#pragma once

#include "core/RZ_math.h"
#include "core/RZ_settings.h"
#include "../testsupport.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace viewtest {

constexpr int kBackground = 0x2e2e2e;
constexpr int kLine = 0x8f8f8f;

// Sets the interface background and line colours to their start-up values for a test and
// restores the previous ones afterwards.
class ViewColoursTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        savedBackground_ = RZ_UI_GetBackgroundColor();
        savedLine_ = RZ_UI_GetLineColor(1);
        RZ_UI_SetBackgroundColor(kBackground);
        RZ_UI_SetLineColor(kLine);
    }
    void TearDown() override
    {
        RZ_UI_SetBackgroundColor(savedBackground_);
        RZ_UI_SetLineColor(savedLine_);
    }

private:
    int savedBackground_ = 0;
    int savedLine_ = 0;
};

inline uint32_t Opaque(int rgb)
{
    return 0xff000000u | ((uint32_t)rgb & 0xffffffu);
}

inline uint32_t Grey(int v)
{
    return 0xff000000u | (uint32_t)v * 0x010101u;
}

// Word of an RGB16 pixel by its high bytes.
inline uint32_t Word16(const uint16_t* p)
{
    return 0xff000000u | ((uint32_t)(p[0] >> 8) << 16) | ((uint32_t)(p[1] >> 8) << 8) |
           (uint32_t)(p[2] >> 8);
}

// The words `render` writes into a buffer of n words (pre-filled with 0x12345678) with
// the engine at one thread and at all threads; expects them equal and returns them.
inline std::vector<uint32_t> SameWithAllThreads(size_t n,
                                                const std::function<void(uint32_t*)>& render)
{
    std::vector<uint32_t> one(n, 0x12345678u), all(n, 0x12345678u);
    testsupport::WithThreads(1, [&] { render(one.data()); });
    testsupport::WithThreads(testsupport::AllThreads(), [&] { render(all.data()); });
    EXPECT_EQ(one, all) << "one thread and all threads differ";
    return all;
}

}  // namespace viewtest
