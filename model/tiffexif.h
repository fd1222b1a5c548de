// The camera data (EXIF) of a TIFF that FreeImage encoded. FreeImage's TIFF encoder looks
// the main-directory EXIF tags up in libtiff's table of the main directory, which with the
// libtiff of this platform no longer holds the EXIF tags: it prints 58 lines "TIFFFieldWithTag:
// Internal error, unknown tag ..." and writes none of them, and it never writes the EXIF
// and GPS sub-directories. So the main-directory tags are held back from the encoder
// (CHeldTiffMainTags) and AddTiffExif writes all of them afterwards, in the form TIFF
// readers expect: the descriptive tags (make, model, date, ...) in the picture's directory,
// the EXIF and GPS tags in their own directories pointed at from it.
#pragma once

#include <QByteArray>

#include <vector>

#include <FreeImage.h>

// Takes the EXIF_MAIN tags out of a bitmap for the time of an encode and puts them back.
class CHeldTiffMainTags
{
public:
    explicit CHeldTiffMainTags(FIBITMAP* bitmap);
    ~CHeldTiffMainTags();
    CHeldTiffMainTags(const CHeldTiffMainTags&) = delete;
    CHeldTiffMainTags& operator=(const CHeldTiffMainTags&) = delete;

    const std::vector<FITAG*>& Tags() const { return m_Tags; }

private:
    FIBITMAP* m_pBitmap;
    std::vector<FITAG*> m_Tags;  // clones, owned
};

// The little-endian TIFF file `tiff` with a new picture directory that adds to the first
// one the descriptive tags among `mainTags` (ImageDescription, Make, Model, Software,
// DateTime, Artist, HostComputer, DocumentName, Copyright) it does not hold yet, and the
// pointers to an EXIF directory (the bitmap's EXIF_EXIF tags; PixelXDimension and
// PixelYDimension the bitmap's size; no maker note, which points into the source file)
// and a GPS directory (its EXIF_GPS tags), appended at the end. Empty when there is
// nothing to add or the file is not a readable little-endian TIFF (the caller keeps its
// bytes). Pure function, any thread.
QByteArray AddTiffExif(const QByteArray& tiff, FIBITMAP* bitmap, const std::vector<FITAG*>& mainTags);
