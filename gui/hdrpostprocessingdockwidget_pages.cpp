// The control page of each catalogue operator: a group box in the page stack with the
// operator's controls built kind by kind, and the record of its controls.
#include "gui/hdrpostprocessingdockwidget.h"

#include "engine/core/RZ_system.h"
#include "gui/hdrpositionpicker.h"
#include "gui/kit/GUI_combobox.h"
#include "gui/kit/GUI_spinbox.h"
#include "gui/kit/GUI_widgetbase.h"
#include "gui/kit/hdrslider.h"
#include "model/ppoperatordefinitions.h"
#include "runtime/themeicon.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

constexpr int kPickerWidth = 253;

// Every catalogue string on a page, such as the page title, control names, slider end labels,
// style names and tooltips, passes through the operator definitions' translation. Text from this
// widget's own tr() calls does not.
QString translated(const QString& text)
{
    return CPPOperatorDefinitions::Translate(text);
}

// Translates the control's tooltip first, then hands it to the kit's tooltip formatting, so every
// control tooltip gets the same look.
QString tooltipOf(const SPPControlDefinition& c)
{
    return GUI::KitTooltip(translated(c.sTooltip));
}

// The button is created with the page as parent, so the page owns it. Callers pass a tooltip that
// is already translated, because it gets only the kit formatting here.
QPushButton* iconButton(QWidget* page, const char* icon, const QString& tooltip)
{
    auto* button = new QPushButton(page);
    button->setIcon(NevkoThemeIcon(QString::fromLatin1(icon)));
    button->setToolTip(GUI::KitTooltip(tooltip));
    return button;
}

// Hides a control that failed its visibility test; pickers are also disabled.
void applyVisibility(QWidget* widget, bool shown, bool picker)
{
    // A visible control is left exactly as built. This helper only ever hides or disables and
    // never shows or enables, so calling it on a fresh widget is harmless.
    if (shown)
        return;
    widget->hide();
    if (picker)
        widget->setEnabled(false);
}

}  // namespace

