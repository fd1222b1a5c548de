/*
 * Builds the panels of the selective painter window: the paint row with edit, brush-mode and
 * pick-mode buttons and the brush sliders, the mask display panel for overlay opacity and colour,
 * the radar and zoom panel, the close panel, and the central stack that switches between canvas,
 * texture selector and colour wheel. Each panel reads the painter, the masks and the source
 * picture through ISePa_Window and reports changes by emitting SigUpdate with the window's update
 * flag bits. What is shown is driven by the painter's mode: EnableControls picks which buttons and
 * sliders the hide capsules show. Panels are built once; Init prepares an opening, Update
 * refreshes from the model, and Exit lets go of display state.
 */
#include "gui/painters/sepacontrols.h"

#include "gui/kit/GUI_button.h"
#include "runtime/themeicon.h"
#include "gui/kit/GUI_slider.h"
#include "gui/kit/GUI_widgetbase.h"
#include "gui/kit/shortcutshelper.h"
#include "gui/kit/hdrcollapsible.h"
#include "gui/painters/sepaimage.h"
#include "gui/painters/separadar.h"
#include "gui/painters/sepatexturedb.h"
#include "kit/helpermath.h"
#include "model/sepabuffer.h"
#include "model/sepamaskcontainer.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QPushButton>
#include <QShortcut>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

// Gradient stops for the slider groove style, shared by the paint sliders and the zoom slider; the
// mask opacity slider builds its own end stop from the mask colour instead.
const char* const kGroove = "stop:0 #3f3f3f, stop:1 #bfbfbf";

// The keys are only marked with QT_TRANSLATE_NOOP where they are declared, so they are translated
// here at run time in the given context and then wrapped by the kit's tooltip formatting.
QString Tip(const char* context, const char* key)
{
    return GUI::KitTooltip(QCoreApplication::translate(context, key));
}

// A square checkable button owned by parent; size defaults to 30 px for the brush and pick mode
// buttons and is 20 px for the mask colour buttons.
QPushButton* PlainButton(QWidget* parent, const char* icon, const QString& tip, int size = 30)
{
    auto* b = new QPushButton(parent);
    b->setFixedSize(size, size);
    b->setCheckable(true);
    b->setIcon(NevkoThemeIcon(QLatin1String(icon)));
    b->setToolTip(tip);
    return b;
}

// The edit buttons: icon, tooltip key, painter mode, update bits, shortcut name.
struct SEditButton
{
    const char* icon;
    const char* tip;
    CSePa_Painter::EMode mode;
    // Update flags emitted after the button is pressed: 0x04 (brush) for the drawing modes, 0x08
    // (pick preview) for pick, and none for fill.
    quint32 bits;
    const char* shortcut;
};
// Indexed by button id 0..6: ModeOfButton, UpdateBitsOfButton, CreateEditButtons and
// CreateShortcuts all assume exactly seven entries in this order, so adding a button means
// changing the hard-coded 7 in each of them.
const SEditButton kEditButtons[] = {
    {"SP_paint_add", QT_TRANSLATE_NOOP("CSePa_PaintControls", "tooltip Selective Painter Window Paint Mode Add"),
     CSePa_Painter::MODE_ADD, 0x04, "paintModeAdd"},
    {"SP_paint_add_clip", QT_TRANSLATE_NOOP("CSePa_PaintControls", "tooltip Selective Painter Window Paint Mode Add Clip"),
     CSePa_Painter::MODE_ADD_CLIP, 0x04, "paintModeAddClip"},
    {"SP_paint_sub", QT_TRANSLATE_NOOP("CSePa_PaintControls", "tooltip Selective Painter Window Paint Mode Subtract"),
     CSePa_Painter::MODE_SUB, 0x04, "paintModeSubtract"},
    {"SP_paint_sub_clip",
     QT_TRANSLATE_NOOP("CSePa_PaintControls", "tooltip Selective Painter Window Paint Mode Subtract Clip"),
     CSePa_Painter::MODE_SUB_CLIP, 0x04, "paintModeSubtractClip"},
    {"SP_paint_smooth", QT_TRANSLATE_NOOP("CSePa_PaintControls", "tooltip Selective Painter Window Paint Mode Smooth"),
     CSePa_Painter::MODE_BLUR, 0x04, "paintModeSmooth"},
    {"SP_create_mask", QT_TRANSLATE_NOOP("CSePa_PaintControls", "tooltip Selective Painter Window Paint Mode Pick"),
     CSePa_Painter::MODE_PICK, 0x08, "paintModePick"},
    {"SP_fill_mask", QT_TRANSLATE_NOOP("CSePa_PaintControls", "tooltip Selective Painter Window Paint Mode Fill"),
     CSePa_Painter::MODE_FILL, 0, "paintModeFill"},
};

}  // namespace

// ---- Paint controls ---------------------------------------------------------------------

