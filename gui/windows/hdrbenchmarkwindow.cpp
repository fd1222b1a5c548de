/*
 * Runs the step's image kernels on a 1 ms timer over a window that glides across a built-in
 * picture, and times each step. Frames and time add up per phase, and the text browser shows the
 * speeds and, once the run time is over, a points score. The gauge label's needle eases toward a
 * value derived from the last frame time. showEvent resets the phases and restarts the timer. Each
 * calcView saves the engine settings, fills the work buffer, launches the kernels in place,
 * converts the result for display, counts the frame and restores the settings. done deletes the
 * timer.
 */
#include "gui/windows/hdrbenchmarkwindow.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLocale>
#include <QPainter>
#include <QPolygon>
#include <QPushButton>
#include <QTextBrowser>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <new>

#include "engine/core/RZ_math.h"
#include "engine/core/RZ_settings.h"
#include "engine/core/RZ_system.h"
#include "engine/preview/RZ_display.h"
#include "gui/guiresources.h"
#include "gui/kit/GUI_widgetbase.h"
#include "model/benchmarkphases.h"
#include "model/postprocessing.h"
#include "model/programversion.h"
#include "platform/desktop.h"
#include "runtime/hdrpixmapcreator.h"

namespace {

constexpr int kBenchSide = HDRBenchmarkWindow::kFrameSize;
// Three unsigned shorts per pixel, so the byte figure noted is twice this count. The display
// buffer below holds one 32-bit RGB word per pixel.
constexpr size_t kBenchWorkValues = size_t(kBenchSide) * kBenchSide * 3;  // 1,572,864 bytes
constexpr size_t kBenchDisplayBytes = size_t(kBenchSide) * kBenchSide * 4;  // 1,048,576 bytes

// Index k matches m_aPhases[k]. The names are only marked for translation here and are translated
// in the Benchmark context when SetText writes them.
const char* const kBenchmarkPhaseNames[kBenchmarkPhases] = {
    QT_TRANSLATE_NOOP("Benchmark", "Zeichnung"), QT_TRANSLATE_NOOP("Benchmark", "Geometrie"),
    QT_TRANSLATE_NOOP("Benchmark", "Details extrahieren"), QT_TRANSLATE_NOOP("Benchmark", "Farbtöne"),
    QT_TRANSLATE_NOOP("Benchmark", "Licht-Tuner")};

// The engine settings a step switches, saved before and put back after it.
struct SBenchmarkSavedSettings {
    // Each member reads the current engine value when it is initialised, so declaring an instance
    // takes the snapshot that Restore puts back.
    float fQuality = RZ_UI_GetCalculationQuality();
    float fSampleRate = RZ_UI_GetKernelSampleRate();
    float fExponent = RZ_UI_GetKernelExponent();
    int iAdaptive = RZ_UI_GetAdaptiveLumPerPixelMode();
    int iKernelOutput = RZ_UI_GetShowExecuteKernelOutput();

    void Restore() const
    {
        RZ_UI_SetShowExecuteKernelOutput(iKernelOutput);
        RZ_UI_SetKernelSampleRate(fSampleRate);
        RZ_UI_SetKernelExponent(fExponent);
        RZ_UI_SetCalculationQuality(fQuality);
        RZ_UI_SetAdaptiveLumPerPixelMode(iAdaptive);
    }
};

}  // namespace

// ---- The gauge label ---------------------------------------------------------------------

benchmarkQLabel::benchmarkQLabel(QWidget* parent) : QLabel(parent)
{
    // The resources are initialised before the gauge image is loaded from its resource path.
    InitGuiResources();
    m_imgGauge = QImage(QStringLiteral(":/images/Tacho.png"));
}

benchmarkQLabel::~benchmarkQLabel() = default;

float benchmarkQLabel::NeedleTarget(float frameTime)
{
    // Turns the frame time in milliseconds into frames per second plus one, for example 101 at 10
    // ms, and passes it to RZ_logb with base 1.35. The result is scaled by 10 and shifted by −120
    // to give the angle paintEvent rotates by, in degrees.
    return RZ_logb(1000.0f / frameTime + 1.0f, 1.35f) * 10.0f - 120.0f;
}

