// LZW compression of a TIFF's strips on every core. FreeImage hands its TIFF encoder one
// scanline after another on one thread, and LZW over a full-size 16-bit picture is most of
// the time a save takes. So the picture is encoded uncompressed, and the strips are then
// compressed here side by side in the global thread pool: the file a reader gets is the
// one FreeImage's LZW save gives (same directories and tags, Compression 5, horizontal
// differencing for integer samples, none for floating point), strip by strip.
#pragma once

#include <QByteArray>

#include <functional>

// The little-endian, uncompressed TIFF `tiff` (FreeImage's output with TIFF_NONE) with every
// strip of every directory (the main chain and the sub-directories FreeImage writes the
// thumbnail into) compressed with LZW, Compression set to 5 and Predictor to 2 for 8- and
// 16-bit integer samples, 1 otherwise. The values of the other tags are copied, so the
// directories are laid out afresh. `accepted`, when given, is called once the file is
// found rewritable, before any strip is compressed (from then on the result is the
// rewritten file or, past 4 GB, a failure); `sourceDone` once every strip is compressed,
// before the new file is put together: the caller may free `tiff`'s bytes then (the
// function no longer reads them).
// Empty when the file holds something this does not rewrite: another byte order, a
// compressed or tiled or planar picture, samples other than 8, 16 or 32 bits, strips whose
// sizes do not match the picture, the EXIF, GPS or JPEG offsets of another writer, or a
// result over 4 GB. The caller then lets the encoder compress. Any thread; uses the
// global thread pool.
QByteArray CompressTiffStripsLzw(const QByteArray& tiff, const std::function<void()>& accepted = {},
                                 const std::function<void()>& sourceDone = {});

// One strip's bytes LZW-coded as TIFF reads them: a Clear code first, codes of 9 to 12
// bits written from the most significant bit, the width growing one code early, a Clear
// when the table holds 4094 entries, the end-of-information code last.
QByteArray LzwEncodeStrip(const unsigned char* data, qsizetype size);