CSePa_PaintControls::CSePa_PaintControls(ISePa_Window* window, QWidget* parent)
    : GUI::CGlobalSectionFrame(parent), m_pWindow(window)
{
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Maximum);
    auto* layout = new QHBoxLayout(this);
    // Escape stops painting; it starts disabled and SetPainterActive enables it only while the
    // painter reports itself active, and OnStopPainting disables it again.
    m_pStopShortcut = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    m_pStopShortcut->setContext(Qt::WindowShortcut);
    m_pStopShortcut->setEnabled(false);
    connect(m_pStopShortcut, &QShortcut::activated, this, &CSePa_PaintControls::OnStopPainting);
    layout->addSpacerItem(new QSpacerItem(10, 1, QSizePolicy::MinimumExpanding, QSizePolicy::Minimum));
    CreateEditButtons(layout);
    layout->addSpacing(Gap(30));
    CreateModeButtons(layout);
    layout->addSpacing(Gap(30));
    CreateSlider(layout);
    layout->addSpacerItem(new QSpacerItem(10, 1, QSizePolicy::MinimumExpanding, QSizePolicy::Minimum));
    // With nothing selected yet, EnableControls disables the edit buttons and makes every capsule
    // show nothing.
    Clear();
    EnableControls();
}

CSePa_PaintControls::~CSePa_PaintControls() = default;

// The window is 90% of the screen width; from 1500 px on the requested gap is kept, below that 30
// becomes 0 and any other gap 10. Example: a 1920 px screen gives 1728, so Gap(30) = 30; a 1366 px
// screen gives 1229, so Gap(30) = 0 and Gap(20) = 10. Without a window the width is 0 and the
// narrow gaps apply.
int CSePa_PaintControls::Gap(int wide) const
{
    const int windowWidth = m_pWindow ? static_cast<int>(m_pWindow->ScreenSize().width() * 0.9) : 0;
    return windowWidth >= 1500 ? wide : wide == 30 ? 0 : 10;
}

// Any id outside 0..6, such as -1, maps to MODE_INACTIVE; UpdateBitsOfButton likewise maps it to
// 0.
CSePa_Painter::EMode CSePa_PaintControls::ModeOfButton(int id)
{
    return id >= 0 && id < 7 ? kEditButtons[id].mode : CSePa_Painter::MODE_INACTIVE;
}

quint32 CSePa_PaintControls::UpdateBitsOfButton(int id) { return id >= 0 && id < 7 ? kEditButtons[id].bits : 0; }

void CSePa_PaintControls::CreateEditButtons(QBoxLayout* layout)
{
    auto* row = new QHBoxLayout();
    row->setContentsMargins(0, 0, 0, 0);
    m_pEditGroup = new GUI::CButtonGroup(true, this);
    for (int id = 0; id < 7; ++id)
    {
        auto* b = new GUI::CPushButton(this, false);
        b->setFixedSize(30, 30);
        b->setCheckable(true);
        b->setIcon(NevkoThemeIcon(QLatin1String(kEditButtons[id].icon)));
        b->setToolTip(Tip("CSePa_PaintControls", kEditButtons[id].tip));
        // The same id serves as the group id passed to OnEdit and as the index into m_EditButtons
        // and kEditButtons.
        m_pEditGroup->AddButton(b, id);
        m_EditButtons.append(b);
        row->addWidget(b);
        // Extra space after ids 1, 3 and 4 groups the buttons as add pair, subtract pair, smooth,
        // then pick and fill.
        if (id == 1 || id == 3 || id == 4)
            row->addSpacing(10);
    }
    connect(m_pEditGroup, &GUI::CButtonGroup::SigButtonPressed, this, &CSePa_PaintControls::OnEdit);
    layout->addLayout(row, 1);
}

void CSePa_PaintControls::CreateModeButtons(QBoxLayout* layout)
{
    auto* row = new QHBoxLayout();
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(2);
    auto* brushGroup = new QButtonGroup(this);
    auto* pickGroup = new QButtonGroup(this);
    const char* brushIcons[] = {"SP_mode_fill", "SP_mode_raycast"};
    const char* brushTips[] = {QT_TRANSLATE_NOOP("CSePa_PaintControls", "tooltip Selective Painter Window Brush Mode Fill"),
                               QT_TRANSLATE_NOOP("CSePa_PaintControls", "tooltip Selective Painter Window Brush Mode Raycast")};
    const char* pickIcons[] = {"SP_create_fromcolor", "SP_create_fromluminance"};
    const char* pickTips[] = {QT_TRANSLATE_NOOP("CSePa_PaintControls", "tooltip Selective Painter Window Pick Mode Color"),
                              QT_TRANSLATE_NOOP("CSePa_PaintControls", "tooltip Selective Painter Window Pick Mode Luminanz")};
    // Each of the two capsules holds brush mode button k and pick mode button k, so the capsule
    // pair shows either the two brush modes or the two pick modes. The stored indexes come from
    // the last capsule; that works only because both capsules receive their objects in the same
    // order.
    for (int k = 0; k < 2; ++k)
    {
        m_pModeCapsule[k] = new GUI::CPushButtonHideCapsule(this);
        m_pBrushMode[k] = PlainButton(this, brushIcons[k], Tip("CSePa_PaintControls", brushTips[k]));
        m_pPickMode[k] = PlainButton(this, pickIcons[k], Tip("CSePa_PaintControls", pickTips[k]));
        // QButtonGroup is exclusive by default, so within each group exactly one of id 0 and id 1
        // is checked, and that id reaches OnBrushMode or OnPickMode.
        brushGroup->addButton(m_pBrushMode[k], k);
        pickGroup->addButton(m_pPickMode[k], k);
        m_iBrushModeIdx = m_pModeCapsule[k]->AddObject(m_pBrushMode[k]);
        m_iPickModeIdx = m_pModeCapsule[k]->AddObject(m_pPickMode[k]);
        row->addWidget(m_pModeCapsule[k], 0, Qt::AlignVCenter);
    }
    connect(brushGroup, &QButtonGroup::idPressed, this, &CSePa_PaintControls::OnBrushMode);
    connect(pickGroup, &QButtonGroup::idPressed, this, &CSePa_PaintControls::OnPickMode);
    layout->addLayout(row, 1);
}

