#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <limits>
#include <memory>
#include <vector>

#include "frame/RZ_kernelshape.h"

namespace {

const int kCentre = RZ_MAX_KERNEL_HEIGHT;
const int kRows = 2 * RZ_MAX_KERNEL_HEIGHT + 1;

std::unique_ptr<RZ_Params> makeParams(float exponent)
{
    std::unique_ptr<RZ_Params> p(new RZ_Params);
    std::memset(p.get(), 0, sizeof(RZ_Params));
    p->kernel_exponent = exponent;
    return p;
}

// Half-width of row offset i of a window of radius r: the superquadric outline
// (1 - (i / r)^(2 / e))^(e / 2) scaled by r, truncated, raised to the next odd number.
int referenceWidth(int r, int i, float e)
{
    const float step = 1.0f / (float)std::max(r, 1);
    const float v = std::pow(1.0f - std::pow((float)i * step, 2.0f / e), e * 0.5f);
    int h = (int)(v * (float)r);
    return h % 2 == 0 ? h + 1 : h;
}

// The record's window invariants: symmetric, odd or 0, lx_max the largest entry,
// rows beyond the radius empty.
void expectWindowInvariants(const RZ_Params& p, int radius)
{
    int largest = 0;
    for (int dy = -RZ_MAX_KERNEL_HEIGHT; dy <= RZ_MAX_KERNEL_HEIGHT; ++dy) {
        const int h = p.lx[kCentre + dy];
        ASSERT_EQ(h, p.lx[kCentre - dy]) << "dy " << dy;
        ASSERT_TRUE(h == 0 || h % 2 == 1) << "dy " << dy << " width " << h;
        if (std::abs(dy) > radius)
            ASSERT_EQ(h, 0) << "dy " << dy;
        else
            ASSERT_GE(h, 1) << "dy " << dy;
        largest = std::max(largest, h);
    }
    EXPECT_EQ(p.lx_max, largest);
}

}  // namespace

TEST(KernelShape, WidthsMatchTheSuperquadricFormula)
{
    const int radii[] = {0, 1, 2, 3, 4, 7, 10, 33, 100, 250, 499, 500};
    const float exponents[] = {0.01f, 0.5f, 1.0f, 2.0f, 4.0f, 7.5f, 999.0f};
    for (float e : exponents) {
        for (int r : radii) {
            auto p = makeParams(e);
            RZ_setKernelSuperquadricTable(r, p.get());
            for (int i = 0; i <= r; ++i)
                ASSERT_EQ(p->lx[kCentre + i], referenceWidth(r, i, e)) << "e " << e << " r " << r << " i " << i;
            expectWindowInvariants(*p, r);
        }
    }
}

TEST(KernelShape, WorkedCases)
{
    struct Case {
        int radius;
        float exponent;
        std::vector<int> widths;  // offsets 0..radius
    };
    const Case cases[] = {
        {4, 2.0f, {5, 3, 3, 1, 1}},
        {4, 4.0f, {5, 1, 1, 1, 1}},
        {0, 4.0f, {1}},
        {3, 1.0f, {3, 3, 3, 1}},   // circle: 3, sqrt(8/9) x 3 = 2.83, sqrt(5/9) x 3 = 2.24, 0
        {5, 0.01f, {5, 5, 5, 5, 5, 1}},  // nearly square
    };
    for (const Case& c : cases) {
        auto p = makeParams(c.exponent);
        RZ_setKernelSuperquadricTable(c.radius, p.get());
        int largest = 0;
        for (int i = 0; i <= c.radius; ++i) {
            EXPECT_EQ(p->lx[kCentre + i], c.widths[i]) << "r " << c.radius << " e " << c.exponent << " i " << i;
            EXPECT_EQ(p->lx[kCentre - i], c.widths[i]);
            largest = std::max(largest, c.widths[i]);
        }
        EXPECT_EQ(p->lx_max, largest);
    }
}

