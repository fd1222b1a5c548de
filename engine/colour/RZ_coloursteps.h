// Step lists of the composite colour corrections and the photo-style looks: a driver lists
// the other kernels it runs (its steps) with the rows each step writes, and the runner
// executes them on a scratch picture through the composite pass (RZ_tonalpass.h) with ONE
// record copy that is never refreshed: each step overwrites exactly the entries it lists
// (its values, its combo row, its geometry row, optionally its kernel shape) and every
// other entry keeps what the caller or an earlier step left there.
//
// Steps run through the sub-kernel table (RZ_subkernels.h), so tests can spy on them. A
// step whose kernel has no driver yet makes the whole run fail before anything runs: one
// line "<driver>: step kernel <name> is not built" on standard output, result -1, the
// destination untouched. A failing step stops the run (-1, nothing written); a cancel
// request seen after a step stops it too (0, nothing written).
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "core/RZ_types.h"

// One step. Fill it with the adders and hand the list to RZ_ColourRunSteps.
struct RZ_ColourStep {
    struct Write {
        int row, first, count;
        float v[12];
    };
    const char* kernel = nullptr;  // full kernel name; null for a native step
    bool run = true;               // false: skipped (its progress share still passes)
    int shape = 0;                 // > 0: kernel shape for this radius before the step
    bool clearRows = false;        // zero all parameter rows of the copy first
    int comboMode = 0;             // the step's layer blend mode ...
    float comboOpacity = 100.0f;   // ... and opacity in percent
    const float* geometry = nullptr;  // geometry row handed to the step (null: zeros)
    std::vector<Write> writes;
    // Before the step runs: sees the copy and the scratch picture (e.g. to measure it).
    std::function<void(RZ_Params* copy, const uint16_t* scratch)> before;
    // A native step (kernel null): writes `to` from `from` (width x height pictures with
    // the run's pixel sizes); returns false when it was cancelled.
    std::function<bool(const uint16_t* from, uint16_t* to)> native;

    RZ_ColourStep& Slider(int row, float v);
    RZ_ColourStep& Sliders(int row, std::initializer_list<float> values);  // rows row, row+1, ...
    // Six-point curve at x = 0, 0.2, .. 1 with the six y values.
    RZ_ColourStep& Curve(int row, const float y[6]);
    // The twelve values x0, y0, .. x5, y5 as given.
    RZ_ColourStep& CurveRow(int row, const float xy[12]);
    RZ_ColourStep& Colour(int row, float r, float g, float b);  // elements 2..4
    RZ_ColourStep& Position(int row, float x, float y);          // elements 0, 1
    RZ_ColourStep& Combo(int mode, float opacityPercent);
    RZ_ColourStep& Shape(int radius);
    RZ_ColourStep& Geometry(const float* row);
    RZ_ColourStep& ClearRows();
    RZ_ColourStep& RunIf(bool on);
};

// The steps of one driver, added in order.
struct RZ_ColourSteps {
    std::vector<RZ_ColourStep> list;
    // Adds a step of the kernel of that full name ("RZ_calcPixelSepia"; kept, not copied).
    RZ_ColourStep& Add(const char* kernel);
    RZ_ColourStep& AddNative(std::function<bool(const uint16_t*, uint16_t*)> native);
};

// How a driver's run reports and finishes.
struct RZ_ColourRunOptions {
    RZ_ColourRunOptions(const char* name, int combo, int geometry, bool share = false)
        : driver(name), comboRow(combo), geometryRow(geometry), shareProgress(share)
    {
    }
    const char* driver;          // name for the log line of a missing step kernel
    int comboRow;                // the driver's own combo row ...
    int geometryRow;             // ... and geometry row (prepared after the steps)
    bool shareProgress;          // looks: progressdelta divided by the step count, progressstart
                                 // advanced by one share after each step (both stay so)
    // After the last step, before the final blend (e.g. drawing into the scratch picture);
    // not called when a step failed or the run was cancelled.
    std::function<void(uint16_t* scratch)> finish;
};

// Runs the steps: checks that every step kernel that will run is built (else the log line
// and -1), allocates the scratch picture (width x height x dstPixelBytes; -1 when it cannot
// be had, no step run), copies the caller's record once, runs the steps (the first from the
// source into the scratch picture, the later ones in place), then blends or copies the
// scratch picture into the destination (RZ_TonalCompositeEnd with the driver's combo and
// geometry rows; the geometry row of the caller's record is prepared there, once).
// Returns 0, -1 (memory, missing step kernel, failed step; destination untouched), -2 for a
// missing picture or record; a picture without pixels returns 0 at once. A cancel request
// seen after a step ends the run with 0 and the destination untouched.
int RZ_ColourRunSteps(const RZ_ColourSteps& steps, const RZ_ColourRunOptions& options, unsigned width,
                      unsigned height, unsigned short* source, unsigned short* destination,
                      unsigned srcPixelBytes, unsigned dstPixelBytes, RZ_Params* params);

// The curves the looks share (y at x = 0, 0.2, .. 1).
extern const float RZ_LOOK_FLAT[6];
extern const float RZ_LOOK_BELL[6];
extern const float RZ_LOOK_GLOW[6];
extern const float RZ_LOOK_SHADOWDETAIL[6];
extern const float RZ_LOOK_HIGHLIGHTDETAIL[6];