void CSePa_PaintControls::CreateSlider(QBoxLayout* layout)
{
    auto* row = new QHBoxLayout();
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(2);
    // capsule names which of the four slider capsules hosts the slider; size and tolerance share
    // capsule 0 and are never shown together.
    struct SSliderDesc
    {
        ESlider which;
        int capsule;
        const char* label;
        int minimum;
        const char* tip;
        void (CSePa_PaintControls::*slot)();
    };
    const SSliderDesc sliders[] = {
        {SLIDER_SIZE, 0, QT_TRANSLATE_NOOP("CSePa_PaintControls", "Size"), 1,
         QT_TRANSLATE_NOOP("CSePa_PaintControls", "tooltip Selective Painter Window Brush Size"), &CSePa_PaintControls::OnBrushSize},
        {SLIDER_TOLERANCE, 0, QT_TRANSLATE_NOOP("CSePa_PaintControls", "Toleranz"), 0,
         QT_TRANSLATE_NOOP("CSePa_PaintControls", "tooltip Selective Painter Window Pick Tolerance"),
         &CSePa_PaintControls::OnTolerance},
        {SLIDER_OPACITY, 1, QT_TRANSLATE_NOOP("CSePa_PaintControls", "Opacity"), 0,
         QT_TRANSLATE_NOOP("CSePa_PaintControls", "tooltip Selective Painter Window Brush Opacity"), &CSePa_PaintControls::OnOpacity},
        {SLIDER_EDGEDETECT, 2, QT_TRANSLATE_NOOP("CSePa_PaintControls", "Edgedetect"), 0,
         QT_TRANSLATE_NOOP("CSePa_PaintControls", "tooltip Selective Painter Window Brush Edgedetect"),
         &CSePa_PaintControls::OnEdgeDetect},
        {SLIDER_SOFTNESS, 3, QT_TRANSLATE_NOOP("CSePa_PaintControls", "Softness"), 0,
         QT_TRANSLATE_NOOP("CSePa_PaintControls", "tooltip Selective Painter Window Brush Softness"),
         &CSePa_PaintControls::OnSoftness},
    };
    // All four capsules must exist before the sliders are added below, since a slider may go into
    // any capsule; Gap(20) spaces them apart.
    for (int k = 0; k < 4; ++k)
    {
        m_pSliderCapsule[k] = new GUI::CSliderHideCapsule(this);
        if (k > 0)
            row->addSpacing(Gap(20));
        row->addWidget(m_pSliderCapsule[k], 0, Qt::AlignVCenter);
    }
    for (const SSliderDesc& d : sliders)
    {
        auto* s = new GUI::CSlider(this, QCoreApplication::translate("CSePa_PaintControls", d.label), QStringLiteral("-"),
                                   QStringLiteral("+"), QStringLiteral("%"), d.minimum, 100, 0);
        s->SetStyleSheet(QLatin1String(kGroove));
        s->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Maximum);
        s->setMinimumWidth(110);
        s->setMaximumWidth(220);
        // The reset value starts at the minimum (1 for size, 0 otherwise); Update later replaces
        // it with the selected record's default.
        s->SetResetValue(d.minimum);
        if (d.which == SLIDER_SIZE)
            s->SetQuantisationEnabled(true);
        s->setToolTip(Tip("CSePa_PaintControls", d.tip));
        connect(s, &GUI::CSlider::SigValueChanged, this, d.slot);
        // m_pSliders is indexed by ESlider, and m_iSliderIdx keeps each slider's position inside
        // its capsule for EnableControls.
        m_pSliders[d.which] = s;
        m_iSliderIdx[d.which] = m_pSliderCapsule[d.capsule]->AddObject(s);
    }
    layout->addLayout(row, 1);
}

