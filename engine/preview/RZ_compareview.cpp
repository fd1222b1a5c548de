// Compare view rendering: fit, split picture with luminance hatching, threshold bar, the
// band-mask split picture and the two-source rectangle renderer.
//
// Each call keeps its record on its own stack and hands the tasks a pointer to it (pdata1);
// the selection table is the compare family's own (RZ_CompareSelection) and the gamma curve
// the cached display curve, so no engine table is touched.
#include "preview/RZ_compareview.h"

#include "core/RZ_settings.h"
#include "core/RZ_tasks.h"
#include "preview/RZ_display.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <new>

// ---------------------------------------------------------------------------
// Selection table
// ---------------------------------------------------------------------------

namespace {

// Every RZ_CompareSelection is built on this mutex, so that one renderer at a time fills and reads
// the shared table.
std::mutex g_compareSelectionMutex;
// One selection byte per 16-bit luminance index; the threshold bar uses only the first 256
// entries.
uint8_t g_compareSelection[RZ_CompareSelection::kEntries];

// 1/22 in single precision: the reach of the "near a threshold" rule.
constexpr float kNearThreshold = 1.0f / 22.0f;

}  // namespace

RZ_CompareSelection::RZ_CompareSelection() : lock_(g_compareSelectionMutex) {}

RZ_CompareSelection::~RZ_CompareSelection() = default;

uint8_t* RZ_CompareSelection::Table() const
{
    return g_compareSelection;
}

namespace {

// Entries 0..count-1 of the table by the mode index's rule on the scale `scale` (65535 for
// the picture, 255 for the bar); `between` and `outside` are the rules of modes 2 and 3.
template <class Between, class Outside>
void FillSelection(uint8_t* table, int count, int modeIndex, float low, float high, float scale,
                   Between between, Outside outside)
{
    // Thresholds are scaled to table indices and truncated: low 0.25 on the 255 scale gives 63.
    const int lo = (int)(low * scale), hi = (int)(high * scale);
    switch (modeIndex) {
    case 0:
        std::memset(table, 0, (size_t)count);
        break;
    case 1: {
        // Mode 1 marks indices strictly within 1/22 of either threshold. On the 65535 scale, low
        // 0.5 marks 29788 < i < 35746.
        const int a0 = (int)((low - kNearThreshold) * scale);
        const int a1 = (int)((low + kNearThreshold) * scale);
        const int b0 = (int)((high - kNearThreshold) * scale);
        const int b1 = (int)((high + kNearThreshold) * scale);
        for (int i = 0; i < count; ++i)
            table[i] = (a0 < i && i < a1) || (b0 < i && i < b1) ? 1 : 0;
        break;
    }
    case 2:
        for (int i = 0; i < count; ++i)
            table[i] = between(i, lo, hi) ? 1 : 0;
        break;
    case 3:
        for (int i = 0; i < count; ++i)
            outside(table, i, lo, hi);
        break;
    default:
        break;  // the table stays as it is
    }
}

// ---------------------------------------------------------------------------
// Fit
// ---------------------------------------------------------------------------

struct CompareFrame {
    int L = 0, T = 0, R = 0, B = 0;
};

// The frame of an iw x ih picture in a w x h view (all sizes at least 1).
CompareFrame FitFrame(int w, int h, int iw, int ih)
{
    int l, t, r, b;
    // Width of the picture when scaled to the full view height. If it fits, the picture is centred
    // between side bars; otherwise it takes the full width with bars above and below. Example: a
    // 400 x 300 picture in a 200 x 200 view gives fw = 266 > 200, so fh = 150, t = 25 and b = 175.
    const int fw = (int)((float)iw * (float)h / (float)ih);
    if (fw <= w) {
        l = (w - fw) / 2;
        r = l + fw;
        t = 0;
        b = h;
    } else {
        const int fh = (int)((float)ih * (float)w / (float)iw);
        t = (h - fh) / 2;
        b = t + fh;
        l = 0;
        r = w;
    }
    CompareFrame f;
    f.L = std::min(l, w);
    f.T = std::min(std::max(t, 0), h);
    f.R = std::min(std::max(r, 0), w);
    f.B = std::min(std::max(b, 0), h);
    return f;
}

}  // namespace

