// Compare view rendering: the fit of a picture into a view, the split picture of the compare
// dock (one picture on each side of a divider, optional luminance hatching and grey), the
// picture of its luminance threshold bar, and two further split renderers (a band-mask
// selection and a two-source rectangle renderer).
//
// Display words as in preview/RZ_display.h (0xAARRGGBB, alpha 0xFF). Source pictures are
// interleaved 16-bit RGB of iw x ih pixels (row pitch iw); targets are W x H words (pitch W).
//
// Frame (L, T, R, B): the picture fitted into a w x h view, in view pixels, L and T its first
// column and row, R and B one past its last. With fw = trunc(iw * h / ih) in float: when
// fw <= w the picture fills the height (L = (w - fw) / 2, R = L + fw, T = 0, B = h), else the
// width (fh = trunc(ih * w / iw) in float, T = (h - fh) / 2, B = T + fh, L = 0, R = w);
// each edge is then kept within the view.
//
// Selection table: 65536 entries indexed by a 16-bit luminance (R + 2G + B) >> 2, 1 where
// pixels of that luminance are hatched. It belongs to the compare renderers alone and keeps
// its entries between calls: a selection rule that sets nothing (an unknown mode index, a
// band count of 0) renders with the entries the previous compare render left. The bar
// renderer uses entries 0..255 only, indexed by an 8-bit grey. Renderers hold the table for
// the length of a call (RZ_CompareSelection), so compare renders on different threads wait
// for each other; they share nothing else with any engine driver (their records travel with
// their tasks in pdata1, the display-gamma curve is RZ_GetDisplayGammaTable), so they may
// run beside a kernel on another thread.
#pragma once

#include <cstdint>
#include <mutex>

// Exclusive access to the compare renderers' selection table for the lifetime of the
// object (waits while another thread holds it). A renderer of the compare family that
// hatches by luminance takes one for its whole call, builds the entries its rule sets and
// reads the table from its tasks. Not re-entrant on one thread.
class RZ_CompareSelection {
public:
    static constexpr int kEntries = 65536;

    RZ_CompareSelection();
    ~RZ_CompareSelection();
    RZ_CompareSelection(const RZ_CompareSelection&) = delete;
    RZ_CompareSelection& operator=(const RZ_CompareSelection&) = delete;

    // The kEntries entries (0 or 1); all 0 before the first render of the process.
    uint8_t* Table() const;

private:
    std::unique_lock<std::mutex> lock_;
};

// Writes the frame of an iw x ih picture fitted into a w x h view as fractions of the view:
// left = L / w, top = T / h, right = R / w, bottom = B / h (see the frame above). A null out
// pointer is skipped. With a size below 1 the rectangle is empty (all four 0). Returns 1.
// Pure function, any thread.
int RZ_UI_previewCompareViewCalcValues(int w, int h, int iw, int ih, float* left, float* top,
                                       float* right, float* bottom);