void CSePa_PaintControls::CreateShortcuts(CShortcutHelper* helper)
{
    if (!helper)
        return;
    // The helper may return no shortcut for a name, in which case nothing is connected; each
    // created shortcut belongs to this panel.
    auto make = [&](const char* name, auto receiver, auto slot) {
        if (QShortcut* s = helper->CreateShortcut(this, QLatin1String(name), CShortcutHelper::eNone))
            connect(s, &QShortcut::activated, receiver, slot);
    };
    // The shortcut clicks the button, so a key press goes through the button group and OnEdit just
    // as a mouse click does.
    for (int id = 0; id < 7; ++id)
        make(kEditButtons[id].shortcut, m_EditButtons[id], &QAbstractButton::click);
    make("brushModeFill", m_pBrushMode[0], &QAbstractButton::click);
    make("brushModeRaycast", m_pBrushMode[1], &QAbstractButton::click);
    // Two separate key names, A and B, both step the brush size, so either key binding works.
    make("brushSizePlusA", m_pSliders[SLIDER_SIZE], &GUI::CSlider::SingleStepPlus);
    make("brushSizeMinusA", m_pSliders[SLIDER_SIZE], &GUI::CSlider::SingleStepMinus);
    make("brushSizePlusB", m_pSliders[SLIDER_SIZE], &GUI::CSlider::SingleStepPlus);
    make("brushSizeMinusB", m_pSliders[SLIDER_SIZE], &GUI::CSlider::SingleStepMinus);
    make("brushOpacityPlus", m_pSliders[SLIDER_OPACITY], &GUI::CSlider::SingleStepPlus);
    make("brushOpacityMinus", m_pSliders[SLIDER_OPACITY], &GUI::CSlider::SingleStepMinus);
    make("brushEdgeDetectPlus", m_pSliders[SLIDER_EDGEDETECT], &GUI::CSlider::SingleStepPlus);
    make("brushEdgeDetectMinus", m_pSliders[SLIDER_EDGEDETECT], &GUI::CSlider::SingleStepMinus);
    make("brushSoftnessPlus", m_pSliders[SLIDER_SOFTNESS], &GUI::CSlider::SingleStepPlus);
    make("brushSoftnessMinus", m_pSliders[SLIDER_SOFTNESS], &GUI::CSlider::SingleStepMinus);
}

void CSePa_PaintControls::Init()
{
    // The paint records take their ranges from the source picture; without a window an empty
    // picture metric is used.
    m_Params.Init(m_pWindow ? m_pWindow->GetSourceImage() : Helper::SImageMetric());
    m_pEditGroup->SetEnabledButtonById(-1, true);
}

// With no window or no mask container, the lookup uses a default-constructed mask description.
CSePa_PaintParam* CSePa_PaintControls::SelectedParam()
{
    CSePa_MaskContainer* masks = m_pWindow ? m_pWindow->MaskContainer() : nullptr;
    return m_Params.GetPaintParam(masks ? masks->SelectedMask() : CSePa_MaskDescription());
}

// Loads the selected mask's record into the panel: each slider gets the record's relative value
// and the record's default as its reset value, so resetting returns to that mask's default rather
// than the build-time minimum.
void CSePa_PaintControls::Update()
{
    const CSePa_PaintParam* p = SelectedParam();
    const auto& u = p->User();
    const auto& d = u.m_Defaults;
    const struct
    {
        ESlider s;
        float value, reset;
    } values[] = {{SLIDER_SIZE, u.m_fBrushSizeRel, d.m_fBrushSizeRel},
                  {SLIDER_TOLERANCE, u.m_fToleranceRel, d.m_fToleranceRel},
                  {SLIDER_OPACITY, u.m_fOpacityRel, d.m_fOpacityRel},
                  {SLIDER_EDGEDETECT, u.m_fEdgeDetectRel, d.m_fEdgeDetectRel},
                  {SLIDER_SOFTNESS, u.m_fSoftnessRel, d.m_fSoftnessRel}};
    for (const auto& v : values)
    {
        m_pSliders[v.s]->SetValueFloat(v.value, true);
        m_pSliders[v.s]->SetResetValueFloat(v.reset);
    }
    // The checked brush and pick buttons follow the record's flags; index 1 is raycast and
    // luminance respectively.
    m_pBrushMode[u.m_bRayCastEnabled ? 1 : 0]->setChecked(true);
    m_pPickMode[u.m_bPickLuminanceEnabled ? 1 : 0]->setChecked(true);
    EnableControls();
}

// Decides visibility from the painter's mode: drawing shows brush modes plus size, opacity, edge
// detect and softness; picking shows pick modes and tolerance; filling shows only opacity;
// otherwise every capsule shows nothing (-1). Without a window the picture counts as active, but
// without a painter no mode applies.
void CSePa_PaintControls::EnableControls()
{
    const bool image = !m_pWindow || m_pWindow->IsImageActive();
    const CSePa_Painter* painter = m_pWindow ? m_pWindow->Painter() : nullptr;
    const bool drawing = image && painter && painter->IsDrawMode();
    const bool picking = image && painter && painter->IsPickMode();
    const bool filling = image && painter && painter->IsFillMode();
    const CSePa_MaskContainer* masks = m_pWindow ? m_pWindow->MaskContainer() : nullptr;
    // Edit buttons are usable only with an active picture and a selected mask.
    m_pEditGroup->SetEnabled(image && masks && masks->IsMaskSelected());
    const int mode = drawing ? m_iBrushModeIdx : picking ? m_iPickModeIdx : -1;
    for (auto* capsule : m_pModeCapsule)
        capsule->ShowObject(mode);
    m_pSliderCapsule[0]->ShowObject(drawing ? m_iSliderIdx[SLIDER_SIZE] : picking ? m_iSliderIdx[SLIDER_TOLERANCE] : -1);
    m_pSliderCapsule[1]->ShowObject(drawing || filling ? m_iSliderIdx[SLIDER_OPACITY] : -1);
    m_pSliderCapsule[2]->ShowObject(drawing ? m_iSliderIdx[SLIDER_EDGEDETECT] : -1);
    m_pSliderCapsule[3]->ShowObject(drawing ? m_iSliderIdx[SLIDER_SOFTNESS] : -1);
}

