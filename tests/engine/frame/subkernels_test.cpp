// Sub-kernel table of composite drivers: lookup of the table's drivers, replacements for
// spies, and the test kit's spy (recording, forwarding, restoring).
#include "core/RZ_launchguard.h"
#include "frame/RZ_dispatch.h"
#include "frame/RZ_subkernels.h"
#include "fusion/RZ_expkernels.h"
#include "../testsupport.h"

#include <gtest/gtest.h>

namespace {

// Stands in for a sub-kernel with the same arguments. It writes 4242 into the first output value
// and returns -1, so a test can tell the replacement ran rather than the table's driver.
int Fake(unsigned, unsigned, unsigned short*, unsigned short* dst, unsigned, unsigned, RZ_Params*)
{
    dst[0] = 4242;
    return -1;
}

}  // namespace

TEST(SubKernels, LookupReplaceAndRestore)
{
    // With no replacement set, the lookup gives the table's own driver function.
    EXPECT_EQ(RZ_SubKernel("RZ_calcPixelHDRlinear"), &RZ_calcPixelHDRlinear);
    EXPECT_EQ(RZ_SubKernel("RZ_calcPixelHDRlin"), nullptr);  // exact names only
    EXPECT_EQ(RZ_SubKernel(nullptr), nullptr);
    uint16_t px[3] = {1, 2, 3}, out[3] = {0, 0, 0};
    RZ_Params p{};
    // An unknown name gets RZ_ERR_NOBUFFER, and no function is called.
    EXPECT_EQ(RZ_CallSubKernel("RZ_calcPixelNoSuchKernel", 1, 1, px, out, 6, 6, &p), RZ_ERR_NOBUFFER);

    ASSERT_TRUE(RZ_SetSubKernel("RZ_calcPixelHDRlinear", Fake));
    EXPECT_EQ(RZ_CallSubKernel("RZ_calcPixelHDRlinear", 1, 1, px, out, 6, 6, &p), -1);
    EXPECT_EQ(out[0], 4242);
    // Passing nullptr removes the replacement, and the lookup gives the table's driver again.
    ASSERT_TRUE(RZ_SetSubKernel("RZ_calcPixelHDRlinear", nullptr));
    EXPECT_EQ(RZ_SubKernel("RZ_calcPixelHDRlinear"), &RZ_calcPixelHDRlinear);
    // With the HDRlinear replacement removed, sixteen new names are accepted, and the seventeenth
    // at the next line is refused.
    for (int i = 0; i < 16; ++i)
        ASSERT_TRUE(RZ_SetSubKernel(("RZ_calcPixelSpy" + std::to_string(i)).c_str(), Fake));
    EXPECT_FALSE(RZ_SetSubKernel("RZ_calcPixelSpy16", Fake));  // table of replacements full
    // Drops every replacement so later tests see only the table's drivers.
    RZ_ClearSubKernels();
    EXPECT_EQ(RZ_SubKernel("RZ_calcPixelSpy0"), nullptr);
}

TEST(SubKernels, SpyRecordsAndForwards)
{
    RZ_LaunchGuard launchGuard;  // engine passes called directly
    const int w = 9, h = 5;
    const auto src = testsupport::NoisePicture(w, h, 3);
    std::vector<uint16_t> viaSpy((size_t)w * h), direct((size_t)w * h);
    // The same record feeds the spied call and the direct call, so their outputs can be compared.
    RZ_Params p = testsupport::KernelRecord(w, h, {{0.1f}, {0.5f}, {0.5f}, {0.5f}, {0}, {1.0f}}, 5);
    {
        // The spy lives only inside this block. It records each call's name, width and a copy of
        // its record.
        testsupport::SubKernelSpy spy({"RZ_calcPixelHDRlinear"});
        // Each call works on its own copy of p, so nothing a call does to its record reaches the
        // next comparison.
        RZ_Params q = p;
        ASSERT_EQ(RZ_CallSubKernel("RZ_calcPixelHDRlinear", w, h, const_cast<uint16_t*>(src.data()),
                                   viaSpy.data(), 6, 2, &q), 0);
        ASSERT_EQ(spy.calls.size(), 1u);
        EXPECT_EQ(spy.calls[0].name, "RZ_calcPixelHDRlinear");
        EXPECT_EQ(spy.calls[0].width, w);
        EXPECT_EQ(spy.calls[0].params.p[0][0], 0.1f);
    }
    RZ_Params q = p;
    ASSERT_EQ(RZ_calcPixelHDRlinear(w, h, const_cast<uint16_t*>(src.data()), direct.data(), 6, 2, &q), 0);
    // Identical output shows that the spy forwarded the call to the real driver unchanged.
    EXPECT_EQ(viaSpy, direct);
    {
        // Built with false and -1, this spy makes the call return -1 and leaves the output buffer,
        // filled with 9s, unwritten.
        testsupport::SubKernelSpy spy({"RZ_calcPixelHDRlinear"}, false, -1);
        std::vector<uint16_t> untouched((size_t)w * h, 9);
        RZ_Params r = p;
        EXPECT_EQ(RZ_CallSubKernel("RZ_calcPixelHDRlinear", w, h, const_cast<uint16_t*>(src.data()),
                                   untouched.data(), 6, 2, &r), -1);
        EXPECT_EQ(untouched, std::vector<uint16_t>((size_t)w * h, 9));
    }
    // Once both spies are out of scope, the lookup gives the table's driver again.
    EXPECT_EQ(RZ_SubKernel("RZ_calcPixelHDRlinear"), &RZ_calcPixelHDRlinear);
}
