// Pre-pass tables of selective painting, the stencil retouch and the channel difference.
#include "core/RZ_prepass.h"

#include <cmath>

#include "core/RZ_math.h"
#include "core/RZ_settings.h"
#include "core/RZ_tasks.h"

int32_t RZ_itemp_table[RZ_ITEMP_TABLE_SIZE];
int32_t RZ_itemp2_table[RZ_ITEMP2_TABLE_SIZE];
uint16_t RZ_SP_BrushEdgeTable[RZ_SP_BRUSHEDGE_TABLE_SIZE];

namespace {

// Entry index to 0..1 (1/65535 in single precision).
const float kToFloat = 1.5259022e-05f;

// Inputs of the pre-pass tasks, written by a driver before it queues them.
struct PrePassV : TaskParamsV {
    float exponent;  // composite, brush or channel-difference exponent
    float brushEdge; // brush edge value v
    float eR, eG, eB; // texture channel exponents
    float brightness; // texture brightness exponent p
    float stencilExponent; // 2 w of the stencil variation
};

PrePassV TaskParamsV_;
TaskFuncParams TaskParams;

// Brush edge value of the last completed fill; valid when s_brushEdgeValid.
float s_lastBrushEdge = 0.0f;
bool s_brushEdgeValid = false;

// trunc(value) for a table entry. The curves give 0..65535; a value outside the range
// of int (an exponent below 0 makes entry 0 infinite) is limited to it, NaN gives 0,
// instead of an undefined conversion.
inline int32_t tableInt(float value)
{
    if (!(value >= 0.0f))
        return 0;
    if (value >= 2147483520.0f)
        return 2147483520;
    return (int32_t)value;
}

// The task's entry range limited to the 65536 entries of a pre-pass table.
inline void entryRange(const TaskFuncParams& tp, int* from, int* to)
{
    *from = tp.yfrom < 0 ? 0 : tp.yfrom;
    *to = tp.yto > RZ_FRAME_TABLE_SIZE ? RZ_FRAME_TABLE_SIZE : tp.yto;
}

// Stores v in the task record and runs task over the 65536 entries.
void runPass(RZ_TaskFunc task)
{
    TaskParams = TaskFuncParams{};
    TaskParams.pv = &TaskParamsV_;
    RZ_FramePre1Pass(task, &TaskParams);
}

}  // namespace

// ---- curve parameters -------------------------------------------------------------------

float RZ_PrePassCompositeExponent(float luminance)
{
    const float g = 2.0f - luminance;
    return g > 1.0f ? g * g : (g - 1.0f) * 0.75f + 1.0f;
}

void RZ_PrePassTextureExponents(float gammaR, float gammaG, float gammaB, float specularity,
                                int imageWidth, int imageHeight, int maskWidth, int maskHeight,
                                float* eR, float* eG, float* eB, float* p)
{
    const float gR = (1.0f - gammaR) * 1.99f + 0.005f;
    const float gG = (1.0f - gammaG) * 1.99f + 0.005f;
    const float gB = (1.0f - gammaB) * 1.99f + 0.005f;
    const float dR = std::fabs(1.0f - gR);
    const float dG = std::fabs(1.0f - gG);
    const float dB = std::fabs(1.0f - gB);
    if (eR)
        *eR = RZ_clamp(gR - 0.5f * (dG + dB), 0.0f, 4.0f);
    if (eG)
        *eG = RZ_clamp(gG - 0.5f * (dB + dR), 0.0f, 4.0f);
    if (eB)
        *eB = RZ_clamp(gB - 0.5f * (dR + dG), 0.0f, 4.0f);
    if (p) {
        const float s = powf((specularity - 1.0f) / 255.0f, 1.5f);
        // Areas in 64 bits: two large pictures would overflow a 32-bit product.
        const double imageArea = (double)imageWidth * (double)imageHeight;
        const double maskArea = (double)maskWidth * (double)maskHeight;
        const float a = (float)(imageArea / (maskArea + 1.0));
        *p = 1.0f + (255.0f * s + 1.0f) * a * 0.2f;
    }
}

float RZ_SPBrushEdgeValue(float edgeDetection)
{
    const float e = edgeDetection < 0.001f ? 0.0f : edgeDetection;
    return powf(e, 0.166f);
}

// ---- tasks ------------------------------------------------------------------------------

