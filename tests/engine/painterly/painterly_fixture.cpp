// Scalar references shared by the painterly kernel tests (see painterly_fixture.h).
#include "painterly_fixture.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/core/RZ_memory.h"
#include "engine/core/RZ_settings.h"
#include "engine/frame/RZ_kernelshape.h"
#include "tests/shared/kernelrun.h"

namespace painttest {

int Lum(const Picture16& pic, size_t i, const RZ_Params& rec)
{
    // The weights are truncated to whole steps of 1/16384 before use: lumr = 0.25 gives kr = 4096,
    // so a pure red of 65535 yields (65535 x 4096) >> 14 = 16383.
    const int64_t kr = (int)(16384.0f * rec.lumr), kg = (int)(16384.0f * rec.lumg), kb = (int)(16384.0f * rec.lumb);
    const int64_t l = (pic[i * 3] * kr + pic[i * 3 + 1] * kg + pic[i * 3 + 2] * kb) >> 14;
    return (int)std::min<int64_t>(65535, l);
}

void Window(const RZ_Params& rec, int w, int h, int x, int y, int r, int step, bool panorama, bool fromClipped,
            const std::function<void(int, int)>& f)
{
    int first = -r;
    // Above row 0, clipped or panorama windows start exactly at row 0; otherwise first rises onto
    // the grid of -r: r = 5, step = 3, y = 2 gives -5 + 3 = -2, which is row 0.
    if (y + first < 0)
        first = fromClipped || panorama ? -y : first + ((-(y + first) + step - 1) / step) * step;
    const int last = std::min(r, h - 1 - y);
    for (int dy = first; dy <= last; dy += step) {
        // The half-width of this row, stored at an offset of 500; FillOutline fills lx.
        const int K = rec.lx[500 + dy];
        if (panorama) {
            // The double modulo maps negative columns into 0..w - 1; w = 7 with K = 10 gives 21
            // samples per row, so each column is visited three times.
            for (int dx = -K; dx <= K; dx += step)
                f(((x + dx) % w + w) % w, y + dy);
            continue;
        }
        int a = -K;
        // The same grid rule as for the rows, anchored at -K; the right end is clipped in the loop
        // bound below.
        if (x + a < 0)
            a = fromClipped ? -x : a + ((-(x + a) + step - 1) / step) * step;
        for (int dx = a; dx <= std::min(K, w - 1 - x); dx += step)
            f(x + dx, y + dy);
    }
}

void FillOutline(RZ_Params* rec, int size)
{
    // The size is raised to 1 both before and after scaling: size 5 with multiplier 2 gives 10,
    // and any result below 1 becomes 1.
    RZ_setKernelSuperquadricTable(std::max(1, (int)((float)std::max(1, size) * rec->unit_kernel_multiplier)), rec);
}

Picture16 RunPaint(const char* name, const Picture16& src, int w, int h, const RZ_Params& rec, bool panorama, int* rc)
{
    // The kernel runs on a copy, so the caller's record stays as given; the fill of 7 shows any
    // pixel the kernel leaves unwritten.
    RZ_Params p = rec;
    Picture16 dst(src.size(), 7);
    RZ_UI_SetPanoramaMode(panorama ? 1 : 0);
    const int r = kernelrun::RunKernelByName(name, w, h, src.data(), dst.data(), 6, 6, &p);
    // Panorama mode is global state: after every run it is reset to off, not to the value it had
    // before.
    RZ_UI_SetPanoramaMode(0);
    if (rc)
        *rc = r;
    return dst;
}

int WorstDifference(const Picture16& a, const Picture16& b, const std::function<bool(size_t)>& keep)
{
    int worst = 0;
    for (size_t i = 0; i < a.size() && i < b.size(); ++i)
        if (!keep || keep(i / 3))
            worst = std::max(worst, std::abs((int)a[i] - (int)b[i]));
    return worst;
}

Picture16 StepPicture(int w, int h, int lo, int hi)
{
    Picture16 p((size_t)w * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int l = x < w / 2 ? lo : hi;
            uint16_t* q = &p[((size_t)y * w + x) * 3];
            q[0] = (uint16_t)l;
            // Scaled in double and truncated: lo = 9000 gives the pixel (9000, 7200, 5400).
            q[1] = (uint16_t)(l * 0.8);
            q[2] = (uint16_t)(l * 0.6);
        }
    return p;
}

Picture16 PatchPicture(int w, int h, uint32_t seed, int bw, int bh, int fineMax)
{
    // The coarse grid gets one extra cell each way, so x / bw and y / bh stay inside it at the
    // right and bottom edges.
    const int cw = w / bw + 1;
    const Picture16 coarse = testsupport::NoisePicture(cw, h / bh + 1, seed);
    const Picture16 fine = testsupport::NoisePicture(w, h, seed + 1, 3, fineMax);
    Picture16 out((size_t)w * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c) {
                const int v = coarse[((size_t)(y / bh) * cw + x / bw) * 3 + c] / 2 + fine[((size_t)y * w + x) * 3 + c];
                out[((size_t)y * w + x) * 3 + c] = (uint16_t)v;
            }
    return out;
}

ChalkSlots::ChalkSlots()
{
    for (int slot = 510; slot <= 513; ++slot) {
        RZ_UI_AllocTextureData(slot, 512, 512, 3, 0);
        auto* t = static_cast<uint8_t*>(RZ_UI_GetTexturePointer(slot));
        for (int y = 0; y < 512; ++y)
            for (int x = 0; x < 512; ++x) {
                uint8_t* q = t + ((size_t)y * 512 + x) * 3;
                q[0] = (uint8_t)(x * 3);
                // All three channels wrap to 8 bits; the green term stays within 60..255, and slot
                // x 31 shifts the pattern so that each slot differs.
                q[1] = (uint8_t)(60 + ((x * 7 + y * 13 + (x / 5) * (y / 3) + slot * 31) % 196));
                q[2] = (uint8_t)(y * 5);
            }
    }
}

ChalkSlots::~ChalkSlots()
{
    for (int slot = 510; slot <= 513; ++slot)
        RZ_UI_FreeTextureData(slot);
}

namespace {

void FillBrush(int slot, int size)
{
    RZ_UI_AllocTextureData(slot, size, size, 6, 1);
    auto* t = static_cast<uint16_t*>(RZ_UI_GetTexturePointer(slot));
    const double rx = size * (0.3 + 0.006 * (slot % 16)), ry = size * (0.42 - 0.005 * (slot % 16));
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const double dx = (x - size * 0.5 + 0.5) / rx, dy = (y - size * 0.5 + 0.5) / ry;
            const double r = std::sqrt(dx * dx + dy * dy);
            // Full cover inside 0.7 of the rim radius, then a linear fall to the rim: r = 0.85
            // gives 0.5, a green of 32767.
            const double cover = r < 0.7 ? 1.0 : (r < 1.0 ? (1.0 - r) / 0.3 : 0.0);
            uint16_t* q = t + ((size_t)y * size + x) * 3;
            q[0] = (uint16_t)(x * 997);
            q[1] = (uint16_t)(cover * 65535.0);
            q[2] = (uint16_t)(y * 331);
        }
}

}  // namespace

BrushStrokeSlots::BrushStrokeSlots()
{
    for (int slot = 440; slot <= 471; ++slot)
        FillBrush(slot, 64);
    for (int slot = 770; slot <= 785; ++slot)
        FillBrush(slot, 128);
}

BrushStrokeSlots::~BrushStrokeSlots()
{
    for (int slot = 440; slot <= 471; ++slot)
        RZ_UI_FreeTextureData(slot);
    for (int slot = 770; slot <= 785; ++slot)
        RZ_UI_FreeTextureData(slot);
}

}  // namespace painttest
