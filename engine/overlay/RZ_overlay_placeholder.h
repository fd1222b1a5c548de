// PLACEHOLDER for the drawing tasks of the overlay family that are not built yet (the row
// tasks of the fifteen texture overlays; see RZ_overlay.h for their declarations). Their
// drivers exist; the stand-ins make them run: they copy their source rows unchanged.
// This file is deleted when the overlay drawing kernels replace the stand-ins.
#pragma once

#include "RZ_kernels.h"
#include "overlay/RZ_overlay.h"
