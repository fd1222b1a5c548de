// The decoder's protocol: requests from the loader to nevko-decode and the answers, and
// the description of a decoded bitmap (everything of a FIBITMAP that callers read: type,
// size, bit depth, masks, palette, transparency, background, resolution, ICC profile and
// every metadata tag) with which the loader rebuilds it in its own process.
//
// Transport: one stream socket per decoder. Every message is a 4-byte little-endian byte
// count and that many bytes. A decode request carries the file, opened for reading by the
// loader, as a descriptor: the decoder opens no file itself. A picture's pixels (FreeImage's rows, bottom-up, each
// FreeImage_GetPitch bytes apart, the layout of a bitmap FreeImage allocates) lie at the
// start of the decoder's pixel memory, a memfd the loader made, sealed against shrinking
// (so reading it can never fault), that the decoder grows as needed; the answer says how
// many bytes. The header-only answer has none. The loader keeps the memory of a picture
// as that picture's pixels (see pixelblock.h) and hands the decoder a fresh memfd for its
// next file (kRequestPixelMemory).
//
// Every reader of a message checks each count and size against the bytes it holds: a
// decoder that answers garbage gives a refused file, never a wrong read.
#pragma once

#include <FreeImage.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// FreeImage's header-only allocation: exported by the library, declared only in its
// internal headers.
extern "C" {
FIBITMAP* DLL_CALLCONV FreeImage_AllocateHeader(BOOL header_only, int width, int height, int bpp,
                                                unsigned red_mask, unsigned green_mask,
                                                unsigned blue_mask);
FIBITMAP* DLL_CALLCONV FreeImage_AllocateHeaderT(BOOL header_only, FREE_IMAGE_TYPE type,
                                                 int width, int height, int bpp,
                                                 unsigned red_mask, unsigned green_mask,
                                                 unsigned blue_mask);
}

namespace nevko::decode {

inline constexpr std::uint32_t kProtocolVersion = 4;
// Largest message (the description of a bitmap: metadata and ICC profile).
inline constexpr std::uint32_t kMaxMessageBytes = 64u << 20;

enum ERequest : std::uint32_t {
    kRequestHello = 1,    // answer: version and the kHello* flags in its format
    kRequestDecode = 2,   // detect (format < 0) and decode the file sent with the request
    kRequestQuit = 3,     // end the decoder
    // The memfd sent with the request becomes the decoder's pixel memory in place of the
    // one it had (which it unmaps and closes); answer: status only.
    kRequestPixelMemory = 4,
};

// Test hooks of a decode request (bits of SRequest::testHook).
enum ETestHook : std::uint32_t {
    kTestHookNone = 0,
    kTestHookCrash = 1,   // the decoder aborts before it answers
    kTestHookHang = 2,    // the decoder spins until a limit ends it
    kTestHookOpenFile = 3,  // the decoder opens the file by its name (its confinement ends it)
};

// Flags of the greeting's answer (in its format field).
enum EHelloFlags : std::int32_t {
    kHelloSanitized = 1,  // built with the address sanitizer: no address-space limit
    kHelloConfined = 2,   // runs confined (the kernel accepted its system-call filter)
};

struct SRequest {
    std::uint32_t kind = kRequestDecode;
    std::int32_t format = -1;        // FreeImage format; -1: the decoder detects it
    std::int32_t flags = 0;          // FreeImage load flags
    std::uint64_t memoryBytes = 0;   // address space the decode may add; 0: no limit
    // The same for a header read of a format whose headers FreeImage reads only with the
    // whole picture (SGI, PICT, IFF, Koala; FreeImage also names JPEG 2000).
    std::uint64_t wholeBytes = 0;
    std::uint32_t cpuSeconds = 0;    // processor time of the decode; 0: no limit
    std::uint32_t testHook = kTestHookNone;
    // UTF-8 bytes of the file's name, for detection by its extension only: the file itself
    // comes with the request as a descriptor (SCM_RIGHTS).
    std::string path;
};

enum EAnswer : std::uint32_t {
    kAnswerOk = 0,
    kAnswerNotAnImage = 1,   // no format of the open filter
    kAnswerUnreadable = 2,   // the decoder could not read the file
    kAnswerBadRequest = 3,
};

struct SAnswer {
    std::uint32_t status = kAnswerUnreadable;
    std::int32_t format = -1;
    std::uint32_t problem = 0;          // EDecodeProblem of a refused file (decodecore.h)
    std::vector<std::string> warnings;  // FreeImage's messages during the decode
    std::string bitmap;                 // EncodeBitmap's description; empty unless ok
    std::uint64_t pixelBytes = 0;       // bytes in the pixel memory; 0 header only
};

std::string EncodeRequest(const SRequest& request);
bool DecodeRequest(const std::string& message, SRequest* request);
std::string EncodeAnswer(const SAnswer& answer);
bool DecodeAnswer(const std::string& message, SAnswer* answer);

// Description of a bitmap (all but its pixels).
std::string EncodeBitmap(FIBITMAP* bitmap);
// Bytes of the pixel rows of a bitmap: height x FreeImage_GetPitch.
std::uint64_t PixelBytes(FIBITMAP* bitmap);
// Copies the pixel rows into `out` (PixelBytes bytes, rows FreeImage_GetPitch apart).
void CopyPixelsOut(FIBITMAP* bitmap, unsigned char* out);

// Rebuilds a bitmap from its description and, unless `pixels` is null (header only), its
// pixel rows of exactly `pixelBytes` bytes, copied into the bitmap. Null, with the reason
// in `error`, when the description is damaged or does not fit the bytes.
FIBITMAP* RebuildBitmap(const std::string& description, const unsigned char* pixels,
                        std::uint64_t pixelBytes, std::string* error);
// The same over `pixels` without a copy: the bitmap's rows are those bytes, which must
// outlive it (FreeImage_Unload leaves them alone).
FIBITMAP* RebuildBitmapOver(const std::string& description, unsigned char* pixels,
                            std::uint64_t pixelBytes, std::string* error);

}  // namespace nevko::decode
