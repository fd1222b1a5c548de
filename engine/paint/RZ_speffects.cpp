// Selective painting: renderer of the local effects (placeholder, see the header).
#include "paint/RZ_speffects.h"

int RZ_UI_CalcSPEffects(SSePa_Data* /*record*/)
{
    return 0;
}