// Each call appends one page to m_pStackedWidget and, at the end, one SParameterSet to
// m_vParameterSets, so the page and its record are added as a pair. Controls are built in the
// order of op.controls, each kind into its own list of the set, which keeps the same order. times
// may be null; then no per-control timing is recorded.
void HDRPostProcessingDockWidget::AddOperatorPage(const SPPOperatorDefinition& op,
                                                  SPPReadTimes* times)
{
    // Texture sliders need their texture slots loaded, hidden or not.
    CPPOperatorDefinitions::FlagNeededTextures(op);

    // The group box starts without a parent; adding it to the stack further down reparents it, and
    // the stack then owns it.
    auto* page = new QGroupBox(translated(op.sName));
    auto* layout = new QVBoxLayout(page);
    layout->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    // With a fixed size constraint the page takes its layout's size hint, so hidden controls and
    // the negative spacings below directly change the page height.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setContentsMargins(9, 0, 10, 11);
    layout->addSpacing(5);
    m_pStackedWidget->addWidget(page);

    // counted is the number of controls that will show. Combo and geometry controls count only
    // when visible, but sliders and the other pickers count even when hidden. So an operator whose
    // only controls are two hidden combos ends with counted 0 and gets the empty-page label.
    SParameterSet set;
    int counted = 0;
    for (const SPPControlDefinition& c : op.controls) {
        // Start of the time measured for this control, recorded per kind after the switch.
        const double start = RZ_UI_GetActualTime();
        const bool shown = c.bVisible;
        switch (c.eKind) {
        case eCOMBO: {
            auto* row = new QHBoxLayout;
            QPushButton* browse = iconButton(page, "HDRBrowser", tr("Tooltip LayerMode Browser Button"));
            browse->setFlat(true);
            browse->setCheckable(false);
            browse->setFixedSize(32, 26);
            applyVisibility(browse, shown, false);
            connect(browse, &QPushButton::clicked, this,
                    &HDRPostProcessingDockWidget::layermodeTypBrowserButtonClicked);
            auto* combo = new GUI::CComboBox(page, false);
            // Every page shows the same 59 rows: one list of blend modes serves them all.
            if (!m_pBlendModeModel) {
                // A throwaway combo fills the shared model once. QComboBox creates its default
                // model as its own child, so the model is reparented to the dock before the
                // temporary is destroyed at the end of this block; without that the model would
                // die with it.
                GUI::CComboBox filled(nullptr, false);
                FillLayerEffectComboBox(&filled);
                m_pBlendModeModel = filled.model();
                m_pBlendModeModel->setParent(this);
            }
            combo->setModel(m_pBlendModeModel);
            // Making the popup as tall as the row count shows the whole list without a scroll bar.
            combo->setMaxVisibleItems(combo->count());
            combo->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
            // The longest mode name must not widen the page past the dock.
            combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
            combo->setMinimumContentsLength(12);
            combo->setStyleSheet(QStringLiteral("font: 10px;"));
            combo->setToolTip(tooltipOf(c));
            applyVisibility(combo, shown, false);
            // Mode changes go to the general parameter slot, while the opacity box beside it has
            // its own slot.
            connect(combo, &QComboBox::currentIndexChanged, this,
                    &HDRPostProcessingDockWidget::parameterValueChanged);
            // Opacity runs from 0 to 100 in whole percent, steps by 10 and starts at 100.
            auto* opacity = new GUI::CDoubleSpinBox(page);
            opacity->setDecimals(0);
            opacity->setRange(0.0, 100.0);
            opacity->setSingleStep(10.0);
            opacity->setAccelerated(true);
            opacity->setValue(100.0);
            opacity->setSuffix(QStringLiteral("%"));
            opacity->setFixedSize(55, 22);
            opacity->setToolTip(GUI::KitTooltip(tr("Tooltip LayerEffekt SpinBox")));
            applyVisibility(opacity, shown, false);
            connect(opacity, &QDoubleSpinBox::valueChanged, this,
                    &HDRPostProcessingDockWidget::opactiySpinBoxValueChanged);
            row->addWidget(browse);
            row->addWidget(combo);
            row->addWidget(opacity);
            layout->addLayout(row);
            // combos and opacities grow together, so entry i of each belongs to the same row.
            set.combos.append(combo);
            set.opacities.append(opacity);
            counted += shown ? 1 : 0;
            break;
        }
        case eGEO: {
            // The geometry picker is always created hidden. Its enabled state follows the
            // control's visibility, but its button row below is hidden only when the control is
            // not visible.
            auto* picker = new HDRPositionPicker(HDRPositionPicker::eGEOMETRY, translated(c.sName),
                                                 page, HDRPositionPicker::eGRADATION);
            picker->setFixedWidth(kPickerWidth);
            picker->setToolTip(tooltipOf(c));
            layout->addWidget(picker);
            picker->hide();
            picker->setEnabled(shown);
            // Every point gets the default (0, 0) before the reset applies the defaults.
            for (unsigned p = 0; p < unsigned(HDRPositionPicker::POINT_COUNT); ++p)
                picker->SetDefaultValue(0.0f, 0.0f, p);
            picker->ResetToDefaultValues(false);
            connect(picker, &HDRPositionPicker::valueUpdated, this,
                    &HDRPostProcessingDockWidget::parameterValueChanged);
            // Negative spacing pulls the button row tight against the picker, and the same again
            // below the row.
            layout->addSpacing(-10);
            // Each entry names the list of the set that receives its button. One geometry control
            // therefore adds exactly one button to each of the five lists, and all five share the
            // geometry button slot.
            struct {
                const char* icon;
                QString tooltip;
                QSize size;
                Qt::Alignment alignment;
                TControls<QPushButton>* list;
            } const buttons[] = {
                {"GeometryEdit", tr("Tooltip GeometryButton Select"), QSize(52, 32),
                 Qt::AlignLeft | Qt::AlignVCenter, &set.geometryEdit},
                {"GeometryCopy", tr("Tooltip GeometryButtonCopy Select"), QSize(32, 32),
                 Qt::AlignRight | Qt::AlignVCenter, &set.geometryCopy},
                {"GeometryPaste", tr("Tooltip GeometryButtonPaste Select"), QSize(32, 32),
                 Qt::AlignLeft | Qt::AlignVCenter, &set.geometryPaste},
                {"GeometryPreset", tr("Tooltip GeometryButtonPreset Select"), QSize(32, 32),
                 Qt::AlignCenter, &set.geometryGradient},
                {"GeometryDelete", tr("Tooltip GeometryButtonClear Select"), QSize(40, 32),
                 Qt::AlignRight | Qt::AlignVCenter, &set.geometryDelete},
            };
            auto* row = new QHBoxLayout;
            for (const auto& b : buttons) {
                QPushButton* button = iconButton(page, b.icon, b.tooltip);
                button->setFixedSize(b.size);
                applyVisibility(button, shown, false);
                connect(button, &QPushButton::clicked, this,
                        &HDRPostProcessingDockWidget::geometryButtonPressed);
                row->addWidget(button, 0, b.alignment);
                b.list->append(button);
            }
            // last() is the paste button just appended for this control, which starts disabled.
            set.geometryPaste.last()->setEnabled(false);
            layout->addLayout(row);
            layout->addSpacing(-10);
            set.geometries.append(picker);
            counted += shown ? 1 : 0;
            break;
        }
        case eSLIDER: {
            auto* row = new QHBoxLayout;
            // The row is added to the page before its button and slider are placed in it.
            layout->addLayout(row);
            QPushButton* button = nullptr;
            // A texture slider gets a tall texture button and a spacer, and the slider itself is
            // hidden further down. Any other slider gets a small preview button.
            if (c.bTexture) {
                button = iconButton(page, "TextureSelect", tr("Tooltip SliderButton Texture Select"));
                button->setFixedHeight(51);
                connect(button, &QPushButton::clicked, this,
                        &HDRPostProcessingDockWidget::textureButtonPressed);
                layout->addSpacerItem(
                    new QSpacerItem(10, 16, QSizePolicy::Minimum, QSizePolicy::Minimum));
            } else {
                button = iconButton(page, "Play", tr("Tooltip SliderButton Realtime Preview"));
                button->setFixedSize(14, 18);
                connect(button, &QPushButton::clicked, this,
                        &HDRPostProcessingDockWidget::sliderButtonPressed);
            }
            // The pull-up is smaller when the control is hidden: -8 instead of -20.
            layout->addSpacing(shown ? -20 : -8);
            applyVisibility(button, shown, false);
            row->addWidget(button);
            // Step 5 asks the slider for its automatic single step.
            auto* slider = new HDRSlider(page, translated(c.sName), translated(c.sLow),
                                         translated(c.sHigh), c.sUnit, c.iMin, c.iMax, 5,
                                         unsigned(qMax(0, c.iGrating)), false,
                                         translated(c.sStyle), false);
            slider->setFixedWidth(239);
            slider->setToolTip(tooltipOf(c));
            // The default also becomes the slider's centre value.
            slider->SetValueF(c.fDefault);
            slider->SetCenterValueF(c.fDefault);
            slider->SetRadiusMode(c.bRadius);
            // A slider is hidden when its control is not visible or when it is a texture slider,
            // even though it still counts toward counted.
            if (!shown || c.bTexture)
                slider->hide();
            connect(slider, &HDRSlider::valueUpdated, this,
                    &HDRPostProcessingDockWidget::parameterValueChanged);
            row->addWidget(slider);
            // sliders and sliderButtons stay parallel; index i pairs a slider with its texture or
            // preview button.
            set.sliders.append(slider);
            set.sliderButtons.append(button);
            ++counted;
            break;
        }
        default: {
            // The pickers: line, position, curve and colour.
            HDRPositionPicker::EMode mode = HDRPositionPicker::ePOSITION;
            if (c.eKind == eLINE)
                mode = HDRPositionPicker::eLINE;
            else if (c.eKind == eSPLINE)
                mode = HDRPositionPicker::eSPLINE;
            else if (c.eKind == eCOLOR)
                mode = HDRPositionPicker::eCOLOR;
            // uiCategory 1 selects the effect family and anything else selects gradation. Only
            // spline pickers use it; every other picker is built as gradation.
            const auto family = c.uiCategory == 1 ? HDRPositionPicker::eEFFECT
                                                  : HDRPositionPicker::eGRADATION;
            auto* picker = new HDRPositionPicker(mode, translated(c.sName), page,
                                                 c.eKind == eSPLINE ? family
                                                                    : HDRPositionPicker::eGRADATION);
            picker->setFixedWidth(kPickerWidth);
            picker->setToolTip(tooltipOf(c));
            layout->addWidget(picker);
            // Unlike the other controls, a hidden picker is also disabled.
            applyVisibility(picker, shown, true);
            switch (c.eKind) {
            case eLINE:
                picker->SetDefaultValue(c.fX1, c.fY1, 0u);
                picker->SetDefaultValue(c.fX2, c.fY2, 1u);
                picker->ResetToDefaultValues(false);
                set.lines.append(picker);
                break;
            case ePOS:
                // The position type is set before the default point is given and applied.
                picker->SetPositionType(c.uiPositionType);
                picker->SetDefaultValue(c.fX, c.fY, 0u);
                picker->ResetToDefaultValues(false);
                set.positions.append(picker);
                break;
            case eSPLINE:
                // A spline picker takes its preset from uiDefault through its mode and gets no
                // reset call.
                picker->SetSplineMode(family, c.uiDefault);
                picker->SetDisplayColorMode(c.uiColorMode);
                set.splines.append(picker);
                break;
            default:
                picker->SetDefaultValue(c.fR, c.fG, c.fB);
                picker->ResetToDefaultValues(false);
                set.colors.append(picker);
                break;
            }
            connect(picker, &HDRPositionPicker::valueUpdated, this,
                    &HDRPostProcessingDockWidget::parameterValueChanged);
            ++counted;
            break;
        }
        }
        // The time is filed under the step that belongs to this control's kind.
        if (times)
            times->AddTime(SPPReadTimes::StepOfKind(c.eKind), RZ_UI_CalcTimeDifference(start));
    }

    if (counted == 0) {
        // The label shows only when no control counted as visible.
        auto* label = new QLabel(tr("keine Parameter verfügbar"), page);
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        label->setStyleSheet(QStringLiteral("font: italic"));
        // 253 matches the picker width, so the label lines up with the pickers.
        label->setFixedSize(253, 15);
        layout->addWidget(label);
    }
    layout->addSpacing(15);
    // The set is pushed by value. Its lists hold pointers to widgets owned by the page.
    m_vParameterSets.push_back(set);
}

