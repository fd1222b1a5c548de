/*
 * Builds the selective painter's mask panel: a fixed-width scroll area holding type buttons, a
 * subtype combo, intensity and layer-effect controls, mask editing buttons and a stack of per-type
 * pages. Choosing a type refills the subtype combo, and picking an entry emits SigSelected with
 * the chosen mask description. Each edit writes into the window's mask container, after which
 * Recalculate lets the painter recompute and emits SigUpdate. Update and UpdateControls read the
 * container back into the widgets. The scroll area remembers its vertical position while disabled
 * and puts it back when the scroll range has not changed.
 */
#include "gui/sepamaskcontrols.h"

#include "gui/hdrpostprocessingdockwidget.h"
#include "gui/kit/GUI_button.h"
#include "runtime/themeicon.h"
#include "gui/kit/GUI_combobox.h"
#include "gui/kit/GUI_slider.h"
#include "gui/kit/GUI_widgetbase.h"
#include "gui/kit/hdrdialogs.h"
#include "gui/kit/shortcutshelper.h"
#include "model/sepabuffer.h"
#include "model/sepapainter.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPixmap>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QVBoxLayout>

using Desc = CSePa_MaskDescription;

// Maps type index 0..3, which are also the type button ids, to the description's type; lookups
// outside the 0..3 loops go through IsTypeIdxValid first.
const CSePa_MaskDescription::EType CSePa_MaskControls::s_pType[4] = {Desc::TYPE_STANDARD, Desc::TYPE_COMPOSITE,
                                                                      Desc::TYPE_TEXTURE, Desc::TYPE_3D};

namespace {

const char* const kContext = "CSePa_MaskControls";

// Keys are translated in the same context the QT_TRANSLATE_NOOP entries use, then wrapped in the
// kit's tooltip format.
QString Tip(const char* key) { return GUI::KitTooltip(QCoreApplication::translate(kContext, key)); }

// With withDisabled the button also gets a second icon whose name has "_disabled" appended;
// without it only the plain icon is set.
GUI::CPushButton* IconButton(QWidget* parent, const char* icon, const char* tip, bool withDisabled = true)
{
    auto* b = new GUI::CPushButton(parent, true);
    b->setFixedSize(30, 30);
    const QString name = QLatin1String(icon);
    if (withDisabled)
        b->SetIcon(NevkoThemeIcon(name), NevkoThemeIcon(name + QStringLiteral("_disabled")));
    else
        b->setIcon(NevkoThemeIcon(name));
    b->setToolTip(Tip(tip));
    return b;
}

// Marks subtype entries in the combo: transparent for an inactive mask, green for an active one.
QIcon SquareIcon(const QColor& colour)
{
    QPixmap pixmap(5, 5);
    pixmap.fill(colour);
    return QIcon(pixmap);
}

// Expands horizontally, pushing the buttons on either side of it towards the row's ends.
QSpacerItem* Stretch() { return new QSpacerItem(1, 1, QSizePolicy::Expanding, QSizePolicy::Minimum); }

}  // namespace

// ---- Scroll area ----------------------------------------------------------------------------

CSePa_ScrollArea::CSePa_ScrollArea(QWidget* parent) : GUI::CScrollArea(parent, true)
{
    ClearVisibleRegion();
    // Any change of the scroll range discards the stored position, because the same value would
    // point elsewhere in content of a different size.
    connect(verticalScrollBar(), &QScrollBar::rangeChanged, this, &CSePa_ScrollArea::VerticalRangeChanged);
}

// Taken when the area is disabled, so the position can be put back afterwards.
void CSePa_ScrollArea::StoreVisibleRegion() { m_iVerticalPos = verticalScrollBar()->value(); }

void CSePa_ScrollArea::RestoreVisibleRegion()
{
    QScrollBar* bar = verticalScrollBar();
    // Nothing happens when no position is stored, when the stored one lies outside the bar's
    // current range, or when the bar already sits there; e.g. a stored 120 with a maximum of 80
    // now is dropped.
    if (!IsVisibleRegionAvailable() || m_iVerticalPos < bar->minimum() || m_iVerticalPos > bar->maximum() ||
        m_iVerticalPos == bar->value())
        return;
    bar->setValue(m_iVerticalPos);
    SePa_Log(QStringLiteral("CSePa_ScrollArea::RestoreVisibleRegion() -> Vertical scroll position restored."));
}

void CSePa_ScrollArea::setEnabled(bool enabled)
{
    // Repeating the current state does nothing, so a second disable does not store the position
    // again.
    if (enabled == isEnabled())
        return;
    if (!enabled)
        StoreVisibleRegion();
    QWidget::setEnabled(enabled);
    // Runs in both directions; right after a disable it finds the bar equal to the value just
    // stored and does nothing unless the change moved the bar.
    RestoreVisibleRegion();
}

