/*
 * Tests for row-band task functions. Each test passes a job struct through the task parameter's
 * pdata1, and each call processes the band yfrom..yto. The grey-to-ARGB task must map a rectangle
 * of a 16-bit grey source through a 256-entry table by each sample's high byte, and must write
 * nothing for an empty or invalid job. The brush ray cast is checked for a radial falloff and for
 * rays stopped by a ring of edges. It must produce the same output as one band or split across
 * pooled tasks, and must never write into a guard area past the brush.
 */
#include "align/RZ_rowtasks.h"

#include "core/RZ_tasks.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

// Every field is zeroed first, so members the task does not read hold no garbage; yfrom..yto index
// source rows for the conversion and rays for the brush.
TaskFuncParams Band(void* job, int from, int to, int index = 0)
{
    TaskFuncParams tp;
    std::memset(&tp, 0, sizeof(tp));
    tp.yfrom = from;
    tp.yto = to;
    tp.taskidx = index;
    tp.pdata1 = job;
    return tp;
}

// ---- grey to ARGB -------------------------------------------------------------------------

struct Grey16Fixture {
    static constexpr int sw = 7, sh = 5, dw = 4, dh = 3;
    std::vector<unsigned short> source;
    std::vector<uint32_t> destination;
    std::vector<uint32_t> table;
    // The destination is pre-filled with 0xDEADBEEF, so any pixel left unwritten stays
    // recognisable.
    Grey16Fixture() : source(sw * sh), destination(dw * dh, 0xDEADBEEFu), table(256)
    {
        for (int i = 0; i < sw * sh; ++i)
            source[i] = (unsigned short)(i * 1873 + 77);
        for (int i = 0; i < 256; ++i)
            table[i] = 0xFF000000u | (uint32_t)(i * 65793);
    }
    // x0..x1 is the source column range and y0 the source row mapped to destination row 0; the
    // destination is dw x dh.
    RZ_Grey16ToARGBJob Job(int x0, int x1, int y0)
    {
        return RZ_Grey16ToARGBJob{sw, dw, dh, x0, x1, y0, source.data(), destination.data(),
                                  table.data()};
    }
};

TEST(RowTasksGrey16, WritesTableEntryOfHighByteIntoRectangle)
{
    Grey16Fixture f;
    RZ_Grey16ToARGBJob job = f.Job(2, 6, 1);
    // Two bands through the task pool: rows 1..2 and 3.
    C_AddTask(RZ_task_ConvertGrey16toARGB8888, Band(&job, 1, 3, 0));
    C_AddTask(RZ_task_ConvertGrey16toARGB8888, Band(&job, 3, 4, 1));
    C_WaitTasks();
    // C_WaitTasks must return before the destination is read. Each destination pixel (x, y) must
    // then hold table[s >> 8] of source row y + 1, column x + 2.
    for (int y = 0; y < f.dh; ++y)
        for (int x = 0; x < f.dw; ++x) {
            const unsigned short s = f.source[(y + 1) * f.sw + x + 2];
            EXPECT_EQ(f.destination[y * f.dw + x], f.table[s >> 8]) << x << "," << y;
        }
}

TEST(RowTasksGrey16, EmptyRectangleAndInvalidInputsWriteNothing)
{
    Grey16Fixture f;
    // x0 == x1 leaves an empty rectangle.
    RZ_Grey16ToARGBJob empty = f.Job(3, 3, 0);
    RZ_task_ConvertGrey16toARGB8888(Band(&empty, 0, 3));
    RZ_Grey16ToARGBJob noSource = f.Job(0, 4, 0);
    noSource.source = nullptr;
    RZ_task_ConvertGrey16toARGB8888(Band(&noSource, 0, 3));
    RZ_Grey16ToARGBJob noHeight = f.Job(0, 4, 0);
    noHeight.destinationHeight = 0;
    RZ_task_ConvertGrey16toARGB8888(Band(&noHeight, 0, 3));
    // All three calls run directly on the calling thread, and none may touch the destination.
    for (uint32_t v : f.destination)
        EXPECT_EQ(v, 0xDEADBEEFu);
}

// ---- ray-cast brush -----------------------------------------------------------------------

constexpr int kSide = RZ_SP_BRUSH_SIDE;

// Square buffers of side kSide, centred on 512, 512 in these tests.
struct BrushFixture {
    // The brush is followed by a guard area that no ray may touch.
    std::vector<uint16_t> brush;
    std::vector<uint16_t> lumBase;
    std::vector<uint16_t> edgeTable;
    // brush carries 4 x kSide extra entries as the guard; edgeTable holds one entry per 16-bit
    // luminance.
    BrushFixture() : brush(kSide * kSide + 4 * kSide, 0), lumBase(kSide * kSide, 0), edgeTable(65536, 0) {}
    uint16_t At(int x, int y) const { return brush[(size_t)y * kSide + x]; }
    bool GuardUntouched() const
    {
        for (size_t i = (size_t)kSide * kSide; i < brush.size(); ++i)
            if (brush[i])
                return false;
        return true;
    }
};

