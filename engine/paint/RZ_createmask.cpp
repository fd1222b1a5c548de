// Selective painting: mask picking, filling and the create-mask buffer (see the header).
#include "paint/RZ_createmask.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "core/RZ_blur.h"
#include "core/RZ_launchguard.h"
#include "core/RZ_prepass.h"
#include "core/RZ_settings.h"
#include "core/RZ_system.h"
#include "core/RZ_tasks.h"
#include "frame/RZ_frame.h"

// Shared create-mask buffer of width x height pixels with three uint16 values each.
// RZ_UI_AllocCreateMaskBuffer builds it and RZ_UI_ReleaseCreateMaskBuffer frees it. The size and
// mode globals below, together with the picture address, decide when it can be reused.
uint16_t* RZ_SP_CreateMaskBuffer = nullptr;
int32_t RZ_SP_CreateMaskBufferSizeX = 0;
int32_t RZ_SP_CreateMaskBufferSizeY = 0;
// 0 marks a blurred copy of the picture and 1 a blurred normalised-colour form; the starting value
// -1 matches neither.
int32_t RZ_SP_CreateMaskBufferMode = -1;

namespace {

// Compared by address only, so the cached buffer is reused whenever the same pointer comes back,
// whatever its pixels now hold; it is set only after a build succeeds.
const uint16_t* s_createMaskPicture = nullptr;  // picture the buffer was made from

// Parameters shared by the row tasks here. Width and height come from TaskParamsV; buffer holds
// three values per pixel, mask one, and state is the fill map with a one-cell border.
struct PickV : TaskParamsV {
    const uint16_t* buffer;
    uint16_t* mask;
    uint8_t* state;
    int rr, gr, br;   // reference colour
    // A pick takes pixels whose distance to the reference is below T, which lies in 1..16383.
    int T;
    uint16_t level;
};

// One instance reused by every call here; each entry point clears it with PickV{} before setting
// the fields its tasks read.
PickV s_v;
TaskFuncParams TaskParams;

// Splits rows 0..rows into bands over RZ_idealThreadCount threads, each task reading s_v through
// TaskParams.pv.
void RunRows(RZ_TaskFunc task, int rows)
{
    TaskParams.pv = &s_v;
    RZ_RunBands(task, &TaskParams, rows, RZ_idealThreadCount, RZ_BANDS_RUN_REFUSED_HERE);
}

// Green counts double, and the >>4 keeps the result in 0..16383: a black reference against a white
// pixel gives (2x65535+65535+65535)>>4 = 16383.
inline int ColourDistance(const PickV& v, const uint16_t* p)
{
    return (2 * std::abs(p[1] - v.gr) + std::abs(p[0] - v.rr) + std::abs(p[2] - v.br)) >> 4;
}

// Compares (r+2g+b)/4 luma values; the >>2 gives 0..16383, the same range as the colour distance,
// so one T scale serves both.
inline int LuminanceDistance(const PickV& v, const uint16_t* p)
{
    return std::abs(((v.rr + v.br + 2 * v.gr) >> 2) - ((p[0] + p[2] + 2 * p[1]) >> 2)) >> 2;
}

// Solid picks overwrite every mask pixel, writing 0 outside the tolerance; additive picks only
// raise pixels, keeping the larger of the old value and the ramp value.
template <bool Colour, bool Solid>
void PickTask(TaskFuncParams tp)
{
    const PickV& v = *static_cast<const PickV*>(tp.pv);
    for (int y = tp.yfrom; y < tp.yto; ++y) {
        const uint16_t* p = v.buffer + (size_t)y * v.width * 3u;
        uint16_t* m = v.mask + (size_t)y * v.width;
        for (int x = 0; x < v.width; ++x, p += 3) {
            const int d = Colour ? ColourDistance(v, p) : LuminanceDistance(v, p);
            if (Solid)
                m[x] = d < v.T ? (uint16_t)RZ_itemp_table[d] : 0;
            else if (d < v.T && RZ_itemp_table[d] > m[x])
                m[x] = (uint16_t)RZ_itemp_table[d];
        }
    }
}

// Returns 0 when a cancel is pending (mask untouched), -7 for a non-positive size, a refusal code
// when the launch guard is held, or a no-buffer or no-memory error.
int Pick(bool colour, int solid, int x, int y, int width, int height, uint16_t* mask, float tolerance,
         const uint16_t* picture)
{
    RZ_LaunchGuard guard;
    if (!guard.acquired())
        return RZ_LaunchGuardRefuse(colour ? "RZ_CreateMaskAtPosFromColor" : "RZ_CreateMaskAtPosFromLuminance",
                                    "a mask pick");
    const double start = RZ_UI_GetActualTime();
    if (!mask || !picture)
        return RZ_ERR_NOBUFFER;
    if (width <= 0 || height <= 0)
        return -7;
    if (!RZ_FrameScratch(width, height, 6))
        return RZ_ERR_NOMEMORY;
    if (RZ_UI_GetIsCalculatingCancelRequest() != 0)
        return RZ_OK;
    // Colour picks use mode 1, the normalised buffer, so brightness matters little; luminance
    // picks use mode 0, a blurred copy. A null buffer caused by a cancel counts as success.
    const uint16_t* buffer = RZ_UI_AllocCreateMaskBuffer((unsigned)width, height, picture, colour ? 1 : 0);
    if (!buffer)
        return RZ_UI_GetIsCalculatingCancelRequest() != 0 ? RZ_OK : RZ_ERR_NOMEMORY;
    // Tolerance is squared before scaling, so 0.5 gives T = int(0.25x16383) = 4095; a tolerance of
    // zero still gives T = 1, so only d = 0 is picked.
    const float t2 = tolerance * tolerance;
    const int T = std::max(1, (int)(t2 * 16383.0f));
    // Linear ramp from 65535 at d = 0 down toward 0 at d = T, e.g. T = 100, d = 50 gives 32767.
    // Entries at or past T are never read, because the tasks test d < T first.
    for (int i = 0; i < 65536; ++i)
        RZ_itemp_table[i] = (int32_t)(((int64_t)T * 65535 - (int64_t)i * 65535) / T);
    // Filled only after the buffer call, because building a new buffer resets s_v itself.
    s_v = PickV{};
    s_v.width = width;
    s_v.height = height;
    s_v.buffer = buffer;
    s_v.mask = mask;
    s_v.T = T;
    // The reference colour is the 7x7 average of the buffer around the position, clamped into the
    // image.
    RZ_CreateBlurredRGBFromPos(std::min(width - 1, std::max(0, x)), std::min(height - 1, std::max(0, y)),
                               width, height, buffer, 3, &s_v.rr, &s_v.gr, &s_v.br);
    TaskParams = TaskFuncParams{};
    TaskParams.xto = width;
    // Only solid == 1 chooses the solid tasks; any other value is additive.
    const bool isSolid = solid == 1;
    RZ_TaskFunc task = colour ? (isSolid ? RZ_task_CreateSolidMaskAtPosFromColor : RZ_task_CreateAdditiveMaskAtPosFromColor)
                              : (isSolid ? RZ_task_CreateSolidMaskAtPosFromLuminance
                                         : RZ_task_CreateAdditiveMaskAtPosFromLuminance);
    RunRows(task, height);
    if (RZ_UI_GetShowExecuteKernelOutput() == 1)
        std::printf(colour ? "RZ_UI_CreateMaskAtPosFromColor %10.4f ms \r\n"
                           : "RZ_UI_CreateMaskAtPosFromLuminance %10.4f ms \r\n",
                    RZ_UI_CalcTimeDifference(start));
    return RZ_OK;
}

}  // namespace