void CSePa_ScrollArea::VerticalRangeChanged(int, int) { ClearVisibleRegion(); }

// ---- Type page stack ------------------------------------------------------------------------

CSePa_TypeControlStack::CSePa_TypeControlStack(QWidget* parent) : QStackedWidget(parent)
{
    // Page 0 is an empty page shown while the controls are disabled; the type pages follow at
    // index type + 1.
    auto* placeholder = new QWidget(this);
    placeholder->setObjectName(QStringLiteral("TypeControl"));
    placeholder->setContentsMargins(0, 0, 0, 0);
    addWidget(placeholder);
}

void CSePa_TypeControlStack::ShowCurrentIndex(bool enabled)
{
    // E.g. a stored type index of 2 shows page 3 when enabled, while disabled always means page 0;
    // a page outside the stack, or the one already shown, changes nothing.
    const int page = enabled ? m_iTypeIdx + 1 : 0;
    if (page == currentIndex() || page < 0 || page >= count())
        return;
    setCurrentIndex(page);
    // Only the shown page keeps Maximum vertical policy; the hidden ones are Ignored so their
    // heights do not size the stack, and adjustSize then fits it to the shown page.
    for (int i = 0; i < count(); ++i)
        widget(i)->setSizePolicy(QSizePolicy::MinimumExpanding, i == page ? QSizePolicy::Maximum : QSizePolicy::Ignored);
    adjustSize();
}

void CSePa_TypeControlStack::enterEvent(QEnterEvent*)
{
    // Only the 3D type, index 3, reports the mouse entering and leaving the page.
    if (m_iTypeIdx == 3)
        emit SigEnter();
}

void CSePa_TypeControlStack::leaveEvent(QEvent*)
{
    if (m_iTypeIdx == 3)
        emit SigLeave();
}

// ---- Mask controls --------------------------------------------------------------------------

CSePa_MaskControls::CSePa_MaskControls(ISePa_Window* window, QWidget* parent)
    : CSePa_ControlBase<CSePa_ScrollArea>(window, parent)
{
    // Combo position to standard subtype index, used by MapToSubTypeIdx; e.g. position 1 offers
    // subtype 12 and position 13 offers subtype 6.
    m_StandardOrder = {0, 12, 13, 1, 2, 5, 3, 4, 7, 8, 9, 10, 11, 6};
    m_IconNone = SquareIcon(Qt::transparent);
    m_IconActive = SquareIcon(Qt::green);

    setFixedWidth(350);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // With the vertical bar always shown, its appearing never narrows the room left for the
    // 320-wide box inside the 350-wide area.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setContextMenuPolicy(Qt::NoContextMenu);
    setWidgetResizable(true);
    auto* content = new QWidget(this);
    auto* outer = new QVBoxLayout(content);
    // Fixed-size constraint makes the content take its layout's size, so the area scrolls once the
    // pages grow taller than the view.
    outer->setSizeConstraint(QLayout::SetFixedSize);
    outer->addSpacing(14);
    auto* box = new QGroupBox(tr("Mask control"), content);
    box->setFixedWidth(320);
    outer->addWidget(box);
    auto* layout = new QVBoxLayout(box);
    // The type stack is created last; the slots and showEvent that read it only run after
    // construction.
    CreateTypeSelector(box, layout);
    layout->addSpacing(10);
    CreateMaskSelector(layout);
    CreateMaskControls(layout);
    CreateGeneralControls(layout);
    layout->addSpacing(10);
    CreateTypeControls(box, layout);
    setWidget(content);
}

