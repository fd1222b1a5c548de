/*
 * Renders a split picture of two 16-bit buffers taken from ICompareDockHost and surrounds it with
 * the dock's controls. CCompareLabel chooses the pair of buffers by work step and asks the engine
 * for the fitted picture frame, which it gives to the divider. It then renders both buffers, using
 * the divider points and the bar's thresholds, into a 32-bit word buffer and shows the result as a
 * pixmap. Mouse input goes to the divider and emits SigUpdate, which the dock connects to
 * OnUpdate, so every divider interaction re-renders. Each control slot stores its state and calls
 * Update; docked, the dock is a fixed square, while floating it may grow.
 */
#include "gui/docks/comparedockwidget.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QShowEvent>
#include <QSpacerItem>
#include <QVBoxLayout>

#include "engine/RZ_calc.h"
#include "gui/kit/GUI_draw.h"
#include "gui/kit/GUI_widgetbase.h"
#include "gui/views/luminancebar.h"
#include "gui/windows/hdroptionswindow.h"
#include "runtime/hdrpixmapcreator.h"
#include "runtime/themeicon.h"

namespace
{

// Display gamma on the pictures: the options dialog's "HDR-Gamma in der Bildanzeige".
bool IsGammaViewOn()
{
    // The options window or its check box may not exist yet; in that case the gamma stays off.
    return g_pOptionsWindow && g_pOptionsWindow->m_pGammaViewCheckBox &&
           g_pOptionsWindow->m_pGammaViewCheckBox->isChecked();
}

QSpacerItem* ExpandingSpacer()
{
    // A spacer on each side of a row keeps the buttons between them centred.
    return new QSpacerItem(GUI::AdjustWidth(0), 1, QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
}

}  // namespace

// ---- CCompareLabel ----------------------------------------------------------------------

CCompareLabel::CCompareLabel(QWidget* parent) : GUI::CBaseLabel(parent), m_pDivider(new CCompareDivider)
{
    SetBorderSize(0.0f);
    // Mouse tracking delivers move events without a pressed button, so the divider can react to
    // hovering.
    setAttribute(Qt::WA_MouseTracking, true);
    setMinimumSize(100, 100);
    // With Ignored, the pixmap's size does not drive the layout; the picture is rendered at
    // whatever size the label is given.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    Reset();
}

CCompareLabel::~CCompareLabel()
{
    // The label owns the divider and the display buffer, so it frees both.
    delete m_pDivider;
    m_Buffer.Destroy();
}

bool CCompareLabel::IsPostProcessingStep() const
{
    // Without a host, the fusion step is assumed.
    return m_pHost && m_pHost->IsPostProcessingStep();
}

const unsigned short* CCompareLabel::GetLeftBuffer(int& width, int& height) const
{
    width = height = 0;
    if (!m_pHost)
        return nullptr;
    // In the fusion step the fused result is on the right; in the post-processing step it moves to
    // the left and the post-processed result takes the right.
    return IsPostProcessingStep() ? m_pHost->GetActualHDRBuffer(&width, &height)
                                  : m_pHost->GetActualMasterBuffer(&width, &height);
}

const unsigned short* CCompareLabel::GetRightBuffer(int& width, int& height) const
{
    width = height = 0;
    if (!m_pHost)
        return nullptr;
    return IsPostProcessingStep() ? m_pHost->GetActualPPBuffer(&width, &height)
                                  : m_pHost->GetActualHDRBuffer(&width, &height);
}

bool CCompareLabel::GetLeftShowGamma() const
{
    return IsGammaViewOn();
}

bool CCompareLabel::GetRightShowGamma() const
{
    return !IsPostProcessingStep() && IsGammaViewOn();
}

void CCompareLabel::Update(unsigned int modeIndex, bool flip, bool grey, const CLuminanceLabel* bar)
{
    int w1 = 0, h1 = 0, w2 = 0, h2 = 0;
    const unsigned short* left = GetLeftBuffer(w1, h1);
    const unsigned short* right = GetRightBuffer(w2, h2);
    // Both buffers must exist and match in size. Otherwise the previous pixmap and divider frame
    // stay as they are.
    if (!left || !right || w1 != w2 || h1 != h2 || w1 < 1 || h1 < 1)
        return;
    const QRect contents = contentsRect();
    const int W = contents.width(), H = contents.height();
    if (W < 1 || H < 1)
        return;

    Helper::SRangedRectRel rel;
    float l = 0.0f, t = 0.0f, r = 0.0f, b = 0.0f;
    // The engine gives the fitted picture's edges relative to the label. Combining them with the
    // full 0..W x 0..H range gives the divider the picture's pixel frame before its points are
    // read below.
    RZ_UI_previewCompareViewCalcValues(W, H, w1, h1, &l, &t, &r, &b);
    rel.Set(l, t, r, b);
    Helper::SRangedRect<int> view;
    view.SetRange(Helper::SRange<int>(0, W), Helper::SRange<int>(0, H));
    view.Maximise();
    m_pDivider->SetImageFrame(Helper::CombineRects(view, rel));

    // The product is formed in size_t so that int cannot overflow. For example, 312 x 312 gives
    // 97344 words.
    m_Buffer.tCreate(static_cast<size_t>(W) * static_cast<size_t>(H));
    Helper::SRangedPointRel p1, p2;
    m_pDivider->GetDividerPointsRel(p1, p2);
    // Without a bar, the thresholds span the full range from 0 to 1.
    const float low = bar ? bar->GetPosRel(0) : 0.0f;
    const float high = bar ? bar->GetPosRel(1) : 1.0f;
    // The last argument is 0 for grey and 1 otherwise.
    RZ_UI_previewCompareViewLumMode(W, H, m_Buffer.GetData(), w1, h1, left, p1.X(), p1.Y(), p2.X(), p2.Y(), low,
                                    high, right, GetLeftShowGamma() ? 1 : 0, GetRightShowGamma() ? 1 : 0,
                                    flip ? 1 : 0, static_cast<int>(modeIndex), grey ? 0 : 1);

    // The QImage shares the memory of m_Buffer instead of copying it. Each row is W 32-bit words,
    // which is 4 x W bytes.
    QImage image(reinterpret_cast<const uchar*>(m_Buffer.GetData()), W, H, 4 * W, QImage::Format_ARGB32);
    HDRPixmapCreator creator(&image);
    setPixmap(creator.m_Pixmap);
}

bool CCompareLabel::HasPixmap() const
{
    const QPixmap current = pixmap();
    return GUI::IsPixmapValid(&current);
}

void CCompareLabel::paintEvent(QPaintEvent*)
{
    // Nothing is painted until an Update has produced a pixmap.
    if (!HasPixmap())
        return;
    QPainter painter(this);
    // Source mode writes the pixmap's pixels, alpha included, instead of blending them over the
    // background.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    const QPixmap current = pixmap();
    painter.drawPixmap(QPoint(0, 0), current);
    // The divider is drawn last, so it lies on top of the picture.
    m_pDivider->OnPaint(painter);
}

void CCompareLabel::mousePressEvent(QMouseEvent* event)
{
    // The divider receives input only once there is a picture. The base handler is called in every
    // case.
    if (HasPixmap())
    {
        m_pDivider->OnMousePressEvent(event);
        emit SigUpdate();
    }
    GUI::CBaseLabel::mousePressEvent(event);
}

void CCompareLabel::mouseReleaseEvent(QMouseEvent* event)
{
    if (HasPixmap())
    {
        m_pDivider->OnMouseReleaseEvent(event);
        emit SigUpdate();
    }
    GUI::CBaseLabel::mouseReleaseEvent(event);
}

void CCompareLabel::mouseMoveEvent(QMouseEvent* event)
{
    if (HasPixmap())
    {
        m_pDivider->OnMouseMoveEvent(event);
        emit SigUpdate();
    }
    GUI::CBaseLabel::mouseMoveEvent(event);
}

void CCompareLabel::leaveEvent(QEvent* event)
{
    if (HasPixmap())
    {
        m_pDivider->OnLeaveEvent(event);
        emit SigUpdate();
    }
    GUI::CBaseLabel::leaveEvent(event);
}

// ---- CCompareDockWidget -----------------------------------------------------------------

const char* const CCompareDockWidget::kOrientationIcons[8] = {
    "CompareVertikal",         "CompareHorizontal",         "CompareDiagonal1",         "CompareDiagonal2",
    "CompareVertikalFlipped", "CompareHorizontalFlipped", "CompareDiagonal1Flipped", "CompareDiagonal2Flipped"};

// Indexed by m_iLuminanceMode, which OnLuminanceMode keeps in 0..2.
const char* const CCompareDockWidget::kLuminanceModeIcons[3] = {
    "CompareLuminanceSelect1", "CompareLuminanceSelect2", "CompareLuminanceSelect3"};

CCompareDockWidget::CCompareDockWidget(QWidget* parent, Qt::WindowFlags flags) : QDockWidget(parent, flags)
{
    m_sTitle = tr("Compare Window");
    setWindowTitle(m_sTitle);
    setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable |
                QDockWidget::DockWidgetFloatable);
    setContentsMargins(0, 0, 0, 0);
    // The fixed size is set first, so the inner widget below is resized to the dock's side.
    SetFixedSize();

