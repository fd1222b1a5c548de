// Exposure views: display pixmaps of a picture fitted into a box, the picture tinted with
// the weight maps of up to three exposures, an exposure's weight maps as a picture and the
// histogram diagram.
//
// Every view renders into the shared display scratch IExposure::sm_pbRGBA (grown when a
// larger box is drawn) and turns it into a pixmap through HDRPixmapCreator, which makes
// the pixmap on the GUI thread also when the caller runs on another thread. The scratch
// and the background colour are process-wide: one view is rendered at a time.
#include "model/exposure.h"

#include "engine/RZ_calccl.h"
#include "engine/fusion/RZ_fusion_outputs.h"
#include "runtime/hdrpixmapcreator.h"

#include <QImage>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace {

// ---------------------------------------------------------------------------------------
// Helpers of the views
// ---------------------------------------------------------------------------------------

constexpr int kSmallBox = 250;  // boxes below this size always draw the preview picture

bool DisplayGamma()
{
    return IExposure::sm_Options.bGammaView && RZ_UI_GetDisplayGammaHDRMode() != 0;
}

// The scratch as display words with room for w x h of them; null (after the out-of-memory
// message) when it cannot grow.
uint32_t* Scratch(unsigned w, unsigned h)
{
    if (!IExposure::EnsureRGBA((size_t)w * h)) {
        IExposure::SendOutOfMemMessage();
        return nullptr;
    }
    return reinterpret_cast<uint32_t*>(IExposure::sm_pbRGBA);
}

// The pixmap of the first w x h words of the scratch (32-bit ARGB, 4 x w bytes per line).
QPixmap ScratchPixmap(unsigned w, unsigned h)
{
    if (!IExposure::sm_pbRGBA || w == 0 || h == 0)
        return QPixmap();
    QImage image(IExposure::sm_pbRGBA, (int)w, (int)h, (int)(4 * w), QImage::Format_ARGB32);
    HDRPixmapCreator creator(&image);
    return creator.m_Pixmap;
}

void SetBackgroundFromScratch(unsigned w, unsigned h)
{
    if (!IExposure::sm_pbRGBA)
        return;
    RZ_UI_GetBorderColorFromBuffer((int)w, (int)h,
                                   reinterpret_cast<const uint32_t*>(IExposure::sm_pbRGBA),
                                   &IExposure::sm_pbBackgroundColor[0],
                                   &IExposure::sm_pbBackgroundColor[1],
                                   &IExposure::sm_pbBackgroundColor[2]);
}

void SetDarkBackground()
{
    IExposure::sm_pbBackgroundColor[0] = 46;
    IExposure::sm_pbBackgroundColor[1] = 46;
    IExposure::sm_pbBackgroundColor[2] = 46;
}

// Renders the whole picture into the scratch at the box fitted to the engine limits and
// returns its pixmap; the rendered size goes to drawnWidth x drawnHeight.
QPixmap RenderPixmap(unsigned short* buffer, unsigned imageWidth, unsigned imageHeight,
                     unsigned boxWidth, unsigned boxHeight, unsigned& drawnWidth,
                     unsigned& drawnHeight)
{
    RZ_UI_CalcImageSize((int)boxWidth, (int)boxHeight, &drawnWidth, &drawnHeight);
    uint32_t* target = Scratch(drawnWidth, drawnHeight);
    if (!target)
        return QPixmap();
    RZ_UI_previewColor(buffer, target, DisplayGamma() ? 1 : 0, (float)drawnWidth,
                       (float)drawnHeight, (float)drawnWidth, (float)imageWidth,
                       (float)imageHeight, 0.f, 0.f, (float)imageWidth, (float)imageHeight);
    return ScratchPixmap(drawnWidth, drawnHeight);
}