void CSePa_MaskControls::CreateTypeSelector(QGroupBox* box, QVBoxLayout* layout)
{
    static const char* const icons[] = {"SP_ModeEffects", "SP_ModeComposite", "SP_ModeTexture", "SP_Mode3D"};
    static const char* const tips[] = {QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Type Select Standard"),
                                       QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Type Select Composite"),
                                       QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Type Select Texture"),
                                       QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Type Select 3D")};
    bool usable[4] = {};
    for (int i = 0; i < 4; ++i)
    {
        // A type is usable when it has any enabled subtype; the first usable one becomes
        // m_iInitialType (which must start below 0 for this to pick it), and m_iNumTypes counts
        // the usable ones.
        usable[i] = Desc::sNumEnabled(s_pType[i]) != 0;
        if (usable[i] && m_iInitialType < 0)
            m_iInitialType = i;
        m_iNumTypes += usable[i] ? 1 : 0;
    }
    auto* row = new QHBoxLayout();
    m_pTypeGroup = new QButtonGroup(this);
    m_pTypeGroup->setExclusive(true);
    for (int i = 0; i < 4; ++i)
    {
        auto* b = new QPushButton(box);
        b->setFixedSize(51, 30);
        b->setCheckable(true);
        b->setIcon(NevkoThemeIcon(QLatin1String(icons[i])));
        b->setToolTip(Tip(tips[i]));
        // Buttons show only when at least two types are usable, and never for an unusable type;
        // e.g. with standard and 3D usable, two buttons appear, and with one usable type none do.
        b->setVisible(m_iNumTypes >= 2 && usable[i]);
        m_pTypeGroup->addButton(b, i);
        m_pTypeButtons[i] = b;
        row->addWidget(b);
    }
    row->addStretch();
    // The pressed button's id is its type index; the exclusive group keeps one button checked.
    connect(m_pTypeGroup, &QButtonGroup::idPressed, this, [this](int id) { OnTypeSelected(id); });
    layout->addLayout(row);
}

void CSePa_MaskControls::CreateMaskSelector(QVBoxLayout* layout)
{
    auto* row = new QHBoxLayout();
    m_pActivate = new GUI::CPushButton(this, true);
    m_pActivate->setFixedSize(30, 30);
    m_pActivate->setCheckable(true);
    m_pActivate->setToolTip(Tip("tooltip Selective Painter Window Activate Mask"));
    // A click toggles the checkable button before clicked fires, so OnActivate reads the new state
    // from isChecked.
    connect(m_pActivate, &QPushButton::clicked, this, &CSePa_MaskControls::OnActivate);
    row->addWidget(m_pActivate, 0, Qt::AlignLeft);
    m_pSubTypeSelector = new GUI::CComboBox(this, true);
    m_pSubTypeSelector->setSizeAdjustPolicy(QComboBox::AdjustToContentsOnFirstShow);
    m_pSubTypeSelector->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_pSubTypeSelector->setToolTip(Tip("tooltip Selective Painter Window Subtype Selector"));
    // Signals of this combo are blocked while InitSubTypeSelector refills it; that method calls
    // OnSubTypeSelected once itself.
    connect(m_pSubTypeSelector, &QComboBox::currentIndexChanged, this, &CSePa_MaskControls::OnSubTypeSelected);
    row->addWidget(m_pSubTypeSelector);
    m_pRemove = IconButton(this, "SP_RemoveMask", "tooltip Selective Painter Window Remove Mask", false);
    connect(m_pRemove, &QPushButton::clicked, this, &CSePa_MaskControls::OnRemove);
    row->addWidget(m_pRemove, 0, Qt::AlignRight);
    layout->addLayout(row);
}

void CSePa_MaskControls::CreateMaskControls(QVBoxLayout* layout)
{
    m_pIntensity = new GUI::CSlider(this, tr("Intensity"), QStringLiteral("-"), QStringLiteral("+"));
    m_pIntensity->SetStyleSheet(QStringLiteral("stop:0 #3f3f3f, stop:1 #bfbfbf"));
    m_pIntensity->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Maximum);
    m_pIntensity->setToolTip(Tip("tooltip Selective Painter Window Mask Intensity"));
    // Reset goes to the default intensity, the same value UpdateControls shows when no mask is
    // selected.
    m_pIntensity->SetResetValueFloat(SSePa_MaskBufferParam::sDefaultIntensityRel());
    connect(m_pIntensity, &GUI::CSlider::SigValueChanged, this, &CSePa_MaskControls::OnIntensity);
    layout->addWidget(m_pIntensity);
    m_pLayerFX = new GUI::CComboBox(this, true);
    m_pLayerFX->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    m_pLayerFX->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_pLayerFX->setToolTip(Tip("tooltip Selective Painter Window Layer FX Selector"));
    // Each entry's item data is the layer-effect value written to iLayerFX, and UpdateControls
    // selects the entry by that data rather than by position.
    HDRPostProcessingDockWidget::FillLayerEffectComboBox(m_pLayerFX);
    m_pLayerFX->setMaxVisibleItems(28);
    connect(m_pLayerFX, &QComboBox::currentIndexChanged, this, &CSePa_MaskControls::OnLayerFXSelected);
    layout->addWidget(m_pLayerFX);
}