// The slider-to-capsule mapping here must match the capsule column of the table in CreateSlider; a
// slider counts as shown only when its capsule displays it and it is enabled.
bool CSePa_PaintControls::IsShown(ESlider s) const
{
    const int capsule = s == SLIDER_SIZE || s == SLIDER_TOLERANCE ? 0 : s == SLIDER_OPACITY ? 1 : s == SLIDER_EDGEDETECT ? 2 : 3;
    return m_pSliderCapsule[capsule]->currentWidget() == m_pSliders[s] && m_pSliders[s]->IsEnabled();
}

bool CSePa_PaintControls::IsBrushModeShown() const
{
    // Checking capsule 0 is enough because both mode capsules always show the same kind of button.
    return m_pModeCapsule[0]->currentWidget() == m_pBrushMode[0] && m_pBrushMode[0]->isEnabled();
}

bool CSePa_PaintControls::IsPickModeShown() const
{
    return m_pModeCapsule[0]->currentWidget() == m_pPickMode[0] && m_pPickMode[0]->isEnabled();
}

// The last argument is ignored. The Escape shortcut follows the painter's state after SetActive,
// and stays disabled when there is no painter.
void CSePa_PaintControls::SetPainterActive(CSePa_Painter::EMode mode, int dataId, bool)
{
    CSePa_Painter* painter = m_pWindow ? m_pWindow->Painter() : nullptr;
    if (painter)
        painter->SetActive(mode, dataId);
    m_pStopShortcut->setEnabled(painter && painter->IsActive());
}

void CSePa_PaintControls::OnEdit(int id)
{
    SePa_Log(QStringLiteral("CSePa_PaintControls::OnEdit() -> %1").arg(id));
    // No data id (-1) is passed; the button's update bits then tell the window what to redraw,
    // e.g. 0x08 for pick.
    SetPainterActive(ModeOfButton(id), -1, false);
    emit SigUpdate(UpdateBitsOfButton(id));
}

void CSePa_PaintControls::OnBrushMode(int id)
{
    // Brush mode id 1 turns raycast on; 0x04 redraws the brush.
    SelectedParam()->SetRayCastEnabled(id == 1);
    emit SigUpdate(0x04);
}

void CSePa_PaintControls::OnPickMode(int id)
{
    SelectedParam()->SetPickLuminanceEnabled(id == 1);
    // Pick mode change asks for no specific redraw (flags 0).
    emit SigUpdate(0);
}

// Writes the slider's float value into the selected mask's record through the given setter and
// emits 0x24, the brush flag 0x04 together with 0x20 for the brush area only.
void CSePa_PaintControls::StoreRel(ESlider s, void (CSePa_PaintParam::*setter)(float))
{
    (SelectedParam()->*setter)(m_pSliders[s]->GetValueFloat());
    emit SigUpdate(0x24);
}

void CSePa_PaintControls::OnBrushSize() { StoreRel(SLIDER_SIZE, &CSePa_PaintParam::SetBrushSizeRel); }
void CSePa_PaintControls::OnTolerance() { StoreRel(SLIDER_TOLERANCE, &CSePa_PaintParam::SetToleranceRel); }
void CSePa_PaintControls::OnOpacity() { StoreRel(SLIDER_OPACITY, &CSePa_PaintParam::SetOpacityRel); }
void CSePa_PaintControls::OnEdgeDetect() { StoreRel(SLIDER_EDGEDETECT, &CSePa_PaintParam::SetEdgeDetectRel); }
void CSePa_PaintControls::OnSoftness() { StoreRel(SLIDER_SOFTNESS, &CSePa_PaintParam::SetSoftnessRel); }

void CSePa_PaintControls::OnStopPainting()
{
    // Disabled first so the Escape shortcut is not left live once painting has been stopped.
    m_pStopShortcut->setEnabled(false);
    m_pEditGroup->SetEnabledButtonById(-1, false);
}

// ---- Mask display controls ----------------------------------------------------------------

CSePa_MaskDisplayControls::CSePa_MaskDisplayControls(ISePa_Window* window, QWidget* parent)
    : CSePa_ControlBase<GUI::CGlobalSectionFrame>(window, parent)
{
    setFixedWidth(350);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Maximum);
    auto* layout = new QVBoxLayout(this);
    m_pOpacitySlider = new GUI::CSlider(this, tr("Mask opacity"), QStringLiteral("-"), QStringLiteral("+"));
    m_pOpacitySlider->setFixedWidth(324);
    m_pOpacitySlider->setToolTip(GUI::KitTooltip(tr("tooltip Selective Painter Window Mask Opacity")));
    // The reset value 0.5 matches the default opacity that Clear sets.
    m_pOpacitySlider->SetResetValueFloat(0.5f);
    m_pOpacitySlider->SetSmoothUpdate(true);
    connect(m_pOpacitySlider, &GUI::CSlider::SigValueChanged, this, &CSePa_MaskDisplayControls::OnMaskOpacity);
    layout->addWidget(m_pOpacitySlider, 0, Qt::AlignHCenter);
    layout->addSpacing(4);
    auto* row = new QHBoxLayout();
    CreateMaskColorControls(row);
    layout->addLayout(row);
    Clear();
    SetMaskOpacitySliderStyle();
}

