// Crop view of the crop window and the caption shadow of the image writer.
//
// Both drivers keep their values in a record on their own stack, hand it to their row
// tasks (pdata1) and wait for them: they share no engine state and may run beside other
// engine work on another thread. Each call splits its rows into RZ_idealThreadCount bands
// on the task pool and draws the same words for any thread count.
#pragma once

// Fits the pictureWidth x pictureHeight RGB16 picture into the packed viewWidth x
// viewHeight display view (words 0xAARRGGBB), centred, and greys out everything outside
// the crop rectangle (x0, y0)-(x1, y1) (fractions 0..1 of the picture).
// Placement: d = (int)(viewHeight W / H); a view narrower than d is filled across its
// width (t = (int)(H viewWidth / W) rows from (viewHeight - t) / 2), else down its height
// (d columns from (viewWidth - d) / 2). Crop edges in view pixels with round-half-away:
// L = left + round((dw - 1) x0) (- 1 when x0 >= 0.5), T likewise with y0, R = left +
// round((dw - 1) x1) (+ 1 when x1 <= 0.5), B likewise with y1. Pixels strictly inside
// L < column < R, T < row < B show the nearest picture pixel by its high bytes, the others
// the grey (((r + 2 g + b) >> 2) + 32) >> 1; the view outside the picture takes the
// interface background colour.
// With outLeft, outTop and outRight all given nothing is drawn: the call only reports
// where the picture lies. Each given output receives left / viewWidth, top / viewHeight,
// right / viewWidth and bottom / viewHeight.
// Returns 1 on success; 0 after writing -1 to every given output when the view or the
// picture is null or a view or picture size is not above 0 (nothing is drawn).
int RZ_UI_previewCropView(int viewWidth, int viewHeight, unsigned int* view, int pictureWidth,
                          int pictureHeight, const unsigned short* picture, float x0,
                          float y0, float x1, float y1, float* outLeft, float* outTop,
                          float* outRight, float* outBottom);

// Darkens the RGB16 picture (row pitch pictureWidth pixels) in place around the letters
// of a caption. The mask (RGB16, maskWidth x maskHeight; a pixel is text when its first
// word is not 0) covers the picture region from (ox, oy) to (ex, ey). Region: columns
// from min(ex, max(ox, textLeft - 5)) up to min(ex, max(ox, textRight + 5)), rows
// likewise with textTop and textBottom; it is limited to the mask's area (columns below
// ox + maskWidth, rows below oy + maskHeight) and to non-negative picture coordinates, so
// that nothing outside the mask or before the picture is read or written. Every non-text
// pixel of the region whose 11 x 11 mask window (clipped to the mask) holds c text pixels
// out of a keeps (int)((a - c) / a x 256) / 256 of each channel ((k v) >> 8); text pixels
// are left alone. Null buffers or an empty mask change nothing.
void RZ_UI_calcCropViewShadowedText(unsigned short* picture, const unsigned short* mask,
                                    int pictureWidth, int maskWidth, int maskHeight,
                                    int textLeft, int textRight, int textTop, int textBottom,
                                    int ox, int ex, int oy, int ey);
