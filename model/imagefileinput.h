// Image file input: every image file of the program is read through these functions
// around FreeImage: format detection, bitmap load, whole-picture load with the program's
// format rules, loaders that scale a picture into a caller's 16-bit buffer, and the turn
// of a loaded bitmap by its EXIF orientation.
//
// Every decode of a file goes through the decoder program (model/imagedecoder.h): the
// format and the header first, then the size checks below, then the picture under a
// memory limit taken from its header. A file refused on the way posts its reason, naming
// the file, to category 1 of the open progress scope (level 2); FreeImage's warnings
// during a decode are posted there at level 1.
//
// Paths: the decoder opens a path's bytes (nevko::platform::encodeFileName: UTF-8, and
// the original bytes of a name that is not UTF-8), so paths with any characters
// (backslashes, quotes, spaces, non-ASCII letters, Latin-1 bytes) are read in place.
//
// Memory: every picture decode reserves its estimate (the program's picture and the
// decoder's copies) before it starts and hands it back when it ends; a decode waits while
// other decodes hold the memory it needs, and is refused with "Nicht genug
// Arbeitsspeicher" when it does not fit alone. A file that cannot hold its picture, or
// ends inside it, is refused as "Datei unvollständig oder beschädigt".
//
// Threading: no state of their own; safe to call from load, batch and job threads. The
// progress reports go to the open progress scope and do nothing when none is open. The
// EXIF turn reads the option snapshot IExposure::sm_Options, never a widget.
#pragma once

#include "decoder/decodecore.h"

#include <FreeImage.h>

#include <QString>

#include <cstdint>

// Largest width and height of a picture that is decoded.
inline constexpr unsigned kMaxImageSide = nevko::decode::kMaxDecodeSide;

// What a header-only read tells of an image file.
struct SImageHeader {
    int format = -1;                     // FREE_IMAGE_FORMAT
    FREE_IMAGE_TYPE type = FIT_UNKNOWN;
    unsigned width = 0, height = 0, bpp = 0;
};

enum class EImageOpen {
    Ok,
    NotAnImage,  // no format the program opens (the caller says so)
    Refused      // unreadable, too large or the decoder failed; the reason was posted
};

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
// FreeImage format from the file contents (size hint unused; callers pass 0), among the
// formats the program opens; -1 when unknown or unreadable. Asks the decoder.
int RZ_FreeImage_GetFileType(const QString& path, int size);
// FreeImage_Load with these flags through the decoder, after the header and the size
// checks (none for a header-only load, FIF_LOAD_NOPIXELS); the caller owns (unloads) the
// bitmap; null on failure, with the reason posted. A JPEG loaded with JPEG_EXIFROTATE comes
// back upright with its orientation tag set to "top, left side", so the EXIF turn below
// does not turn it a second time.
FIBITMAP* RZ_FreeImage_Load(int format, const QString& path, int flags);

// Memory a picture may still take: the engine's usable memory, at most what the system
// has available now and what the process's address-space limit leaves (bytes).
std::uint64_t ImageMemoryBudget();
// Reads format (detected when `format` is -1) and header of a file through the decoder.
// Refused (the reason posted when `report`) or NotAnImage (nothing posted) when it cannot.
// A file's header is asked of the decoder once while the file stays as it is (see
// ForgetImageHeaders), so a quiet read ahead of the load costs no second decode.
EImageOpen ReadImageHeader(const QString& path, int format, SImageHeader* header, bool report = true);
// The checks before decoding: a side above kMaxImageSide, or a decoded bitmap plus its
// 16-bit copy above ImageMemoryBudget, refuses the file (false, reason posted).
bool CheckImageHeader(const QString& path, const SImageHeader& header);
// Opens an image file the way every picture of a series is opened: header, checks, then
// the picture (JPEG accurate and turned upright by FreeImage, RAW fully decoded, others
// plain). With `previewLuminance`, a RAW file's embedded preview is measured first (its
// average luminance 0..1; -1 for other formats and when it cannot be measured). Null
// with the outcome when it cannot; without `load` only header and checks run (null, Ok
// for a file that would open).
FIBITMAP* OpenImageFile(const QString& path, bool load, float* previewLuminance,
                        EImageOpen* outcome);

// Opens an image file of any supported kind (JPEG turned upright by FreeImage, RAW fully
// decoded) through OpenImageFile; a file of no supported format posts "Datei ist kein
// Bild". With `brightness` given, a RAW file's embedded preview is measured first and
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
