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

// Blurs the luminance section of `work` inside the rectangle r in place: the rectangle is
// blurred as a picture of its own in the free space after the section, so that the
// update area sees the same values as from a blur of the whole map (the rectangle reaches
// the blur radius beyond it, or the picture edge) and nothing outside the rectangle is
// read. Returns the blur's result.
int BlurLuminanceRect(const SSePa_Data* d, uint16_t* work, SSePa_Area r, int radius, int passes)
{
    const int W = d->iImageWidth, rw = r.x1 - r.x0, rh = r.y1 - r.y0;
    if (rw <= 0 || rh <= 0)
        return 0;
    uint16_t* compact = work + (size_t)W * (size_t)d->iImageHeight;
    for (int y = 0; y < rh; ++y)
        std::memcpy(compact + (size_t)y * rw, work + (size_t)(r.y0 + y) * W + r.x0, (size_t)rw * 2u);
    const int result = RZ_MT_BlurUnsignedShortBufferKernelSize(radius, passes, rw, rh, compact, compact, 2, 2);
    if (result != 0)
        return result;
    for (int y = 0; y < rh; ++y)
        std::memcpy(work + (size_t)(r.y0 + y) * W + r.x0, compact + (size_t)y * rw, (size_t)rw * 2u);
    return 0;
}

SSePa_Area Widen(const SSePa_Data* d, SSePa_Area a, int m)
{
    return SSePa_Area{std::max(0, a.x0 - m), std::max(0, a.y0 - m), std::min(d->iImageWidth, a.x1 + m),
                      std::min(d->iImageHeight, a.y1 + m)};
}

