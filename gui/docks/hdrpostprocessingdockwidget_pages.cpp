// The control page of each catalogue operator: a group box in the page stack with the
// operator's controls built kind by kind, and the record of its controls.
#include "gui/docks/hdrpostprocessingdockwidget.h"

#include "engine/core/RZ_settings.h"
#include "engine/core/RZ_system.h"
#include "gui/kit/GUI_combobox.h"
#include "gui/kit/GUI_spinbox.h"
#include "gui/kit/GUI_widgetbase.h"
#include "gui/kit/hdrslider.h"
#include "gui/windows/hdrpositionpicker.h"
#include "model/ppoperatordefinitions.h"
#include "runtime/themeicon.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

constexpr int kPickerWidth = 253;

// The page's own texts, by position in SPageSource::fixedTexts.
enum EFixedText {
    eTEXT_BROWSE,
    eTEXT_OPACITY,
    eTEXT_GEOMETRY_EDIT,
    eTEXT_GEOMETRY_COPY,
    eTEXT_GEOMETRY_PASTE,
    eTEXT_GEOMETRY_PRESET,
    eTEXT_GEOMETRY_DELETE,
    eTEXT_TEXTURE,
    eTEXT_REALTIME,
    eTEXT_NO_PARAMETERS,
};

QString translated(const QString& text)
{
    return CPPOperatorDefinitions::Translate(text);
}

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
    if (shown)
        return;
    widget->hide();
    if (picker)
        widget->setEnabled(false);
}

// Negative spacings pull what follows up against the control before them. A slider row is
// exactly as tall as its slider (caption row and groove), so a pull deeper than the layout's own
// spacing draws the next control over the slider above it: the next slider's name and value
// box over this slider's groove. A hidden geometry keeps its two pulls and has nothing to give
// them from, so they draw the page's first control over the page title. These pulls are
// therefore limited so that a control starts no higher than the end of the control drawn above
// it, or than the top of the page (the two meet); the pulls nearest the control give way first.
// Controls that take no height are passed over, and the pulls after the last control drawn stay
// as they are. Other spacings are left as they are.
void limitPulls(QVBoxLayout* layout, const QList<QSpacerItem*>& pulls)
{
    const int spacing = qMax(0, layout->spacing());
    int y = 0;                 // where the next item starts, as the layout places it
    int drawnEnd = 0;          // where the last control drawn ends: first the page's top
    bool first = true;
    QList<QSpacerItem*> run;  // the pulls since that control
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem* item = layout->itemAt(i);
        if (QSpacerItem* spacer = item->spacerItem()) {
            y += spacer->sizeHint().height();
            if (pulls.contains(spacer))
                run.append(spacer);
            continue;
        }
        if (item->isEmpty())
            continue;
        y += first ? 0 : spacing;
        first = false;
        const int height = item->sizeHint().height();
        if (height <= 0)
            continue;
        for (int r = run.size() - 1; r >= 0 && y < drawnEnd; --r) {
            const int pull = run[r]->sizeHint().height();
            const int limited = qMin(0, pull + drawnEnd - y);
            run[r]->changeSize(0, limited, QSizePolicy::Minimum, QSizePolicy::Fixed);
            y += limited - pull;
        }
        y += height;
        drawnEnd = y;
        run.clear();
    }
    layout->invalidate();
}

// The widgets of a page that take keyboard focus, in the page's focus order.
QList<QWidget*> focusWidgets(QWidget* page)
{
    QList<QWidget*> widgets;
    for (QWidget* w = page->nextInFocusChain(); w != page && page->isAncestorOf(w); w = w->nextInFocusChain())
        if (w->focusPolicy() != Qt::NoFocus)
            widgets.append(w);
    return widgets;
}

}  // namespace