int RZ_UI_previewCompareViewCalcValues(int w, int h, int iw, int ih, float* left, float* top,
                                       float* right, float* bottom)
{
    float v[4] = {0.0f, 0.0f, 0.0f, 0.0f};
    // Any size below 1 reports the empty frame 0, 0, 0, 0; the result is 1 in every case.
    if (w >= 1 && h >= 1 && iw >= 1 && ih >= 1) {
        const CompareFrame f = FitFrame(w, h, iw, ih);
        v[0] = (float)f.L / (float)w;
        v[1] = (float)f.T / (float)h;
        v[2] = (float)f.R / (float)w;
        v[3] = (float)f.B / (float)h;
    }
    float* out[4] = {left, top, right, bottom};
    for (int i = 0; i < 4; ++i)
        if (out[i])
            *out[i] = v[i];
    return 1;
}

// ---------------------------------------------------------------------------
// Split picture
// ---------------------------------------------------------------------------

namespace {

struct CompareViewJob {
    CompareFrame f;
    int iw, ih;
    int W;                            // target pitch
    uint32_t background;              // outside the frame
    const int* split;                 // per frame row (index r - T): first column of B
    const int* column;                // per frame column (index x - L): source column
    const unsigned short* picture[2]; // A, B
    const uint8_t* gamma[2];          // high-byte gamma curve of A, B; null: plain
    const uint8_t* select;            // selection table
    uint32_t* target;
    // Non-zero keeps the colour; zero turns each pixel into the average of its three channels.
    int colour;
};

// Frame columns [from, to) of row r from picture p.
inline void RenderSegment(const CompareViewJob& job, int p, int r, const unsigned short* row,
                          int from, int to, uint32_t* out)
{
    const uint8_t* gamma = job.gamma[p];
    const uint8_t* select = job.select;
    // Shifted back by L, so the table, which holds one entry per frame column, can be indexed with
    // the view column x directly.
    const int* column = job.column - job.f.L;
    for (int x = from; x < to; ++x) {
        const unsigned short* s = row + 3 * column[x];
        const uint32_t r16 = s[0], g16 = s[1], b16 = s[2];
        uint32_t R, G, B;
        if (gamma) {
            R = gamma[r16];
            G = gamma[g16];
            B = gamma[b16];
        } else {
            R = r16 >> 8;
            G = g16 >> 8;
            B = b16 >> 8;
        }
        // The luminance index (r + 2g + b) / 4 stays within 0..65535. A selected pixel is inverted
        // where (x ^ r) & 3 == 0 or (x + r) & 3 == 2: two of every four pixels on even rows, but
        // only one on odd rows, where the two lattices coincide.
        if (select[(r16 + 2 * g16 + b16) >> 2] && (((x ^ r) & 3) == 0 || ((x + r) & 3) == 2)) {
            R = 255 - R;
            G = 255 - G;
            B = 255 - B;
        }
        // Grey is taken after the inversion, so hatching stays visible in grey mode.
        if (!job.colour)
            R = G = B = (R + G + B) / 3;
        out[x] = 0xFF000000u | (R << 16) | (G << 8) | B;
    }
}

void RZ_task_previewCompareView(TaskFuncParams tp)
{
    const CompareViewJob& job = *static_cast<const CompareViewJob*>(tp.pdata1);
    const CompareFrame& f = job.f;
    const int fw = f.R - f.L, fh = f.B - f.T;
    if (fw <= 0 || fh <= 0)
        return;
    for (int r = tp.yfrom; r < tp.yto; ++r) {
        uint32_t* out = job.target + (size_t)r * (size_t)job.W;
        std::fill(out, out + f.L, job.background);
        std::fill(out + f.R, out + job.W, job.background);
        // Nearest source row: frame row 75 of a 150-row frame over a 300-row picture reads source
        // row 150.
        int sy = (int)((float)(r - f.T) / (float)fh * (float)job.ih);
        sy = std::min(std::max(sy, 0), job.ih - 1);
        // The split is clamped to L..R-1. Picture A covers columns L..s-1 and B covers s..R-1, so
        // B always gets at least the last column.
        int s = job.split[r - f.T];
        if (s < f.L)
            s = f.L;
        else if (s >= f.R)
            s = f.R - 1;
        const size_t rowOffset = (size_t)sy * (size_t)job.iw * 3;
        RenderSegment(job, 0, r, job.picture[0] + rowOffset, f.L, s, out);
        RenderSegment(job, 1, r, job.picture[1] + rowOffset, s, f.R, out);
    }
}

// Split entries of the frame rows (see the header).
void FillSplitTable(int* split, const CompareFrame& f, float x1, float y1, float x2, float y2)
{
    // Last row and column offsets inside the frame, so positions 0..1 map onto the frame's first
    // to last pixel.
    const float hf = (float)(f.B - f.T - 1), wf = (float)(f.R - f.L - 1);
    const int rows = f.B - f.T;
    const int yA = f.T + (int)(hf * y1);
    // A nearly horizontal line (a y difference of at most 0.01) splits by rows. Rows above yA get
    // split R, which the task clamps to R - 1, so A fills all but the last column; lower rows get
    // L and show only B.
    if (std::fabs(y2 - y1) <= 0.01f) {
        for (int r = f.T; r < f.B; ++r)
            split[r - f.T] = r < yA ? f.R : f.L;
        return;
    }
    const int xA = f.L + (int)(wf * x1);
    // A nearly vertical line splits every row at the same column xA.
    if (std::fabs(x2 - x1) <= 0.01f) {
        std::fill(split, split + rows, xA);
        return;
    }
    // Otherwise the split column is interpolated linearly from (xA, yA) to (xB, yB) and extended
    // beyond both ends; the task clamps the result to the frame.
    const int yB = f.T + (int)(hf * y2) - 1;
    const int d = yB - yA;
    // d is 0 or negative when both points round to nearby rows; the step of 1 then avoids a
    // division by zero.
    const float step = d > 0 ? 1.0f / (float)d : 1.0f;
    const int xB = f.L + (int)(wf * x2);
    for (int r = f.T; r < f.B; ++r) {
        const float t = (float)(r - yA) * step;
        split[r - f.T] = (int)((1.0f - t) * (float)xA + t * (float)xB);
    }
}

// Shared driver of both split renderers; `select` builds the selection rule into the table.
template <class Select>
int RenderCompareView(int W, int H, uint32_t* target, int iw, int ih,
                      const unsigned short* first, float x1, float y1, float x2, float y2,
                      const unsigned short* second, int firstGamma, int secondGamma, int flip,
                      int colour, Select select)
{
    if (!target || !first || !second || W < 1 || H < 1 || iw < 1 || ih < 1)
        return 0;
    // Points are ordered by y, so (x1, y1) is the upper end used by the horizontal test and as the
    // start of the interpolation.
    if (y1 > y2) {
        std::swap(x1, x2);
        std::swap(y1, y2);
    }
    const CompareFrame f = FitFrame(W, H, iw, ih);
    const int fw = f.R - f.L, fh = f.B - f.T;
    // One allocation holds fh split entries followed by fw column entries; the extra entry keeps
    // the size above zero.
    std::unique_ptr<int[]> tables(new (std::nothrow) int[(size_t)std::max(fh, 0) +
                                                        (size_t)std::max(fw, 0) + 1]);
    if (!tables)
        return 0;
    int* split = tables.get();
    int* column = split + std::max(fh, 0);

    std::shared_ptr<const RZ_DisplayGammaTable> gamma;
    // The gamma curve is fetched only when a picture uses it. If it cannot be had, nothing is
    // drawn and the result is 0.
    if (firstGamma || secondGamma) {
        gamma = RZ_GetDisplayGammaTable(RZ_UI_GetHDRGammaValue());
        if (!gamma)
            return 0;
    }

    CompareViewJob job;
    job.f = f;
    job.iw = iw;
    job.ih = ih;
    job.W = W;
    job.background = 0xFF000000u | ((uint32_t)RZ_UI_GetBackgroundColor() & 0xFFFFFFu);
    job.split = split;
    job.column = column;
    const unsigned short* pictures[2] = {first, second};
    const int gammaFlags[2] = {firstGamma, secondGamma};
    // flip swaps which picture is A and which is B; each picture keeps its own gamma flag.
    const int a = flip ? 1 : 0;
    for (int k = 0; k < 2; ++k) {
        const int p = k == 0 ? a : 1 - a;
        job.picture[k] = pictures[p];
        job.gamma[k] = gammaFlags[p] ? gamma->high : nullptr;
    }
    job.target = target;
    job.colour = colour;

    // Rows above and below the frame; the tasks fill the sides of the frame rows.
    std::fill(target, target + (size_t)f.T * (size_t)W, job.background);
    std::fill(target + (size_t)f.B * (size_t)W, target + (size_t)H * (size_t)W, job.background);
    // An empty frame has nothing to sample, so its rows get the background and no tasks run.
    if (fw <= 0 || fh <= 0) {
        for (int r = f.T; r < f.B; ++r)
            std::fill(target + (size_t)r * W, target + (size_t)(r + 1) * W, job.background);
        return 1;
    }
    FillSplitTable(split, f, x1, y1, x2, y2);
    // Column map scaled by iw / fw: a 200-column frame over 400 source columns reads every second
    // column.
    const float sx = (1.0f / (float)fw) * (float)iw;
    for (int x = 0; x < fw; ++x)
        column[x] = std::min((int)((float)x * sx), iw - 1);

    // Held until the bands finish, so no other compare render can rewrite the table while the
    // tasks read it.
    RZ_CompareSelection selection;
    select(selection.Table());
    job.select = selection.Table();
    RZ_RunDisplayBands(RZ_task_previewCompareView, &job, fh, f.T);
    return 1;
}

}  // namespace