// The blurred luminance map of the details, details-negative and beauty effects (or of the
// texture pass: radius d in `passes` passes).
int PrepareBlurredLuminance(SSePa_Data* d, uint16_t* work, SSePa_Area area, int radius, int passes,
                            SSePa_Area* computed)
{
    RZ_CalcSPLuminanceMap(d, work, area, radius);
    *computed = Widen(d, area, radius);
    return BlurLuminanceRect(d, work, *computed, radius, passes);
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

}  // namespace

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

    // Everything the call needs is allocated before the first write.
    bool anyTexture = false;
    size_t preparedBytes = 0;
    for (int i = 0; i < SEPA_TEXTURE_MASKS; ++i)
        if (TextureRuns(d, i)) {
            anyTexture = true;
            preparedBytes = std::max(preparedBytes, RZ_SPTexturePreparedBytes(d, i));
        }
    const size_t plane = (size_t)W * (size_t)H;
    int* cols = static_cast<int*>(RZ_FrameAlloc((size_t)W * sizeof(int)));
    int* rows = static_cast<int*>(RZ_FrameAlloc((size_t)H * sizeof(int)));
    uint16_t* work = static_cast<uint16_t*>(RZ_FrameAlloc(plane * 3u * sizeof(uint16_t)));
    float* persColumns = nullptr;
    float* persRows = nullptr;
    uint8_t* prepared = nullptr;
    bool ok = cols && rows && work;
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
        RZ_FrameFree(cols);
        RZ_FrameFree(rows);
        RZ_FrameFree(work);
        RZ_FrameFree(persColumns);
        RZ_FrameFree(persRows);
    };
    if (!ok) {
        release();
        return RZ_ERR_NOMEMORY;
    }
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
    int tag = kTagNone;
    int result = RZ_OK;
    SSePa_Area lum{0, 0, 0, 0};

    for (int i = 0; i < SEPA_COMPOSITE_MASKS; ++i) {
        if (!CompositeRuns(d, i))
            continue;
        RZ_Pre_CalcSPEffects_Composite(d, i);
        timer.Line("Composite create table");
        if (CancelledNow())
            break;  // the table may be incomplete
        RZ_CalcSPEffects_Composite(d, i, area, cols, rows);
        if (timer.on)
            std::printf("%6.2f ms - Compositemask: %d - Active: %d - Scale:%f - Scroll H:%f V:%f \r\n",
                        RZ_UI_CalcTimeDifference(timer.t), i, d->iCompositeActive[i], d->fCompositeZoom[i],
                        d->fCompositeScrollH[i], d->fCompositeScrollV[i]);
        timer.t = RZ_UI_GetActualTime();
    }

    for (int i = 0; i < SEPA_TEXTURE_MASKS && result == RZ_OK && !CancelledNow(); ++i) {
        if (!TextureRuns(d, i))
            continue;
        if (tag != kTagTexture) {
            const int radius = (int)((float)std::max(W, H) * 0.02f);
            RZ_CalcSPLuminanceMap(d, work, area, radius);
            timer.Line("RZ_CalcSPLuminanceMap");
            lum = Widen(d, area, radius);
            if (BlurLuminanceRect(d, work, lum, radius, 2) != 0) {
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
    const int detailRadius = std::max(3, (int)((float)std::max(W, H) * 0.02f));
    bool stop = CancelledNow();
    for (int n = 0; n < SEPA_STANDARD_MASKS && result == RZ_OK && !stop; ++n) {
        const int i = kOrder[n];
        if (!StandardRuns(d, i))
            continue;
        switch (i) {
        case SEPA_BLUR:
            if (tag != kTagBlur &&
                RZ_MT_BlurUnsignedShort3BufferKernelSize(std::max(W, H) / 10, 2, W, H, d->pSourceImage, work, 6, 6) != 0) {
                result = Fail("the picture blur");
                break;
            }
            if (CancelledNow()) {
                stop = true;
                break;
            }
            tag = kTagBlur;
            RZ_CalcSPEffects_Blur(d, i, area, cols, rows, work);
            timer.Line("RZ_CalcSPEffects_Blur");
            break;
        case SEPA_BEAUTY:
        case SEPA_DETAILS:
        case SEPA_DETAILS_NEG: {
            const int want = i == SEPA_DETAILS ? kTagDetails : (i == SEPA_DETAILS_NEG ? kTagDetailsNeg : kTagTexture);
            if (tag != want) {
                if (PrepareBlurredLuminance(d, work, area, detailRadius, 3, &lum) != 0) {
                    result = Fail("the luminance blur");
                    break;
                }
                if (CancelledNow()) {
                    stop = true;
                    break;
                }
                tag = want;
            }
            if (i == SEPA_DETAILS) {
                RZ_CalcSPEffects_Details(d, i, area, cols, rows, work);
                timer.Line("RZ_CalcSPEffects_Details");
            } else if (i == SEPA_DETAILS_NEG) {
                RZ_CalcSPEffects_Details_Neg(d, i, area, cols, rows, work);
                timer.Line("RZ_CalcSPEffects_Details_Neg");
            } else {
                RZ_CalcSPEffects_Beauty(d, i, area, cols, rows, work);
                timer.Line("RZ_CalcSPEffects_Beauty");
            }
            break;
        }
        case SEPA_SHARPEN:
            if (tag != kTagSharpen) {
                RZ_CalcSPLuminanceMap(d, work, area, 1);
                tag = kTagSharpen;
            }
            RZ_CalcSPEffects_Sharpen(d, i, area, cols, rows, work);
            timer.Line("RZ_CalcSPEffects_Sharpen");
            break;
        case SEPA_ORIGINAL_BLEND:
            RZ_CalcSPEffects_OriginalBlend(d, i, area, cols, rows);
            timer.Line("RZ_CalcSPEffects_OriginalBlend");
            break;
        case SEPA_RED_EYES:
            RZ_CalcSPEffects_Redeyes(d, i, area, cols, rows);
            timer.Line("RZ_CalcSPEffects_Redeyes");
            break;
        case SEPA_DARKEN:
            RZ_CalcSPEffects_Expose_Neg(d, i, area, cols, rows);
            timer.Line("RZ_CalcSPEffects_Expose_Neg");
            break;
        case SEPA_BRIGHTEN:
            RZ_CalcSPEffects_Expose(d, i, area, cols, rows);
            timer.Line("RZ_CalcSPEffects_Expose");
            break;
        case SEPA_HUE_MASK:
            RZ_CalcSPEffects_OriginalColor(d, i, area, cols, rows);
            timer.Line("RZ_CalcSPEffects_OriginalColor");
            break;
        case SEPA_COLOR_INTENSITY:
            RZ_CalcSPEffects_ColorIntensity(d, i, area, cols, rows);
            timer.Line("RZ_CalcSPEffects_ColorIntensity");
            break;
        case SEPA_COLOR_INTENSITY_NEG:
            RZ_CalcSPEffects_ColorIntensity_Neg(d, i, area, cols, rows);
            timer.Line("RZ_CalcSPEffects_ColorIntensity_Neg");
            break;
        case SEPA_CONTRAST:
            RZ_CalcSPEffects_Contrast(d, i, area, cols, rows);
            timer.Line("RZ_CalcSPEffects_Contrast");
            break;
        case SEPA_CONTRAST_NEG:
            RZ_CalcSPEffects_Contrast_Neg(d, i, area, cols, rows);
            timer.Line("RZ_CalcSPEffects_Contrast_Neg");
            break;
        default:
            break;
        }
    }
    release();
    if (timer.on)
        std::printf("%6.2f ms - RZ_UI_CalcSPEffects Full \r\n", RZ_UI_CalcTimeDifference(start));
    return result;
}
