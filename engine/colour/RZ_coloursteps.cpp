// Step lists of the composite colour corrections and the looks (see RZ_coloursteps.h).
#include "colour/RZ_coloursteps.h"

#include <cstdio>
#include <cstring>

#include "frame/RZ_frame.h"
#include "frame/RZ_kernelshape.h"
#include "frame/RZ_queries.h"
#include "frame/RZ_subkernels.h"
#include "tonal/RZ_tonalpass.h"

// Each table holds the six y values of a curve at x = 0, 0.2, ..., 1, in the order Curve spreads
// them.
const float RZ_LOOK_FLAT[6] = {1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f};
const float RZ_LOOK_BELL[6] = {0.0f, 0.8f, 1.0f, 1.0f, 0.8f, 0.0f};
const float RZ_LOOK_GLOW[6] = {0.0f, 0.6f, 1.0f, 1.0f, 0.6f, 0.0f};
const float RZ_LOOK_SHADOWDETAIL[6] = {0.0f, 1.0f, 0.35f, 0.1f, 0.05f, 0.0f};
const float RZ_LOOK_HIGHLIGHTDETAIL[6] = {0.0f, 0.1f, 0.25f, 0.65f, 1.0f, 0.0f};

namespace {

// Copies the values in order into row `row`, starting at column `first`; the count is the length
// of the list.
RZ_ColourStep::Write MakeWrite(int row, int first, std::initializer_list<float> values)
{
    RZ_ColourStep::Write w{row, first, (int)values.size(), {}};
    int i = 0;
    for (float v : values)
        w.v[i++] = v;
    return w;
}

// Writes one step's entries into the copy: its values, its combo row (mode, opacity) and
// its geometry row (the given bytes or zeros), both at the rows the kernel list gives.
void ApplyStep(const RZ_ColourStep& s, RZ_Params* copy)
{
    // Without ClearRows, values written by earlier steps stay in the copy and carry into this
    // step.
    if (s.clearRows)
        std::memset(copy->p, 0, sizeof(copy->p));
    for (const RZ_ColourStep::Write& w : s.writes)
        std::memcpy(&copy->p[w.row][w.first], w.v, (size_t)w.count * sizeof(float));
    // The combo row is the row just above the geometry row. A kernel whose geometry index is below
    // 1 or out of range gets neither.
    const int geometryRow = RZ_UI_getKernelGeometryIndex(s.kernel);
    if (geometryRow >= 1 && geometryRow < RZ_MAX_PARAMETER) {
        copy->p[geometryRow - 1][0] = (float)s.comboMode;
        copy->p[geometryRow - 1][1] = s.comboOpacity;
        if (s.geometry != nullptr)
            std::memcpy(copy->p[geometryRow], s.geometry, sizeof(copy->p[geometryRow]));
        else
            std::memset(copy->p[geometryRow], 0, sizeof(copy->p[geometryRow]));
    }
    // The radius is scaled by the preview factor and the unit multiplier before the table is
    // built. For example, radius 10 at scale 0.5 and multiplier 1 gives 5; a zero or negative
    // radius builds no table.
    if (s.shape > 0)
        RZ_setKernelSuperquadricTable(
            (int)((float)s.shape * copy->previewscalingfactor * copy->unit_kernel_multiplier), copy);
}

}  // namespace

RZ_ColourStep& RZ_ColourStep::Slider(int row, float v)
{
    writes.push_back(MakeWrite(row, 0, {v}));
    return *this;
}

// Writes one value per row, each at column 0, starting at `row` and moving down.
RZ_ColourStep& RZ_ColourStep::Sliders(int row, std::initializer_list<float> values)
{
    for (float v : values)
        Slider(row++, v);
    return *this;
}

// Spreads the six y values over x = 0, 0.2, ..., 1 as a 12-value row.
RZ_ColourStep& RZ_ColourStep::Curve(int row, const float y[6])
{
    float xy[12];
    for (int i = 0; i < 6; ++i) {
        xy[2 * i] = 0.2f * (float)i;
        xy[2 * i + 1] = y[i];
    }
    return CurveRow(row, xy);
}

RZ_ColourStep& RZ_ColourStep::CurveRow(int row, const float xy[12])
{
    Write w{row, 0, 12, {}};
    std::memcpy(w.v, xy, sizeof(w.v));
    writes.push_back(w);
    return *this;
}