    QWidget* inner = new QWidget(this);
    setWidget(inner);
    inner->resize(size());
    QVBoxLayout* layout = new QVBoxLayout;
    GUI::AdjustLayout(layout);
    inner->setLayout(layout);

    CreateUpperControls(layout);
    CreateImage(layout);
    CreateLowerControls(layout);
    // Reset needs all the controls, so it runs after they are built.
    Reset();
}

CCompareDockWidget::~CCompareDockWidget() = default;

QPushButton* CCompareDockWidget::CreateButton(const QString& tooltip, bool checkable)
{
    QPushButton* button = new QPushButton(this);
    button->setFixedSize(30, 30);
    button->setCheckable(checkable);
    button->setChecked(false);
    button->setToolTip(GUI::KitTooltip(tooltip));
    return button;
}

void CCompareDockWidget::CreateUpperControls(QVBoxLayout* layout)
{
    QHBoxLayout* row = new QHBoxLayout;
    GUI::AdjustLayout(row);
    layout->addLayout(row);
    layout->addSpacing(3);

    row->addItem(ExpandingSpacer());
    m_pOrientationGroup = new QButtonGroup(this);
    // The ids 0..3 given below are the indices that OnOrientationChanged maps to divider
    // orientations.
    m_pOrientationGroup->setExclusive(true);
    const QString tooltips[4] = {tr("tooltip Compare Window Vertikal"), tr("tooltip Compare Window Horizontal"),
                                 tr("tooltip Compare Window Diagonal1"), tr("tooltip Compare Window Diagonal2")};
    for (int i = 0; i < 4; ++i)
    {
        m_pOrientationButtons[i] = CreateButton(tooltips[i], true);
        m_pOrientationGroup->addButton(m_pOrientationButtons[i], i);
        row->addWidget(m_pOrientationButtons[i], 0, Qt::AlignHCenter);
    }
    connect(m_pOrientationGroup, &QButtonGroup::idPressed, this, &CCompareDockWidget::OnOrientationChanged);
    row->addSpacing(GUI::AdjustWidth(10));
    m_pFlipButton = CreateButton(tr("tooltip Compare Window Buffer Flip"), true);
    m_pFlipButton->setIcon(NevkoThemeIcon(QStringLiteral("CompareBufferFlip")));
    row->addWidget(m_pFlipButton, 0, Qt::AlignHCenter);
    // toggled fires only on a change of state. When Reset unchecks a checked button, this slot
    // also runs.
    connect(m_pFlipButton, &QPushButton::toggled, this, &CCompareDockWidget::OnFlipSide);
    row->addItem(ExpandingSpacer());
}