int RZ_UI_previewCompareViewLumMode(int W, int H, uint32_t* target, int iw, int ih,
                                    const unsigned short* first, float x1, float y1, float x2,
                                    float y2, float low, float high,
                                    const unsigned short* second, int firstGamma,
                                    int secondGamma, int flip, int modeIndex, int colour)
{
    return RenderCompareView(
        W, H, target, iw, ih, first, x1, y1, x2, y2, second, firstGamma, secondGamma, flip,
        colour, [modeIndex, low, high](uint8_t* table) {
            FillSelection(
                table, RZ_CompareSelection::kEntries, modeIndex, low, high, 65535.0f,
                [](int i, int lo, int hi) { return lo <= i && i <= hi; },
                [](uint8_t* t, int i, int lo, int hi) { t[i] = i <= lo || i >= hi ? 1 : 0; });
        });
}

int RZ_UI_previewCompareView(int W, int H, uint32_t* target, int iw, int ih,
                             const unsigned short* first, float x1, float y1, float x2,
                             float y2, const unsigned short* second, int firstGamma,
                             int secondGamma, int flip, int bandCount, int bandMask,
                             int colour)
{
    return RenderCompareView(
        W, H, target, iw, ih, first, x1, y1, x2, y2, second, firstGamma, secondGamma, flip,
        colour, [bandCount, bandMask](uint8_t* table) {
            // A band count of 0 or less leaves the table as it is.
            if (bandCount <= 0)
                return;
            // Entry i lies in band k = ceil((i + 1) * n / 65536) - 1: the last band whose
            // start trunc(k * 65536 / n) is at most i (bands never overlap).
            const int64_t n = bandCount, m = RZ_CompareSelection::kEntries;
            const uint32_t mask = (uint32_t)bandMask;
            for (int64_t i = 0; i < m; ++i) {
                const int64_t k = ((i + 1) * n + m - 1) / m - 1;
                // Band k uses bit k mod 32 of the mask, so bands 32 and above reuse the low bits.
                // With n = 4, entries 0..16383 take bit 0 and entry 16384 takes bit 1.
                table[i] = (uint8_t)((mask >> (k % 32)) & 1u);
            }
        });
}

