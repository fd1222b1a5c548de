// Weight-map thumbnail (grey words of the effective weights) and the pixel magnifier.
#include "preview/RZ_weightpreview.h"

#include "frame/RZ_lutpasses.h"
#include "preview/RZ_display.h"

#include <cstddef>

// ---------------------------------------------------------------------------
// Weight-map thumbnail
// ---------------------------------------------------------------------------

namespace {

// Record of one thumbnail on the driver's stack, read by every band through pdata1.
struct WeightmapJob {
    RZ_RectSampling s;
    const unsigned short* weights;
    const short* manual;
    uint32_t* destination;
};

inline uint32_t RZ_weightWord(const WeightmapJob& job, size_t k)
{
    // manual is signed, so manual + 32768 spans the table's 0..65535. Example: weight 40000 with a
    // table entry of 0 gives 40000 >> 8 = 156, the grey 0xFF9C9C9C; a sum of 65536 or more is
    // white.
    const int v =
        ((int)job.weights[k] + 2 * (int)RZ_mwtemp_table[(int)job.manual[k] + 32768]) >> 8;
    return v < 0 ? 0xFF000000u : (v > 255 ? 0xFFFFFFFFu : 0xFF000000u + (uint32_t)v * 0x010101u);
}

}  // namespace

static void RZ_task_previewWeightmap(TaskFuncParams tp)
{
    const WeightmapJob& job = *static_cast<const WeightmapJob*>(tp.pdata1);
    // One index, row + column, addresses both the weight and the manual map, so the two must share
    // one layout.
    RZ_SampleRows(job.s, job.destination, tp.yfrom, tp.yto,
                  [&job](size_t row, size_t column) { return RZ_weightWord(job, row + column); });
}

void RZ_UI_previewWeightmap(const unsigned short* weights, const short* manual,
                            uint32_t* destination, float dw, float dh, float dp, float sw,
                            float sh, float x0, float y0, float x1, float y1)
{
    if (!weights || !manual || !destination)
        return;
    WeightmapJob job;
    // A rectangle that Prepare rejects leaves the destination untouched.
    if (!job.s.Prepare(dw, dh, dp, sw, sh, x0, y0, x1, y1))
        return;
    job.weights = weights;
    job.manual = manual;
    job.destination = destination;
    // Waits for all dh rows, so job may live on this stack.
    RZ_RunDisplayBands(RZ_task_previewWeightmap, &job, job.s.dh);
}

// ---------------------------------------------------------------------------
// Pixel magnifier
// ---------------------------------------------------------------------------

void RZ_UI_previewPixelGrid(int viewWidth, int viewHeight, int columns, int rows,
                            const uint32_t* colours, uint32_t* destination)
{
    if (!colours || !destination || columns < 1 || rows < 1)
        return;
    // A 100-pixel view of 7 columns gives 14-pixel cells over columns 0..97; columns 98 and 99 are
    // not written.
    const int cw = viewWidth / columns, ch = viewHeight / rows;
    if (cw < 1 || ch < 1)
        return;
    // With an even count the centre is the later of the two middle cells, column 2 of 4.
    const int centreColumn = columns / 2, centreRow = rows / 2;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            // The OR sets the alpha byte to 0xFF whatever the colour's top byte held.
            const uint32_t inside = 0xFF000000u | colours[(size_t)r * columns + c];
            const uint32_t frame =
                (c == centreColumn && r == centreRow) ? 0xFFFFFFFFu : 0xFF2E2E2Eu;
            for (int y = r * ch; y < r * ch + ch; ++y) {
                uint32_t* d = destination + (size_t)y * viewWidth;
                const bool frameRow = y == r * ch || y == r * ch + ch - 1;
                // A frame pixel on the view's outer rows or columns is white, overriding both the
                // grey frame and the centre cell's frame.
                const bool viewEdgeRow = y == 0 || y == viewHeight - 1;
                for (int x = c * cw; x < c * cw + cw; ++x) {
                    const bool frameColumn = x == c * cw || x == c * cw + cw - 1;
                    if (!frameRow && !frameColumn)
                        d[x] = inside;
                    else if (viewEdgeRow || x == 0 || x == viewWidth - 1)
                        d[x] = 0xFFFFFFFFu;
                    else
                        d[x] = frame;
                }
            }
        }
    }
}
