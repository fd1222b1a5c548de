// View of the geometry painter: the picture fitted into the view, darkened, with the
// combined opacity of up to 32 soft shapes laid over it in grey; and the mask renderer
// of a record's shapes.
//
// Shared state: both renderers prepare the engine's process-wide geometry tables
// (RZ_calcPrepareGeometry, frame/RZ_geometry.h) and read them from their tasks, so they
// must not overlap a kernel launch or another preparation: the caller holds the kernel
// launcher's launch lock (runtime/openclmanager) around the call. The view renderer
// draws nothing while the engine's is-calculating flag is set. Everything else lives in
// records on the caller's stack.
#pragma once

#include "core/RZ_types.h"

#include <cstdint>

// Where a pictureWidth x pictureHeight picture lies in the view, as fractions of the view:
// l = W viewHeight / H (floats); when viewWidth >= l the picture fills the height
// (left = (viewWidth - l) / 2, at least 0), else the width (top = (viewHeight - H viewWidth
// / W) / 2). top, bottom and right are clamped to the view, left to at most viewWidth.
// Writes left / viewWidth, top / viewHeight, right / viewWidth and bottom / viewHeight
// through the given pointers; a view or picture size not above 0 reports the whole view
// (0, 0, 1, 1). Returns 1.
int RZ_UI_previewGeometryViewCalcValues(int viewWidth, int viewHeight, int pictureWidth,
                                        int pictureHeight, float* outLeft, float* outTop,
                                        float* outRight, float* outBottom);

// Draws the packed viewWidth x viewHeight display view (words 0xFFRRGGBB): the picture
// fitted in whole pixels (the crop view's placement), the rest in the interface background
// colour. A view pixel at offset (v, u) in the dw x dh picture area samples the picture
// bilinearly at (v W / (dw + 1), u H / (dh + 1)), channels c (16-bit). Without geometry
// floats the channels are c >> 8. With them (count floats copied into the first parameter
// row of a zeroed record of its own, at most 256, prepared for a dw x dh area) and
// k = (int)(clamp(strength, 0, 1) x 256): (o16 k + c (256 - k)) >> 17 with
// o16 = (int)(opacity x 65535) when a shape is active, else (c (256 - k)) >> 17.
// Rows in RZ_idealThreadCount bands; same words for any thread count.
// Returns 1 after drawing; 0 without drawing while the engine is calculating
// (RZ_UI_GetIsCalculatingMode), for a null view or picture, a view or picture size not
// above 0, or when the geometry tables cannot be allocated.
int RZ_UI_previewGeometryViewGeometries(int viewWidth, int viewHeight, unsigned int* view,
                                        int pictureWidth, int pictureHeight,
                                        const unsigned short* picture, float strength,
                                        const float* geometry, int count);

// Writes the geometry opacity of every pixel of a width x height 16-bit mask: the record's
// first parameter row is prepared for that area (rewritten in place, see RZ_geometry.h)
// and each pixel becomes (int)(opacity x 65535) when a shape is active, else 0xFFFF.
// Passes of RZ_FrameMainPass (batches of rows, RZ_idealThreadCount x multiplier tasks).
// The three unnamed ints are not read. Returns 0; -2 for a null mask or record; -1 when the
// geometry tables cannot be allocated (the mask is then untouched). A size not above 0
// writes nothing. No operation of the program calls it.
int RZ_UI_calcPixelGeomtries(int width, int height, int, unsigned short* mask, int, int,
                             RZ_Params* params);
