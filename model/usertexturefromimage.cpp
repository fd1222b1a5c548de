// User textures from a picture: reading, stretching, brightness matching, the three edge
// matching methods and writing the texture file.
#include "model/usertexturefromimage.h"

#include <FreeImage.h>

#include <QDir>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <memory>
#include <new>

#include "engine/core/RZ_launchguard.h"
#include "engine/core/RZ_memory.h"
#include "engine/core/RZ_settings.h"
#include "engine/core/RZ_tasks.h"
#include "engine/paint/RZ_stencil.h"
#include "model/exposure.h"
#include "model/imagefileinput.h"
#include "model/usertextures.h"
#include "runtime/hdrprogresswindow.h"
#include "runtime/openclmanager.h"
#include "runtime/translate.h"
#include "platform/checkedsave.h"

namespace {

// kHalf is the half shift and mirror axis (512 for a 1024 side); 200 stencils is the most
// UserTextureStencilLayout writes, 100 pairs.
constexpr int kSide = kUserTextureSide;
constexpr int kHalf = kSide / 2;
constexpr int kMask = kSide - 1;
constexpr int kMaxStencils = 200;

// Offset of pixel (x, y)'s first channel in interleaved RGB, rows top first: Index(2, 1, 4) = (1 x
// 4 + 2) x 3 = 18.
inline size_t Index(int x, int y, int side = kSide) { return (size_t(y) * side + size_t(x)) * 3; }

// (a x (16384 - f) + b x f) >> 14 for all three channels of one pixel.
inline void Mix(uint16_t* out, const uint16_t* a, const uint16_t* b, uint32_t f)
{
    // f is b's weight out of 16384: 0 gives a, 16384 gives b, 8192 the mean (1000 and 3000 give
    // 2000). Callers keep f in 0..16384, so 16384 - f does not wrap and 65535 x 16384 fits in 32
    // bits.
    for (int ch = 0; ch < 3; ++ch)
        out[ch] = uint16_t((uint32_t(a[ch]) * (16384u - f) + uint32_t(b[ch]) * f) >> 14);
}

// All cores for the rows (1024 for a texture) of a blend pass.
template <class Body>
void ForRows(const Body& body, int rows = kSide)
{
    // body(first, end) gets one band of the range; each caller's bands write pixels no other band
    // writes.
    RZ_ForRowBands(rows, RZ_UI_GetIdealThreadCount(), body);
}

// One stencil at the centre closes the middle of a seam in work: find, report, copy.
void CloseSeamCentre(uint16_t* work, float j, float progress, int side)
{
    // Source and destination are both work, so the centre disc is filled from elsewhere in the
    // same picture.
    float x = 0.5f, y = 0.5f, r = j, sx = -1.f, sy = -1.f;
    RZ_MT_StencilFindBestMatch(1, 0, &x, &y, &r, side, side, work, &sx, &sy, 1.0f);
    HDRProgressThread::AddMessage(1, progress);
    RZ_UI_StencilCopyAll(1, &x, &y, &r, &sx, &sy, side, side, work, work);
}

}  // namespace

void UserTextureHalfShift(const uint16_t* from, uint16_t* to, bool columns, bool rows, int side)
{
    // mask wraps only for a power-of-two side: side 4, x = 3, dx = 2 gives (3 + 2) & 3 = 1. Two
    // half shifts with the same flags restore a picture, which is how callers undo one.
    const int dx = columns ? side / 2 : 0, dy = rows ? side / 2 : 0, mask = side - 1;
    ForRows(
        [&](int first, int end) {
            for (int y = first; y < end; ++y)
                for (int x = 0; x < side; ++x)
                    std::copy_n(from + Index(x, y, side), 3, to + Index((x + dx) & mask, (y + dy) & mask, side));
        },
        side);
}

