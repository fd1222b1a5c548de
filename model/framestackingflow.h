// Frame stacking's flow: averages many frames of one kind (dark, flat or light) into one
// 16-bit RGB master picture.
//
// - dark frames are averaged as they are;
// - flat frames are first brought to the brightness of the first flat frame;
// - light frames are brought to the brightness of the first light frame, turned by 180
//   degrees when that fits the first frame better, and aligned to it (shift, rotation,
//   zoom) before they are averaged.
//
// A plain class over the job scheduler and the engine: the command (gui/commands/framestacking)
// asks the user for the mode and the files, opens the progress scope, runs one flow and
// saves its result. Everything the flow tells the outside goes through
// IFrameStackingListener, so it runs without widgets in tests.
//
// Threads: the flow runs on the calling thread. File loading (one load job per file) and
// the alignment of light frames (one shift, rotation and zoom job per frame) run as jobs
// on the job threads (CAlignmentScheduler), chunk by chunk; the listener is called on the
// calling thread only.
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <vector>

// Kinds of frames of one run.
enum EStackMode {
    STACK_CANCEL = 0,
    STACK_DARK = 1,
    STACK_FLAT = 2,
    STACK_LIGHT = 3
};

// What the flow reports while it runs. The defaults post title, progress and messages to
// the open progress scope (category 1) and ignore the luminance weights.
class IFrameStackingListener
{
public:
    virtual ~IFrameStackingListener() = default;
    // The progress window's title ("Bildsequenz Stapeln - k/count").
    virtual void Title(const QString& title);
    // Fraction of the files done, 0..1.
    virtual void Progress(float fraction);
    // A warning (level 1) or an error (level 2).
    virtual void Message(const QString& text, uint32_t level);
    // The engine's luminance weights changed: adapted to the first light frame, and
    // restored at the end of the run.
    virtual void LuminanceCoefficients(float r, float g, float b) {}
};

// Values one run uses, taken from the settings dialogs before it starts.
struct SFrameStackingFlowSettings {
    int mode = STACK_DARK;
    int alignQuality = 1;          // quality level of the load-options window (0..3)
    float searchRadius = 0.5f;     // "Suchradius" slider, normalised 0..1
    float accuracy = 0.5f;         // "Genauigkeit" slider, normalised 0..1
    int interpolation = 0;         // index of the load-options interpolation combo (0..6)
    int chunkSize = 0;             // frames loaded at once; 0: the engine's ideal thread count
};

// What one run made of its files.
struct SFrameStackingOutcome {
    int width = 0;                 // stack size W x H (0 until the first frame)
    int height = 0;
    int added = 0;                 // frames converted and added (n)
    QString firstPath;             // frame that created the accumulator
    QStringList messages;          // warnings and errors reported during the run
    std::vector<QString> flipped;  // light frames turned by 180 degrees
};

class CFrameStackingFlow
{
public:
    // Most files one run uses.
    static constexpr int kMaxFiles = 30000;

    // Prepares the engine for the run: saves its luminance weights and kernel-output
    // switch, sets the alignment quality values and the zoom table of the settings and
    // switches kernel output on. `listener` may be null (the progress-scope defaults).
    CFrameStackingFlow(const SFrameStackingFlowSettings& settings, IFrameStackingListener* listener);
    // Restores what Restore restores, when it has not run yet.
    ~CFrameStackingFlow();
    CFrameStackingFlow(const CFrameStackingFlow&) = delete;
    CFrameStackingFlow& operator=(const CFrameStackingFlow&) = delete;

    // Stacks the files (at most kMaxFiles, in the given order) into the accumulator chunk
    // by chunk, reporting progress from 0 to 1. Unreadable frames and frames of another
    // size than the first are skipped and not counted. Call once, inside the caller's
    // progress scope.
    void Stack(const QStringList& files);
    // Frees the work buffers, prints the timing table and returns the average of the
    // added frames (W x H x 3 values); null when no frame was added or memory is short.
    std::unique_ptr<unsigned short[]> TakeResult();
    // Gives the engine back its luminance weights (and tells the listener) and its
    // kernel-output switch. The alignment quality values and the zoom table stay.
    void Restore();

    // What the run made of its files so far.
    SFrameStackingOutcome Outcome() const;

private:
    struct SRun;
    void Report(const QString& text, uint32_t level);
    void ProcessChunk(const QStringList& files, int first, int end, int count);
    void PrintTimings() const;

    IFrameStackingListener* m_pListener = nullptr;
    std::unique_ptr<SRun> m_pRun;
};
