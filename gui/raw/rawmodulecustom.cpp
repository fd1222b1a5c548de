/*
 * Supplies the screen size used for layout choices, a few row-building helpers and three custom
 * controls of the RAW panel: a colour picker, a grid control and a rotate picker. The colour and
 * rotate controls ask the panel to create their spin boxes and slider, so those live in the
 * panel's lists and are found there again by item whenever they are read or written. Edits to
 * those value controls, pushed colours and pushed angles are passed on as SigControlUpdate. The
 * grid toggles, the grid sliders and the valid-span toggle change only the control's own state and
 * emit SigUpdate(4). A pick button's toggle is relayed to the panel only when the button itself
 * was toggled.
 */
#include "gui/raw/rawmodulecustom.h"

#include "gui/kit/GUI_button.h"
#include "gui/raw/rawmodulecontrols.h"
#include "gui/raw/rawmoduleui.h"
#include "runtime/themeicon.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QScreen>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <cstdio>

namespace rawmodule {

namespace {
// A function-local static, so the source is created on first use and shared by every call of
// ScreenSize and SetScreenSizeSource.
std::function<QSize()>& ScreenSource()
{
    static std::function<QSize()> source;
    return source;
}
}  // namespace

QSize ScreenSize()
{
    // An installed source takes precedence over the real screen. With no source and no primary
    // screen the result is an invalid QSize, which CRawModuleRotatePicker::Init treats as a small
    // screen.
    if (ScreenSource())
        return ScreenSource()();
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().size() : QSize();
}

void SetScreenSizeSource(std::function<QSize()> source)
{
    // Passing an empty function brings back the primary-screen lookup.
    ScreenSource() = std::move(source);
}

}  // namespace rawmodule

namespace {

using rawmodule::SetCheckedQuietly;
using rawmodule::ToolTip;

// Zero-height widget of a fixed width, used as horizontal spacing in the rows below.
QWidget* Blank(QWidget* parent, int width)
{
    auto* w = new QWidget(parent);
    w->setFixedSize(width, 0);
    return w;
}

GUI::CPushButton* IconButton(QWidget* parent, int w, int h, const char* icon, bool toggle,
                             const QString& toolTip)
{
    auto* b = new GUI::CPushButton(parent, false);
    b->setFixedSize(w, h);
    b->setIcon(NevkoThemeIcon(QString::fromLatin1(icon)));
    b->setFlat(true);
    b->setCheckable(toggle);
    b->setToolTip(ToolTip(toolTip));
    return b;
}

// Gapless, margin-free horizontal layout installed directly on owner as its top-level layout.
QHBoxLayout* Row(QWidget* owner)
{
    auto* layout = new QHBoxLayout(owner);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    return layout;
}

// A pick button follows a pick request; true when the button itself made the request, which
// then goes on to the panel (a request from the panel is not sent back).
bool FollowPick(QAbstractButton* button, bool on, const QObject* sender)
{
    SetCheckedQuietly(button, on);
    return sender == button;
}

// The white-balance items in red, green, blue order; Channel(i) and the rgb arrays index it with 0
// to 2.
const CRawModuleGroupData::EItem kChannels[3] = {CRawModuleGroupData::eITEM_WHITEBALANCE_RED,
                                                 CRawModuleGroupData::eITEM_WHITEBALANCE_GREEN,
                                                 CRawModuleGroupData::eITEM_WHITEBALANCE_BLUE};

}  // namespace

// ---- Colour picker ----------------------------------------------------------------------

