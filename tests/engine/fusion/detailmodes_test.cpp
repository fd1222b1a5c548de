// Pixel-stack detail modes: a passer-by removed by the consensus modes, the row tasks
// against scalar references, the stack edge cases, majority smoothing, the compression
// curve, thread-count independence, failures, progress, a 1000-image series and the sort
// routines.
#include "core/RZ_prepass.h"
#include "core/RZ_progress.h"
#include "core/RZ_settings.h"
#include "core/RZ_tasks.h"
#include "frame/RZ_frame.h"
#include "fusion/RZ_detailmodes.h"
#include "fusion/RZ_hdrdata.h"
#include "../testsupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <mutex>
#include <numeric>
#include <string>
#include <vector>

namespace {

using Picture = std::vector<uint16_t>;
using Map = std::vector<uint16_t>;

using testsupport::Lcg;

// A series of n exposures of w x h with their weight maps, in a fusion record.
struct Series {
    // w and h give the frame size in pixels. n gives the number of exposures, which sets how many
    // picture and map buffers exist and how many record slots get filled.
    int w, h, n;
    // One interleaved RGB buffer of w*h*3 values per exposure; Px finds pixel (x, y) at offset
    // (y*w + x)*3.
    std::vector<Picture> pics;
    // One weight per pixel per exposure. Every weight starts at 4321, which differs from the 0 and
    // 65535 the tests expect, so a weight a mode leaves alone shows up as neither.
    std::vector<Map> maps;
    // The record holds raw pointers into pics and maps. Moving a Series, as Street does when it
    // returns one, keeps those pointers valid because the vector buffers move along with it. The
    // unique_ptr makes Series move-only.
    std::unique_ptr<RZ_HDR_DATA> d;

