// Load scaling: every picture file that enters a series is scaled right after it was
// opened to the share of its pixel count that the load options ask for, within the
// engine's smallest side (250.25 pixels), largest area (715.827881 megapixels) and
// largest side (16383 pixels).
//
// The series' RescaleFreeImage forwards here; the functions read only the options
// snapshot they are given, never a widget, and change nothing but the bitmap.
#pragma once

#include <FreeImage.h>

#include "model/loadoptions.h"

// Smallest side and largest area (megapixels) a loaded picture is scaled into.
inline constexpr float kLoadScaleMinSide = 250.25f;
inline constexpr double kLoadScaleMaxMegapixels = 715.827881;
// Largest side a loaded picture is scaled into (the largest side the engine and the
// project files take).
inline constexpr float kLoadScaleMaxSide = 16383.0f;

// Area share s of the options: 1 in the filter plug-in mode, otherwise the scaling
// percentage times 0.01 (the single-precision 0.01, multiplied in double precision and
// rounded to single precision).
float LoadScaleAreaShare(const SLoadOptions& options);

// FreeImage filter of the scaling-filter index: 0 box, 1 bilinear, 2 B-spline,
// 3 bicubic, 4 Catmull-Rom, 5 Lanczos 3; any other index bilinear.
FREE_IMAGE_FILTER LoadScaleFilter(int index);

// Target size (single precision, not yet truncated) of a width x height picture:
// side scale k = sqrt(s) (times factor when factor > 0), m = trunc(100 k), sides W m / 100
// in integer arithmetic (64-bit, so no side overflows); a side below 250.25 enlarges both
// sides so the smaller becomes 250.25 (aspect kept); while the area exceeds 715.827881
// megapixels both sides shrink by 0.995; a side above 16383 shrinks both sides so that it
// becomes 16383 (aspect kept); an explicit width and height (both above 0) replace the
// result. Returns false when no size fits: a picture so narrow that its short side at
// 250.25 needs a long side above 16383, or explicit sides above 16383. Allocates nothing;
// any thread.
bool CalcLoadScaleSize(unsigned width, unsigned height, float factor, int explicitWidth,
                       int explicitHeight, const SLoadOptions& options, float* targetWidth,
                       float* targetHeight);

// Scales an opened bitmap as above. Returns the bitmap to continue with: the same bitmap
// when both sides change by less than one pixel or when FreeImage cannot scale it,
// otherwise the scaled copy (its metadata cloned from the source; the source is then
// unloaded). Null gives null. A picture without a fitting size is unloaded and null
// returned, with *tooNarrow set (when given). Prints "ReScaling Image: W,H -> w,h", "Clone Metadata",
// "Unload Source Image" and "ReScaling finsihed - <ms>" on standard output when it
// scales. Runs on the calling thread; allocates the scaled bitmap.
FIBITMAP* RescaleFreeImage(FIBITMAP* bitmap, float factor, int width, int height,
                           const SLoadOptions& options, bool* tooNarrow = nullptr);
