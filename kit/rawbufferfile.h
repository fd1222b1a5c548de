// Raw buffer files: one pixel buffer per file, and the bulk writer and reader that store or
// restore many buffers at once on worker threads.
//
// File layout written here (all new files):
//   bytes 0..3   "NVKB"
//   byte  4      layout version, 1
//   byte  5      flags: bit 0 set = the payload is compressed; other bits 0
//   bytes 6..7   0
//   bytes 8..15  number of uncompressed payload bytes, 64-bit little-endian
//   then         the payload: the buffer as it lies in memory (rows top to bottom, channels
//                interleaved, 16-bit values little-endian), or a zlib stream (RFC 1950) of it
// Because the file says whether it is compressed, changing the buffer compression setting
// between saving and loading cannot corrupt a project. Files without the header (the bare
// buffer, or Qt's qCompress layout: a 4-byte big-endian byte count and a zlib stream) are
// still read; their kind is recognised from the content.
#pragma once

#include <QString>

#include <cstddef>

namespace Helper
{

// Results of one raw buffer file operation.
enum ERawBufferResult
{
    RAWBUFFER_OK = 0,
    RAWBUFFER_OPEN_FAILED = 1,       // the file could not be opened (missing, no access)
    RAWBUFFER_WRITE_FAILED = 2,      // writing or finishing the file failed (disk full)
    RAWBUFFER_READ_FAILED = 3,       // reading the file failed
    RAWBUFFER_SHORT = 4,             // the file holds fewer bytes than the buffer needs
    RAWBUFFER_CORRUPT = 5,           // the header or the compressed stream is damaged
    RAWBUFFER_INVALID_ARGUMENT = 6,  // null data for a non-empty buffer, or a bad size
    RAWBUFFER_NO_MEMORY = 7          // a work buffer could not be allocated
};

// Writes bytes bytes from data to path in the layout above, compressed at zlib level level
// (0..9) when compress is set. The file is replaced only when it was written completely, so
// a failed write (such as a full disk) keeps an earlier file. Returns an ERawBufferResult.
// Allocates a small output window; safe to run in parallel for different paths.
int SaveRawBufferFile(const QString& path, const void* data, std::size_t bytes, bool compress,
                      int level);

// Reads the file at path into destination, which receives exactly bytes bytes. A missing
// file, a file that holds fewer bytes than that, or a damaged one fails and leaves the
// destination untouched (only an operating-system read error in the middle of an
// uncompressed payload can leave it partly written). A file holding more bytes gives its
// first bytes bytes. Returns an ERawBufferResult. Allocates a work buffer of bytes bytes for
// compressed files; safe to run in parallel for different paths and destinations.
int LoadRawBufferFile(const QString& path, void* destination, std::size_t bytes);

// Writes count raw buffer files: entry i takes paths[i], data[i] and widths[i] x heights[i] x
// bytesPerPixel[i] bytes. Entries with a null data pointer are skipped. Compression follows
// the engine's buffer compression mode and compression level at the moment of the call.
// Jobs run on worker threads (several at once while the engine's multithreading mode is on,
// as many as memory allows for buffers of the first entry's size at 6 bytes per pixel, at
// most 32) and the call returns when all have finished; the caller must not touch the
// buffers meanwhile. Returns -2 without writing when any array pointer is null, else the
// number of entries that failed (0 on success). Prints "MT_SaveDataBuffer - Error:<result>
// - Time: <ms> ms".
int MT_SaveDataBuffer(int count, QString* paths, unsigned char** data, int* widths,
                      int* heights, int* bytesPerPixel);

// Reads count raw buffer files back into the caller's buffers, which must already have the
// full size; same arguments, threads and result as MT_SaveDataBuffer. A missing, short or
// damaged file counts as a failed entry and leaves its buffer untouched. Prints
// "MT_LoadDataBuffer - Error:<result> - Time: <ms> ms".
int MT_LoadDataBuffer(int count, QString* paths, unsigned char** data, int* widths,
                      int* heights, int* bytesPerPixel);

}  // namespace Helper