// A null buffer never passes the reuse test, so the next allocation always rebuilds, even though
// the mode is left as it was.
void RZ_UI_ReleaseCreateMaskBuffer()
{
    if (RZ_SP_CreateMaskBuffer)
        std::free(RZ_SP_CreateMaskBuffer);
    RZ_SP_CreateMaskBuffer = nullptr;
    s_createMaskPicture = nullptr;
    RZ_SP_CreateMaskBufferSizeX = 0;
    RZ_SP_CreateMaskBufferSizeY = -1;
    if (RZ_UI_GetShowExecuteKernelOutput() == 1)
        printf("RZ ---> RZ_UI_ReleaseCreateMaskBuffer \r");
}

// Turns each pixel into a colour direction: squared channels plus 0.001, divided by their length
// and scaled to 65535. Any grey, black included, maps to about 37837 per channel, so brightness
// drops out, and the 0.001 keeps the length of black above zero.
void RZ_task_CreateMaskBuffer(TaskFuncParams tp)
{
    const PickV& v = *static_cast<const PickV*>(tp.pv);
    for (int y = tp.yfrom; y < tp.yto; ++y) {
        const uint16_t* p = v.buffer + (size_t)y * v.width * 3u;
        uint16_t* o = RZ_SP_CreateMaskBuffer + (size_t)y * v.width * 3u;
        for (int x = 0; x < v.width; ++x, p += 3, o += 3) {
            float c[3];
            for (int i = 0; i < 3; ++i) {
                const float f = p[i] / 65535.0f;
                c[i] = f * f + 0.001f;
            }
            const float n = std::sqrt(c[0] * c[0] + c[1] * c[1] + c[2] * c[2]);
            for (int i = 0; i < 3; ++i)
                o[i] = (uint16_t)(int)(c[i] * 65535.0f / n);
        }
    }
}