// Split picture of the compare dock into the W x H target.
// (x1, y1) and (x2, y2): the divider's end points relative to the frame (0..1); low and
// high: the two thresholds (0..1). Picture A is `first` and B `second`, swapped when flip is
// non-zero, each keeping its own gamma flag (firstGamma belongs to `first` wherever it is
// shown). Outside the frame every word is the interface background
// 0xFF000000 | (RZ_UI_GetBackgroundColor() & 0xFFFFFF).
// Divider: a row table gives each frame row the first column that shows B (hf = B - T - 1,
// wf = R - L - 1; yA = T + trunc(hf * y1) after ordering the points by y): |y2 - y1| <= 0.01
// is horizontal (rows before yA show A but for their last column, the others all B); else
// xA = L + trunc(wf * x1) and |x2 - x1| <= 0.01 is vertical (every row splits at xA);
// otherwise the line from (xA, yA) to (xB = L + trunc(wf * x2), yB = T + trunc(hf * y2) - 1),
// continued beyond both ends. Frame column R - 1 always shows B; with all end points 0 the
// whole frame shows B.
// Mode index (luminance of the source pixel, before gamma, lo = trunc(low * 65535),
// hi = trunc(high * 65535), d = 1/22): 0 nothing hatched; 1 near either threshold
// (trunc((t - d) * 65535) < lum < trunc((t + d) * 65535) for t = low or high); 2 between
// (lo <= lum <= hi); 3 outside (lum <= lo or lum >= hi); any other value keeps the
// selection table as it was.
// Pixel: frame row r samples source row trunc((r - T) / (B - T) * ih), column x source
// column trunc((x - L) * (iw / (R - L))) (float, nearest pixel); channels through the
// display-gamma curve of RZ_UI_GetHDRGammaValue() when the picture's gamma flag is set,
// then the high byte; a hatched pixel with x % 4 == r % 4 or (x + r) % 4 == 2 is inverted
// (255 - c); colour 0 then renders grey (R + G + B) / 3.
// Returns 1 when rendered; 0 (nothing written) for a null target or picture, a size below 1,
// or when the row table or the gamma curve cannot be allocated. Runs the frame rows in
// RZ_idealThreadCount bands on the task pool and waits (the same words for any thread count;
// refused bands run on the calling thread). Allocates one int per frame row and column per
// call.
int RZ_UI_previewCompareViewLumMode(int W, int H, uint32_t* target, int iw, int ih,
                                    const unsigned short* first, float x1, float y1, float x2,
                                    float y2, float low, float high,
                                    const unsigned short* second, int firstGamma,
                                    int secondGamma, int flip, int modeIndex, int colour);

// The same split picture with a band-mask selection in place of the thresholds: the
// luminance range is cut into n = bandCount bands (band k covers the entries
// trunc(k * 65536 / n) up to, not including, trunc((k + 1) * 65536 / n)), and band k is
// hatched when bit k % 32 of bandMask is set. A band count of 0 or less keeps the selection
// table as it was. Same checks, result, threading and allocation as above.
int RZ_UI_previewCompareView(int W, int H, uint32_t* target, int iw, int ih,
                             const unsigned short* first, float x1, float y1, float x2,
                             float y2, const unsigned short* second, int firstGamma,
                             int secondGamma, int flip, int bandCount, int bandMask,
                             int colour);

// Picture of the luminance threshold bar, w x h words (pitch w): a grey ramp, column x of
// grey v = x * 255 / w (dimmed to 63 + v / 4 while modeIndex is 0), ten tick columns
// trunc(k * w / 11) (k = 1..10, not the first or last column) of grey (303 - v) >> 1, and a
// diagonal hatch of period 6 (shifted by phase rows) that pulls the selected columns toward
// the inverse grey: channel (base * 176 + (255 - v) * 80) >> 8.
// Selection by mode index on 8-bit greys (lo = trunc(low * 255), hi = trunc(high * 255),
// d = 1/22): 0 none; 1 near either threshold (trunc((t - d) * 255) < v < trunc((t + d) * 255));
// 2 lo < v <= hi; 3 v < lo or v >= hi; any other value keeps entries 0..255 of the selection
// table as they were. Writes entries 0..255 of the table, which the split picture rebuilds
// in full.
// Returns 1 when rendered; 0 (nothing written) for a null target or a size below 1. Calling
// thread only (one pass, no tasks); allocates nothing.
int RZ_UI_previewCompareViewBarLumMode(int w, int h, uint32_t* target, int modeIndex,
                                       int phase, float low, float high);

// Two-source twin of RZ_UI_previewColor (preview/RZ_display.h): the same checks, sampling,
// display modes (clipped-pixel false colour, display gamma, plain), bands and threading,
// except that destination columns below trunc(dw) / 2 sample `second` and the others
// `first`. Both sources must have the given size. Uses no selection table.
void RZ_UI_previewColorSplit(const unsigned short* first, const unsigned short* second,
                             uint32_t* destination, int gammaFlag, float dw, float dh, float dp,
                             float sw, float sh, float x0, float y0, float x1, float y1);
