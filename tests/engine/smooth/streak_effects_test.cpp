// The five streak effects run by name: the family's standing checks with the streaks'
// one-level tolerance (threads, run to run, in place, geometry 0, progress ending at the end
// of the span, each buffer request failing in turn, cancels), the step timing lines on
// standard output, the glow at "Leuchten" 0, the fire without a soften step, the averaging
// effects at a step limit of 1, runs on 320 x 240 and on the ring photograph with a contact
// sheet.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "core/RZ_settings.h"
#include "tests/engine/sharpen/sharpen_fixture.h"

namespace {

using sharpentest::Layer;
using sharpentest::RunSharpen;
using testsupport::Picture16;
using Rows = std::vector<std::vector<float>>;

using StreakEffects = sharpentest::DetailKernelTest;

std::vector<float> Colour(float r, float g, float b) { return {0.0f, 0.0f, r, g, b}; }

struct Effect {
    const char* name;
    Rows rows;
    int geometryRow;
    std::vector<std::string> lines;  // the step timing lines, in order (the text after " ms ")
};

// The five at their operators' defaults.
std::vector<Effect> Effects()
{
    return {
        {"RZ_calcPixelKirlian",
         {{0.4f}, {0.5f}, {0.35f}, {1.0f}, {1.0f}, {0.5f}, {0.0f}, Colour(1, 1, 1), Layer()},
         9,
         {"reduce LocalContrast", "create tables", "create gradient data", "smooth gradient data",
          "create random vector field", "calc streaks", "normalize glow", "merge"}},
        {"RZ_calcPixelSoftKirlian",
         {{0.4f}, {0.495f}, {0.25f}, Layer()},
         4,
         {"create tables", "create gradient data", "smooth gradient data", "calc streaks", "merge"}},
        {"RZ_calcPixelFluidKirlian", {{0.35f}, {0.748f}, {0.95f}, Layer()}, 4, {}},
        {"RZ_calcPixelSmoke",
         {{0.25f}, {0.0f}, {0.75f}, {0.5f}, {0.4f}, {0.7f}, {0.0f}, Colour(0.1f, 0.1f, 0.1f), Layer()},
         9,
         {"reduce LocalContrast", "create tables", "create gradient data", "smooth gradient data",
          "create alldata vector field", "Rotate Buffer", "calc streaks", "rotate Back", "soften", "merge"}},
        {"RZ_calcPixelFire",
         {{0.25f}, {0.5f}, {0.4f}, {0.5f}, {0.5f}, {0.5f}, {0.0f}, Colour(0.7f, 0.22f, 0.05f), Layer()},
         9,
         {"reduce LocalContrast", "create tables", "create gradient data", "smooth gradient data",
          "create random vector field", "Rotate Buffer", "calc streaks", "rotate Back", "normalize glow",
          "merge base", "soften", "merge"}},
    };
}

// The picture of the checks: a ramp with seeded noise and a bright block (edges to stream from).
Picture16 CheckPicture(int w, int h)
{
    Picture16 pic = testsupport::RampPicture(w, h);
    const Picture16 noise = testsupport::NoisePicture(w, h, 11);
    for (size_t i = 0; i < pic.size(); ++i)
        pic[i] = (uint16_t)((pic[i] * 3u + noise[i] / 4u) / 4u);
    for (int y = h / 3; y < 2 * h / 3; ++y)
        for (int x = w / 3; x < 2 * w / 3; ++x)
            for (int k = 0; k < 3; ++k)
                pic[((size_t)y * w + x) * 3 + k] = 60000;
    return pic;
}

int MaxDiff(const Picture16& a, const Picture16& b)
{
    int d = 0;
    for (size_t i = 0; i < a.size(); ++i)
        d = std::max(d, std::abs((int)a[i] - (int)b[i]));
    return d;
}

// The step names of captured output: the text after " ms " of each line, up to " - ".
std::vector<std::string> StepLines(const std::string& out)
{
    std::vector<std::string> names;
    std::istringstream in(out);
    std::string line;
    while (std::getline(in, line)) {
        const size_t ms = line.find(" ms ");
        if (ms == std::string::npos)
            continue;
        EXPECT_FALSE(line.empty() || line.back() != '\r') << line;
        std::string name = line.substr(ms + 4);
        if (!name.empty() && name.back() == '\r')
            name.pop_back();
        const size_t dash = name.find(" - ");
        names.push_back(dash == std::string::npos ? name : name.substr(0, dash));
    }
    return names;
}

TEST_F(StreakEffects, StandingChecks)
{
    const int w = 61, h = 47;
    const Picture16 pic = CheckPicture(w, h);
    for (const Effect& e : Effects()) {
        SCOPED_TRACE(e.name);
        const RZ_Params rec = testsupport::KernelRecord(w, h, e.rows);
        Picture16 one, all, again, inPlace;
        int rc = -9;
        testsupport::WithThreads(1, [&] { one = RunSharpen(e.name, pic, w, h, rec, &rc); });
        EXPECT_EQ(rc, 0);
        testsupport::WithThreads(testsupport::AllThreads(), [&] {
            all = RunSharpen(e.name, pic, w, h, rec);
            again = RunSharpen(e.name, pic, w, h, rec);
            inPlace = RunSharpen(e.name, pic, w, h, rec, nullptr, true);
        });
        EXPECT_LE(MaxDiff(one, all), 1) << "1 thread vs all threads";
        EXPECT_LE(MaxDiff(again, all), 1) << "run to run";
        EXPECT_LE(MaxDiff(inPlace, all), 1) << "in place vs two buffers";
        EXPECT_GT(MaxDiff(all, pic), 1000) << "the effect changed nothing";

        // A subtractive set over the whole picture: the source (after the float conversion).
        {
            RZ_Params g = rec;
            const float set[8] = {2, 4, 4, 1, 1, 1, 0.5f, 0.5f};
            std::memcpy(g.p[e.geometryRow], set, sizeof set);
            const Picture16 kept = RunSharpen(e.name, pic, w, h, g);
            for (size_t i = 0; i < pic.size(); ++i)
                ASSERT_NEAR(kept[i], sharpentest::Converted(pic[i]), 1) << "value " << i;
        }

        // Progress: monotone, within the span and ending at its end.
        {
            testsupport::ThreadCountScope threads(2);
            testsupport::ProgressRecorder recorder;
            RunSharpen(e.name, pic, w, h, rec, nullptr, false, 7, 4, 0.25f, 0.5f);
            const auto reports = recorder.Reports();
            ASSERT_FALSE(reports.empty());
            float last = 0.25f;
            for (const auto& r : reports) {
                EXPECT_EQ(r.first, 4);
                EXPECT_GE(r.second, last);
                last = r.second;
            }
            EXPECT_NEAR(last, 0.75f, 1e-6f);
        }

        // Each buffer request failed in turn (the local contrast's and the blurs' included):
        // -1, the source bit-identical and the destination as it was.
        Picture16 dst, src;
        const int failed = testsupport::FailEachAllocation(
            [&] {
                dst.assign(pic.size(), 7);
                src = pic;
                RZ_Params q = rec;
                return testsupport::RunKernelByName(e.name, w, h, src.data(), dst.data(), 6, 6, &q);
            },
            [&](int n, int result) {
                EXPECT_EQ(result, RZ_ERR_NOMEMORY) << "request " << n;
                EXPECT_EQ(dst, Picture16(pic.size(), 7)) << "request " << n;
                EXPECT_EQ(src, pic) << "request " << n;
            });
        EXPECT_GE(failed, 3);

        // A cancel at the first progress report: 0 and the destination untouched or complete.
        for (bool place : {false, true}) {
            testsupport::ThreadCountScope threads(2);
            testsupport::ProgressRecorder recorder;
            recorder.onReport = [](int, float) { RZ_UI_SetIsCalculatingCancelRequest(1); };
            const Picture16 out = RunSharpen(e.name, pic, w, h, rec, &rc, place, 7, 1, 0.0f, 1.0f);
            RZ_UI_SetIsCalculatingCancelRequest(0);
            EXPECT_EQ(rc, 0);
            const Picture16 before = place ? pic : Picture16(pic.size(), 7);
            EXPECT_TRUE(out == before || MaxDiff(out, all) <= 1) << "cancelled " << (place ? "in place" : "");
        }
        for (bool place : {false, true}) {
            testsupport::CancelRequestScope cancel;
            const Picture16 out = RunSharpen(e.name, pic, w, h, rec, &rc, place);
            EXPECT_EQ(rc, 0);
            EXPECT_TRUE(out == (place ? pic : Picture16(pic.size(), 7))) << "cancelled before the start " << place;
        }
    }
}

TEST_F(StreakEffects, StepTimingLinesInTheirOrder)
{
    const int w = 40, h = 30;
    const Picture16 pic = CheckPicture(w, h);
    for (const Effect& e : Effects()) {
        SCOPED_TRACE(e.name);
        testing::internal::CaptureStdout();
        RunSharpen(e.name, pic, w, h, testsupport::KernelRecord(w, h, e.rows));
        const std::string out = testing::internal::GetCapturedStdout();
        EXPECT_EQ(StepLines(out), e.lines) << out;
        if (std::string(e.name) == "RZ_calcPixelKirlian") {
            EXPECT_NE(out.find(" ms normalize glow - "), std::string::npos);
        }
    }
    // "Feuer" on a picture whose soften size int((w + h) x 0.2) is 0: only the base merge,
    // the full one (layer type and opacity applied once).
    const Effect fire = Effects()[4];
    Rows rows = fire.rows;
    rows[8] = Layer(0.0f, 50.0f);
    const Picture16 tiny = {60000, 100, 100, 100, 100, 100, 30000, 30000, 30000, 100, 60000, 100};
    testing::internal::CaptureStdout();
    int rc = -9;
    const Picture16 out = RunSharpen(fire.name, tiny, 2, 2, testsupport::KernelRecord(2, 2, rows), &rc);
    const std::string text = testing::internal::GetCapturedStdout();
    EXPECT_EQ(rc, 0);
    std::vector<std::string> expected(fire.lines.begin(), fire.lines.end() - 2);
    EXPECT_EQ(StepLines(text), expected) << text;
    EXPECT_NE(out, Picture16(tiny.size(), 7));
}

TEST_F(StreakEffects, GlowAtLeuchtenZeroAndAveragesAtOneStep)
{
    const int w = 64, h = 48;
    const Picture16 pic = CheckPicture(w, h);
    // "Leuchten" 0, "Original" 0: the output is the normalised glow itself, brightest 0.25.
    Rows rows = Effects()[0].rows;
    rows[2] = {0.0f};
    rows[3] = {0.0f};
    const Picture16 glow = RunSharpen("RZ_calcPixelKirlian", pic, w, h, testsupport::KernelRecord(w, h, rows));
    EXPECT_NEAR(*std::max_element(glow.begin(), glow.end()), (int)(0.25f * 65535.0f), 1);
    // Step limit 1 ("Länge" 0): every path is its own pixel, the result is the source.
    for (int k = 1; k <= 2; ++k) {
        Rows r = Effects()[k].rows;
        r[1] = {0.0f};
        const Picture16 out = RunSharpen(Effects()[k].name, pic, w, h, testsupport::KernelRecord(w, h, r));
        for (size_t i = 0; i < pic.size(); ++i)
            ASSERT_NEAR(out[i], pic[i], 1) << Effects()[k].name << " value " << i;
    }
}

TEST_F(StreakEffects, RunOnAGeneratedPicture)
{
    const int w = 320, h = 240;
    const Picture16 pic = CheckPicture(w, h);
    for (const Effect& e : Effects()) {
        int rc = -9;
        const Picture16 out = RunSharpen(e.name, pic, w, h, testsupport::KernelRecord(w, h, e.rows), &rc);
        EXPECT_EQ(rc, 0) << e.name;
        EXPECT_GT(MaxDiff(out, pic), 1000) << e.name;
    }
}

using StreakPhoto = sharpentest::RingPhotoTest;

TEST_F(StreakPhoto, ContactSheetOfTheStreakEffects)
{
    std::vector<sharpentest::RingPhotoTest::Kernel> kernels;
    std::vector<std::string> names;
    for (const Effect& e : Effects())
        names.push_back(std::string(e.name).substr(12));
    const std::vector<Effect> effects = Effects();
    for (size_t i = 0; i < effects.size(); ++i)
        kernels.push_back({names[i].c_str(), effects[i].rows});
    ContactSheet("streak_", kernels);
}

}  // namespace