uint16_t* RZ_UI_AllocCreateMaskBuffer(unsigned width, int height, const uint16_t* picture, int mode)
{
    // Reused only when buffer, width, height, mode and picture address all match.
    if (RZ_SP_CreateMaskBuffer && (int)width == RZ_SP_CreateMaskBufferSizeX && height == RZ_SP_CreateMaskBufferSizeY &&
        mode == RZ_SP_CreateMaskBufferMode && picture == s_createMaskPicture)
        return RZ_SP_CreateMaskBuffer;
    // Released first, so any failure below leaves no buffer rather than a stale one.
    RZ_UI_ReleaseCreateMaskBuffer();
    if (!picture || width == 0 || height <= 0 || width > 0x7fffffffu)
        return nullptr;
    const size_t values = (size_t)width * 3u * (size_t)height;
    RZ_SP_CreateMaskBuffer = static_cast<uint16_t*>(RZ_FrameAlloc(values * sizeof(uint16_t)));
    if (!RZ_SP_CreateMaskBuffer)
        return nullptr;
    RZ_SP_CreateMaskBufferSizeX = (int32_t)width;
    RZ_SP_CreateMaskBufferSizeY = height;
    RZ_SP_CreateMaskBufferMode = mode;
    if (mode == 0) {
        std::memcpy(RZ_SP_CreateMaskBuffer, picture, values * sizeof(uint16_t));
    } else {
        s_v = PickV{};
        s_v.width = (int)width;
        s_v.height = height;
        s_v.buffer = picture;
        TaskParams = TaskFuncParams{};
        TaskParams.xto = (int)width;
        RunRows(RZ_task_CreateMaskBuffer, height);
    }
    const double megapixels = (double)width * (double)height / 1000000.0;
    // The blur radius grows with size: under 3 MP it is 2, under 18 MP 4, else 6; e.g. 4000x3000 =
    // 12 MP gives 4. The blur runs in place.
    const int radius = megapixels < 3.0 ? 2 : (megapixels < 18.0 ? 4 : 6);
    // A blur cut short by a cancel request would leave a buffer that later picks reuse.
    if (RZ_MT_BlurUnsignedShort3BufferKernelSize(radius, 2, (int)width, height, RZ_SP_CreateMaskBuffer,
                                                 RZ_SP_CreateMaskBuffer, 6, 6) != 0 ||
        RZ_UI_GetIsCalculatingCancelRequest() != 0) {
        RZ_UI_ReleaseCreateMaskBuffer();
        return nullptr;
    }
    // Recorded only after success, so a failed build can never be matched later.
    s_createMaskPicture = picture;
    if (RZ_UI_GetShowExecuteKernelOutput() == 1)
        std::printf("RZ ---> RZ_UI_AllocCreateMaskBuffer - Blursize: %d \r\n", radius);
    return RZ_SP_CreateMaskBuffer;
}

// Box average over (2 x radius + 1)^2 pixels, with coordinates clamped so edge pixels repeat;
// radius 3 averages 49. On a null picture or empty size it returns 0 and leaves the outputs
// untouched.
int RZ_CreateBlurredRGBFromPos(int x, int y, int width, int height, const uint16_t* picture, int radius,
                               int* red, int* green, int* blue)
{
    int64_t s[3] = {0, 0, 0};
    if (!picture || width <= 0 || height <= 0)
        return 0;
    for (int dy = -radius; dy <= radius; ++dy) {
        const int yy = std::min(height - 1, std::max(0, y + dy));
        for (int dx = -radius; dx <= radius; ++dx) {
            const int xx = std::min(width - 1, std::max(0, x + dx));
            const uint16_t* p = picture + ((size_t)yy * width + xx) * 3u;
            s[0] += p[0];
            s[1] += p[1];
            s[2] += p[2];
        }
    }
    const int64_t n = (int64_t)(2 * radius + 1) * (2 * radius + 1);
    if (red)
        *red = (int)(s[0] / n);
    if (green)
        *green = (int)(s[1] / n);
    if (blue)
        *blue = (int)(s[2] / n);
    // The blue average doubles as the return value.
    return (int)(s[2] / n);
}

