// Alignment quality levels and the zoom (interpolation weight) table.
#include "align/RZ_alignquality.h"

#include <cmath>
#include <cstdio>

#include "core/RZ_settings.h"

// Level 1 values until the first RZ_UI_SetAlignQualityValues.
float RZ_align_multipass_minimumimprove = 0.0008f;
int RZ_align_mulitpass_maxpasses = 4;
float RZ_align_scroll_radius = 0.06f;
int RZ_align_scroll_equallinesx_stop = 30;
int RZ_align_scroll_equallinesy_stop = 30;
int RZ_align_scroll_abtastrate = 70;
int RZ_align_detail_equallines_stop = 30;
float RZ_align_zoom_percent = 0.15f;
int RZ_align_zoom_steps = 50;
int RZ_align_zoom_centersteps = 3;
int RZ_align_zoom_abtastrate = 100;
int RZ_align_zoom_abtastrateC = 299;
float RZ_align_rotate_maxangle = 5.0f;
int RZ_align_rotate_anglesteps = 10;
int RZ_align_rotate_centersteps = 2;
int RZ_align_rotate_abtastrate = 100;
int RZ_align_rotate_abtastrateC = 299;

// These take the same values at every level, and each call of RZ_UI_SetAlignQualityValues writes
// them back to these numbers, so any change made to them between calls is lost.
float RZ_def_pic_min_equality = 0.2f;
float RZ_align_minimum_improvement = 0.001f;
float RZ_def_pic_percentil_for_equal = 0.99f;
int RZ_align_zoom_predict_direction = 1;
int RZ_align_skip_on_no_change = 0;
int RZ_align_use_self_congruence = 0;
int RZ_align_pass_reduce = 0;

// Has static storage, so every entry reads 0 until RZ_UI_CalcZoomTable fills the table.
int32_t RZ_izoomtable[65536];

namespace {

// Starts at 1 so that the level reported matches the level 1 defaults of the globals above.
int g_alignQualityLevel = 1;

// One row per quality level 0..3.
struct AlignQualityRow {
    float multipassMinimumImprove;
    int multipassMaxPasses;
    float scrollRadius;
    int scrollEqualLinesXStop;
    int scrollEqualLinesYStop;
    int scrollAbtastrate;
    int detailEqualLinesStop;
    float zoomPercent;
    int zoomSteps;
    int zoomCenterSteps;
    int zoomAbtastrate;
    int zoomAbtastrateC;
    float rotateMaxAngle;
    int rotateAngleSteps;
    int rotateCenterSteps;
    int rotateAbtastrate;
    int rotateAbtastrateC;
};

// Indexed by level. Row 1 equals the start-up globals, and most columns grow with the level: the
// pass limit, for example, runs 3, 4, 5, 6.
const AlignQualityRow kAlignQuality[4] = {
    {0.001f, 3, 0.04f, 20, 20, 50, 20, 0.12f, 30, 2, 80, 249, 4.0f, 8, 1, 80, 249},
    {0.0008f, 4, 0.06f, 30, 30, 70, 30, 0.15f, 50, 3, 100, 299, 5.0f, 10, 2, 100, 299},
    {0.0006f, 5, 0.09f, 40, 40, 85, 60, 0.16f, 70, 4, 100, 349, 6.0f, 12, 3, 100, 349},
    {0.0004f, 6, 0.12f, 50, 50, 100, 90, 0.17f, 100, 5, 100, 399, 7.0f, 14, 4, 100, 399},
};

}  // namespace