void CSePa_MaskControls::CreateGeneralControls(QVBoxLayout* layout)
{
    layout->addSpacing(10);
    auto* row1 = new QHBoxLayout();
    m_pUndo = IconButton(this, "SP_Undo", "tooltip Selective Painter Window Undo");
    m_pInvert = IconButton(this, "SP_MaskInvert", "tooltip Selective Painter Window Invert Mask");
    m_pClear = IconButton(this, "SP_MaskClear", "tooltip Selective Painter Window Clear Mask");
    connect(m_pUndo, &QPushButton::clicked, this, &CSePa_MaskControls::OnUndo);
    connect(m_pInvert, &QPushButton::clicked, this, &CSePa_MaskControls::OnInvert);
    connect(m_pClear, &QPushButton::clicked, this, &CSePa_MaskControls::OnClear);
    row1->addWidget(m_pUndo, 0, Qt::AlignLeft);
    row1->addSpacerItem(Stretch());
    row1->addWidget(m_pInvert, 0, Qt::AlignRight);
    row1->addWidget(m_pClear, 0, Qt::AlignRight);
    layout->addLayout(row1);

    static const char* const icons[] = {"SP_ErodeSmall", "SP_ErodeLarge", "SP_DilateSmall",
                                        "SP_DilateLarge", "SP_SmoothLight", "SP_SmoothStrong"};
    static const char* const tips[] = {QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Erode Mask Light"),
                                       QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Erode Mask Strong"),
                                       QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Dilate Mask Light"),
                                       QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Dilate Mask Strong"),
                                       QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Smooth Mask Light"),
                                       QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Smooth Mask Strong")};
    auto* row2 = new QHBoxLayout();
    for (int i = 0; i < 6; ++i)
    {
        // Button i stands for container operation i / 2, odd i being the strong variant; even
        // buttons align right and odd ones left so each pair sits together, with a stretch after
        // the first and second pairs.
        m_pOperations[i] = IconButton(this, icons[i], tips[i]);
        connect(m_pOperations[i], &QPushButton::clicked, this, [this, i] { OnOperation(i); });
        row2->addWidget(m_pOperations[i], 0, i % 2 == 0 ? Qt::AlignRight : Qt::AlignLeft);
        if (i == 1 || i == 3)
            row2->addSpacerItem(Stretch());
    }
    layout->addLayout(row2);

    auto* row3 = new QHBoxLayout();
    m_pCopy = IconButton(this, "SP_MaskCopy", "tooltip Selective Painter Window Copy Mask");
    GUI::CPushButton* paste = IconButton(this, "SP_MaskPaste", "tooltip Selective Painter Window Paste Mask");
    m_pSave = IconButton(this, "SP_save_mask", "tooltip Selective Painter Window Save Mask");
    m_pLoad = IconButton(this, "SP_load_mask", "tooltip Selective Painter Window Load Mask");
    connect(m_pCopy, &QPushButton::clicked, this, &CSePa_MaskControls::OnCopy);
    // This paste button passes mode 0; m_PasteButtons lets UpdateControls enable every paste
    // button from the clipboard state.
    connect(paste, &QPushButton::clicked, this, [this] { OnPaste(0); });
    connect(m_pSave, &QPushButton::clicked, this, &CSePa_MaskControls::OnSave);
    connect(m_pLoad, &QPushButton::clicked, this, &CSePa_MaskControls::OnLoad);
    m_PasteButtons.append(paste);
    row3->addWidget(m_pCopy, 0, Qt::AlignLeft);
    row3->addWidget(paste, 0, Qt::AlignLeft);
    row3->addSpacerItem(Stretch());
    row3->addWidget(m_pSave, 0, Qt::AlignRight);
    row3->addWidget(m_pLoad, 0, Qt::AlignRight);
    layout->addLayout(row3);
}

void CSePa_MaskControls::CreateCommonControls(QVBoxLayout* layout, GUI::CPushButton** button)
{
    // A null out pointer adds nothing.
    if (!button)
        return;
    // The gap only separates the row from controls already on the page; on an empty page the row
    // comes first.
    if (layout->count() > 0)
        layout->addSpacing(20);
    auto* row = new QHBoxLayout();
    *button = IconButton(this, "SP_ToDefault", "tooltip Selective Painter Window Defaults", false);
    connect(*button, &QPushButton::clicked, this, &CSePa_MaskControls::Common_OnDefaults);
    row->addWidget(*button, 0, Qt::AlignLeft);
    row->addStretch();
    layout->addLayout(row);
}

void CSePa_MaskControls::CreateTypeControls(QGroupBox* box, QVBoxLayout* layout)
{
    // The stack already holds the empty page 0, so the four type pages land at indices 1..4.
    m_pTypeStack = new CSePa_TypeControlStack(box);
    m_pTypeStack->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Maximum);
    for (int type = 0; type < 4; ++type)
    {
        auto* page = new QWidget(m_pTypeStack);
        page->setObjectName(QStringLiteral("TypeControl"));
        auto* pageLayout = new QVBoxLayout(page);
        // The composite and texture pages end with their defaults button; the standard page
        // has no controls and the 3D page none at all.
        if (type == 1 || type == 2)
            CreateCommonControls(pageLayout, &m_pDefaults[type - 1]);
        else
            page->setContentsMargins(0, 0, 0, 0);
        m_pTypeStack->addWidget(page);
    }
    layout->addWidget(m_pTypeStack);
}

