// Photo-style looks: the steps each look runs (spied sub-kernels: kernel, order, key row
// values, combo, kernel shape) for its defaults and one other setting, the look frame
// (final blend, progress shares, a step kernel not built yet), the autumn colour map, 1
// and 8 threads, failed allocations, failing steps and cancel.
#include "colour/RZ_colourhsv.h"
#include "colour/RZ_colourlooks.h"
#include "colour/RZ_coloursteps.h"
#include "colour_reference.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

using namespace colourtest;
using testsupport::KernelRecord;
using testsupport::RunKernelByName;
using testsupport::SubKernelSpy;

namespace {

using LookTest = TonalKernelTest;

// Combo row of each step kernel (its geometry row follows it), as the kernels' operators
// lay them out.
const std::map<std::string, int> kComboRow = {
    {"LocalContrast", 3},  {"GradationLagrange", 1}, {"ColorIntensity", 2},  {"WeighedBW", 1},
    {"ColorTint", 2},      {"BleachBypass", 3},      {"Enhance", 4},         {"Sharpen", 2},
    {"DeNoiseAverage", 2}, {"DynamicLuminance", 2},  {"Sepia", 2},           {"ImageBloom", 4},
    {"ColorFilter", 3},    {"AddGrain", 3},          {"ColorGradation", 3},  {"SoftBorderlight", 7},
    {"CenterLight", 4},    {"BasicTools", 4},        {"Focus", 3},           {"GammaColor", 3},
    {"ChromaticMove", 5},  {"LightShadow", 4},       {"ImageSmooth", 3},     {"SoftRGBContrast", 3},
    {"ColorMix", 2},
};

// One expected step: kernel (without "RZ_calcPixel"), kernel shape (0: the one the record
// brought), (row, element, value) entries, combo mode and opacity.
struct Value {
    int row, element;
    float v;
};
struct WantStep {
    std::string kernel;
    int shape;
    std::vector<Value> values;
    int mode = 0;
    float opacity = 100.0f;
};

// Builds one entry per value, each on its own row from `row` upward and always at element 0; for
// example Sl(0, {r, s}) gives (0, 0, r) and (1, 0, s).
std::vector<Value> Sl(int row, std::vector<float> v)
{
    std::vector<Value> out;
    for (float x : v)
        out.push_back({row++, 0, x});
    return out;
}

// Builds one row of six curve points: the even elements hold x = 0, 0.2, …, 1.0 and the odd
// elements hold the matching y values. `y` must have at least six entries. For example, Cv(2,
// kBellY) yields (2,0,0), (2,1,0), (2,2,0.2), (2,3,0.8) and so on.
std::vector<Value> Cv(int row, std::vector<float> y)
{
    std::vector<Value> out;
    for (int i = 0; i < 6; ++i) {
        out.push_back({row, 2 * i, 0.2f * (float)i});
        out.push_back({row, 2 * i + 1, y[(size_t)i]});
    }
    return out;
}

// Appends the parts in order without merging anything, so two entries that name the same row and
// element are both checked.
std::vector<Value> Cat(std::initializer_list<std::vector<Value>> parts)
{
    std::vector<Value> out;
    for (const auto& p : parts)
        out.insert(out.end(), p.begin(), p.end());
    return out;
}

// Six y values per profile, fed to Cv: flat, bell, glow, shadow-weighted and highlight-weighted
// masks.
const std::vector<float> kFlatY = {1, 1, 1, 1, 1, 1}, kBellY = {0, 0.8f, 1, 1, 0.8f, 0},
                         kGlowY = {0, 0.6f, 1, 1, 0.6f, 0}, kShadowY = {0, 1, 0.35f, 0.1f, 0.05f, 0},
                         kHighY = {0, 0.1f, 0.25f, 0.65f, 1, 0};

// LocalContrast step: r and s go on rows 0 and 1, and the mask curve goes on row 2. A shape of 0
// means the step should reuse the table the record already carries.
WantStep LC(int shape, float r, float s, const std::vector<float>& mask)
{
    return {"LocalContrast", shape, Cat({Sl(0, {r, s}), Cv(2, mask)})};
}
// DynamicLuminance step: h goes on row 0 and row 1 is pinned to 0.
WantStep Bright(float h) { return {"DynamicLuminance", 0, Sl(0, {h, 0.0f})}; }
// AddGrain step: k on row 0, a fixed 0.1 on row 1, and the mask curve on row 2 (bell by default).
WantStep Grain(float k, const std::vector<float>& mask = kBellY)
{
    return {"AddGrain", 0, Cat({Sl(0, {k, 0.1f}), Cv(2, mask)})};
}

// Expected steps of each look for the slider values s (its rows in order).
std::vector<WantStep> KeySteps(const std::vector<float>& s, bool high)
{
    // LowKey passes four slider values and HighKey five; s[4] is read only on the high branch.
    const float I = s[0], D = s[1], C = s[2], G = s[3];
    // The high curve lifts the inner points and the low curve pulls them down. With I = 0.5, high
    // gives 0.24, 0.52, 0.71, 0.865 and low gives 0.135, 0.29, 0.48, 0.76.
    const std::vector<float> curve =
        high ? std::vector<float>{0, 0.2f + 0.08f * I, 0.4f + 0.24f * I, 0.6f + 0.22f * I, 0.8f + 0.13f * I, 1}
             : std::vector<float>{0, 0.2f - 0.13f * I, 0.4f - 0.22f * I, 0.6f - 0.24f * I, 0.8f - 0.08f * I, 1};
    const std::vector<float>& detail = high ? kHighY : kShadowY;
    // The resulting order is ColorIntensity, LocalContrast 25, three
    // LocalContrast/GradationLagrange pairs, LocalContrast 50, then WeighedBW. That is 10 steps,
    // or 11 once HighKey appends ColorTint.
    std::vector<WantStep> w = {{"ColorIntensity", 0, Cat({Sl(0, {0.5f * C}), Cv(1, kFlatY)})},
                               LC(25, 0.05f, 0.25f - 0.2f * G, kFlatY)};
    const int shapes[3] = {50, 100, 150};
    const float radii[3] = {0.1f, 0.2f, 0.3f};
    for (int i = 0; i < 3; ++i) {
        // Shapes 50, 100 and 150 pair with 0.1, 0.2 and 0.3. The default D = 0.25 gives s = 0.375
        // for all three.
        w.push_back(LC(shapes[i], radii[i], 0.25f + 0.5f * D, detail));
        w.push_back({"GradationLagrange", 0, Cv(0, curve)});
    }
    // The default G = 0.5 gives 0.25 - 0.1 = 0.15, the same value as the second step.
    w.push_back(LC(50, 0.1f, 0.25f - 0.2f * G, kFlatY));
    w.push_back({"WeighedBW", 0, Sl(0, {0.0f})});
    if (high)
        w.push_back({"ColorTint", 0, Cat({Sl(0, {0.5f * s[4]}), Cv(1, kFlatY)})});
    return w;
}

// One look and its slider rows. The steps callback derives the expected steps from any rows, so
// the defaults and the Moved setting share a single formula.
struct LookCase {
    const char* look;  // without "RZ_calcPixelStyle"
    std::vector<std::vector<float>> rows;  // operator rows before the combo
    std::function<std::vector<WantStep>(const std::vector<std::vector<float>>&)> steps;
};

// First element of row i, i.e. the slider value of a one-element row.
float S(const std::vector<std::vector<float>>& r, int i) { return r[(size_t)i][0]; }

// Built once on first call. The order is significant because other tests fetch IndianSummer as
// Looks()[5].
const std::vector<LookCase>& Looks()
{
    static const std::vector<LookCase> looks = {
        {"LowKey", {{0.5f}, {0.25f}, {0.4f}, {0.5f}},
         [](const auto& r) { return KeySteps({S(r, 0), S(r, 1), S(r, 2), S(r, 3)}, false); }},
        {"HighKey", {{0.5f}, {0.25f}, {0.15f}, {0.5f}, {0.0f}},
         [](const auto& r) { return KeySteps({S(r, 0), S(r, 1), S(r, 2), S(r, 3), S(r, 4)}, true); }},
        {"Dodude", {{0.5f}, {0.5f}, {0.5f}, {0.5f}},
         [](const auto& r) {
             // Sharpen appears twice with an identical record, so the spy must see it twice even
             // though its name is registered only once.
             const float I = S(r, 0), H = S(r, 1), D = S(r, 2), F = S(r, 3);
             const WantStep sharpen{"Sharpen", 0, Cat({Sl(0, {I}), Cv(1, kFlatY)})};
             return std::vector<WantStep>{
                 {"BleachBypass", 0, Cat({Sl(0, {0.3f * I, 1.0f - F}), Cv(2, kBellY)})},
                 LC(50, 0.1f, 0.25f - 0.125f * I, kFlatY),
                 {"Enhance", 50, Cat({Sl(0, {0.1f, 0.1f * I + 0.5f * D, I}), Cv(3, kFlatY)})},
                 LC(150, 0.3f, 0.25f + 0.5f * I, kBellY),
                 LC(500, 1.0f, 0.25f + 0.5f * I, kBellY),
                 sharpen,
                 {"DeNoiseAverage", 0, Cat({Sl(0, {I}), Cv(1, kFlatY)})},
                 sharpen,
                 Bright(H)};
         }},
        {"LithPrint", {{0.75f}, {0.5f}, {0.4f}, {0, 0, 0.98f, 0.82f, 0.63f}},
         [](const auto& r) {
             // Sepia's row 1 elements 2 to 4 must carry r[3][2..4], the colour row. Moved keeps
             // that row because it has five elements.
             const float I = S(r, 0);
             return std::vector<WantStep>{
                 {"GradationLagrange", 0, Cv(0, {0, 0.2f - 0.18f * I, 0.4f - 0.12f * I, 0.6f + 0.05f * I, 0.8f + 0.1f * I, 1})},
                 LC(50, 0.1f, 0.25f - 0.25f * I, kBellY),
                 LC(500, 1.0f, 0.25f + 0.5f * I, kBellY),
                 {"Sepia", 0, Cat({Cv(0, kFlatY), {{1, 2, r[3][2]}, {1, 3, r[3][3]}, {1, 4, r[3][4]}}})},
                 {"ImageBloom", 75, Cat({Sl(0, {0.15f, I, 0.353852f}), Cv(3, {0, 0.04f, 0.1f, 0.6f, 0.8f, 1})})},
                 Bright(S(r, 1)),
                 Grain(S(r, 2))};
         }},
        {"Infrared", {{0.6f}, {0.5f}, {0.0f}},
         [](const auto& r) {
             const float I = S(r, 0);
             return std::vector<WantStep>{LC(50, 0.1f, 0.25f - 0.25f * I, kFlatY),
                                          Bright(S(r, 1)),
                                          {"ColorFilter", 0, Sl(0, {0.0f, 0.5f * I, 0.0f})},
                                          {"ColorFilter", 0, Sl(0, {0.291f, 0.95f * I, 1.0f})},
                                          {"ImageBloom", 50, Cat({Sl(0, {0.1f, 0.3f * I, 0.348148f}), Cv(3, kGlowY)})},
                                          Grain(S(r, 2))};
         }},
        {"IndianSummer", {{0.6f}, {0.55f}, {0.65f}, {0.0f}, {0.0f}},
         [](const auto& r) {
             // With the default rows 3 and 4 at zero, IndianSummer expects no spied steps at all.
             std::vector<WantStep> w;
             // A strict comparison: exactly 0.001 still skips the glow.
             if (S(r, 4) > 0.001f)
                 w.push_back({"ImageBloom", 25, Cat({Sl(0, {0.05f, 0.75f * S(r, 4), 0.348148f}), Cv(3, kGlowY)})});
             if (S(r, 3) > 0.001f)
                 w.push_back(Grain(S(r, 3), {0.3f, 0.8f, 1, 1, 0.8f, 0.3f}));
             return w;
         }},
        {"Cross", {{0.5f}, {0.5f}, {0.5f}, {0.55f}, {0.2f}, {0.3f}},
         [](const auto& r) {
             // Each slider 0..1 maps to c in -0.5..0.5. At the defaults all c are 0, so k = 0 and
             // every curve stays at 0, 0.2, …, 1.
             float c[3];
             for (int i = 0; i < 3; ++i)
                 c[i] = 0.5f * (2.0f * S(r, i) - 1.0f);
             std::vector<Value> curves;
             for (int i = 0; i < 3; ++i) {
                 // k is the channel's own offset minus a quarter of the other two. With Moved
                 // rows, c = 0.4, -0.3, 0.25, so k0 = 0.4 - 0.25 × (-0.05) = 0.4125.
                 const float k = c[i] - 0.25f * (c[(i + 1) % 3] + c[(i + 2) % 3]);
                 const auto cv = Cv(i, {0, 0.2f + 0.195f * k, 0.4f + 0.095f * k, 0.6f - 0.095f * k, 0.8f - 0.195f * k, 1});
                 curves.insert(curves.end(), cv.begin(), cv.end());
             }
             const float V = S(r, 5);
             return std::vector<WantStep>{
                 {"ColorGradation", 0, curves},
                 Bright(S(r, 3)),
                 Grain(S(r, 4)),
                 {"SoftBorderlight", 0, Cat({Sl(0, {0.75f, 0.05f, V, V, V, V}), Cv(6, kFlatY)})}};
         }},
        {"Lomo", {{0.5f}, {0.5f}, {0.15f}, {0.5f, 0.5f}},
         [](const auto& r) {
             // Row 3 carries two elements, x and y. CenterLight gets them on row 3 and Focus on
             // row 2, and Focus expects combo mode 6 at opacity 100·I.
             const float I = S(r, 0), x = r[3][0], y = r[3][1];
             return std::vector<WantStep>{
                 {"CenterLight", 0, Cat({Sl(0, {0.5f + 0.15f * I, 0.5f - 0.5f * I, 1.0f}), {{3, 0, x}, {3, 1, y}}})},
                 {"BasicTools", 0, Cat({Sl(0, {0.5f - 0.05f * I, 0.5f + 0.25f * I, 0.5f}), Cv(3, kBellY)})},
                 {"Focus", 0, Cat({Sl(0, {0.2f, 0.7f}), {{2, 0, x}, {2, 1, y}}}), 6, 100.0f * I},
                 {"GammaColor", 0, Sl(0, {0.5f + 0.15f * I, 0.5f + 0.1f * I, 0.5f - 0.075f * I})},
                 {"GradationLagrange", 0, Cv(0, {0, 0.2f + 0.04f * I, 0.4f + 0.03f * I, 0.6f, 0.8f, 1})},
                 Bright(S(r, 1)),
                 Grain(S(r, 2))};
         }},
        {"Holga", {{0.75f}, {0.5f}, {0.25f}, {0.5f, 0.5f}},
         [](const auto& r) {
             const float I = S(r, 0), x = r[3][0], y = r[3][1];
             return std::vector<WantStep>{
                 {"ChromaticMove", 0, Cat({Sl(0, {1, 1, 0, 0}), {{4, 0, x}, {4, 1, y}}}), 1, 100.0f * I},
                 {"Focus", 0, Cat({Sl(0, {0.16f, 0.7f}), {{2, 0, x}, {2, 1, y}}}), 6, 100.0f * I},
                 {"LightShadow", 0, Sl(0, {1, 0, 0.5f - 0.3f * I, 0.5f + 0.25f * I})},
                 {"CenterLight", 0, Cat({Sl(0, {0.5f + 0.25f * I, 0.5f - 0.4f * I, 1.0f}), {{3, 0, x}, {3, 1, y}}})},
                 Bright(S(r, 1)),
                 Grain(S(r, 2))};
         }},
        {"Orton", {{0.5f}, {0.5f}, {0.1f}},
         [](const auto& r) {
             // ImageSmooth keeps mode 0 but blends at 100·I. LocalContrast with shape 0 must find
             // the launcher's table.
             const float I = S(r, 0);
             return std::vector<WantStep>{
                 {"BasicTools", 0, Cat({Sl(0, {0.5f, 0.5f, 0.5f + 0.1f * I}), Cv(3, kBellY)})},
                 {"ImageSmooth", 0, Cat({Sl(0, {0.2f, 0.5f}), Cv(2, kBellY)}), 0, 100.0f * I},
                 LC(0, 0.2f, 0.25f + 0.5f * I, kBellY),
                 {"SoftRGBContrast", 0, Cat({Sl(0, {0.5f, I}), Cv(2, {0, 0.8f, 1, 0.9f, 0.5f, 0})})},
                 Bright(S(r, 1)),
                 Grain(S(r, 2))};
         }},
        {"Buttercream", {{0.5f}, {0.5f}, {0.1f}, {0, 0, 0.63f, 0.4f, 0.4f}},
         [](const auto& r) {
             // ColorMix takes the colour row's elements 2 to 4. Sepia's own colour is fixed, and
             // it blends at 100·I.
             const float I = S(r, 0);
             return std::vector<WantStep>{
                 {"LightShadow", 0, Sl(0, {1, 0, 0.5f - 0.25f * I, 0.5f + 0.25f * I})},
                 {"ColorMix", 0, Cat({Sl(0, {0.8f * I}), {{1, 2, r[3][2]}, {1, 3, r[3][3]}, {1, 4, r[3][4]}}})},
                 {"Sepia", 0, Cat({Cv(0, {1, 0.8f, 0.2f, 0.04f, 0.02f, 0}), {{1, 2, 0.1f}, {1, 3, 0.1f}, {1, 4, 0.8f}}}),
                  0, 100.0f * I},
                 LC(0, 0.1f, 0.25f - 0.25f * I, kBellY),
                 {"BasicTools", 0, Cat({Sl(0, {0.5f, 0.5f, 0.5f + 0.25f * I}), Cv(3, kFlatY)})},
                 Bright(S(r, 1)),
                 Grain(S(r, 2))};
         }},
    };
    return looks;
}

// Another setting of a look: every slider moved (positions and colours kept).
std::vector<std::vector<float>> Moved(std::vector<std::vector<float>> rows)
{
    // A one-element row i becomes moved[i % 6]; for example, LowKey becomes 0.9, 0.2, 0.75, 0.35.
    // Two-element rows become (0.3, 0.8). Rows of any other size, such as the colour rows, stay
    // unchanged.
    const float moved[6] = {0.9f, 0.2f, 0.75f, 0.35f, 0.6f, 0.1f};
    for (size_t i = 0; i < rows.size(); ++i)
        if (rows[i].size() == 1)
            rows[i][0] = moved[i % 6];
        else if (rows[i].size() == 2)
            rows[i] = {0.3f, 0.8f};  // a moved centre moves every positional step along
    return rows;
}

// Expected kernels are stored without the common prefix; this restores it for spy and lookup
// names.
std::string Full(const std::string& kernel) { return "RZ_calcPixel" + kernel; }

// The record of look c with `rows`, its combo (mode 0 at 100) and an extra row of foreign
// values; previewscalingfactor and quality 0.5 so that the shapes' products matter.
RZ_Params LookRecord(const LookCase& c, const std::vector<std::vector<float>>& rows, int w, int h)
{
    // The combo row is appended after the look rows, so its index equals rows.size(), which is
    // what SetCombo and kComboRow-style checks rely on.
    std::vector<std::vector<float>> all = rows;
    all.push_back({0.0f, 100.0f});
    RZ_Params p = KernelRecord(w, h, all);
    p.previewscalingfactor = 0.5f;
    p.unit_kernel_multiplier = 0.5f;
    const std::string name = std::string("RZ_calcPixelStyle") + c.look;
    // The table size is the look's kernel size times 0.5, truncated. std::max keeps it at least 1
    // when that product truncates to 0.
    RZ_setKernelSuperquadricTable(std::max(1, (int)(RZ_UI_getKernelSize(name.c_str(), &p) * 0.5f)), &p);
    return p;
}

// Step kernels of a look whose drivers are not built yet.
std::vector<std::string> Waiting(const std::vector<WantStep>& steps)
{
    // Lists each step whose RZ_SubKernel lookup returns null, in step order and without removing
    // duplicates; callers use element 0 as the first such kernel.
    std::vector<std::string> out;
    for (const WantStep& s : steps)
        if (RZ_SubKernel(Full(s.kernel).c_str()) == nullptr)
            out.push_back(Full(s.kernel));
    return out;
}

TEST_F(LookTest, EachLookRunsItsStepsWithTheirRecords)
{
    const int w = 40, h = 30;
    const Picture16 src = TestPicture(w, h, 21);
    for (const LookCase& c : Looks())
        for (bool moved : {false, true}) {
            const auto rows = moved ? Moved(c.rows) : c.rows;
            SCOPED_TRACE(std::string(c.look) + (moved ? " moved" : " defaults"));
            const std::vector<WantStep> want = c.steps(rows);
            // True if any step prepares its own table; this decides below whether shape-0 steps
            // are checked against the launcher's table.
            const bool anyShape =
                std::any_of(want.begin(), want.end(), [](const WantStep& s) { return s.shape > 0; });
            // Unique full names in order of first appearance, so repeated steps register with the
            // spy only once.
            std::vector<std::string> names;
            for (const WantStep& s : want)
                if (std::find(names.begin(), names.end(), Full(s.kernel)) == names.end())
                    names.push_back(Full(s.kernel));
            RZ_Params p = LookRecord(c, rows, w, h);
            // A copy taken before the run, so expected tables are rebuilt from the launcher's
            // record rather than from whatever the run left in p.
            const RZ_Params caller = p;
            SubKernelSpy spy(names, false, 0);
            Picture16 dst(src.size(), 7);
            const std::string look = std::string("RZ_calcPixelStyle") + c.look;
            ASSERT_EQ(RunKernelByName(look.c_str(), w, h, src.data(), dst.data(), 6, 6, &p), 0);
            // The count includes repeated steps, so Dodude must record both Sharpen calls.
            ASSERT_EQ(spy.calls.size(), want.size());
            for (size_t i = 0; i < want.size(); ++i) {
                SCOPED_TRACE("step " + std::to_string(i + 1) + " " + want[i].kernel);
                const RZ_Params& q = spy.calls[i].params;
                EXPECT_EQ(spy.calls[i].name, Full(want[i].kernel));
                for (const Value& v : want[i].values)
                    EXPECT_FLOAT_EQ(q.p[v.row][v.element], v.v) << "row " << v.row << " element " << v.element;
                // Element 0 of the combo row is the mode and element 1 the opacity. The following
                // row must be zero across all RZ_MAX_PARAMETERSETS elements.
                const int combo = kComboRow.at(want[i].kernel);
                EXPECT_EQ(q.p[combo][0], (float)want[i].mode);
                EXPECT_FLOAT_EQ(q.p[combo][1], want[i].opacity);
                for (int e = 0; e < RZ_MAX_PARAMETERSETS; ++e)
                    ASSERT_EQ(q.p[combo + 1][e], 0.0f) << "geometry row element " << e;
                // A step with a shape prepares it; in a look that prepares none every
                // windowed step finds the launcher's.
                RZ_Params shape = caller;
                // The two factors of 0.5 match previewscalingfactor and unit_kernel_multiplier
                // from LookRecord; for example, 150 gives 37 after truncation, 75 gives 18 and 25
                // gives 6.
                if (want[i].shape > 0)
                    RZ_setKernelSuperquadricTable((int)((float)want[i].shape * 0.5f * 0.5f), &shape);
                // Shape-0 steps in a look that also has shaped steps are not checked, since the
                // table they see depends on the steps before them.
                if (want[i].shape > 0 || !anyShape) {
                    EXPECT_EQ(q.lx_max, shape.lx_max);
                    EXPECT_EQ(std::memcmp(q.lx, shape.lx, sizeof(q.lx)), 0);
                }
            }
        }
}

TEST_F(LookTest, IndianSummerSkipsGlowAndGrainUpToExactlyAThousandth)
{
    const int w = 24, h = 20;
    const Picture16 src = TestPicture(w, h, 23);
    // Index 5 is IndianSummer in the order of Looks().
    const LookCase& c = Looks()[5];
    // Zero, exactly the threshold, and just above it; only 0.0011 passes the strict comparison in
    // the look.
    for (float v : {0.0f, 0.001f, 0.0011f}) {
        auto rows = c.rows;
        // Row 3 drives grain and row 4 drives glow, so both switch together and the run yields
        // either both calls or none.
        rows[3][0] = rows[4][0] = v;
        SubKernelSpy spy({"RZ_calcPixelImageBloom", "RZ_calcPixelAddGrain"}, false, 0);
        RZ_Params p = LookRecord(c, rows, w, h);
        Picture16 dst(src.size(), 7);
        ASSERT_EQ(RunKernelByName("RZ_calcPixelStyleIndianSummer", w, h, src.data(), dst.data(), 6, 6, &p), 0);
        EXPECT_EQ(spy.calls.size(), v > 0.001f ? 2u : 0u) << v;
    }
}

// Hue in degrees of an output pixel.
float HueOf(const uint16_t* px)
{
    // Each 16-bit level is scaled by K before the HSV conversion, and only the hue is returned.
    float h = 0, s = 0, v = 0;
    RZ_ColourToHSV(px[0] * K, px[1] * K, px[2] * K, &h, &s, &v);
    return h;
}

TEST_F(LookTest, AutumnMapTurnsDarkGreensTowardRed)
{
    // A hue of -1 means the hue is not checked. A hue of -2 means the output hue must match the
    // input's within 0.05 and each level must stay within 2.
    struct Case {
        uint16_t in[3];
        float strength, sat, val;
        bool unchanged;  // copied (or round-tripped) to the same levels
        float hue;       // expected hue, < 0: not checked
    } cases[] = {
        {{0, 16383, 0}, 1.0f, 0.0f, 0.0f, false, 120.0f - 120.0f * std::sqrt(1.0f - 16383 * K)},
        {{0, 65535, 0}, 1.0f, 0.0f, 0.0f, true, -1},   // full value: no shift
        {{32767, 13107, 32767}, 1.0f, 0.3f, 0.3f, true, -1},  // blue leads
        {{30000, 31000, 30500}, 1.0f, 0.3f, 0.3f, true, -1},  // near grey
        {{30, 40, 10}, 1.0f, 0.3f, 0.3f, true, -1},           // near black
        {{20000, 40000, 5000}, 0.0f, 0.0f, 0.0f, false, -2},  // strength 0: hue kept
        {{50000, 10000, 5000}, 1.0f, 0.3f, 0.3f, false, -2},  // red: outside 50..130, kept
    };
    for (const Case& c : cases) {
        uint16_t out[3];
        // One pixel of three channels is mapped in place of a row, with the case's strength and
        // saturation/value shifts.
        RZ_AutumnMapRows(c.in, 3, out, 3, 1, 0, 1, c.strength, c.sat, c.val);
        SCOPED_TRACE(std::to_string(c.in[0]) + "," + std::to_string(c.in[1]) + "," + std::to_string(c.in[2]));
        if (c.unchanged) {
            EXPECT_TRUE(out[0] == c.in[0] && out[1] == c.in[1] && out[2] == c.in[2]);
        }
        if (c.hue >= 0.0f) {
            EXPECT_NEAR(HueOf(out), c.hue, 0.1f);
            // This also pins the expected hue near 16.1 degrees, so the case covers a large shift
            // rather than a slight one.
            EXPECT_NEAR(c.hue, 16.1f, 0.05f);
            // The shifted green must now lead with red over green and have blue at 0.
            EXPECT_GT(out[0], out[1]);
            EXPECT_EQ(out[2], 0);
        }
        if (c.hue == -2.0f) {
            EXPECT_NEAR(HueOf(out), HueOf(c.in), 0.05f);
            for (int k = 0; k < 3; ++k)
                EXPECT_NEAR(out[k], c.in[k], 2);
        }
    }
    // Saturation and value shifts reach only the foliage.
    const uint16_t green[3] = {20000, 40000, 5000};
    uint16_t out[3];
    // Strength 0 with a value shift of 0.2: the largest channel of this green must rise by 0.2 in
    // scaled units, to within 0.0001.
    RZ_AutumnMapRows(green, 3, out, 3, 1, 0, 1, 0.0f, 0.0f, 0.2f);
    EXPECT_NEAR(std::max(out[0], std::max(out[1], out[2])) * K, 40000 * K + 0.2f, 0.0001f);
}

TEST_F(LookTest, LooksBlendTheirLastStepAndShareTheProgressSpan)
{
    const int w = 36, h = 28;
    const Picture16 src = TestPicture(w, h, 25);
    for (const LookCase& c : Looks()) {
        // Looks with any step whose RZ_SubKernel lookup returns null are skipped here; the test
        // below covers those.
        if (!Waiting(c.steps(c.rows)).empty())
            continue;
        SCOPED_TRACE(c.look);
        const std::string name = std::string("RZ_calcPixelStyle") + c.look;
        // LaunchedRecord receives only the look rows, so the combo row sits right after them.
        const int comboRow = (int)c.rows.size();
        RZ_Params p = LaunchedRecord(name.c_str(), w, h, c.rows);
        SetCombo(&p, comboRow, 0, 100.0f);
        Picture16 effect(src.size(), 7);
        RZ_Params q = p;
        ASSERT_EQ(RunReporting(name.c_str(), w, h, src.data(), effect.data(), &q), 0);
        // IndianSummer's default rows give an empty step list, which would make n zero; the test
        // fixes its share at a third instead.
        const int n = c.look == std::string("IndianSummer") ? 3 : (int)c.steps(c.rows).size();
        // After the run, progress must have reached 1, and each step must have taken an equal 1/n
        // share of the span.
        EXPECT_NEAR(progressstart, 1.0f, 1e-5f);
        EXPECT_FLOAT_EQ(progressdelta, 1.0f / (float)n);
        EXPECT_FALSE(effect == src);
        // At opacity 0 the result must equal the source after a RoundTrip of each level.
        SetCombo(&p, comboRow, 0, 0.0f);
        const Picture16 back = RunToFresh(name.c_str(), src, w, h, p);
        for (size_t k = 0; k < src.size(); ++k)
            ASSERT_EQ(back[k], RoundTrip(src[k])) << k;
        // At 50%, every fifth sample must match Compose of the source with the full effect at 0.5.
        SetCombo(&p, comboRow, 0, 50.0f);
        const Picture16 mixed = RunToFresh(name.c_str(), src, w, h, p);
        for (size_t k = 0; k < src.size(); k += 5)
            ASSERT_EQ(mixed[k], Compose(src[k], effect[k] * K, 0, 0.5f, 1.0f)) << k;
        // 1 and 8 threads, in place and into a separate picture.
        SetCombo(&p, comboRow, 1, 70.0f);
        AddGeometrySet(&p, comboRow + 1);
        RZ_Params prepared;
        RunEverywhere(name.c_str(), w, h, src, p, &prepared);
    }
}

TEST_F(LookTest, AStepKernelNotBuiltFailsTheRunBeforeAnyStep)
{
    const int w = 20, h = 16;
    const Picture16 src = TestPicture(w, h, 27);
    // The record holds only the combo row, at index 0.
    RZ_Params p = KernelRecord(w, h, {{0.0f, 100.0f}});
    SubKernelSpy spy({"RZ_calcPixelSepia"}, false, 0);
    // Sepia is followed by a name that RZ_SubKernel does not resolve. The lookup fails before
    // anything runs, so the Sepia spy sees no calls and dst keeps its fill of 7.
    RZ_ColourSteps steps;
    steps.Add("RZ_calcPixelSepia");
    steps.Add("RZ_calcPixelNoSuchKernel");
    Picture16 dst(src.size(), 7);
    testing::internal::CaptureStdout();
    int rc;
    {
        // The guard's scope closes before stdout is read back.
        RZ_LaunchGuard guard;
        rc = RZ_ColourRunSteps(steps, RZ_ColourRunOptions("RZ_calcPixelStyleTest", 0, 1, true), w, h,
                               const_cast<uint16_t*>(src.data()), dst.data(), 6, 6, &p);
    }
    const std::string out = testing::internal::GetCapturedStdout();
    // An unresolved step kernel is reported as RZ_ERR_NOMEMORY.
    EXPECT_EQ(rc, RZ_ERR_NOMEMORY);
    EXPECT_TRUE(dst == Picture16(src.size(), 7));
    EXPECT_TRUE(spy.calls.empty());
    EXPECT_NE(out.find("RZ_calcPixelStyleTest: step kernel RZ_calcPixelNoSuchKernel is not built"), std::string::npos)
        << out;
    // The looks waiting for kernels of other families say so until those are built.
    for (const LookCase& c : Looks()) {
        auto rows = c.rows;
        if (std::string(c.look) == "IndianSummer")
            rows[4][0] = 0.5f;  // with glow
        const std::vector<std::string> waiting = Waiting(c.steps(rows));
        if (waiting.empty())
            continue;
        const std::string name = std::string("RZ_calcPixelStyle") + c.look;
        RZ_Params q = LookRecord(c, rows, w, h);
        Picture16 d(src.size(), 7);
        testing::internal::CaptureStdout();
        EXPECT_EQ(RunKernelByName(name.c_str(), w, h, src.data(), d.data(), 6, 6, &q), RZ_ERR_NOMEMORY) << name;
        const std::string log = testing::internal::GetCapturedStdout();
        // The log must name the first unresolved kernel, and the destination must stay at its fill
        // value.
        EXPECT_NE(log.find(waiting[0]), std::string::npos) << log;
        EXPECT_TRUE(d == Picture16(src.size(), 7));
        // Reports each such look and the first kernel it needs, on the test output.
        std::printf("[ waiting  ] %s needs %s\n", name.c_str(), waiting[0].c_str());
    }
}

// A stand-in for a step kernel of another family that is not built yet: copies the three
// channels of its source into its destination.
int CopyStep(unsigned w, unsigned h, unsigned short* src, unsigned short* dst, unsigned sb, unsigned db, RZ_Params*)
{
    // Strides sb and db are in bytes and are halved into 16-bit elements; for example, db = 6
    // gives three elements per pixel. Only channels 0 to 2 are copied, and the parameters are
    // ignored.
    for (size_t i = 0; i < (size_t)w * h; ++i)
        for (int c = 0; c < 3; ++c)
            dst[i * (db / 2) + c] = src[i * (sb / 2) + c];
    return 0;
}

TEST_F(LookTest, FailuresAndCancelLeaveTheDestination)
{
    const int w = 30, h = 24;
    const Picture16 src = TestPicture(w, h, 29);
    for (const LookCase& c : Looks()) {
        const auto rows = Moved(c.rows);
        const std::vector<WantStep> want = c.steps(rows);
        const std::string name = std::string("RZ_calcPixelStyle") + c.look;
        // Step kernels not built yet run as copies here; the others are failed in turn.
        const std::vector<std::string> waiting = Waiting(want);
        // CopyStep is registered for each kernel that RZ_SubKernel does not resolve, and is
        // removed again with nullptr after the look, so later looks and tests see the lookup as
        // before.
        for (const std::string& k : waiting)
            RZ_SetSubKernel(k.c_str(), CopyStep);
        // Only resolved step kernels are handed on to be failed in turn; the CopyStep ones are
        // left out.
        std::vector<std::string> names;
        for (const WantStep& s : want)
            if (std::find(names.begin(), names.end(), Full(s.kernel)) == names.end() &&
                std::find(waiting.begin(), waiting.end(), Full(s.kernel)) == waiting.end())
                names.push_back(Full(s.kernel));
        RZ_Params p = LookRecord(c, rows, w, h);
        // Mode 1 at 80 on the combo row, which sits at index rows.size().
        SetCombo(&p, (int)rows.size(), 1, 80.0f);
        ExpectFailuresLeaveDestination(name.c_str(), w, h, src, p, names, 1);
        for (const std::string& k : waiting)
            RZ_SetSubKernel(k.c_str(), nullptr);
    }
    // The autumn colour map (row tasks, no step kernel) stops at a cancel request too.
    const LookCase& summer = Looks()[5];
    const RZ_Params p = LookRecord(summer, summer.rows, w, h);
    // The uncancelled result, against which any partial picture left by a cancel is detected.
    const Picture16 complete = RunToFresh("RZ_calcPixelStyleIndianSummer", src, w, h, p);
    ExpectCancelLeavesNoPartialPicture("RZ_calcPixelStyleIndianSummer", w, h, src, p, complete, true);
    Picture16 dst(src.size(), 7);
    RZ_Params q = p;
    // With the cancel request already set, the run returns 0 but leaves dst untouched. The request
    // is cleared afterwards so later tests run normally.
    RZ_UI_SetIsCalculatingCancelRequest(1);
    EXPECT_EQ(RunKernelByName("RZ_calcPixelStyleIndianSummer", w, h, src.data(), dst.data(), 6, 6, &q), 0);
    RZ_UI_SetIsCalculatingCancelRequest(0);
    EXPECT_TRUE(dst == Picture16(src.size(), 7));
}

}  // namespace