void UserTextureMirrorBlend(uint16_t* t, uint16_t* work)
{
    // f[k] is the own pixel's weight at column k, g[k] at column 512 + k; the partner is always
    // the mirror 1023 - c. f rises from 8192 at the left border (k = 128: sqrt 0.25 gives 12288, a
    // 75/25 mix) to about 16376 at 511; g falls from 16384 at 512 to about 8554 at 1023, so both
    // borders are near-even mixes of the same two columns and meet across the wrap.
    uint32_t f[kHalf], g[kHalf];
    for (int k = 0; k < kHalf; ++k) {
        f[k] = uint32_t((std::sqrt(float(k) / 512.f) * 0.5f + 0.5f) * 16384.f);
        g[k] = uint32_t((std::sqrt(1.f - float(k) / 512.f) * 0.5f + 0.5f) * 16384.f);
    }
    // Rows: column k against its mirror 1023 - k, column 512 + k against 511 - k.
    ForRows([&](int first, int end) {
        for (int y = first; y < end; ++y)
            for (int k = 0; k < kHalf; ++k) {
                // Reading only t and writing only work keeps both partners' inputs unmixed.
                Mix(work + Index(k, y), t + Index(kSide - 1 - k, y), t + Index(k, y), f[k]);
                Mix(work + Index(kHalf + k, y), t + Index(kHalf - 1 - k, y), t + Index(kHalf + k, y), g[k]);
            }
    });
    HDRProgressThread::AddMessage(1, 0.6f);
    // Columns: the same with rows in place of columns, from work back into t.
    ForRows([&](int first, int end) {
        for (int x0 = first; x0 < end; ++x0)
            for (int k = 0; k < kHalf; ++k) {
                Mix(t + Index(x0, k), work + Index(x0, kSide - 1 - k), work + Index(x0, k), f[k]);
                Mix(t + Index(x0, kHalf + k), work + Index(x0, kHalf - 1 - k), work + Index(x0, kHalf + k), g[k]);
            }
    });
}

void UserTextureRadialBlend(uint16_t* t, uint16_t* work)
{
    // work's borders are t's central pixels, which are neighbours across the wrap, so the copy
    // tiles without a seam.
    UserTextureHalfShift(t, work, true, true);
    const float pi = 3.14159265f, quarter = pi / 4.f;
    ForRows([&](int first, int end) {
        for (int y = first; y < end; ++y) {
            const float b = float(kHalf - y);
            for (int x = 0; x < kSide; ++x) {
                const float a = float(kHalf - x);
                const float r = std::sqrt(a * a + b * b) / 512.f;
                float theta = std::atan2(std::fabs(b) / 512.f, a / 512.f);
                if (theta > pi / 2.f)
                    theta = pi - theta;
                // q is 0.15 on the axes and 1.5 on the diagonals; base is 1 for r < 0.5, falls
                // linearly to 0 at r = 1 and stays 0 beyond, so f = base^q x 16384 is t's weight.
                // At r = 0.75 f is about 14760 on an axis but 5790 on a diagonal; corners (r up to
                // about 1.41) are the copy alone.
                const float q = 1.5f - 1.35f * std::fabs(quarter - theta) / quarter;
                const float base = r < 0.5f ? 1.f : (r <= 1.f ? 2.f * (1.f - r) : 0.f);
                const uint32_t f = uint32_t(std::pow(base, q) * 16384.f);
                // In place works because each pixel reads only its own t and work values.
                Mix(t + Index(x, y), work + Index(x, y), t + Index(x, y), f);
            }
        }
    });
}

int UserTextureStencilLayout(float j, float* destinationX, float* destinationY, float* radius)
{
    // n is held to 2..100, so n - 1 is never 0 and 2n fits the 200 entries; j = 0.1 gives
    // trunc(7.5) = 7 pairs, 14 stencils.
    const int n = std::max(2, std::min(100, int(1.5f / j * 0.5f)));
    const int halfN = n / 2;
    for (int v = 0; v < n; ++v) {
        // h spaces the pairs from 0.8j to 1 - 0.8j (0.08 .. 0.92 for j = 0.1); w is 0 for the end
        // pairs and 0.15j for pair n / 2, and g alternates its side, so the stencils zigzag about
        // the seam. Even entries lie on the vertical seam, odd ones on the horizontal, with x and
        // y swapped.
        const float h = (1.f - 1.6f * j) * float(v) / float(n - 1) + 0.8f * j;
        const float w = (1.f - float(std::abs(halfN - v)) / float(halfN)) * 0.15f * j;
        const float g = (v % 2 == 0) ? -1.f : 1.f;
        destinationX[2 * v] = 0.5f + g * w;
        destinationY[2 * v] = h;
        radius[2 * v] = j;
        destinationX[2 * v + 1] = h;
        destinationY[2 * v + 1] = 0.5f - g * w;
        radius[2 * v + 1] = j;
    }
    return 2 * n;
}

