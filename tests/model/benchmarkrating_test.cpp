// The benchmark's arithmetic: phase speed, points, the star bands and the event bands, which
// close on opposite sides.

#include "model/benchmarkrating.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Five phases with the same mean frame time (ms) over 100 frames.
void FillPhases(SBenchmarkPhase (&phases)[kBenchmarkPhases], float mean)
{
    for (SBenchmarkPhase& phase : phases) {
        phase.fFrames = 100.0f;
        phase.fMilliseconds = mean * 100.0f;
    }
}

}  // namespace

TEST(BenchmarkRating, PhaseSpeedAndPoints)
{
    struct SCase {
        float mean;
        float speed;
        float points;
        const char* stars;
        const char* event;
    };
    // 512 x 512 x 2560 / (mean + 0.001) / 10^6 per phase; points: five speeds x 9.80665.
    const SCase cases[] = {
        {10.0f, 67.10f, 3290.2f, " (2.25/5)", "0588_Benchmark_to04000pts"},
        {20.0f, 33.55f, 1645.2f, " (1.5/5)", "0586_Benchmark_to02000pts"},
        {40.0f, 16.78f, 822.6f, " (1/5)", "0584_Benchmark_to01000pts"},
        {1.0f, 670.42f, 32872.8f, " (5/5)", "0596_Benchmark_MOREpts"},
    };
    for (const SCase& c : cases) {
        SBenchmarkPhase phases[kBenchmarkPhases];
        FillPhases(phases, c.mean);
        EXPECT_NEAR(BenchmarkPhaseSpeed(phases[0]), c.speed, 0.01f) << c.mean;
        const float points = BenchmarkPoints(phases);
        EXPECT_NEAR(points, c.points, 0.2f) << c.mean;
        EXPECT_TRUE(BenchmarkStarsHtml(points).endsWith(QString::fromLatin1(c.stars))) << c.mean;
        EXPECT_EQ(BenchmarkPointsEvent(points), QString::fromLatin1(c.event)) << c.mean;
    }
    // A phase without frames counts 0 and adds nothing.
    SBenchmarkPhase phases[kBenchmarkPhases];
    EXPECT_EQ(BenchmarkPhaseSpeed(phases[2]), 0.0f);
    EXPECT_EQ(BenchmarkPoints(phases), 0.0f);
    phases[0] = {1.0f, 10.0f};
    EXPECT_NEAR(BenchmarkPoints(phases), 67.10f * 9.80665f, 0.1f);
}

TEST(BenchmarkRating, StarBandsIncludeTheirLowerBound)
{
    struct SCase {
        float points;
        int quarters;
        const char* html;
    };
    const QString s100 = QStringLiteral("<img src=\":images/Star100.png\">");
    const SCase cases[] = {
        {0.0f, 4, " (1/5)"},
        {999.9f, 4, " (1/5)"},
        {1000.0f, 5, " (1.25/5)"},
        {1299.0f, 5, " (1.25/5)"},
        {1300.0f, 6, " (1.5/5)"},
        {2200.0f, 8, " (2/5)"},
        {3499.0f, 9, " (2.25/5)"},
        {9800.0f, 16, " (4/5)"},
        {15999.0f, 19, " (4.75/5)"},
        {16000.0f, 20, " (5/5)"},
    };
    for (const SCase& c : cases) {
        EXPECT_EQ(BenchmarkQuarterStars(c.points), c.quarters) << c.points;
        EXPECT_TRUE(BenchmarkStarsHtml(c.points).endsWith(QString::fromLatin1(c.html))) << c.points;
    }
    // The five tags stand side by side, without separators, before the rating text.
    EXPECT_EQ(BenchmarkStarsHtml(3290.0f),
              s100 + s100 +
                  QStringLiteral("<img src=\":images/Star025.png\"><img src=\":images/Star000.png\">"
                                 "<img src=\":images/Star000.png\"> (2.25/5)"));
    EXPECT_EQ(BenchmarkStarsHtml(5000.0f).count(QStringLiteral("Star075")), 1);
    EXPECT_EQ(BenchmarkStarsHtml(7300.0f).count(QStringLiteral("Star050")), 1);
}

