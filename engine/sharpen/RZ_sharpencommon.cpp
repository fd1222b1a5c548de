// Building blocks shared by the sharpening drivers (see RZ_sharpencommon.h).
#include "sharpen/RZ_sharpencommon.h"

#include <climits>
#include <cstring>
#include <new>

#include "frame/RZ_curves.h"
#include "frame/RZ_frame.h"

// The checks run in this order, so a null pointer or a wrong pixel size gives -2 even for a
// picture without rows or columns; only a picture that passes them can give 1.
int RZ_SharpenCheckArguments(unsigned width, unsigned height, const void* source,
                             const void* destination, unsigned sourcePixelBytes,
                             unsigned destinationPixelBytes, const RZ_Params* params)
{
    if (source == nullptr || destination == nullptr || params == nullptr)
        return RZ_ERR_NOBUFFER;
    if (sourcePixelBytes != 6 || destinationPixelBytes != 6)
        return RZ_ERR_NOBUFFER;
    // Sides above INT_MAX are refused because the record and the passes work with int widths and
    // heights.
    if (width > (unsigned)INT_MAX || height > (unsigned)INT_MAX)
        return RZ_ERR_NOBUFFER;
    return width == 0 || height == 0 ? 1 : 0;
}

int RZ_SharpenBegin(TaskParamsV* v, TaskFuncParams* tp, unsigned width, unsigned height, unsigned short* source,
                    unsigned short* destination, unsigned sourcePixelBytes, unsigned destinationPixelBytes,
                    RZ_Params* params, RZ_Params* record)
{
    const int check = RZ_SharpenCheckArguments(width, height, source, destination, sourcePixelBytes,
                                               destinationPixelBytes, params);
    // A negative check is passed on as it is; the empty-picture result 1 becomes RZ_OK, so the
    // record is set up only when the driver goes on.
    if (check != 0)
        return check < 0 ? check : RZ_OK;
    RZ_FrameInitRecord(v, tp, width, height, source, destination, sourcePixelBytes, destinationPixelBytes,
                       record != nullptr ? record : params);
    return 1;
}

void RZ_SharpenCurveTable(int from, int to, float* table, const float* row)
{
    // The row interleaves the points as x, y pairs, while the spline takes the six x values first
    // and then the six y values.
    RZ_cubicSplineTable(from, to, table, row[0], row[2], row[4], row[6], row[8], row[10], row[1],
                        row[3], row[5], row[7], row[9], row[11]);
}

RZ_TaskSlots::RZ_TaskSlots(int slots, size_t bytes)
{
    // At least one slot, so Slot(0) exists even for a pass without tasks.
    if (slots < 1)
        slots = 1;
    // Rounded up to whole cache lines, so that neighbouring tasks do not share one.
    m_bytes = (bytes + 63) & ~(size_t)63;
    // Example: 100 bytes round up to 128, so 4 slots ask for 512 bytes in one block.
    m_block = static_cast<char*>(RZ_FrameAlloc((size_t)slots * m_bytes));
}

RZ_TaskSlots::~RZ_TaskSlots()
{
    RZ_FrameFree(m_block);
}

RZ_DirSegmentRows::RZ_DirSegmentRows(const RZ_DirSharpenSegment& g, int width, int height, bool panorama,
                                     int tasks)
    : m_g(g), m_w(width), m_h(height), m_panorama(panorama)
{
    // 65536 samples of at most 65535 make 4294901760, which still fits in 32 bits. Here m_slots
    // stays null, so Row returns null.
    if (m_g.samples > 65536) {
        m_ok = true;  // too long for 32-bit sums: Row gives null, pixels sum themselves
        return;
    }
    float* px = static_cast<float*>(RZ_FrameAlloc((size_t)m_w * sizeof(float)));
    if (px == nullptr)
        return;
    // The first call only counts the runs so that m_runs can be sized; the second call fills them.
    // If any buffer is missing, m_ok stays false.
    const int runs = CountOrFillRuns(px, nullptr);
    m_first = static_cast<int*>(RZ_FrameAlloc((size_t)(m_g.samples + 1) * sizeof(int)));
    m_runs = static_cast<Run*>(RZ_FrameAlloc((size_t)runs * sizeof(Run)));
    m_slots = new (std::nothrow) RZ_TaskSlots(tasks, (size_t)m_w * 3 * sizeof(uint32_t));
    if (m_first != nullptr && m_runs != nullptr && m_slots != nullptr && m_slots->ok()) {
        CountOrFillRuns(px, m_runs);
        m_ok = true;
    }
    RZ_FrameFree(px);
}