// The automatic and manual weight maps of `exposure` that match a picture of
// imageWidth x imageHeight: the preview maps for a preview-size picture, the full-size
// maps for a full-size one. A picture of neither size takes no tint from this exposure.
void MapsForPicture(const CExposure* exposure, unsigned imageWidth, unsigned imageHeight,
                    const unsigned short*& weights, const short*& manual)
{
    weights = nullptr;
    manual = nullptr;
    if (!exposure)
        return;
    const bool previewSize = exposure->m_uiPreviewWidth == imageWidth &&
                             exposure->m_uiPreviewHeight == imageHeight;
    const bool fullSize = exposure->m_uiWidth == imageWidth && exposure->m_uiHeight == imageHeight;
    // When both sizes are equal the preview mode decides, as for every other view.
    if (previewSize && (!fullSize || IExposure::sm_Options.bPreviewMode)) {
        weights = exposure->m_pPreviewWeightMap;
        manual = exposure->m_pPreviewManualWeightMap;
    } else if (fullSize) {
        weights = exposure->m_pWeightMap;
        manual = exposure->m_pManualWeightMap;
    }
}

}  // namespace

// ---------------------------------------------------------------------------------------
// Box fitting
// ---------------------------------------------------------------------------------------

bool IExposure::GetScaledSize(int& width, int& height, unsigned imageWidth, unsigned imageHeight)
{
    if (width <= 0) {
        const bool result = height > 0;
        width = (int)imageWidth;
        height = (int)imageHeight;
        return result;
    }
    if ((unsigned)width > imageWidth || height <= 0 || (unsigned)height > imageHeight) {
        width = (int)imageWidth;
        height = (int)imageHeight;
        return true;
    }
    if ((float)width / (float)height >= (float)imageWidth / (float)imageHeight)
        width = (int)((float)imageWidth * ((float)height / (float)imageHeight));
    else
        height = (int)((float)imageHeight * ((float)width / (float)imageWidth));
    return true;
}

bool IExposure::GetScaledSize(int& width, int& height)
{
    if (sm_Options.bPreviewMode)
        return GetScaledSize(width, height, m_uiPreviewWidth, m_uiPreviewHeight);
    return GetScaledSize(width, height, m_uiWidth, m_uiHeight);
}

// ---------------------------------------------------------------------------------------
// Picture pixmaps
// ---------------------------------------------------------------------------------------

QPixmap IExposure::CreatePixmap(unsigned short* buffer, unsigned imageWidth,
                                unsigned imageHeight, unsigned boxWidth, unsigned boxHeight)
{
    unsigned w = 0, h = 0;
    return RenderPixmap(buffer, imageWidth, imageHeight, boxWidth, boxHeight, w, h);
}

QPixmap IExposure::CreatePixmap(int width, int height)
{
    const bool fitted = GetScaledSize(width, height);
    const bool preview = width < kSmallBox || height < kSmallBox || sm_Options.bPreviewMode;
    unsigned short* buffer = preview ? m_pPreviewBuffer : m_pBuffer;
    if (!buffer || width <= 0 || height <= 0)
        return QPixmap();
    unsigned drawnWidth = 0, drawnHeight = 0;
    QPixmap pixmap = RenderPixmap(buffer, preview ? m_uiPreviewWidth : m_uiWidth,
                                  preview ? m_uiPreviewHeight : m_uiHeight, (unsigned)width,
                                  (unsigned)height, drawnWidth, drawnHeight);
    // No box asked for: the picture at its own size sets the colour around it. The border
    // is read at the size actually drawn, which never exceeds the scratch.
    if (!fitted)
        SetBackgroundFromScratch(drawnWidth, drawnHeight);
    return pixmap;
}

// ---------------------------------------------------------------------------------------
// Weighted pixmaps
// ---------------------------------------------------------------------------------------

QPixmap IExposure::CreatePixmapWeighted(unsigned short* buffer, unsigned imageWidth,
                                        unsigned imageHeight, unsigned boxWidth,
                                        unsigned boxHeight, float opacity, CExposure* first,
                                        CExposure* second, CExposure* third)
{
    const unsigned short* weights[3];
    const short* manual[3];
    const CExposure* exposures[3] = {first, second, third};
    for (int i = 0; i < 3; ++i)
        MapsForPicture(exposures[i], imageWidth, imageHeight, weights[i], manual[i]);

    unsigned w = 0, h = 0;
    RZ_UI_CalcImageSize((int)boxWidth, (int)boxHeight, &w, &h);
    uint32_t* target = Scratch(w, h);
    if (!target)
        return QPixmap();
    RZ_UI_previewWeightmapFusion((int)w, (int)h, (int)w, (int)imageWidth, (int)imageHeight,
                                 buffer, 0.f, 0.f, (float)imageWidth, (float)imageHeight,
                                 opacity, weights[0], weights[1], weights[2], manual[0],
                                 manual[1], manual[2], target, DisplayGamma() ? 1 : 0);
    return ScratchPixmap(w, h);
}

