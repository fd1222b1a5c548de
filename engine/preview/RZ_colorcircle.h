// Colour circle of the colour and position pickers: a point of the unit square mapped
// to a colour. Hue runs around the centre (0.5, 0.5), starting 90 degrees on; saturation
// grows and brightness falls with the distance from the centre (white at the centre,
// black on the rim and outside).
#pragma once

// Writes the circle's colour at the relative position (x, y), both 0..1, as red, green
// and blue in 0..1. Positions farther than 0.5 from the centre give black. Null outputs
// are skipped. Pure function: safe from any thread; allocates nothing.
void RZ_UI_PostoRGB(float* red, float* green, float* blue, float x, float y);
