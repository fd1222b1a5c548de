/*
 * Turns the frame counts and times of the timed phases into speeds and points, then maps the
 * points to a quarter-star rating, its HTML and a usage event name. BenchmarkPoints sums
 * BenchmarkPhaseSpeed over the phases. The star and event functions read only the points, and each
 * scans its own ascending band table.
 */
#include "model/benchmarkrating.h"

#include <array>
#include <iterator>

namespace {

// Lower bounds of the star bands from 1.25 stars on; below the first, one star.
constexpr std::array<float, 16> kStarBands = {1000.0f, 1300.0f, 1700.0f, 2200.0f,  2800.0f,  3500.0f,
                                              4300.0f, 5200.0f, 6200.0f, 7300.0f,  8500.0f,  9800.0f,
                                              11200.0f, 12700.0f, 14300.0f, 16000.0f};

// Upper bounds of the event bands with the number of their event; above the last, "MOREpts".
struct SEventBand {
    float fUpTo;
    int iEvent;
};
constexpr std::array<SEventBand, 13> kEventBands = {{{500.0f, 583},
                                                     {1000.0f, 584},
                                                     {1500.0f, 585},
                                                     {2000.0f, 586},
                                                     {3000.0f, 587},
                                                     {4000.0f, 588},
                                                     {5000.0f, 589},
                                                     {7500.0f, 590},
                                                     {10000.0f, 591},
                                                     {12500.0f, 592},
                                                     {15000.0f, 593},
                                                     {20000.0f, 594},
                                                     {25000.0f, 595}}};

}  // namespace

float BenchmarkPhaseSpeed(const SBenchmarkPhase& phase)
{
    // The negated comparison also sends a zero, negative or NaN frame count to 0.
    if (!(phase.fFrames > 0.0f))
        return 0.0f;
    // Worked example for a mean of 10 ms: 2560 / 10.001 = 255.97, times 512 and times 512 again is
    // 67.1 million, giving 67.10.
    const float mean = phase.fMilliseconds / phase.fFrames;
    const float a = mean + 0.001f;
    float b = 2560.0f / a;
    b = b * 512.0f;
    float r = 512.0f * b;
    r = r / 1000000.0f;
    return r;
}

float BenchmarkPoints(const SBenchmarkPhase (&phases)[kBenchmarkPhases])
{
    float sum = 0.0f;
    for (const SBenchmarkPhase& phase : phases)
        sum += BenchmarkPhaseSpeed(phase);
    return sum * 9.80665f;
}

int BenchmarkQuarterStars(float points)
{
    int quarters = 4;
    // The bounds ascend, so the number of bounds reached equals the band index. For example, 2500
    // points passes 1000, 1300, 1700 and 2200, giving 8 quarters, which is two stars.
    for (float bound : kStarBands)
        if (points >= bound)
            ++quarters;
    return quarters;
}

QString BenchmarkStarsHtml(float points)
{
    const int quarters = BenchmarkQuarterStars(points);
    QString html;
    for (int star = 0; star < 5; ++star) {
        // For 9 quarters, stars 0 and 1 get 100, star 2 gets 25, and stars 3 and 4 get 0; the text
        // then reads " (2.25/5)".
        const int filled = qBound(0, quarters - 4 * star, 4) * 25;
        html += QStringLiteral("<img src=\":images/Star%1.png\">").arg(filled, 3, 10, QLatin1Char('0'));
    }
    return html + QStringLiteral(" (%1/5)").arg(quarters / 4.0);
}

QString BenchmarkPointsEvent(float points)
{
    // The first band whose upper bound is at least points wins, so 1200 gives
    // "0585_Benchmark_to01500pts". A NaN passes no band and falls through to the MOREpts event.
    for (const SEventBand& band : kEventBands)
        if (points <= band.fUpTo)
            return QStringLiteral("%1_Benchmark_to%2pts")
                .arg(band.iEvent, 4, 10, QLatin1Char('0'))
                .arg(int(band.fUpTo), 5, 10, QLatin1Char('0'));
    return QStringLiteral("0596_Benchmark_MOREpts");
}
