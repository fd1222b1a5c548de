// The RAW adjustment window's calculating labels: a label that develops its picture with
// the current RAW values on the one preview worker thread of the window, shows a turning
// busy indicator (and, on the large preview, a ring that fills with the progress) while it
// runs, and shows the result when the thread has finished.
//
// Threads: everything but CRawModuleCalcThread::run belongs to the GUI thread. At most one
// calculation thread exists (g_pCalcThread); it gets copies of the values and of the
// luminance option, reads the source picture and writes the destination picture, and
// reaches the label again through its finished() signal. The thread is waited for before
// a label or the program goes (WaitForCalcThread).
#pragma once

#include "gui/kit/GUI_labels.h"
#include "kit/imagebuffer.h"
#include "model/exposureseries.h"
#include "model/rawadjustdata.h"

#include <QSize>
#include <QThread>

class QTimer;

// One 16-bit RGB picture (not owned) with its size.
struct SRawModuleImageParam
{
    unsigned short* pImage = nullptr;
    QSize size;

    SRawModuleImageParam() = default;
    SRawModuleImageParam(unsigned short* image, const QSize& s) : pImage(image), size(s) {}
    void Clr()
    {
        pImage = nullptr;
        size = QSize(0, 0);
    }
    bool IsValid() const { return pImage && size.width() > 0 && size.height() > 0; }
};

// One calculation: source, destination (may be the source) and the values, plus the
// luminance option taken on the GUI thread when the calculation starts.
struct SRawModuleCalcThreadParam
{
    SRawModuleImageParam source;
    SRawModuleImageParam destination;
    SRawModuleData values;
    CExposureSeries::SRawAdjustRun run;

    SRawModuleCalcThreadParam() = default;
    SRawModuleCalcThreadParam(const SRawModuleImageParam& s, const SRawModuleImageParam& d,
                              const SRawModuleData& v)
        : source(s), destination(d), values(v)
    {
    }
    bool IsValid() const { return source.IsValid() && destination.IsValid(); }
};

class CRawModuleCalcThread : public QThread
{
    Q_OBJECT
public:
    CRawModuleCalcThread(QObject* parent, const SRawModuleCalcThreadParam& param);
    // The chain on the series' engine with category -1: only the engine's global progress
    // moves. Nothing for invalid parameters, sizes that differ or without a series.
    void run() override;
    // Result of the chain (CExposureSeries::ERawAdjustResult); 1 when it did not run.
    int Result() const { return m_iResult; }

private:
    SRawModuleCalcThreadParam m_Param;
    int m_iResult = 1;
};

class CRawModuleLabel : public GUI::CBaseLabel
{
    Q_OBJECT
public:
    CRawModuleLabel(QWidget* parent, bool thumbnailMode);
    ~CRawModuleLabel() override;

    void Init();
    bool NeedsCalc() const { return m_bNeedsCalc; }
    bool IsCalculating() const { return m_bCalculating; }
    bool IsIndicatorVisible() const { return m_bIndicatorVisible; }
    int IndicatorPhase() const { return m_iPhase; }
    int ExposureIndex() const { return m_iExposureIndex; }
    int ShownPicture() const { return m_iShownPicture; }
    const SRawModuleImageParam& SourcePicture() const { return m_Source; }
    const SRawModuleImageParam& CalcPicture() const { return m_Calc; }
    // Sets the needs-calculation flag and starts (true) or stops the busy indicator.
    void SetNeedsCalc(bool needsCalc);
    // Prepares the pictures of exposure `index` of the current series and starts the
    // thread; returns at once while a calculation runs, without a series, for an index
    // past the end or an empty slot.
    void StartCalc(unsigned int index, const SRawModuleData& values);
    // Starts the one calculation thread unless one exists or the window's controls are
    // locked already.
    void StartCalcThread(const SRawModuleCalcThreadParam& param);
    void ShowImageBuffer(const SRawModuleImageParam& picture);
    void ShowCalcImage();
    void ShowSourceImage();
    // The large preview develops the exposure's preview picture (on, the default) or its
    // full-size picture; the window's options set it.
    void SetPreviewPictureMode(bool preview) { m_bPreviewPictureMode = preview; }

    // Waits for a running calculation and delivers its end (GUI thread).
    static void WaitForCalcThread();

    static CRawModuleCalcThread* g_pCalcThread;
    static Helper::CGrowingBuffer<unsigned int> g_uiBitmapBuffer;

signals:
    void SigUpdate(quint32 flags);

public slots:
    void OnProgressTimeout();
    void OnCalcFinished();

protected:
    virtual Helper::CGrowingBuffer<unsigned short>* GetCalcBuffer() = 0;
    virtual void SpecialUpdate(const SRawModuleImageParam& picture) = 0;
    void paintEvent(QPaintEvent* event) override;
    void DrawInnerProgress(QPainter& painter, int radius);

private:
    bool m_bThumbnailMode;
    bool m_bNeedsCalc = false;
    bool m_bCalculating = false;
    bool m_bIndicatorVisible = false;
    int m_iPhase = 0;
    int m_iExposureIndex = -1;
    int m_iShownPicture = 0;
    bool m_bPreviewPictureMode = true;
    SRawModuleImageParam m_Source;
    SRawModuleImageParam m_Calc;
    QTimer* m_pDelayTimer = nullptr;
    QTimer* m_pTickTimer = nullptr;
};