void RZ_task_CreateSolidMaskAtPosFromColor(TaskFuncParams tp) { PickTask<true, true>(tp); }
void RZ_task_CreateSolidMaskAtPosFromLuminance(TaskFuncParams tp) { PickTask<false, true>(tp); }
void RZ_task_CreateAdditiveMaskAtPosFromColor(TaskFuncParams tp) { PickTask<true, false>(tp); }
void RZ_task_CreateAdditiveMaskAtPosFromLuminance(TaskFuncParams tp) { PickTask<false, false>(tp); }

int RZ_CreateMaskAtPosFromLuminance(int solid, int x, int y, int width, int height, uint16_t* mask,
                                    float tolerance, const uint16_t* picture)
{
    return Pick(false, solid, x, y, width, height, mask, tolerance, picture);
}

int RZ_CreateMaskAtPosFromColor(int solid, int x, int y, int width, int height, uint16_t* mask,
                                float tolerance, const uint16_t* picture)
{
    return Pick(true, solid, x, y, width, height, mask, tolerance, picture);
}

int RZ_UI_CreateMaskAtPosFromLuminance(int x, int y, int width, int height, uint16_t* mask,
                                       const uint16_t* picture, float tolerance)
{
    return Pick(false, 0, x, y, width, height, mask, tolerance, picture);
}

int RZ_UI_CreateMaskAtPosFromColor(int x, int y, int width, int height, uint16_t* mask,
                                   const uint16_t* picture, float tolerance)
{
    return Pick(true, 0, x, y, width, height, mask, tolerance, picture);
}

int RZ_UI_CreateMaskAtPos(int source, int mode, int x, int y, int width, int height, float tolerance,
                          uint16_t* mask, const uint16_t* picture)
{
    // Source 1 picks by colour and 0 by luminance; any other value returns -99 before the guard is
    // taken or anything is written.
    if (source != 0 && source != 1)
        return -99;
    // Mode 1 means additive and any other mode solid, the reverse of the solid flag above; the
    // RZ_UI_ picks without a mode are always additive.
    const int solid = mode == 1 ? 0 : 1;
    return Pick(source == 1, solid, x, y, width, height, mask, tolerance, picture);
}

// ---- filling ----------------------------------------------------------------------------------

void RZ_Task_PrepareFillBuffer(TaskFuncParams tp)
{
    // Interior cell (x+1, y+1) becomes 1, a wall, where the mask already reaches the fill level,
    // else 0, open.
    const PickV& v = *static_cast<const PickV*>(tp.pv);
    const size_t stride = (size_t)v.width + 2;
    for (int y = tp.yfrom; y < tp.yto; ++y) {
        const uint16_t* m = v.mask + (size_t)y * v.width;
        uint8_t* s = v.state + (size_t)(y + 1) * stride + 1;
        for (int x = 0; x < v.width; ++x)
            s[x] = m[x] >= v.level ? 1 : 0;
    }
}

void RZ_Task_FinalizeFillBuffer(TaskFuncParams tp)
{
    // Cells the fill reached (2) take the fill level; walls and unreached cells keep their mask
    // value.
    const PickV& v = *static_cast<const PickV*>(tp.pv);
    const size_t stride = (size_t)v.width + 2;
    for (int y = tp.yfrom; y < tp.yto; ++y) {
        uint16_t* m = v.mask + (size_t)y * v.width;
        const uint8_t* s = v.state + (size_t)(y + 1) * stride + 1;
        for (int x = 0; x < v.width; ++x)
            if (s[x] == 2)
                m[x] = v.level;
    }
}

