// The sequence player: the modal "Sequence Player" window that plays the images of the
// main window's series one after the other in a large picture, blending each into the
// next and optionally shading them by their fusion weight maps, with a film-strip
// timeline to watch and drag the position, play controls (mode, play and pause, speed), a
// top bar (image blend, weight blend) and a bottom bar (defaults, close). Its state lives
// in two records: the play parameters, which projects store and bring back, and the
// sequence metric (the pair of images and the blend weight for a position).
//
// Sources: sequenceplayer.cpp (records), sequenceplayer_window.cpp (window, bars,
// playing), sequenceplayer_labels.cpp (picture and timeline). GUI thread only: a timer
// steps the play and the engine's preview renderers draw into each label's own buffer.
#pragma once

#include <QRectF>
#include <QSettings>
#include <QSize>
#include <QString>

#include <cstdint>

#include "gui/kit/GUI_labels.h"
#include "gui/kit/hdrdialogs.h"
#include "kit/imagebuffer.h"

class CExposureSeries;
class CSePlBottomControls;
class CSePlTopControls;
class CSequenceImageLabel;
class CSequenceTimelineLabel;
class HDRSlider;
class QButtonGroup;
class QEnterEvent;
class QPushButton;
class QTimer;
class QVBoxLayout;

namespace GUI {
class CSlider;
}

class CSequencePlayer : public GUI::CDialog
{
    Q_OBJECT
public:
    // How the player runs through the series and how it shows it: what the user sets and a
    // project stores, with the speed range that follows from the number of images n. The
    // position moves by fSpeed / n per second.
    struct SPlayParam
    {
        enum EPlayMode { ePM_PINGPONG = 0, ePM_FORWARD = 1, ePM_BACKWARD = 2, ePM_NONE = 3 };
        static constexpr float fREFRESH_INTERVAL = 10.0f;  // player timer, milliseconds
        static constexpr float fIMAGE_INTERVAL = 50.0f;    // time between two pictures, ms
        static constexpr float fDEFAULT_WEIGHT_BLEND_REL = 0.75f;
        static constexpr float fSPEED_MIN = 0.2f;
        static constexpr float fSPEED_MAX = 500.0f;
        static constexpr EPlayMode eDEFAULT_MODE = ePM_PINGPONG;
        static constexpr bool bDEFAULT_IMAGE_BLEND = true;

        EPlayMode ePlayMode = ePM_NONE;
        bool bImageBlend = false;       // neighbouring images blended (else switched at 0.5)
        float fSpeed = 0.0f;            // about images per second
        float fDir = 0.0f;              // +1 forward, -1 backward, 0 standing
        float fSequencePosRel = 0.0f;   // position in the sequence, 0 first .. 1 last image
        float fWeightBlendRel = 0.0f;   // shading by the weight maps, 0..1
        float fSpeedMin = fSPEED_MIN;   // speed range and default for the image count
        float fSpeedMax = fSPEED_MAX;
        float fSpeedDefault = 0.0f;

        SPlayParam() { Reset(); }
        // Ping-pong, image blend on, speed 0, direction +1, position 0, weight blend 0.75,
        // range 0.2 .. 500.
        void Reset();
        // Blend on, default speed, weight blend 0.75, ping-pong; the position stays.
        void SetDefault();
        // Stores the mode and its direction (ping-pong keeps going the way it went).
        void SetPlayMode(EPlayMode mode);
        // Mode, blend, speed (within a hundredth of the range) and weight blend (within
        // 0.01) at their defaults; position and direction do not count.
        bool IsDefault() const;
        // The speed range for n images (n / 2.5 images per second by default); n <= 1 resets.
        void Init(int n);
        // Speed to a slider fraction 0..1 and back, linear over the range.
        float SpeedToPercent(float speed) const;
        float PercentToSpeed(float percent) const;
        // One play step of dt milliseconds with the metric's time factor: ping-pong turns at
        // the ends, the other modes jump to the other end.
        void Advance(float timeFactor, float dt);

        // "ePM_PINGPONG", "ePM_FORWARD", "ePM_BACKWARD" or "ePM_NONE"; FromString gives
        // ePM_NONE for any other text.
        static QString ToString(EPlayMode mode);
        static EPlayMode FromString(const QString& text);
        // The six "SequencePlayer/" keys of a project: written all, read from a fresh
        // record where present.
        void WriteProject(QSettings& settings) const;
        static SPlayParam ReadProject(QSettings& settings);
    };