QString CSePa_MaskControls::SubTypeName(int typeIdx, int subTypeIdx) const
{
    // Returned for an invalid type or subtype index; the standard names are translation keys in
    // this class's context.
    static const QString unknown = QStringLiteral("___UNKNOWN___");
    static const char* const standard[] = {
        QT_TRANSLATE_NOOP("CSePa_MaskControls", "mask_standard_originalblend"),
        QT_TRANSLATE_NOOP("CSePa_MaskControls", "mask_standard_expose_pos"),
        QT_TRANSLATE_NOOP("CSePa_MaskControls", "mask_standard_expose_neg"),
        QT_TRANSLATE_NOOP("CSePa_MaskControls", "mask_standard_colorize_pos"),
        QT_TRANSLATE_NOOP("CSePa_MaskControls", "mask_standard_colorize_neg"),
        QT_TRANSLATE_NOOP("CSePa_MaskControls", "mask_standard_hueshift"),
        QT_TRANSLATE_NOOP("CSePa_MaskControls", "mask_standard_sharpen"),
        QT_TRANSLATE_NOOP("CSePa_MaskControls", "mask_standard_blur"),
        QT_TRANSLATE_NOOP("CSePa_MaskControls", "mask_standard_details_pos"),
        QT_TRANSLATE_NOOP("CSePa_MaskControls", "mask_standard_details_neg"),
        QT_TRANSLATE_NOOP("CSePa_MaskControls", "mask_standard_contrast_pos"),
        QT_TRANSLATE_NOOP("CSePa_MaskControls", "mask_standard_contrast_neg"),
        QT_TRANSLATE_NOOP("CSePa_MaskControls", "mask_standard_redeyes"),
        QT_TRANSLATE_NOOP("CSePa_MaskControls", "mask_standard_beauty")};
    if (!IsTypeIdxValid(typeIdx))
        return unknown;
    const Desc::EType type = s_pType[typeIdx];
    if (type == Desc::TYPE_STANDARD)
        return subTypeIdx >= 0 && subTypeIdx < 14 ? tr(standard[subTypeIdx]) : unknown;
    // Other types turn the index into a subtype of the description, and 3D knows only the depth
    // map.
    const Desc::ESubType sub = Desc::sSubType(type, static_cast<unsigned int>(subTypeIdx));
    if (type == Desc::TYPE_3D)
        return sub == Desc::SUBTYPE_3D_DEPTH_MAP ? tr("mask_3d_depth_map") : unknown;
    const unsigned int position = Desc::sSubTypeIdx(type, sub);
    // Composite and texture entries are numbered from 1 by the subtype's position; SUBTYPE_NONE
    // gives 0. E.g. position 2 in texture yields the key "mask_texture_%1" filled with 3.
    const int number = sub == Desc::SUBTYPE_NONE ? 0 : static_cast<int>(position) + 1;
    return (type == Desc::TYPE_COMPOSITE ? tr("mask_composite_%1") : tr("mask_texture_%1")).arg(number);
}

int CSePa_MaskControls::MapToSubTypeIdx(int typeIdx, int position) const
{
    if (!IsTypeIdxValid(typeIdx))
        return -1;
    if (s_pType[typeIdx] == Desc::TYPE_STANDARD)
        return position >= 0 && position < m_StandardOrder.size() ? m_StandardOrder[position] : -1;
    return position;
}

void CSePa_MaskControls::showEvent(QShowEvent* event)
{
    CSePa_ControlBase<CSePa_ScrollArea>::showEvent(event);
    // On each show the first usable type's button is checked and OnTypeSelected forced, so the
    // panel comes back to that type and its first subtype.
    if (IsTypeIdxValid(m_iInitialType))
    {
        m_pTypeButtons[m_iInitialType]->setChecked(true);
        OnTypeSelected(m_iInitialType, true);
    }
}