void CCompareDockWidget::CreateImage(QVBoxLayout* layout)
{
    m_pImage = new CCompareLabel(this);
    layout->addWidget(m_pImage, 0);
    // Every divider interaction re-renders the whole dock.
    connect(m_pImage, &CCompareLabel::SigUpdate, this, &CCompareDockWidget::OnUpdate);
}

void CCompareDockWidget::CreateLowerControls(QVBoxLayout* layout)
{
    QHBoxLayout* row = new QHBoxLayout;
    GUI::AdjustLayout(row);
    layout->addLayout(row);
    row->addItem(ExpandingSpacer());

    m_pLuminanceButton = CreateButton(tr("tooltip Compare Window Luminance Toggle"), true);
    m_pLuminanceButton->setIcon(NevkoThemeIcon(QStringLiteral("CompareLuminanceSelectOnOff")));
    row->addWidget(m_pLuminanceButton, 0, Qt::AlignRight);
    connect(m_pLuminanceButton, &QPushButton::toggled, this, &CCompareDockWidget::OnLuminanceEnable);

    m_pLuminanceModeButton = CreateButton(tr("tooltip Compare Window Luminance Mode"), false);
    row->addWidget(m_pLuminanceModeButton, 0, Qt::AlignRight);
    // The mode button is not checkable; each press moves to the next mode.
    connect(m_pLuminanceModeButton, &QPushButton::pressed, this, &CCompareDockWidget::OnLuminanceMode);

    m_pLuminanceBar = new CLuminanceLabel(this);
    m_pLuminanceBar->setFixedHeight(29);
    m_pLuminanceBar->setMinimumWidth(30);
    m_pLuminanceBar->setMaximumWidth(600);
    m_pLuminanceBar->setToolTip(GUI::KitTooltip(tr("tooltip Compare Window Luminance Thresholds")));
    row->addWidget(m_pLuminanceBar, 1, Qt::AlignBottom);
    // Moving a threshold re-renders the picture as well.
    connect(m_pLuminanceBar, &CLuminanceLabel::SigUpdate, this, &CCompareDockWidget::OnUpdate);
    row->addItem(ExpandingSpacer());
}

