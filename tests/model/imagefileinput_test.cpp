// Image file input: every readable format into the right 16-bit picture, unreadable and
// broken files, argument checks, unusual paths, EXIF orientation, scaled buffer loads.
#include "model/imagefileinput.h"

#include "engine/RZ_calc.h"
#include "model/exposure.h"
#include "runtime/hdrprogresswindow.h"
#include "modeltestsupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtConcurrent/QtConcurrent>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

namespace {

// Installed as the progress display choice source in SetUp and removed again in TearDown; it
// always answers 0.
int NoProgressDisplay() { return 0; }

// The test picture is kept this small so that ExpectPicture can compare every channel of every
// pixel: 6 x 4 pixels give 72 values.
constexpr unsigned kW = 6;
constexpr unsigned kH = 4;

// Test picture in engine order (row 0 on top), channel values 0..1, every pixel distinct.
float Channel(unsigned x, unsigned y, unsigned c)
{
    // Every value is a whole number over 255, so the 8-bit and 16-bit builders below round to
    // exact levels. For example, x 1, y 2, c 0 gives (37 + 202) % 256 = 239, so 239 / 255.
    return static_cast<float>((x * 37 + y * 101 + c * 53) % 256) / 255.f;
}

typedef std::vector<unsigned short> Picture;  // interleaved RGB16, kW x kH

Picture Convert(FIBITMAP* bitmap, bool threaded)
{
    // The size is taken from the bitmap itself, and the width is widened to size_t before the
    // products. The fill value 0xABCD stands in every entry that the conversion does not write, so
    // such an entry shows up as a mismatch instead of passing as zero.
    Picture out(static_cast<size_t>(FreeImage_GetWidth(bitmap)) * FreeImage_GetHeight(bitmap) * 3, 0xABCD);
    // The output is interleaved RGB16 with row 0 on top, the same layout that ExpectPicture
    // indexes. The float paths change the bitmap itself, which is why callers hand it a clone
    // first.
    CExposure::own_FreeImage_ConvertToRGB16(bitmap, out.data(), threaded);
    return out;
}

// FreeImage scan line of engine row y.
BYTE* Row(FIBITMAP* b, unsigned y) { return FreeImage_GetScanLine(b, static_cast<int>(FreeImage_GetHeight(b) - 1 - y)); }

// The channels are written at the FI_RGBA_* offsets rather than at fixed byte positions, because
// FreeImage's byte order within a 24-bit pixel depends on the platform.
FIBITMAP* MakeRGB8()
{
    FIBITMAP* b = FreeImage_Allocate(kW, kH, 24);
    for (unsigned y = 0; y < kH; ++y)
        for (unsigned x = 0; x < kW; ++x) {
            // Rows are reached through their scan lines, since FreeImage pads each line and stores
            // the bottom row first.
            BYTE* p = Row(b, y) + 3 * x;
            p[FI_RGBA_RED] = static_cast<BYTE>(std::lround(Channel(x, y, 0) * 255));
            p[FI_RGBA_GREEN] = static_cast<BYTE>(std::lround(Channel(x, y, 1) * 255));
            p[FI_RGBA_BLUE] = static_cast<BYTE>(std::lround(Channel(x, y, 2) * 255));
        }
    return b;
}
// An 8-bit level is expected in the high byte with a low byte of zero. For example, 239 becomes
// 239 << 8 = 61184, not 239 * 257.
unsigned short Expect8(unsigned x, unsigned y, unsigned c) { return static_cast<unsigned short>(std::lround(Channel(x, y, c) * 255) << 8); }

FIBITMAP* MakeRGB16(bool alpha)
{
    // RGB16 holds three unsigned shorts per pixel and RGBA16 holds four, which is why the pixel
    // stride below switches between 3 and 4.
    FIBITMAP* b = FreeImage_AllocateT(alpha ? FIT_RGBA16 : FIT_RGB16, kW, kH);
    for (unsigned y = 0; y < kH; ++y)
        for (unsigned x = 0; x < kW; ++x) {
            unsigned short* p = reinterpret_cast<unsigned short*>(Row(b, y)) + (alpha ? 4 : 3) * x;
            for (unsigned c = 0; c < 3; ++c)
                p[c] = static_cast<unsigned short>(std::lround(Channel(x, y, c) * 65535));
            // The alpha value is arbitrary; Expect16 has no alpha term, so the conversion has to
            // drop this channel.
            if (alpha)
                p[3] = 1234;
        }
    return b;
}
// A 16-bit source is expected to come through unchanged, which is why its cases allow a tolerance
// of 0.
unsigned short Expect16(unsigned x, unsigned y, unsigned c) { return static_cast<unsigned short>(std::lround(Channel(x, y, c) * 65535)); }

// 8-bit palette picture: index = (x + y) % 4 into a four-colour palette.
const BYTE kPalette[4][3] = {{255, 0, 0}, {0, 255, 0}, {10, 20, 30}, {200, 100, 50}};
// The whole 256-entry palette is zeroed first, so that every index has a defined colour; only
// indices 0 to 3 are then used.
FIBITMAP* MakePalette()
{
    FIBITMAP* b = FreeImage_Allocate(kW, kH, 8);
    RGBQUAD* pal = FreeImage_GetPalette(b);
    for (int i = 0; i < 256; ++i)
        pal[i].rgbRed = pal[i].rgbGreen = pal[i].rgbBlue = 0;
    for (int i = 0; i < 4; ++i) {
        pal[i].rgbRed = kPalette[i][0];
        pal[i].rgbGreen = kPalette[i][1];
        pal[i].rgbBlue = kPalette[i][2];
    }
    for (unsigned y = 0; y < kH; ++y)
        for (unsigned x = 0; x < kW; ++x)
            Row(b, y)[x] = static_cast<BYTE>((x + y) % 4);
    return b;
}
// Each palette colour is expected in the high byte. For example, x 1, y 2 gives index 3, the
// colour (200, 100, 50), so 51200, 25600 and 12800.
unsigned short ExpectPalette(unsigned x, unsigned y, unsigned c) { return static_cast<unsigned short>(kPalette[(x + y) % 4][c] << 8); }

// 8-bit grey (greyscale palette) and 16-bit grey: the red channel of the test picture.
FIBITMAP* MakeGrey8()
{
    // An identity grey ramp maps each index i to (i, i, i), so the stored index is itself the grey
    // level.
    FIBITMAP* b = FreeImage_Allocate(kW, kH, 8);
    RGBQUAD* pal = FreeImage_GetPalette(b);
    for (int i = 0; i < 256; ++i)
        pal[i].rgbRed = pal[i].rgbGreen = pal[i].rgbBlue = static_cast<BYTE>(i);
    for (unsigned y = 0; y < kH; ++y)
        for (unsigned x = 0; x < kW; ++x)
            Row(b, y)[x] = static_cast<BYTE>(std::lround(Channel(x, y, 0) * 255));
    return b;
}
// All three output channels must equal the single grey value, which is the red channel of the test
// picture.
unsigned short ExpectGrey8(unsigned x, unsigned y, unsigned) { return Expect8(x, y, 0); }
FIBITMAP* MakeGrey16()
{
    // FIT_UINT16 holds one unsigned short per pixel, with no palette.
    FIBITMAP* b = FreeImage_AllocateT(FIT_UINT16, kW, kH);
    for (unsigned y = 0; y < kH; ++y)
        for (unsigned x = 0; x < kW; ++x)
            reinterpret_cast<unsigned short*>(Row(b, y))[x] = Expect16(x, y, 0);
    return b;
}
unsigned short ExpectGrey16(unsigned x, unsigned y, unsigned) { return Expect16(x, y, 0); }

// Float pictures hold 4 x the test picture (a range above 1) with one negative value.
float FloatValue(unsigned x, unsigned y, unsigned c)
{
    // The same position is negative in every channel, so the clamping of negatives is tested for
    // grey, RGB and RGBA floats alike.
    if (x == 1 && y == 2)
        return -0.5f;
    return 4.f * Channel(x, y, c);
}
FIBITMAP* MakeFloat(FREE_IMAGE_TYPE type)
{
    // FIT_FLOAT has one float per pixel, FIT_RGBF three, and every other type passed here is taken
    // to have four.
    const unsigned n = type == FIT_FLOAT ? 1 : type == FIT_RGBF ? 3 : 4;
    FIBITMAP* b = FreeImage_AllocateT(type, kW, kH);
    for (unsigned y = 0; y < kH; ++y)
        for (unsigned x = 0; x < kW; ++x) {
            float* p = reinterpret_cast<float*>(Row(b, y)) + n * x;
            for (unsigned c = 0; c < n; ++c)
                p[c] = c < 3 ? FloatValue(x, y, c) : 7.f;  // alpha ignored
        }
    return b;
}

// Reference of the range-normalised float conversion over the given channel count.
std::function<unsigned short(unsigned, unsigned, unsigned)> ExpectNormalised(unsigned channels)
{
    // The minimum starts high and the maximum starts at 0. Negatives are clamped to 0 before they
    // count, so the -0.5 sample adds a 0 to the range instead of extending it below 0.
    float mn = 1e8f, mx = 0.f;
    for (unsigned y = 0; y < kH; ++y)
        for (unsigned x = 0; x < kW; ++x)
            for (unsigned c = 0; c < channels; ++c) {
                const float v = std::max(0.f, FloatValue(x, y, c));
                mn = std::min(mn, v);
                mx = std::max(mx, v);
            }
    const double range = mx - mn;
    // A range above 1 lowers the exponent further. For a range near 4: ln 4 = 1.386, ln(2.386) =
    // 0.870, and the exponent is 1 / (2.2 + 0.870), about 0.326.
    const double add = range > 1 ? std::log(std::log(range) + 1) : 0;
    const double exponent = 1.0 / (RZ_UI_GetHDRGammaValue() + add);
    // The lambda captures the minimum, range and exponent by value, so each factory call fixes
    // them at the gamma in force at that moment. With one channel, the grey value is expected in
    // all three outputs.
    return [=](unsigned x, unsigned y, unsigned c) {
        const float v = std::max(0.f, FloatValue(x, y, channels == 1 ? 0 : c));
        // The result is clamped to 65535 before the cast, so rounding of the power cannot wrap the
        // unsigned short.
        return static_cast<unsigned short>(std::min(65535.0, std::pow((v - mn) / range, exponent) * 65535.0));
    };
}
// This is the plain gamma curve with no range normalisation. Values at or above 1 clip to 65535,
// values at or below 0 give 0, and for example v 0.25 gives 0.25^(1/2.2), about 0.533, so roughly
// 34900.
unsigned short ExpectGammaOnly(unsigned x, unsigned y, unsigned c)
{
    const float v = FloatValue(x, y, c);
    if (v <= 0.f)
        return 0;
    return static_cast<unsigned short>(std::min(65535.0, std::pow(v, 1.0 / RZ_UI_GetHDRGammaValue()) * 65535.0));
}

// The indexing assumes rows top down and three channels per pixel. ASSERT_LE returns from this
// helper at the first mismatch, so only one failure is reported per call, and the calling test
// goes on.
void ExpectPicture(const Picture& got, const std::function<unsigned short(unsigned, unsigned, unsigned)>& expect,
                   int tolerance, const char* what)
{
    int worst = 0;
    for (unsigned y = 0; y < kH; ++y)
        for (unsigned x = 0; x < kW; ++x)
            for (unsigned c = 0; c < 3; ++c) {
                const int d = std::abs(int(got[(static_cast<size_t>(y) * kW + x) * 3 + c]) - int(expect(x, y, c)));
                if (d > worst)
                    worst = d;
                ASSERT_LE(d, tolerance) << what << " at x " << x << " y " << y << " c " << c << ": got "
                                        << got[(static_cast<size_t>(y) * kW + x) * 3 + c] << " want " << expect(x, y, c);
            }
}

// Every test runs with the same global state: gamma 2.2, automatic luminance off, and a fresh
// temporary folder. The expectation functions read the gamma when they are called, so they have to
// be called after SetUp.
class ImageFileInput : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Progress sent by the loaders is routed through NoProgressDisplay for the duration of the
        // test.
        HDRProgressThread::SetDisplayChoiceSource(&NoProgressDisplay);
        m_fSavedGamma = RZ_UI_GetHDRGammaValue();
        // The gamma is fixed here so that the expected float pictures do not depend on what
        // earlier tests left behind; TearDown restores the saved value.
        RZ_UI_SetHDRGammaValue(2.2f);
        m_SavedOptions = IExposure::sm_Options;
        // The whole options struct is saved before this change, so TearDown also undoes changes
        // that single tests make, such as bAutoRotate. The expected pictures contain no luminance
        // adjustment.
        IExposure::sm_Options.bAutoLuminance = false;
        // If the temporary folder cannot be made, the test stops here, before any file is written.
        ASSERT_TRUE(m_Dir.isValid());
    }
    void TearDown() override
    {
        RZ_UI_SetHDRGammaValue(m_fSavedGamma);
        IExposure::sm_Options = m_SavedOptions;
        HDRProgressThread::SetDisplayChoiceSource(nullptr);
    }
    QString Path(const QString& name) const { return m_Dir.filePath(name); }
    // The path is passed to FreeImage as UTF-8 bytes. A failed save is only an EXPECT, so the path
    // is still returned and the load that follows fails with its own message.
    QString Save(FIBITMAP* b, FREE_IMAGE_FORMAT fif, const QString& name, int flags = 0)
    {
        const QString path = Path(name);
        const bool ok = FreeImage_Save(fif, b, path.toUtf8().constData(), flags);
        EXPECT_TRUE(ok) << name.toStdString();
        return path;
    }
    // The QFile is closed when it goes out of scope, so the bytes are on disk before any loader
    // opens the file.
    void WriteBytes(const QString& name, const QByteArray& bytes)
    {
        QFile f(Path(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    // QTemporaryDir deletes the folder and its contents when the fixture is destroyed.
    QTemporaryDir m_Dir;
    float m_fSavedGamma = 2.2f;
    SExposureOptions m_SavedOptions;
};

// A JPEG whose EXIF main section holds only the orientation tag: the APP1 segment is
// put behind the start-of-image marker of a JPEG that FreeImage wrote.
QByteArray JpegWithOrientation(const QByteArray& jpeg, int orientation)
{
    const unsigned char tiff[] = {'I', 'I', 42, 0, 8, 0, 0, 0,                       // header, IFD0 at 8
                                  1, 0,                                              // one entry
                                  0x12, 0x01, 3, 0, 1, 0, 0, 0,                      // Orientation SHORT x1
                                  static_cast<unsigned char>(orientation), 0, 0, 0,  // value
                                  0, 0, 0, 0};                                       // no next IFD
    // sizeof gives the full table length because tiff is an array here, not a pointer.
    return modeltest::JpegWithExif(jpeg, tiff, sizeof(tiff));
}

// Picture 64 x 32 (wide), red block in the top left corner, blue elsewhere.
FIBITMAP* MakeCornerPicture()
{
    // The red block covers x 0 to 15 and y 0 to 15 in engine order, so any quarter or half turn
    // moves it to a different corner, and a wrong turn is easy to tell apart.
    FIBITMAP* b = FreeImage_Allocate(64, 32, 24);
    for (unsigned y = 0; y < 32; ++y)
        for (unsigned x = 0; x < 64; ++x) {
            BYTE* p = Row(b, y) + 3 * x;
            const bool red = x < 16 && y < 16;
            p[FI_RGBA_RED] = red ? 255 : 0;
            p[FI_RGBA_GREEN] = 0;
            p[FI_RGBA_BLUE] = red ? 0 : 255;
        }
    return b;
}
// Corner of the red block in engine order: 0 top left, 1 top right, 2 bottom left, 3 bottom right, -1 none.
int RedCorner(FIBITMAP* b)
{
    const unsigned w = FreeImage_GetWidth(b), h = FreeImage_GetHeight(b);
    // The samples are taken 4 pixels in from each corner. For 64 x 32 these are (4, 4), (59, 4),
    // (4, 27) and (59, 27), which lie inside the 16-pixel block whenever it is there.
    const unsigned xs[4] = {4, w - 5, 4, w - 5}, ys[4] = {4, 4, h - 5, h - 5};
    int found = -1;
    for (int i = 0; i < 4; ++i) {
        RGBQUAD q;
        // Engine rows are turned into FreeImage's bottom-up rows through h - 1 - y.
        FreeImage_GetPixelColor(b, xs[i], h - 1 - ys[i], &q);
        if (q.rgbRed > 128 && q.rgbBlue < 128) {
            // A return of -2 tells a picture with more than one red corner apart from one with
            // none (-1).
            if (found >= 0)
                return -2;
            found = i;
        }
    }
    return found;
}

}  // namespace

// Each entry describes one format: how to build the source, the flags for saving it, the type
// expected after loading, and the tolerance in 16-bit levels. The expectations are stored as
// factories, because ExpectNormalised computes its range and exponent only when it is called.
struct SFormatCase {
    const char* name;
    FREE_IMAGE_FORMAT format;
    int saveFlags;
    std::function<FIBITMAP*()> make;
    FREE_IMAGE_TYPE loadedType;
    // expected picture for the single-thread and the threaded conversion
    std::function<std::function<unsigned short(unsigned, unsigned, unsigned)>()> expectSingle;
    std::function<std::function<unsigned short(unsigned, unsigned, unsigned)>()> expectThreaded;
    int tolerance;  // lossy formats
};

TEST_F(ImageFileInput, EveryWritableFormatLoadsIntoTheRight16BitPicture)
{
    typedef std::function<unsigned short(unsigned, unsigned, unsigned)> E;
    // fixed wraps a plain reference function in a factory, so fixed references and computed ones
    // fit the same fields.
    auto fixed = [](E e) { return [e] { return e; }; };
    // For RGB float files from TIFF, PFM, EXR and HDR, the single-thread conversion applies only
    // the gamma curve, while the threaded one normalises the range. Grey floats and RGBA floats
    // are normalised by both.
    const std::vector<SFormatCase> cases = {
        {"rgb8.png", FIF_PNG, 0, MakeRGB8, FIT_BITMAP, fixed(Expect8), fixed(Expect8), 0},
        {"rgb8.bmp", FIF_BMP, 0, MakeRGB8, FIT_BITMAP, fixed(Expect8), fixed(Expect8), 0},
        {"rgb8.tga", FIF_TARGA, 0, MakeRGB8, FIT_BITMAP, fixed(Expect8), fixed(Expect8), 0},
        {"rgb8.ppm", FIF_PPMRAW, 0, MakeRGB8, FIT_BITMAP, fixed(Expect8), fixed(Expect8), 0},
        {"rgb16.png", FIF_PNG, 0, [] { return MakeRGB16(false); }, FIT_RGB16, fixed(Expect16), fixed(Expect16), 0},
        {"rgb16.tif", FIF_TIFF, 0, [] { return MakeRGB16(false); }, FIT_RGB16, fixed(Expect16), fixed(Expect16), 0},
        {"rgba16.png", FIF_PNG, 0, [] { return MakeRGB16(true); }, FIT_RGBA16, fixed(Expect16), fixed(Expect16), 0},
        {"palette.bmp", FIF_BMP, 0, MakePalette, FIT_BITMAP, fixed(ExpectPalette), fixed(ExpectPalette), 0},
        {"grey8.png", FIF_PNG, 0, MakeGrey8, FIT_BITMAP, fixed(ExpectGrey8), fixed(ExpectGrey8), 0},
        {"grey8.pgm", FIF_PGMRAW, 0, MakeGrey8, FIT_BITMAP, fixed(ExpectGrey8), fixed(ExpectGrey8), 0},
        {"grey16.png", FIF_PNG, 0, MakeGrey16, FIT_UINT16, fixed(ExpectGrey16), fixed(ExpectGrey16), 0},
        {"grey16.tif", FIF_TIFF, 0, MakeGrey16, FIT_UINT16, fixed(ExpectGrey16), fixed(ExpectGrey16), 0},
        {"float.tif", FIF_TIFF, 0, [] { return MakeFloat(FIT_FLOAT); }, FIT_FLOAT,
         [] { return ExpectNormalised(1); }, [] { return ExpectNormalised(1); }, 1},
        {"float.pfm", FIF_PFM, 0, [] { return MakeFloat(FIT_FLOAT); }, FIT_FLOAT,
         [] { return ExpectNormalised(1); }, [] { return ExpectNormalised(1); }, 1},
        {"rgbf.tif", FIF_TIFF, 0, [] { return MakeFloat(FIT_RGBF); }, FIT_RGBF,
         fixed(ExpectGammaOnly), [] { return ExpectNormalised(3); }, 1},
        {"rgbf.pfm", FIF_PFM, 0, [] { return MakeFloat(FIT_RGBF); }, FIT_RGBF,
         fixed(ExpectGammaOnly), [] { return ExpectNormalised(3); }, 1},
        {"rgbf.exr", FIF_EXR, EXR_FLOAT, [] { return MakeFloat(FIT_RGBF); }, FIT_RGBF,
         fixed(ExpectGammaOnly), [] { return ExpectNormalised(3); }, 1},
        {"rgbaf.tif", FIF_TIFF, 0, [] { return MakeFloat(FIT_RGBAF); }, FIT_RGBAF,
         [] { return ExpectNormalised(3); }, [] { return ExpectNormalised(3); }, 1},
        // RGBE keeps 8 mantissa bits per channel: allow 1 % of a 4.0 range after gamma.
        {"rgbf.hdr", FIF_HDR, 0, [] { return MakeFloat(FIT_RGBF); }, FIT_RGBF,
         fixed(ExpectGammaOnly), [] { return ExpectNormalised(3); }, 700},
    };

    for (const SFormatCase& tc : cases) {
        SCOPED_TRACE(tc.name);
        FIBITMAP* source = tc.make();
        ASSERT_NE(source, nullptr);
        // The save flags are passed through, so that EXR_FLOAT, for example, stores 32-bit floats
        // rather than half floats.
        const QString path = Save(source, tc.format, QString::fromLatin1(tc.name), tc.saveFlags);
        FreeImage_Unload(source);

        float brightness = 0.f;
        FIBITMAP* loaded = LoadImageToFiBitmap(path, &brightness);
        ASSERT_NE(loaded, nullptr);
        // The brightness output starts at 0 and must read -1 after each of these loads.
        EXPECT_EQ(brightness, -1.f);
        ASSERT_EQ(FreeImage_GetWidth(loaded), kW);
        ASSERT_EQ(FreeImage_GetHeight(loaded), kH);
        // The type is checked as loaded. For example, rgba16.png has to arrive as FIT_RGBA16, with
        // its alpha kept.
        EXPECT_EQ(FreeImage_GetImageType(loaded), tc.loadedType);

        // Each conversion on a fresh copy: the float conversions clear negatives in place.
        FIBITMAP* copy = FreeImage_Clone(loaded);
        ExpectPicture(Convert(copy, false), tc.expectSingle(), tc.tolerance, "single-thread");
        FreeImage_Unload(copy);
        // The threaded conversion uses the loaded bitmap itself, since nothing reads that bitmap
        // afterwards.
        ExpectPicture(Convert(loaded, true), tc.expectThreaded(), tc.tolerance, "threaded");
        FreeImage_Unload(loaded);

        // The scaled buffer loader at the picture's own size gives the threaded picture.
        Picture buffer(kW * kH * 3, 0);
        int srcW = 0, srcH = 0;
        // At the picture's own size, the buffer loader must return 0 and report the source size.
        // Its result is held to the threaded expectation.
        ASSERT_EQ(LoadImageToRGB48Buffer(path, kW, kH, buffer.data(), &srcW, &srcH, false), 0);
        EXPECT_EQ(srcW, int(kW));
        EXPECT_EQ(srcH, int(kH));
        ExpectPicture(buffer, tc.expectThreaded(), tc.tolerance, "LoadImageToRGB48Buffer");
    }
}

// A smooth picture with three distinct channel ramps: JPEG at its best quality keeps it
// within a few levels, so a wrong shift, a swapped channel or a flipped row shows.
unsigned SmoothChannel(unsigned x, unsigned y, unsigned c)
{
    // Every value stays within one byte. Red runs from 40 to 112, green from 143 to 200, and blue
    // from 110 to 128.
    switch (c) {
    case 0: return 40 + 12 * x + 4 * y;   // red rises to the right
    case 1: return 200 - 3 * x - 14 * y;  // green falls towards the bottom
    default: return 110 + 2 * x + 2 * y;  // blue nearly flat
    }
}

TEST_F(ImageFileInput, LossyJpegLoadsCloseToItsSource)
{
    FIBITMAP* source = FreeImage_Allocate(kW, kH, 24);
    for (unsigned y = 0; y < kH; ++y)
        for (unsigned x = 0; x < kW; ++x) {
            BYTE* p = Row(source, y) + 3 * x;
            p[FI_RGBA_RED] = static_cast<BYTE>(SmoothChannel(x, y, 0));
            p[FI_RGBA_GREEN] = static_cast<BYTE>(SmoothChannel(x, y, 1));
            p[FI_RGBA_BLUE] = static_cast<BYTE>(SmoothChannel(x, y, 2));
        }
    // Superb quality with 4:4:4 sampling keeps colour at full resolution, so the small tolerance
    // below holds.
    const QString path = Save(source, FIF_JPEG, "smooth.jpg", JPEG_QUALITYSUPERB | JPEG_SUBSAMPLING_444);
    FreeImage_Unload(source);
    FIBITMAP* loaded = LoadImageToFiBitmap(path);
    ASSERT_NE(loaded, nullptr);
    // The tolerance 3 << 8 = 768 allows three 8-bit levels of JPEG error.
    ExpectPicture(Convert(loaded, false),
                  [](unsigned x, unsigned y, unsigned c) { return static_cast<unsigned short>(SmoothChannel(x, y, c) << 8); },
                  3 << 8, "jpeg");
    FreeImage_Unload(loaded);
}

TEST_F(ImageFileInput, UnreadableFilesGiveNoBitmapAndLeaveBuffersUntouched)
{
    // The loop below covers four kinds of unreadable input: a text file, an empty JPEG, a JPEG cut
    // to 20 bytes, and a path with no file at all.
    WriteBytes("notes.txt", "Dies ist kein Bild.\n");
    WriteBytes("empty.jpg", QByteArray());
    FIBITMAP* jpegSource = MakeCornerPicture();
    const QString full = Save(jpegSource, FIF_JPEG, "full.jpg");
    FreeImage_Unload(jpegSource);
    QFile fullFile(full);
    ASSERT_TRUE(fullFile.open(QIODevice::ReadOnly));
    const QByteArray jpeg = fullFile.readAll();
    WriteBytes("header-cut.jpg", jpeg.left(20));
    WriteBytes("missing.png", QByteArray());  // empty file with a known extension
    QFile::remove(Path("missing.png"));       // and then no file at all

    for (const char* name : {"notes.txt", "empty.jpg", "header-cut.jpg", "missing.png"}) {
        SCOPED_TRACE(name);
        const QString path = Path(QString::fromLatin1(name));
        float brightness = 0.f;
        FIBITMAP* b = LoadImageToFiBitmap(path, &brightness);
        EXPECT_EQ(b, nullptr);
        if (b)
            FreeImage_Unload(b);
        EXPECT_EQ(brightness, -1.f);

        // The buffers are filled with 4242 beforehand, so a loader that writes anything before it
        // fails shows up in the checks that follow.
        Picture buffer(8 * 8 * 3, 4242);
        // Null pointers are accepted for the source width and height outputs.
        EXPECT_EQ(LoadImageToRGB48Buffer(path, 8, 8, buffer.data(), nullptr, nullptr, true), IMAGELOAD_UNREADABLE);
        EXPECT_EQ(buffer[0], 4242);
        std::vector<unsigned short> grey(64, 4242);
        EXPECT_EQ(LoadImageToGrey16Buffer(path, 8, 8, grey.data()), IMAGELOAD_UNREADABLE);
        EXPECT_EQ(grey[63], 4242);
        int w = -5, h = -5;
        // The values -5 mark the outputs as unchanged, since GetImageResolution has no return
        // value to report failure.
        GetImageResolution(path, &w, &h);
        EXPECT_EQ(w, -5);
        EXPECT_EQ(h, -5);
    }

    // A JPEG cut inside its picture data decodes without crashing; whatever FreeImage
    // returns has the picture's size, and FreeImage's warning reaches the user (level 1).
    WriteBytes("data-cut.jpg", jpeg.left(jpeg.size() / 2));
    // The captured messages are checked only if FreeImage returns a bitmap, because a JPEG cut in
    // its picture data may also yield none.
    modeltest::ProgressCapture progress;
    FIBITMAP* partial = LoadImageToFiBitmap(Path("data-cut.jpg"));
    if (partial) {
        EXPECT_EQ(FreeImage_GetWidth(partial), 64u);
        EXPECT_EQ(FreeImage_GetHeight(partial), 32u);
        FreeImage_Unload(partial);
        bool warned = false;
        for (const SMessage& m : progress.Messages())
            warned |= m.level == 1 && m.text.startsWith(QStringLiteral("Warnung beim Lesen (")) &&
                      m.text.endsWith(QStringLiteral("): data-cut.jpg"));
        EXPECT_TRUE(warned);
    }
}

TEST_F(ImageFileInput, BufferLoadersCheckTheirArgumentsInOrder)
{
    // Twelve shorts are enough for a 2 x 2 RGB picture.
    unsigned short buffer[3 * 4];
    // The order of the checks is pinned down by these calls. The empty path is present in every
    // one, yet a null buffer is reported first, and a bad size is reported before the path; -1
    // shows that the sizes are signed.
    EXPECT_EQ(LoadImageToRGB48Buffer(QString(), 2, 2, nullptr), IMAGELOAD_NO_BUFFER);
    EXPECT_EQ(LoadImageToRGB48Buffer(QString(), 0, 2, buffer), IMAGELOAD_BAD_SIZE);
    EXPECT_EQ(LoadImageToRGB48Buffer(QString(), 2, -1, buffer), IMAGELOAD_BAD_SIZE);
    EXPECT_EQ(LoadImageToRGB48Buffer(QString(), 2, 2, buffer), IMAGELOAD_EMPTY_PATH);
    EXPECT_EQ(LoadImageToGrey16Buffer(QString(), 2, 2, nullptr), IMAGELOAD_NO_BUFFER);
    EXPECT_EQ(LoadImageToGrey16Buffer(QString(), 2, 0, buffer), IMAGELOAD_BAD_SIZE);
    EXPECT_EQ(LoadImageToGrey16Buffer(QString(), 2, 2, buffer), IMAGELOAD_EMPTY_PATH);
    int w = -1;
    // A null height output is accepted, and the width is left untouched on an empty path.
    GetImageResolution(QString(), &w, nullptr);
    EXPECT_EQ(w, -1);
}

TEST_F(ImageFileInput, FormatIsFoundByContentsThenByName)
{
    FIBITMAP* b = MakeRGB8();
    const QString png = Save(b, FIF_PNG, "picture.dat");
    FreeImage_Unload(b);
    // The contents say PNG while the name ".dat" says nothing. Since the loader still succeeds,
    // the contents are checked before the name.
    EXPECT_EQ(RZ_FreeImage_GetFileType(png, 0), FIF_PNG);
    EXPECT_EQ(RZ_FreeImage_GetFIFFromFilename(png), FIF_UNKNOWN);
    FIBITMAP* loaded = LoadImageToFiBitmap(png);
    ASSERT_NE(loaded, nullptr);
    FreeImage_Unload(loaded);

    // Extensions are matched without regard to case, and both separator styles are handled when
    // only the name is looked at.
    EXPECT_EQ(RZ_FreeImage_GetFIFFromFilename("/x/y/Bild.JPG"), FIF_JPEG);
    EXPECT_EQ(RZ_FreeImage_GetFIFFromFilename("C:\\x\\y\\Bild.tif"), FIF_TIFF);
    EXPECT_EQ(RZ_FreeImage_GetFileType(Path("does-not-exist.png"), 0), FIF_UNKNOWN);
    EXPECT_EQ(RZ_FreeImage_Load(FIF_UNKNOWN, png, 0), nullptr);
    // An out-of-range format number such as 10000 is refused, just like FIF_UNKNOWN.
    EXPECT_EQ(RZ_FreeImage_Load(10000, png, 0), nullptr);

    // Only the formats of the open filter are read: a valid GIF is no picture here, by
    // contents or by name.
    FIBITMAP* palette = MakePalette();
    const QString gif = Save(palette, FIF_GIF, "palette.gif");
    FreeImage_Unload(palette);
    // The GIF written here is valid for FreeImage, yet none of the three entry points accepts it.
    EXPECT_EQ(RZ_FreeImage_GetFileType(gif, 0), FIF_UNKNOWN);
    EXPECT_EQ(LoadImageToFiBitmap(gif), nullptr);
    EXPECT_EQ(RZ_FreeImage_Load(FIF_GIF, gif, 0), nullptr);
}

TEST_F(ImageFileInput, PathsWithAnyCharactersAreReadInPlace)
{
    // The folder name mixes umlauts, a comma, quotes and a hash sign.
    const QString folder = QStringLiteral("Bilder äöü, 'Ausflug' #1");
    ASSERT_TRUE(QDir(m_Dir.path()).mkdir(folder));
    const QString name = QStringLiteral("Straße_é€.png");
    FIBITMAP* b = MakeRGB8();
    const QString path = Save(b, FIF_PNG, folder + "/" + name);
    FreeImage_Unload(b);

    // A snapshot of the temporary folder is taken, so that only files created during the load are
    // judged.
    const QStringList tempBefore = QDir::temp().entryList(QDir::Files);
    EXPECT_EQ(RZ_FreeImage_GetFileType(path, 0), FIF_PNG);
    FIBITMAP* loaded = LoadImageToFiBitmap(path);
    ASSERT_NE(loaded, nullptr);
    ExpectPicture(Convert(loaded, false), Expect8, 0, "umlaut path");
    FreeImage_Unload(loaded);
    // No copy was made in the temporary folder.
    const QStringList tempAfter = QDir::temp().entryList(QDir::Files);
    // Files that were already there are ignored; any new file must not carry the picture's name.
    for (const QString& entry : tempAfter)
        EXPECT_TRUE(tempBefore.contains(entry) || !entry.startsWith(QStringLiteral("Stra"))) << entry.toStdString();

    // A backslash is a character of a Linux file name, never a folder separator.
    FIBITMAP* c = MakeRGB8();
    // On Linux this creates one file whose name contains a backslash and double quotes, inside the
    // folder.
    const QString withBackslash = Save(c, FIF_PNG, folder + QStringLiteral("/a\\b \"c\".png"));
    FreeImage_Unload(c);
    ASSERT_TRUE(QFileInfo::exists(withBackslash));
    FIBITMAP* viaBackslash = LoadImageToFiBitmap(withBackslash);
    ASSERT_NE(viaBackslash, nullptr);
    ExpectPicture(Convert(viaBackslash, false), Expect8, 0, "backslash in the name");
    FreeImage_Unload(viaBackslash);
    // Turning every slash into a backslash gives one long file name that does not exist, so the
    // load has to fail rather than read the real file.
    QString backslashed = path;
    backslashed.replace('/', '\\');
    EXPECT_EQ(LoadImageToFiBitmap(backslashed), nullptr);
}

TEST_F(ImageFileInput, JpegWithOrientationTagIsTurnedExactlyOnce)
{
    FIBITMAP* b = MakeCornerPicture();
    const QString plain = Save(b, FIF_JPEG, "plain.jpg", JPEG_QUALITYSUPERB);
    FreeImage_Unload(b);
    QFile f(plain);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    WriteBytes("turned.jpg", JpegWithOrientation(f.readAll(), 6));  // "right side, top"

    // Without any turn the stored picture is wide with red at the top left.
    FIBITMAP* raw = RZ_FreeImage_Load(FIF_JPEG, Path("turned.jpg"), 0);
    ASSERT_NE(raw, nullptr);
    EXPECT_EQ(FreeImage_GetWidth(raw), 64u);
    EXPECT_EQ(RedCorner(raw), 0);
    FreeImage_Unload(raw);

    // Loaded for use: upright (a clockwise quarter turn puts the corner top right) ...
    FIBITMAP* loaded = LoadImageToFiBitmap(Path("turned.jpg"));
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(FreeImage_GetWidth(loaded), 32u);
    EXPECT_EQ(FreeImage_GetHeight(loaded), 64u);
    EXPECT_EQ(RedCorner(loaded), 1);
    // ... and the EXIF turn of the loaders leaves it so.
    loaded = RotateFreeImageByExifOrientation(loaded, true);
    EXPECT_EQ(FreeImage_GetWidth(loaded), 32u);
    EXPECT_EQ(RedCorner(loaded), 1);
    FreeImage_Unload(loaded);
}

TEST_F(ImageFileInput, ExifTurnFollowsTheOrientationTagAndTheOption)
{
    struct SCase { int orientation; bool autoRotate; unsigned width; int corner; };
    // Orientation 2 needs a mirror, not a turn, and stays as it is. With autoRotate false, even
    // orientation 6 stays 64 wide.
    const SCase cases[] = {
        {1, true, 64, 0},   // "top, left side"
        {6, true, 32, 1},   // "right side, top": clockwise
        {8, true, 32, 2},   // "left side, bottom": anticlockwise
        {3, true, 64, 3},   // "bottom, right side": half turn
        {2, true, 64, 0},   // mirrored: left alone
        {6, false, 64, 0},  // option off
    };
    for (const SCase& tc : cases) {
        SCOPED_TRACE(testing::Message() << "orientation " << tc.orientation << " auto " << tc.autoRotate);
        FIBITMAP* b = MakeCornerPicture();
        // The Orientation tag is built by hand with ID 0x0112, type SHORT, one value and a length
        // of 2 bytes, and is stored in the EXIF main section.
        FITAG* tag = FreeImage_CreateTag();
        const unsigned short value = static_cast<unsigned short>(tc.orientation);
        FreeImage_SetTagKey(tag, "Orientation");
        FreeImage_SetTagID(tag, 0x0112);
        FreeImage_SetTagType(tag, FIDT_SHORT);
        FreeImage_SetTagCount(tag, 1);
        FreeImage_SetTagLength(tag, 2);
        FreeImage_SetTagValue(tag, &value);
        FreeImage_SetMetadata(FIMD_EXIF_MAIN, b, "Orientation", tag);
        FreeImage_DeleteTag(tag);

        // The result takes the place of b, and only the result is unloaded afterwards.
        b = RotateFreeImageByExifOrientation(b, tc.autoRotate);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(FreeImage_GetWidth(b), tc.width);
        EXPECT_EQ(RedCorner(b), tc.corner);
        FreeImage_Unload(b);
    }
    // A null bitmap gives null back.
    EXPECT_EQ(RotateFreeImageByExifOrientation(nullptr, true), nullptr);

    // The one-argument form follows the option snapshot.
    IExposure::sm_Options.bAutoRotate = false;
    FIBITMAP* b = MakeCornerPicture();
    EXPECT_EQ(RotateFreeImageByExifOrientation(b), b);
    FreeImage_Unload(b);
}

TEST_F(ImageFileInput, ScaledLoadersReportSourceSizeAndAverageGrey)
{
    // 40 x 20 picture of one colour (30, 60, 90) scaled to 10 x 5.
    FIBITMAP* b = FreeImage_Allocate(40, 20, 24);
    // The picture is a single colour, so the order of the scan lines does not matter here.
    for (unsigned y = 0; y < 20; ++y)
        for (unsigned x = 0; x < 40; ++x) {
            BYTE* p = FreeImage_GetScanLine(b, int(y)) + 3 * x;
            p[FI_RGBA_RED] = 30;
            p[FI_RGBA_GREEN] = 60;
            p[FI_RGBA_BLUE] = 90;
        }
    const QString path = Save(b, FIF_PNG, "flat.png");
    FreeImage_Unload(b);

    Picture rgb(10 * 5 * 3, 0);
    int srcW = 0, srcH = 0;
    // 40 x 20 is scaled to 10 x 5, and the source size is reported back through srcW and srcH.
    ASSERT_EQ(LoadImageToRGB48Buffer(path, 10, 5, rgb.data(), &srcW, &srcH, true), IMAGELOAD_OK);
    EXPECT_EQ(srcW, 40);
    EXPECT_EQ(srcH, 20);
    for (size_t i = 0; i < 50; ++i) {
        // A flat colour scales to itself: 30, 60 and 90 become 7680, 15360 and 23040.
        ASSERT_EQ(rgb[3 * i], 30 << 8);
        ASSERT_EQ(rgb[3 * i + 1], 60 << 8);
        ASSERT_EQ(rgb[3 * i + 2], 90 << 8);
    }
    std::vector<unsigned short> grey(10 * 5, 0);
    ASSERT_EQ(LoadImageToGrey16Buffer(path, 10, 5, grey.data()), IMAGELOAD_OK);
    for (unsigned short g : grey)
        ASSERT_EQ(g, ((30 << 8) + (60 << 8) + (90 << 8)) / 3);

    int w = 0, h = 0;
    // The full source size is reported, not the scaled size used above.
    GetImageResolution(path, &w, &h);
    EXPECT_EQ(w, 40);
    EXPECT_EQ(h, 20);
}

TEST_F(ImageFileInput, ConcurrentLoadsOfTurnedJpegsAgree)
{
    FIBITMAP* b = MakeCornerPicture();
    const QString plain = Save(b, FIF_JPEG, "plain.jpg", JPEG_QUALITYSUPERB);
    FreeImage_Unload(b);
    QFile f(plain);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Orientation 8 is an anticlockwise quarter turn, so every load must end with the red block in
    // the bottom left corner (2).
    WriteBytes("turned.jpg", JpegWithOrientation(f.readAll(), 8));
    const QString path = Path("turned.jpg");

    QVector<int> runs(16);
    std::iota(runs.begin(), runs.end(), 0);
    // blockingMapped runs the 16 loads on Qt's thread pool and waits for all of them. Each call
    // captures its own copy of the path.
    const QList<int> corners = QtConcurrent::blockingMapped<QList<int>>(runs, [path](int) {
        FIBITMAP* loaded = RotateFreeImageByExifOrientation(LoadImageToFiBitmap(path), true);
        // -3 marks a failed load or a wrong width, and is kept apart from RedCorner's own results
        // of -2 and -1.
        const int corner = loaded && FreeImage_GetWidth(loaded) == 32 ? RedCorner(loaded) : -3;
        if (loaded)
            FreeImage_Unload(loaded);
        return corner;
    });
    for (int c : corners)
        EXPECT_EQ(c, 2);
}
