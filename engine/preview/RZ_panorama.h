// Panorama viewer: a perspective view into an equirectangular picture (360 degrees across,
// 180 degrees down), turned by pan and tilt and zoomed.
//
// The driver keeps its values in a record on its own stack (pdata1 of its tasks) and
// waits for its tasks; it shares no engine state. Same words for any thread count.
#pragma once

#include <cstdint>

// Tile size of the view: 32 for views wider than 1599 pixels, else 16.
int RZ_PanoramaTileSize(int viewWidth);

// Renders the view (32-bit words 0x??RRGGBB at a row pitch in pixels) of the
// sourceWidth x sourceHeight RGB16 equirectangular picture for pan a and tilt b (radians)
// and zoom z. The corner directions (-+1/z, -+0.5/z, 0.7) are rotated by
//   X = cos a x + sin b sin a y - cos b sin a w, Y = -cos b y - sin b w,
//   Z = sin a x - sin b cos a y + cos b cos a w
// and interpolated linearly across the view (row t, column c: t / viewHeight, c /
// viewWidth); a direction looks at longitude atan2(Z, X) and latitude asin(Y / |(X,Y,Z)|),
// which is source column W (0.5 - longitude / 2 pi) and row H (0.5 - latitude / pi).
// The view is drawn in tiles (RZ_PanoramaTileSize): a tile whose four corners' columns
// spread less than W / 2 and whose corner rows all lie strictly between 0.05 H and 0.95 H
// interpolates the source position from its top-left, top-right and bottom-left corners
// and takes the nearest pixel (column wrapped, row clamped) with top byte 0; every other
// tile (across the longitude seam, near the poles) projects each pixel itself and samples
// with the wrapping nearest fetch RZ_tex2D16intSeemless, top byte 0xFF. Channels are high
// bytes. The viewer passes sizes that are multiples of 32; tiles at other sizes are cut at
// the view's edge. Rows in RZ_idealThreadCount bands whose ends are multiples of 32.
// Nothing is drawn for a null buffer, a size or zoom not above 0 or a pitch below the
// view's width.
void RZ_MT_CalcPanoramaView(int viewWidth, int viewHeight, int viewPitch, int sourceWidth,
                            int sourceHeight, const unsigned short* source, float pan,
                            float tilt, float zoom, uint32_t* view);
