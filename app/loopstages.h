// Where the last interactive re-run of the main window (a fusion after a fusion-dock change,
// a chain run after a post-processing-dock change) spent its time, stage by stage. The
// slots fill it as they go; the benchmarks of the interactive loop read it. Costs two clock
// readings a stage. GUI thread only.
#pragma once

#include <QElapsedTimer>

#include <cstdint>

struct SLoopStages {
    // Clock of the stamps below: nanoseconds on the monotonic clock (LoopClockNs).
    int64_t enteredNs = 0;  // the re-running slot was entered
    // Milliseconds per stage.
    double snapshot = 0.0;   // settings taken over, state compared, run buffers prepared
    double run = 0.0;        // the fusion or the chain run itself
    double display = 0.0;    // conversion to the display pixmap and handing it to the view
    double histogram = 0.0;  // histogram dock and the histogram action's icon
    double compare = 0.0;    // compare dock and magnifier
    double tiles = 0.0;      // the presets dock's tile preview
    double docks = 0.0;      // dock switching, exposure rows, actions
    int runs = 0;            // fusions or chain runs made since the last Reset

    void Reset(int64_t entered)
    {
        *this = SLoopStages();
        enteredNs = entered;
    }
};

// The monotonic clock of SLoopStages in nanoseconds.
inline int64_t LoopClockNs()
{
    static QElapsedTimer s_Clock = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return s_Clock.nsecsElapsed();
}

// Adds the time from its construction to its end to one stage of a record.
class CLoopStageClock
{
public:
    explicit CLoopStageClock(double* stage) : m_pStage(stage), m_iStart(LoopClockNs()) {}
    ~CLoopStageClock() { *m_pStage += double(LoopClockNs() - m_iStart) / 1e6; }
    CLoopStageClock(const CLoopStageClock&) = delete;
    CLoopStageClock& operator=(const CLoopStageClock&) = delete;

private:
    double* m_pStage;
    int64_t m_iStart;
};
