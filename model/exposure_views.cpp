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
// Renderers
//
// The picture and the weight thumbnail are drawn by the engine's preview renderers
// (RZ_UI_previewColor, RZ_UI_previewWeightmap). The histogram diagram below is a stand-in
// for the engine's histogram renderer, which the engine does not offer yet; it writes the
// engine's display words 0xAARRGGBB and is to be replaced by the engine's function.
// ---------------------------------------------------------------------------------------

void PutPixel(uint32_t* target, int w, int h, int x, int y, uint32_t colour)
{
    if (x >= 0 && y >= 0 && x < w && y < h)
        target[(size_t)y * w + x] = colour;
}

void DrawLine(uint32_t* target, int w, int h, int x0, int y0, int x1, int y1, uint32_t colour)
{
    const int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
    const int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
    int err = dx + dy;
    for (;;) {
        PutPixel(target, w, h, x0, y0, colour);
        if (x0 == x1 && y0 == y1)
            break;
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x0 += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y0 += sy;
        }
    }
}

void DrawGrid(uint32_t* target, int w, int h)
{
    const int rowStep = std::max(1, h / 5), colStep = std::max(1, w / 5);
    for (int y = h - 1; y >= 0; y -= rowStep)
        for (int x = 0; x < w; x += 2)
            target[(size_t)y * w + x] = 0xFF606060u;
    for (int x = 0; x < w; x += colStep)
        for (int y = 0; y < h; y += 2)
            target[(size_t)y * w + x] = 0xFF606060u;
}

// Histogram diagram of the picture in w x h display words: background, dotted grid at
// fifths, a grey ramp under the luminance curve and one curve per switched-on channel.
// Switches: luminance, red, green, blue, cumulative.
void RenderHistogram(const unsigned short* picture, uint32_t* target, int imageWidth,
                     int imageHeight, int w, int h, bool lum, bool red, bool green, bool blue,
                     bool cumulative)
{
    if (!target || w <= 0 || h <= 0)
        return;
    std::fill(target, target + (size_t)w * h, 0xFF202020u);
    DrawGrid(target, w, h);
    if (!picture || imageWidth <= 0 || imageHeight <= 0)
        return;

    float cr = 0.f, cg = 0.f, cb = 0.f;
    RZ_UI_GetLuminanzConvRGB(&cr, &cg, &cb);
    std::vector<int64_t> bins[4];  // luminance, red, green, blue
    for (auto& b : bins)
        b.assign((size_t)w, 0);
    const int sx = std::max(4, imageWidth / 150), sy = std::max(4, imageHeight / 150);
    for (int y = 0; y < imageHeight; y += sy) {
        const unsigned short* row = picture + (size_t)y * imageWidth * 3;
        for (int x = 0; x < imageWidth; x += sx) {
            const unsigned short* p = row + (size_t)x * 3;
            const float l = p[0] * cr + p[1] * cg + p[2] * cb;
            const int values[4] = {(int)l, p[0], p[1], p[2]};
            for (int c = 0; c < 4; ++c)
                ++bins[c][std::min(w - 1, (int)((int64_t)values[c] * w >> 16))];
        }
    }
    if (cumulative)
        for (auto& b : bins)
            for (int i = 1; i < w; ++i)
                b[i] += b[i - 1];

    const bool on[4] = {lum, red, green, blue};
    int64_t scale = 1;
    for (int c = 0; c < 4; ++c)
        if (on[c])
            for (int i = 0; i < w; ++i)
                scale = std::max(scale, bins[c][i]);
    auto top = [&](int c, int i) { return h - (int)((double)bins[c][i] / scale * h); };

    if (lum)
        for (int x = 0; x < w; ++x) {
            const uint32_t shade = (uint32_t)((float)x / w * 255.f);
            for (int y = std::max(0, top(0, x)); y < h; ++y)
                target[(size_t)y * w + x] = 0xFF000000u + shade * 0x010101u;
        }
    const uint32_t colours[4] = {0xFFFFFFFFu, 0xFFFF0000u, 0xFF00FF00u, 0xFF0000FFu};
    for (int c : {1, 2, 3, 0})
        if (on[c])
            for (int j = 0; j + 1 < w; ++j)
                DrawLine(target, w, h, j, top(c, j), j + 1, top(c, j + 1), colours[c]);
    DrawGrid(target, w, h);
}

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
    RenderHistogram(buffer, target, (int)imageWidth, (int)imageHeight, (int)w, (int)h, s1, s2,
                    s3, s4, s5);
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
