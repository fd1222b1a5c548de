/*
 * Resets the stencil records, maps a radius linearly onto the 0..1 slider scale and back, and runs
 * the engine's best-match search for one stencil.
 */
#include "model/stencildata.h"

#include <algorithm>

#include "engine/core/RZ_launchguard.h"
#include "engine/paint/RZ_stencil.h"
#include "kit/helpermath.h"

void SStencilData::Reset()
{
    bFindBestMatch = true;
    fRadiusRel = 0.025f;
    fOpacity = 1.0f;
    fDstPosRel = QPointF(0.5, 0.5);
    fSrcPosRel = QPointF(0.5, 0.5);
}

// Radius 0.025 gives (0.025 - 0.009) / 0.041 ≈ 0.39; 0.1 is clamped to 0.05 and gives 1.
float SStencilData::RadiusRelToPercent(float radius)
{
    const float r = std::clamp(radius, fRADIUS_REL_MIN, fRADIUS_REL_MAX);
    return std::clamp((r - fRADIUS_REL_MIN) / fRADIUS_REL_SPAN, 0.0f, 1.0f);
}

// Slider value 0.5 gives 0.5 * 0.041 + 0.009 = 0.0295.
float SStencilData::PercentToRadiusRel(float percent)
{
    const float p = std::clamp(percent, 0.0f, 1.0f);
    return std::clamp(p * fRADIUS_REL_SPAN + fRADIUS_REL_MIN, fRADIUS_REL_MIN, fRADIUS_REL_MAX);
}

void SStencilRawData::Reset()
{
    uiCount = 0;
    Helper::ArrFill<float, STENCIL_MAX>(fDstX, 0.0f);
    Helper::ArrFill<float, STENCIL_MAX>(fDstY, 0.0f);
    Helper::ArrFill<float, STENCIL_MAX>(fSrcX, 0.0f);
    Helper::ArrFill<float, STENCIL_MAX>(fSrcY, 0.0f);
    Helper::ArrFill<float, STENCIL_MAX>(fRadius, 0.0f);
}

int StencilSearchSource(SStencilData* record, const SStencilRawData& list, unsigned index, int width,
                        int height, const unsigned short* picture)
{
    if (!record)
        return -2;
    int rc = -2;
    float x = -1.0f, y = -1.0f;
    // The count check keeps the engine inside the 200-entry arrays of the list.
    if (picture && index < list.uiCount && list.uiCount <= unsigned(STENCIL_MAX)) {
        RZ_LaunchGuard guard;
        rc = guard.acquired() ? RZ_MT_StencilFindBestMatch(int(list.uiCount), int(index), list.fDstX, list.fDstY,
                                                           list.fRadius, width, height, picture, &x, &y, 1.0f)
                              : RZ_LaunchGuardRefuse("StencilSearchSource", "RZ_MT_StencilFindBestMatch");
    }
    // x and y start at -1 but are only used when the search returned 0.
    if (rc == 0)
        record->fSrcPosRel = QPointF(x, y);
    else
        record->bFindBestMatch = false;
    return rc;
}