QColor benchmarkQLabel::NeedleColour(float angle)
{
    // The colour stops are red, yellow and green. The needle colour is blended between two
    // neighbouring stops.
    static const int stops[3][3] = {{255, 0, 0}, {255, 255, 0}, {0, 255, 0}};
    // Maps angles from −120 to 120 onto 0 to 2. At angle −60, h is 0.5, giving i 0 and f 0.5,
    // which blends to (255, 127, 0); at angle 0 the needle is pure yellow.
    const float h = (120.0f + angle) / 240.0f * 2.0f;
    if (h < 0.0f)
        return QColor(255, 0, 0, 255);
    int i = 1;
    float f = 0.9999f;
    // Values above 1.9999 stay at i 1 with f 0.9999, so stops[i + 1] never runs past the third
    // stop.
    if (!(h > 1.9999f)) {
        i = static_cast<int>(h);
        f = h - float(i);
    }
    const float g = 1.0f - f;
    int rgb[3];
    for (int ch = 0; ch < 3; ++ch)
        rgb[ch] = static_cast<int>(float(stops[i][ch]) * g + float(stops[i + 1][ch]) * f);
    return QColor(rgb[0], rgb[1], rgb[2], 255);
}

void benchmarkQLabel::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    const QPixmap frame = pixmap();
    if (!frame.isNull()) {
        // Source mode copies the frame over the whole label, scaled to its size. The gauge is then
        // blended on top with SourceOver.
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawPixmap(QRect(0, 0, width(), height()), frame, frame.rect());
    }
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.drawImage(QPoint(4, 4), m_imgGauge);

    m_fNeedleTarget = NeedleTarget(m_fFrameTime);
    // The needle moves 7.5% of the remaining distance on each paint. From −120 toward a target of
    // 33.8 it moves about 11.5 degrees on the first paint.
    m_fNeedleAngle += (m_fNeedleTarget - m_fNeedleAngle) * 0.075f;

    painter.setPen(QPen(QColor(16, 16, 16, 255), 1, Qt::SolidLine));
    painter.setBrush(QBrush(NeedleColour(m_fNeedleAngle), Qt::SolidPattern));
    // The gauge image is drawn at offset (4, 4), so this translation puts the rotation pivot at
    // the gauge's centre.
    painter.translate(m_imgGauge.width() / 2 + 4, m_imgGauge.height() / 2 + 4);
    painter.rotate(m_fNeedleAngle);
    // The tip lies 26 pixels above the pivot, so at angle 0 the needle points straight up.
    const QPolygon needle({QPoint(0, -26), QPoint(-5, 10), QPoint(0, 5), QPoint(5, 10)});
    painter.drawPolygon(needle, Qt::OddEvenFill);
}

// ---- The window --------------------------------------------------------------------------

HDRBenchmarkWindow::HDRBenchmarkWindow(QWidget* parent)
    : HDRInfoDialog(parent), m_Clock(&RZ_UI_GetActualTime), m_DateTime(&QDateTime::currentDateTime),
      m_OnlineEvent([](const QString&) {}),
      m_strOperatingSystem(nevko::platform::operatingSystemText())
{
    m_dStartTime = Now();
    setWindowTitle(tr("Benchmark Window Title"));

    auto* column = new QVBoxLayout();
    column->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_pMainLayout->addLayout(column);

    auto* top = new QHBoxLayout();
    column->addLayout(top);
    m_pBenchmarkLabel = new benchmarkQLabel(this);
    m_pBenchmarkLabel->setScaledContents(true);
    m_pBenchmarkLabel->setFixedSize(kBenchSide, kBenchSide);
    top->addWidget(m_pBenchmarkLabel);
    m_pTextBrowser = new QTextBrowser(this);
    m_pTextBrowser->setReadOnly(true);
    m_pTextBrowser->setFixedSize(400, kBenchSide);
    m_pTextBrowser->setContextMenuPolicy(Qt::NoContextMenu);
    m_pTextBrowser->setOpenExternalLinks(true);
    top->addWidget(m_pTextBrowser);

    auto* bottom = new QHBoxLayout();
    column->addLayout(bottom);
    m_pExitButton = new QPushButton(tr("Benchmark Exit"), this);
    m_pExitButton->setFixedSize(106, 34);
    m_pExitButton->setToolTip(GUI::KitTooltip(tr("tooltip BenchnarkWindow verlassen")));
    bottom->addWidget(m_pExitButton, 0, Qt::AlignRight | Qt::AlignBottom);
    connect(m_pExitButton, &QPushButton::clicked, this, &HDRBenchmarkWindow::exitClicked);

    // With nothrow, a failed allocation leaves a null pointer, and calcView then returns without
    // doing anything.
    m_pWorkBuffer = new (std::nothrow) unsigned short[kBenchWorkValues];
    m_pDisplayBuffer = new (std::nothrow) unsigned char[kBenchDisplayBytes];
}

