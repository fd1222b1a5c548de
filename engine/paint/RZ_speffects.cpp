// Selective painting: the record and the local effects renderer (see the header).
#include "paint/RZ_speffects.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "core/RZ_blur.h"
#include "core/RZ_launchguard.h"
#include "core/RZ_math.h"
#include "core/RZ_settings.h"
#include "core/RZ_system.h"
#include "frame/RZ_frame.h"
#include "paint/RZ_spcomposite.h"
#include "paint/RZ_spkernels.h"

static_assert(sizeof(void*) != 8 || sizeof(SSePa_Data) == 2136, "SSePa_Data layout is shared");

SSePa_Data::SSePa_Data()
{
    std::memset(static_cast<void*>(this), 0, sizeof(*this));
    Reset();
}

void SSePa_Data::Reset()
{
    // The texture scales and the contrast keep their values.
    float scale[SEPA_TEXTURE_MASKS], scaleH[SEPA_TEXTURE_MASKS], scaleV[SEPA_TEXTURE_MASKS],
        contrast[SEPA_TEXTURE_MASKS];
    std::memcpy(scale, fTextureScale, sizeof scale);
    std::memcpy(scaleH, fTextureScaleH, sizeof scaleH);
    std::memcpy(scaleV, fTextureScaleV, sizeof scaleV);
    std::memcpy(contrast, fTextureContrast, sizeof contrast);
    std::memset(static_cast<void*>(this), 0, sizeof(*this));
    std::memcpy(fTextureScale, scale, sizeof scale);
    std::memcpy(fTextureScaleH, scaleH, sizeof scaleH);
    std::memcpy(fTextureScaleV, scaleV, sizeof scaleV);
    std::memcpy(fTextureContrast, contrast, sizeof contrast);
    iBrushX = -1;
    iBrushY = -1;
    fBrushSize = 0.0f;
    for (int& slot : iTextureIndex)
        slot = -1;
}

namespace {

// What the work buffer holds.
enum { kTagNone = -1, kTagSharpen = 1, kTagBlur = 2, kTagDetails = 3, kTagDetailsNeg = 4, kTagTexture = 5 };

bool StandardRuns(const SSePa_Data* d, int i)
{
    return d->pStandardMask[i] && d->iStandardActive[i] == 1 && d->fStandardIntensity[i] > 0.0f;
}

bool CompositeRuns(const SSePa_Data* d, int i)
{
    return d->pCompositeMask[i] && d->pCompositeImage[i] && d->iCompositeActive[i] == 1 &&
           d->fCompositeIntensity[i] > 0.0f;
}

bool TextureRuns(const SSePa_Data* d, int i)
{
    return d->pTextureMask[i] && d->iTextureActive[i] == 1 && d->fTextureIntensity[i] > 0.0f &&
           d->iTextureIndex[i] >= 0 && d->iTextureIndex[i] <= 1023;
}

// Timing lines while the kernel output setting is on.
struct STimer {
    bool on = RZ_UI_GetShowExecuteKernelOutput() != 0;
    double t = RZ_UI_GetActualTime();
    void Line(const char* step)
    {
        if (on)
            std::printf("%6.2f ms - %s \r\n", RZ_UI_CalcTimeDifference(t), step);
        t = RZ_UI_GetActualTime();
    }
};

SSePa_Area Widen(const SSePa_Data* d, SSePa_Area a, int m)
{
    return SSePa_Area{std::max(0, a.x0 - m), std::max(0, a.y0 - m), std::min(d->iImageWidth, a.x1 + m),
                      std::min(d->iImageHeight, a.y1 + m)};
}

// A blur or table pass whose bands the pool refused under a cancel request is incomplete:
// the renderer stops before an effect reads it.
bool CancelledNow()
{
    return RZ_UI_GetIsCalculatingCancelRequest() != 0;
}

int Fail(const char* what)
{
    std::printf("RZ_UI_CalcSPEffects: %s failed, rendering stopped\n", what);
    return RZ_ERR_NOMEMORY;
}

// The index tables and the work buffer live on between calls (a picture of the same size
// or smaller reuses them; a larger one replaces them), so that a render does not fault in
// fresh pages: at 24 megapixels the work buffer alone is 144 MB. RZ_SPReleaseBuffers and
// RZ_UI_Release free them.
struct SKeptBuffers {
    int* cols = nullptr;
    int* rows = nullptr;
    uint16_t* work = nullptr;
    size_t colsBytes = 0, rowsBytes = 0, workBytes = 0;
};
SKeptBuffers s_kept;

// Makes *block hold at least `bytes` (from alloc); a failed request keeps the block as it was.
template <class T>
bool Reserve(T** block, size_t* capacity, size_t bytes, void* (*alloc)(size_t) = RZ_FrameAlloc)
{
    if (*block && *capacity >= bytes)
        return true;
    T* fresh = static_cast<T*>(alloc(bytes));
    if (!fresh)
        return false;
    RZ_FrameFree(*block);
    *block = fresh;
    *capacity = bytes;
    return true;
}

// Effects waiting to run as one row pass (RZ_SPRunRowEffects), so that the picture is read
// and written once for a run of effects instead of once per effect. An effect joins only
// when it reads nothing but its own pixel of what the queued effects write; a pass that
// needs neighbours (a blur, the sharpen and gradient windows) or rewrites a table or a
// part of the work buffer that a queued effect reads runs the queue first (Flush). With
// the kernel output on, an effect's timing line holds the time of its preparation, and
// every run of the queue prints a line of its own with the number of effects it ran.
struct SEffectQueue {
    SSePa_RowEffect effects[SEPA_STANDARD_MASKS + SEPA_COMPOSITE_MASKS + 8];
    int count = 0;
    unsigned reads = 0;  // planes of the work buffer that queued effects read (bit per plane)
    STimer* timer = nullptr;