    Series(int w_, int h_, int n_) : w(w_), h(h_), n(n_), pics(n_), maps(n_), d(new RZ_HDR_DATA())
    {
        // Zeroing the whole record leaves every exposure and weightmap slot at index n and above
        // null, and every other field at 0.
        std::memset(d.get(), 0, sizeof(RZ_HDR_DATA));
        d->width = w;
        d->height = h;
        for (int k = 0; k < n; ++k) {
            // Pictures start black. Only the weights get a nonzero start value.
            pics[k].assign((size_t)w * h * 3, 0);
            maps[k].assign((size_t)w * h, 4321);
            d->exposure[k] = pics[k].data();
            d->weightmap[k] = maps[k].data();
        }
    }
    // Returns a pointer to the red value; green and blue follow it. There is no bounds check, so x
    // and y must lie inside the frame.
    uint16_t* Px(int k, int x, int y) { return &pics[k][((size_t)y * w + x) * 3]; }
    // The casts to uint16_t wrap values outside 0..65535. Street stays inside that range: its
    // values run from 11400 to 30599.
    void Set(int k, int x, int y, int r, int g, int b)
    {
        uint16_t* p = Px(k, x, y);
        p[0] = (uint16_t)r;
        p[1] = (uint16_t)g;
        p[2] = (uint16_t)b;
    }
    // Reads the weight a mode left for exposure k at (x, y).
    uint16_t W(int k, int x, int y) const { return maps[k][(size_t)y * w + x]; }
};

// The ten modes with a common call: A tolerance unit, F sigma factor.
struct ModeCase {
    const char* name;
    // Each mode is called through one signature with both the tolerance A and the sigma factor F,
    // even though each mode uses only one of them.
    std::function<int(RZ_HDR_DATA*, int A, float F, int r, int n, float c)> run;
    // The row task behind the mode, which takes a TaskFuncParams band of rows.
    RZ_TaskFunc task;
    bool consensus;  // keeps what most exposures show
};

// Builds the table of the ten modes, each with its run wrapper, row task and consensus flag.
std::vector<ModeCase> Modes()
{
    // Adapts the run-style modes, whose arguments are (record, A, r, n, category, c, start, span).
    // F is dropped. The last three arguments match what ProgressCoversTheSpan checks: the category
    // it reports, and the progress start and span.
    auto runForm = [](int (*f)(RZ_HDR_DATA*, int, int, int, int, float, float, float)) {
        return [f](RZ_HDR_DATA* d, int A, float, int r, int n, float c) {
            return f(d, A, r, n, -1, c, 0.0f, 1.0f);
        };
    };
    // Adapts the order-style modes, whose arguments are (record, r, n, category, F, c, start,
    // span). These take no tolerance, so A is dropped.
    auto orderForm = [](int (*f)(RZ_HDR_DATA*, int, int, int, float, float, float, float)) {
        return [f](RZ_HDR_DATA* d, int, float F, int r, int n, float c) {
            return f(d, r, n, -1, F, c, 0.0f, 1.0f);
        };
    };
    // Only the consensus flag decides what the shared tests expect. RevealLum is singled out by
    // name where it needs its own expectation.
    return {
        {"Median", runForm(RZ_calcPixelHDRDetailMedian), RZ_Task_calcPixelHDRDetailMedian, true},
        {"MultiMedian", runForm(RZ_calcPixelHDRDetailMultiMedian), RZ_Task_calcPixelHDRDetailMultiMedian, true},
        {"RGBMedian", runForm(RZ_calcPixelHDRDetailRGBMedian), RZ_Task_calcPixelHDRDetailRGBMedian, true},
        {"LumBubble", runForm(RZ_calcPixelHDRDetailLumBubble), RZ_Task_calcPixelHDRDetailLumBubble, true},
        {"RevealLum", runForm(RZ_calcPixelHDRDetailRevealLum), RZ_Task_calcPixelHDRDetailRevealLum, false},
        {"Sigma", orderForm(RZ_calcPixelHDRDetailSigma), RZ_Task_calcPixelHDRDetailSigma, true},
        {"SimpleMedian", orderForm(RZ_calcPixelHDRDetailSimpleMedian), RZ_Task_calcPixelHDRDetailSimpleMedian, false},
        {"CreateDark", orderForm(RZ_calcPixelHDRDetailCreateDark), RZ_Task_calcPixelHDRDetailCreateDark, false},
        {"CreateBright", orderForm(RZ_calcPixelHDRDetailCreateBright), RZ_Task_calcPixelHDRDetailCreateBright, false},
        {"CreateSaturationMaximum", orderForm(RZ_calcPixelHDRDetailCreateSaturationMaximum),
         RZ_Task_calcPixelHDRDetailCreateSaturationMaximum, false},
    };
}

// The fixture restores the global thread count and disarms allocation-failure injection after each
// test, so no test leaks these settings into the next.
class DetailModes : public ::testing::Test {
protected:
    void SetUp() override { m_threads = RZ_UI_GetIdealThreadCount(); }
    void TearDown() override
    {
        // Disarms any injected allocation failure a test may have left pending.
        RZ_FrameFailNextAllocations(0);
        RZ_UI_SetIdealThreadCount(m_threads);
    }
    // Holds the thread count saved in SetUp so TearDown can put it back.
    int m_threads = 1;
};

// A textured street with small sensor noise in every shot; shot 2 also shows a bright
// passer-by in a 10 x 12 rectangle.
Series Street(int n, int passer)
{
    // The street is 48 x 36 pixels, large enough that the 10 x 12 passer-by rectangle has plain
    // street all around it.
    Series s(48, 36, n);
    // A fixed seed, so every call produces the same series.
    Lcg rng{17};
    for (int y = 0; y < s.h; ++y)
        for (int x = 0; x < s.w; ++x) {
            // 6 x 6 tiles cycle through three levels: 12000, 21000 and 30000. For example, x = 7,
            // y = 0 gives (1 + 0) % 3 = 1, so 21000.
            const int base = 12000 + ((x / 6 + y / 6) % 3) * 9000;
            for (int k = 0; k < n; ++k) {
                // Noise from -100 to 99 is drawn anew for each pixel of each shot and added
                // equally to all three channels.
                const int noise = (int)(rng.Next24() % 200) - 100;
                // Green sits 500 above the base and blue 500 below it, so the channels differ
                // while the brightness stays near the base.
                s.Set(k, x, y, base + noise, base + 500 + noise, base - 500 + noise);
            }
        }
    // A passer value of -1 leaves every shot as plain street.
    if (passer >= 0)
        for (int y = 12; y < 24; ++y)
            for (int x = 20; x < 30; ++x)
                s.Set(passer, x, y, 60000, 50000, 45000);
    return s;
}

// ---------------------------------------------------------------------------------------
// The passer-by
// ---------------------------------------------------------------------------------------

TEST_F(DetailModes, MedianDropsThePasserBy)
{
    // Four threads, so the mode runs split into bands.
    RZ_UI_SetIdealThreadCount(4);
    Series s = Street(5, 2);
    // p0 = 0.25 -> r = 2, p1 = 0.5 -> A = 9, p3 = 0 -> c = 0.
    ASSERT_EQ(RZ_calcPixelHDRDetailMedian(s.d.get(), 9, 2, 5, -1, 0.0f, 0.0f, 1.0f), 0);
    // Fuse the stack by its weights: inside the rectangle the result is the street.
    int passerWeighted = 0;
    // Fuses the red channel of every pixel as the weight-averaged value. wsum must be positive, so
    // each pixel has to keep at least one exposure.
    for (int y = 0; y < s.h; ++y)
        for (int x = 0; x < s.w; ++x) {
            int64_t sum = 0, wsum = 0;
            for (int k = 0; k < 5; ++k) {
                sum += (int64_t)s.W(k, x, y) * s.Px(k, x, y)[0];
                wsum += s.W(k, x, y);
            }
            ASSERT_GT(wsum, 0) << x << "," << y;
            // Integer division truncates. This stays well inside the tolerance below.
            const int fused = (int)(sum / wsum);
            // Exposure 0 serves as the street reference. Street red values differ between shots
            // only by noise within ±100, so a fused value built only from street shots lies within
            // 200 of it, inside the 300 allowed.
            const int street = s.Px(0, x, y)[0];
            EXPECT_NEAR(fused, street, 300) << x << "," << y;
            // Counts pixels anywhere in the passer-by rectangle, edges included, where shot 2 kept
            // any weight. With r = 2 the test expects none.
            passerWeighted += s.W(2, x, y) != 0 && x >= 20 && x < 30 && y >= 12 && y < 24;
        }
    EXPECT_EQ(passerWeighted, 0);
}

// Runs every consensus mode, plus RevealLum as the opposite case, on the same street with a
// passer-by in shot 2.
TEST_F(DetailModes, ConsensusModesDropThePasserByAndRevealFindsIt)
{
    RZ_UI_SetIdealThreadCount(4);
    for (const ModeCase& m : Modes()) {
        // Skips the non-consensus modes other than RevealLum, whose expectations here do not
        // apply.
        if (!m.consensus && std::string(m.name) != "RevealLum")
            continue;
        SCOPED_TRACE(m.name);
        Series s = Street(5, 2);
        // A = 9, F = 0.5, r = 1, five exposures and c = 0.3. Each wrapper passes on only the
        // tolerance or the factor its mode takes.
        ASSERT_EQ(m.run(s.d.get(), 9, 0.5f, 1, 5, 0.3f), 0);
        // Checks only the inner columns 23..26 and rows 15..20. A radius-1 window around any of
        // these pixels lies inside the rectangle with two pixels to spare.
        for (int y = 15; y < 21; ++y)
            for (int x = 23; x < 27; ++x) {
                int others = 0;
                for (int k = 0; k < 5; ++k)
                    others += k != 2 && s.W(k, x, y) != 0;
                // Consensus modes must zero shot 2 and keep at least three of the other four
                // shots. RevealLum must do the reverse: keep only shot 2, the one that differs.
                if (m.consensus) {
                    EXPECT_EQ(s.W(2, x, y), 0) << x << "," << y;
                    EXPECT_GE(others, 3) << x << "," << y;
                } else {
                    EXPECT_GT(s.W(2, x, y), 0) << x << "," << y;
                    EXPECT_EQ(others, 0) << x << "," << y;
                }
            }
    }
}

// ---------------------------------------------------------------------------------------
// Row tasks against scalar references (no smoothing: the tasks run alone)
// ---------------------------------------------------------------------------------------

int RefMean(Series& s, int k, int x, int y, int r, int track)
{
    int64_t sum = 0;
    for (int dy = -r; dy <= r; ++dy)
        for (int dx = -r; dx <= r; ++dx) {
            const uint16_t* p = s.Px(k, std::clamp(x + dx, 0, s.w - 1), std::clamp(y + dy, 0, s.h - 1));
            // Track 3 adds each pixel's saturation, (max - min)*16383/max, taken as 0 for black.
            // Any other track adds R + G + B.
            if (track == 3) {
                const int mx = std::max({p[0], p[1], p[2]}), mn = std::min({p[0], p[1], p[2]});
                sum += mx == 0 ? 0 : (mx - mn) * 16383 / mx;
            } else {
                sum += (int)p[0] + p[1] + p[2];
            }
        }
    // Both tracks divide by 3·(2r+1)²; for r = 2 that is 75. The result is passed through the
    // global compression table, so the reference follows whatever curve was last built.
    return RZ_itemp_table[sum / (3 * (2 * r + 1) * (2 * r + 1))];
}

// Exposure order: ascending values, equal values with the higher index first.
std::vector<int> RefOrder(const std::vector<int>& v)
{
    std::vector<int> idx(v.size());
    std::iota(idx.begin(), idx.end(), 0);
    std::stable_sort(idx.begin(), idx.end(), [&](int a, int b) {
        return v[a] != v[b] ? v[a] < v[b] : a > b;
    });
    return idx;
}

// Densest run of ascending values (start, length).
std::pair<int, int> RefRun(const std::vector<int>& v, int A)
{
    const int n = (int)v.size();
    int bs = 0, bl = 1, br = 0;
    // The threshold grows by 208·A per pass. The loop stops at the first pass that finds a run of
    // two or more. If none is found, the result is (0, 1): the darkest single value. A = 0 still
    // runs one pass with t = 0, where every value restarts the run.
    for (int pass = 1; pass <= std::max(A, 1); ++pass) {
        const int t = 208 * A * pass;
        int s = 0;
        for (int k = 1; k < n; ++k) {
            if (v[k] - v[s] >= t) {
                s = k;
                continue;
            }
            const int len = k - s + 1, range = v[k] - v[s];
            // A longer run wins. At equal length the smaller range wins. At equal length and range
            // the strict comparison keeps the earlier, darker run. Example with t = 416 on {10000,
            // 10400, 10700, 11000}: {0,1} has range 400; then 700 ≥ 416 restarts at 2; {2,3} has
            // range 300 and replaces it.
            if (len > bl || (len == bl && range < br)) {
                bs = s;
                bl = len;
                br = range;
            }
        }
        if (bl >= 2)
            break;
    }
    return {bs, bl};
}

// Runs a row task over the whole frame in sequential bands on the calling thread, without the
// smoothing pass the full modes add.
void RunTask(RZ_TaskFunc task, Series& s, int r, int A, float F, int bands)
{
    // Static, so every call overwrites the same record. Fields not set here keep whatever earlier
    // calls left.
    static RZ_DetailTaskRecord rec;
    rec.width = s.w;
    rec.height = s.h;
    rec.fparam = F;
    rec.detailradius = r;
    rec.count = s.n;
    rec.tolerance = A;
    rec.data = s.d.get();
    // Clears the failure flag so the check below sees only this call's failures.
    rec.failed.store(0);
    // Zeroes every map first, so weights the task does not write read as 0, which is what the
    // references produce for non-members.
    for (int k = 0; k < s.n; ++k)
        std::fill(s.maps[k].begin(), s.maps[k].end(), 0);
    TaskFuncParams tp;
    std::memset(&tp, 0, sizeof(tp));
    tp.pv = &rec;
    // Band b runs from RZ_BandEnd(b - 1) to RZ_BandEnd(b), so consecutive bands meet.
    for (int b = 1; b <= bands; ++b) {
        tp.yfrom = RZ_BandEnd(b - 1, bands, s.h);
        tp.yto = RZ_BandEnd(b, bands, s.h);
        task(tp);
    }
    // A fatal assertion in a void helper ends only RunTask. The calling check then goes on
    // comparing weights.
    ASSERT_EQ(rec.failed.load(), 0);
}

TEST_F(DetailModes, RowTasksMatchScalarReferences)
{
    // Seven exposures, window radius 2, tolerance unit 3 and sigma factor 0.4.
    const int n = 7, r = 2, A = 3;
    const float F = 0.4f;
    Series s(19, 13, n);
    Lcg rng{5};
    for (int k = 0; k < n; ++k)
        for (int y = 0; y < s.h; ++y)
            for (int x = 0; x < s.w; ++x) {
                // Values on a coarse grid so that equal means and runs happen.
                const int v = 8000 + (int)(rng.Next24() % 6) * 900;
                s.Set(k, x, y, v + (int)(rng.Next24() % 3000), v, v - (int)(rng.Next24() % 3000));
            }
    // Tasks and references read the same global table, built here with c = 0.5.
    RZ_calcDetailCompressionTable(0.5f);

    // Runs one task in three bands and requires every weight to equal the reference rule's weight
    // exactly.
    auto check = [&](const char* name, RZ_TaskFunc task, int track,
                     const std::function<std::vector<int>(const std::vector<int>&)>& rule) {
        SCOPED_TRACE(name);
        RunTask(task, s, r, A, F, 3);
        for (int y = 0; y < s.h; ++y)
            for (int x = 0; x < s.w; ++x) {
                std::vector<int> v(n);
                for (int k = 0; k < n; ++k)
                    v[k] = RefMean(s, k, x, y, r, track);
                const std::vector<int> want = rule(v);
                for (int k = 0; k < n; ++k)
                    ASSERT_EQ(s.W(k, x, y), want[k]) << "exposure " << k << " at " << x << "," << y;
            }
    };
    // Weights that select one exposure alone: 65535 for it, 0 for the rest.
    auto pick = [n](int k) {
        std::vector<int> w(n, 0);
        w[k] = 65535;
        return w;
    };
    // Median: ranks the means by RefOrder, finds the densest run in that ranking, and gives 65535
    // to every exposure in the run.
    check("median", RZ_Task_calcPixelHDRDetailMedian, 0, [&](const std::vector<int>& v) {
        const auto order = RefOrder(v);
        std::vector<int> sorted(n);
        for (int i = 0; i < n; ++i)
            sorted[i] = v[order[i]];
        const auto run = RefRun(sorted, A);
        std::vector<int> w(n, 0);
        for (int i = run.first; i < run.first + run.second; ++i)
            w[order[i]] = 65535;
        return w;
    });
    // With n = 7 the pick is rank 3. Because ties rank the higher index first, equal means pick
    // the higher-indexed exposure.
    check("simple median", RZ_Task_calcPixelHDRDetailSimpleMedian, 0,
          [&](const std::vector<int>& v) { return pick(RefOrder(v)[n / 2]); });
    // min_element returns the first minimum, so among equal means the lowest index wins. The same
    // holds for max_element in bright and saturation.
    check("dark", RZ_Task_calcPixelHDRDetailCreateDark, 0, [&](const std::vector<int>& v) {
        return pick((int)(std::min_element(v.begin(), v.end()) - v.begin()));
    });
    check("bright", RZ_Task_calcPixelHDRDetailCreateBright, 0, [&](const std::vector<int>& v) {
        return pick((int)(std::max_element(v.begin(), v.end()) - v.begin()));
    });
    // Uses the saturation track, so the exposure with the highest mean saturation wins.
    check("saturation", RZ_Task_calcPixelHDRDetailCreateSaturationMaximum, 3,
          [&](const std::vector<int>& v) {
              return pick((int)(std::max_element(v.begin(), v.end()) - v.begin()));
          });
    // Counts, for each exposure, the others whose mean differs by less than 104·A, which is 312
    // here. Every exposure with the top count gets 65535. Example: means {0, 100, 1000} give
    // counts {1, 1, 0}, so the first two are kept.
    check("bubble", RZ_Task_calcPixelHDRDetailLumBubble, 0, [&](const std::vector<int>& v) {
        std::vector<int> cnt(n, 0), w(n, 0);
        for (int k = 0; k < n; ++k)
            for (int j = 0; j < n; ++j)
                cnt[k] += j != k && std::abs(v[k] - v[j]) < 104 * A;
        const int best = *std::max_element(cnt.begin(), cnt.end());
        for (int k = 0; k < n; ++k)
            w[k] = cnt[k] == best ? 65535 : 0;
        return w;
    });
    // Means are scaled by 1/65535 and then by 1/3. Exposures closer to the mean mu than theta, the
    // population deviation times 1.8F + 0.1 (0.82 for F = 0.4), get (1 - d)·65535, truncated.
    // Equal means give theta = 0, and the strict test then keeps nobody.
    check("sigma", RZ_Task_calcPixelHDRDetailSigma, 0, [&](const std::vector<int>& v) {
        std::vector<float> wv(n);
        float sum = 0;
        for (int k = 0; k < n; ++k)
            sum += wv[k] = (float)v[k] * (1.0f / 65535.0f) / 3.0f;
        const float mu = sum * (1.0f / n);
        float sq = 0;
        for (int k = 0; k < n; ++k)
            sq += (wv[k] - mu) * (wv[k] - mu);
        const float theta = std::sqrt(sq * (1.0f / n)) * (1.8f * F + 0.1f);
        std::vector<int> w(n, 0);
        for (int k = 0; k < n; ++k) {
            const float d = std::fabs(wv[k] - mu);
            if (d < theta)
                w[k] = (int)((1.0f - d) * 65535.0f);
        }
        return w;
    });
    // Sorts plain ascending, so ties are not reordered. Exposures inside the densest run get 0.
    // The others get ((v - edge) >> 4)² >> 8. For example, 4096 outside the run gives 256² >> 8 =
    // 256, on either side.
    check("reveal", RZ_Task_calcPixelHDRDetailRevealLum, 0, [&](const std::vector<int>& v) {
        std::vector<int> sorted = v;
        std::sort(sorted.begin(), sorted.end());
        const auto run = RefRun(sorted, A);
        const int lo = sorted[run.first], hi = sorted[run.first + run.second - 1];
        std::vector<int> w(n, 0);
        for (int k = 0; k < n; ++k) {
            const int d = v[k] < lo ? (v[k] - lo) >> 4 : (v[k] > hi ? (v[k] - hi) >> 4 : 0);
            w[k] = (d * d) >> 8;
        }
        return w;
    });
}

// Four 9 x 6 exposures. Exposures 0..2 hold 10000, 10010 and 10020 everywhere; exposure 3 rises by
// 1000 per column. The task runs with r = 1 and A = 4 in two bands.
TEST_F(DetailModes, RevealRGBUsesClippedUncompressedMeans)
{
    // Three dark exposures agree, the fourth is brighter: it alone is revealed with the
    // squared distance of its clipped window mean.
    Series s(9, 6, 4);
    for (int k = 0; k < 4; ++k)
        for (int y = 0; y < s.h; ++y)
            for (int x = 0; x < s.w; ++x) {
                const int v = k == 3 ? 30000 + 1000 * x : 10000 + 10 * k;
                s.Set(k, x, y, v, v, v);
            }
    RunTask(RZ_Task_calcPixelHDRDetailRevealRGB, s, 1, 4, 0.0f, 2);
    for (int x = 0; x < s.w; ++x) {
        // Mean of columns max(x - 1, 0) .. min(x + 1, 8) of exposure 3.
        const int a = std::max(x - 1, 0), e = std::min(x + 1, 8);
        int64_t sum = 0;
        for (int c = a; c <= e; ++c)
            sum += 30000 + 1000 * c;
        // The row is uniform, so the window mean is the mean of the clamped columns. At x = 0,
        // columns 0..1 give 30500, d = 20480 >> 4 = 1280, and the weight is 1280² >> 8 = 6400.
        const int L = (int)(sum / (e - a + 1));
        // 10020 is the brightest of the three agreeing exposures, the top of their run.
        const int d = (L - 10020) >> 4;
        EXPECT_EQ(s.W(3, x, 2), (d * d) >> 8) << x;
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(s.W(k, x, 2), 0);
    }
}

// ---------------------------------------------------------------------------------------
// Edge cases of the stack
// ---------------------------------------------------------------------------------------

TEST_F(DetailModes, SingleExposureAndEqualStacks)
{
    // Three threads, so the 10-row frames split into bands.
    RZ_UI_SetIdealThreadCount(3);
    for (const ModeCase& m : Modes()) {
        SCOPED_TRACE(m.name);
        const std::string name = m.name;
        // Sigma and RevealLum keep nothing in either stack. With one exposure or equal exposures,
        // nothing deviates for them.
        const bool none = name == "Sigma" || name == "RevealLum";
        // One exposure.
        Series one(20, 10, 1);
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 20; ++x)
                one.Set(0, x, y, 1000 * x, 2000 * y, 500);
        ASSERT_EQ(m.run(one.d.get(), 4, 0.5f, 1, 1, 0.2f), 0);
        // 200 is the 20 x 10 pixel count. Every mode other than the two above keeps the lone
        // exposure everywhere.
        EXPECT_EQ(one.maps[0], Map(200, none ? 0 : 65535));

        // Six equal exposures.
        Series eq(20, 10, 6);
        for (int k = 0; k < 6; ++k)
            for (int y = 0; y < 10; ++y)
                for (int x = 0; x < 20; ++x)
                    eq.Set(k, x, y, 30000, 20000 + 100 * x, 10000);
        // The six exposures are identical, varying only along x, so every window mean ties.
        ASSERT_EQ(m.run(eq.d.get(), 4, 0.5f, 1, 6, 0.2f), 0);
        for (int k = 0; k < 6; ++k) {
            int want = 0;
            // Consensus modes keep all six exposures. Dark, bright and saturation take the first
            // of the ties.
            if (m.consensus && !none)
                want = 65535;
            else if (name == "CreateDark" || name == "CreateBright" || name == "CreateSaturationMaximum")
                want = k == 0 ? 65535 : 0;
            else if (name == "SimpleMedian")
                want = k == 6 - 1 - 6 / 2 ? 65535 : 0;
            EXPECT_EQ(eq.maps[k], Map(200, (uint16_t)want)) << "exposure " << k;
        }
    }
}

