// Band summaries of the fusion statistics (internal to the fusion files).
//
// The statistics follow the curve values in row order: a value v > 0 sets EVmin when it is
// below it, and sets EVmin2 when it lies between EVmin (after that update) and EVmin2. A
// band does not know EVmin as the bands before it leave it, so it keeps what decides its
// effect for any incoming EVmin m0:
//   - values above the smallest value met before them in the band qualify for EVmin2
//     whatever m0 is: only their minimum matters (`others`);
//   - values at or below everything met before them in the band (the band's running
//     minima, a falling sequence) qualify only when they are above m0: the smallest of
//     them above m0 matters, so they are kept as a list (`minima`). Minima at or above
//     `others` can never win and are dropped.
// Folding the summaries in row order reproduces the sequential result exactly.
#pragma once

#include <cstddef>
#include <vector>

struct RZ_FusionBandStats {
    float evmax = 1e-30f;        // largest value met (below every reset value)
    float evmin = 3.0e38f;       // smallest positive value met
    float others = 3.0e38f;      // smallest value above the band's earlier minimum
    std::vector<float> minima;   // running minima of the band, falling, no repeats
    size_t pruneAt = 4096;       // size at which dropped minima are compacted away

    // Adds one curve value. May throw std::bad_alloc (the caller catches it).
    inline void Add(float v)
    {
        if (v > evmax)
            evmax = v;
        if (!(v > 0.0f))
            return;
        if (v <= evmin) {
            evmin = v;
            if (v < others && (minima.empty() || minima.back() != v)) {
                minima.push_back(v);
                if (minima.size() >= pruneAt)
                    Prune();
            }
        } else if (v < others) {
            others = v;
        }
    }

    // Drops the minima that `others` already beats (a leading run, as minima fall).
    void Prune();
};

// Hands a finished band's summary to the waiting list (thread-safe). Returns false when
// the list cannot grow (no memory); the summary is then lost and the caller reports -1.
bool RZ_FusionStatsSubmit(int firstRow, RZ_FusionBandStats&& stats);