TEST(RowTasksRayCast, ConeWithoutEdges)
{
    BrushFixture f;
    const float size = 100.0f / 510.0f;  // R = 100 (rounding: trunc(size x 510))
    const int R = (int)(size * 510.0f);
    // trunc(2 pi R) rays, about one per pixel of circumference at radius R; lumBase and edgeTable
    // stay zero throughout.
    RZ_SPBrushRayJob job{(int)(6.2831855f * R), size, 1.0f, 0, f.brush.data(), f.lumBase.data(),
                         f.edgeTable.data()};
    RZ_TaskRayCast_CalcSPBrush(Band(&job, 0, job.rays));
    EXPECT_EQ(f.At(512, 512), 65535);
    EXPECT_EQ(f.At(511, 512), 65535);  // the plus around the centre
    // Along the downward ray the weight falls by about 65536 / R per pixel.
    const int step = 65536 / R;
    for (int k : {10, 40, 80}) {
        EXPECT_NEAR(f.At(512, 512 + k), 65535 - (k - 1) * step, 2 * step) << k;
        EXPECT_GT(f.At(512, 512 + k), f.At(512, 512 + k + 5));
    }
    // Three pixels beyond R, downward and to the right, the brush must be empty.
    EXPECT_EQ(f.At(512, 512 + R + 3), 0);
    EXPECT_EQ(f.At(512 + R + 3, 512), 0);
}

TEST(RowTasksRayCast, EdgesStopRaysAndBandsGiveTheSameBrush)
{
    BrushFixture single, banded;
    // A ring of strong edges at radius 40..46 ends every ray there.
    for (BrushFixture* f : {&single, &banded}) {
        for (int y = 0; y < kSide; ++y)
            for (int x = 0; x < kSide; ++x) {
                const int d2 = (x - 512) * (x - 512) + (y - 512) * (y - 512);
                // 60000 inside the ring of radius 40..46, 0 elsewhere; with every edge-table entry
                // at 65535 the ring reads as a strong edge.
                f->lumBase[(size_t)y * kSide + x] = (d2 >= 40 * 40 && d2 <= 46 * 46) ? 60000 : 0;
            }
        for (int i = 0; i < 65536; ++i)
            f->edgeTable[i] = 65535;
    }
    const float size = 200.0f / 510.0f;
    // The 0.5 in the job scales the centre weight, expected as 65535 x trunc(16384 x 0.5) >> 14 =
    // 32767.
    RZ_SPBrushRayJob a{1257, size, 0.5f, 1000, single.brush.data(), single.lumBase.data(),
                       single.edgeTable.data()};
    RZ_TaskRayCast_CalcSPBrush(Band(&a, 0, a.rays));
    RZ_SPBrushRayJob b = a;
    b.brush = banded.brush.data();
    b.lumBase = banded.lumBase.data();
    b.edgeTable = banded.edgeTable.data();
    const int bands = 7;
    // RZ_BandEnd splits the rays into seven contiguous ranges run as pooled tasks; the banded
    // brush must equal the single-band one exactly, so the grouping of rays may not change any
    // weight.
    for (int k = 0; k < bands; ++k)
        C_AddTask(RZ_TaskRayCast_CalcSPBrush,
                  Band(&b, RZ_BandEnd(k, bands, b.rays), RZ_BandEnd(k + 1, bands, b.rays), k));
    C_WaitTasks();
    EXPECT_EQ(single.brush, banded.brush);
    EXPECT_EQ(single.At(512, 512), (65535 * (int)(16384 * 0.5f)) >> 14);
    EXPECT_GT(single.At(512, 512 + 30), 0);
    // From radius 50 outward nothing may be written, since every ray ends at the ring.
    for (int k = 50; k < 200; k += 10)
        EXPECT_EQ(single.At(512, 512 + k), 0) << k;
}

TEST(RowTasksRayCast, FullSizeAndOversizeStayInsideTheBrush)
{
    // Size 1.0 and the oversized 3.0 must both reach rows 3 and 1020 near the brush border without
    // spilling into the guard.
    for (float size : {1.0f, 3.0f}) {
        BrushFixture f;
        RZ_SPBrushRayJob job{3204, size, 1.0f, 0, f.brush.data(), f.lumBase.data(),
                             f.edgeTable.data()};
        RZ_TaskRayCast_CalcSPBrush(Band(&job, 0, job.rays));
        EXPECT_TRUE(f.GuardUntouched()) << size;
        EXPECT_GT(f.At(512, 1020), 0) << size;  // the downward ray reaches the last rows
        EXPECT_GT(f.At(512, 3), 0) << size;
    }
}

}  // namespace