// ---------------------------------------------------------------------------
// Threshold bar
// ---------------------------------------------------------------------------

int RZ_UI_previewCompareViewBarLumMode(int w, int h, uint32_t* target, int modeIndex,
                                       int phase, float low, float high)
{
    if (!target || w <= 0 || h <= 0)
        return 0;
    RZ_CompareSelection selection;
    uint8_t* table = selection.Table();
    // The bar uses 256 entries on the 255 scale. Mode 2 here is lo < i <= hi, unlike the picture's
    // closed range, and mode 3 writes entries 0..254 only.
    FillSelection(
        table, 256, modeIndex, low, high, 255.0f,
        [](int i, int lo, int hi) { return lo < i && i <= hi; },
        [](uint8_t* t, int i, int lo, int hi) {
            if (i < 255)
                t[i] = i < lo || i >= hi ? 1 : 0;
        });

    int ticks[10];
    // Ten ticks at multiples of w / 11: w = 110 puts them at columns 10, 20, ..., 100.
    const float q = (float)w / 11.0f;
    for (int k = 1; k <= 10; ++k)
        ticks[k - 1] = (int)((float)k * q);
    for (int x = 0; x < w; ++x) {
        // Grey level of column x: 0 at the left, and 254 at the right for w = 256.
        const uint32_t v = (uint32_t)(((int64_t)x * 255) / w);
        uint32_t c = v;
        if (modeIndex == 0)
            c = ((c & 0xFCu) >> 2) + 0x3Fu;
        const uint32_t ramp = 0xFF000000u | c * 0x010101u;
        uint32_t base = ramp;
        if (x > 0 && x < w - 1 && std::find(ticks, ticks + 10, x) != ticks + 10)
            base = 0xFF000000u | ((303u - v) >> 1) * 0x010101u;
        uint32_t hatch = ramp;
        if (table[v]) {
            hatch = 0xFF000000u;
            for (int shift = 0; shift <= 16; shift += 8) {
                const uint32_t bc = (base >> shift) & 0xFFu;
                // A selected column blends, per channel, 176/256 of the base with 80/256 of the
                // inverted level 255 - v.
                hatch |= (((bc * 176u + (255u - v) * 80u) >> 8) & 0xFFu) << shift;
            }
        }
        // A pixel is hatched when the row's phase residue p equals x mod 6 or 5 - (x + 1) mod 6.
        // This draws two diagonals of opposite slope with a period of 6, which scroll as phase
        // changes.
        const int xm = x % 6, xr = 5 - (x + 1) % 6;
        for (int y = 0; y < h; ++y) {
            // The double modulo keeps p within 0..5 for a negative phase.
            const int p = (int)((((int64_t)phase + y) % 6 + 6) % 6);
            target[(size_t)y * (size_t)w + x] = (p == xm || p == xr) ? hatch : base;
        }
    }
    return 1;
}

