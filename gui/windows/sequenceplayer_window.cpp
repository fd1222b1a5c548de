// The sequence player window: building it, opening and closing, the timer that steps the
// play, the controls and the two bars.
#include "gui/windows/sequenceplayer.h"

#include "engine/core/RZ_system.h"
#include "gui/kit/GUI_draw.h"
#include "gui/kit/GUI_slider.h"
#include "gui/kit/GUI_widgetbase.h"
#include "gui/kit/hdrslider.h"
#include "gui/windows/toolwindowframe.h"
#include "model/exposureseries.h"
#include "runtime/themeicon.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSpacerItem>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdio>

namespace {

// Gradient stops handed to the style sheet of both sliders: the speed slider in the play row and
// the weight slider in the top bar.
const QString kSliderGradient = QStringLiteral("stop:0 #3f3f3f, stop:1 #dfdfdf");
// Height of every player button and of the expanding spacers. It is also the width of the square
// mode and blend buttons, and is doubled for the play button.
constexpr int kButtonSide = 34;
constexpr int kSliderWidth = 136;

// The default clock. The timer measures every step as the difference between two readings of
// whichever clock is installed.
double engineClock()
{
    return RZ_UI_GetActualTime();
}

// A function-local static, so the clock is set up on first use whatever the static initialisation
// order. SetClock replaces it for every player at once.
CSequencePlayer::Clock& playClock()
{
    static CSequencePlayer::Clock c = &engineClock;
    return c;
}

// Screen size shared by all players. It stays an empty QSize until SetScreenSize stores one, and
// it is read only in the constructor, so a later change affects only windows built after it.
QSize& screenSize()
{
    static QSize size;
    return size;
}

// A square tool button of the player: fixed size, unchecked, an icon of the bundled theme
// and a tooltip key.
QPushButton* IconButton(QWidget* parent, int width, const char* icon, const QString& tooltip, bool checkable)
{
    // The parent owns the button through Qt's object tree, so it is deleted with the window or
    // bar.
    auto* button = new QPushButton(parent);
    button->setFixedSize(width, kButtonSide);
    button->setCheckable(checkable);
    button->setChecked(false);
    button->setIcon(NevkoThemeIcon(QString::fromLatin1(icon)));
    button->setToolTip(GUI::KitTooltip(tooltip));
    return button;
}

// The horizontal layout of a bar: the kit's spacing, policy minimum-expanding across and
// fixed in height.
QHBoxLayout* BarLayout(QFrame* bar)
{
    // Minimum-expanding across lets the bar take the dialog's full width. The fixed height leaves
    // the spare vertical space to the picture label.
    bar->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    auto* layout = new QHBoxLayout(bar);
    GUI::AdjustLayout(layout);
    return layout;
}

QSpacerItem* ExpandingSpacer()
{
    // Zero preferred width at button height. One of these at each end of a row splits the spare
    // width equally, which centres the controls between them.
    return new QSpacerItem(0, kButtonSide, QSizePolicy::Expanding, QSizePolicy::Minimum);
}

}  // namespace

// ---- Window ------------------------------------------------------------------------------

CSequencePlayer::CSequencePlayer(QWidget* parent) : GUI::CDialog(parent)
{
    // The window is fixed at fWINDOW_SCALE of the screen in each direction. For example, if that
    // scale were 0.75, a 1920 x 1080 screen would give 1440 x 810, with the fractions truncated.
    const QSize screen = ScreenSizeOr(screenSize());
    m_iWindowWidth = int(float(screen.width()) * fWINDOW_SCALE);
    m_iWindowHeight = int(float(screen.height()) * fWINDOW_SCALE);

    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint);
    setWindowModality(Qt::WindowModal);
    setFixedSize(m_iWindowWidth, m_iWindowHeight);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setWindowTitle(tr("Sequence Player"));
    setWindowOpacity(1.0);

    auto* layout = new QVBoxLayout(this);
    GUI::AdjustLayout(layout);
    layout->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    // The timer must exist before showEvent starts it. CreateTimeline follows CreateImage because
    // it connects the timeline to m_pPicture, and the SigUpdateTimeline connection needs
    // m_pTimeline, so it comes after CreateTimeline.
    CreateTimer();
    m_pTopBar = new CSePlTopControls(this);
    layout->addWidget(m_pTopBar);
    connect(m_pTopBar, &CSePlTopControls::SigUpdate, this, &CSequencePlayer::OnUpdate);
    layout->addSpacing(GUI::AdjustHeight(17));
    CreateImage(layout);
    CreatePlayControls(layout);
    CreateTimeline(layout);
    connect(m_pTopBar, &CSePlTopControls::SigUpdateTimeline, m_pTimeline, &CSequenceTimelineLabel::OnUpdateTimeline);
    layout->addSpacing(GUI::AdjustHeight(17));
    m_pBottomBar = new CSePlBottomControls(this);
    layout->addWidget(m_pBottomBar);

    // Gives the parameters and playback state defined values even if the window is never shown.
    Clear();
}