    void Add(const SSePa_RowEffect& e, unsigned planes)
    {
        if (!e.row)
            return;
        if (count == (int)(sizeof effects / sizeof effects[0]))
            Flush();
        effects[count++] = e;
        reads |= planes;
    }
    void Flush()
    {
        if (count == 0)
            return;
        RZ_SPRunRowEffects(effects, count);
        if (timer && timer->on) {
            std::printf("%6.2f ms - RZ_SPRunRowEffects: %d \r\n", RZ_UI_CalcTimeDifference(timer->t), count);
            timer->t = RZ_UI_GetActualTime();
        }
        count = 0;
        reads = 0;
    }
};

// The work buffer as three planes of iImageWidth x iImageHeight values: a luminance map
// takes plane 0 or 1, the texture pass's gradient pairs planes 1 and 2, the blurred
// picture all three (planes 3 to 5, there only while the blur effect runs, are its blur
// temporary).
struct SWork {
    uint16_t* base;
    size_t plane;
    uint16_t* Plane(int p) const { return base + plane * (size_t)p; }
};

// Blurs the luminance map in plane p inside the rectangle r in place, as a picture of its
// own, so that the update area sees the same values as from a blur of the whole map (the
// rectangle reaches the blur radius beyond it, or the picture edge) and nothing outside
// it is read. The blur's temporary and, for a rectangle narrower than the picture, the
// rectangle's compact copy take the two other planes; nothing queued may read them.
int BlurMapRect(const SSePa_Data* d, const SWork& work, int p, SSePa_Area r, int radius, int passes)
{
    const int W = d->iImageWidth, rw = r.x1 - r.x0, rh = r.y1 - r.y0;
    if (rw <= 0 || rh <= 0)
        return 0;
    uint16_t* map = work.Plane(p);
    uint16_t* spare1 = work.Plane(p == 0 ? 1 : 0);
    uint16_t* spare2 = work.Plane(p == 2 ? 1 : 2);
    if (rw == W) {  // whole rows: the rectangle is contiguous already
        uint16_t* rows = map + (size_t)r.y0 * W;
        return RZ_MT_BlurUnsignedShortBufferKernelSizeWithTemp(radius, passes, rw, rh, rows, rows, spare1);
    }
    uint16_t* compact = spare1;
    for (int y = 0; y < rh; ++y)
        std::memcpy(compact + (size_t)y * rw, map + (size_t)(r.y0 + y) * W + r.x0, (size_t)rw * 2u);
    const int result = RZ_MT_BlurUnsignedShortBufferKernelSizeWithTemp(radius, passes, rw, rh, compact, compact, spare2);
    if (result != 0)
        return result;
    for (int y = 0; y < rh; ++y)
        std::memcpy(map + (size_t)(r.y0 + y) * W + r.x0, compact + (size_t)y * rw, (size_t)rw * 2u);
    return 0;
}

// A luminance map of the picture as the queued effects leave it, over the area widened by
// margin, into a plane no queued effect reads, then (radius > 0) blurred in `passes`
// passes. Runs the queue. Returns the plane, or -1 when the blur failed.
int PrepareMap(SSePa_Data* d, const SWork& work, SEffectQueue& queue, SSePa_Area area, int margin,
               int radius, int passes, SSePa_Area* computed)
{
    int p = (queue.reads & 1u) == 0 ? 0 : ((queue.reads & 2u) == 0 ? 1 : -1);
    if (p < 0) {
        queue.Flush();
        p = 0;
    }
    queue.Add(RZ_SPLuminanceEffect(d, work.Plane(p), area, margin), 0);
    queue.Flush();
    *computed = Widen(d, area, margin);
    if (radius > 0 && BlurMapRect(d, work, p, *computed, radius, passes) != 0)
        return -1;
    return p;
}

}  // namespace

