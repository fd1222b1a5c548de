// Shared checks of the sharpening kernel tests: runs by name, and the contract every
// driver of the family keeps (threads, in place, geometry, progress, failed buffers,
// cancel, pixel size, empty picture).
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/RZ_types.h"
#include "tests/engine/testsupport.h"

namespace sharpentest {

using testsupport::Picture16;

// A flat masking curve of height y (six points at x = 0, 0.2, .., 1).
std::vector<float> FlatCurve(float y);

// A six-point curve row (x0, y0, .., x5, y5) as its 65536 table values (the frame's spline).
std::vector<float> CurveTable(const std::vector<float>& row);

// Fixture of the detail kernel tests: the engine's tables filled once (RZ_UI_Init), thread
// count and luminance weights restored and the panorama mode switched off after each test.
class DetailKernelTest : public testsupport::ThreadsAndLuminanceTest {
protected:
    static void SetUpTestSuite();
    void TearDown() override;
};

// The default layer row (blend type 0, opacity 100).
inline std::vector<float> Layer(float type = 0.0f, float opacity = 100.0f)
{
    return {type, opacity};
}

// Runs `name` through the dispatcher (the kit's run by name) on a copy of rec and returns
// the destination, which starts as `fill` (or, with inPlace, as the source and is the
// source). rc receives the result when given.
Picture16 RunSharpen(const char* name, const Picture16& src, int w, int h, const RZ_Params& rec,
              int* rc = nullptr, bool inPlace = false, uint16_t fill = 7, int category = -1,
              float start = 0.0f, float span = 0.0f);

struct Contract {
    const char* name;
    std::vector<std::vector<float>> rows;  // the operator's rows at their defaults
    int geometryRow;                       // -1 without geometry
    bool geometryExact;                    // a pixel outside the geometry keeps its exact value
                                           // (else the value after the float conversion)
    int w, h;                              // picture of the checks (seeded noise)
    int geometrySlack = 0;                 // levels a pixel outside the geometry may lose (a
                                           // blend after the geometry, as the masked HD kernel's)
};

// The checks every kernel of the family passes (see the file comment).
void ExpectContract(const Contract& c);

// The 14-bit luminance of an RGB16 pixel with the record's weights, as the luminance maps
// of the windowed kernels form it: (trunc(16384 lumr) R + .. ) >> 14, low 16 bits.
int LumOf(const RZ_Params& p, const uint16_t* px);

// Runs `name` on a noise picture of w x h with rec, and again with one additive set of
// opacity 1 over the whole picture in geometryRow (which forces the full task): both
// results within `tolerance` levels.
void ExpectFullEqualsReduced(const char* name, const RZ_Params& rec, int geometryRow, int w, int h,
                             int tolerance = 1);

// Fixture of the real-photograph tests: focus-ring/step0.jpg at 640 pixels on the long
// side, the engine's tables filled once; Run runs a kernel by name at the given rows.
class RingPhotoTest : public ::testing::Test {
public:
    struct Kernel {
        const char* name;  // without the RZ_calcPixel prefix
        std::vector<std::vector<float>> rows;
    };

protected:
    static void SetUpTestSuite();
    void SetUp() override;
    Picture16 Run(const Kernel& k, const Picture16& pic);
    // Writes the source and every kernel's result at its rows as "<prefix><name>.png" and
    // expects each to change more than 1 % of the values.
    void ContactSheet(const std::string& prefix, const std::vector<Kernel>& kernels);
    Picture16 src;
    int w = 0, h = 0;
};

// Luminance (plain average of the channels) and its squared forward differences per pixel
// (0 in the last row and column).
std::vector<double> GradientEnergy(const Picture16& p, int w, int h);

// Sum of e over the indices `where`.
double SumAt(const std::vector<double>& e, const std::vector<size_t>& where);

// Pixel indices of a clean picture's flat background (the lower half of its gradient
// energies) and of its outlines (the top 3 %).
void FlatAndOutline(const std::vector<double>& clean, std::vector<size_t>* flat, std::vector<size_t>* outline);

// The picture with seeded noise: every value moved by -1024..1024 (the tests' generator from
// seed), clamped.
Picture16 WithSeededNoise(const Picture16& p, uint32_t seed);

// Display words 0xFFRRGGBB of an RGB16 picture (the high bytes), for contact sheets.
std::vector<uint32_t> ToArgb(const Picture16& p);

// The detail mask of the masked HD kernels, built from the shared mask routines as those
// kernels build it at full size: luminance picture, detail mask at `details` with the bias
// of `lumAdd`, normalised and blurred by 50 x smooth when that is at least 0.001,
// normalised, inverted when `invert`.
std::vector<uint16_t> DetailMask(const Picture16& src, int w, int h, float details, float smooth, float lumAdd,
                                 bool invert);

// The masked HD kernels' mix of source a and effect picture e by mask k at strength s:
// a + (((e - a) g) >> 14) with g = (F k) >> 10, F = (int)(256 (0.75 s + 1)), clamped.
Picture16 MaskMix(const Picture16& a, const Picture16& e, const std::vector<uint16_t>& mask, float s);

// (int)(65535 x (v x 1/65535)) in single precision: a value after the float conversion.
inline uint16_t Converted(uint16_t v)
{
    return (uint16_t)(int)(65535.0f * ((float)v * 1.5259022e-05f));
}

// Compares out with reference(x, y, channel) within one level at probe pixels (every third
// row and second column of pictures wider or higher than 8, else every pixel) and expects
// some probe to differ from src when the picture has more than one pixel.
template <class Reference>
void ExpectProbesNearReference(const Picture16& out, const Picture16& src, int w, int h, Reference reference)
{
    int changed = 0;
    for (int y = 0; y < h; y += (h > 8 ? 3 : 1))
        for (int x = 0; x < w; x += (w > 8 ? 2 : 1))
            for (int ch = 0; ch < 3; ++ch) {
                const size_t i = ((size_t)y * w + x) * 3 + ch;
                ASSERT_NEAR(out[i], reference(x, y, ch), 1) << x << "," << y << " channel " << ch;
                changed += out[i] != src[i];
            }
    if (w * h > 1) {
        EXPECT_GT(changed, 0);
    }
}

}  // namespace sharpentest
