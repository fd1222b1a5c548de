// PLACEHOLDER for the drawing tasks of the overlay family that are not built yet (the frame
// border, the Mandelbrot rendering and the star blend; see RZ_overlay.h for their
// declarations). Their drivers exist; the stand-ins make them run:
//   - the Mandelbrot tasks paint a deterministic gradient (red along x, green along y,
//     blue 0.5) into their rows of the destination, so the engine's start-up picture
//     exists with the right size;
//   - the frame border and star tasks write nothing;
//   - the drawing tasks of lens glow, lens flare and rainbow copy their source rows
//     unchanged.
// This file is deleted when the overlay drawing kernels replace the stand-ins.
#pragma once

#include "RZ_kernels.h"
#include "overlay/RZ_overlay.h"