HDRBenchmarkWindow::~HDRBenchmarkWindow()
{
    delete[] m_pWorkBuffer;
    delete[] m_pDisplayBuffer;
}

double HDRBenchmarkWindow::Now() const
{
    // m_Clock can be replaced; when it is empty, the engine clock is used.
    return m_Clock ? m_Clock() : RZ_UI_GetActualTime();
}

void HDRBenchmarkWindow::showEvent(QShowEvent* event)
{
    // The picture is loaded only once and converted to RGB32, so calcView can read its scanlines
    // as QRgb.
    if (m_imgBenchmark.isNull())
        m_imgBenchmark = QImage(QStringLiteral(":/images/Benchmark1.png")).convertToFormat(QImage::Format_RGB32);
    m_bFinished = false;
    m_dStartTime = Now();
    m_dElapsed = 0.0;
    for (SBenchmarkPhase& phase : m_aPhases)
        phase = SBenchmarkPhase();
    m_fViewX = 0.0f;
    m_fViewXTarget = 0.0f;

    calcView();
    SetText();

    m_fTimerInterval = 1.0f;
    // Deleting the old timer keeps repeated shows from stacking timers that would each call
    // calcView.
    delete m_pTimer;
    m_pTimer = new QTimer(this);
    connect(m_pTimer, &QTimer::timeout, this, &HDRBenchmarkWindow::calcView);
    m_pTimer->start(static_cast<int>(m_fTimerInterval));
    QDialog::showEvent(event);
}

void HDRBenchmarkWindow::SetGeometryToParams(RZ_Params* params, qint32 par, float p1, float p2, float p3,
                                             float p4, float p5, float p6, float p7, float p8)
{
    const float values[8] = {p1, p2, p3, p4, p5, p6, p7, p8};
    // Copies the eight floats into row par of params->p.
    std::memcpy(params->p[par], values, sizeof(values));
}

