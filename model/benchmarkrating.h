// The speed benchmark's arithmetic: the speed of a timed phase in megapixels per second, the
// points of a run, its star rating in quarter stars and the usage event of its points band.
// Single precision throughout, as the results are compared between machines. Plain code,
// any thread.
#pragma once

#include <QString>

// The frames counted in one timed phase and the sum of their frame times.
struct SBenchmarkPhase {
    float fFrames = 0.0f;
    float fMilliseconds = 0.0f;
};

// Number of timed phases of a run.
constexpr int kBenchmarkPhases = 5;

// Megapixels per second of a phase: 512 x 512 x 2560 / (mean frame time + 0.001) / 10^6.
// The factor 2560 (not the 1000 ms of a second) is kept: the star and event bands are
// calibrated on it. 0 for a phase without frames.
float BenchmarkPhaseSpeed(const SBenchmarkPhase& phase);

// The points of a run: the five phase speeds summed left to right, times 9.80665.
float BenchmarkPoints(const SBenchmarkPhase (&phases)[kBenchmarkPhases]);

// The rating in quarter stars, 4 (one full star, below 1000 points) to 20 (five stars, from
// 16000 points); each band includes its lower bound.
int BenchmarkQuarterStars(float points);

// The five star image tags (":images/StarNNN.png", NNN 100, 075, 050, 025 or 000) followed
// by the rating text (" (2.25/5)"), as the result text shows them.
QString BenchmarkStarsHtml(float points);

// The usage event of the points band ("0583_Benchmark_to00500pts" .. "0596_Benchmark_MOREpts");
// each band excludes its lower bound and includes its upper one, the opposite of the stars.
QString BenchmarkPointsEvent(float points);