void CSePa_MaskDisplayControls::CreateMaskColorControls(QBoxLayout* layout)
{
    // Icon order must match the colour order in sMaskColor; the array index is both the button
    // group id and m_iColorIdx.
    static const char* const icons[] = {"Farbfilter_weiss", "Farbfilter_rot",  "Farbfilter_orange", "Farbfilter_gelb",
                                        "Farbfilter_grun",  "Farbfilter_cyan", "Farbfilter_blau",   "Farbfilter_violett"};
    layout->addSpacerItem(new QSpacerItem(6, 1, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_pColorGroup = new QButtonGroup(this);
    m_pColorGroup->setExclusive(true);
    for (int i = 0; i < 8; ++i)
    {
        m_pColorButtons[i] = PlainButton(this, icons[i], GUI::KitTooltip(tr("tooltip Selective Painter Window Mask Color")), 20);
        m_pColorGroup->addButton(m_pColorButtons[i], i);
        layout->addWidget(m_pColorButtons[i], 0, Qt::AlignHCenter);
    }
    connect(m_pColorGroup, &QButtonGroup::idPressed, this, &CSePa_MaskDisplayControls::OnMaskColorChanged);
    layout->addSpacerItem(new QSpacerItem(6, 1, QSizePolicy::Expanding, QSizePolicy::Minimum));
}

QColor CSePa_MaskDisplayControls::sMaskColor(int idx)
{
    static const QColor colours[] = {QColor(255, 255, 255), QColor(255, 32, 32),  QColor(255, 165, 32),
                                     QColor(224, 224, 32),  QColor(32, 192, 32),  QColor(48, 224, 224),
                                     QColor(64, 64, 255),   QColor(192, 32, 192)};
    // Any index outside 0..7 gives white, the same as index 0.
    return idx >= 0 && idx < 8 ? colours[idx] : QColor(255, 255, 255);
}

void CSePa_MaskDisplayControls::Clear()
{
    // Defaults: opacity 0.5, no overwrite, colour index 3, which is (224, 224, 32). Checking the
    // button here sets the check state without passing through OnMaskColorChanged, so no update is
    // emitted.
    m_fMaskOpacity = 0.5f;
    m_bOverwriteActive = false;
    m_fOverwriteValue = 0.0f;
    m_iColorIdx = 3;
    m_pColorButtons[3]->setChecked(true);
}

// Flags are ignored. The slider shows the stored opacity, not the overwrite, and is disabled while
// an overwrite is active so it cannot change the hidden value.
void CSePa_MaskDisplayControls::Update(unsigned int)
{
    m_pOpacitySlider->SetValueFloat(m_fMaskOpacity, true);
    m_pOpacitySlider->SetEnabled(!m_bOverwriteActive);
    CSePa_ControlBase::Update();
}

// An active overwrite takes precedence over the slider's opacity.
float CSePa_MaskDisplayControls::GetMaskOpacity() const { return m_bOverwriteActive ? m_fOverwriteValue : m_fMaskOpacity; }

void CSePa_MaskDisplayControls::OnMaskOpacity()
{
    m_fMaskOpacity = m_pOpacitySlider->GetValueFloat();
    emit SigUpdate(0);
}

void CSePa_MaskDisplayControls::OnOpacityOverwriteMin()
{
    SePa_Log(QStringLiteral("CSePa_MaskDisplayControls::OnOpacityOverwriteMin()"));
    ToggleMaskOpacityOverwrite(fMASK_OPACITY_OVERWRITE_MIN);
}

void CSePa_MaskDisplayControls::OnOpacityOverwriteMax()
{
    SePa_Log(QStringLiteral("CSePa_MaskDisplayControls::OnOpacityOverwriteMax()"));
    ToggleMaskOpacityOverwrite(fMASK_OPACITY_OVERWRITE_MAX);
}

void CSePa_MaskDisplayControls::ToggleMaskOpacityOverwrite(float value)
{
    // Pressing the same overwrite again switches it off; pressing the other one switches over.
    // Example: min active, then Shift (max) gives max; min then gives min; min once more turns the
    // overwrite off and the slider value is back. Floats are compared with MathIsEqualFlt.
    if (m_bOverwriteActive && Helper::MathIsEqualFlt(m_fOverwriteValue, value))
        m_bOverwriteActive = false;
    else
    {
        m_bOverwriteActive = true;
        m_fOverwriteValue = value;
    }
    emit SigUpdate(0);
}

void CSePa_MaskDisplayControls::SetMaskOpacitySliderStyle()
{
    const QColor c = GetMaskColor();
    // The groove ends at the mask colour scaled to 75%; for (224, 224, 32) that is (168, 168, 24).
    const QColor end = QColor::fromRgbF(c.redF() * 0.75f, c.greenF() * 0.75f, c.blueF() * 0.75f);
    m_pOpacitySlider->SetStyleSheet(QStringLiteral("stop:0 #3f3f3f, stop:1 ") + end.name());
}

void CSePa_MaskDisplayControls::OnMaskColorChanged(int id)
{
    // Pressing the already chosen colour does nothing, so no refresh or update happens.
    if (id == m_iColorIdx)
        return;
    m_iColorIdx = id;
    SetMaskOpacitySliderStyle();
    // The selected mask's display picture is rebuilt so the overlay shows the new colour.
    if (CSePa_MaskContainer* masks = m_pWindow ? m_pWindow->MaskContainer() : nullptr)
        masks->RefreshSelectedMaskImage();
    emit SigUpdate(0);
}

void CSePa_MaskDisplayControls::CreateShortcuts(CShortcutHelper* helper)
{
    if (!helper)
        return;
    // One key name is registered twice: plain toggles the minimum overwrite, with Shift the
    // maximum.
    if (QShortcut* s = helper->CreateShortcut(this, QStringLiteral("toggleMaskOpacity"), CShortcutHelper::eNone))
        connect(s, &QShortcut::activated, this, &CSePa_MaskDisplayControls::OnOpacityOverwriteMin);
    if (QShortcut* s = helper->CreateShortcut(this, QStringLiteral("toggleMaskOpacity"), CShortcutHelper::eShift))
        connect(s, &QShortcut::activated, this, &CSePa_MaskDisplayControls::OnOpacityOverwriteMax);
}

// ---- Main controls ------------------------------------------------------------------------

namespace {
// Settings key under which the radar panel's open state is kept between openings.
const QString kRadarKey = QStringLiteral("SelectivePainter/Radar");
}

CSePa_MainControls::CSePa_MainControls(ISePa_Window* window, CSePa_Image* canvas, QWidget* parent)
    : CSePa_ControlBase<GUI::CGlobalSectionFrame>(window, parent), m_pCanvas(canvas)
{
    setFixedWidth(350);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Maximum);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_pCollapsible = new HDRCollapsible(this);
    m_pCollapsible->SetHeader(tr("Selective Painter Window Radar Collapsible Title"));
    m_pCollapsible->setStyleSheet(QStringLiteral("padding-top: 0px; "));
    m_pCollapsible->setToolTip(GUI::KitTooltip(tr("tooltip Selective Painter Window Radar Collapsible")));
    layout->addWidget(m_pCollapsible);

    m_pCollapsible->AddVSpacer(6, true, false);
    m_pRadar = new CSePa_Radar(m_pCollapsible);
    m_pRadar->setFixedSize(318, 238);
    m_pCollapsible->AddWidget(m_pRadar, true, true);

    m_pCollapsible->AddVSpacer(6, true, false);
    auto* row = new QHBoxLayout();
    m_p1To1 = new QPushButton(m_pCollapsible);
    m_p1To1->setFixedSize(30, 30);
    m_p1To1->setIcon(NevkoThemeIcon(QStringLiteral("SP_1zu1")));
    m_p1To1->setToolTip(GUI::KitTooltip(tr("tooltip Selective Painter Window 1-Zu-1 Zoom")));
    row->addWidget(m_p1To1, 0, Qt::AlignLeft);
    m_pZoom = new GUI::CSlider(m_pCollapsible, tr("Zoom"), QStringLiteral("-"), QStringLiteral("+"));
    m_pZoom->SetStyleSheet(QLatin1String(kGroove));
    m_pZoom->setFixedWidth(270);
    m_pZoom->setToolTip(GUI::KitTooltip(tr("tooltip Selective Painter Window Zoom")));
    m_pZoom->SetResetValue(0);
    m_pZoom->SetSmoothUpdate(true);
    row->addWidget(m_pZoom, 1, Qt::AlignRight);
    m_pCollapsible->InsertLayout(row, false);
    m_pCollapsible->AddWidgetToHideList(m_p1To1);
    m_pCollapsible->AddWidgetToHideList(m_pZoom);
    m_pCollapsible->AddVSpacer(2, true, false);

    connect(m_pZoom, &GUI::CSlider::SigValueChanged, this, &CSePa_MainControls::OnZoom);
    // Without a canvas the 1:1 button, radar and zoom are left unconnected, and Update and OnZoom
    // skip the canvas.
    if (m_pCanvas)
    {
        // Radar and canvas talk both ways: the radar moves the zoom centre and passes wheel turns
        // to the canvas, and the canvas reports its visible area back to the radar.
        connect(m_p1To1, &QPushButton::pressed, m_pCanvas, &CSePa_Image::OnZoom1To1);
        connect(m_pRadar, &CSePa_Radar::SigSetZoomCenter, m_pCanvas, &CSePa_Image::OnSetZoomCenter);
        connect(m_pRadar, &CSePa_Radar::SigWheel, m_pCanvas, &CSePa_Image::OnWheel);
        connect(m_pCanvas, &CSePa_Image::SigSetZoomAera, m_pRadar, &CSePa_Radar::OnSetZoomAera);
    }
}

void CSePa_MainControls::Init()
{
    // Exit(false) first resets the radar without writing the open state, so a repeated Init starts
    // from a clean radar.
    Exit(false);
    m_pRadar->Init();
    m_pCollapsible->Collapse(HDRCollapsible::CollapsibleValueFromSettings(kRadarKey));
}

void CSePa_MainControls::Exit(bool store)
{
    // Only an Exit with store set writes the panel's open state to the settings.
    if (store)
        HDRCollapsible::CollapsibleValueToSettings(kRadarKey, m_pCollapsible->IsOpened());
    m_pRadar->Exit();
}

void CSePa_MainControls::Update(unsigned int flags)
{
    // Only flag 0x02 makes the radar fetch the canvas picture again; every update still repaints
    // it and resyncs the zoom slider.
    if ((flags & 0x02) && m_pCanvas)
        m_pRadar->SetImage(m_pCanvas->CanvasImage());
    m_pRadar->update();
    if (m_pCanvas)
    {
        m_pZoom->SetValueFloat(m_pCanvas->GetZoomStrengthRel(), true);
        // The 1:1 button is disabled while the canvas already is at 1:1.
        m_p1To1->setEnabled(!m_pCanvas->Is1To1Zoom());
    }
    CSePa_ControlBase::Update();
}

void CSePa_MainControls::OnZoom()
{
    if (m_pCanvas)
        m_pCanvas->SetZoomStrengthRel(m_pZoom->GetValueFloat());
}

// ---- Page controls ------------------------------------------------------------------------

CSePa_PageControls::CSePa_PageControls(ISePa_Window* window, QWidget* parent)
    : CSePa_ControlBase<GUI::CGlobalSectionFrame>(window, parent)
{
    setFixedWidth(350);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Maximum);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 14, 12, 18);
    m_pClose = new QPushButton(tr("Schließen"), this);
    m_pClose->setFixedSize(330, 34);
    m_pClose->setToolTip(GUI::KitTooltip(tr("tooltip Selective Painter Window Close")));
    // The button's click is forwarded directly as SigClose.
    connect(m_pClose, &QPushButton::clicked, this, &CSePa_PageControls::SigClose);
    layout->addWidget(m_pClose, 0, Qt::AlignHCenter);
}