void RZ_TaskPre_CalcSPEffects_Composite(TaskFuncParams tp)
{
    const PrePassV& v = *static_cast<const PrePassV*>(tp.pv);
    int from, to;
    entryRange(tp, &from, &to);
    for (int i = from; i < to; ++i)
        RZ_itemp_table[i] = tableInt(powf((float)i * kToFloat, v.exponent) * 65535.0f);
}

void RZ_TaskPre_CalcSPEffects_Texture(TaskFuncParams tp)
{
    const PrePassV& v = *static_cast<const PrePassV*>(tp.pv);
    int from, to;
    entryRange(tp, &from, &to);
    for (int i = from; i < to; ++i) {
        const float x = (float)i * kToFloat;
        RZ_temp_table[i] = powf(x, v.brightness) - 0.5f + 1.0f;
        RZ_temp2_table[i] = powf(x, v.eR);
        RZ_temp3_table[i] = powf(x, v.eG);
        RZ_temp4_table[i] = powf(x, v.eB);
    }
}

void RZ_TaskPre_CalcSPBrush(TaskFuncParams tp)
{
    const PrePassV& v = *static_cast<const PrePassV*>(tp.pv);
    int from, to;
    entryRange(tp, &from, &to);
    const float e = 1.0f - 0.25f * v.brushEdge;
    for (int i = from; i < to; ++i) {
        const int32_t entry = tableInt(powf((float)i * kToFloat, e) * v.brushEdge * 65535.0f);
        RZ_SP_BrushEdgeTable[i] = (uint16_t)(entry < 65535 ? entry : 65535);
    }
}

void RZ_TaskPre1_StencilCalcVariationToBuffer(TaskFuncParams tp)
{
    const PrePassV& v = *static_cast<const PrePassV*>(tp.pv);
    int from, to;
    entryRange(tp, &from, &to);
    for (int i = from; i < to; ++i)
        RZ_temp_table[i] = powf((float)i * kToFloat, v.stencilExponent) * 65535.0f;
}

void RZ_TaskPre_ChannelConvertDifference(TaskFuncParams tp)
{
    const PrePassV& v = *static_cast<const PrePassV*>(tp.pv);
    int from, to;
    entryRange(tp, &from, &to);
    for (int i = from; i < to; ++i)
        RZ_itemp_table[i] = tableInt(powf((float)i * kToFloat, v.exponent) * 65535.0f);
}

// ---- drivers ----------------------------------------------------------------------------

void RZ_PrePass_Composite(float luminance)
{
    TaskParamsV_.exponent = RZ_PrePassCompositeExponent(luminance);
    runPass(RZ_TaskPre_CalcSPEffects_Composite);
}

void RZ_PrePass_Texture(float gammaR, float gammaG, float gammaB, float specularity,
                        int imageWidth, int imageHeight, int maskWidth, int maskHeight)
{
    RZ_PrePassTextureExponents(gammaR, gammaG, gammaB, specularity, imageWidth, imageHeight,
                               maskWidth, maskHeight, &TaskParamsV_.eR, &TaskParamsV_.eG,
                               &TaskParamsV_.eB, &TaskParamsV_.brightness);
    runPass(RZ_TaskPre_CalcSPEffects_Texture);
}

int RZ_PrePass_SPBrush(float edgeDetection)
{
    const float v = RZ_SPBrushEdgeValue(edgeDetection);
    if (s_brushEdgeValid && v == s_lastBrushEdge)
        return 0;
    s_brushEdgeValid = false;
    const bool cancelledBefore = RZ_UI_GetIsCalculatingCancelRequest() != 0;
    TaskParamsV_.brushEdge = v;
    runPass(RZ_TaskPre_CalcSPBrush);
    // Remember the value only when every range was queued and filled.
    if (!cancelledBefore && RZ_UI_GetIsCalculatingCancelRequest() == 0) {
        s_lastBrushEdge = v;
        s_brushEdgeValid = true;
    }
    return 1;
}

void RZ_PrePass_StencilVariation(float variation)
{
    const float w = 0.8f - 0.5f * variation;
    TaskParamsV_.stencilExponent = 2.0f * w;
    runPass(RZ_TaskPre1_StencilCalcVariationToBuffer);
}

void RZ_PrePass_ChannelDifference(float exponent)
{
    TaskParamsV_.exponent = exponent;
    runPass(RZ_TaskPre_ChannelConvertDifference);
}