SStencilPasses UserTextureStencilMatch(uint16_t* t, uint16_t* work, float j, int side)
{
    SStencilPasses passes;
    HDRProgressThread::AddMessage(1, 0.5f);
    // The picture's edges as a cross through the middle of work.
    UserTextureHalfShift(t, work, true, true, side);
    float dx[kMaxStencils], dy[kMaxStencils], r[kMaxStencils], sx[kMaxStencils], sy[kMaxStencils];
    const int count = UserTextureStencilLayout(j, dx, dy, r);
    std::fill_n(sx, kMaxStencils, -1.f);
    std::fill_n(sy, kMaxStencils, -1.f);
    for (int i = 0; i < count; ++i) {
        // A stencil without a source keeps -1 and the copy skips it.
        RZ_MT_StencilFindBestMatch(count, i, dx, dy, r, side, side, work, &sx[i], &sy[i], 1.0f);
        HDRProgressThread::AddMessage(1, 0.5f + 0.28f * float(i + 1) / float(count));
    }
    // The discs are copied only after every source has been found.
    RZ_UI_StencilCopyAll(count, dx, dy, r, sx, sy, side, side, work, work);
    passes.seams = count;
    UserTextureHalfShift(work, t, true, true, side);
    // The middle of the top-bottom seam, left out above.
    UserTextureHalfShift(t, work, false, true, side);
    CloseSeamCentre(work, j, 0.79f, side);
    UserTextureHalfShift(work, t, false, true, side);
    passes.rows = 1;
    // The middle of the left-right seam.
    UserTextureHalfShift(t, work, true, false, side);
    CloseSeamCentre(work, j, 0.8f, side);
    UserTextureHalfShift(work, t, true, false, side);
    passes.columns = 1;
    return passes;
}

int UserTextureMatchBrightness(uint16_t* t)
{
    // Panorama mode 1 is set for the passes and put back on every return, the failed allocation
    // included.
    const int panorama = RZ_UI_GetPanoramaMode();
    RZ_UI_SetPanoramaMode(1);
    std::unique_ptr<RZ_Params> record(new (std::nothrow) RZ_Params());
    if (!record) {
        RZ_UI_SetPanoramaMode(panorama);
        return -1;
    }
    record->loopstep = RZ_UI_GetLoopstep();
    RZ_UI_GetLuminanzConvRGB(&record->lumr, &record->lumg, &record->lumb);
    record->kernel_exponent = RZ_UI_GetKernelExponent();
    record->previewscalingfactor = 1.f;
    record->p[1][0] = 0.46f;  // "Stärke"
    for (int i = 0; i < 6; ++i) {  // "Maskierung": flat at 1
        record->p[2][2 * i] = 0.2f * float(i);
        record->p[2][2 * i + 1] = 1.f;
    }
    record->p[3][0] = 0.f;    // normal blend
    record->p[3][1] = 100.f;  // opacity
    int result = 0;
    float* pixels = reinterpret_cast<float*>(t);
    // Smoothing runs 1.0, 0.8, 0.6, 0.4, 0.2; the first non-zero launch result stops the loop and
    // is returned.
    for (int k = 0; k < 5 && result == 0; ++k) {
        record->p[0][0] = 1.f - float(k) / 5.f;  // "Glättung", coarse to fine
        std::fill_n(record->p[4], RZ_MAX_PARAMETERSETS, 0.f);
        // Input and output are the same buffer, so each pass works on the previous pass's result.
        result = OpenCLManager::getInstance()->executeKernel("RZ_calcPixelSoftContrast", kSide, kSide, pixels,
                                                             pixels, 6, 6, record.get(), -1, 0.f, 0.f, true, true);
    }
    RZ_UI_SetPanoramaMode(panorama);
    return result;
}

