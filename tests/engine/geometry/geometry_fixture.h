// Shared checks of the geometry and depth kernel tests: runs by name, the standing checks
// every driver of the family keeps, geometry sets, and a scalar bilinear reference.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "core/RZ_types.h"
#include "tests/engine/testsupport.h"

namespace geomtest {

using testsupport::Picture16;
using Rows = std::vector<std::vector<float>>;

// Runs `name` through the dispatcher on a copy of rec; the destination starts as `fill`,
// or, with inPlace, is the source itself. rc receives the result when given.
Picture16 RunGeom(const char* name, const Picture16& src, int w, int h, const RZ_Params& rec,
              int* rc = nullptr, bool inPlace = false, uint16_t fill = 7);

// Writes one geometry set (type, radius x, radius y, sharpness, shape, intensity, centre
// x, centre y) as set `index` of row `row`.
void SetGeometry(RZ_Params* p, int row, const std::vector<float>& set, int index = 0);

// A tiny subtractive set far outside the picture: the full task runs with geometry
// opacity 1 at every pixel.
std::vector<float> FarSubtractiveSet();

// A hard subtractive rectangle over the left half of the picture.
std::vector<float> LeftHalfSubtractiveSet();

// The picture of the standing checks: a ramp with seeded noise, no pixel black.
Picture16 CheckPicture(int w, int h);

// Fixture of the family's tests: the engine's tables built once (RZ_UI_Init), the thread
// count and luminance weights restored after every test.
class GeomTest : public testsupport::ThreadsAndLuminanceTest {
protected:
    static void SetUpTestSuite();
};

struct Standing {
    const char* name;
    Rows rows;        // the operator's rows at settings that change the picture
    int geometryRow;  // -1 without geometry
    int w = 61, h = 47;
    // Prepares a record before each run (depth picture, texture slots); may be empty.
    std::function<void(RZ_Params*)> prepare = {};
    bool reports = true;    // the kernel reports progress (the cancel lands on a report)
    bool allocates = true;  // the kernel asks for a buffer (direct writers need none)
    int survivableRequest = 0;  // a buffer request whose failure the kernel works around (0 none)
    int survivableFrom = 0;     // from this request on failures are worked around (a closing step; 0 none)
    // Largest difference allowed between the reduced and the full path (kernels whose full
    // task takes a float centre where the reduced one reads a fixed-point picture differ by more).
    int fullTolerance = 1;
};

// The standing checks: in place equals two buffers; 1 thread equals 8 threads byte for
// byte; the reduced path equals the full path at combo 0/100 (forced by a far geometry set)
// up to one level of truncation (fullTolerance); every failed buffer request gives -1 and an untouched
// destination; a cancel at the first progress report gives 0 and a destination untouched
// or complete, also in place; a cancel set before the start changes nothing.
void ExpectStandingChecks(const Standing& s);

// Depth pictures (green the depth, red and blue the flat slope code 32767): constant
// `value`; a ramp rising from 0 at the left to 65535 at the right; a bump, 65535 x
// exp(-r^2 / (2 (min(w, h) / 5)^2)) about the centre.
enum class Depth { Constant, Ramp, Bump };
Picture16 DepthPicture(int w, int h, Depth shape, uint16_t value = 32768);

// Points the record's depth fields at `depth` (w x h; the picture must outlive the runs).
void AttachDepth(RZ_Params* p, const Picture16& depth, int w, int h);

// The runner's picture for a chain without a series: 1 x 1, the pixel (0, 0, 0).
inline const Picture16& ZeroDepth()
{
    static const Picture16 zero(3, 0);
    return zero;
}

// Aperture textures for the depth of field: slot `slot` gets a 64 x 64 16-bit RGB texture
// (item size 6) for its lifetime, freed at the end. Disc: white inside radius 28 about
// the centre; Dark: all black; Wedge: white where the column is at least the row (an
// asymmetric shape).
class ApertureSlot {
public:
    enum Shape { Disc, Dark, Wedge };
    ApertureSlot(int slot, Shape shape);
    ~ApertureSlot();
    ApertureSlot(const ApertureSlot&) = delete;
    ApertureSlot& operator=(const ApertureSlot&) = delete;

private:
    int slot_;
};

// Brush texture for the 3D brush kernels: slot `slot` gets a 512 x 512 16-bit RGB texture
// for its lifetime: 16 tiles of 128 x 128, tile b a disc of radius 30 + 2 b about the
// tile centre in a colour of its own (a little texture across it), magenta outside.
class BrushSlot {
public:
    explicit BrushSlot(int slot);
    ~BrushSlot();
    BrushSlot(const BrushSlot&) = delete;
    BrushSlot& operator=(const BrushSlot&) = delete;

private:
    int slot_;
};

// Clamped bilinear sample of channel c of an RGB16 picture at (x, y) in double precision.
double Bilinear(const Picture16& pic, int w, int h, int c, double x, double y);

// Channel c of pixel (x, y).
inline int At(const Picture16& pic, int w, int x, int y, int c)
{
    return pic[((size_t)y * (size_t)w + (size_t)x) * 3 + (size_t)c];
}

}  // namespace geomtest
