// Radar magnifier of the post-processing dock: a small view that shows the region
// around a point of two pictures of the same size (the picture before and after the
// post-processing) at full resolution, side by side, with a dimmed border, a divider
// and an optional dashed frame.
//
// Views are display words 0xAARRGGBB at a row pitch in pixels. Both functions run on the
// calling thread, touch no engine state besides reading the interface colours and
// allocate nothing; they may run beside any other engine work.
#pragma once

#include <cstdint>

// Fills the view with the interface background colour (alpha 0xFF) and blends the divider
// column width / 2 of every row 50 % with line colour variant 2. Returns 0, or -2 for a
// null view; a width or height not above 0 draws nothing.
int RZ_UI_argb_clearRadarCompare(uint32_t* view, int width, int height, int pitch);

// Draws the window around the point (x, y) (fractions 0..1 of the picture) of the two
// pictureWidth x pictureHeight RGB16 pictures. Layout mode 0: one window of the view's
// width, its left half from the first picture and its right half from the second; mode 1:
// a window of half the view's width shown twice (first picture left, second right); any
// other mode leaves the view's content and draws only the decorations. The window's
// top-left corner is (int)(W x - w / 2) (mode 1: w / 4) and (int)(H y - h / 2), each
// first raised to 0 and then limited to the picture size minus the window size; pixels
// outside the picture (and all of a null picture) are black. Decorations: the columns 0 and
// width - 1 and then the rows 0 and height - 1 are halved, and the divider column
// width / 2 is blended 50 % with line colour 2; with frameFlag the pixels within 3 of the
// view's edge whose (row + column) mod 8 is at most 3 take line colour 3 (diagonal dashes).
// Returns 0, or -2 for a null view; a width or height not above 0 draws nothing.
int RZ_UI_argb_paintRadarCompare(uint32_t* view, int width, int height, int pitch,
                                 int pictureWidth, int pictureHeight, float x, float y,
                                 const unsigned short* first, const unsigned short* second,
                                 int layoutMode, int frameFlag);
