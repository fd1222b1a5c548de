// LZW strips compressed side by side: libtiff (through FreeImage) reads the rewritten
// files back to the very pixels, the tags say LZW with the predictor FreeImage's own LZW
// save gives, and the code stream follows TIFF's rules up to its end code.
#include "model/tifflzw.h"
#include "model/tiffbytes.h"

#include <gtest/gtest.h>

#include <FreeImage.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace {

using tiffbytes::Get16;
using tiffbytes::Get32;

QByteArray EncodeToMemory(FIBITMAP* bitmap, int flags)
{
    FIMEMORY* memory = FreeImage_OpenMemory();
    BYTE* data = nullptr;
    DWORD size = 0;
    QByteArray bytes;
    if (FreeImage_SaveToMemory(FIF_TIFF, bitmap, memory, flags) &&
        FreeImage_AcquireMemory(memory, &data, &size))
        bytes = QByteArray(reinterpret_cast<const char*>(data), int(size));
    FreeImage_CloseMemory(memory);
    return bytes;
}

FIBITMAP* Decode(const QByteArray& file)
{
    FIMEMORY* memory = FreeImage_OpenMemory(reinterpret_cast<BYTE*>(const_cast<char*>(file.constData())),
                                            DWORD(file.size()));
    FIBITMAP* b = FreeImage_LoadFromMemory(FIF_TIFF, memory, 0);
    FreeImage_CloseMemory(memory);
    return b;
}

bool SamePixels(FIBITMAP* a, FIBITMAP* b)
{
    if (!a || !b || FreeImage_GetImageType(a) != FreeImage_GetImageType(b) ||
        FreeImage_GetWidth(a) != FreeImage_GetWidth(b) || FreeImage_GetHeight(a) != FreeImage_GetHeight(b) ||
        FreeImage_GetBPP(a) != FreeImage_GetBPP(b))
        return false;
    const unsigned rowBytes = FreeImage_GetLine(a);
    for (unsigned y = 0; y < FreeImage_GetHeight(a); ++y)
        if (std::memcmp(FreeImage_GetScanLine(a, int(y)), FreeImage_GetScanLine(b, int(y)), rowBytes) != 0)
            return false;
    return true;
}

// The first directory's value of a one-value SHORT or LONG tag; -1 when absent.
long Tag(const QByteArray& tiff, unsigned tag)
{
    const quint32 ifd = Get32(tiff, 4);
    for (unsigned i = 0; i < Get16(tiff, ifd); ++i) {
        const qsizetype e = ifd + 2 + 12 * qsizetype(i);
        if (Get16(tiff, e) == tag)
            return Get16(tiff, e + 2) == 3 ? long(Get16(tiff, e + 8)) : long(Get32(tiff, e + 8));
    }
    return -1;
}

// A picture with smooth areas (long LZW strings), noise (full tables and resets) and
// the extremes of each sample.
FIBITMAP* TestPicture(FREE_IMAGE_TYPE type, unsigned bpp, int w, int h)
{
    FIBITMAP* b = type == FIT_BITMAP ? FreeImage_Allocate(w, h, int(bpp)) : FreeImage_AllocateT(type, w, h);
    std::mt19937 random(7);
    const unsigned rowBytes = FreeImage_GetLine(b);
    for (int y = 0; y < h; ++y) {
        BYTE* row = FreeImage_GetScanLine(b, y);
        if (type == FIT_RGBF) {
            float* f = reinterpret_cast<float*>(row);
            for (int i = 0; i < w * 3; ++i)
                f[i] = y < h / 2 ? float(i % 97) / 96.f : float(random() % 100000) / 1000.f;
            continue;
        }
        for (unsigned i = 0; i < rowBytes; ++i)
            row[i] = y < h / 3 ? BYTE(i / 64) : (y < 2 * h / 3 ? BYTE(random()) : BYTE((i & 1) ? 0xff : 0));
    }
    return b;
}

TEST(TiffLzw, RewrittenFilesReadBackToTheSamePixelsWithFreeImagesTags)
{
    struct SCase {
        const char* name;
        FREE_IMAGE_TYPE type;
        unsigned bpp;
        long predictor;
    } const cases[] = {
        {"16-bit RGB", FIT_RGB16, 48, 2},
        {"8-bit RGB", FIT_BITMAP, 24, 2},
        {"8-bit grey", FIT_BITMAP, 8, 2},
        {"float RGB", FIT_RGBF, 96, 1},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        FIBITMAP* picture = TestPicture(c.type, c.bpp, 301, 97);
        // A thumbnail goes into a sub-directory with strips of its own.
        FIBITMAP* thumbnail = TestPicture(FIT_BITMAP, 24, 40, 13);
        FreeImage_SetThumbnail(picture, thumbnail);
        const QByteArray plain = EncodeToMemory(picture, TIFF_NONE);
        bool accepted = false, done = false;
        const QByteArray lzw = CompressTiffStripsLzw(
            plain, [&] { accepted = true; }, [&] { done = accepted; });
        ASSERT_FALSE(lzw.isEmpty());
        EXPECT_TRUE(accepted && done);
        EXPECT_EQ(Tag(lzw, 0x0103), 5);
        EXPECT_EQ(Tag(lzw, 0x013d), c.predictor);
        EXPECT_EQ(Tag(lzw, 0x013d), Tag(EncodeToMemory(picture, TIFF_LZW), 0x013d));
        EXPECT_LT(lzw.size(), plain.size());
        FIBITMAP* back = Decode(lzw);
        EXPECT_TRUE(SamePixels(picture, back));
        FIBITMAP* backThumbnail = back ? FreeImage_GetThumbnail(back) : nullptr;
        EXPECT_TRUE(SamePixels(thumbnail, backThumbnail));
        FreeImage_Unload(back);
        FreeImage_Unload(thumbnail);
        FreeImage_Unload(picture);
    }
}