// Each case is a single pixel whose grey values fix the run the median mode must keep.
TEST_F(DetailModes, MedianRunRules)
{
    // One pixel, r = 0, c = 0 (table entries i or i - 1): A = 2 gives tolerance steps of 416
    // and at most two passes (tolerance up to 832).
    RZ_UI_SetIdealThreadCount(1);
    struct Case {
        std::vector<int> values;
        std::vector<int> members;
    } cases[] = {
        {{10000, 20000, 30000, 40000}, {0}},                    // no two close: the darkest
        {{10000, 10600, 30000, 40000}, {0, 1}},                 // found in the second pass
        {{10000, 10300, 20000, 20100}, {2, 3}},                 // equal lengths: smaller range
        {{10000, 10200, 20000, 20200}, {0, 1}},                 // equal ranges: the darker run
        {{10000, 10400, 10700, 11000}, {2, 3}},                 // a broken run restarts at the breaking value
    };
    for (const Case& c : cases) {
        const int n = (int)c.values.size();
        // A 1 x 1 frame with r = 0, so each window mean is the pixel itself, passed through the
        // table.
        Series s(1, 1, n);
        for (int k = 0; k < n; ++k)
            s.Set(k, 0, 0, c.values[k], c.values[k], c.values[k]);
        // Arguments are A = 2, r = 0, n exposures and c = 0. The gap assertion below reads the
        // table as this call left it.
        ASSERT_EQ(RZ_calcPixelHDRDetailMedian(s.d.get(), 2, 0, n, -1, 0.0f, 0.0f, 1.0f), 0);
        // The compressed values keep the designed gaps (equal ranges stay equal).
        ASSERT_EQ(RZ_itemp_table[10200] - RZ_itemp_table[10000],
                  RZ_itemp_table[20200] - RZ_itemp_table[20000]);
        for (int k = 0; k < n; ++k) {
            // Members must get 65535 and every other exposure 0.
            const bool member = std::count(c.members.begin(), c.members.end(), k) > 0;
            EXPECT_EQ(s.W(k, 0, 0), member ? 65535 : 0) << "value " << c.values[k];
        }
    }
}

