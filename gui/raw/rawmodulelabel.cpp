/*
 * Develops one exposure picture with the current RAW values on a single shared worker thread and
 * shows the result in a label, drawing a busy indicator while the picture is pending. StartCalc
 * picks and sizes the pictures, and StartCalcThread locks the window's controls and starts the
 * thread. The thread's run calls the series' RAW adjust chain. Its finished() signal reaches
 * OnCalcFinished, which deletes the thread, clears the flags, shows the developed picture, unlocks
 * the controls and emits SigUpdate. Two timers drive the indicator. All labels share the static
 * thread pointer and the one ARGB conversion buffer.
 */
#include "gui/raw/rawmodulelabel.h"

#include "engine/core/RZ_convert.h"
#include "engine/core/RZ_settings.h"
#include "engine/core/RZ_zoom.h"
#include "gui/raw/rawmodule.h"
#include "kit/helpermath.h"
#include "runtime/hdrpixmapcreator.h"

#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>

#include <cmath>
#include <new>

// Shared by every label. It is non-null from StartCalcThread until the owning label's
// OnCalcFinished or destructor deletes it, which is how StartCalc and StartCalcThread refuse a
// second calculation.
CRawModuleCalcThread* CRawModuleLabel::g_pCalcThread = nullptr;
// One ARGB buffer that ShowImageBuffer reuses for every label's conversion.
Helper::CGrowingBuffer<unsigned int> CRawModuleLabel::g_uiBitmapBuffer;

// ---- Calculation thread ---------------------------------------------------------------

CRawModuleCalcThread::CRawModuleCalcThread(QObject* parent, const SRawModuleCalcThreadParam& param)
    : QThread(parent), m_Param(param)
{
}

void CRawModuleCalcThread::run()
{
    CExposureSeries* series = g_pExposureSeries;
    // The engine gets a single width and height for both pictures, so pictures of different sizes
    // are refused rather than developed.
    if (!series || !m_Param.IsValid() || m_Param.source.size != m_Param.destination.size)
        return;
    // When run returns early, m_iResult keeps its initial 1.
    m_iResult = series->CalcRAWAdjustOnBuffer(
        m_Param.values.Engine(), (unsigned)m_Param.source.size.width(),
        (unsigned)m_Param.source.size.height(), m_Param.source.pImage, m_Param.destination.pImage,
        -1, 0.0f, 1.0f, 1.0f, m_Param.run);
}

// ---- Label ----------------------------------------------------------------------------

CRawModuleLabel::CRawModuleLabel(QWidget* parent, bool thumbnailMode)
    : GUI::CBaseLabel(parent), m_bThumbnailMode(thumbnailMode)
{
    // Init touches only flags and pictures, so calling it before the timers exist is harmless.
    Init();
    // Nothing is connected to this timer's timeout. OnProgressTimeout only reads isActive(), so
    // the indicator stays hidden until at least one pass of the event loop after
    // SetNeedsCalc(true).
    m_pDelayTimer = new QTimer(this);
    m_pDelayTimer->setSingleShot(true);
    m_pDelayTimer->setInterval(0);
    // Single shot, restarted by OnProgressTimeout each tick. The ticking therefore stops by itself
    // once m_bNeedsCalc is false.
    m_pTickTimer = new QTimer(this);
    m_pTickTimer->setSingleShot(true);
    m_pTickTimer->setInterval(100);
    connect(m_pTickTimer, &QTimer::timeout, this, &CRawModuleLabel::OnProgressTimeout);
}

CRawModuleLabel::~CRawModuleLabel()
{
    // The thread writes this label's pictures and reports to it: it ends first.
    if (g_pCalcThread && g_pCalcThread->parent() == this) {
        g_pCalcThread->wait();
        delete g_pCalcThread;
        g_pCalcThread = nullptr;
        if (g_pRawModule)
            g_pRawModule->EnableControls();
    }
}

void CRawModuleLabel::Init()
{
    m_bNeedsCalc = false;
    m_bCalculating = false;
    m_bIndicatorVisible = false;
    m_iExposureIndex = -1;
    m_iPhase = 0;
    m_iShownPicture = 0;
    m_Source.Clr();
    m_Calc.Clr();
}

void CRawModuleLabel::SetNeedsCalc(bool needsCalc)
{
    m_bNeedsCalc = needsCalc;
    // The indicator is hidden at once either way. Only a true value resets the phase and restarts
    // both timers, so the indicator reappears after the delay.
    m_bIndicatorVisible = false;
    if (needsCalc) {
        m_iPhase = 0;
        m_pDelayTimer->start();
        m_pTickTimer->start();
    }
}