TEST(TiffLzw, FilesItDoesNotRewriteAreRefused)
{
    FIBITMAP* picture = TestPicture(FIT_RGB16, 48, 40, 30);
    const QByteArray plain = EncodeToMemory(picture, TIFF_NONE);
    FreeImage_Unload(picture);
    bool accepted = false;
    const auto accept = [&] { accepted = true; };

    QByteArray bigEndian = plain;
    bigEndian[0] = bigEndian[1] = 'M';
    QByteArray compressed = plain;  // Compression 5 in the first directory
    QByteArray shortStrip = plain;  // the first strip's byte count one short
    const quint32 ifd = Get32(plain, 4);
    for (unsigned i = 0; i < Get16(plain, ifd); ++i) {
        const qsizetype e = ifd + 2 + 12 * qsizetype(i);
        if (Get16(plain, e) == 0x0103)
            compressed[e + 8] = char(5);
        if (Get16(plain, e) == 0x0117) {
            const qsizetype at = Get32(plain, e + 4) == 1 ? e + 8 : Get32(plain, e + 8);
            tiffbytes::Put32(shortStrip, at, Get32(plain, at) - 1);
        }
    }
    for (const QByteArray& file : {bigEndian, compressed, shortStrip, plain.left(plain.size() / 2), QByteArray()}) {
        EXPECT_TRUE(CompressTiffStripsLzw(file, accept).isEmpty());
        EXPECT_FALSE(accepted);
    }
}

// A decoder written from TIFF's rules: 9 to 12-bit codes, most significant bit first, the
// reader's table one entry behind the writer's and its width growing when its next entry
// reaches 2^width - 1. Fails on a code it cannot have, on data after the end code and on
// a stream without one.
bool DecodeStrip(const QByteArray& in, std::vector<unsigned char>* out)
{
    std::vector<std::vector<unsigned char>> table;
    const auto reset = [&] {
        table.assign(258, {});
        for (int i = 0; i < 256; ++i)
            table[i] = {(unsigned char)i};
    };
    reset();
    unsigned width = 9;
    long prev = -1;
    quint64 bit = 0;
    const quint64 bits = quint64(in.size()) * 8;
    const auto read = [&](unsigned n, unsigned* code) {
        if (bit + n > bits)
            return false;
        *code = 0;
        for (unsigned k = 0; k < n; ++k, ++bit)
            *code = (*code << 1) | ((uchar(in[int(bit / 8)]) >> (7 - bit % 8)) & 1);
        return true;
    };
    unsigned code = 0;
    while (read(width, &code)) {
        if (code == 257)
            return (bits - bit) < 8 && (bit % 8 == 0 || (uchar(in[int(bit / 8)]) & (0xff >> (bit % 8))) == 0);
        if (code == 256) {
            reset();
            width = 9;
            prev = -1;
            continue;
        }
        std::vector<unsigned char> entry;
        if (code < table.size() && (code < 256 || code > 257))
            entry = table[code];
        else if (code == table.size() && prev >= 0)
            entry = table[prev], entry.push_back(table[prev][0]);
        else
            return false;
        out->insert(out->end(), entry.begin(), entry.end());
        if (prev >= 0) {
            std::vector<unsigned char> added = table[prev];
            added.push_back(entry[0]);
            table.push_back(added);
            if (table.size() >= (1u << width) - 1 && width < 12)
                ++width;
        }
        prev = long(code);
    }
    return false;
}

TEST(TiffLzw, CodeStreamsDecodeToTheirBytesAndEndWithTheEndCode)
{
    std::mt19937 random(3);
    std::vector<std::vector<unsigned char>> strips = {{}, {42}, {1, 1}, std::vector<unsigned char>(20000, 9)};
    // Random bytes of every length around the width changes and the first table resets
    // (one code per byte until the table is full), and longer mixed strips.
    for (int n : {250, 251, 252, 253, 254, 255, 256, 257, 508, 509, 510, 511, 512, 766, 767, 768, 769,
                  1020, 1021, 1022, 1790, 1791, 1792, 3834, 3835, 3836, 3837, 3838, 12000, 70000}) {
        std::vector<unsigned char> s(static_cast<size_t>(n));
        for (int i = 0; i < n; ++i)
            s[size_t(i)] = (unsigned char)(n > 5000 && (i / 300) % 2 ? i / 700 : random());
        strips.push_back(s);
    }
    for (const std::vector<unsigned char>& s : strips) {
        SCOPED_TRACE(std::to_string(s.size()) + " bytes");
        const QByteArray code = LzwEncodeStrip(s.data(), qsizetype(s.size()));
        std::vector<unsigned char> back;
        EXPECT_TRUE(DecodeStrip(code, &back));
        EXPECT_EQ(back, s);
    }
}

}  // namespace