void HDRBenchmarkWindow::calcView()
{
    // Without its frame buffers a step has nothing to run or show: it counts nothing and
    // leaves the text as it was.
    if (!m_pWorkBuffer || !m_pDisplayBuffer || m_imgBenchmark.isNull())
        return;

    // Declared after the early return, so a step that returns early changes no settings.
    // Everything this step lowers is put back at the end.
    const SBenchmarkSavedSettings saved;
    RZ_UI_SetCalculationQuality(0.25f);
    RZ_UI_SetKernelSampleRate(0.45f);
    RZ_UI_SetKernelExponent(3.5f);
    RZ_UI_SetShowExecuteKernelOutput(0);
    RZ_UI_SetAdaptiveLumPerPixelMode(0);

    // The window out of the picture, each 8-bit channel in the high byte.
    const int x0 = std::clamp(static_cast<int>(m_fViewX), 0, kPictureWidth - kBenchSide);
    for (int y = 0; y < kBenchSide; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(m_imgBenchmark.constScanLine(y)) + x0;
        unsigned short* out = m_pWorkBuffer + size_t(y) * kBenchSide * 3;
        for (int x = 0; x < kBenchSide; ++x) {
            out[3 * x] = static_cast<unsigned short>(qRed(line[x]) << 8);
            out[3 * x + 1] = static_cast<unsigned short>(qGreen(line[x]) << 8);
            out[3 * x + 2] = static_cast<unsigned short>(qBlue(line[x]) << 8);
        }
    }

    // Elapsed time since the window was shown, in the clock's units. It selects the step and is
    // also what SetText compares with the phase bounds.
    const double t = Now() - m_dStartTime;
    m_dElapsed = t;
    // The frame time covers the record setup and the launches. It excludes the buffer fill and the
    // display conversion.
    const double frameStart = Now();

    RZ_Params params;
    InitBenchmarkRecord(&params);

    bool refused = false;
    // Uses the injected launcher if there is one. Otherwise an own launcher is made once and kept
    // for later steps. A return of −2 marks the step as refused.
    auto launch = [&](const char* name) {
        IPostProcessingLauncher* launcher = m_pLauncher;
        if (!launcher) {
            if (!m_pOwnLauncher)
                m_pOwnLauncher = std::make_unique<IPostProcessingLauncher>();
            launcher = m_pOwnLauncher.get();
        }
        // Source and destination are the same buffer, so the step's kernels work one after another
        // on the same pixels.
        if (launcher->Launch(name, kBenchSide, kBenchSide, m_pWorkBuffer, m_pWorkBuffer, &params, -1, 0.0f, 0.0f, true,
                             true) == -2)
            refused = true;
    };
    const SBenchmarkStep step = BenchmarkStepAt(t);
    // After the run the view jumps straight to the step's column. A step with kernels only sets
    // the target the view glides toward.
    if (step.bAfterRun)
        m_fViewX = step.fViewTarget;
    if (step.iKernels > 0)
        m_fViewXTarget = step.fViewTarget;
    // After the run the warp sees what the launcher wrote into the record for the rotation.
    for (int k = 0; k < step.iKernels; ++k) {
        SetBenchmarkKernelRows(t, k, &params);
        launch(step.aKernels[k]);
    }
    const double frameTime = Now() - frameStart;

    RZ_UI_previewColorSimple(m_pWorkBuffer, reinterpret_cast<uint32_t*>(m_pDisplayBuffer), kBenchSide, kBenchSide, kBenchSide,
                             kBenchSide, kBenchSide, 0, 0, kBenchSide, kBenchSide);
    // The image wraps m_pDisplayBuffer without copying it, so the pixmap is made from it before
    // the next step refills the buffer.
    QImage frame(m_pDisplayBuffer, kBenchSide, kBenchSide, kBenchSide * 4, QImage::Format_RGB32);
    HDRPixmapCreator creator(&frame);
    m_pBenchmarkLabel->setPixmap(creator.m_Pixmap);

    // Glide toward the phase's column by a share of the distance that grows with the frame
    // time, at least one column, never past the target.
    float e = (m_fViewXTarget - m_fViewX) * 0.005f;
    e = static_cast<float>(double(e) * frameTime);
    if (e > 0.0f)
        m_fViewX = std::min(m_fViewXTarget, m_fViewX + std::max(1.0f, e));
    else if (e < 0.0f)
        m_fViewX = std::max(m_fViewXTarget, m_fViewX + std::min(-1.0f, e));

    // A refused launch left the frame unprocessed: it is not counted.
    const int phase = step.iPhase;
    // A negative phase means the step belongs to no phase, and nothing is counted.
    if (phase >= 0 && !refused) {
        m_aPhases[phase].fFrames += 1.0f;
        m_aPhases[phase].fMilliseconds = static_cast<float>(double(m_aPhases[phase].fMilliseconds) + frameTime);
    }

    SetText();
    // The needle reads this on its next paint.
    m_pBenchmarkLabel->m_fFrameTime = static_cast<float>(frameTime);
    saved.Restore();
}