void CRawModuleLabel::StartCalc(unsigned int index, const SRawModuleData& values)
{
    CExposureSeries* series = g_pExposureSeries;
    // While a thread exists, the call is dropped and m_iExposureIndex keeps the previous exposure.
    if (g_pCalcThread || !series || index >= (unsigned)series->GetCount())
        return;
    CExposure* e = series->m_vecExposures[(int)index];
    if (!e)
        return;
    Helper::CGrowingBuffer<unsigned short>* buffer = GetCalcBuffer();
    if (!m_bThumbnailMode) {
        const bool preview = m_bPreviewPictureMode;
        // The preview picture is the default; the full-size picture only when the options turned
        // preview mode off.
        unsigned short* picture = preview ? e->m_pPreviewBuffer : e->m_pBuffer;
        const QSize size = preview ? QSize((int)e->m_uiPreviewWidth, (int)e->m_uiPreviewHeight)
                                   : QSize((int)e->m_uiWidth, (int)e->m_uiHeight);
        // Three unsigned shorts per pixel (RGB). An allocation failure is swallowed: if the buffer
        // stays empty, m_Calc gets a null picture, IsValid fails in run, and the thread finishes
        // without work.
        try {
            buffer->tCreate((size_t)size.width() * size.height() * 3);
        } catch (const std::bad_alloc&) {
        }
        m_Source = SRawModuleImageParam(picture, size);
        m_Calc = SRawModuleImageParam(buffer->GetCount() > 0 ? buffer->GetData() : nullptr, size);
    } else {
        // Thumbnails are developed at the engine's minimum size: the preview is first scaled into
        // the buffer, then source and destination point at that same buffer, so the chain works in
        // place.
        unsigned w = 0, h = 0;
        CExposureSeries::CalcRAWAdjustMinimumSize(e->m_uiPreviewWidth, e->m_uiPreviewHeight, &w, &h);
        try {
            buffer->tCreate((size_t)w * h * 3);
        } catch (const std::bad_alloc&) {
        }
        unsigned short* data = buffer->GetCount() > 0 ? buffer->GetData() : nullptr;
        if (data && e->m_pPreviewBuffer)
            RZ_MT_zoomPreviewPicture(e->m_pPreviewBuffer, data, (float)w, (float)h, (float)w,
                                     (float)e->m_uiPreviewWidth, (float)e->m_uiPreviewHeight, 0.0f,
                                     0.0f, (float)e->m_uiPreviewWidth,
                                     (float)e->m_uiPreviewHeight);
        m_Source = m_Calc = SRawModuleImageParam(data, QSize((int)w, (int)h));
    }
    StartCalcThread(SRawModuleCalcThreadParam(m_Source, m_Calc, values));
    m_iExposureIndex = (int)index;
}

void CRawModuleLabel::StartCalcThread(const SRawModuleCalcThreadParam& param)
{
    if (g_pCalcThread)
        return;
    // When the window cannot lock its controls, nothing starts and m_bCalculating stays false.
    if (g_pRawModule && !g_pRawModule->DisableControls(nullptr))
        return;
    m_bCalculating = true;
    // Resets the global progress so that DrawInnerProgress starts from an empty ring.
    RZ_UI_ResetGlobalCalculationProgress();
    // The worker reads no widget: the luminance option is taken here, and a preview puts
    // the engine's coefficients back, so that it never changes what post-processing sees.
    SRawModuleCalcThreadParam copy = param;
    copy.run = CExposureSeries::SRawAdjustRun::FromOptions();
    copy.run.bRestoreLuminance = true;
    // The label as parent is what the destructor and OnCalcFinished test before deleting the
    // thread.
    g_pCalcThread = new CRawModuleCalcThread(this, copy);
    connect(g_pCalcThread, &QThread::finished, this, &CRawModuleLabel::OnCalcFinished);
    g_pCalcThread->start(QThread::InheritPriority);
}