void CSePa_MaskControls::OnTypeSelected(int typeIdx, bool force)
{
    // Without force, pressing the type already shown does nothing; force rebuilds the subtype list
    // for the same type.
    if (!IsTypeIdxValid(typeIdx) || (!force && typeIdx == m_pTypeStack->CurrentIndex()))
        return;
    SePa_Log(QStringLiteral("CSePa_MaskControls::OnTypeSelected() -> %1").arg(typeIdx));
    m_pTypeStack->SetCurrentIndex(typeIdx);
    InitSubTypeSelector();
    // A type change emits 0x10, whereas mask edits emit 0x01 and actions that changed no mask emit
    // 0.
    emit SigUpdate(0x10);
}

void CSePa_MaskControls::InitSubTypeSelector()
{
    // Blocked so clearing and refilling do not call OnSubTypeSelected for every entry; it is
    // called once below for the first entry.
    m_pSubTypeSelector->blockSignals(true);
    m_pSubTypeSelector->clear();
    const int typeIdx = m_pTypeStack->CurrentIndex();
    if (IsTypeIdxValid(typeIdx))
    {
        const Desc::EType type = s_pType[typeIdx];
        const int slotCount = Desc::sMaxSubTypes(type);
        // The popup can hold every slot of the type without scrolling, since no more entries than
        // slots are added.
        m_pSubTypeSelector->setMaxVisibleItems(slotCount);
        for (int i = 0; i < slotCount; ++i)
        {
            const int idx = MapToSubTypeIdx(typeIdx, i);
            // Slots without a mapping or with a disabled subtype are skipped, so combo positions
            // and subtype indices can differ; the subtype index travels as item data.
            if (idx < 0 || !Desc::sIsEnabled(type, static_cast<unsigned int>(idx)))
                continue;
            m_pSubTypeSelector->addItem(QIcon(), SubTypeName(typeIdx, idx), static_cast<unsigned int>(idx));
        }
    }
    // An empty list (invalid type or no enabled subtype) selects nothing and emits nothing.
    if (m_pSubTypeSelector->count() > 0)
    {
        m_pSubTypeSelector->setCurrentIndex(0);
        OnSubTypeSelected(0);
    }
    m_pSubTypeSelector->blockSignals(false);
}

void CSePa_MaskControls::OnSubTypeSelected(int comboIdx)
{
    const int typeIdx = m_pTypeStack->CurrentIndex();
    if (!IsTypeIdxValid(typeIdx) || comboIdx < 0 || comboIdx >= m_pSubTypeSelector->count())
        return;
    // The subtype index comes from item data, not the combo position; e.g. the second standard
    // entry holds 12 when subtypes 0 and 12 are enabled.
    const unsigned int idx = m_pSubTypeSelector->itemData(comboIdx).toUInt();
    const CSePa_MaskDescription mask(s_pType[typeIdx], idx);
    SePa_Log(QStringLiteral("CSePa_MaskControls::OnSubTypeSelected() -> Type: %1 - Index: %2").arg(typeIdx).arg(idx));
    emit SigSelected(mask);
    emit SigStopPainting();
}

// ---- State --------------------------------------------------------------------------------

bool CSePa_MaskControls::IsMaskAvailable(const CSePa_MaskDescription&) const
{
    // The container makes every mask its own master.
    return true;
}

bool CSePa_MaskControls::AreControlsEnabled() const
{
    const CSePa_MaskContainer* masks = Masks();
    // Controls are enabled only for a selected mask whose record is active.
    return masks && masks->IsMaskSelected() && masks->GetSelectedMaskBufferParam()->bActive;
}

void CSePa_MaskControls::UpdateSubTypeSelector()
{
    const int typeIdx = m_pTypeStack->CurrentIndex();
    if (!IsTypeIdxValid(typeIdx))
        return;
    // Every entry ends up enabled, since IsMaskAvailable always answers true.
    for (int i = 0; i < m_pSubTypeSelector->count(); ++i)
        m_pSubTypeSelector->EnableEntry(
            i, IsMaskAvailable(CSePa_MaskDescription(s_pType[typeIdx], m_pSubTypeSelector->itemData(i).toUInt())));
}

void CSePa_MaskControls::Update(unsigned int)
{
    const int typeIdx = m_pTypeStack->CurrentIndex();
    const CSePa_MaskContainer* masks = Masks();
    if (IsTypeIdxValid(typeIdx))
        for (int i = 0; i < m_pSubTypeSelector->count(); ++i)
        {
            const CSePa_MaskDescription mask(s_pType[typeIdx], m_pSubTypeSelector->itemData(i).toUInt());
            // IsCreated is checked before GetBufferParam; without a container or before it is
            // created every entry gets the transparent icon.
            const bool active = masks && masks->IsCreated() && masks->GetBufferParam(mask)->bActive;
            m_pSubTypeSelector->setItemIcon(i, active ? m_IconActive : m_IconNone);
        }
    UpdateControls();
    CSePa_ControlBase::Update();
}

