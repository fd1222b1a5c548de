// Scalar references shared by the painterly kernel tests: the fixed-point luminance, the
// window of the windowed drawing kernels (rows clipped, columns clipped or wrapped by
// modulo) and runs by name on a record of the tests' own.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "core/RZ_types.h"
#include "tests/engine/geometry/geometry_fixture.h"

namespace painttest {

using geomtest::Rows;
using testsupport::Picture16;

// Fixed-point luminance of pixel i: (R int(16384 lumr) + G int(16384 lumg) + B int(16384 lumb)) >> 14,
// capped at 65535.
int Lum(const Picture16& pic, size_t i, const RZ_Params& rec);

// Calls f(column, row) for every sample of the window of (x, y): rows y + dy for
// dy = first..min(r, h - 1 - y) in steps of `step` (first = max(-r, -y) moved onto the step grid
// anchored at -r unless `fromClipped`), columns x + dx for the half-width K = lx[500 + dy]:
// with panorama off dx from max(-K, -x) (on the grid anchored at -K unless fromClipped) to
// min(K, w - 1 - x), with panorama on -K..K wrapped by modulo.
void Window(const RZ_Params& rec, int w, int h, int x, int y, int r, int step, bool panorama,
            bool fromClipped, const std::function<void(int, int)>& f);

// The window outline the launcher fills for a kernel of size `size` (at least 1) times the
// record's unit_kernel_multiplier: lx and lx_max of rec.
void FillOutline(RZ_Params* rec, int size);

// Runs `name` by name on a copy of rec (panorama mode as given, restored to off), the
// destination filled with 7; rc receives the result when given.
Picture16 RunPaint(const char* name, const Picture16& src, int w, int h, const RZ_Params& rec, bool panorama = false,
              int* rc = nullptr);

// Largest channel difference of two pictures of one size over the pixels keep(i) accepts
// (all when keep is empty).
int WorstDifference(const Picture16& a, const Picture16& b, const std::function<bool(size_t)>& keep = {});

// A vertical step: columns below w / 2 at level lo, the rest at hi, each channel of the
// pixel scaled by (1, 0.8, 0.6) so the colour pencil's ink differs per channel.
Picture16 StepPicture(int w, int h, int lo, int hi);

// Patches to find: blocks of bw x bh pixels of one noisy colour each (half strength) plus
// fine noise up to fineMax per channel.
Picture16 PatchPicture(int w, int h, uint32_t seed, int bw, int bh, int fineMax);

// Generated chalk textures in slots 510..513 while it lives: 512 x 512 8-bit RGB (item size
// 3), a green grain of its own per slot (60..255), red and blue unrelated values.
class ChalkSlots {
public:
    ChalkSlots();
    ~ChalkSlots();
    ChalkSlots(const ChalkSlots&) = delete;
    ChalkSlots& operator=(const ChalkSlots&) = delete;
};

// Generated brush textures while it lives: slots 440..471 (64 x 64) and 770..785
// (128 x 128), RGB16; the green channel's high byte is the coverage: a soft ellipse of its
// own per slot (255 inside, falling to 0 at its rim, 0 outside), red and blue unrelated.
class BrushStrokeSlots {
public:
    BrushStrokeSlots();
    ~BrushStrokeSlots();
    BrushStrokeSlots(const BrushStrokeSlots&) = delete;
    BrushStrokeSlots& operator=(const BrushStrokeSlots&) = delete;
};

// The engine's generator written out for the references: s = s x 214013 + 2531011 (32-bit
// wrap-around), value (s >> 16) & 0x7fff; starting at 305419896, the painterly kernels' seed.
struct RefRand {
    uint32_t s = 305419896u;
    int Next()
    {
        s = s * 214013u + 2531011u;
        return (int)((s >> 16) & 0x7fff);
    }
};

}  // namespace painttest