CSequencePlayer::~CSequencePlayer() = default;

void CSequencePlayer::SetClock(Clock c)
{
    // A null clock restores the engine clock instead of being stored.
    playClock() = c ? c : &engineClock;
}

void CSequencePlayer::SetScreenSize(const QSize& size)
{
    screenSize() = size;
}

CExposureSeries* CSequencePlayer::Series()
{
    // Read afresh on every call, so the player follows whichever series is current when it is
    // asked.
    return g_pExposureSeries;
}

int CSequencePlayer::ImageCount()
{
    const CExposureSeries* series = Series();
    // A missing series counts as zero images, which IsEnabled and InitSequence treat as nothing to
    // play.
    return series ? series->GetCount() : 0;
}

QSize CSequencePlayer::SourceSize()
{
    const CExposureSeries* series = Series();
    if (!series || series->GetCount() < 1)
        return QSize();
    // The size of the buffers the series hands out, which follow its own preview switch.
    if (IExposure::sm_Options.bPreviewMode)
        return QSize(int(series->m_uiPreviewWidth), int(series->m_uiPreviewHeight));
    return QSize(int(series->m_uiWidth), int(series->m_uiHeight));
}

void CSequencePlayer::CreateTimer()
{
    // A repeating timer that runs only between showEvent and hideEvent.
    m_pTimer = new QTimer(this);
    m_pTimer->setSingleShot(false);
    connect(m_pTimer, &QTimer::timeout, this, &CSequencePlayer::OnTimer);
}

void CSequencePlayer::StartTimer()
{
    // Seeding the last tick makes the first timeout's dt the time since this start, not since an
    // earlier showing.
    m_dLastTick = playClock()();
    m_pTimer->start(int(SPlayParam::fREFRESH_INTERVAL));
}

void CSequencePlayer::StopTimer()
{
    m_pTimer->stop();
}

void CSequencePlayer::CreateImage(QVBoxLayout* layout)
{
    m_pPicture = new CSequenceImageLabel(this);
    m_pPicture->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    layout->addWidget(m_pPicture);
}