    // The pair of neighbouring images for a position in the sequence and the blend weight
    // between them.
    struct SSequenceMetric
    {
        unsigned uiFirst = 0;
        unsigned uiSecond = 0;
        float fBlend = 0.0f;       // share of the second image
        float fTimeFactor = 0.0f;  // 0.001 / n
        int iSteps = 0;            // 255 n - 254 for n > 1, else 0
        int iCount = 0;            // images of the series the metric was made for

        SSequenceMetric() { Reset(); }
        void Reset();
        void Init(int n);
        void SetImageIdx(unsigned i);
        bool IsIdxValid(unsigned i) const { return int(i) < iCount; }
        bool IsValid() const { return uiFirst < uiSecond && IsIdxValid(uiFirst) && IsIdxValid(uiSecond); }
        // Pair and weight for a position 0..1; the end shows the last image fully.
        void Update(float position);
    };

    // Builds the window: its size a fraction of the primary screen's, title
    // "Sequence Player", the controls, the picture and the timeline; cleared records.
    explicit CSequencePlayer(QWidget* parent = nullptr);
    ~CSequencePlayer() override;

    // Window size: this fraction of the screen's width and height.
    static constexpr float fWINDOW_SCALE = 0.8f;

    // The milliseconds clock of the play steps (the engine clock by default; tests step
    // it by hand); null restores the engine clock.
    using Clock = double (*)();
    static void SetClock(Clock clock);
    // The screen size the window is fitted to; empty (the default) takes the primary
    // screen.
    static void SetScreenSize(const QSize& size);

    // The main window's series holds more than one image.
    bool IsEnabled() const;
    // Default play record, then Reset().
    void Clear();
    // Paused, render time restarted, metric reset.
    void Reset();

    const SPlayParam& GetPlayParam() const { return m_PlayParam; }
    void SetPlayParam(const SPlayParam& param) { m_PlayParam = param; }
    const SSequenceMetric& GetMetric() const { return m_Metric; }

    // The metric follows the position; with `picture` the picture is rendered anew; the
    // timeline always updates; with `controls` the controls show the records.
    void Update(bool controls, bool picture);
    void UpdateControls();

    // The series shown: the main window's; its image count (0 without one) and the size
    // of the pictures the renderers read (preview or full size, as the series hands out
    // its buffers).
    static CExposureSeries* Series();
    static int ImageCount();
    static QSize SourceSize();

    // ---- Parts, for the tests ----
    bool IsPlaying() const { return m_bPlaying; }
    QSize WindowSize() const { return QSize(m_iWindowWidth, m_iWindowHeight); }
    CSequenceImageLabel* Picture() const { return m_pPicture; }
    CSequenceTimelineLabel* Timeline() const { return m_pTimeline; }
    QPushButton* PlayButton() const { return m_pPlayButton; }
    QPushButton* ModeButton(int id) const;
    HDRSlider* SpeedSlider() const { return m_pSpeedSlider; }
    CSePlTopControls* TopBar() const { return m_pTopBar; }
    CSePlBottomControls* BottomBar() const { return m_pBottomBar; }
    QTimer* Timer() const { return m_pTimer; }

public slots:
    void OnUpdate(bool controls);
    void OnTimer();
    void OnDefault();
    void OnFinish();
    void OnPlay();
    void OnModeChanged(int id);
    void OnSpeedUpdated();
    void OnSequencePosRel(float position);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    friend class CSePlTopControls;

    void InitSequence();
    void CreateTimer();
    void StartTimer();
    void StopTimer();
    void CreateImage(QVBoxLayout* layout);
    void CreatePlayControls(QVBoxLayout* layout);
    void CreateTimeline(QVBoxLayout* layout);

    int m_iWindowWidth = 0;
    int m_iWindowHeight = 0;
    bool m_bPlaying = false;
    double m_dLastTick = 0.0;       // clock of the last timer tick, ms
    float m_fSinceRender = 0.0f;    // ms since the picture was last rendered
    SPlayParam m_PlayParam;
    SSequenceMetric m_Metric;
    QTimer* m_pTimer = nullptr;
    CSequenceImageLabel* m_pPicture = nullptr;
    CSequenceTimelineLabel* m_pTimeline = nullptr;
    QButtonGroup* m_pModeGroup = nullptr;
    QPushButton* m_pPlayButton = nullptr;
    QPushButton* m_pModeButtons[3] = {nullptr, nullptr, nullptr};
    HDRSlider* m_pSpeedSlider = nullptr;
    CSePlTopControls* m_pTopBar = nullptr;
    CSePlBottomControls* m_pBottomBar = nullptr;
};