int RZ_UI_SetAlignQualityValues(unsigned level) {
    // A level above 3 (a negative level passed in also arrives here as a large unsigned value)
    // takes row 1, and the stored level becomes 1 rather than the level asked for; level 7, for
    // example, gives row 1, and RZ_UI_GetAlignQualityLevel then returns 1.
    if (level > 3) level = 1;
    const AlignQualityRow& q = kAlignQuality[level];
    g_alignQualityLevel = static_cast<int>(level);

    RZ_align_multipass_minimumimprove = q.multipassMinimumImprove;
    RZ_align_mulitpass_maxpasses = q.multipassMaxPasses;
    RZ_align_scroll_radius = q.scrollRadius;
    RZ_align_scroll_equallinesx_stop = q.scrollEqualLinesXStop;
    RZ_align_scroll_equallinesy_stop = q.scrollEqualLinesYStop;
    RZ_align_scroll_abtastrate = q.scrollAbtastrate;
    RZ_align_detail_equallines_stop = q.detailEqualLinesStop;
    RZ_align_zoom_percent = q.zoomPercent;
    RZ_align_zoom_steps = q.zoomSteps;
    RZ_align_zoom_centersteps = q.zoomCenterSteps;
    RZ_align_zoom_abtastrate = q.zoomAbtastrate;
    RZ_align_zoom_abtastrateC = q.zoomAbtastrateC;
    RZ_align_rotate_maxangle = q.rotateMaxAngle;
    RZ_align_rotate_anglesteps = q.rotateAngleSteps;
    RZ_align_rotate_centersteps = q.rotateCenterSteps;
    RZ_align_rotate_abtastrate = q.rotateAbtastrate;
    RZ_align_rotate_abtastrateC = q.rotateAbtastrateC;

    // These are reset on every call, whatever level is chosen.
    RZ_def_pic_min_equality = 0.2f;
    RZ_align_minimum_improvement = 0.001f;
    RZ_def_pic_percentil_for_equal = 0.99f;
    RZ_align_zoom_predict_direction = 1;
    RZ_align_skip_on_no_change = 0;
    RZ_align_use_self_congruence = 0;
    RZ_align_pass_reduce = 0;

    // Prints only the level and the scroll, zoom and rotation settings; the multi-pass,
    // equal-lines and centre-rate values are not shown.
    if (RZ_UI_GetShowExecuteKernelOutput()) {
        printf("------------------------------------ \r");
        printf("Align Quality: %d\r\n", g_alignQualityLevel);
        printf("---------------- \r");
        printf("RZ_align_scroll_radius: %f\r\n", RZ_align_scroll_radius);
        printf("RZ_align_scroll_abtastrate: %d\r\n", RZ_align_scroll_abtastrate);
        printf("\r");
        printf("RZ_align_zoom_percent: %f\r\n", RZ_align_zoom_percent);
        printf("RZ_align_zoom_steps: %d\r\n", RZ_align_zoom_steps);
        printf("RZ_align_zoom_centersteps: %d\r\n", RZ_align_zoom_centersteps);
        printf("RZ_align_zoom_abtastrate: %d\r\n", RZ_align_zoom_abtastrate);
        printf("\r");
        printf("RZ_align_rotate_maxangle: %f\r\n", RZ_align_rotate_maxangle);
        printf("RZ_align_rotate_anglesteps: %d\r\n", RZ_align_rotate_anglesteps);
        printf("RZ_align_rotate_centersteps: %d\r\n", RZ_align_rotate_centersteps);
        printf("RZ_align_rotate_abtastrate: %d\r\n", RZ_align_rotate_abtastrate);
        printf("------------------------------------ \r");
    }
    return 0;
}

int RZ_UI_GetAlignQualityLevel() { return g_alignQualityLevel; }
// These getters read the globals without locks, so they are only consistent while no call of
// RZ_UI_SetAlignQualityValues is running.
int RZ_UI_GetAlignMultiPassMaxPasses() { return RZ_align_mulitpass_maxpasses; }
float RZ_UI_GetAlignMultiPassMinimumImprove() { return RZ_align_multipass_minimumimprove; }
int RZ_UI_GetAlignSkipOnNoChange() { return RZ_align_skip_on_no_change; }

int RZ_UI_CalcZoomTable(int type) {
    // Double precision keeps every entry at the exact truncation of its profile value;
    // the profiles' constant pi is the single-precision value.
    const double pi = 3.1415927;
    for (int i = 0; i < 65536; ++i) {
        // t runs from 0 to 1 over the index, u is the distance from the middle scaled to 0..1, and
        // s is the side of the middle. Because 65535 is odd, t is never exactly 0.5, so s is
        // always ±1 here.
        const double t = i / 65535.0;
        const double u = std::fabs(t - 0.5) * 2.0;
        const double s = (t > 0.5) ? 1.0 : ((t < 0.5) ? -1.0 : 0.0);
        double f;
        switch (type) {
            case 1: f = t; break;
            // Worked example: index 16384 gives t ≈ 0.25, u ≈ 0.5 and sqrt(u) ≈ 0.7071, so f ≈
            // 0.1464 and the entry becomes 2399 (0.1464 × 16384, truncated). The linear profile
            // would give 4096 at the same index.
            case 2: f = (s * std::sqrt(u) + 1.0) * 0.5; break;
            case 3: f = (s * std::pow(u, 0.333) + 1.0) * 0.5; break;
            case 4: f = (1.0 + std::sin((t - 0.5) * pi)) * 0.5; break;
            case 5: f = (1.0 + std::sin(s * std::sqrt(u) * 0.5 * pi)) * 0.5; break;
            case 6: f = (1.0 + std::sin(s * std::pow(u, 0.333) * 0.5 * pi)) * 0.5; break;
            default: f = 0.0; break;
        }
        // The clamp keeps f within 0..1, so every entry stays within 0..16384 even where a profile
        // rounds slightly past its end.
        if (f < 0.0) f = 0.0;
        if (f > 1.0) f = 1.0;
        // The value is truncated toward zero. The last index of any profile that reaches 1 gives
        // exactly 16384; index 32768 of the linear profile gives 8192.
        RZ_izoomtable[i] = static_cast<int32_t>(f * 16384.0);
    }
    if (RZ_UI_GetShowExecuteKernelOutput()) printf("RZ_UI_CalcZoomTable: %d\r\n", type);
    return 0;
}