// Runs the erode task alone on a hand-built mask. Its reference is a clamped 3 x 3 majority: at
// least 5 of 9 set gives 65535.
TEST_F(DetailModes, MajoritySmoothing)
{
    const int w = 7, h = 6;
    // The destination starts at 1, so any pixel the task does not write fails the check.
    Map src((size_t)w * h, 0), dst((size_t)w * h, 1);
    src[2 * w + 2] = 65535;  // isolated: cleared
    // A 3 x 2 block at the right edge.
    for (int y = 3; y < 5; ++y)
        for (int x = 4; x < 7; ++x)
            src[(size_t)y * w + x] = 65535;
    // Static, and set only with the size and the two mask pointers the erode task reads here.
    static RZ_DetailTaskRecord rec;
    rec.width = w;
    rec.height = h;
    rec.erodesource = src.data();
    rec.erodedestination = dst.data();
    TaskFuncParams tp;
    std::memset(&tp, 0, sizeof(tp));
    tp.pv = &rec;
    tp.yfrom = 0;
    tp.yto = h;
    // One band covers all rows, so the whole mask is smoothed in a single call.
    RZ_TaskErode_calcPixelHDRDetailMedian(tp);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            int s = 0;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    s += src[(size_t)std::clamp(y + dy, 0, h - 1) * w + std::clamp(x + dx, 0, w - 1)];
            // A clamped sum counts an edge pixel once for each window position that falls off the
            // frame.
            EXPECT_EQ(dst[(size_t)y * w + x], s >= 5 * 65535 ? 65535 : 0) << x << "," << y;
        }
    EXPECT_EQ(dst[2 * w + 2], 0);
    EXPECT_EQ(dst[4 * w + 6], 65535);  // right edge: the clamped column counts twice (6 of 9)
    EXPECT_EQ(dst[5 * w + 6], 0);      // below the block: 3 of 9
}