// What the picture and the timeline share: a label with a border whose frame is drawn by
// an engine renderer into the label's own pixel buffer (grown when too small, never
// shrunk, freed with the label) and shown in a drawing rectangle fitted into the label.
class CSequenceFrameLabel : public GUI::CBaseLabel
{
    Q_OBJECT
public:
    CSequenceFrameLabel(CSequencePlayer* player, float borderSize);

    // Where the frame is drawn; empty until a rendering placed it.
    QRectF DrawingRect() const { return m_DrawingRect; }
    // Duration of the last rendering, milliseconds, and the renderings shown so far.
    float RenderMs() const { return m_fRenderMs; }
    int RenderCount() const { return m_iRenderCount; }

protected:
    // Places the drawing rectangle: the safe contents rectangle shrunk to the aspect of
    // `source` (unchanged when it is empty) and centred; its rounded size in w and h, the
    // buffer grown to w x h. False (rectangle cleared) without room or memory.
    bool PlaceFrame(const QSize& source, int* w, int* h);
    // Shows the buffer's w x h frame as the label's pixmap.
    void ShowFrame(int w, int h);
    // Paints border and frame; false without a valid pixmap (nothing painted).
    bool PaintFrame(QPainter& painter);

    CSequencePlayer* m_pPlayer;
    QRectF m_DrawingRect;
    Helper::CGrowingBuffer<uint32_t> m_Buffer;
    float m_fRenderMs = 0.0f;
    int m_iRenderCount = 0;
};

// The picture: the two images of the metric blended by the engine, with the file name of
// the dominating image while the mouse is over the picture or the timeline.
class CSequenceImageLabel : public CSequenceFrameLabel
{
    Q_OBJECT
public:
    static constexpr float fBORDER_SIZE = 3.0f;

    explicit CSequenceImageLabel(CSequencePlayer* player);

    // Renders the picture for the current metric and play parameters; a missing picture or
    // weight map, or a renderer error, leaves the previous pixmap.
    void Update();
    bool ShowsFileName() const { return m_bShowFileName; }
    // The file name drawn over the picture: the first image's below blend weight 0.5, the
    // second's from there; empty when the metric is not valid.
    QString FileNameShown() const;

public slots:
    void OnShowFileName(bool show);

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    bool m_bShowFileName = false;
};

// The film strip of the whole series with the position line; a press or drag on the strip
// sets the position.
class CSequenceTimelineLabel : public CSequenceFrameLabel
{
    Q_OBJECT
public:
    static constexpr float fBORDER_SIZE = 3.0f;

    explicit CSequenceTimelineLabel(CSequencePlayer* player);

    // Places the strip, renders it when flagged, repaints.
    void Update();
    bool IsDragging() const { return m_bDragging; }
    bool NeedsRendering() const { return m_bNeedsRendering; }
    // The position under a mouse x: 0..1 across the drawing rectangle, 0 when it is empty.
    float RelativePosition(double x) const;

signals:
    void SigShowFileName(bool show);
    void SigSequencePosRel(float position);

public slots:
    // Flags the strip for rendering at the next update.
    void OnUpdateTimeline();

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool m_bNeedsRendering = false;
    bool m_bDragging = false;
};

// Above the picture: image blend on or off, and the weight-map shading.
class CSePlTopControls : public GUI::CGlobalSectionFrame
{
    Q_OBJECT
public:
    explicit CSePlTopControls(CSequencePlayer* player);

    // Button and slider show the play parameters.
    void Update();
    QPushButton* ImageBlendButton() const { return m_pImageBlendButton; }
    GUI::CSlider* WeightBlendSlider() const { return m_pWeightBlendSlider; }

signals:
    void SigUpdate(bool controls);
    void SigUpdateTimeline();

public slots:
    void OnEnableImageBlend(bool on);
    void OnWeightBlendUpdated();

private:
    CSequencePlayer* m_pPlayer;
    QPushButton* m_pImageBlendButton = nullptr;
    GUI::CSlider* m_pWeightBlendSlider = nullptr;
};

// Below the timeline: the defaults button (enabled while the parameters are not the
// defaults) and the close button.
class CSePlBottomControls : public GUI::CGlobalSectionFrame
{
    Q_OBJECT
public:
    explicit CSePlBottomControls(CSequencePlayer* player);

    void Update();
    QPushButton* DefaultsButton() const { return m_pDefaultsButton; }
    QPushButton* CloseButton() const { return m_pCloseButton; }

private:
    CSequencePlayer* m_pPlayer;
    QPushButton* m_pDefaultsButton = nullptr;
    QPushButton* m_pCloseButton = nullptr;
};