void HDRPostProcessingDockWidget::AddOperatorPage(const SPPOperatorDefinition& op,
                                                  SPPReadTimes* times)
{
    const double start = RZ_UI_GetActualTime();
    // Texture sliders need their texture slots loaded, hidden or not, built or not.
    CPPOperatorDefinitions::FlagNeededTextures(op);

    // The texts are translated now, so that a page built later reads as it would have.
    SPageSource source;
    source.definition = op;
    source.definition.sName = translated(op.sName);
    for (SPPControlDefinition& c : source.definition.controls) {
        c.sName = translated(c.sName);
        c.sLow = translated(c.sLow);
        c.sHigh = translated(c.sHigh);
        c.sStyle = translated(c.sStyle);
        c.sTooltip = translated(c.sTooltip);
    }
    source.fixedTexts = QStringList{tr("Tooltip LayerMode Browser Button"),
                                    tr("Tooltip LayerEffekt SpinBox"),
                                    tr("Tooltip GeometryButton Select"),
                                    tr("Tooltip GeometryButtonCopy Select"),
                                    tr("Tooltip GeometryButtonPaste Select"),
                                    tr("Tooltip GeometryButtonPreset Select"),
                                    tr("Tooltip GeometryButtonClear Select"),
                                    tr("Tooltip SliderButton Texture Select"),
                                    tr("Tooltip SliderButton Realtime Preview"),
                                    tr("keine Parameter verfügbar")};
    source.radiusQuality = RZ_UI_GetCalculationQuality();
    source.radiusUpdates = m_vRadiusQualities.size();
    source.placeholder = new QWidget;
    // The placeholder marks the page's place in the window's focus order, where the page's
    // controls go when it is built. It takes focus only so that it can mark that place (a
    // place between widgets that take no focus is no place in the order); hidden, it never
    // receives focus.
    source.placeholder->setFocusPolicy(Qt::TabFocus);
    m_pStackedWidget->addWidget(source.placeholder);
    m_vPageSources.push_back(std::move(source));
    m_vParameterSets.emplace_back();
    // A stack on show is as large as its largest page: a page added then is built at once.
    if (!m_pStackedWidget->isHidden())
        BuildPage(PageCount() - 1);
    if (times)
        times->AddTime(SPPReadTimes::eSTEP_BASE, RZ_UI_CalcTimeDifference(start));
}

const HDRPostProcessingDockWidget::SParameterSet& HDRPostProcessingDockWidget::ParameterSet(int page)
{
    BuildPage(page);
    return m_vParameterSets[size_t(page)];
}

QGroupBox* HDRPostProcessingDockWidget::Page(int page)
{
    BuildPage(page);
    return m_vPageSources[size_t(page)].page;
}

void HDRPostProcessingDockWidget::BuildAllPages()
{
    for (int page = 0; page < PageCount(); ++page)
        BuildPage(page);
}

void HDRPostProcessingDockWidget::SetPageStackVisible(bool visible)
{
    // The stack is as large as its largest page, built or not.
    if (visible)
        BuildAllPages();
    m_pStackedWidget->setVisible(visible);
}