TEST_F(DetailModes, CompressionCurve)
{
    // With c = 0 the table is the identity, give or take 1.
    RZ_calcDetailCompressionTable(0.0f);
    for (int i = 0; i < 65536; ++i)
        ASSERT_TRUE(RZ_itemp_table[i] == i || RZ_itemp_table[i] == i - 1) << i;
    // With c = 1 the table keeps both ends fixed and must never decrease.
    RZ_calcDetailCompressionTable(1.0f);
    EXPECT_EQ(RZ_itemp_table[0], 0);
    EXPECT_EQ(RZ_itemp_table[65535], 65535);
    for (int i = 1; i < 65536; ++i)
        ASSERT_GE(RZ_itemp_table[i], RZ_itemp_table[i - 1]) << i;
    // Flat mid-tones, steep ends.
    EXPECT_LT(RZ_itemp_table[33768] - RZ_itemp_table[31768], 200);
    EXPECT_GT(RZ_itemp_table[2000] - RZ_itemp_table[0], 5000);
}

// ---------------------------------------------------------------------------------------
// Threads, failures, progress and size
// ---------------------------------------------------------------------------------------

TEST_F(DetailModes, SameResultWithOneAndAllThreads)
{
    // Each mode runs twice on the same random stack, first with one thread and then with 32, and
    // must write identical maps.
    for (const ModeCase& m : Modes()) {
        SCOPED_TRACE(m.name);
        // 150 rows, so 32 threads still have rows to share out.
        Series a(37, 150, 6);
        Lcg rng{77};
        for (int k = 0; k < 6; ++k)
            for (auto& v : a.pics[k])
                v = (uint16_t)(rng.Next24() & 0xffff);
        RZ_UI_SetIdealThreadCount(1);
        ASSERT_EQ(m.run(a.d.get(), 5, 0.6f, 2, 6, 0.4f), 0);
        // Copies the single-thread maps before the second run overwrites them in place.
        const std::vector<Map> one = a.maps;
        RZ_UI_SetIdealThreadCount(32);
        ASSERT_EQ(m.run(a.d.get(), 5, 0.6f, 2, 6, 0.4f), 0);
        EXPECT_EQ(a.maps, one);
    }
}