CRawModuleColorPicker::CRawModuleColorPicker(CRawModuleControls* panel, int groupIndex,
                                             const SRawModuleCustomControlDesc& desc)
    : CRawModuleCustomControl(panel, groupIndex, desc), m_pPanel(panel)
{
    QHBoxLayout* layout = Row(this);
    layout->addWidget(new QLabel(tr("Farbe"), this), 1, Qt::AlignLeft);
    m_pPickButton = IconButton(this, 22, 22, "Pipette", true,
                               tr("tooltip Raw Adjust Window Weißabgleich Farbe Pipette"));
    layout->addWidget(m_pPickButton, 0, Qt::AlignRight);
    connect(m_pPickButton, &QAbstractButton::toggled, this, &CRawModuleColorPicker::OnPickColor);
    layout->addWidget(Blank(this, 22), 0, Qt::AlignRight);
    m_pResetButton = IconButton(this, 22, 22, "Reset", false,
                                tr("tooltip Raw Adjust Window Weißabgleich Farbe Zurücksetzen"));
    layout->addWidget(m_pResetButton, 0, Qt::AlignRight);
    connect(m_pResetButton, &QAbstractButton::clicked, this, &CRawModuleColorPicker::OnResetColor);
    layout->addWidget(Blank(this, 10), 0, Qt::AlignRight);
    // The spin boxes come from the panel, which keeps them in its own list. A channel the panel
    // does not create is left out of the row, and Channel later returns null for it.
    for (CRawModuleGroupData::EItem item : kChannels) {
        if (CRawModuleSpinBox* spin = panel->CreateSpinBox(item, groupIndex)) {
            layout->addWidget(spin, 0, Qt::AlignRight);
            connect(spin, &GUI::CSpinBoxExt::SigValueChanged, this, &CRawModuleColorPicker::OnControlUpdated);
        }
    }
    layout->addWidget(Blank(this, 5), 0, Qt::AlignRight);
    m_pColorField = new CRawModuleColorField(this);
    layout->addWidget(m_pColorField);
    setTabOrder(m_pResetButton, m_pPickButton);
}

// Searches the panel's spin box list on every call for the first one showing channel i (0 red, 1
// green, 2 blue), rather than keeping its own pointers.
CRawModuleSpinBox* CRawModuleColorPicker::Channel(int i) const
{
    for (CRawModuleSpinBox* spin : m_pPanel->SpinBoxes())
        if (spin->GetDesc().eItem == kChannels[i])
            return spin;
    return nullptr;
}

void CRawModuleColorPicker::SetColorField(const QColor& colour, bool force)
{
    m_pColorField->SetColor(colour, force);
}

QColor CRawModuleColorPicker::Color() const
{
    return m_pColorField->Color();
}

void CRawModuleColorPicker::Update()
{
    // A missing channel counts as 0. For example, red 255, green 128 and no blue spin box give the
    // field (255, 128, 0).
    int rgb[3] = {0, 0, 0};
    bool modified = false;
    for (int i = 0; i < 3; ++i) {
        if (CRawModuleSpinBox* spin = Channel(i)) {
            rgb[i] = spin->GetValue();
            // The reset button is enabled only while at least one existing channel is away from
            // its reset value.
            modified = modified || !spin->HasResetValue();
        }
    }
    SetColorField(QColor(rgb[0], rgb[1], rgb[2], 255), false);
    m_pResetButton->setEnabled(modified);
}

void CRawModuleColorPicker::OnControlUpdated()
{
    emit SigControlUpdate();
}

void CRawModuleColorPicker::OnPickColor(bool bState)
{
    // When the panel pushes a pick state here, sender() is not the button. The button then only
    // follows, and nothing is sent back.
    if (FollowPick(m_pPickButton, bState, sender()))
        emit SigPickColor(bState);
}

void CRawModuleColorPicker::OnSetColor(QColor Color)
{
    // The alpha of the picked colour is dropped; only the three channels are written.
    const int rgb[3] = {Color.red(), Color.green(), Color.blue()};
    for (int i = 0; i < 3; ++i)
        if (CRawModuleSpinBox* spin = Channel(i))
            spin->SetValue(rgb[i], true);
    // One SigControlUpdate is sent after all three channels are written, even when no channel spin
    // box exists.
    emit SigControlUpdate();
}

