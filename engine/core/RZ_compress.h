// Buffer compression: rearranges an RGB16 picture before the series writes it to a buffer
// file (so that the general-purpose compressor finds long runs of similar bytes) and
// undoes the rearrangement after reading.
//
// Picture: width x height pixels, three unsigned 16-bit values per pixel (red, green,
// blue), rows top to bottom, 6 x width x height bytes. The rearranged picture has the
// same size and is a stored format: a buffer written with one flag word must be read
// back with the same flag word.
//
// Flag word, one bit per step (forward order 2, 1, 4, 8; reverse order 8, 4, 1, 2):
//   RZ_COMPRESS_BYTEPLANES  1  six byte planes: red, green, blue low bytes, then the
//                              high bytes, each in pixel order. Lossless.
//   RZ_COMPRESS_ROWDELTAS   2  per row and channel: the first value stays, every other
//                              becomes ((v[x] >> 1) - (v[x-1] >> 1) + 32768) mod 65536.
//                              Lossy: restored values take their lowest bit from the
//                              row's first value.
//   RZ_COMPRESS_DCT         4  three colour planes; every full 8 x 8 block holds its
//                              quantised DCT-II coefficients (u = column, v = row of the
//                              block), trunc(F / 64 + 32767.5) clamped to 0..65534. The
//                              strips outside full blocks keep plain values. Lossy by a
//                              few units in smooth areas.
//   RZ_COMPRESS_DCTZIGZAG   8  as 4, then each plane regrouped: coefficient k (JPEG
//                              zigzag order) of every block (blocks row-major) for
//                              k = 0..63, then the right strip (rows 0..Hb-1, columns
//                              Wb..W-1), then the bottom strip (rows Hb..H-1). Lossy as 4.
// Steps 4 and 8 each start from an interleaved picture; callers never request both.
//
// Files written today use 8; project files without a stored save mode are read with 3.
#pragma once

#include "core/RZ_types.h"

#define RZ_COMPRESS_BYTEPLANES 1
#define RZ_COMPRESS_ROWDELTAS 2
#define RZ_COMPRESS_DCT 4
#define RZ_COMPRESS_DCTZIGZAG 8

// Transforms `source` into `destination` (both width x height RGB16 pictures; they may be
// the same buffer for an in-place transform, otherwise they must not overlap). Steps whose
// bits are not set are skipped; flags 0 copies. Allocates one 6 x width x height byte
// working copy when a bit other than 2 is set.
// Returns RZ_OK; RZ_ERR_NOMEMORY when the working copy cannot be allocated, before
// anything is written (the destination then holds nothing of the transform and must not
// be stored); RZ_ERR_NOBUFFER for a null buffer. A width or height of 0 or less does
// nothing. Keeps no state: any number of calls may run at once on different pictures.
int RZ_UI_ConvertToCompress(const unsigned short* source, unsigned short* destination,
                            int width, int height, int flags);

// Reverses RZ_UI_ConvertToCompress with the same flag word, from `source` into
// `destination` (same buffer allowed). Results and allocation as the forward transform;
// on RZ_ERR_NOMEMORY nothing is written, so no step is ever reversed that was not.
int RZ_UI_ConvertFromCompress(const unsigned short* source, unsigned short* destination,
                              int width, int height, int flags);

// In-place forms: the picture is transformed (or restored) where it lies.
inline int RZ_UI_ConvertToCompress(unsigned short* picture, int width, int height, int flags)
{
    return RZ_UI_ConvertToCompress(picture, picture, width, height, flags);
}
inline int RZ_UI_ConvertFromCompress(unsigned short* picture, int width, int height, int flags)
{
    return RZ_UI_ConvertFromCompress(picture, picture, width, height, flags);
}

// Codes every full 8 x 8 block of the one-channel plane `source` (width x height values,
// row-major) into the same block of `destination`; other destination values stay
// untouched. Does nothing when height < 8 or width < 8. Two passes: integer row sums with
// cosines in 11 fraction bits, then single-precision column sums. source and destination
// must be different planes. No allocation, no state.
void Dct(const unsigned short* source, unsigned short* destination, int width, int height);

// Decodes every full block of the coded plane `source` into `destination` (values rounded
// to the nearest integer and clamped to 0..65535); other destination values stay untouched.
// source and destination must be different planes. No allocation, no state.
void IDct(const unsigned short* source, unsigned short* destination, int width, int height);