void CSequencePlayer::CreatePlayControls(QVBoxLayout* layout)
{
    auto* row = new QHBoxLayout;
    GUI::AdjustLayout(row);
    layout->addLayout(row);
    row->addItem(ExpandingSpacer());

    m_pModeGroup = new QButtonGroup(this);
    m_pModeGroup->setExclusive(true);
    // The array order fixes the button ids: 0 ping-pong, 1 forward, 2 backward. OnModeChanged maps
    // the ids back through a table in the same order.
    const char* const icons[3] = {"SequenceFlipFlop", "SequenceForward", "SequenceBackward"};
    const QString tooltips[3] = {tr("tooltip Sequence Player Window Mode PingPong"),
                                 tr("tooltip Sequence Player Window Mode Forward"),
                                 tr("tooltip Sequence Player Window Mode Backward")};
    for (int id = 0; id < 3; ++id) {
        m_pModeButtons[id] = IconButton(this, kButtonSide, icons[id], tooltips[id], true);
        m_pModeGroup->addButton(m_pModeButtons[id], id);
        row->addWidget(m_pModeButtons[id], 0, Qt::AlignLeft);
    }
    connect(m_pModeGroup, &QButtonGroup::idPressed, this, &CSequencePlayer::OnModeChanged);
    row->addSpacing(GUI::AdjustWidth(kButtonSide));

    // Not checkable: it looks the same while playing and while paused.
    m_pPlayButton = IconButton(this, 2 * kButtonSide, "SequencePlay",
                               tr("tooltip Sequence Player Window Play Pause"), false);
    row->addWidget(m_pPlayButton, 0, Qt::AlignCenter);
    connect(m_pPlayButton, &QPushButton::clicked, this, &CSequencePlayer::OnPlay);
    row->addSpacing(GUI::AdjustWidth(kButtonSide));

    m_pSpeedSlider = new HDRSlider(this, tr("Geschwindigkeit"), tr("-"), tr("+"));
    m_pSpeedSlider->SetStyleSheet(kSliderGradient);
    m_pSpeedSlider->setFixedWidth(kSliderWidth);
    m_pSpeedSlider->SetValueVisible(false);
    m_pSpeedSlider->m_bEmitWhileDragging = true;
    m_pSpeedSlider->setToolTip(GUI::KitTooltip(tr("tooltip Sequence Player Window Speed")));
    // With emitting while dragging on, the speed follows the handle live. The direct connection
    // runs OnSpeedUpdated inside the slider's own emit.
    connect(m_pSpeedSlider, &HDRSlider::valueUpdated, this, &CSequencePlayer::OnSpeedUpdated,
            Qt::DirectConnection);
    row->addWidget(m_pSpeedSlider);
    row->addItem(ExpandingSpacer());
}

void CSequencePlayer::CreateTimeline(QVBoxLayout* layout)
{
    m_pTimeline = new CSequenceTimelineLabel(this);
    // The strip is a sixteenth of the window height using integer division; 810 gives 50.
    m_pTimeline->setFixedHeight(m_iWindowHeight / 16);
    m_pTimeline->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    layout->addWidget(m_pTimeline);
    connect(m_pTimeline, &CSequenceTimelineLabel::SigShowFileName, m_pPicture, &CSequenceImageLabel::OnShowFileName);
    // Seeks from the timeline arrive as a relative position between 0 and 1 through
    // OnSequencePosRel.
    connect(m_pTimeline, &CSequenceTimelineLabel::SigSequencePosRel, this, &CSequencePlayer::OnSequencePosRel);
}

QPushButton* CSequencePlayer::ModeButton(int id) const
{
    // Ids outside 0..2 give null instead of reading past the three-element array.
    return id >= 0 && id < 3 ? m_pModeButtons[id] : nullptr;
}

bool CSequencePlayer::IsEnabled() const
{
    // A sequence needs at least two images to play.
    return ImageCount() > 1;
}

void CSequencePlayer::Clear()
{
    // Only Clear resets the play parameters. Reset touches just the playback state, so mode, speed
    // and blend survive closing and reopening.
    m_PlayParam.Reset();
    Reset();
}

void CSequencePlayer::Reset()
{
    m_bPlaying = false;
    m_fSinceRender = 0.0f;
    m_Metric.Reset();
}

void CSequencePlayer::InitSequence()
{
    // With zero or one image, the parameters, the slider centre and the metric keep their earlier
    // values.
    const int n = ImageCount();
    if (n <= 1)
        return;
    m_PlayParam.Init(n);
    // Centres the speed slider on the percentage of the default speed for this image count.
    m_pSpeedSlider->SetCenterValueFloat(m_PlayParam.SpeedToPercent(m_PlayParam.fSpeedDefault));
    m_Metric.Init(n);
    Update(true, true);
    m_pTimeline->OnUpdateTimeline();
}

void CSequencePlayer::showEvent(QShowEvent* event)
{
    // Every opening starts paused, with the speed range of the current image count.
    Reset();
    InitSequence();
    // Runs even when InitSequence returned early, so the window always shows the current state.
    Update(true, true);
    StartTimer();
    activateWindow();
    setFocus(Qt::OtherFocusReason);
    GUI::CDialog::showEvent(event);
}

void CSequencePlayer::hideEvent(QHideEvent* event)
{
    StopTimer();
    GUI::CDialog::hideEvent(event);
}