TEST(KernelShape, CentreRowIsRadiusMadeOddAndOuterRowsAreOne)
{
    for (int r = 1; r <= RZ_MAX_KERNEL_HEIGHT; r += 37) {
        auto p = makeParams(4.0f);
        RZ_setKernelSuperquadricTable(r, p.get());
        EXPECT_EQ(p->lx[kCentre], r % 2 ? r : r + 1) << r;
        EXPECT_EQ(p->lx[kCentre + r], 1) << r;
        EXPECT_EQ(p->lx[kCentre - r], 1) << r;
        EXPECT_EQ(p->lx_max, r % 2 ? r : r + 1);
    }
    // The largest window reaches the ends of the table.
    auto p = makeParams(4.0f);
    RZ_setKernelSuperquadricTable(RZ_MAX_KERNEL_HEIGHT, p.get());
    EXPECT_EQ(p->lx[0], 1);
    EXPECT_EQ(p->lx[kRows - 1], 1);
    EXPECT_EQ(p->lx_max, 501);
}

TEST(KernelShape, TooTallOrNegativeRadiusLeavesEveryRowEmpty)
{
    struct Case {
        int radius;
        int lxMax;
    };
    const Case cases[] = {{501, 501}, {100000, 501}, {-1, 0}, {-600, 0}};
    for (const Case& c : cases) {
        auto p = makeParams(4.0f);
        // A previous, larger window must not survive.
        RZ_setKernelSuperquadricTable(RZ_MAX_KERNEL_HEIGHT, p.get());
        RZ_setKernelSuperquadricTable(c.radius, p.get());
        for (int i = 0; i < kRows; ++i)
            ASSERT_EQ(p->lx[i], 0) << "radius " << c.radius << " index " << i;
        EXPECT_EQ(p->lx_max, c.lxMax) << c.radius;
    }
}

TEST(KernelShape, SmallerWindowClearsTheRowsOfALargerOne)
{
    auto p = makeParams(2.0f);
    RZ_setKernelSuperquadricTable(300, p.get());
    RZ_setKernelSuperquadricTable(6, p.get());
    expectWindowInvariants(*p, 6);
    EXPECT_EQ(p->lx_max, 7);
}

TEST(KernelShape, ExponentWithoutRealOutlineStillGivesAValidWindow)
{
    // Outside the documented range 0.01..999 some rows have no real outline value;
    // the window must still keep its invariants and stay within radius + 1.
    const float exponents[] = {0.0f, -2.0f, -0.5f, std::numeric_limits<float>::quiet_NaN(),
                               std::numeric_limits<float>::infinity()};
    for (float e : exponents) {
        for (int r : {0, 1, 4, 77, 500}) {
            auto p = makeParams(e);
            RZ_setKernelSuperquadricTable(r, p.get());
            expectWindowInvariants(*p, r);
            EXPECT_LE(p->lx_max, r + 1) << "e " << e << " r " << r;
        }
    }
    // Exponent 0 is the limit of ever squarer windows: every row as wide as the centre.
    auto p = makeParams(0.0f);
    RZ_setKernelSuperquadricTable(8, p.get());
    for (int i = 0; i <= 8; ++i)
        EXPECT_EQ(p->lx[kCentre + i], 9) << i;
}

TEST(KernelShape, OnlyTheWindowFieldsChange)
{
    auto p = makeParams(3.0f);
    p->p[0][0] = 0.25f;
    p->a[3] = 1.5f;
    p->lumr = 0.3f;
    p->depthmapwidth = 17;
    std::unique_ptr<RZ_Params> before(new RZ_Params(*p));
    RZ_setKernelSuperquadricTable(42, p.get());
    EXPECT_EQ(0, std::memcmp(p.get(), before.get(), offsetof(RZ_Params, lx)));
    EXPECT_EQ(p->depthmapwidth, 17);
    EXPECT_EQ(p->kernel_exponent, 3.0f);
}
