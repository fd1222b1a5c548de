/*
 * Builds the two control rows of the geometry painter and routes their edits to the window's
 * canvas. The top row's three sliders copy the selected shape's roundness, sharpness and strength
 * to and from the canvas. While a slider is dragged the row emits SigUpdate, and on release it
 * emits SigUpdateGeometry. The bottom row's shape buttons call a canvas operation and then emit
 * SigUpdateGeometry, while selection, display mode and the strength menu only emit SigUpdate.
 * Reset and Beenden go straight to the window's slots, and the row's shortcuts start blocked until
 * EnableShortcuts(true) unblocks them.
 */
#include "gui/painters/geometrypaintercontrols.h"

#include "gui/kit/GUI_button.h"
#include "gui/kit/GUI_draw.h"
#include "gui/kit/GUI_widgetbase.h"
#include "gui/kit/hdrslider.h"
#include "gui/kit/shortcutshelper.h"
#include "gui/painters/geometrypainter.h"
#include "gui/views/geometrylabel.h"
#include "kit/helpermath.h"
#include "runtime/themeicon.h"

#include <QAction>
#include <QButtonGroup>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QShortcut>
#include <QSignalMapper>
#include <QSpacerItem>

namespace
{

// Tooltips of both rows, translated in the window's context.
QString Tip(const char* key)
{
    // Translation happens here at call time, so each key must also be marked with
    // QT_TRANSLATE_NOOP in the same "CGeometryPainter" context for the translator to pick it up.
    return GUI::KitTooltip(QCoreApplication::translate("CGeometryPainter", key));
}

// The spacer at both ends of the slider row that keeps the sliders centred.
QSpacerItem* CentringSpacer()
{
    // With a zero base width and MinimumExpanding, the spacers at both ends split the width the
    // sliders leave over equally, which keeps the sliders centred.
    return new QSpacerItem(GUI::AdjustWidth(0), 1, QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
}

// The three display strengths of the strength menu, strongest first.
constexpr float kStrengths[3] = {0.7f, 0.5f, 0.3f};

}  // namespace

// Empty by default, so GeometryContextMenu falls back to QMenu::exec unless a test installs a
// runner.
std::function<QAction*(QMenu& menu, const QPoint& pos)> CGePaBottomControls::s_MenuRun;

// ---- sliders above the canvas ------------------------------------------------------------

CGePaTopControls::CGePaTopControls(CGeometryPainter* window) : GUI::CGlobalSectionFrame(window), m_pWindow(window)
{
    // The layout is installed on this frame first, because CreateControls only adds items to it.
    auto* layout = new QHBoxLayout(this);
    GUI::AdjustLayout(layout);
    CreateControls(layout);
}

HDRSlider* CGePaTopControls::CreateSlider(QHBoxLayout* layout, const QString& title, const QString& left,
                                          const QString& right, const char* tooltipKey)
{
    // The centre value is 0.5, the same value ResetsDialogControls restores. Because
    // m_bEmitWhileDragging is set, controlUpdated keeps arriving during a drag, and each one
    // rewrites the selected shape and re-renders the canvas. controlFinished on release is what
    // reaches the picker.
    auto* slider = new HDRSlider(this, title, left, right, true);
    slider->SetStyleSheet(QStringLiteral("stop:0 #3f3f3f, stop:1 #dfdfdf"));
    slider->setFixedWidth(200);
    slider->SetValueWidth(28);
    slider->SetCenterValueFloat(0.5f);
    slider->m_bEmitWhileDragging = true;
    slider->setToolTip(Tip(tooltipKey));
    layout->addWidget(slider, 0, Qt::AlignHCenter);
    connect(slider, &HDRSlider::controlUpdated, this, &CGePaTopControls::OnSliderControlUpdated);
    connect(slider, &HDRSlider::controlFinished, this, &CGePaTopControls::OnSliderControlFinished);
    return slider;
}

void CGePaTopControls::CreateControls(QHBoxLayout* layout)
{
    // The gap between sliders is 2.6% of the window width, but at least 20 px. For example, a
    // width of 1536 gives round(39.9) = 40, and a width of 600 gives 16, which is raised to 20.
    // The width is read once, when this row is built.
    const int spacing = Helper::MathMax(Helper::MathRound(float(m_pWindow->width()) * 0.026f), 20);
    layout->addSpacerItem(CentringSpacer());
    m_pRoundness = CreateSlider(layout, tr("Rundung"), tr("Raute"), tr("Rechteck"), QT_TRANSLATE_NOOP("CGeometryPainter", "tooltip Geometry Window Exponent"));
    layout->addSpacing(spacing);
    m_pSharpness = CreateSlider(layout, tr("Schärfe"), tr("Weich"), tr("Scharf"), QT_TRANSLATE_NOOP("CGeometryPainter", "tooltip Geometry Window Sharpness"));
    layout->addSpacing(spacing);
    m_pStrength = CreateSlider(layout, tr("Stärke"), tr("Gering"), tr("Hoch"), QT_TRANSLATE_NOOP("CGeometryPainter", "tooltip Geometry Window Intensity"));
    layout->addSpacerItem(CentringSpacer());
}

void CGePaTopControls::Update()
{
    // This only enables or disables the sliders; SyncSliderControls(true) is what puts the shape's
    // values into them.
    const bool selected = m_pWindow->Canvas()->IsGeometrySelected();
    for (HDRSlider* slider : {m_pRoundness, m_pSharpness, m_pStrength})
        slider->SetEnabled(selected);
}

void CGePaTopControls::ResetsDialogControls()
{
    for (HDRSlider* slider : {m_pRoundness, m_pSharpness, m_pStrength})
        slider->SetValueF(0.5f);
}

void CGePaTopControls::SyncSliderControls(bool toSliders)
{
    CGeometryLabel* canvas = m_pWindow->Canvas();
    // Without a selection neither direction acts, so slider movements made while no shape is
    // selected are dropped.
    if (!canvas->IsGeometrySelected())
        return;
    // The shape is copied whole. Going back, only the three slider fields are replaced, and the
    // rest of the shape is written back unchanged.
    SGeometryData data = canvas->GetSelectedData();
    if (toSliders) {
        m_pRoundness->SetValueF(data.fExponent);
        m_pSharpness->SetValueF(data.fSharpness);
        m_pStrength->SetValueF(data.fIntensity);
        return;
    }
    data.fExponent = m_pRoundness->GetValueF();
    data.fSharpness = m_pSharpness->GetValueF();
    data.fIntensity = m_pStrength->GetValueF();
    canvas->SetSelectedData(data);
}

void CGePaTopControls::OnSliderControlUpdated()
{
    // The selected shape changes on the canvas before the re-render is requested, so the canvas
    // draws the new values.
    SyncSliderControls(false);
    emit SigUpdate();
}

void CGePaTopControls::OnSliderControlFinished()
{
    // The final values are synced once more on release, then SigUpdateGeometry carries them to the
    // picker.
    SyncSliderControls(false);
    emit SigUpdateGeometry();
}

// ---- buttons below the canvas ------------------------------------------------------------

CGePaBottomControls::CGePaBottomControls(CGeometryPainter* window)
    : GUI::CGlobalSectionFrame(window), m_pWindow(window)
{
    // The layout is created before the buttons, which CreateControls adds to it.
    auto* layout = new QHBoxLayout(this);
    GUI::AdjustLayout(layout);
    CreateControls(layout);
}

QPushButton* CGePaBottomControls::CreateIconButton(QHBoxLayout* row, QPushButton* button, const char* icon,
                                                   const char* tooltipKey)
{
    // The same button is returned so that callers can keep it. The display buttons are passed in
    // as CContextMenuPushButton and stored by the caller under that type.
    button->setFixedSize(34, 34);
    button->setIconSize(QSize(24, 24));
    button->setIcon(NevkoThemeIcon(QString::fromLatin1(icon)));
    button->setToolTip(Tip(tooltipKey));
    row->addWidget(button, 0, Qt::AlignHCenter);
    return button;
}

void CGePaBottomControls::CreateControls(QHBoxLayout* layout)
{
    layout->addSpacing(9);
    // Reset and Beenden both get stretch 1 and sit at opposite ends, so the nested icon row
    // between them stays centred. Reset connects straight to the window rather than through this
    // row's signals.
    m_pReset = new QPushButton(tr("Reset"), this);
    m_pReset->setFixedSize(212, 34);
    m_pReset->setToolTip(Tip(QT_TRANSLATE_NOOP("CGeometryPainter", "tooltip Geometry Window Reset")));
    layout->addWidget(m_pReset, 1, Qt::AlignLeft);
    connect(m_pReset, &QPushButton::clicked, m_pWindow, &CGeometryPainter::OnReset);

    // The icon buttons live in a nested row that is added between the two wide buttons.
    auto* row = new QHBoxLayout();
    GUI::AdjustLayout(row);
    m_pAddPositive = CreateIconButton(row, new QPushButton(this), "GeometryAddPositive",
                                      QT_TRANSLATE_NOOP("CGeometryPainter", "tooltip Geometry Window Add Positive"));
    m_pAddNegative = CreateIconButton(row, new QPushButton(this), "GeometryAddNegative",
                                      QT_TRANSLATE_NOOP("CGeometryPainter", "tooltip Geometry Window Add Negative"));
    row->addSpacing(GUI::AdjustWidth(10));
    m_pInvertSelected = CreateIconButton(row, new QPushButton(this), "GeometryInvert",
                                         QT_TRANSLATE_NOOP("CGeometryPainter", "tooltip Geometry Window Invert Selected"));
    m_pDuplicate = CreateIconButton(row, new QPushButton(this), "GeometryDuplicate",
                                    QT_TRANSLATE_NOOP("CGeometryPainter", "tooltip Geometry Window Duplicate Selected"));
    m_pDelete = CreateIconButton(row, new QPushButton(this), "GeometrySingleDelete",
                                 QT_TRANSLATE_NOOP("CGeometryPainter", "tooltip Geometry Window Delete Selected"));
    row->addSpacing(GUI::AdjustWidth(10));
    m_pInvertAll =
        CreateIconButton(row, new QPushButton(this), "GeometryInvertAll", QT_TRANSLATE_NOOP("CGeometryPainter", "tooltip Geometry Window Invert All"));
    row->addSpacing(GUI::AdjustWidth(50));

    static const char* const kDisplayIcons[3] = {"GeometryShowNone", "GeometryShowSingle", "GeometryShowAll"};
    static const char* const kDisplayTips[3] = {QT_TRANSLATE_NOOP("CGeometryPainter", "tooltip Geometry Window Display Geometries None"),
                                                QT_TRANSLATE_NOOP("CGeometryPainter", "tooltip Geometry Window Display Geometries Single"),
                                                QT_TRANSLATE_NOOP("CGeometryPainter", "tooltip Geometry Window Display Geometries All")};
    // The group is exclusive, so exactly one display button stays checked once one has been set.
    m_pDisplayGroup = new QButtonGroup(this);
    m_pDisplayGroup->setExclusive(true);
    for (int id = 0; id < 3; ++id) {
        auto* button = new GUI::CContextMenuPushButton(this);
        button->setCheckable(true);
        // The 'none' button gets context-menu id -1 and the other two get 0. OnContextmenu opens
        // the strength menu only for id 0, so the 'none' button never opens it.
        button->SetContextMenuId(id == 0 ? -1 : 0);
        button->SetCheckedOnly(true);
        CreateIconButton(row, button, kDisplayIcons[id], kDisplayTips[id]);
        // Each group id equals the loop index, which equals the EDisplayMode value, so
        // OnDisplayGeometriesChanged receives a mode number directly.
        m_pDisplayGroup->addButton(button, id);
        connect(button, &GUI::CContextMenuPushButton::SigContextMenu, this, &CGePaBottomControls::OnContextmenu);
        m_pDisplay[id] = button;
    }
    // idPressed fires on press, and also when a shortcut calls click() on a button.
    connect(m_pDisplayGroup, &QButtonGroup::idPressed, this, &CGePaBottomControls::OnDisplayGeometriesChanged);
    row->addSpacing(GUI::AdjustWidth(50));

    m_pSelectNext = CreateIconButton(row, new QPushButton(this), "GeometrySelectNext",
                                     QT_TRANSLATE_NOOP("CGeometryPainter", "tooltip Geometry Window Select Next Geometry"));
    m_pSelectPrevious = CreateIconButton(row, new QPushButton(this), "GeometrySelectPrevious",
                                         QT_TRANSLATE_NOOP("CGeometryPainter", "tooltip Geometry Window Select Previous Geometry"));
    // Next maps to 1 and previous to 0, which matches OnSelectOther, where any non-zero value
    // means next.
    auto* mapper = new QSignalMapper(this);
    mapper->setMapping(m_pSelectNext, 1);
    mapper->setMapping(m_pSelectPrevious, 0);
    connect(m_pSelectNext, &QPushButton::clicked, mapper, qOverload<>(&QSignalMapper::map));
    connect(m_pSelectPrevious, &QPushButton::clicked, mapper, qOverload<>(&QSignalMapper::map));
    connect(mapper, &QSignalMapper::mappedInt, this, &CGePaBottomControls::OnSelectOther);
    layout->addLayout(row);

    connect(m_pAddPositive, &QPushButton::clicked, this, &CGePaBottomControls::OnAddPos);
    connect(m_pAddNegative, &QPushButton::clicked, this, &CGePaBottomControls::OnAddNeg);
    connect(m_pInvertSelected, &QPushButton::clicked, this, &CGePaBottomControls::OnInvertSelected);
    connect(m_pDuplicate, &QPushButton::clicked, this, &CGePaBottomControls::OnDuplicateSelected);
    connect(m_pDelete, &QPushButton::clicked, this, &CGePaBottomControls::OnDeleteSelected);
    connect(m_pInvertAll, &QPushButton::clicked, this, &CGePaBottomControls::OnInvertAll);

    m_pFinish = new QPushButton(tr("Beenden"), this);
    m_pFinish->setFixedSize(212, 34);
    m_pFinish->setToolTip(Tip(QT_TRANSLATE_NOOP("CGeometryPainter", "tooltip Geometry Window Beenden")));
    layout->addWidget(m_pFinish, 1, Qt::AlignRight);
    // Beenden goes straight to the window's finish slot, just as Reset goes to its reset slot.
    connect(m_pFinish, &QPushButton::clicked, m_pWindow, &CGeometryPainter::OnFinish);
    layout->addSpacing(9);
}

void CGePaBottomControls::Update()
{
    const CGeometryLabel* canvas = m_pWindow->Canvas();
    // Reset and invert-all follow IsGeometryInUse, and the add buttons follow IsGeometryUnused.
    // Invert and delete need a selection, while duplicate needs both a selection and what the add
    // buttons need. Next and previous need at least two shapes.
    const bool inUse = canvas->IsGeometryInUse();
    const bool free = canvas->IsGeometryUnused();
    const bool selected = canvas->IsGeometrySelected();
    m_pReset->setEnabled(inUse);
    m_pAddPositive->setEnabled(free);
    m_pAddNegative->setEnabled(free);
    m_pInvertSelected->setEnabled(selected);
    m_pDelete->setEnabled(selected);
    m_pDuplicate->setEnabled(selected && free);
    m_pInvertAll->setEnabled(inUse);
    const bool several = canvas->GetNumGeometries() > 1;
    m_pSelectNext->setEnabled(several);
    m_pSelectPrevious->setEnabled(several);
    // This schedules a repaint of the row so the new enabled states show.
    QWidget::update();
}

void CGePaBottomControls::ResetsDialogControls()
{
    // setChecked does not emit idPressed, so no SigUpdate is sent and the caller must refresh the
    // canvas. m_fDisplayStrength is left as it was.
    m_iDisplayMode = eDISPLAY_NONE;
    m_pDisplay[eDISPLAY_NONE]->setChecked(true);
}

void CGePaBottomControls::AddGeometry(bool positive)
{
    // The new shape goes to the picker at once through SigUpdateGeometry. Update keeps these
    // buttons disabled when IsGeometryUnused is false.
    m_pWindow->Canvas()->AddGeometry(positive);
    emit SigUpdateGeometry();
}

void CGePaBottomControls::OnAddPos() { AddGeometry(true); }

void CGePaBottomControls::OnAddNeg() { AddGeometry(false); }

void CGePaBottomControls::OnInvertSelected()
{
    m_pWindow->Canvas()->InvertSelectedGeometry();
    emit SigUpdateGeometry();
}

void CGePaBottomControls::OnDuplicateSelected()
{
    m_pWindow->Canvas()->DuplicateSelectedGeometry();
    emit SigUpdateGeometry();
}

void CGePaBottomControls::OnDeleteSelected()
{
    m_pWindow->Canvas()->DeleteSelectedGeometry();
    emit SigUpdateGeometry();
}

void CGePaBottomControls::OnInvertAll()
{
    m_pWindow->Canvas()->InvertAll();
    emit SigUpdateGeometry();
}

void CGePaBottomControls::OnSelectOther(int iMode)
{
    // Changing the selection alters only which shape is edited, not the operator, so a re-render
    // is enough.
    m_pWindow->Canvas()->SelectOther(iMode != 0);
    emit SigUpdate();
}

void CGePaBottomControls::OnDisplayGeometriesChanged(int iButtonId)
{
    // Any id other than 1 or 2 falls back to none, so m_iDisplayMode always stays in the range 0
    // to 2.
    m_iDisplayMode = iButtonId == eDISPLAY_SELECTED ? eDISPLAY_SELECTED
                     : iButtonId == eDISPLAY_ALL    ? eDISPLAY_ALL
                                                    : eDISPLAY_NONE;
    emit SigUpdate();
}

void CGePaBottomControls::OnContextmenu(int iId, const QPoint& rPos)
{
    // Only buttons that were given context-menu id 0 (selected and all) open the strength menu.
    if (iId == 0)
        GeometryContextMenu(rPos);
}

void CGePaBottomControls::GeometryContextMenu(const QPoint& rPos)
{
    QMenu menu(this);
    // Each action's data holds its index into kStrengths. The one within 0.1 of the current
    // strength is checked, and since the entries are 0.2 apart at most one matches; the default
    // 0.5 checks the normal entry.
    const QString texts[3] = {tr("Darstellung stark"), tr("Darstellung normal"), tr("Darstellung schwach")};
    for (int i = 0; i < 3; ++i) {
        QAction* action = menu.addAction(texts[i]);
        action->setCheckable(true);
        action->setData(i);
        action->setChecked(Helper::MathAbs(m_fDisplayStrength - kStrengths[i]) < 0.1f);
    }
    // The size is adjusted first so that height() is real. For example, a 90 px menu opened at y =
    // 800 gets its top at 710.
    menu.adjustSize();
    // Opens upward from the pointer.
    const QPoint at(rPos.x(), rPos.y() - menu.height());
    // A null result means the menu was dismissed without a choice.
    QAction* chosen = s_MenuRun ? s_MenuRun(menu, at) : menu.exec(at);
    if (!chosen)
        return;
    const int index = chosen->data().toInt();
    // The data index is range-checked before it indexes kStrengths.
    if (index >= 0 && index < 3) {
        m_fDisplayStrength = kStrengths[index];
        // Strength only changes the canvas's shading, so the picker is not written.
        emit SigUpdate();
    }
}

void CGePaBottomControls::CreateShortcuts(CShortcutHelper* helper)
{
    if (!helper)
        return;
    // The category is set first, so every shortcut created below lands in the "GeometryPainter"
    // group.
    helper->SetCategory(QStringLiteral("GeometryPainter"));
    const auto create = [this, helper](const char* name) {
        // Each shortcut starts blocked and only EnableShortcuts(true) unblocks it. A null from the
        // helper is tolerated everywhere below.
        QShortcut* shortcut = helper->CreateShortcut(this, QString::fromLatin1(name), CShortcutHelper::eNone);
        if (shortcut)
            shortcut->blockSignals(true);
        return shortcut;
    };
    m_pDeleteShortcut = create("deleteSelected");
    // The shortcut clicks the button rather than calling the slot, so it does nothing while Update
    // has the button disabled.
    if (m_pDeleteShortcut)
        connect(m_pDeleteShortcut, &QShortcut::activated, m_pDelete, &QPushButton::click);
    // This is a separate mapper where index 0 is selectPrevious and 1 is selectNext, matching
    // OnSelectOther, where non-zero means next.
    auto* mapper = new QSignalMapper(this);
    connect(mapper, &QSignalMapper::mappedInt, this, &CGePaBottomControls::OnSelectOther);
    static const char* const kSelect[2] = {"selectPrevious", "selectNext"};
    for (int i = 0; i < 2; ++i) {
        m_pSelectShortcuts[i] = create(kSelect[i]);
        if (!m_pSelectShortcuts[i])
            continue;
        mapper->setMapping(m_pSelectShortcuts[i], i);
        connect(m_pSelectShortcuts[i], &QShortcut::activated, mapper, qOverload<>(&QSignalMapper::map));
    }
    static const char* const kDisplay[3] = {"displayNone", "displaySelected", "displayAll"};
    for (int i = 0; i < 3; ++i) {
        m_pDisplayShortcuts[i] = create(kDisplay[i]);
        if (m_pDisplayShortcuts[i])
            connect(m_pDisplayShortcuts[i], &QShortcut::activated, m_pDisplay[i], &QPushButton::click);
    }
    // The flag is set even if some shortcuts came back null, because EnableShortcuts skips nulls.
    m_bShortcutsCreated = true;
}

void CGePaBottomControls::EnableShortcuts(bool on)
{
    // Before CreateShortcuts there is nothing to toggle.
    if (!m_bShortcutsCreated)
        return;
    for (QShortcut* shortcut : {m_pDeleteShortcut, m_pSelectShortcuts[0], m_pSelectShortcuts[1],
                                m_pDisplayShortcuts[0], m_pDisplayShortcuts[1], m_pDisplayShortcuts[2]})
        if (shortcut)
            shortcut->blockSignals(!on);
}