void RZ_SPReleaseBuffers()
{
    RZ_LaunchGuard guard;  // waits for a render on another thread
    RZ_FrameFree(s_kept.cols);
    RZ_FrameFree(s_kept.rows);
    RZ_FrameFree(s_kept.work);
    s_kept = SKeptBuffers{};
}

int RZ_UI_CalcSPEffects(SSePa_Data* d)
{
    RZ_LaunchGuard guard;
    if (!guard.acquired())
        return RZ_LaunchGuardRefuse("RZ_UI_CalcSPEffects", "the selective-painting renderer");
    const double start = RZ_UI_GetActualTime();
    if (!d || !d->pHDRImage || !d->pSourceImage || !d->pDestImage)
        return RZ_ERR_NOBUFFER;
    const int W = d->iImageWidth, H = d->iImageHeight, MW = d->iMaskWidth, MH = d->iMaskHeight;
    if (W <= 0 || H <= 0 || MW <= 0 || MH <= 0)
        return -7;
    if (RZ_UI_GetIsCalculatingCancelRequest() != 0)
        return RZ_OK;

    // Everything the call needs is had before the first write.
    bool anyTexture = false;
    size_t preparedBytes = 0;
    // The blur effect blurs the whole picture into the three planes of the work buffer and
    // takes three more as the blur's temporary, kept like the rest.
    const int workPlanes = StandardRuns(d, SEPA_BLUR) ? 6 : 3;
    for (int i = 0; i < SEPA_TEXTURE_MASKS; ++i)
        if (TextureRuns(d, i)) {
            anyTexture = true;
            preparedBytes = std::max(preparedBytes, RZ_SPTexturePreparedBytes(d, i));
        }
    const size_t plane = (size_t)W * (size_t)H;
    float* persColumns = nullptr;
    float* persRows = nullptr;
    uint8_t* prepared = nullptr;
    bool ok = Reserve(&s_kept.cols, &s_kept.colsBytes, (size_t)W * sizeof(int)) &&
              Reserve(&s_kept.rows, &s_kept.rowsBytes, (size_t)H * sizeof(int)) &&
              Reserve(&s_kept.work, &s_kept.workBytes, plane * (size_t)workPlanes * sizeof(uint16_t),
                      RZ_FrameAllocLarge);
    if (ok && anyTexture) {
        persColumns = static_cast<float*>(RZ_FrameAlloc((size_t)W * sizeof(float)));
        persRows = static_cast<float*>(RZ_FrameAlloc((size_t)H * sizeof(float)));
        ok = persColumns && persRows;
        if (ok && preparedBytes > 0) {
            prepared = static_cast<uint8_t*>(RZ_FrameScratch((int)std::min<size_t>(preparedBytes, 0x7fffffff), 1, 1));
            ok = prepared != nullptr;
        }
    }
    auto release = [&]() {
        RZ_FrameFree(persColumns);
        RZ_FrameFree(persRows);
    };
    if (!ok) {
        release();
        return RZ_ERR_NOMEMORY;
    }
    int* cols = s_kept.cols;
    int* rows = s_kept.rows;
    uint16_t* work = s_kept.work;
    const SWork planes{work, plane};
    for (int x = 0; x < W; ++x)
        cols[x] = RZ_iclamp((int)((float)x * (float)MW / (float)W), 0, MW - 1);
    for (int y = 0; y < H; ++y)
        rows[y] = RZ_iclamp((int)((float)y * (float)MH / (float)H), 0, MH - 1);

    // Update area in mask pixels, then in picture pixels.
    int mx0 = 0, my0 = 0, mx1 = MW, my1 = MH;
    if (d->iBrushX >= 0 && d->iBrushY >= 0) {
        const int r = (int)(512.0f * d->fBrushSize);
        mx0 = RZ_iclamp(d->iBrushX - r, 0, MW);
        mx1 = RZ_iclamp(d->iBrushX + r, 0, MW);
        my0 = RZ_iclamp(d->iBrushY - r, 0, MH);
        my1 = RZ_iclamp(d->iBrushY + r, 0, MH);
    }
    SSePa_Area area;
    area.x0 = RZ_iclamp((int)((float)mx0 / (float)MW * (float)W), 0, W);
    area.x1 = RZ_iclamp((int)((float)W * ((float)mx1 / (float)MW)), 0, W);
    area.y0 = RZ_iclamp((int)((float)my0 / (float)MH * (float)H), 0, H);
    area.y1 = RZ_iclamp((int)((float)H * ((float)my1 / (float)MH)), 0, H);

    if (d->pDestImage != d->pSourceImage && area.x1 > area.x0)
        for (int y = area.y0; y < area.y1; ++y)
            std::memcpy(d->pDestImage + ((size_t)y * W + area.x0) * 3u,
                        d->pSourceImage + ((size_t)y * W + area.x0) * 3u, (size_t)(area.x1 - area.x0) * 6u);

    STimer timer;
    SEffectQueue queue;
    queue.timer = &timer;
    int tag = kTagNone;
    int mapPlane = 0;  // the plane of the luminance map that `tag` names
    int result = RZ_OK;
    SSePa_Area lum{0, 0, 0, 0};

    for (int i = 0; i < SEPA_COMPOSITE_MASKS; ++i) {
        if (!CompositeRuns(d, i))
            continue;
        queue.Flush();  // a queued composite reads the table
        RZ_Pre_CalcSPEffects_Composite(d, i);
        timer.Line("Composite create table");
        if (CancelledNow())
            break;  // the table may be incomplete
        queue.Add(RZ_SPCompositeEffect(d, i, area, cols, rows), 0);
        if (timer.on)
            std::printf("%6.2f ms - Compositemask: %d - Active: %d - Scale:%f - Scroll H:%f V:%f \r\n",
                        RZ_UI_CalcTimeDifference(timer.t), i, d->iCompositeActive[i], d->fCompositeZoom[i],
                        d->fCompositeScrollH[i], d->fCompositeScrollV[i]);
        timer.t = RZ_UI_GetActualTime();
    }

    if (anyTexture)
        queue.Flush();  // the texture pass reads its neighbours' luminance
    for (int i = 0; i < SEPA_TEXTURE_MASKS && result == RZ_OK && !CancelledNow(); ++i) {
        if (!TextureRuns(d, i))
            continue;
        if (tag != kTagTexture) {
            const int radius = (int)((float)std::max(W, H) * 0.02f);
            RZ_CalcSPLuminanceMap(d, planes.Plane(0), area, radius);
            timer.Line("RZ_CalcSPLuminanceMap");
            lum = Widen(d, area, radius);
            if (BlurMapRect(d, planes, 0, lum, radius, 2) != 0) {
                result = Fail("the luminance blur");
                break;
            }
            if (CancelledNow())
                break;
            timer.Line("RZ_MT_BlurUnsignedShortBufferKernelSize");
            const float s = RZ_UI_GetPreviewScalingFactorFromResolution(MW, MH, W, H);
            const float g = RZ_clamp(powf(s, 0.9f), 0.001f, 1.0f);
            RZ_CalcGradientFromLuminanceMap(d, work, area, g, 1, lum);
            timer.Line("RZ_CalcGradientFromLuminanceMap");
            tag = kTagTexture;
            mapPlane = 0;
        }
        RZ_Pre_CalcSPEffects_Texture(d, i);
        timer.Line("Phongtable");
        if (CancelledNow())
            break;
        uint8_t* uv = RZ_PreUVInto_CalcSPEffects_Texture(d, i, prepared);
        timer.Line("Create UV-Map");
        RZ_CalcSPEffects_Texture(d, i, area, W, H, cols, rows, work, uv, persColumns, persRows);
        if (timer.on)
            std::printf("%6.2f ms - Texturemask: %d - Index:%d - Scale:%f - Phong:%f \r\n",
                        RZ_UI_CalcTimeDifference(timer.t), i, d->iTextureIndex[i], d->fTextureScale[i],
                        d->fTextureSpecularity[i]);
        timer.t = RZ_UI_GetActualTime();
    }

    static const int kOrder[SEPA_STANDARD_MASKS] = {SEPA_BLUR,         SEPA_ORIGINAL_BLEND, SEPA_RED_EYES,
                                                    SEPA_BEAUTY,       SEPA_DARKEN,         SEPA_BRIGHTEN,
                                                    SEPA_DETAILS,      SEPA_DETAILS_NEG,    SEPA_HUE_MASK,
                                                    SEPA_COLOR_INTENSITY, SEPA_COLOR_INTENSITY_NEG,
                                                    SEPA_CONTRAST,     SEPA_CONTRAST_NEG,   SEPA_SHARPEN};
    static const char* const kDriverName[SEPA_STANDARD_MASKS] = {
        "RZ_CalcSPEffects_OriginalBlend", "RZ_CalcSPEffects_Expose_Neg",    "RZ_CalcSPEffects_Expose",
        "RZ_CalcSPEffects_ColorIntensity", "RZ_CalcSPEffects_ColorIntensity_Neg", "RZ_CalcSPEffects_OriginalColor",
        "RZ_CalcSPEffects_Sharpen",       "RZ_CalcSPEffects_Blur",          "RZ_CalcSPEffects_Details",
        "RZ_CalcSPEffects_Details_Neg",   "RZ_CalcSPEffects_Contrast",      "RZ_CalcSPEffects_Contrast_Neg",
        "RZ_CalcSPEffects_Redeyes",       "RZ_CalcSPEffects_Beauty"};
    const int detailRadius = std::max(3, (int)((float)std::max(W, H) * 0.02f));
    bool stop = CancelledNow();
    for (int n = 0; n < SEPA_STANDARD_MASKS && result == RZ_OK && !stop; ++n) {
        const int i = kOrder[n];
        if (!StandardRuns(d, i))
            continue;
        const uint16_t* reads = nullptr;  // what the effect reads of the work buffer
        unsigned readPlanes = 0;
        switch (i) {
        case SEPA_BLUR:
            if (tag != kTagBlur) {
                queue.Flush();  // the blurred copy fills the whole work buffer
                if (RZ_MT_BlurUnsignedShort3BufferKernelSizeNoAlloc(std::max(W, H) / 10, 2, W, H, d->pSourceImage,
                                                                    work, 6, 6, planes.Plane(3)) != 0) {
                    result = Fail("the picture blur");
                    break;
                }
            }
            if (CancelledNow()) {
                stop = true;
                break;
            }
            tag = kTagBlur;
            reads = work;
            readPlanes = 7u;
            break;
        case SEPA_BEAUTY:
        case SEPA_DETAILS:
        case SEPA_DETAILS_NEG: {
            const int want = i == SEPA_DETAILS ? kTagDetails : (i == SEPA_DETAILS_NEG ? kTagDetailsNeg : kTagTexture);
            if (tag != want) {
                const int p = PrepareMap(d, planes, queue, area, detailRadius, detailRadius, 3, &lum);
                if (p < 0) {
                    result = Fail("the luminance blur");
                    break;
                }
                if (CancelledNow()) {
                    stop = true;
                    break;
                }
                tag = want;
                mapPlane = p;
            }
            reads = planes.Plane(mapPlane);
            readPlanes = 1u << mapPlane;
            break;
        }
        case SEPA_SHARPEN:
            if (tag != kTagSharpen) {
                mapPlane = PrepareMap(d, planes, queue, area, 1, 0, 0, &lum);
                tag = kTagSharpen;
            }
            reads = planes.Plane(mapPlane);
            readPlanes = 1u << mapPlane;
            break;
        default:
            break;
        }
        if (result != RZ_OK || stop)
            break;
        queue.Add(RZ_SPStandardEffect(d, i, area, cols, rows, reads), readPlanes);
        timer.Line(kDriverName[i]);
    }
    queue.Flush();  // what was queued before a stop counts as done, as the effects before it
    release();
    if (timer.on)
        std::printf("%6.2f ms - RZ_UI_CalcSPEffects Full \r\n", RZ_UI_CalcTimeDifference(start));
    return result;
}