void CRawModuleColorPicker::OnResetColor()
{
    for (int i = 0; i < 3; ++i)
        if (CRawModuleSpinBox* spin = Channel(i))
            spin->Reset(true);
    emit SigControlUpdate();
}

// ---- Grid control -----------------------------------------------------------------------

CRawModuleGridControl::CRawModuleGridControl(CRawModuleControls* panel, int groupIndex,
                                             const SRawModuleCustomControlDesc& desc)
    : CRawModuleCustomControl(panel, groupIndex, desc), m_pPanel(panel)
{
    QHBoxLayout* layout = Row(this);
    auto* left = new QVBoxLayout();
    left->setContentsMargins(0, 0, 0, 0);
    // The tall grid toggle sits in its own column to the left of both slider rows.
    m_pGridButton = IconButton(this, 30, 60, "RAWadjust_grid", true, tr("tooltip Raw Adjust Window Grid"));
    left->addWidget(m_pGridButton, 0, Qt::AlignLeft | Qt::AlignVCenter);
    connect(m_pGridButton, &QAbstractButton::toggled, this, &CRawModuleGridControl::OnGridEnable);
    layout->addLayout(left);

    auto* right = new QVBoxLayout();
    right->setContentsMargins(0, 0, 0, 0);
    m_pSizeSlider = MakeSlider(tr("Größe"), tr("tooltip Raw Adjust Window Grid Size"));
    m_pOpacitySlider = MakeSlider(tr("Sichtbarkeit"), tr("tooltip Raw Adjust Window Grid Visibility"));
    for (GUI::CSlider* slider : {m_pSizeSlider, m_pOpacitySlider}) {
        auto* row = new QHBoxLayout();
        row->setContentsMargins(0, 0, 0, 0);
        row->addWidget(Blank(this, 26), 0, Qt::AlignLeft);
        row->addWidget(slider);
        right->addLayout(row);
    }
    connect(m_pSizeSlider, &GUI::CSlider::SigValueChanged, this, &CRawModuleGridControl::OnGridSize);
    connect(m_pOpacitySlider, &GUI::CSlider::SigValueChanged, this, &CRawModuleGridControl::OnGridOpacity);
    layout->addLayout(right);
}

GUI::CSlider* CRawModuleGridControl::MakeSlider(const QString& name, const QString& toolTip)
{
    auto* slider = new GUI::CSlider(this, name, tr("-"), tr("+"));
    slider->SetStyleSheet(QStringLiteral("stop:0 #3f3f3f, stop:1 #dfdfdf"));
    slider->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Maximum);
    // Reset point and start value are both 0.5, the same as Init's defaults for size and opacity.
    slider->SetResetValueFloat(0.5f);
    slider->SetValueFloat(0.5f, true);
    slider->SetSmoothUpdate(true);
    slider->setToolTip(ToolTip(toolTip));
    return slider;
}

void CRawModuleGridControl::Init()
{
    // Resets only the stored state; the button and sliders show it after the next Update.
    m_bGrid = false;
    m_fSize = 0.5f;
    m_fOpacity = 0.5f;
}

void CRawModuleGridControl::Update()
{
    SetCheckedQuietly(m_pGridButton, m_bGrid);
    // The size and opacity sliders are editable only while the grid is on.
    m_pSizeSlider->SetEnabled(m_bGrid);
    m_pOpacitySlider->SetEnabled(m_bGrid);
    m_pSizeSlider->SetValueFloat(m_fSize, true);
    m_pOpacitySlider->SetValueFloat(m_fOpacity, true);
}

void CRawModuleGridControl::OnGridEnable(bool bState)
{
    m_bGrid = bState;
    // Every change of this control's state sends the same flag value 4, as does the rotate
    // picker's valid-span toggle.
    emit SigUpdate(4);
}

void CRawModuleGridControl::OnGridSize()
{
    m_fSize = m_pSizeSlider->GetValueFloat();
    emit SigUpdate(4);
}