// ---- Central controls ---------------------------------------------------------------------

CSePa_CentralControls::CSePa_CentralControls(ISePa_Window* window, CSePa_Selector* selector, QWidget* colorWheel,
                                             QWidget* parent)
    : GUI::CLocalSectionFrame(parent), m_pSelector(selector)
{
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    auto* layout = new QVBoxLayout(this);
    // Page order canvas, selector, colour wheel must match the EArea values: ShowArea uses the
    // area as the page index and CurrentArea casts the index back.
    m_pStack = new QStackedWidget(this);
    auto* canvasArea = new QWidget(m_pStack);
    auto* canvasLayout = new QVBoxLayout(canvasArea);
    canvasLayout->setContentsMargins(0, 0, 0, 0);
    m_pImage = new CSePa_Image(window, canvasArea);
    canvasLayout->addWidget(m_pImage);
    m_pStack->addWidget(canvasArea);
    // A missing selector or colour wheel is replaced by an empty page so the indexes of the later
    // pages stay right.
    m_pStack->addWidget(selector ? selector : new QWidget(m_pStack));
    m_pStack->addWidget(colorWheel ? colorWheel : new QWidget(m_pStack));
    layout->addWidget(m_pStack);
    // This Escape is enabled only while the selector or the colour wheel is shown and returns to
    // the canvas.
    m_pCloseShortcut = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    m_pCloseShortcut->setContext(Qt::WindowShortcut);
    m_pCloseShortcut->setEnabled(false);
    connect(m_pCloseShortcut, &QShortcut::activated, this, &CSePa_CentralControls::OnCloseCentralControls);
    // Canvas update requests are passed on unchanged as this panel's own SigUpdate.
    connect(m_pImage, &CSePa_Image::SigUpdate, this, &CSePa_CentralControls::SigUpdate);
}

