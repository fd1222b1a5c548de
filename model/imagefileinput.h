// Image file input: every image file of the program is read through these functions
// around FreeImage: format detection, bitmap load, whole-picture load with the program's
// format rules, loaders that scale a picture into a caller's 16-bit buffer, and the turn
// of a loaded bitmap by its EXIF orientation.
//
// Paths: backslashes are read as slashes. FreeImage on Linux opens the UTF-8 bytes of a
// path directly, so paths with any characters are read in place (no temporary copies).
//
// Threading: no state of their own; safe to call from load, batch and job threads. The
// progress reports go to the open progress scope and do nothing when none is open. The
// EXIF turn reads the option snapshot IExposure::sm_Options, never a widget.
#pragma once

#include <FreeImage.h>

#include <QString>

// Result codes of the buffer loaders.
enum EImageLoadResult {
    IMAGELOAD_OK = 0,
    IMAGELOAD_UNREADABLE = -1,   // picture could not be read (or scratch not allocated)
    IMAGELOAD_NO_BUFFER = -2,    // no target buffer given
    IMAGELOAD_BAD_SIZE = -7,     // target width or height below 1
    IMAGELOAD_EMPTY_PATH = -8    // empty path
};

// FreeImage format from the file name's extension; -1 (FIF_UNKNOWN) when unknown.
int RZ_FreeImage_GetFIFFromFilename(const QString& path);
// FreeImage format from the file contents (size hint passed on; callers pass 0); -1 when
// unknown or unreadable.
int RZ_FreeImage_GetFileType(const QString& path, int size);
// FreeImage_Load with these flags; the caller owns (unloads) the bitmap; null on failure.
// A JPEG loaded with JPEG_EXIFROTATE comes back upright with its orientation tag set to
// "top, left side", so the EXIF turn below does not turn it a second time.
FIBITMAP* RZ_FreeImage_Load(int format, const QString& path, int flags);

// Opens an image file of any supported kind (JPEG turned upright by FreeImage, RAW fully
// decoded). With `brightness` given, a RAW file's embedded preview is measured first and
// its average luminance 0..1 stored there; otherwise (and for every other format, and
// for unreadable files) -1 is stored. Returns the bitmap (caller unloads) or null.
FIBITMAP* LoadImageToFiBitmap(const QString& path, float* brightness = nullptr);

// Loads the picture scaled to w x h (Catmull-Rom) into a 16-bit grey buffer of w x h
// values ((R + G + B) / 3), inside a progress scope titled "Bild einladen".
// Result: EImageLoadResult; the buffer is untouched unless 0 is returned.
int LoadImageToGrey16Buffer(const QString& path, int w, int h, unsigned short* buffer);

// Loads the picture scaled to w x h into an interleaved 16-bit RGB buffer of w x h pixels;
// the source size (before scaling) goes through srcW / srcH when given. With showProgress
// a progress scope titled "Bild einladen" is open for the load.
int LoadImageToRGB48Buffer(const QString& path, int w, int h, unsigned short* buffer,
                           int* srcW = nullptr, int* srcH = nullptr, bool showProgress = false);

// Size of the picture (decodes it whole); nothing happens for an empty path or an
// unreadable file.
void GetImageResolution(const QString& path, int* w, int* h);

// Turns a bitmap upright by its EXIF orientation ("right side, top" a clockwise quarter
// turn, "left side, bottom" an anticlockwise one,
// "bottom, right side" 180) when `autoRotate` is on. Returns the bitmap to use from now
// on: a turned bitmap replaces (and unloads) the original. Null stays null.
FIBITMAP* RotateFreeImageByExifOrientation(FIBITMAP* bitmap, bool autoRotate);
// As above with the "automatische Drehung" value of the option snapshot.
FIBITMAP* RotateFreeImageByExifOrientation(FIBITMAP* bitmap);
