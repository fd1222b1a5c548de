// Abstract dots and ornament.
//
//   RZ_calcPixelPointilize  "Abstrakte Malerei": rows 0 "Pinsel" (N = int(1 + 49 p0 s^2)
//                           passes), 1 "Glättung" (keep factor k = powf(p1, 0.9) x 0.98),
//                           2 combo, 3 geometry. A vividness map (half luminance plus half
//                           colourfulness, box-blurred once) decides, per pass, which of a
//                           pixel's eight neighbours (or itself) passes its colour on; the
//                           pixel keeps int(256 k) / 256 of its own. The one-pixel frame
//                           keeps the source. Working memory: the map and its blur's
//                           working map (w x h x 2 each), two pictures (w x h x 6 each).
//   RZ_calcPixelOrnament    "Ornament": rows 0 "Länge", 1 "Radius", 2 "Ausdehnung",
//                           3 "Strahlen", 4 "Fluktuation", 5 "Anziehung", 6 "Zufall",
//                           7 colour "Farbe", 8 combo, 9 geometry. Soft dots along wavy seeded
//                           rays from the top-left corner, mirrored into all four corners and
//                           across the diagonal, stamped as an atomic maximum into a density
//                           map (scratch buffer, w x h x 2), then the colour laid over the
//                           picture by the density. The rays' steps are cut into four
//                           ranges (each range starts drawing afresh) and the ranges of all
//                           rays run in parallel, so the map is the same at every thread
//                           count. Working memory besides: two profiles of 100000 floats.
//
// Dispatcher signature (RZ_kernels.h); 6-byte pixels; source and destination may be the
// same picture. -1 when a buffer cannot be had (destination untouched), -2 for a missing
// picture or record, else 0 (also when cancelled: the destination as it was or complete).
// One driver at a time.
#pragma once

// Entries of each ornament profile (steps per ray at most).
#define RZ_ORNAMENT_STEPS 100000
// Seed of the ornament's layouts.
#define RZ_ORNAMENT_SEED ((int)0x87654321u)
// Step ranges of a ray (each starts without a last drawn position).
#define RZ_ORNAMENT_RANGES 4