void CSePa_CentralControls::ShowArea(EArea area)
{
    m_pCloseShortcut->setEnabled(area == AREA_SELECTOR || area == AREA_COLORWHEEL);
    m_pStack->setCurrentIndex(area);
}

CSePa_CentralControls::EArea CSePa_CentralControls::CurrentArea() const
{
    return static_cast<EArea>(m_pStack->currentIndex());
}

void CSePa_CentralControls::Init()
{
    // Every opening starts on the canvas page, which also disables this panel's Escape shortcut.
    ShowArea(AREA_IMAGE);
    m_pImage->Init();
}

void CSePa_CentralControls::Exit() { m_pImage->Exit(); }

void CSePa_CentralControls::Update(unsigned int flags) { m_pImage->Update(flags); }

void CSePa_CentralControls::CreateShortcuts(CShortcutHelper* helper)
{
    if (helper)
        m_pImage->CreateShortcuts(helper);
}

void CSePa_CentralControls::OnCloseCentralControls()
{
    ShowArea(AREA_IMAGE);
    emit SigUpdate(0);
}

void CSePa_CentralControls::OnOpenSelector(int textureIdx)
{
    // The selector is given its texture index before its page is shown; painting is then stopped
    // and an update with no flags requested.
    emit SigInitSelector(textureIdx);
    ShowArea(AREA_SELECTOR);
    emit SigStopPainting();
    emit SigUpdate(0);
}

void CSePa_CentralControls::OnOpenColorWheel(int colorId, QColor current)
{
    emit SigInitColorWheel(colorId, current);
    ShowArea(AREA_COLORWHEEL);
    emit SigStopPainting();
    emit SigUpdate(0);
}

void CSePa_CentralControls::OnResetSelector()
{
    SePa_Log(QStringLiteral("CSePa_CentralControls::OnResetSelector()"));
    // Without a selector a reset does nothing.
    if (m_pSelector)
        m_pSelector->Reset();
}
