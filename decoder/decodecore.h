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

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace nevko::decode {

// Largest width and height of a picture the program decodes.
inline constexpr unsigned kMaxDecodeSide = 16383;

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
int DetectImageFormat(int file, const std::string& name);

// Why a decode gave no bitmap, where the file itself is the reason.
enum EDecodeProblem : std::uint32_t {
    kProblemNone = 0,
    kProblemIncomplete = 1,  // the file is too short for its picture or ends inside its data
    kProblemMemory = 2,      // the decode ran out of the memory it was allowed
    kProblemNeedsFallback = 3,  // FreeImage refused it and only the fallback reader may read it
};

// The fallback reader: decodes the open C stream `file` (positioned at the file's start)
// in the reader's format `format` ("bmp"), with FreeImage's load flags `flags` and at most
// `limitMB` megabytes for its picture, into a FreeImage bitmap (caller unloads) or null;
// its complaints go to `warnings` (may be null).
using FallbackDecoder = FIBITMAP* (*)(FILE* file, const char* format, int flags, int limitMB,
                                      std::vector<std::string>* warnings);

// Sets the fallback reader of this process (null: none). Any thread, before or between
// decodes.
void SetFallbackDecoder(FallbackDecoder decoder);

// Decodes the file open at descriptor `file` (read from its start; the descriptor stays
// open; no file is opened) in `format` with FreeImage's load flags `flags` (FIF_LOAD_NOPIXELS
// for the header only). When FreeImage refuses a file of a format that the fallback reader
// also reads (BMP with the newer headers), the process's fallback reader decodes it, with
// at most `qtAllocationLimitMB` megabytes for its picture; a process without one returns
// null with `problem` kProblemNeedsFallback. FreeImage's and the fallback's messages
// during the call are appended to `warnings` (may be null).
//
// A picture is believed only when the file can hold it: a header whose picture needs more
// bytes than the file has (MinimumFileBytes) is refused, and a whole decode is checked so
// before it starts; a decode that read past the end of the file (the reader asked for
// bytes and got none), whose PCX or RLE TGA run lengths end before the picture does, or
// that reports truncated data, is refused. Those refusals, and a decode
// that ran out of memory, set `problem` (may be null) and add the reason to `warnings`.
// Returns the bitmap (caller unloads) or null.
FIBITMAP* DecodeImage(int file, int format, int flags, int qtAllocationLimitMB,
                      std::vector<std::string>* warnings, std::uint32_t* problem = nullptr);

// Smallest file (bytes) that can hold a width x height picture of `bpp` bits per pixel in
// `format`: the whole data for uncompressed storage, the data over the codec's best ratio
// for compressed storage; 0 where no bound holds (JPEG, JPEG 2000, JPEG XR, OpenEXR, RAW,
// Photo CD, Koala). `head` holds the file's first bytes (the storage kind is read there).
std::uint64_t MinimumFileBytes(int format, const std::string& head, unsigned width, unsigned height,
                               unsigned bpp);

// Width, height and component count from the frame header of the JPEG file open at
// descriptor `file` (read from its start; it stays open); false when the file has none
// before its first scan.
bool ReadJpegFrame(int file, unsigned* width, unsigned* height, unsigned* components);

// True for a message of a decode that ran out of memory.
bool IsMemoryMessage(const std::string& text);

// Runs once what the decoders set up on first use (the first thread of the process), so
// that a process that may install no signal handlers after its start-up still decodes
// every format (the fallback reader has its own, PrepareQtFallback).
void PrepareDecoding();

// Bytes of picture memory a decode of a width x height x bpp header needs (one
// bitmap of FreeImage's row pitch).
std::uint64_t BitmapBytes(unsigned width, unsigned height, unsigned bpp);

}  // namespace nevko::decode