void CRawModuleLabel::WaitForCalcThread()
{
    if (!g_pCalcThread)
        return;
    // Blocks the GUI thread until run has returned.
    g_pCalcThread->wait();
    // The finished() signal is queued to the GUI thread: deliver it now.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

void CRawModuleLabel::OnCalcFinished()
{
    // The parent check keeps a label from deleting a thread that another label started.
    if (g_pCalcThread && g_pCalcThread->parent() == this) {
        g_pCalcThread->wait();
        delete g_pCalcThread;
        g_pCalcThread = nullptr;
    }
    // Both flags must be false before ShowCalcImage, which returns early while either is set.
    SetNeedsCalc(false);
    m_bCalculating = false;
    ShowCalcImage();
    if (g_pRawModule)
        g_pRawModule->EnableControls();
    emit SigUpdate(4);
}

void CRawModuleLabel::ShowImageBuffer(const SRawModuleImageParam& picture)
{
    if (!picture.IsValid())
        return;
    const int w = picture.size.width(), h = picture.size.height();
    try {
        // One 32-bit pixel per picture pixel. On failure nothing is shown and the previous pixmap
        // stays.
        g_uiBitmapBuffer.tCreate((size_t)w * h);
    } catch (const std::bad_alloc&) {
        return;
    }
    RZ_UI_ConvertRGB48toARGB8888(w, h, picture.pImage, g_uiBitmapBuffer.GetData());
    // The QImage wraps g_uiBitmapBuffer with a stride of 4 bytes per pixel. It does not own the
    // memory, so the buffer must not be resized while the image is in use.
    QImage image(reinterpret_cast<const uchar*>(g_uiBitmapBuffer.GetData()), w, h, 4 * w,
                 QImage::Format_ARGB32);
    HDRPixmapCreator creator(&image);
    setPixmap(creator.m_Pixmap);
    // Subclass hook, called only after a picture was converted and set.
    SpecialUpdate(picture);
}

void CRawModuleLabel::ShowCalcImage()
{
    // Nothing is shown while a calculation is pending or running, and m_iShownPicture keeps its
    // value.
    if (m_bNeedsCalc || m_bCalculating)
        return;
    ShowImageBuffer(m_Calc);
    // 2 marks the developed picture as shown; ShowSourceImage sets 1.
    m_iShownPicture = 2;
}

void CRawModuleLabel::ShowSourceImage()
{
    ShowImageBuffer(m_Source);
    m_iShownPicture = 1;
}

void CRawModuleLabel::OnProgressTimeout()
{
    if (!m_bNeedsCalc)
        return;
    // Once the zero-length delay has passed, the highlighted dot steps back one index within 0 to
    // 15. Since the dots' angles grow counter-clockwise, the highlight turns clockwise.
    if (!m_pDelayTimer->isActive()) {
        m_bIndicatorVisible = true;
        m_iPhase = Helper::MathLoop(m_iPhase - 1, 0, 15);
    }
    m_pTickTimer->start();
    // repaint draws at once rather than waiting for a queued update.
    repaint();
}

void CRawModuleLabel::paintEvent(QPaintEvent*)
{
    // The subclasses draw the picture themselves (fitted, zoomed); the plain label would
    // draw it once more at its own size over theirs.
    if (!m_bIndicatorVisible)
        return;
    // For the large preview, the ring radius is 40 and the dot radius 5. It is drawn only when
    // half the smaller side is at least 45, so the area must be at least 90 pixels each way.
    const int R = Helper::MathRound(m_bThumbnailMode ? 24.0f : 40.0f);
    const int r = Helper::MathRound(m_bThumbnailMode ? 3.0f : 5.0f);
    const QRect rect = contentsRect();
    if (std::min(rect.width(), rect.height()) * 0.5 < R + r)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPointF centre(rect.x() + rect.width() / 2.0, rect.y() + rect.height() / 2.0);
    for (int i = 0; i < 16; ++i) {
        // Sixteen dots, 22.5 degrees apart, starting at the right-hand side.
        const double angle = i * 22.5 * M_PI / 180.0;
        // Counter-clockwise on the screen: y grows downwards.
        const QPointF dot(centre.x() + R * std::cos(angle), centre.y() - R * std::sin(angle));
        painter.setPen(QColor(0x50, 0x50, 0x50));
        painter.setBrush(i == m_iPhase ? Qt::white : Qt::black);
        painter.drawEllipse(dot, r, r);
    }
    // The progress ring appears only while the thread runs on the large preview, with radius 40 -
    // 10 = 30.
    if (m_bCalculating && !m_bThumbnailMode && R > 10)
        DrawInnerProgress(painter, R - 10);
}

void CRawModuleLabel::DrawInnerProgress(QPainter& painter, int a)
{
    // The progress is taken as a fraction of a full turn, in whole degrees.
    const int f = (int)(RZ_UI_GetGlobalCalculationProgress() * 360.0f);
    const QRect rect = contentsRect();
    const int cx = (rect.left() + rect.right()) / 2, cy = (rect.top() + rect.bottom()) / 2;
    // With a = 30 the outer square starts 30 left of centre and is 62 wide. The inner ellipse
    // starts 24 left of centre and is 50 wide, so the clipped band is about 6 pixels thick.
    const QRect outer(cx - a, cy - a, 2 * a + 2, 2 * a + 2);
    const QRect inner(cx - a + 6, cy - a + 6, 2 * a - 10, 2 * a - 10);
    QPainterPath ring;
    ring.addRect(outer);
    QPainterPath hole;
    hole.addEllipse(inner);
    painter.save();
    // The clip is the outer square minus the inner ellipse, so filling the outer ellipse paints
    // only the band between the two circles.
    painter.setClipPath(ring.subtracted(hole));
    painter.setPen(Qt::black);
    painter.setBrush(Qt::black);
    painter.drawEllipse(outer);
    // Progress of one degree or less draws no white sector.
    if (f > 1) {
        painter.setPen(Qt::white);
        painter.setBrush(Qt::white);
        // Qt angles are in sixteenths of a degree. 1440 is 90 degrees, the top of the circle, and
        // a negative span runs clockwise; for example f = 90 fills the quarter from 12 to 3
        // o'clock.
        painter.drawPie(outer, 1440, -16 * f);
    }
    painter.restore();
    // The outlines that follow must not be clipped to the band.
    painter.setClipping(false);
    painter.setPen(QPen(QColor(0x50, 0x50, 0x50), 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(outer);
    painter.drawEllipse(inner);
}
