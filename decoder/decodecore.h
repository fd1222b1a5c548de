// Decoding core of image files from outside: the formats the program opens, format
// detection restricted to them, and one decode (header only or whole picture) through
// FreeImage with Qt's image reader as the fallback where FreeImage refuses valid files.
//
// Linked into the decoder program nevko-decode, which runs it on outside input behind
// process limits, and into the model for in-process decoding (a test and benchmark
// setting). Holds no state of the program; the message collector is per thread, so
// several threads may decode at once in one process.
#pragma once

#include <FreeImage.h>

#include <QByteArray>

#include <cstdint>
#include <string>
#include <vector>

namespace nevko::decode {

// True for the FreeImage formats of the program's open filter: JPEG, JPEG 2000, TIFF,
// JPEG XR, BMP, PNG, PSD, PCX, TARGA, OpenEXR, Radiance HDR, PFM, camera RAW, Photo CD,
// PPM (plain and raw) and the "others" Koala, IFF/LBM, PICT and SGI.
bool IsOpenFilterFormat(int format);

// Disables every FreeImage plug-in outside the open filter in this process (the decoder
// program calls it once at start; the program itself keeps all plug-ins for saving).
void EnableOpenFilterPluginsOnly();

// Format of the file open at descriptor `file` (read from its start; the descriptor stays
// open): by contents among the open-filter formats (in FreeImage's own order), else by the
// extension of `name` (the file's name, for its extension only) when that names one of
// them; -1 when neither.
int DetectImageFormat(int file, const QByteArray& name);

// Decodes the file open at descriptor `file` (read from its start; the descriptor stays
// open) in `format` with FreeImage's load flags `flags` (FIF_LOAD_NOPIXELS for the header
// only). When FreeImage refuses a valid file of a format that Qt's image reader also reads
// (BMP with the newer headers), Qt's reader decodes it, with at most `qtAllocationLimitMB`
// megabytes for its picture. FreeImage's messages during the call are appended to
// `warnings` (may be null). Returns the bitmap (caller unloads) or null. Opens no file.
FIBITMAP* DecodeImage(int file, int format, int flags, int qtAllocationLimitMB,
                      std::vector<std::string>* warnings);

// Runs once what the decoders load or set up on first use (the first thread of the
// process, Qt's list of image plug-ins and its BMP reader), so that a process that may
// open no files and install no signal handlers after its start-up still decodes every
// format.
void PrepareDecoding();

// Bytes of picture memory a decode of a width x height x bpp header needs (one
// bitmap of FreeImage's row pitch).
std::uint64_t BitmapBytes(unsigned width, unsigned height, unsigned bpp);

}  // namespace nevko::decode