int UserTextureCreateFromImage(CUserTextures& textures, const QString& path, int slot,
                               const SUserTextureRecipe& recipe, QString* error)
{
    if (!IsUserTextureSlot(slot))
        return USERTEXTURE_BAD_SLOT;
    const size_t values = size_t(kSide) * kSide * 3;
    std::unique_ptr<uint16_t[]> t(new (std::nothrow) uint16_t[values]);
    std::unique_ptr<uint16_t[]> work(new (std::nothrow) uint16_t[values]);
    // -2 comes before the progress scope, so nothing is shown.
    if (!t || !work)
        return -2;
    // Logs, fills *error if given, completes the progress and returns USERTEXTURE_FAILED; none of
    // these paths touches the old file.
    auto fail = [&](const QString& why) {
        std::cout << "UserTextureCreateFromImage -> " << why.toStdString() << ": " << path.toStdString()
                  << std::endl;
        if (error)
            *error = why;
        HDRProgressThread::AddMessage(1, 1.f);
        return USERTEXTURE_FAILED;
    };

    HDRProgressThread scope(1, 0);
    HDRProgressThread::OpenCategory(1, false);
    HDRProgressThread::SetTitle(Tr("ProgressWindowTitle", "Textur erzeugen"));
    HDRProgressThread::AddMessage(1, 0.f);

    FIBITMAP* bitmap = LoadImageToFiBitmap(path);
    HDRProgressThread::AddMessage(1, 0.25f);
    if (!bitmap)
        return fail(Tr("CExposureSeries", "Die Datei kann nicht als Bild gelesen werden."));
    if (int(FreeImage_GetWidth(bitmap)) < kUserTextureMinPictureSide ||
        int(FreeImage_GetHeight(bitmap)) < kUserTextureMinPictureSide) {
        FreeImage_Unload(bitmap);
        return fail(Tr("CExposureSeries", "Das Bild ist zu klein für eine Textur (mindestens %1 × %1 Pixel).")
                        .arg(kUserTextureMinPictureSide));
    }
    // Stretched to 1024 x 1024 whatever the aspect ratio (Catmull-Rom).
    FIBITMAP* rescaled = FreeImage_Rescale(bitmap, kSide, kSide, FILTER_CATMULLROM);
    FreeImage_Unload(bitmap);
    HDRProgressThread::AddMessage(1, 0.35f);
    if (!rescaled)
        return fail(Tr("CExposureSeries", "Die Datei kann nicht als Bild gelesen werden."));
    // Zeroed so any value the conversion leaves unwritten is 0.
    std::fill_n(t.get(), values, uint16_t(0));
    CExposure::own_FreeImage_ConvertToRGB16(rescaled, t.get(), false);
    FreeImage_Unload(rescaled);
    HDRProgressThread::AddMessage(1, 0.4f);

    // Runs before the launch guard is taken, as UserTextureMatchBrightness requires.
    if (recipe.matchBrightness)
        UserTextureMatchBrightness(t.get());
    HDRProgressThread::AddMessage(1, 0.45f);
    if (RZ_UI_GetShowExecuteKernelOutput())
        std::cout << "TextureCreate Mode:" << recipe.edgeMatch << std::endl;
    {
        // The guard covers only the edge matching; its block ends before the save and reload,
        // where SelectivePainterFreeTextures takes a guard of its own.
        RZ_LaunchGuard guard;
        if (!guard.acquired())
            return RZ_LaunchGuardRefuse("UserTextureCreateFromImage", "edge matching");
        // EDGEMATCH_NONE or an unknown value keeps the stretched picture.
        if (recipe.edgeMatch == EDGEMATCH_MIRROR)
            UserTextureMirrorBlend(t.get(), work.get());
        else if (recipe.edgeMatch == EDGEMATCH_RADIAL)
            UserTextureRadialBlend(t.get(), work.get());
        else if (recipe.edgeMatch == EDGEMATCH_STENCIL)
            UserTextureStencilMatch(t.get(), work.get(), recipe.structureSize);
    }

    // The old file is replaced only by a complete new one.
    const int number = slot - kUserTextureFirstSlot;
    QDir().mkpath(QFileInfo(textures.FilePath(number)).path());
    if (!nevko::platform::SaveFileChecked(textures.FilePath(number),
                                          reinterpret_cast<const char*>(t.get()),
                                          kUserTextureFileBytes))
        return fail(Tr("CExposureSeries", "Die Textur konnte nicht gespeichert werden."));
    HDRProgressThread::AddMessage(1, 0.8f);
    // Freeing and reloading all user slots makes the engine read the new file.
    textures.SelectivePainterFreeTextures();
    HDRProgressThread::AddMessage(1, 0.85f);
    textures.SelectivePainterLoadTextures();
    HDRProgressThread::AddMessage(1, 0.99f);
    HDRProgressThread::AddMessage(1, 1.f);
    return USERTEXTURE_OK;
}

bool UserTextureSlotPicture(int slot, std::vector<uint16_t>* picture, int* width, int* height)
{
    if (!IsUserTextureSlot(slot) || !picture)
        return false;
    const auto* buffer = static_cast<const unsigned char*>(RZ_UI_GetTexturePointer(slot));
    const int w = RZ_UI_GetTextureSizeX(slot), h = RZ_UI_GetTextureSizeY(slot);
    if (!buffer || w <= 0 || h <= 0 || RZ_UI_GetTextureItemsize(slot) != 3)
        return false;
    try {
        // bad_alloc from assign is caught and reported as false.
        picture->assign(size_t(w) * h * 3, 0);
    } catch (const std::bad_alloc&) {
        return false;
    }
    for (size_t i = 0; i < picture->size(); ++i)
        (*picture)[i] = uint16_t(buffer[i] << 8);
    if (width)
        *width = w;
    if (height)
        *height = h;
    return true;
}