// ---------------------------------------------------------------------------
// Two-source rectangle renderer
// ---------------------------------------------------------------------------

namespace {

enum class SplitMode { Plain, Gamma, Clipped };

struct ColorSplitJob {
    RZ_RectSampling s;
    const unsigned short* source[2];  // columns below `half`, the others
    int half;
    uint32_t* destination;
    const RZ_DisplayGammaTable* gamma;
    SplitMode mode;
};

void RZ_task_previewColorSplit(TaskFuncParams tp)
{
    const ColorSplitJob& job = *static_cast<const ColorSplitJob*>(tp.pdata1);
    const RZ_RectSampling& s = job.s;
    for (int j = tp.yfrom; j < tp.yto; ++j) {
        // Row(j) gives the source row. When columnsInside holds, the source column comes straight
        // from the fixed-point xStart + i x xStep with 14 fraction bits; otherwise Column(i) is
        // asked for each pixel.
        const size_t rowStart = (size_t)s.Row(j) * (size_t)s.sw;
        uint32_t* d = job.destination + (size_t)j * s.dp;
        for (int i = 0; i < s.dw; ++i) {
            const size_t c = s.columnsInside ? (size_t)((s.xStart + (int64_t)i * s.xStep) >> 14)
                                             : (size_t)s.Column(i);
            // Columns left of half read source[0] and the rest read source[1], from the same
            // source position.
            const unsigned short* p = job.source[i < job.half ? 0 : 1] + (rowStart + c) * 3;
            switch (job.mode) {
            case SplitMode::Clipped:
                d[i] = RZ_DisplayWordClipped(p[0], p[1], p[2]);
                break;
            case SplitMode::Gamma:
                d[i] = RZ_DisplayWordGamma(*job.gamma, p[0], p[1], p[2]);
                break;
            default:
                d[i] = RZ_DisplayWordPlain(p[0], p[1], p[2]);
                break;
            }
        }
    }
}

}  // namespace

void RZ_UI_previewColorSplit(const unsigned short* first, const unsigned short* second,
                             uint32_t* destination, int gammaFlag, float dw, float dh, float dp,
                             float sw, float sh, float x0, float y0, float x1, float y1)
{
    if (!first || !second || !destination)
        return;
    ColorSplitJob job;
    // If Prepare fails, nothing is drawn and the destination is left as it was.
    if (!job.s.Prepare(dw, dh, dp, sw, sh, x0, y0, x1, y1))
        return;
    // The second picture fills the left part and the first picture the right.
    job.source[0] = second;
    job.source[1] = first;
    // Rounded down: for dw = 7, columns 0..2 come from the second picture.
    job.half = job.s.dw / 2;
    job.destination = destination;
    job.gamma = nullptr;
    // The limit-pixel mode takes precedence over the gamma flag.
    job.mode = RZ_UI_GetLimitPixelMode() ? SplitMode::Clipped
               : gammaFlag               ? SplitMode::Gamma
                                         : SplitMode::Plain;
    // Keeps the gamma curve alive until the bands finish, because the job holds only a raw pointer
    // to it.
    std::shared_ptr<const RZ_DisplayGammaTable> table;
    if (job.mode == SplitMode::Gamma) {
        table = RZ_GetDisplayGammaTable(RZ_UI_GetHDRGammaValue());
        if (!table)
            return;
        job.gamma = table.get();
    }
    RZ_RunDisplayBands(RZ_task_previewColorSplit, &job, job.s.dh);
}