void CSePa_MaskControls::UpdateControls()
{
    const CSePa_MaskContainer* masks = Masks();
    const bool selected = masks && masks->IsMaskSelected();
    const SSePa_MaskBufferParam* record = selected ? masks->GetSelectedMaskBufferParam() : nullptr;
    // Each flag builds on the one before: active needs a selected mask's record, occupied also a
    // usable buffer marked occupied, so a null container makes all of them false.
    const bool active = record && record->bActive;
    const TSePa_MaskBuffer* buffer = selected ? masks->AccessSelectedMaskBuffer() : nullptr;
    const bool occupied = active && buffer && buffer->IsUsable() && record->bOccupied;
    const bool enabled = AreControlsEnabled();

    m_pActivate->SetChecked(active, true);
    m_pActivate->setIcon(NevkoThemeIcon(active ? QStringLiteral("SP_MaskActive") : QStringLiteral("SP_MaskInActive")));
    m_pActivate->setEnabled(true);
    // With no record the slider shows the default intensity.
    m_pIntensity->SetValueFloat(record ? record->fIntensityRel : SSePa_MaskBufferParam::sDefaultIntensityRel(), true);
    m_pIntensity->SetEnabled(enabled);
    m_pRemove->setEnabled(active);
    UpdateSubTypeSelector();
    // Disabled controls show the stack's empty page 0.
    m_pTypeStack->ShowCurrentIndex(enabled);
    m_pLayerFX->setEnabled(enabled);
    // With no record the entry whose data is 0 is selected.
    m_pLayerFX->SetCurrentIndexByData(record ? record->iLayerFX : 0, true);
    for (GUI::CPushButton* b : {m_pCopy, m_pClear, m_pSave})
        b->setEnabled(occupied);
    for (GUI::CPushButton* b : m_pOperations)
        b->setEnabled(occupied);
    m_pInvert->setEnabled(active);
    for (GUI::CPushButton* b : m_PasteButtons)
        b->setEnabled(masks && masks->IsClipboardAvailable());
    // active implies a container, so IsUndoAvailable is only called on a non-null one.
    m_pUndo->setEnabled(active && masks->IsUndoAvailable());
    m_pLoad->setEnabled(true);

    // No selection counts as standard: intensity shown, layer effect hidden; 3D hides the
    // intensity and only composite and texture show the layer effect.
    const Desc::EType type = selected ? masks->SelectedMask().Type() : Desc::TYPE_STANDARD;
    m_pIntensity->setVisible(type != Desc::TYPE_3D);
    ShowLayerMethodControls(type == Desc::TYPE_COMPOSITE || type == Desc::TYPE_TEXTURE);
}

void CSePa_MaskControls::ShowLayerMethodControls(bool show) { m_pLayerFX->setVisible(show); }

void CSePa_MaskControls::CreateShortcuts(CShortcutHelper* helper)
{
    // Without a helper no key is bound.
    if (!helper)
        return;
    // The key clicks the undo button, so it obeys the button's enabled state and runs through
    // OnUndo.
    if (QShortcut* s = helper->CreateShortcut(this, QStringLiteral("undo"), CShortcutHelper::eNone))
        connect(s, &QShortcut::activated, m_pUndo, &QAbstractButton::click);
}

// ---- Mask operations ------------------------------------------------------------------------

void CSePa_MaskControls::Recalculate(quint32 flags)
{
    // The painter recomputes with a default brush when the window has one; SigUpdate goes out
    // either way.
    if (CSePa_Painter* painter = m_pWindow ? m_pWindow->Painter() : nullptr)
        painter->CalcResult(SSePa_Brush());
    emit SigUpdate(flags);
}

void CSePa_MaskControls::OnActivate()
{
    CSePa_MaskContainer* masks = Masks();
    if (!masks || !masks->IsMaskSelected())
        return;
    // The click has already toggled the button, so its checked state is the new active flag.
    masks->GetSelectedMaskBufferParam()->bActive = m_pActivate->isChecked();
    Recalculate(0x01);
}

void CSePa_MaskControls::OnIntensity()
{
    CSePa_MaskContainer* masks = Masks();
    if (!masks || !masks->IsMaskSelected())
        return;
    // Stores the slider's relative value for the selected mask only.
    masks->GetSelectedMaskBufferParam()->fIntensityRel = m_pIntensity->GetValueFloat();
    Recalculate(0x01);
}