// Fills the 4-connected region of mask values below the level opacity - 192 that contains (ipx,
// ipy), setting it to that level. Returns -7 for a position outside the mask.
int RZ_UI_FillMaskAtPos(int ipx, int ipy, int isizex, int isizey, uint16_t* mask, uint16_t opacity)
{
    RZ_LaunchGuard guard;
    if (!guard.acquired())
        return RZ_LaunchGuardRefuse("RZ_UI_FillMaskAtPos", "a mask fill");
    const bool out = RZ_UI_GetShowExecuteKernelOutput() != 0;
    if (!mask)
        return RZ_ERR_NOBUFFER;
    if (isizex <= 0 || isizey <= 0 || ipx < 0 || ipy < 0 || ipx >= isizex || ipy >= isizey)
        return -7;
    if (RZ_UI_GetIsCalculatingCancelRequest() != 0)
        return RZ_OK;
    uint8_t* state = static_cast<uint8_t*>(RZ_FrameScratch(isizex + 2, isizey + 2, 1));
    if (out)
        std::printf("RZ_UI_FillMaskAtPos(ipx=%d, ipy=%d, isizex=%d, isizey=%d, *mask=%p, opacity=%d) \r\n", ipx, ipy,
                    isizex, isizey, static_cast<void*>(mask), (int)opacity);
    double t = RZ_UI_GetActualTime();
    if (!state) {
        if (out)
            std::printf("Free Memory..... %10.4f ms \r\n", RZ_UI_CalcTimeDifference(t));
        return RZ_ERR_NOMEMORY;
    }
    // Opacity 1000 gives level 808. At opacity 192 or less the level is 0, every cell is a wall,
    // and only the seed is written.
    const uint16_t v = (uint16_t)std::max(0, (int)opacity - 192);
    const size_t stride = (size_t)isizex + 2;
    s_v = PickV{};
    s_v.width = isizex;
    s_v.height = isizey;
    s_v.mask = mask;
    s_v.state = state;
    s_v.level = v;
    TaskParams = TaskFuncParams{};
    TaskParams.xto = isizex;
    RunRows(RZ_Task_PrepareFillBuffer, isizey);
    // Border rows and columns are walls, so the neighbour tests and run walks below stop at the
    // edge without bounds checks.
    std::memset(state, 1, stride);
    std::memset(state + (size_t)(isizey + 1) * stride, 1, stride);
    for (int y = 1; y <= isizey; ++y) {
        state[(size_t)y * stride] = 1;
        state[(size_t)y * stride + isizex + 1] = 1;
    }
    if (out)
        std::printf("Prepare Buffer.. %10.4f ms \r\n", RZ_UI_CalcTimeDifference(t));
    t = RZ_UI_GetActualTime();

    // The seed is set even when it was blocked; fronts are growable lists of map indexes.
    const size_t seed = (size_t)(ipy + 1) * stride + (size_t)ipx + 1;
    state[seed] = 2;
    std::vector<size_t> front{seed}, next;
    size_t maxAm = 0;
    long iterations = 0;
    const long cap = (long)isizex * (long)isizey;
    // Each pass takes the cells marked in the previous one, marks open cells above and below, and
    // walks left and right to the first cell that is not open. A cell is marked 2 only once, so it
    // never enters a front twice.
    while (!front.empty()) {
        next.clear();
        for (size_t c : front) {
            const size_t up = c - stride, down = c + stride;
            if (state[up] == 0) {
                state[up] = 2;
                next.push_back(up);
            }
            if (state[down] == 0) {
                state[down] = 2;
                next.push_back(down);
            }
            for (size_t l = c - 1; state[l] == 0; --l) {
                state[l] = 2;
                next.push_back(l);
            }
            for (size_t r = c + 1; state[r] == 0; ++r) {
                state[r] = 2;
                next.push_back(r);
            }
        }
        maxAm = std::max(maxAm, next.size());
        front.swap(next);
        // A pass that keeps the loop going has marked at least one new cell, so width x height
        // passes is the most the fill can need.
        if (++iterations >= cap)
            break;
    }
    if (out)
        std::printf("Flood fill...... %10.4f ms - Iterations: %ld  MaxAm: %zu\r\n", RZ_UI_CalcTimeDifference(t),
                    iterations, maxAm);
    t = RZ_UI_GetActualTime();
    // Writes the level into every reached cell, in parallel bands.
    RunRows(RZ_Task_FinalizeFillBuffer, isizey);
    if (out)
        std::printf("Finalize Buffer. %10.4f ms \r\n", RZ_UI_CalcTimeDifference(t));
    t = RZ_UI_GetActualTime();
    if (out)
        std::printf("Free Memory..... %10.4f ms \r\n", RZ_UI_CalcTimeDifference(t));
    return RZ_OK;
}
