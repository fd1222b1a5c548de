// Effect mask set: creation fills the mask with full weight and keeps an existing set,
// release, and the blend through the mask against its formula on any thread count.
#include "mask/RZ_fxmask.h"
#include "../testsupport.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

TEST(FxMask, CreateKeepsACompleteSetAndFreeEmptiesIt)
{
    RZ_FXMaskBufferFree();
    EXPECT_EQ(RZ_FXMaskBufferGetImage(), nullptr);
    EXPECT_EQ(RZ_FXMaskBufferGetWidth(), 0);
    RZ_FXMaskBufferCreate(7, 5);
    ASSERT_NE(RZ_FXMaskBufferGetImage(), nullptr);
    ASSERT_NE(RZ_FXMaskBufferGetMask(), nullptr);
    ASSERT_NE(RZ_FXMaskBufferGetCalcBuffer(), nullptr);
    EXPECT_EQ(RZ_FXMaskBufferGetWidth(), 7);
    EXPECT_EQ(RZ_FXMaskBufferGetHeight(), 5);
    for (int i = 0; i < 35; ++i)
        ASSERT_EQ(RZ_FXMaskBufferGetMask()[i], 65535);
    RZ_FXMaskBufferGetMask()[3] = 12;
    uint16_t* image = RZ_FXMaskBufferGetImage();
    RZ_FXMaskBufferCreate(9, 9);  // another size: the set stays as it is
    EXPECT_EQ(RZ_FXMaskBufferGetImage(), image);
    EXPECT_EQ(RZ_FXMaskBufferGetWidth(), 7);
    EXPECT_EQ(RZ_FXMaskBufferGetMask()[3], 12);
    RZ_FXMaskBufferFree();
    EXPECT_EQ(RZ_FXMaskBufferGetMask(), nullptr);
    EXPECT_EQ(RZ_FXMaskBufferGetHeight(), 0);
}

TEST(FxMask, BlendFollowsTheMask)
{
    const int w = 97, h = 61;
    const auto previous = testsupport::UniformValues16((size_t)w * h * 3, 3);
    const auto effect = testsupport::UniformValues16((size_t)w * h * 3, 4);
    auto mask = testsupport::UniformValues16((size_t)w * h, 5);
    mask[0] = 65535;
    mask[1] = 0;
    std::vector<uint16_t> expected(effect);
    for (size_t p = 0; p < (size_t)w * h; ++p) {
        const uint32_t d = mask[p] >> 2;
        for (int c = 0; c < 3; ++c)
            expected[p * 3 + c] =
                (uint16_t)((previous[p * 3 + c] * (16384u - d) + effect[p * 3 + c] * d) >> 14);
    }
    for (int threads : {1, testsupport::AllThreads()}) {
        std::vector<uint16_t> work(effect);
        testsupport::WithThreads(threads, [&] {
            RZ_MT_BlendMaskToImage(w, h, previous.data(), work.data(), mask.data());
        });
        ASSERT_EQ(work, expected) << threads;
    }
    // Where the mask is empty the previous picture returns.
    std::vector<uint16_t> work(effect);
    RZ_MT_BlendMaskToImage(w, h, previous.data(), work.data(), mask.data());
    EXPECT_EQ(work[3], previous[3]);
    // A missing picture changes nothing.
    std::vector<uint16_t> untouched(effect);
    RZ_MT_BlendMaskToImage(w, h, nullptr, untouched.data(), mask.data());
    RZ_MT_BlendMaskToImage(w, h, previous.data(), untouched.data(), nullptr);
    EXPECT_EQ(untouched, effect);
}

}  // namespace