void CSePa_MaskControls::OnLayerFXSelected(int idx)
{
    CSePa_MaskContainer* masks = Masks();
    // Out-of-range indices, including -1 from a cleared combo, are ignored.
    if (!masks || !masks->IsMaskSelected() || idx < 0 || idx >= m_pLayerFX->count())
        return;
    masks->GetSelectedMaskBufferParam()->iLayerFX = m_pLayerFX->itemData(idx).toInt();
    SePa_Log(QStringLiteral("CSePa_MaskControls::OnLayerFXSelected() -> %1").arg(masks->GetSelectedMaskBufferParam()->iLayerFX));
    Recalculate(0x01);
}

void CSePa_MaskControls::OnRemove()
{
    CSePa_MaskContainer* masks = Masks();
    if (!masks || !masks->IsMaskSelected())
        return;
    // Nothing is removed unless the user confirms the query.
    if (!GUI::SecurityQuery(this, tr("Maske Löschen"), tr("Soll die Maske inklusive aller Einstellungen gelöscht werden?"),
                            tr("Ja"), tr("Nein")))
        return;
    // Undo is emptied first, so the removed content cannot come back through Undo; then the buffer
    // is cleared and both parameter records reset.
    masks->ClearUndo();
    masks->ClearSelectedMask();
    masks->GetSelectedMaskBufferParam()->Reset();
    masks->GetSelectedMaskParam()->Reset();
    Recalculate(0x01);
}

void CSePa_MaskControls::OnUndo()
{
    CSePa_MaskContainer* masks = Masks();
    // A refused undo still emits SigUpdate(0), so the panel refreshes without a recalculation.
    if (masks && masks->CopyUndoToSelectedMask())
        Recalculate(0x01);
    else
        emit SigUpdate(0);
}

void CSePa_MaskControls::OnOperation(int idx)
{
    CSePa_MaskContainer* masks = Masks();
    if (!masks || idx < 0 || idx > 5)
        return;
    // The snapshot is taken before the operation so Undo returns to the state before it; it is
    // taken even if the operation then fails.
    masks->CopySelectedMaskToUndo();
    // E.g. button 5 runs operation 2 with the strong flag true, and button 0 runs operation 0 with
    // it false.
    if (masks->PerformOnSelectedMask(static_cast<CSePa_MaskContainer::EMaskOperations>(idx / 2), idx % 2 == 1))
        Recalculate(0x01);
}

void CSePa_MaskControls::OnInvert()
{
    if (CSePa_MaskContainer* masks = Masks())
    {
        masks->CopySelectedMaskToUndo();
        // Invert recalculates without checking a result.
        masks->InvertSelectedMask();
        Recalculate(0x01);
    }
}

void CSePa_MaskControls::OnClear()
{
    if (CSePa_MaskContainer* masks = Masks())
    {
        masks->CopySelectedMaskToUndo();
        masks->ClearSelectedMask();
        Recalculate(0x01);
    }
}

void CSePa_MaskControls::OnCopy()
{
    // Copying changes no mask, so SigUpdate(0) follows without a recalculation.
    if (CSePa_MaskContainer* masks = Masks())
        masks->CopySelectedMaskToClipboard();
    emit SigUpdate(0);
}

void CSePa_MaskControls::OnPaste(int mode)
{
    CSePa_MaskContainer* masks = Masks();
    if (!masks)
        return;
    masks->CopySelectedMaskToUndo();
    // The int mode is cast to the container's copy mode; the buttons pass 0.
    if (masks->CopyClipboardToSelectedMask(static_cast<CSePa_MaskContainer::ECopyMode>(mode)))
        Recalculate(0x01);
    else
        emit SigUpdate(0);
}

void CSePa_MaskControls::OnSave()
{
    if (CSePa_MaskContainer* masks = Masks())
        masks->SaveSelectedMask();
    emit SigUpdate(0);
}

void CSePa_MaskControls::OnLoad()
{
    CSePa_MaskContainer* masks = Masks();
    if (!masks)
        return;
    masks->CopySelectedMaskToUndo();
    // A failed load recalculates nothing, yet the snapshot taken above remains as the undo state.
    if (masks->LoadToSelectedMask())
        Recalculate(0x01);
    else
        emit SigUpdate(0);
}

void CSePa_MaskControls::Common_OnDefaults()
{
    CSePa_MaskContainer* masks = Masks();
    if (!masks || !masks->IsMaskSelected())
        return;
    // Nothing is reset unless the user confirms.
    if (!GUI::SecurityQuery(this, tr("Einstellungen zurücksetzen"),
                            tr("Sollen die Einstellungen für diesen Bereich wirklich zurückgesetzt werden?"), tr("Ja"),
                            tr("Nein")))
        return;
    // Resets only the selected mask's parameter record to its defaults; the mask buffer stays.
    masks->GetSelectedMaskParam()->SetParamDefaults();
    Recalculate(0x01);
}