// The colour goes into columns 2..4 of the row.
RZ_ColourStep& RZ_ColourStep::Colour(int row, float r, float g, float b)
{
    writes.push_back(MakeWrite(row, 2, {r, g, b}));
    return *this;
}

RZ_ColourStep& RZ_ColourStep::Position(int row, float x, float y)
{
    writes.push_back(MakeWrite(row, 0, {x, y}));
    return *this;
}

RZ_ColourStep& RZ_ColourStep::Combo(int mode, float opacityPercent)
{
    comboMode = mode;
    comboOpacity = opacityPercent;
    return *this;
}

RZ_ColourStep& RZ_ColourStep::Shape(int radius)
{
    shape = radius;
    return *this;
}

RZ_ColourStep& RZ_ColourStep::Geometry(const float* row)
{
    geometry = row;
    return *this;
}

RZ_ColourStep& RZ_ColourStep::ClearRows()
{
    clearRows = true;
    return *this;
}

RZ_ColourStep& RZ_ColourStep::RunIf(bool on)
{
    run = on;
    return *this;
}

RZ_ColourStep& RZ_ColourSteps::Add(const char* kernel)
{
    list.emplace_back();
    list.back().kernel = kernel;
    return list.back();
}

// The kernel stays null, which marks the step as native for the runner.
RZ_ColourStep& RZ_ColourSteps::AddNative(std::function<bool(const uint16_t*, uint16_t*)> native)
{
    list.emplace_back();
    list.back().native = std::move(native);
    return list.back();
}

int RZ_ColourRunSteps(const RZ_ColourSteps& steps, const RZ_ColourRunOptions& options, unsigned width,
                      unsigned height, unsigned short* source, unsigned short* destination,
                      unsigned srcPixelBytes, unsigned dstPixelBytes, RZ_Params* params)
{
    if (source == nullptr || destination == nullptr || params == nullptr)
        return RZ_ERR_NOBUFFER;
    if (width == 0 || height == 0)
        return RZ_OK;
    // Every kernel is checked before memory is taken, so a missing one leaves nothing written.
    // Steps switched off by RunIf are not checked.
    for (const RZ_ColourStep& s : steps.list)
        if (s.run && s.kernel != nullptr && RZ_SubKernel(s.kernel) == nullptr) {
            std::printf("%s: step kernel %s is not built\n", options.driver, s.kernel);
            return RZ_ERR_NOMEMORY;
        }
    RZ_TonalComposite c;
    if (RZ_TonalCompositeBegin(&c, width, height, source, destination, srcPixelBytes, dstPixelBytes, params) !=
        RZ_OK)
        return RZ_ERR_NOMEMORY;
    // Each step reports inside its share (the whole span for composites); the globals are set
    // again before every step, so a step that moves them does not shift the next one.
    const float start = progressstart;
    const float share = options.shareProgress && !steps.list.empty() ? progressdelta / (float)steps.list.size()
                                                                      : progressdelta;
    float stepStart = start;
    // Skipped and post-failure steps still use up their share of progress.
    for (const RZ_ColourStep& s : steps.list) {
        progressstart = stepStart;
        progressdelta = share;
        if (s.run && !c.failed) {
            if (s.kernel == nullptr) {
                // With no completed step yet, the native step reads the source; later it works in
                // place on the scratch.
                const bool ran = s.native(c.steps == 0 ? c.source : c.scratch, c.scratch);
                ++c.steps;
                if (!ran || RZ_FrameCancelled()) {
                    c.failed = true;
                    // A failed or cancelled native step marks the composite failed, with error 0.
                    c.error = RZ_OK;
                }
            } else {
                ApplyStep(s, &c.copy);
                // The optional hook sees the filled copy and the scratch just before the kernel
                // runs.
                if (s.before)
                    s.before(&c.copy, c.scratch);
                RZ_TonalCompositeRun(&c, s.kernel);
            }
        }
        if (options.shareProgress)
            stepStart += share;
    }
    // The globals now point just past the last share, or cover the whole span for composites.
    progressstart = stepStart;
    progressdelta = share;
    if (!c.failed && options.finish)
        options.finish(c.scratch);
    const int rc = RZ_TonalCompositeEnd(&c, options.comboRow, options.geometryRow);
    // Any error from the end step is reported as -1.
    return rc == RZ_OK ? RZ_OK : RZ_ERR_NOMEMORY;
}
