// The speed benchmark window: five engine kernels animate a 512 x 512 window of a built-in
// 2560 x 512 picture for 5000 ms each under a speed gauge; the frame times give megapixels
// per second per phase, points and a star rating (model/benchmarkrating.h). Each step runs
// on the GUI thread from a 1 ms timer and blocks while its kernels run on the engine's task
// pool. The engine clock, the kernel launches and the usage events go through hooks that
// tests replace. GUI thread only.
#pragma once

#include <QDateTime>
#include <QImage>
#include <QLabel>
#include <QString>

#include <functional>
#include <memory>

#include "engine/core/RZ_types.h"
#include "gui/kit/hdrdialogs.h"
#include "model/benchmarkrating.h"

class IPostProcessingLauncher;
class QPaintEvent;
class QPushButton;
class QShowEvent;
class QTextBrowser;
class QTimer;

// The frame label with the speed gauge in its top-left corner; the needle eases toward the
// angle of the last frame time on every paint.
class benchmarkQLabel : public QLabel
{
    Q_OBJECT
public:
    explicit benchmarkQLabel(QWidget* parent = nullptr);
    ~benchmarkQLabel() override;

    // The needle angle in degrees that a frame time (ms) asks for: the logarithm to base
    // 1.35 of (1000 / frame time + 1), times 10, minus 120.
    static float NeedleTarget(float frameTime);
    // The needle's fill colour at an angle: red at -120 and below, through yellow at 0,
    // almost pure green from +120.
    static QColor NeedleColour(float angle);

    float m_fFrameTime = 1000.0f;   // time of the last step's kernel work, ms
    QImage m_imgGauge;              // ":/images/Tacho.png", 63 x 63
    float m_fNeedleTarget = -120.0f;
    float m_fNeedleAngle = -120.0f;

protected:
    void paintEvent(QPaintEvent* event) override;
};

class HDRBenchmarkWindow : public HDRInfoDialog
{
    Q_OBJECT
public:
    // Window title "Benchmark Window Title"; the frame label and the result text side by
    // side, the exit button below; the two frame buffers are allocated once here.
    explicit HDRBenchmarkWindow(QWidget* parent = nullptr);
    ~HDRBenchmarkWindow() override;

    // Rebuilds the result text (running phases, then points and stars) and shows it; the
    // first rebuild after 25000 ms marks the run finished and sends the end-of-run events.
    void SetText();
    // Leaves the window as the exit button does (a new project starts while it is shown).
    void CloseControlled();

    // ---- Hooks (tests replace them) ----------------------------------------------------
    // The engine clock in ms (RZ_UI_GetActualTime).
    std::function<double()> m_Clock;
    // The date and time the text names (the current local time).
    std::function<QDateTime()> m_DateTime;
    // Receives the numbered usage events ("0581_BenchmarkFinished", ...); does nothing by
    // default, as the main window's online counter does.
    std::function<void(const QString&)> m_OnlineEvent;
    // The operating-system text of the system line (the main window's start-up text).
    QString m_strOperatingSystem;
    // Runs the kernels; the default goes through the kernel launcher. Not owned when set
    // by a caller.
    IPostProcessingLauncher* m_pLauncher = nullptr;

    // ---- State (read by tests) ---------------------------------------------------------
    benchmarkQLabel* m_pBenchmarkLabel = nullptr;
    QTextBrowser* m_pTextBrowser = nullptr;
    QPushButton* m_pExitButton = nullptr;
    unsigned short* m_pWorkBuffer = nullptr;     // 512 x 512 16-bit RGB, the kernels' frame
    unsigned char* m_pDisplayBuffer = nullptr;   // 512 x 512 0xFFRRGGBB, 2048 bytes per row
    double m_dStartTime = 0.0;                   // clock at the start of the run
    double m_dElapsed = 0.0;                     // ms since the start, taken by each step
    QTimer* m_pTimer = nullptr;                  // the step timer, while shown
    float m_fTimerInterval = 1.0f;
    float m_fViewX = 0.0f;                       // left column of the window in the picture
    float m_fViewXTarget = 0.0f;                 // column the window glides toward
    QImage m_imgBenchmark;                       // ":/images/Benchmark1.png", 2560 x 512
    QString m_strText;                           // the result HTML
    bool m_bFinished = false;                    // result reached, end events sent
    SBenchmarkPhase m_aPhases[kBenchmarkPhases];

    // Side length of the frame and width of the picture.
    static constexpr int kFrameSize = 512;
    static constexpr int kPictureWidth = 2560;

public slots:
    void exitClicked();
    // Deletes the step timer, then closes as a plain dialog (no info area to hand back).
    void done(int r) override;
    // Writes p1 .. p8 into p[par][0] .. p[par][7] of the record; nothing else.
    void SetGeometryToParams(RZ_Params* params, qint32 par, float p1, float p2, float p3, float p4, float p5,
                             float p6, float p7, float p8);
    // One step: copy the window out of the picture, run the phase's kernel(s) with the
    // engine switched to the benchmark's settings (restored afterwards), show the frame,
    // glide the view, count the frame and rebuild the text.
    void calcView();

protected:
    // Starts a run from phase 1: the first step and text at once, then the 1 ms timer.
    void showEvent(QShowEvent* event) override;

private:
    // Fills the record's rows for the phase running at t (ms); returns the number of
    // kernels to run (0 on a phase bound) and their names.
    int PrepareKernels(double t, RZ_Params* params, const char* names[2]);
    double Now() const;

    std::unique_ptr<IPostProcessingLauncher> m_pOwnLauncher;
};