// Invalid arguments return -2 and allocation failures return -1. A failing mode must leave the
// maps as they were.
TEST_F(DetailModes, FailuresAreReportedAndLeaveMapsAlone)
{
    RZ_UI_SetIdealThreadCount(2);
    Series s = Street(3, -1);
    // All maps start at 4321, so this copy also stands for the untouched state of maps 1 and 2.
    const Map untouched = s.maps[0];
    EXPECT_EQ(RZ_calcPixelHDRDetailMedian(nullptr, 9, 1, 3, -1, 0, 0, 1), -2);
    // A count of 1001 is rejected with -2.
    EXPECT_EQ(RZ_calcPixelHDRDetailSigma(s.d.get(), 1, 1001, -1, 0.5f, 0, 0, 1), -2);
    // A null exposure within the count is rejected with -2. The pointer is restored right after.
    s.d->exposure[1] = nullptr;
    EXPECT_EQ(RZ_calcPixelHDRDetailMedian(s.d.get(), 9, 1, 3, -1, 0, 0, 1), -2);
    s.d->exposure[1] = s.pics[1].data();
    for (const ModeCase& m : Modes()) {
        SCOPED_TRACE(m.name);
        // Arms one allocation failure. Each mode must then return -1 without touching map 0.
        RZ_FrameFailNextAllocations(1);
        EXPECT_EQ(m.run(s.d.get(), 9, 0.5f, 1, 3, 0.0f), -1);
        RZ_FrameFailNextAllocations(0);
        EXPECT_EQ(s.maps[0], untouched);
    }
    // Maps beyond the count stay untouched; a count of 0 writes nothing.
    ASSERT_EQ(RZ_calcPixelHDRDetailCreateBright(s.d.get(), 1, 2, -1, 0, 0, 0, 1), 0);
    EXPECT_EQ(s.maps[2], untouched);
    // A count of 0 must still return 0.
    ASSERT_EQ(RZ_calcPixelHDRDetailCreateBright(s.d.get(), 1, 0, -1, 0, 0, 0, 1), 0);
}

