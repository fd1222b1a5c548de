// Depth map of a fusion: the winning exposure per pixel as a grey value.
#include "fusion/RZ_depthmap.h"

#include "frame/RZ_frame.h"
#include "fusion/RZ_hdrdata.h"

// Worked example with count 3: c = 32767.5; index 0 gives int(2 × 32767.5) = 65535, index 1 gives
// 32767, and index 2 gives 0.
uint16_t RZ_DepthMapGreyValue(int index, int count, int invert)
{
    int g = 65535;  // a single exposure is the nearest everywhere
    if (count > 1) {
        const float c = (1.0f / (float)(count - 1)) * 65535.0f;
        g = (int)((float)(count - 1 - index) * c);
    }
    // The clamp covers an index outside 0..count-1. A negative index gives a value above 65535,
    // and an index past the end gives a negative value.
    g = g < 0 ? 0 : (g > 65535 ? 65535 : g);
    return (uint16_t)(invert != 0 ? 65535 - g : g);
}

void RZ_DepthMapRow(const unsigned short* const* weights, const short* const* manual, int n,
                    const uint16_t* grey, size_t row, int w, int32_t* best, int32_t* winner,
                    uint16_t* out)
{
    // The scan starts at the last exposure; an earlier one wins ties.
    const int m = n - 1;
    for (int x = 0; x < w; ++x) {
        // Manual weights count double and are signed, so a negative manual weight can push the
        // score below zero. The int32 sum holds the full range of both maps.
        best[x] = (int32_t)weights[m][row + x] + 2 * (int32_t)manual[m][row + x];
        winner[x] = m;
    }
    for (int i = n - 2; i >= 0; --i) {
        const unsigned short* wm = weights[i] + row;
        const short* mm = manual[i] + row;
        for (int x = 0; x < w; ++x) {
            const int32_t s = (int32_t)wm[x] + 2 * (int32_t)mm[x];
            // Lower indexes are scanned last, so ">=" hands a tie to the lower exposure index.
            if (s >= best[x]) {
                best[x] = s;
                winner[x] = i;
            }
        }
    }
    for (int x = 0; x < w; ++x)
        out[x] = grey[winner[x]];
}

void RZ_UI_calcDepthMapFusion(RZ_HDR_DATA* record, int firstRow, int endRow, int invert)
{
    if (record == nullptr || record->result == nullptr || record->depthmap == nullptr ||
        record->width <= 0 || record->height <= 0)
        return;
    const int w = record->width;
    // Only clamping happens here. An endRow at or below 0, or a firstRow at or past height, ends
    // at the firstRow >= endRow return.
    if (firstRow < 0)
        firstRow = 0;
    if (endRow > record->height)
        endRow = record->height;
    if (firstRow >= endRow)
        return;

    // These scratch rows belong to this call, so bands running on different threads never share
    // them.
    int32_t* best = static_cast<int32_t*>(RZ_FrameAlloc((size_t)w * sizeof(int32_t)));
    int32_t* winner = static_cast<int32_t*>(RZ_FrameAlloc((size_t)w * sizeof(int32_t)));
    if (best == nullptr || winner == nullptr) {
        RZ_FrameFree(best);
        RZ_FrameFree(winner);
        return;
    }

    const unsigned short* weights[RZ_HDR_MAX_EXPOSURES];
    const short* manual[RZ_HDR_MAX_EXPOSURES];
    int n = 0;
    // Usable exposures are packed together, so the usable index is not the slot index. For
    // example, with slots 0, 2 and 5 usable, n = 3 and slot 5 gets grey 0.
    for (int i = 0; i < RZ_HDR_MAX_EXPOSURES; ++i) {
        if (record->exposure[i] != nullptr && record->weightmap[i] != nullptr &&
            record->manualweightmap[i] != nullptr) {
            weights[n] = record->weightmap[i];
            manual[n] = record->manualweightmap[i];
            ++n;
        }
    }

    if (n > 0) {
        // The grey values are computed once per call and looked up by winner for every pixel.
        uint16_t grey[RZ_HDR_MAX_EXPOSURES];
        for (int i = 0; i < n; ++i)
            grey[i] = RZ_DepthMapGreyValue(i, n, invert);
        for (int y = firstRow; y < endRow; ++y) {
            const size_t row = (size_t)y * (size_t)w;
            RZ_DepthMapRow(weights, manual, n, grey, row, w, best, winner, record->depthmap + row);
        }
    }

    RZ_FrameFree(best);
    RZ_FrameFree(winner);
}

void RZ_DepthMapExpandToRGB(uint16_t* buffer, int width, int height, float* lummin, float* lummax)
{
    int lo = 65535, hi = 0;
    const size_t count = width > 0 && height > 0 ? (size_t)width * (size_t)height : 0;
    if (buffer != nullptr) {
        // Pixel p writes positions 3p..3p+2, which are all at or after p. Walking downward, every
        // later position has already been read, and p itself is read before it is written.
        for (size_t p = count; p-- > 0;) {
            const uint16_t g = buffer[p];
            lo = g < lo ? g : lo;
            hi = g > hi ? g : hi;
            buffer[3 * p] = g;
            buffer[3 * p + 1] = g;
            buffer[3 * p + 2] = g;
        }
    }
    const bool empty = count == 0 || buffer == nullptr;
    if (lummin != nullptr)
        *lummin = empty ? 1.0f : (float)lo / 65535.0f;
    if (lummax != nullptr)
        *lummax = empty ? 0.0f : (float)hi / 65535.0f;
}