void HDRBenchmarkWindow::SetText()
{
    float speeds[kBenchmarkPhases];
    for (int k = 0; k < kBenchmarkPhases; ++k)
        speeds[k] = BenchmarkPhaseSpeed(m_aPhases[k]);
    const float points = BenchmarkPoints(m_aPhases);
    const double t = m_dElapsed;

    m_strText.clear();
    m_strText += QStringLiteral("<center>");
    m_strText += QStringLiteral("<font size=\"4\"><u>") + nevko::ProgramTitleLine() +
                 QStringLiteral("</u><br/><br/></font>");
    m_strText += QStringLiteral("<font size=\"6\">") + QCoreApplication::translate("Benchmark", "Benchmark") +
                 QStringLiteral("<br/></font>");
    m_strText += QStringLiteral("<font size=\"4\">") + m_strOperatingSystem +
                 QStringLiteral(" - %1 logical cores<br/>").arg(RZ_UI_GetIdealThreadCount());
    const QDateTime now = m_DateTime ? m_DateTime() : QDateTime::currentDateTime();
    m_strText += QLocale().toString(now.date(), QStringLiteral("dd.MMMM yyyy")) + QStringLiteral(" - ") +
                 now.time().toString(QStringLiteral("HH:mm:ss")) + QStringLiteral("<br/><br/></font>");

    for (int k = 0; k < kBenchmarkPhases; ++k) {
        // Phases with no frames yet are left out of the text.
        if (!(m_aPhases[k].fFrames > 0.0f))
            continue;
        // The phase whose time window contains the elapsed time is the one running, and its speed
        // is shown in dark red.
        const bool running = t >= k * kBenchmarkPhaseMs && t < (k + 1) * kBenchmarkPhaseMs;
        m_strText += QStringLiteral("<font size=\"4\"><b>") + QCoreApplication::translate("Benchmark", kBenchmarkPhaseNames[k]) +
                     QStringLiteral("</b><br/>");
        if (running)
            m_strText += QStringLiteral("<font color=\"#4f0f0f\">");
        m_strText += QString::asprintf("%6.2f ", double(speeds[k])) +
                     QCoreApplication::translate("Statistic", "Megapixel/Sekunde") + QStringLiteral("<br/>");
        if (running)
            m_strText += QStringLiteral("</font>");
        m_strText += QStringLiteral("</font><font size=\"3\"><br/></font>");
    }

    // Once the run time is over, the points, the stars and the finished events follow.
    if (t > kBenchmarkRunMs) {
        m_strText += QStringLiteral("<br/><font size=\"5\"><b>") + QCoreApplication::translate("Benchmark", "Ihr Ergebnis") +
                     QStringLiteral("</b><br/>");
        m_strText += QString::asprintf("%6.0f ", double(points)) + QLatin1Char(' ') +
                     QCoreApplication::translate("Program", "VERSION_NAME Nevko") + QLatin1Char('-') +
                     QCoreApplication::translate("Benchmark", "Marks") + QStringLiteral("<br/>");
        m_strText += BenchmarkStarsHtml(points) + QStringLiteral("<br/>");
        // The finished events are sent once per show. showEvent clears the flag again.
        if (!m_bFinished) {
            m_bFinished = true;
            m_OnlineEvent(QStringLiteral("0581_BenchmarkFinished"));
            m_OnlineEvent(BenchmarkPointsEvent(points));
        }
        m_strText += QStringLiteral("</font>");
    }
    m_strText += QStringLiteral("</center>");
    m_pTextBrowser->setHtml(m_strText);
}

void HDRBenchmarkWindow::exitClicked()
{
    // The cancel event is sent only when the result has not been reached.
    if (!m_bFinished)
        m_OnlineEvent(QStringLiteral("0582_BenchmarkCancelled"));
    // Both values are reset to the bottom of the scale, so the needle starts there on the next
    // show.
    m_pBenchmarkLabel->m_fNeedleAngle = -120.0f;
    m_pBenchmarkLabel->m_fNeedleTarget = -120.0f;
    close();
}

void HDRBenchmarkWindow::CloseControlled()
{
    // Goes through exitClicked, so a controlled close also sends the cancel event when the run is
    // unfinished.
    exitClicked();
}

void HDRBenchmarkWindow::done(int r)
{
    // Deleting the timer stops calcView once the dialog is done. showEvent creates a new timer.
    delete m_pTimer;
    m_pTimer = nullptr;
    QDialog::done(r);
}