// Serialises appends to the capture list, whichever thread calls the sink.
std::mutex g_progressMutex;
std::vector<std::pair<int, float>> g_progress;

// Records each category and progress value in the order the sink receives them.
void CaptureProgress(int category, float value)
{
    std::lock_guard<std::mutex> lock(g_progressMutex);
    g_progress.emplace_back(category, value);
}

TEST_F(DetailModes, ProgressCoversTheSpan)
{
    RZ_UI_SetIdealThreadCount(2);
    Series s = Street(9, 4);
    // Installs the capture sink and keeps the previous one to restore after both runs.
    const RZ_MessageSink previous = RZ_SetMessageSink(CaptureProgress);
    g_progress.clear();
    // Category 3, progress start 0.2 and span 0.5, with nine exposures.
    ASSERT_EQ(RZ_calcPixelHDRDetailMedian(s.d.get(), 9, 2, 9, 3, 0.0f, 0.2f, 0.5f), 0);
    const auto smoothed = g_progress;
    g_progress.clear();
    ASSERT_EQ(RZ_calcPixelHDRDetailRevealLum(s.d.get(), 9, 2, 9, 3, 0.0f, 0.2f, 0.5f), 0);
    const auto reveal = g_progress;
    RZ_SetMessageSink(previous);

    ASSERT_FALSE(smoothed.empty());
    // Progress values must never go backwards.
    for (size_t i = 1; i < smoothed.size(); ++i)
        EXPECT_GE(smoothed[i].second, smoothed[i - 1].second);
    EXPECT_EQ(smoothed.front().first, 3);
    EXPECT_NEAR(smoothed.back().second, 0.7f, 1e-5f);  // 0.2 + 0.5
    // Two mode batches, then exposures 0, 8 (every 8th) and the last (8).
    EXPECT_EQ(smoothed.size(), 2u + 2u);
    ASSERT_FALSE(reveal.empty());
    // RevealLum ends at 0.2 + 0.5·0.7 = 0.55, so it reports only 70% of its span.
    EXPECT_NEAR(reveal.back().second, 0.2f + 0.5f * 0.7f, 1e-5f);
}

