// Crop arithmetic: a crop record (model/croprecord.h) turned into pixel edges for a
// picture of a given size, with the record's aspect ratio enforced, and the 250-pixel
// minimum of a crop of the source series. Left and top are the first column and row
// inside the crop, right and bottom one past the last; width = right - left.
//
// Pure functions over plain values: any thread. The main window's members of the same
// names forward here with the current series' full size.
#pragma once

struct SCropData;

// Smallest crop of the source series in each direction, the smallest picture a series
// accepts.
inline constexpr int kMinSeriesCropSide = 250;

// Pixel edges of data's crop on a width x height picture. Edges are the record's relative
// edges times the size (single precision, truncated), clamped (left and top into
// 0..size-1, right and bottom into 1..size); a positive fAspectRatio then shrinks the
// rectangle about its centre to that ratio and moves it back inside the picture (with
// the trace lines "Initial Ratio: " and "Final Ratio: " on standard output). Odd records
// (left beyond right) give a negative crop width; the caller checks it. Each result is
// written when its pointer is not null; data must not be null.
void CreateCropLRTBvaluesFromData(const SCropData* data, int width, int height, int* left,
                                  int* right, int* top, int* bottom, int* cropWidth,
                                  int* cropHeight);

// The crop of a width x height series, widened one pixel per side and step (then only on
// the side that has room) until it is at least kMinSeriesCropSide in each direction or
// spans the picture. Returns 0 when the record's crop met the minimum, -9 when it was
// widened, -2 (with the placeholder 0..250 x 0..250) for a null record or a size below 1.
int CalcCropRectCoordsFromCropData(const SCropData* data, int width, int height, int* x1,
                                   int* x2, int* y1, int* y2);