void CSequencePlayer::Update(bool controls, bool picture)
{
    // The metric follows the relative position on every update, including timer ticks that skip
    // the picture.
    m_Metric.Update(m_PlayParam.fSequencePosRel);
    if (picture)
        m_pPicture->Update();
    m_pTimeline->Update();
    if (controls)
        UpdateControls();
}

void CSequencePlayer::UpdateControls()
{
    const int mode = m_PlayParam.ePlayMode;
    // button() returns null when ePlayMode is not one of the ids 0..2.
    if (QAbstractButton* button = m_pModeGroup->button(mode)) {
        button->setChecked(true);
    } else {
        // No mode: no button checked, which an exclusive group only allows for a moment.
        m_pModeGroup->setExclusive(false);
        for (QAbstractButton* b : m_pModeGroup->buttons())
            b->setChecked(false);
        m_pModeGroup->setExclusive(true);
    }
    m_pSpeedSlider->SetValueFloat(m_PlayParam.SpeedToPercent(m_PlayParam.fSpeed));
    m_pTopBar->Update();
    m_pBottomBar->Update();
}

// ---- Slots -------------------------------------------------------------------------------

void CSequencePlayer::OnUpdate(bool controls)
{
    std::printf("CSequencePlayer::OnUpdate: %d\n", controls ? 1 : 0);
    std::fflush(stdout);
    Update(controls, true);
}

void CSequencePlayer::OnTimer()
{
    // Ticks that arrive while hidden are dropped without touching m_dLastTick.
    if (!isVisible())
        return;
    const double now = playClock()();
    // The last tick advances even when paused or while dragging, so resuming does not add the idle
    // time as one large step.
    const float dt = float(now - m_dLastTick);
    m_dLastTick = now;
    // While the timeline is being dragged, the position comes only from OnSequencePosRel.
    if (m_bPlaying && !m_pTimeline->IsDragging())
        m_PlayParam.Advance(m_Metric.fTimeFactor, dt);
    // The picture, the costly part, every fIMAGE_INTERVAL of accumulated time, the rest
    // carried over; the timeline's position line with every tick.
    m_fSinceRender += dt;
    bool render = false;
    if (m_fSinceRender >= SPlayParam::fIMAGE_INTERVAL) {
        // Renders at most once per tick and carries the remainder. For example, if fIMAGE_INTERVAL
        // were 0.1 and 0.13 had accumulated, the picture is drawn and 0.03 is kept.
        m_fSinceRender = std::max(0.0f, m_fSinceRender - SPlayParam::fIMAGE_INTERVAL);
        render = true;
    }
    Update(false, render);
}

void CSequencePlayer::OnDefault()
{
    m_PlayParam.SetDefault();
    Update(true, true);
}

void CSequencePlayer::OnFinish()
{
    // Closing the dialog hides it, and hideEvent stops the timer.
    accept();
}

void CSequencePlayer::OnPlay()
{
    m_bPlaying = !m_bPlaying;
    if (m_bPlaying)
        m_dLastTick = playClock()();
    Update(true, true);
}

void CSequencePlayer::OnModeChanged(int id)
{
    static const SPlayParam::EPlayMode modes[3] = {SPlayParam::ePM_PINGPONG, SPlayParam::ePM_FORWARD,
                                                   SPlayParam::ePM_BACKWARD};
    if (id >= 0 && id < 3)
        m_PlayParam.SetPlayMode(modes[id]);
    Update(true, true);
}

void CSequencePlayer::OnSpeedUpdated()
{
    // Converts the slider's percentage back into a speed with the inverse of the mapping
    // UpdateControls uses.
    m_PlayParam.fSpeed = m_PlayParam.PercentToSpeed(m_pSpeedSlider->GetValueFloat());
    Update(true, true);
}

void CSequencePlayer::OnSequencePosRel(float position)
{
    // Shown by the next tick.
    if (m_Metric.IsValid())
        m_PlayParam.fSequencePosRel = std::clamp(position, 0.0f, 1.0f);
}

// ---- Top bar -----------------------------------------------------------------------------