RZ_DirSegmentRows::~RZ_DirSegmentRows()
{
    delete m_slots;
    RZ_FrameFree(m_runs);
    RZ_FrameFree(m_first);
}

// Walks the samples in order, each over all columns, with the per-column positions in px
// advanced by the same float additions as RZ_DirSegmentSums. Counts the runs (out null) or
// stores them and the first run of each sample.
int RZ_DirSegmentRows::CountOrFillRuns(float* px, Run* out) const
{
    const int w = m_w;
    for (int x = 0; x < w; ++x)
        px[x] = (float)x - m_g.dx / 8.0f;
    int n = 0;
    for (int k = 0; k < m_g.samples; ++k) {
        if (out != nullptr)
            m_first[k] = n;
        Run run{0, 0, 0, 1};
        for (int x = 0; x < w; ++x) {
            const int col = RZ_DirSampleColumn((int)px[x], w, m_panorama);
            px[x] += m_g.stepx;
            const int len = x - run.x0;
            // The second column fixes the run's step: +1 for a shifted copy, 0 for one clamped
            // column. Example: columns 0,0,1,2,3 give run [0,2) with step 0, then run [2,5) with
            // step 1.
            if (x > 0 && len == 1 && (col == run.col0 + 1 || col == run.col0)) {
                run.step = col - run.col0;
                continue;
            }
            // A longer run goes on only while its columns follow col0 + step x len; a wrap or a
            // clamp ends it.
            if (x > 0 && len > 1 && col == run.col0 + run.step * len)
                continue;
            if (x > 0) {
                run.x1 = x;
                if (out != nullptr)
                    out[n] = run;
                ++n;
            }
            run = Run{x, 0, col, 1};
        }
        // Each sample ends with its last run closed at w, so every sample has at least one run.
        run.x1 = w;
        if (out != nullptr)
            out[n] = run;
        ++n;
    }
    if (out != nullptr)
        m_first[m_g.samples] = n;
    return n;
}

const uint32_t* RZ_DirSegmentRows::Row(const uint16_t* source, int y, int task) const
{
    if (m_slots == nullptr)
        return nullptr;
    uint32_t* sums = static_cast<uint32_t*>(m_slots->Slot(task));
    const size_t rowValues = (size_t)m_w * 3;
    // The slot is reused for every row of its task, so it has to be cleared first.
    std::memset(sums, 0, rowValues * sizeof(uint32_t));
    float py = (float)y - m_g.dy / 8.0f;
    for (int k = 0; k < m_g.samples; ++k) {
        int row = (int)py;
        row = row < 0 ? 0 : (row > m_h - 1 ? m_h - 1 : row);
        py += m_g.stepy;
        const uint16_t* line = source + (size_t)row * rowValues;
        for (int r = m_first[k]; r < m_first[k + 1]; ++r) {
            const Run& run = m_runs[r];
            uint32_t* __restrict d = sums + (size_t)run.x0 * 3;
            const uint16_t* __restrict s = line + (size_t)run.col0 * 3;
            const int count = run.x1 - run.x0;
            // With step 1 the source run is contiguous, so its 3 x count values add straight
            // across; with step 0 the same pixel is added to every column.
            if (run.step != 0) {
                for (int i = 0; i < count * 3; ++i)
                    d[i] += s[i];
            } else {
                for (int i = 0; i < count; ++i) {
                    d[3 * i] += s[0];
                    d[3 * i + 1] += s[1];
                    d[3 * i + 2] += s[2];
                }
            }
        }
    }
    return sums;
}