TEST(BenchmarkRating, EventBandsIncludeTheirUpperBound)
{
    struct SCase {
        float points;
        const char* event;
    };
    const SCase cases[] = {
        {0.0f, "0583_Benchmark_to00500pts"},    {500.0f, "0583_Benchmark_to00500pts"},
        {500.5f, "0584_Benchmark_to01000pts"},  {1000.0f, "0584_Benchmark_to01000pts"},
        {1000.5f, "0585_Benchmark_to01500pts"}, {2500.0f, "0587_Benchmark_to03000pts"},
        {4000.0f, "0588_Benchmark_to04000pts"}, {7500.0f, "0590_Benchmark_to07500pts"},
        {10000.0f, "0591_Benchmark_to10000pts"}, {12500.0f, "0592_Benchmark_to12500pts"},
        {15000.0f, "0593_Benchmark_to15000pts"}, {16000.0f, "0594_Benchmark_to20000pts"},
        {25000.0f, "0595_Benchmark_to25000pts"}, {25000.5f, "0596_Benchmark_MOREpts"},
    };
    for (const SCase& c : cases)
        EXPECT_EQ(BenchmarkPointsEvent(c.points), QString::fromLatin1(c.event)) << c.points;
    // Exactly 1000 points: a star band's lower bound but an event band's upper bound.
    EXPECT_EQ(BenchmarkQuarterStars(1000.0f), 5);
}

// Every band edge of both tables, listed here as the rating table states them: one step
// below an edge stays in the lower band, the edge itself falls into the band it belongs to
// (stars: the upper one, events: the lower one).
TEST(BenchmarkRating, EveryBandEdge)
{
    const float starEdges[] = {1000.0f, 1300.0f, 1700.0f, 2200.0f, 2800.0f, 3500.0f, 4300.0f, 5200.0f,
                               6200.0f, 7300.0f, 8500.0f, 9800.0f, 11200.0f, 12700.0f, 14300.0f, 16000.0f};
    int quarters = 4;
    for (float edge : starEdges) {
        EXPECT_EQ(BenchmarkQuarterStars(std::nextafter(edge, 0.0f)), quarters) << edge;
        ++quarters;
        EXPECT_EQ(BenchmarkQuarterStars(edge), quarters) << edge;
        EXPECT_TRUE(BenchmarkStarsHtml(edge).endsWith(QStringLiteral(" (%1/5)").arg(quarters / 4.0))) << edge;
    }

    struct SEdge {
        float upTo;
        const char* event;
        const char* next;
    };
    const SEdge eventEdges[] = {
        {500.0f, "0583_Benchmark_to00500pts", "0584_Benchmark_to01000pts"},
        {1000.0f, "0584_Benchmark_to01000pts", "0585_Benchmark_to01500pts"},
        {1500.0f, "0585_Benchmark_to01500pts", "0586_Benchmark_to02000pts"},
        {2000.0f, "0586_Benchmark_to02000pts", "0587_Benchmark_to03000pts"},
        {3000.0f, "0587_Benchmark_to03000pts", "0588_Benchmark_to04000pts"},
        {4000.0f, "0588_Benchmark_to04000pts", "0589_Benchmark_to05000pts"},
        {5000.0f, "0589_Benchmark_to05000pts", "0590_Benchmark_to07500pts"},
        {7500.0f, "0590_Benchmark_to07500pts", "0591_Benchmark_to10000pts"},
        {10000.0f, "0591_Benchmark_to10000pts", "0592_Benchmark_to12500pts"},
        {12500.0f, "0592_Benchmark_to12500pts", "0593_Benchmark_to15000pts"},
        {15000.0f, "0593_Benchmark_to15000pts", "0594_Benchmark_to20000pts"},
        {20000.0f, "0594_Benchmark_to20000pts", "0595_Benchmark_to25000pts"},
        {25000.0f, "0595_Benchmark_to25000pts", "0596_Benchmark_MOREpts"},
    };
    for (const SEdge& e : eventEdges) {
        EXPECT_EQ(BenchmarkPointsEvent(e.upTo), QString::fromLatin1(e.event)) << e.upTo;
        EXPECT_EQ(BenchmarkPointsEvent(std::nextafter(e.upTo, 1.0e9f)), QString::fromLatin1(e.next)) << e.upTo;
    }
}