void HDRPostProcessingDockWidget::BuildPage(int index)
{
    SPageSource& source = m_vPageSources[size_t(index)];
    if (source.page)
        return;
    const SPPOperatorDefinition& op = source.definition;
    const QStringList& text = source.fixedTexts;

    auto* page = new QGroupBox(op.sName);
    auto* layout = new QVBoxLayout(page);
    layout->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setContentsMargins(9, 0, 10, 11);
    layout->addSpacing(5);

    SParameterSet& set = m_vParameterSets[size_t(index)];
    int counted = 0;
    // The pulls that give way where they would draw a control over another (limitPulls).
    QList<QSpacerItem*> pulls;
    const auto addPull = [&](int height, bool givesWay) {
        auto* pull = new QSpacerItem(0, height, QSizePolicy::Minimum, QSizePolicy::Fixed);
        layout->addSpacerItem(pull);
        if (givesWay)
            pulls.append(pull);
    };
    for (const SPPControlDefinition& c : op.controls) {
        const bool shown = c.bVisible;
        const QString tooltip = GUI::KitTooltip(c.sTooltip);
        switch (c.eKind) {
        case eCOMBO: {
            auto* row = new QHBoxLayout;
            QPushButton* browse = iconButton(page, "HDRBrowser", text[eTEXT_BROWSE]);
            browse->setFlat(true);
            browse->setCheckable(false);
            browse->setFixedSize(32, 26);
            applyVisibility(browse, shown, false);
            connect(browse, &QPushButton::clicked, this,
                    &HDRPostProcessingDockWidget::layermodeTypBrowserButtonClicked);
            auto* combo = new GUI::CComboBox(page, false);
            // Every page shows the same 59 rows: one list of blend modes serves them all.
            if (!m_pBlendModeModel) {
                GUI::CComboBox filled(nullptr, false);
                FillLayerEffectComboBox(&filled);
                m_pBlendModeModel = filled.model();
                m_pBlendModeModel->setParent(this);
            }
            combo->setModel(m_pBlendModeModel);
            combo->setMaxVisibleItems(combo->count());
            combo->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
            // The longest mode name must not widen the page past the dock.
            combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
            combo->setMinimumContentsLength(12);
            combo->setStyleSheet(QStringLiteral("font: 10px;"));
            combo->setToolTip(tooltip);
            applyVisibility(combo, shown, false);
            connect(combo, &QComboBox::currentIndexChanged, this,
                    &HDRPostProcessingDockWidget::parameterValueChanged);
            auto* opacity = new GUI::CDoubleSpinBox(page);
            opacity->setDecimals(0);
            opacity->setRange(0.0, 100.0);
            opacity->setSingleStep(10.0);
            opacity->setAccelerated(true);
            opacity->setValue(100.0);
            opacity->setSuffix(QStringLiteral("%"));
            opacity->setFixedSize(55, 22);
            opacity->setToolTip(GUI::KitTooltip(text[eTEXT_OPACITY]));
            applyVisibility(opacity, shown, false);
            connect(opacity, &QDoubleSpinBox::valueChanged, this,
                    &HDRPostProcessingDockWidget::opactiySpinBoxValueChanged);
            row->addWidget(browse);
            row->addWidget(combo);
            row->addWidget(opacity);
            layout->addLayout(row);
            set.combos.append(combo);
            set.opacities.append(opacity);
            counted += shown ? 1 : 0;
            break;
        }
        case eGEO: {
            auto* picker = new HDRPositionPicker(HDRPositionPicker::eGEOMETRY, c.sName,
                                                 page, HDRPositionPicker::eGRADATION);
            picker->setFixedWidth(kPickerWidth);
            picker->setToolTip(tooltip);
            layout->addWidget(picker);
            picker->hide();
            picker->setEnabled(shown);
            for (unsigned p = 0; p < unsigned(HDRPositionPicker::POINT_COUNT); ++p)
                picker->SetDefaultValue(0.0f, 0.0f, p);
            picker->ResetToDefaultValues(false);
            connect(picker, &HDRPositionPicker::valueUpdated, this,
                    &HDRPostProcessingDockWidget::parameterValueChanged);
            addPull(-10, !shown);
            struct {
                const char* icon;
                QString tooltip;
                QSize size;
                Qt::Alignment alignment;
                TControls<QPushButton>* list;
            } const buttons[] = {
                {"GeometryEdit", text[eTEXT_GEOMETRY_EDIT], QSize(52, 32),
                 Qt::AlignLeft | Qt::AlignVCenter, &set.geometryEdit},
                {"GeometryCopy", text[eTEXT_GEOMETRY_COPY], QSize(32, 32),
                 Qt::AlignRight | Qt::AlignVCenter, &set.geometryCopy},
                {"GeometryPaste", text[eTEXT_GEOMETRY_PASTE], QSize(32, 32),
                 Qt::AlignLeft | Qt::AlignVCenter, &set.geometryPaste},
                {"GeometryPreset", text[eTEXT_GEOMETRY_PRESET], QSize(32, 32),
                 Qt::AlignCenter, &set.geometryGradient},
                {"GeometryDelete", text[eTEXT_GEOMETRY_DELETE], QSize(40, 32),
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
            set.geometryPaste.last()->setEnabled(false);
            layout->addLayout(row);
            addPull(-10, !shown);
            set.geometries.append(picker);
            counted += shown ? 1 : 0;
            break;
        }
        case eSLIDER: {
            auto* row = new QHBoxLayout;
            layout->addLayout(row);
            QPushButton* button = nullptr;
            if (c.bTexture) {
                button = iconButton(page, "TextureSelect", text[eTEXT_TEXTURE]);
                button->setFixedHeight(51);
                connect(button, &QPushButton::clicked, this,
                        &HDRPostProcessingDockWidget::textureButtonPressed);
                layout->addSpacerItem(
                    new QSpacerItem(10, 16, QSizePolicy::Minimum, QSizePolicy::Minimum));
            } else {
                button = iconButton(page, "Play", text[eTEXT_REALTIME]);
                button->setFixedSize(14, 18);
                connect(button, &QPushButton::clicked, this,
                        &HDRPostProcessingDockWidget::sliderButtonPressed);
            }
            addPull(shown ? -20 : -8, true);
            applyVisibility(button, shown, false);
            row->addWidget(button);
            // Step 5 asks the slider for its automatic single step.
            auto* slider = new HDRSlider(page, c.sName, c.sLow, c.sHigh, c.sUnit, c.iMin, c.iMax, 5,
                                         unsigned(qMax(0, c.iGrating)), false, c.sStyle,
                                         false);
            slider->setFixedWidth(239);
            slider->setToolTip(tooltip);
            slider->SetValueF(c.fDefault);
            slider->SetCenterValueF(c.fDefault);
            // The range as the slider would have it, had it been built with the page's
            // placeholder: the quality of that time, then every range update since.
            slider->SetRadiusMode(c.bRadius, source.radiusQuality);
            for (int u = source.radiusUpdates; c.bRadius && u < m_vRadiusQualities.size(); ++u)
                slider->UpdateRadiusRange(m_vRadiusQualities[u]);
            if (!shown || c.bTexture)
                slider->hide();
            connect(slider, &HDRSlider::valueUpdated, this,
                    &HDRPostProcessingDockWidget::parameterValueChanged);
            row->addWidget(slider);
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
            const auto family = c.uiCategory == 1 ? HDRPositionPicker::eEFFECT
                                                  : HDRPositionPicker::eGRADATION;
            auto* picker = new HDRPositionPicker(mode, c.sName, page,
                                                 c.eKind == eSPLINE ? family
                                                                    : HDRPositionPicker::eGRADATION);
            picker->setFixedWidth(kPickerWidth);
            picker->setToolTip(tooltip);
            layout->addWidget(picker);
            applyVisibility(picker, shown, true);
            switch (c.eKind) {
            case eLINE:
                picker->SetDefaultValue(c.fX1, c.fY1, 0u);
                picker->SetDefaultValue(c.fX2, c.fY2, 1u);
                picker->ResetToDefaultValues(false);
                set.lines.append(picker);
                break;
            case ePOS:
                picker->SetPositionType(c.uiPositionType);
                picker->SetDefaultValue(c.fX, c.fY, 0u);
                picker->ResetToDefaultValues(false);
                set.positions.append(picker);
                break;
            case eSPLINE:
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
    }

    if (counted == 0) {
        auto* label = new QLabel(text[eTEXT_NO_PARAMETERS], page);
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        label->setStyleSheet(QStringLiteral("font: italic"));
        label->setFixedSize(253, 15);
        layout->addWidget(label);
    }
    limitPulls(layout, pulls);
    layout->addSpacing(15);

    // The state the page's widgets would have received since the page was added.
    if (m_bPickersHavePreset)
        for (const auto* pickers : {&set.positions, &set.lines, &set.splines, &set.geometries})
            for (HDRPositionPicker* picker : *pickers) {
                picker->UpdateExposureSeries();
                picker->SetPostProcessing(m_pPickerPreset);
            }
    if (m_bGeometryPasteEnabled)
        for (QPushButton* paste : set.geometryPaste)
            paste->setEnabled(true);

    // The page takes its placeholder's place in the stack and in the window's focus order,
    // where the pages follow each other in catalogue order.
    QWidget* placeholder = source.placeholder;
    {
        const QSignalBlocker blocker(m_pStackedWidget);
        const bool current = m_pStackedWidget->currentIndex() == index;
        m_pStackedWidget->insertWidget(index, page);
        m_pStackedWidget->removeWidget(placeholder);
        if (current)
            m_pStackedWidget->setCurrentIndex(index);
    }
    QWidget* before = placeholder;
    for (QWidget* w : focusWidgets(page)) {
        QWidget::setTabOrder(before, w);
        before = w;
    }
    delete placeholder;
    source.placeholder = nullptr;
    source.page = page;
}

QList<HDRSlider*> HDRPostProcessingDockWidget::RadiusSliders()
{
    BuildAllPages();
    QList<HDRSlider*> sliders;
    for (const SParameterSet& set : m_vParameterSets)
        for (HDRSlider* slider : set.sliders)
            if (slider->m_bIsRadius)
                sliders.append(slider);
    return sliders;
}

void HDRPostProcessingDockWidget::UpdateRadiusRange()
{
    // The pages built later replay the update: a quality applied twice in a row changes
    // nothing the second time, unless a page was added in between.
    const float quality = RZ_UI_GetCalculationQuality();
    const bool added = !m_vPageSources.empty() && m_vPageSources.back().radiusUpdates == m_vRadiusQualities.size();
    if (m_vRadiusQualities.isEmpty() || m_vRadiusQualities.last() != quality || added)
        m_vRadiusQualities.append(quality);
    for (int page = 0; page < PageCount(); ++page)
        if (IsPageBuilt(page))
            for (HDRSlider* slider : m_vParameterSets[size_t(page)].sliders)
                slider->UpdateRadiusRange(quality);
}

// Slots whose work arrives with the side panels (texture picker, blend-mode browser): for
// now they only name themselves on standard output.
