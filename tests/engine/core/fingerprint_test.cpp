// Fingerprints: the value of a set of buffers does not depend on the thread count, sees a
// single changed byte anywhere (inside a piece, at a piece boundary, in the last byte) and
// where one buffer ends and the next begins; the settings fingerprint follows a
// calculation setting and ignores a display one.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "core/RZ_fingerprint.h"
#include "core/RZ_settings.h"
#include "../testsupport.h"

namespace {

class Fingerprint : public testsupport::ThreadsAndLuminanceTest {};

uint64_t Of(const std::vector<std::vector<uint8_t>>& buffers)
{
    std::vector<const void*> data;
    std::vector<size_t> bytes;
    for (const auto& b : buffers) {
        data.push_back(b.data());
        bytes.push_back(b.size());
    }
    return RZ_MT_FingerprintBuffers((int)data.size(), data.data(), bytes.data(), 7);
}

TEST_F(Fingerprint, BuffersGiveOneValueForAnyThreadCountAndSeeEveryByte)
{
    // Three buffers, the first over two 1 MB pieces, one of odd length, one empty.
    std::vector<std::vector<uint8_t>> buffers = {std::vector<uint8_t>((3u << 20) / 2 + 5),
                                                 std::vector<uint8_t>(777), {}};
    uint32_t x = 12345;
    for (auto& b : buffers)
        for (uint8_t& v : b) {
            x = x * 1664525u + 1013904223u;
            v = (uint8_t)(x >> 24);
        }
    RZ_UI_SetIdealThreadCount(1);
    const uint64_t one = Of(buffers);
    RZ_UI_SetIdealThreadCount(6);
    const uint64_t all = Of(buffers);
    EXPECT_EQ(one, all);

    struct Probe { size_t buffer, at; };
    const size_t first = buffers[0].size();
    for (const Probe p : {Probe{0, 0}, Probe{0, (1u << 20) - 1}, Probe{0, 1u << 20}, Probe{0, first - 1},
                          Probe{1, 0}, Probe{1, 776}}) {
        SCOPED_TRACE(testing::Message() << "buffer " << p.buffer << " byte " << p.at);
        buffers[p.buffer][p.at] ^= 1;
        EXPECT_NE(Of(buffers), one);
        buffers[p.buffer][p.at] ^= 1;
    }
    EXPECT_EQ(Of(buffers), one);

    // The same bytes cut into other buffers are another input.
    std::vector<std::vector<uint8_t>> moved = buffers;
    moved[1].insert(moved[1].begin(), moved[0].back());
    moved[0].pop_back();
    EXPECT_NE(Of(moved), one);
    EXPECT_NE(RZ_FingerprintBytes("ab", 2, 0), RZ_FingerprintBytes("ba", 2, 0));
    EXPECT_NE(RZ_FingerprintBytes("ab", 2, 0), RZ_FingerprintBytes("ab", 2, 1));
}

TEST_F(Fingerprint, SettingsFollowTheCalculationSettingsOnly)
{
    const int blur = RZ_UI_GetBlurMode();
    const float radius = RZ_actualradiussize;
    const uint64_t before = RZ_UI_GetCalculationSettingsFingerprint();
    RZ_actualradiussize = radius + 3.0f;  // the preview's radius circle: drawing only
    EXPECT_EQ(RZ_UI_GetCalculationSettingsFingerprint(), before);
    RZ_actualradiussize = radius;
    RZ_UI_SetBlurMode(blur == 2 ? 3 : 2);
    EXPECT_NE(RZ_UI_GetCalculationSettingsFingerprint(), before);
    RZ_UI_SetBlurMode(blur);
    EXPECT_EQ(RZ_UI_GetCalculationSettingsFingerprint(), before);
}

}  // namespace