CSePlTopControls::CSePlTopControls(CSequencePlayer* player) : GUI::CGlobalSectionFrame(player), m_pPlayer(player)
{
    QHBoxLayout* layout = BarLayout(this);
    layout->addItem(ExpandingSpacer());
    m_pImageBlendButton = IconButton(this, kButtonSide, "SequenceEnableBlend",
                                     tr("tooltip Sequence Player Window Enable Image Blend"), true);
    layout->addWidget(m_pImageBlendButton, 0, Qt::AlignCenter);
    connect(m_pImageBlendButton, &QPushButton::toggled, this, &CSePlTopControls::OnEnableImageBlend);
    layout->addSpacing(GUI::AdjustWidth(kButtonSide));

    m_pWeightBlendSlider = new GUI::CSlider(this, tr("Gewichtung"), tr("-"), tr("+"));
    m_pWeightBlendSlider->SetStyleSheet(kSliderGradient);
    m_pWeightBlendSlider->setFixedWidth(kSliderWidth);
    m_pWeightBlendSlider->SetResetValueFloat(CSequencePlayer::SPlayParam::fDEFAULT_WEIGHT_BLEND_REL);
    m_pWeightBlendSlider->SetSmoothUpdate(true);
    m_pWeightBlendSlider->setToolTip(GUI::KitTooltip(tr("tooltip Sequence Player Window Weight Blend")));
    layout->addWidget(m_pWeightBlendSlider, 0, Qt::AlignCenter);
    connect(m_pWeightBlendSlider, &GUI::CSlider::SigValueChanged, this, &CSePlTopControls::OnWeightBlendUpdated);
    layout->addItem(ExpandingSpacer());
}

void CSePlTopControls::Update()
{
    // The top bar reads the player's parameters here, and its slots write into m_PlayParam
    // directly.
    const CSequencePlayer::SPlayParam& param = m_pPlayer->GetPlayParam();
    // A changed check state runs OnEnableImageBlend, whose update changes nothing further.
    m_pImageBlendButton->setChecked(param.bImageBlend);
    m_pWeightBlendSlider->SetValueFloat(param.fWeightBlendRel, true);
}

void CSePlTopControls::OnEnableImageBlend(bool on)
{
    std::printf("CSePlTopControls::OnEnableImageBlend: %d\n", on ? 1 : 0);
    std::fflush(stdout);
    m_pPlayer->m_PlayParam.bImageBlend = on;
    // SigUpdate reaches CSequencePlayer::OnUpdate, which redraws the picture and every control.
    emit SigUpdate(true);
    // The strip depends on the switch too.
    emit SigUpdateTimeline();
}

void CSePlTopControls::OnWeightBlendUpdated()
{
    std::printf("CSePlTopControls::OnWeightBlendUpdated\n");
    std::fflush(stdout);
    // Stores the raw slider value as the relative blend weight, with no conversion.
    m_pPlayer->m_PlayParam.fWeightBlendRel = m_pWeightBlendSlider->GetValueFloat();
    emit SigUpdate(true);
}

// ---- Bottom bar --------------------------------------------------------------------------

CSePlBottomControls::CSePlBottomControls(CSequencePlayer* player)
    : GUI::CGlobalSectionFrame(player), m_pPlayer(player)
{
    QHBoxLayout* layout = BarLayout(this);
    // Same 212 width as the close button, so the two ends of the bar match.
    m_pDefaultsButton = IconButton(this, 212, "SetDefault", tr("tooltip Sequence Player Window Defaults"), false);
    layout->addWidget(m_pDefaultsButton, 0, Qt::AlignLeft);
    connect(m_pDefaultsButton, &QPushButton::clicked, player, &CSequencePlayer::OnDefault);

    m_pCloseButton = new QPushButton(tr("Schließen"), this);
    m_pCloseButton->setFixedSize(212, kButtonSide);
    m_pCloseButton->setToolTip(GUI::KitTooltip(tr("tooltip Sequence Player Window Close")));
    layout->addWidget(m_pCloseButton, 0, Qt::AlignRight);
    connect(m_pCloseButton, &QPushButton::clicked, player, &CSequencePlayer::OnFinish);
}

void CSePlBottomControls::Update()
{
    // Enabled only when the parameters differ from their defaults, so there is always something to
    // restore.
    m_pDefaultsButton->setEnabled(!m_pPlayer->GetPlayParam().IsDefault());
}