QPixmap IExposure::CreatePixmapWeighted(int width, int height, float opacity, CExposure* first,
                                        CExposure* second, CExposure* third)
{
    GetScaledSize(width, height);
    const bool preview = width < kSmallBox || height < kSmallBox || sm_Options.bPreviewMode;
    unsigned short* buffer = preview ? m_pPreviewBuffer : m_pBuffer;
    if (!buffer || width <= 0 || height <= 0)
        return QPixmap();
    QPixmap pixmap = CreatePixmapWeighted(buffer, preview ? m_uiPreviewWidth : m_uiWidth,
                                          preview ? m_uiPreviewHeight : m_uiHeight,
                                          (unsigned)width, (unsigned)height, opacity, first,
                                          second, third);
    SetDarkBackground();
    return pixmap;
}

// ---------------------------------------------------------------------------------------
// Weight-map picture
// ---------------------------------------------------------------------------------------

QPixmap CExposure::CreatePixmapFromWeightmap(int width, int height)
{
    const bool fitted = GetScaledSize(width, height);
    int w = 0, h = 0;
    RZ_UI_CalcImageSizeSigned(width, height, &w, &h);

    const bool preview = sm_Options.bPreviewMode;
    const unsigned short* weights = preview ? m_pPreviewWeightMap : m_pWeightMap;
    const short* manual = preview ? m_pPreviewManualWeightMap : m_pManualWeightMap;
    const unsigned mapWidth = preview ? m_uiPreviewWidth : m_uiWidth;
    const unsigned mapHeight = preview ? m_uiPreviewHeight : m_uiHeight;
    if (!weights || !manual || w <= 0 || h <= 0)
        return QPixmap();

    uint32_t* target = Scratch((unsigned)w, (unsigned)h);
    if (!target)
        return QPixmap();
    RZ_UI_previewWeightmap(weights, manual, target, (float)w, (float)h, (float)w,
                           (float)mapWidth, (float)mapHeight, 0.f, 0.f, (float)mapWidth,
                           (float)mapHeight);
    if (!fitted)
        SetBackgroundFromScratch((unsigned)w, (unsigned)h);
    return ScratchPixmap((unsigned)w, (unsigned)h);
}

// ---------------------------------------------------------------------------------------
// Histogram
// ---------------------------------------------------------------------------------------

QPixmap IExposure::CreateHistogram(unsigned short* buffer, unsigned imageWidth,
                                   unsigned imageHeight, unsigned boxWidth, unsigned boxHeight,
                                   bool s1, bool s2, bool s3, bool s4, bool s5)
{
    unsigned w = 0, h = 0;
    RZ_UI_CalcImageSize((int)std::min(boxWidth, imageWidth), (int)std::min(boxHeight, imageHeight),
                        &w, &h);
    uint32_t* target = Scratch(w, h);
    if (!target)
        return QPixmap();
    RZ_UI_SetTime();
    RZ_UI_calcHistogram(buffer, target, (int)w, (int)imageWidth, (int)imageHeight, (int)w, (int)h,
                        s1, s2, s3, s4, s5, 1);
    SetDarkBackground();
    return ScratchPixmap(w, h);
}

QPixmap IExposure::CreateHistogram(int width, int height, bool s1, bool s2, bool s3, bool s4,
                                   bool s5)
{
    if (width < 0 && height < 0)
        GetScaledSize(width, height);
    const bool preview = width < kSmallBox || height < kSmallBox || sm_Options.bPreviewMode;
    unsigned short* buffer = preview ? m_pPreviewBuffer : m_pBuffer;
    if (!buffer || width <= 0 || height <= 0)
        return QPixmap();
    return CreateHistogram(buffer, preview ? m_uiPreviewWidth : m_uiWidth,
                           preview ? m_uiPreviewHeight : m_uiHeight, (unsigned)width,
                           (unsigned)height, s1, s2, s3, s4, s5);
}