TEST_F(DetailModes, ThousandImagesOf250x250)
{
    // Eight threads for a stack of a thousand frames.
    RZ_UI_SetIdealThreadCount(8);
    const int n = 1000, w = 250, h = 250;
    // Five distinct shots repeated (the record only reads the pictures); shot 3 carries a
    // passer-by, and so does every fifth exposure.
    std::vector<Picture> shots(5, Picture((size_t)w * h * 3));
    for (int k = 0; k < 5; ++k)
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                for (int c = 0; c < 3; ++c)
                    shots[k][((size_t)y * w + x) * 3 + c] =
                        (uint16_t)(k == 3 && x > 100 && x < 150 && y > 100 && y < 150
                                       ? 60000
                                       : 10000 + 40 * ((x + y) % 100) + 10 * k);
    std::unique_ptr<RZ_HDR_DATA> d(new RZ_HDR_DATA());
    std::memset(d.get(), 0, sizeof(RZ_HDR_DATA));
    d->width = w;
    d->height = h;
    // Maps start at 1, so a weight the mode does not write is not 0 or 65535.
    std::vector<Map> maps(n, Map((size_t)w * h, 1));
    for (int k = 0; k < n; ++k) {
        // Exposure k reuses shot k % 5, so exposures 3, 8, ..., 998 (200 of them) carry the
        // passer-by.
        d->exposure[k] = shots[k % 5].data();
        d->weightmap[k] = maps[k].data();
    }
    // Tolerance unit 9 and radius 1 across all 1000 exposures.
    ASSERT_EQ(RZ_calcPixelHDRDetailMedian(d.get(), 9, 1, n, -1, 0.0f, 0.0f, 1.0f), 0);
    EXPECT_EQ(maps[3][125 * w + 125], 0);
    // 998 % 5 == 3, so exposure 998 also shows the passer-by.
    EXPECT_EQ(maps[998][125 * w + 125], 0);
    EXPECT_EQ(maps[0][125 * w + 125], 65535);
    // Exposure 999 reuses shot 4. At (10, 10), outside the passer-by square, it is kept.
    EXPECT_EQ(maps[999][10 * w + 10], 65535);
}

// ---------------------------------------------------------------------------------------
// Sort routines
// ---------------------------------------------------------------------------------------

TEST_F(DetailModes, SortRoutinesSortAndMovePayloads)
{
    Lcg rng{3};
    // The sizes cover one element, two, and several larger stacks.
    for (int n : {1, 2, 5, 16, 17, 40, 300}) {
        std::vector<int> orig(n);
        for (int& v : orig)
            v = (int)(rng.Next24() % (n / 3 + 2));  // many equal keys
        std::vector<int> want = orig;
        std::sort(want.begin(), want.end());
        // Keys must come out sorted. Each payload must point to the original position of its key,
        // and the payloads together must be a permutation of 0..n-1.
        auto checkPairs = [&](const std::vector<int>& keys, const std::vector<int>& pay, const char* what) {
            EXPECT_EQ(keys, want) << what << " n " << n;
            for (int i = 0; i < n; ++i)
                ASSERT_EQ(orig[pay[i]], keys[i]) << what;
            std::vector<int> seen = pay;
            std::sort(seen.begin(), seen.end());
            for (int i = 0; i < n; ++i)
                ASSERT_EQ(seen[i], i) << what;
        };
        std::vector<int> idx(n);
        std::iota(idx.begin(), idx.end(), 0);
        {
            auto k = orig;
            auto p = idx;
            // This routine takes inclusive bounds, so the last index is n - 1.
            RZ_quickSortInsertion(k.data(), p.data(), 0, n - 1);
            checkPairs(k, p, "quickSortInsertion");
        }
        {
            auto k = orig;
            auto p = idx;
            // This routine takes an exclusive end, so it gets n.
            RZ_insertionSort(k.data(), p.data(), 0, n);
            checkPairs(k, p, "insertionSort");
            // Equal keys must keep their payloads in ascending order.
            for (int i = 1; i < n; ++i) {
                if (k[i] == k[i - 1]) {
                    EXPECT_LT(p[i - 1], p[i]) << "insertion sort is stable";
                }
            }
        }
        {
            auto k = orig;
            auto p = idx;
            RZ_quickSort(k.data(), p.data(), 0, n - 1);
            checkPairs(k, p, "quickSort");
        }
        {
            auto k = orig;
            auto p = idx;
            // This routine takes only the count.
            RZ_quickSortSingle(k.data(), p.data(), n);
            checkPairs(k, p, "quickSortSingle");
        }
        {
            auto k = orig;
            auto p = idx;
            RZ_quickSortSingle2(k.data(), p.data(), 0, n - 1);
            checkPairs(k, p, "quickSortSingle2");
        }
        // The RGB variants must move all four payload arrays exactly as the keys move.
        for (int variant = 0; variant < 3; ++variant) {
            auto k = orig;
            auto p1 = idx, p2 = idx, p3 = idx, p4 = idx;
            if (variant == 0)
                RZ_quickSortInsertionRGB(k.data(), p1.data(), p2.data(), p3.data(), p4.data(), 0, n - 1);
            else if (variant == 1)
                RZ_quickSortRGB(k.data(), p1.data(), p2.data(), p3.data(), p4.data(), 0, n - 1);
            else
                RZ_insertionSortRGB(k.data(), p1.data(), p2.data(), p3.data(), p4.data(), 0, n);
            checkPairs(k, p4, "RGB");
            EXPECT_EQ(p1, p4);
            EXPECT_EQ(p2, p4);
            EXPECT_EQ(p3, p4);
        }
        // Skips n = 1, which has nothing to partition.
        if (n >= 2) {
            auto k = orig;
            auto p = idx;
            // Partitions around the first key. Everything left of the returned position is at most
            // the pivot, and everything right of it is above the pivot.
            const int at = RZ_partition(k.data(), p.data(), 0, n - 1);
            for (int i = 0; i < at; ++i)
                EXPECT_LE(k[i], k[at]);
            for (int i = at + 1; i < n; ++i)
                EXPECT_GT(k[i], k[at]);
            EXPECT_EQ(k[at], orig[0]);
        }
    }
}

}  // namespace