void CCompareDockWidget::SetHost(const ICompareDockHost* host)
{
    // Only the label uses the host; the bar renders without it.
    m_pImage->SetHost(host);
}

void CCompareDockWidget::Reset()
{
    m_pImage->Reset();
    m_pLuminanceBar->Reset();
    // setChecked does not emit idPressed, so the orientation is also set directly on the next
    // line.
    m_pOrientationButtons[0]->setChecked(true);
    m_pImage->SetOrientation(CCompareDivider::eVertical);
    m_pFlipButton->setChecked(false);
    m_pLuminanceButton->setChecked(false);
    // The fields are set directly because toggled does not fire when a button already had that
    // state.
    m_bFlip = false;
    m_bLuminance = false;
    m_bGrey = false;
    m_iLuminanceMode = 0;
    SetOrientationModeIcon();
    SetLuminanceModeIcon();
}

void CCompareDockWidget::Update()
{
    if (!m_pImage || !m_pLuminanceBar)
        return;  // a resize while the constructor builds the controls
    // Example: with highlighting on and mode 2 this is 3; with highlighting off it is 0.
    const unsigned int modeIndex = ModeIndex();
    UpdateTitle();
    // The bar is updated before the picture, because the picture reads the bar's thresholds.
    m_pLuminanceBar->Update(modeIndex);
    m_pImage->Update(modeIndex, m_bFlip, m_bGrey, m_pLuminanceBar);
    EnableControls();
    repaint();
}

