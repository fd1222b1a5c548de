// The IPTC block of a TIFF that FreeImage encoded: with the libtiff of this platform
// FreeImage's writer keeps only a quarter of the block (it passes a byte count where
// libtiff counts 32-bit words). RestoreTiffIptc puts the whole block back.
#pragma once

#include <QByteArray>
#include <QList>

#include <FreeImage.h>

// The TIFF file `tiff` with the IPTC entry (tag 33723) of every directory (the picture's
// and its thumbnail's) pointing at the complete IPTC block of `bitmap` (appended at the
// end of the file); empty when the bitmap has no IPTC tags, the file has no such entry or
// is not a readable TIFF (the caller keeps its bytes). Pure function, any thread.
QByteArray RestoreTiffIptc(const QByteArray& tiff, FIBITMAP* bitmap);