// Collects, page by page in stack order, every slider whose m_bIsRadius flag is set. The result is
// empty when there are none.
QList<HDRSlider*> HDRPostProcessingDockWidget::RadiusSliders() const
{
    QList<HDRSlider*> sliders;
    for (const SParameterSet& set : m_vParameterSets)
        for (HDRSlider* slider : set.sliders)
            if (slider->m_bIsRadius)
                sliders.append(slider);
    return sliders;
}

void HDRPostProcessingDockWidget::UpdateRadiusRange()
{
    // Each radius slider recomputes its own range; pages without radius sliders are untouched.
    for (HDRSlider* slider : RadiusSliders())
        slider->UpdateRadiusRange();
}

// Slots whose work arrives with the side panels (texture picker, blend-mode browser): for
// now they only name themselves on standard output.
void HDRPostProcessingDockWidget::textureButtonPressed()
{
    GUI::KitLog(QStringLiteral("HDRPostProcessingDockWidget::textureButtonPressed() -> not available"));
}
// Like the texture slot above, this only writes its own name through the kit log.
void HDRPostProcessingDockWidget::layermodeTypBrowserButtonClicked()
{
    GUI::KitLog(QStringLiteral(
        "HDRPostProcessingDockWidget::layermodeTypBrowserButtonClicked() -> not available"));
}