void CRawModuleGridControl::OnGridOpacity()
{
    m_fOpacity = m_pOpacitySlider->GetValueFloat();
    emit SigUpdate(4);
}

// ---- Rotate picker ----------------------------------------------------------------------

CRawModuleRotatePicker::CRawModuleRotatePicker(CRawModuleControls* panel, int groupIndex,
                                               const SRawModuleCustomControlDesc& desc)
    : CRawModuleCustomControl(panel, groupIndex, desc), m_pPanel(panel)
{
    QHBoxLayout* layout = Row(this);
    m_pPickButton = IconButton(this, 22, 22, "RAWhorizon", true,
                               tr("tooltip Raw Adjust Window Verzeichnung Drehung Picker"));
    layout->addWidget(m_pPickButton, 0, Qt::AlignLeft);
    connect(m_pPickButton, &QAbstractButton::toggled, this, &CRawModuleRotatePicker::OnPickRotate);
    layout->addWidget(Blank(this, 15), 0, Qt::AlignLeft);
    // The rotation slider is made by the panel too, and OnSetRotate finds it again through the
    // panel's slider list. When the panel makes none, the row holds only the two buttons.
    if (CRawModuleSlider* slider = panel->CreateSlider(CRawModuleGroupData::eITEM_DISTORTION_ROTATE, groupIndex)) {
        layout->addWidget(slider);
        connect(slider, &GUI::CSlider::SigValueChanged, this, &CRawModuleRotatePicker::OnControlUpdated);
    }
    layout->addWidget(Blank(this, 15), 0, Qt::AlignRight);
    m_pValidSpanButton = IconButton(this, 22, 22, "RAWShowAngle", true,
                                    tr("tooltip Raw Adjust Window Verzeichnung Drehung Picker Rotate-Circle"));
    layout->addWidget(m_pValidSpanButton, 0, Qt::AlignRight);
    connect(m_pValidSpanButton, &QAbstractButton::toggled, this, &CRawModuleRotatePicker::OnRotateCircle);
}

void CRawModuleRotatePicker::Init()
{
    m_bValidSpan = true;
    m_iLineThickness = 1;
    // Thicker lines are used only when both sides exceed 1920x1080. For example, 2560x1440 gives
    // 3, while 1920x1200 gives 1 because its width is not above 1920.
    const QSize screen = rawmodule::ScreenSize();
    if (screen.width() > 1920 && screen.height() > 1080)
        m_iLineThickness = 3;
}

void CRawModuleRotatePicker::Update()
{
    // Only the valid-span toggle is refreshed here; the pick button follows pick requests instead.
    SetCheckedQuietly(m_pValidSpanButton, m_bValidSpan);
}

void CRawModuleRotatePicker::OnControlUpdated()
{
    emit SigControlUpdate();
}

void CRawModuleRotatePicker::OnPickRotate(bool bState)
{
    if (FollowPick(m_pPickButton, bState, sender()))
        emit SigPickRotate(bState);
}

void CRawModuleRotatePicker::OnSetRotate(int iRotate)
{
    // Writes the first rotation slider in the panel's list and stops. SigControlUpdate follows
    // even when no such slider was found.
    for (CRawModuleSlider* slider : m_pPanel->Sliders())
        if (slider->GetDesc().eItem == CRawModuleGroupData::eITEM_DISTORTION_ROTATE) {
            slider->SetValue(iRotate, true);
            break;
        }
    emit SigControlUpdate();
}

void CRawModuleRotatePicker::OnRotateCircle(bool bState)
{
    std::printf("CRawModuleRotatePicker::OnRotateCircle: %d\n", bState ? 1 : 0);
    std::fflush(stdout);
    // Stored state only, announced with the same SigUpdate(4) as the grid control.
    m_bValidSpan = bState;
    emit SigUpdate(4);
}
