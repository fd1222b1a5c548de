// The loader's side of image decoding: every image file from outside is decoded by the
// helper program nevko-decode (see decoder/), which runs behind an address-space limit, a
// processor-time limit and a wall-clock timeout; the bitmap it describes is rebuilt here
// (palette, ICC profile, every metadata tag) over the pixel rows the decoder wrote, which
// stay where they are (decoder/pixelblock.h), so callers above see the bitmap an
// in-process FreeImage_Load would give. The file is opened here and handed to
// the decoder as a descriptor: the decoder is confined and opens no file itself. A decoder that crashes, is killed,
// times out or answers garbage costs only its file.
//
// Decoders are kept in a small pool and reused across files, one per thread that decodes
// at a time. Every function here is safe to call from several threads at once.
//
// Files that only Qt's reader reads (BMP with the V4/V5 headers) go on to the helper
// program nevko-decode-qt beside nevko-decode (nevko-decode itself starts without Qt), in a
// pool of its own.
//
// Finding the decoder: the environment variable NEVKO_DECODER, else the path set with
// SetDecoderPath, else "nevko-decode" in the running program's folder (the installed
// layout), else in a "decoder" folder one to three levels up (the build tree: build/app,
// build/tests, build/bench and build/tests/gui find build/decoder). A missing decoder is an error at start-up (CheckDecoderAvailable), never
// a silent switch to in-process decoding.
#pragma once

#include <FreeImage.h>

#include <QString>
#include <QStringList>

#include <cstdint>

// Limits of one decode. Defaults: memory from the picture's header (four times its bitmap
// plus a margin), never above the memory available; 30 s per file.
struct SDecodeLimits {
    int timeoutMs = 30000;                            // wall clock per request
    int cpuSeconds = 30;                              // processor time per request
    std::uint64_t headerBytes = std::uint64_t(512) << 20;  // memory of a header read
    std::uint64_t marginBytes = std::uint64_t(512) << 20;  // added to a picture's memory
    unsigned pictureFactor = 4;                       // times the decoded bitmap's bytes
};
void SetDecodeLimits(const SDecodeLimits& limits);
SDecodeLimits GetDecodeLimits();

// Decoding in the helper processes (the default) or in this process (tests and the
// benchmark's comparison only: no limits, no isolation).
enum class EDecodeMode { Helper, InProcess };
void SetDecodeMode(EDecodeMode mode);
EDecodeMode GetDecodeMode();

// Decoder program to use ahead of the search by folder (empty: search).
void SetDecoderPath(const QString& path);
// The decoder program found (see above); empty when there is none.
QString FindDecoder();
// True when the decoder program exists and answers; otherwise false with the message for
// the user in *problem. Start-up calls it. Always true in in-process mode.
bool CheckDecoderAvailable(QString* problem);
// Ends every idle decoder of the pool (the next decode starts fresh ones).
void ShutDownDecoders();
// Starts decoders in the background until `count` (at most the pool's size: the usable
// processors, at least 2) are idle or starting, so that their start-up runs beside the
// caller's work; a decode that finds none idle waits for one being started. Nothing in
// in-process mode. Returns at once.
void PrestartDecoders(int count);
// PrestartDecoders with the number a series load decodes with at once: one per usable
// processor (nevko::platform::usableProcessorCount), so that the decoders are ready when the
// user has picked the files. Windows call it when a dialog that picks pictures for a merge
// is about to show, and once in the background after start-up.
void PrestartLoaderDecoders();
// Every idle decoder hands back the pixel memory it still holds (a loader calls it when its
// batch is in). A decoded picture's memory leaves with the picture and the decoder gets an
// empty one, so this frees little today; it stays so that no idle decoder keeps
// picture-sized memory while the pictures are worked on.
void ReleaseIdleDecoderMemory();
// Decoder processes started so far (for tests of the pool).
int DecodersStarted();
// Decoders waiting idle in the pool of nevko-decode, ready for the next file (for tests).
int IdleDecoders();
// Header reads (FIF_LOAD_NOPIXELS) asked of a decoder so far (for tests of the callers).
int HeaderReadsAsked();

// True when the pool's decoder runs confined (the kernel accepted its system-call filter,
// see decoder/confinement.h); false in in-process mode or without a decoder.
bool DecoderConfined();

// Test hook: the next picture request (not a header read) of this process makes its
// decoder crash (1), spin until a limit ends it (2) or open the file by its name (3).
void SetDecodeTestHook(std::uint32_t hook);

enum class EDecodeStatus {
    Ok,
    NotAnImage,   // no format of the open filter
    Unreadable,   // the decoder could not read the file
    Failed        // the decoder crashed, was ended by a limit or answered garbage
};

struct SDecodeResult {
    EDecodeStatus status = EDecodeStatus::Unreadable;
    FIBITMAP* bitmap = nullptr;  // caller unloads; header only for FIF_LOAD_NOPIXELS
    int format = -1;             // FreeImage format (detected when asked with -1)
    QString reason;              // why it failed (untranslated detail or translated text)
    QStringList warnings;        // FreeImage's messages during the decode
    std::uint32_t problem = 0;   // nevko::decode::EDecodeProblem of a refused file
};

// Header reads (flags FIF_LOAD_NOPIXELS, memoryBytes 0) are remembered for the last files
// while a file keeps its size, time and inode: a file's header is asked of a decoder once
// however many callers read it. Changing the limits, the mode or the decoder forgets them.
void ForgetImageHeaders();

// Decodes one file: format -1 detects it first (among the open-filter formats); flags are
// FreeImage's load flags. memoryBytes is what the decode may take (0: the header limit).
// `path` is the file name as Qt holds it; the file opened is its bytes
// (nevko::platform::encodeFileName), so names that are not UTF-8 open too.
SDecodeResult DecodeImageFile(const QString& path, int format, int flags,
                              std::uint64_t memoryBytes);
