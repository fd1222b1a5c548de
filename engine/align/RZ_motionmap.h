// False-colour motion map of a fusion record: how far the exposures of the record differ
// at each pixel, shown on the violet-to-red ramp of RZ_MotionMapRamp (RZ_deghost.h).
#pragma once

struct RZ_HDR_DATA;

// Writes rows [first, end) of the record's result picture (RGB16, record width x height):
// n is the number of non-null exposure slots of the record and the first n slots are
// compared (null ones among them skipped); per pixel the spread of R + G + B over them
// picks the ramp colour (RZ_calcMotionMapRows). The row range is limited to 0..height.
// Nothing for a null record or result. Allocates nothing. Bands of one record may run in
// parallel on different threads (each writes only its own rows); re-entrant.
void RZ_UI_calcMotionMap(RZ_HDR_DATA* data, int first, int end);
