// Non-local-means de-noise drivers (see RZ_denoisenlm.h).
#include "denoise/RZ_denoisenlm.h"

#include "RZ_kernels.h"
#include "frame/RZ_frame.h"
#include "sharpen/RZ_hdlum.h"
#include "sharpen/RZ_sharpen.h"

namespace {

// The class-map pass's record: the picture size comes from the shared task fields, fpic is read
// and classmap is written.
struct ClassV : TaskParamsV {
    const float* fpic = nullptr;
    uint16_t* classmap = nullptr;
};

// File-scope record, overwritten by each call of RZ_DeNoiseLumClassMap, so only one class map can
// be built at a time.
TaskFuncParams TaskParams;
ClassV s_v;

// Each band covers rows tp.yfrom .. tp.yto, writes only those rows of the map and only reads fpic,
// so the bands do not depend on one another.
void RZ_TaskPre1_calcPixelDeNoiseLumClassHD(TaskFuncParams tp)
{
    const ClassV& v = *static_cast<const ClassV*>(tp.pv);
    const int w = v.width, h = v.height;
    // The 13 offsets with |dx| + |dy| <= 2, in rows of 1, 3, 5, 3 and 1 pixels.
    static const int kOffsets[13][2] = {{0, -2}, {-1, -1}, {0, -1}, {1, -1}, {-2, 0}, {-1, 0}, {0, 0},
                                        {1, 0},  {2, 0},   {-1, 1}, {0, 1},  {1, 1},  {0, 2}};
    for (int y = tp.yfrom; y < tp.yto; ++y) {
        for (int x = 0; x < w; ++x) {
            int lo = 65535, hi = 0, sum = 0;
            for (const auto& o : kOffsets) {
                int xx = x + o[0], yy = y + o[1];
                // Clamping repeats edge pixels: at the corner (0, 0) six of the thirteen offsets
                // land on the pixel itself.
                xx = xx < 0 ? 0 : (xx > w - 1 ? w - 1 : xx);
                yy = yy < 0 ? 0 : (yy > h - 1 ? h - 1 : yy);
                // The float-to-int cast truncates, so L = 0.5 gives 32767. The next line holds
                // values outside 0 .. 1 to 0 .. 65535.
                int l = (int)(65535.0f * v.fpic[((size_t)yy * (size_t)w + (size_t)xx) * 4 + 3]);
                l = l < 0 ? 0 : (l > 65535 ? 65535 : l);
                lo = l < lo ? l : lo;
                hi = l > hi ? l : hi;
                sum += l;
            }
            uint16_t* c = v.classmap + ((size_t)y * (size_t)w + (size_t)x) * 2;
            // The range fits 16 bits because both ends lie within 0 .. 65535.
            c[0] = (uint16_t)(hi - lo);
            // The sum is at most 13 x 65535 = 851955, which fits an int, and the mean truncates: a
            // sum of 1310 gives 100.
            c[1] = (uint16_t)(sum / 13);
        }
    }
}

}  // namespace

int RZ_DeNoiseLumRun(int variant, unsigned width, unsigned height, unsigned short* source,
                     unsigned short* destination, unsigned srcPixelBytes, unsigned dstPixelBytes,
                     RZ_Params* params, int patch)
{
    // The iterated kernel has its iteration slider in row 2; its curve, layer and geometry
    // rows follow one later.
    const RZ_HDLumRows rows = variant == RZ_HDLUM_ITER ? RZ_HDLumRows{3, 4, 5} : RZ_HDLumRows{2, 3, 4};
    // RZ_HDLUM_DENOISE selects the de-noise use of the HD passes shared with sharpening, and a
    // patch of 0 keeps the variant's own radius.
    return RZ_HDLumRun(variant, width, height, source, destination, srcPixelBytes, dstPixelBytes, params, rows,
                       RZ_HDLUM_DENOISE, patch);
}

void RZ_DeNoiseLumClassMap(const float* floatPicture, int width, int height, uint16_t* classMap)
{
    // A null buffer or an empty size returns with nothing written.
    if (floatPicture == nullptr || classMap == nullptr || width <= 0 || height <= 0)
        return;
    // Reset so that no field from an earlier call stays in the record.
    s_v = ClassV{};
    s_v.width = width;
    s_v.height = height;
    s_v.fpic = floatPicture;
    s_v.classmap = classMap;
    TaskParams = TaskFuncParams{};
    TaskParams.pv = &s_v;
    // Splits the height rows into thread count x multiplier bands.
    RZ_RunBands(RZ_TaskPre1_calcPixelDeNoiseLumClassHD, &TaskParams, height,
                RZ_FrameThreads() * RZ_FrameMultiplier(), RZ_BANDS_RUN_REFUSED_HERE);
}

int RZ_calcPixelDeNoiseLumHD(unsigned width, unsigned height, unsigned short* source,
                             unsigned short* destination, unsigned srcPixelBytes, unsigned dstPixelBytes,
                             RZ_Params* params)
{
    // patch stays at its default of 0, as in the three drivers below.
    return RZ_DeNoiseLumRun(RZ_HDLUM_HD, width, height, source, destination, srcPixelBytes, dstPixelBytes,
                            params);
}

int RZ_calcPixelDeNoiseLumIterHD(unsigned width, unsigned height, unsigned short* source,
                                 unsigned short* destination, unsigned srcPixelBytes,
                                 unsigned dstPixelBytes, RZ_Params* params)
{
    return RZ_DeNoiseLumRun(RZ_HDLUM_ITER, width, height, source, destination, srcPixelBytes, dstPixelBytes,
                            params);
}

int RZ_calcPixelDeNoiseLumUHD(unsigned width, unsigned height, unsigned short* source,
                              unsigned short* destination, unsigned srcPixelBytes, unsigned dstPixelBytes,
                              RZ_Params* params)
{
    return RZ_DeNoiseLumRun(RZ_HDLUM_UHD, width, height, source, destination, srcPixelBytes, dstPixelBytes,
                            params);
}

int RZ_calcPixelDeNoiseLumU2HD(unsigned width, unsigned height, unsigned short* source,
                               unsigned short* destination, unsigned srcPixelBytes, unsigned dstPixelBytes,
                               RZ_Params* params)
{
    return RZ_DeNoiseLumRun(RZ_HDLUM_U2HD, width, height, source, destination, srcPixelBytes, dstPixelBytes,
                            params);
}

int RZ_calcPixelMaskDeNoiseLumHD(unsigned width, unsigned height, unsigned short* source,
                                 unsigned short* destination, unsigned srcPixelBytes,
                                 unsigned dstPixelBytes, RZ_Params* params)
{
    // The masked form is handed the same de-noise mode.
    return RZ_MaskHDLumRun(width, height, source, destination, srcPixelBytes, dstPixelBytes, params,
                           RZ_HDLUM_DENOISE);
}

int RZ_calcPixelDeNoiseHD(unsigned width, unsigned height, unsigned short* source,
                          unsigned short* destination, unsigned srcPixelBytes, unsigned dstPixelBytes,
                          RZ_Params* params)
{
    // Per-channel patches and weights, in the same de-noise mode.
    return RZ_HDChromaRun(width, height, source, destination, srcPixelBytes, dstPixelBytes, params,
                          RZ_HDLUM_DENOISE);
}
