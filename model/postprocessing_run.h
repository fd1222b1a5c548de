#pragma once
// State of one run of CPostProcessing::Process, shared by the runner's source files, and
// the small helpers that fill parameter rows.

#include "model/postprocessing.h"

#include <QMutex>
#include <QThread>

#include <algorithm>

struct CPostProcessing::SRun {
    unsigned short* picture = nullptr;  // the work picture (changed in place)
    int width = 0;
    int height = 0;
    unsigned fullWidth = 0;             // the full-size picture the run stands for
    unsigned fullHeight = 0;
    float scaling = 1.0f;               // preview scaling factor of every record
    bool preview = true;
    bool cancelled = false;             // a cancel request was seen after a launch
    unsigned short* input = nullptr;    // the work picture as it was before the run
    int console = 0;                    // the engine's kernel-output setting
    bool sections = false;              // print section lines (full run, no animation)
};

namespace postprocessing {

// The process-wide run lock of Process, InitBuffer and DeleteBuffer. acquired() is false
// (and nothing is locked) on a thread that already holds it: such a call would wait for
// itself and is refused instead.
class CRunLock {
public:
    CRunLock();
    ~CRunLock();
    CRunLock(const CRunLock&) = delete;
    CRunLock& operator=(const CRunLock&) = delete;
    bool acquired() const { return m_bAcquired; }

private:
    bool m_bAcquired = false;
};

inline float Clamp01(float v)
{
    return std::min(1.0f, std::max(0.0f, v));
}

// A six-point curve row: x = 0, 0.2, 0.4, 0.6, 0.8, 1 with the given y values.
inline void SetCurve(float* row, float y0, float y1, float y2, float y3, float y4, float y5)
{
    const float x[6] = {0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f};
    const float y[6] = {y0, y1, y2, y3, y4, y5};
    for (int i = 0; i < 6; ++i) {
        row[2 * i] = x[i];
        row[2 * i + 1] = y[i];
    }
}

// A flat curve row at height y.
inline void SetFlatCurve(float* row, float y)
{
    SetCurve(row, y, y, y, y, y, y);
}

// A layer row: blend mode and opacity in percent.
inline void SetLayer(float* row, float mode = 0.0f, float opacity = 100.0f)
{
    row[0] = mode;
    row[1] = opacity;
}

// A colour row: red, green and blue in values 2..4.
inline void SetColour(float* row, float r, float g, float b)
{
    row[2] = r;
    row[3] = g;
    row[4] = b;
}

}  // namespace postprocessing
