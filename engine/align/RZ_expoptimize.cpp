// Exposure optimisation of one imported exposure.
#include "align/RZ_expoptimize.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "core/RZ_estimates.h"
#include "core/RZ_statistics.h"
#include "core/RZ_zoom.h"

namespace {

// Re-exposes `picture` (width x height, in place or into `destination`) from 0.5 to x.
int ReExpose(unsigned width, unsigned height, unsigned short* source,
             unsigned short* destination, float x)
{
    // The parameter block is zeroed so every field except the two set below starts at 0, and it is
    // freed whether or not the re-exposure succeeds.
    RZ_Params* params = static_cast<RZ_Params*>(calloc(1, sizeof(RZ_Params)));
    if (!params)
        return RZ_ERR_NOMEMORY;
    params->p[0][0] = 0.5f;
    params->p[1][0] = x;
    const int rc = RZ_calcOptimizeReExposePicture(width, height, source, destination, 6, 6,
                                                  params);
    free(params);
    return rc;
}

}  // namespace

float RZ_OptimizeExposeSearch(const unsigned short* reference, unsigned short* work, int width,
                              int height, float current, float target, int* tries,
                              float* bestLuminance)
{
    // best starts at the unmodified luminance, so a try replaces it only when strictly closer to
    // the target; a bestX still at 0.5 means no try helped.
    float best = current;
    float bestX = 0.5f;
    int count = 0;
    if (reference && work && width > 0 && height > 0) {
        const size_t bytes = (size_t)width * (size_t)height * 3 * sizeof(unsigned short);
        // q is the distance of x from 0.5 in 1/128 units and s the last move; the first try, q =
        // 64, uses x = 1.0 to brighten or 0.0 to darken.
        int s = 64;
        int q = 64;
        float d = current - target;
        while (std::fabs(d) > 0.001f) {
            // Each try restarts from the untouched reference, because ReExpose overwrites work in
            // place.
            memcpy(work, reference, bytes);
            const float x = target > current ? 0.5f + (float)q / 128.0f
                                             : 0.5f - (float)q / 128.0f;
            if (ReExpose((unsigned)width, (unsigned)height, work, work, x) != RZ_OK)
                break;
            ++count;
            const float m = RZ_UI_GetAverageLuminanceFull(work, (float)width, (float)height);
            d = m - target;
            if (std::fabs(best - target) > std::fabs(m - target)) {
                best = m;
                bestX = x;
            }
            // Halve the step; it points back once the copy overshoots the target.
            if (std::abs(s) == 1) {
                // A move of 1 was the smallest; s = 0 leaves q unchanged, and the check below ends
                // the search.
                s = 0;
            } else {
                // For a brighter target, q = 64 gives x = 1.0. If that falls short, s = 32 and q =
                // 96 (x = 1.25). If that overshoots, s = -16 and q = 80 (x = 1.125).
                s = std::abs(s) / 2;
                if (m >= target)
                    s = -s;
            }
            q = current <= target ? q + s : q - s;
            if (s == 0)
                break;
        }
    }
    if (tries)
        *tries = count;
    if (bestLuminance)
        *bestLuminance = best;
    return bestX;
}

int RZ_UI_OptimizeSingleExpose(int w, int h, int pw, int ph, float current, float target,
                               unsigned short* full, unsigned short* /*fullDestination*/,
                               unsigned short* preview, unsigned short* /*previewDestination*/)
{
    if (!full || !preview || w < 1 || h < 1 || pw < 1 || ph < 1)
        return RZ_ERR_NOBUFFER;

    // A quarter per side, at least 2: a 1000 x 600 preview gives a 250 x 150 copy, and a 6 x 3
    // preview a 2 x 2 copy.
    const int sw = pw / 4 < 2 ? 2 : pw / 4;
    const int sh = ph / 4 < 2 ? 2 : ph / 4;
    const size_t bytes = (size_t)sw * (size_t)sh * 3 * sizeof(unsigned short);
    unsigned short* reference = static_cast<unsigned short*>(malloc(bytes));
    unsigned short* work = static_cast<unsigned short*>(malloc(bytes));
    if (!reference || !work) {
        free(reference);
        free(work);
        return RZ_ERR_NOMEMORY;
    }
    RZ_UI_zoomPreviewPicture(preview, reference, (float)sw, (float)sh, (float)sw, (float)pw,
                             (float)ph, 0.0f, 0.0f, (float)pw, (float)ph);
    const float x = RZ_OptimizeExposeSearch(reference, work, sw, sh, current, target, nullptr,
                                            nullptr);
    free(reference);
    free(work);

    // q stays within 1..127 (64 plus or minus at most 32 + 16 + ... + 1 = 63), so a tried x is
    // never 0.5; this exact compare means no try beat current.
    if (x == 0.5f)
        return RZ_OK;
    int rc = ReExpose((unsigned)w, (unsigned)h, full, full, x);
    if (rc != RZ_OK)
        return rc;
    return ReExpose((unsigned)pw, (unsigned)ph, preview, preview, x);
}