bool CCompareDockWidget::Refresh()
{
    if (!isVisible())
        return false;
    Update();
    return true;
}

void CCompareDockWidget::EnableControls()
{
    // The orientation and flip buttons follow the divider's availability. The luminance toggle
    // stays enabled, so the highlighting can always be switched.
    const bool available = m_pImage->IsCompareAvailable();
    for (QPushButton* button : m_pOrientationButtons)
        button->setEnabled(available);
    m_pFlipButton->setEnabled(available);
    m_pLuminanceModeButton->setEnabled(m_bLuminance);
    m_pLuminanceBar->setEnabled(m_bLuminance);
    m_pLuminanceButton->setEnabled(true);
}

void CCompareDockWidget::UpdateTitle()
{
    setWindowTitle(m_sTitle);
}

void CCompareDockWidget::SetOrientationModeIcon()
{
    for (int i = 0; i < 4; ++i)
        m_pOrientationButtons[i]->setIcon(NevkoThemeIcon(QString::fromLatin1(kOrientationIcons[m_bFlip ? 4 + i : i])));
}

void CCompareDockWidget::SetLuminanceModeIcon()
{
    m_pLuminanceModeButton->setIcon(NevkoThemeIcon(QString::fromLatin1(kLuminanceModeIcons[m_iLuminanceMode])));
}

void CCompareDockWidget::SetFixedSize()
{
    setFixedSize(kSide, kSide);
}

void CCompareDockWidget::SetDynamicSize()
{
    setMinimumSize(kSide, kSide);
    // Clears the maximum that a fixed size leaves behind, so a floating dock can grow.
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
}

void CCompareDockWidget::SetDefaultSizing(bool adjust)
{
    if (isFloating())
    {
        SetDynamicSize();
        if (adjust)
            adjustSize();
    }
    else
    {
        SetFixedSize();
    }
}

void CCompareDockWidget::OnUpdate()
{
    Update();
}

void CCompareDockWidget::OnOrientationChanged(int iOrientationId)
{
    static const CCompareDivider::EOrientation orientations[4] = {
        CCompareDivider::eVertical, CCompareDivider::eHorizontal, CCompareDivider::eDiagonal1,
        CCompareDivider::eDiagonal2};
    // An id outside 0..3 keeps the orientation but still re-renders.
    if (iOrientationId >= 0 && iOrientationId < 4)
        m_pImage->SetOrientation(orientations[iOrientationId]);
    Update();
}

void CCompareDockWidget::OnFlipSide(bool bChecked)
{
    m_bFlip = bChecked;
    SetOrientationModeIcon();
    Update();
}

void CCompareDockWidget::OnGreyEnable(bool bChecked)
{
    m_bGrey = bChecked;
    Update();
}

void CCompareDockWidget::OnLuminanceEnable(bool bChecked)
{
    m_bLuminance = bChecked;
    Update();
}

void CCompareDockWidget::OnLuminanceMode()
{
    // The mode cycles 0, 1, 2, 0; any value of 2 or more goes back to 0.
    m_iLuminanceMode = m_iLuminanceMode >= 2 ? 0 : m_iLuminanceMode + 1;
    SetLuminanceModeIcon();
    Update();
}

void CCompareDockWidget::resizeEvent(QResizeEvent* event)
{
    // The dock re-renders at its new size before the base handling.
    Update();
    QDockWidget::resizeEvent(event);
}

void CCompareDockWidget::closeEvent(QCloseEvent* event)
{
    emit SigClosed();
    QDockWidget::closeEvent(event);
}

void CCompareDockWidget::showEvent(QShowEvent* event)
{
    // Applies the docked or floating size rules without fitting the dock to its contents, then
    // renders.
    SetDefaultSizing(false);
    Update();
    QDockWidget::showEvent(event);
}
