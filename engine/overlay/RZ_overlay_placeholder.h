// PLACEHOLDER for the drawing tasks of the overlay family that are not built yet (the star
// blend; see RZ_overlay.h for their declarations). Their drivers exist; the stand-ins make
// them run:
//   - the star tasks write nothing;
//   - the drawing tasks of lens glow, lens flare and rainbow and the row tasks of the
//     fifteen texture overlays copy their source rows unchanged.
// This file is deleted when the overlay drawing kernels replace the stand-ins.
#pragma once

#include "RZ_kernels.h"
#include "overlay/RZ_overlay.h"
