/*
 * The mask side panel of the selective painter. It is a scroll area holding one group box with a
 * row of type buttons, a sub-type combo, the buttons and sliders that act on the selected mask,
 * and a stack of type pages with the composite-image and texture settings. Each user action writes
 * into the selected mask's records in the container that Masks() returns. Recalculate then has the
 * window's painter rebuild its result and emits SigUpdate with flags. Update(flags) reads those
 * records back into every control's value, icon and enabled state. With the 0x10 bit set, it first
 * rebuilds the thumbnail parameters. Two slider tables tie each page slider to its record field,
 * default and slot, so creating, refreshing and storing a slider all use one definition.
 */
#include "gui/painters/sepamaskcontrols.h"

#include "gui/docks/hdrpostprocessingdockwidget.h"
#include "gui/kit/GUI_button.h"
#include "runtime/themeicon.h"
#include "gui/kit/GUI_combobox.h"
#include "gui/kit/GUI_slider.h"
#include "gui/kit/GUI_widgetbase.h"
#include "gui/kit/hdrdialogs.h"
#include "gui/kit/shortcutshelper.h"
#include "model/imagefileinput.h"
#include "model/sepabuffer.h"
#include "model/sepaimagecontainer.h"
#include "model/sepapainter.h"
#include "runtime/stylesheetcodes.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPixmap>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QVBoxLayout>

#include <climits>

using Desc = CSePa_MaskDescription;

// Maps a type index 0..3 to its mask type. The type buttons, the stack pages (shifted by one for
// the placeholder) and every typeIdx in this file use this order.
const CSePa_MaskDescription::EType CSePa_MaskControls::s_pType[4] = {Desc::TYPE_STANDARD, Desc::TYPE_COMPOSITE,
                                                                      Desc::TYPE_TEXTURE, Desc::TYPE_3D};

namespace {

// The same context string as the QT_TRANSLATE_NOOP markers in the tables, so translate() finds the
// strings extracted from them.
const char* const kContext = "CSePa_MaskControls";

// Translates a tooltip key in this file's context and passes the text through the kit's tooltip
// formatting.
QString Tip(const char* key) { return GUI::KitTooltip(QCoreApplication::translate(kContext, key)); }

// A 30x30 kit button showing a theme icon. With withDisabled, SetIcon also gets the theme icon
// whose name ends in "_disabled"; without it, only the plain icon is set.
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

// A 5x5 single-colour icon. The constructor makes a transparent one and a green one, and Update
// puts one of them in front of each sub-type entry to show whether that mask is active.
QIcon SquareIcon(const QColor& colour)
{
    QPixmap pixmap(5, 5);
    pixmap.fill(colour);
    return QIcon(pixmap);
}

// An expanding spacer that pushes the widgets on either side of it apart within a row.
QSpacerItem* Stretch() { return new QSpacerItem(1, 1, QSizePolicy::Expanding, QSizePolicy::Minimum); }

// One slider of a type page: label, tooltip key, groove gradient, record field, its
// relative default, the slot it reports to and whether a 20-pixel gap stands before it.
struct SPageSlider
{
    const char* label;
    const char* tip;
    const char* groove;
    // Pointer to the float in the mask record that this slider shows and edits.
    // UpdateCompositeControls and UpdateTextureControls read it, and StoreRel writes it.
    float SSePa_MaskParam::*field;
    // Returns the slider's reset value, in the same relative units as the field.
    float (*defaultRel)();
    // The member slot connected to the slider's SigValueChanged when the page is built.
    void (CSePa_MaskControls::*slot)();
    bool gapBefore;
};

// Gradient stops for the slider grooves, handed to CSlider::SetStyleSheet.
const char* const kPlainGroove = "stop:0 #3f3f3f, stop:1 #bfbfbf";
const char* const kScaleGroove =
    "stop:0 #3f3f3f, stop:0.18 #bfbfbf, stop:0.32 #3f3f3f, stop:0.44 #bfbfbf, stop:0.55 #3f3f3f, stop:0.65 #bfbfbf, "
    "stop:0.74 #3f3f3f, stop:0.82 #bfbfbf, stop:0.89 #3f3f3f, stop:0.95 #bfbfbf, stop:1 #3f3f3f";
const char* const kOffsetGroove = "stop:0 #bfbfbf, stop:0.5 #5f5f5f, stop:1 #bfbfbf";

using M = SSePa_MaskParam;
using C = CSePa_MaskControls;

// Composite page sliders in display order. The loops read NUM_COM_SLIDERS entries from this table.
// The COM_* constants that the COM_On slots and the auto-aspect check use must name the same
// positions, or a slot would read a different slider than the one it is connected to.
const SPageSlider kCompositeSliders[] = {
    {QT_TRANSLATE_NOOP("CSePa_MaskControls", "Aspect"),
     QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Composite Image Aspect"), kPlainGroove,
     &M::fCOM_AspectRel, &M::sfCOM_DefaultAspectRel, &C::COM_OnAspect, false},
    {QT_TRANSLATE_NOOP("CSePa_MaskControls", "Zoom"),
     QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Composite Image Zoom"), kPlainGroove,
     &M::fCOM_ZoomRel, &M::sfCOM_DefaultZoomRel, &C::COM_OnZoom, false},
    {QT_TRANSLATE_NOOP("CSePa_MaskControls", "Scroll horizontal"),
     QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Composite Image Scroll Horizontal"),
     kPlainGroove, &M::fCOM_ScrollHRel, &M::sfCOM_DefaultScrollHRel, &C::COM_OnScrollH, false},
    {QT_TRANSLATE_NOOP("CSePa_MaskControls", "Scroll vertical"),
     QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Composite Image Scroll Vertical"),
     kPlainGroove, &M::fCOM_ScrollVRel, &M::sfCOM_DefaultScrollVRel, &C::COM_OnScrollV, false},
    {QT_TRANSLATE_NOOP("CSePa_MaskControls", "Luminance"),
     QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Composite Image Luminance"), kPlainGroove,
     &M::fCOM_LuminanceRel, &M::sfCOM_DefaultLuminanceRel, &C::COM_OnLuminance, false},
};

// Texture page sliders in display order. TXT_OnScale..TXT_OnDistortV call TXT_Store with 0..14 in
// exactly this order, so reordering entries means renumbering those slots. Entries with gapBefore
// set get 20 pixels of space above them, which groups the sliders visually.
const SPageSlider kTextureSliders[] = {
    {QT_TRANSLATE_NOOP("CSePa_MaskControls", "Scale"),
     QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Texture Scale"), kPlainGroove,
     &M::fTXT_ScaleRel, &M::sfTXT_DefaultScaleRel, &C::TXT_OnScale, false},
    {QT_TRANSLATE_NOOP("CSePa_MaskControls", "ScaleH"),
     QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Texture ScaleH"), kScaleGroove,
     &M::fTXT_ScaleHRel, &M::sfTXT_DefaultScaleHRel, &C::TXT_OnScaleH, false},
    {QT_TRANSLATE_NOOP("CSePa_MaskControls", "ScaleV"),
     QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Texture ScaleV"), kScaleGroove,
     &M::fTXT_ScaleVRel, &M::sfTXT_DefaultScaleVRel, &C::TXT_OnScaleV, false},
    {QT_TRANSLATE_NOOP("CSePa_MaskControls", "OffsetH"),
     QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Texture OffsetH"), kOffsetGroove,
     &M::fTXT_OffsetHRel, &M::sfTXT_DefaultOffsetHRel, &C::TXT_OnOffsetH, true},
    {QT_TRANSLATE_NOOP("CSePa_MaskControls", "OffsetV"),
     QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Texture OffsetV"), kOffsetGroove,
     &M::fTXT_OffsetVRel, &M::sfTXT_DefaultOffsetVRel, &C::TXT_OnOffsetV, false},
    {QT_TRANSLATE_NOOP("CSePa_MaskControls", "Luminance"),
     QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Texture Luminance"),
     "stop:0 #2f2f2f, stop:1 #dfdfdf", &M::fTXT_LuminanceRel, &M::sfTXT_DefaultLuminanceRel, &C::TXT_OnLuminance, true},
    {QT_TRANSLATE_NOOP("CSePa_MaskControls", "Contrast"),
     QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Texture Contrast"),
     "stop:0 #1f1f1f, stop:0.49 #6f6f6f, stop:0.51 #8f8f8f, stop:1 #efefef", &M::fTXT_ContrastRel,
     &M::sfTXT_DefaultContrastRel, &C::TXT_OnContrast, false},
    {QT_TRANSLATE_NOOP("CSePa_MaskControls", "GammaR"),
     QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Texture GammaR"),
     "stop:0 #5fafaf, stop:1 #af5f5f", &M::fTXT_GammaRRel, &M::sfTXT_DefaultGammaRRel, &C::TXT_OnGammaR, false},
    {QT_TRANSLATE_NOOP("CSePa_MaskControls", "GammaG"),
     QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Texture GammaG"),
     "stop:0 #af5faf, stop:1 #5faf5f", &M::fTXT_GammaGRel, &M::sfTXT_DefaultGammaGRel, &C::TXT_OnGammaG, false},
    {QT_TRANSLATE_NOOP("CSePa_MaskControls", "GammaB"),
     QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Texture GammaB"),
     "stop:0 #afaf5f, stop:1 #5f5faf", &M::fTXT_GammaBRel, &M::sfTXT_DefaultGammaBRel, &C::TXT_OnGammaB, false},
    {QT_TRANSLATE_NOOP("CSePa_MaskControls", "Color source"),
     QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Texture Color source"),
     "stop:0 #8f7f7f, stop:0.125 #7f8f7f, stop:0.249 #7f7f8f, stop:0.25 #af7f7f, stop:0.375 #7faf7f, "
     "stop:0.499 #7f7faf, stop:0.5 #cf7f7f, stop:0.625 #7fcf7f, stop:0.749 #7f7fcf, stop:0.75 #ef7f7f, "
     "stop:0.875 #7fef7f, stop:1 #7f7fef",
     &M::fTXT_ColorSourceRel, &M::sfTXT_DefaultColorSourceRel, &C::TXT_OnColorSource, false},
    {QT_TRANSLATE_NOOP("CSePa_MaskControls", "Specularity"),
     QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Texture Specularity"),
     "stop:0 #0f0f0f, stop:0.25 #2f2f2f, stop:0.75 #dfdfdf, stop:1 #efefef", &M::fTXT_SpecularityRel,
     &M::sfTXT_DefaultSpecularityRel, &C::TXT_OnSpecularity, true},
    {QT_TRANSLATE_NOOP("CSePa_MaskControls", "Image structure"),
     QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Texture Image Structure"),
     "stop:0 #7f7f7f, stop:0.11 #7f7f7f, stop:0.111 #6f6f6f, stop:0.22 #6f6f6f, stop:0.221 #8f8f8f, "
     "stop:0.33 #8f8f8f, stop:0.331 #5f5f5f, stop:0.44 #5f5f5f, stop:0.441 #9f9f9f, stop:0.55 #9f9f9f, "
     "stop:0.551 #4f4f4f, stop:0.66 #4f4f4f, stop:0.661 #afafaf, stop:0.77 #afafaf, stop:0.771 #3f3f3f, "
     "stop:0.88 #3f3f3f, stop:0.881 #bfbfbf, stop:1.0 #bfbfbf",
     &M::fTXT_ImageStructureRel, &M::sfTXT_DefaultImageStructureRel, &C::TXT_OnImageStructure, false},
    {QT_TRANSLATE_NOOP("CSePa_MaskControls", "Distortion horizontal"),
     QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Texture Distortion Horizontal"),
     kPlainGroove, &M::fTXT_DistortHRel, &M::sfTXT_DefaultDistortHRel, &C::TXT_OnDistortH, false},
    {QT_TRANSLATE_NOOP("CSePa_MaskControls", "Distortion vertical"),
     QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Texture Distortion Vertical"),
     kPlainGroove, &M::fTXT_DistortVRel, &M::sfTXT_DefaultDistortVRel, &C::TXT_OnDistortV, false},
};
// Keeps the table length equal to the size of m_pTXT_Sliders, which the texture loops index with
// the same i.
static_assert(sizeof(kTextureSliders) / sizeof(kTextureSliders[0]) == CSePa_MaskControls::NUM_TXT_SLIDERS);

// Builds an unconnected slider from a table entry: translated label, "-" and "+" end labels,
// groove gradient, tooltip and reset value. The caller connects d.slot and adds the slider to its
// layout.
GUI::CSlider* PageSlider(QWidget* parent, const SPageSlider& d)
{
    auto* slider = new GUI::CSlider(parent, QCoreApplication::translate(kContext, d.label),
                                    QCoreApplication::translate(kContext, "-"), QCoreApplication::translate(kContext, "+"));
    slider->SetStyleSheet(QLatin1String(d.groove));
    slider->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Maximum);
    slider->setToolTip(Tip(d.tip));
    slider->SetResetValueFloat(d.defaultRel());
    return slider;
}

// Six lowercase hex digits RRGGBB, zero-padded, with alpha masked off. For example, red 0x12,
// green 0x34, blue 0x05 gives "123405". The caller's template already supplies the leading '#'.
QString HexColour(const QColor& c) { return QStringLiteral("%1").arg(c.rgb() & 0xFFFFFFu, 6, 16, QLatin1Char('0')); }

}  // namespace

// ---- Scroll area ----------------------------------------------------------------------------

CSePa_ScrollArea::CSePa_ScrollArea(QWidget* parent) : GUI::CScrollArea(parent, true)
{
    // Starts with no remembered scroll position. Any later change of the vertical range discards
    // it again, because a value stored for content of another height would point somewhere else.
    ClearVisibleRegion();
    // The range changes whenever the content height changes, for example when another type page is
    // shown.
    connect(verticalScrollBar(), &QScrollBar::rangeChanged, this, &CSePa_ScrollArea::VerticalRangeChanged);
}

// Remembers only the vertical position; this area never scrolls horizontally.
void CSePa_ScrollArea::StoreVisibleRegion() { m_iVerticalPos = verticalScrollBar()->value(); }

void CSePa_ScrollArea::RestoreVisibleRegion()
{
    QScrollBar* bar = verticalScrollBar();
    // A restore happens only when a position is stored, it still lies inside the scroll bar's
    // current range, and it differs from the current value.
    if (!IsVisibleRegionAvailable() || m_iVerticalPos < bar->minimum() || m_iVerticalPos > bar->maximum() ||
        m_iVerticalPos == bar->value())
        return;
    bar->setValue(m_iVerticalPos);
    SePa_Log(QStringLiteral("CSePa_ScrollArea::RestoreVisibleRegion() -> Vertical scroll position restored."));
}

// QWidget::setEnabled is not virtual, so this version runs only when it is called through a
// CSePa_ScrollArea pointer or reference. The position is saved before disabling and restored after
// either change, so toggling keeps the view unless the range changed in between.
void CSePa_ScrollArea::setEnabled(bool enabled)
{
    // Calling this with an unchanged state does nothing, so no stored position is overwritten.
    if (enabled == isEnabled())
        return;
    if (!enabled)
        StoreVisibleRegion();
    QWidget::setEnabled(enabled);
    RestoreVisibleRegion();
}

void CSePa_ScrollArea::VerticalRangeChanged(int, int) { ClearVisibleRegion(); }

// ---- Type page stack ------------------------------------------------------------------------

CSePa_TypeControlStack::CSePa_TypeControlStack(QWidget* parent) : QStackedWidget(parent)
{
    // Page 0 is an empty placeholder with no group box, so its SetBackground returns at once. It
    // is shown while the mask controls are disabled, and the real type pages follow at index type
    // + 1.
    auto* placeholder = new CNestedTypeControl(nullptr, this);
    placeholder->setContentsMargins(0, 0, 0, 0);
    addWidget(placeholder);
}

void CSePa_TypeControlStack::ShowCurrentIndex(bool enabled)
{
    // When enabled, shows page type + 1, otherwise the placeholder. For example, the texture type
    // (index 2) enabled shows page 3, and any type disabled shows page 0.
    const int page = enabled ? m_iTypeIdx + 1 : 0;
    // Out-of-range pages are ignored, for example before the type pages have been added.
    if (page == currentIndex() || page < 0 || page >= count())
        return;
    setCurrentIndex(page);
    // QStackedLayout leaves widgets with an Ignored size policy out of its size hint. Only the
    // visible page keeps Maximum, so the stack's height follows that page alone, and adjustSize
    // then shrinks the stack to it.
    for (int i = 0; i < count(); ++i)
        widget(i)->setSizePolicy(QSizePolicy::MinimumExpanding, i == page ? QSizePolicy::Maximum : QSizePolicy::Ignored);
    adjustSize();
}

void CSePa_TypeControlStack::enterEvent(QEnterEvent*)
{
    // Index 3 is the 3D type in s_pType. Entering and leaving are reported only while that type is
    // current.
    if (m_iTypeIdx == 3)
        emit SigEnter();
}

void CSePa_TypeControlStack::leaveEvent(QEvent*)
{
    if (m_iTypeIdx == 3)
        emit SigLeave();
}

CSePa_TypeControlStack::CNestedTypeControl::CNestedTypeControl(QGroupBox* box, QWidget* parent)
    : QWidget(parent), m_pBox(box)
{
    setObjectName(QStringLiteral("TypeControl"));
}

// Gives the colours of the box's vertical gradient at this page's top and bottom edges, so the
// page's own gradient continues the box's background without a visible seam. For example, with top
// 50, height 100 and boxHeight 200, it samples t = 0.25 and t = 0.75, and each colour is then
// darkened by darker(115). The caller ensures boxHeight > 0.
QPair<QColor, QColor> CSePa_TypeControlStack::CNestedTypeControl::sGradient(int top, int height, int boxHeight,
                                                                            unsigned int topColour,
                                                                            unsigned int bottomColour)
{
    const QColor a = QColor::fromRgb(topColour);
    const QColor b = QColor::fromRgb(bottomColour);
    auto at = [&](double t) {
        return QColor::fromRgbF(static_cast<float>(a.redF() + (b.redF() - a.redF()) * t),
                                static_cast<float>(a.greenF() + (b.greenF() - a.greenF()) * t),
                                static_cast<float>(a.blueF() + (b.blueF() - a.blueF()) * t))
            .darker(115);
    };
    return {at(static_cast<double>(top) / boxHeight), at(static_cast<double>(top + height) / boxHeight)};
}

void CSePa_TypeControlStack::CNestedTypeControl::SetBackground()
{
    // Only type pages have a box. The placeholder page keeps its default background.
    if (!m_pBox)
        return;
    // Lays the box out first so its height includes the current page.
    m_pBox->adjustSize();
    const int boxHeight = m_pBox->height();
    if (boxHeight <= 0)
        return;
    // The page's offset inside the box, which selects the part of the box gradient this page
    // covers.
    const int top = mapTo(m_pBox, QPoint(0, 0)).y();
    bool okTop = false, okBottom = false;
    // Both box colours come from expanded style-sheet codes and are parsed as hex. If either fails
    // to parse, the page's style sheet stays as it was.
    const unsigned int topColour = ReplaceStyleSheetCodes(QStringLiteral("STYLE_BOXCOLOR+1"), INT_MAX).toUInt(&okTop, 16);
    const unsigned int bottomColour = ReplaceStyleSheetCodes(QStringLiteral("STYLE_BOXCOLOR"), INT_MAX).toUInt(&okBottom, 16);
    if (!okTop || !okBottom)
        return;
    const QPair<QColor, QColor> colours = sGradient(top, height(), boxHeight, topColour, bottomColour);
    QString sheet = QStringLiteral("#TypeControl { background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 "
                                   "#ColorStart, stop: 1 #ColorEnd); }");
    sheet.replace(QLatin1String("ColorStart"), HexColour(colours.first));
    sheet.replace(QLatin1String("ColorEnd"), HexColour(colours.second));
    // Runs on every resize and show. Comparing first avoids re-polishing the widget when the
    // colours did not change.
    if (styleSheet() != sheet)
        setStyleSheet(sheet);
}

// A new height changes the bottom colour, so the gradient is recomputed.
void CSePa_TypeControlStack::CNestedTypeControl::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    SetBackground();
}

// Position and box height are final only once the page is shown, so the gradient is recomputed
// then too.
void CSePa_TypeControlStack::CNestedTypeControl::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    SetBackground();
}

// ---- Mask controls --------------------------------------------------------------------------

CSePa_MaskControls::CSePa_MaskControls(ISePa_Window* window, QWidget* parent)
    : CSePa_ControlBase<CSePa_ScrollArea>(window, parent)
{
    // Combo position to standard sub-type index. Through SubTypeName's table, the list reads
    // originalblend, redeyes, beauty, expose_pos, expose_neg, hueshift, colorize_pos,
    // colorize_neg, blur, details_pos, details_neg, contrast_pos, contrast_neg, sharpen. Positions
    // from 14 on map to -1 and are skipped.
    m_StandardOrder = {0, 12, 13, 1, 2, 5, 3, 4, 7, 8, 9, 10, 11, 6};
    m_IconNone = SquareIcon(Qt::transparent);
    m_IconActive = SquareIcon(Qt::green);

    // The box is 320 wide inside a 350-wide panel. An always-visible vertical bar keeps the width
    // left for the box the same whether the content overflows or not.
    setFixedWidth(350);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setContextMenuPolicy(Qt::NoContextMenu);
    setWidgetResizable(true);
    auto* content = new QWidget(this);
    auto* outer = new QVBoxLayout(content);
    // The content keeps exactly its layout's size hint, so a taller type page makes the area
    // scroll instead of squeezing the controls.
    outer->setSizeConstraint(QLayout::SetFixedSize);
    outer->addSpacing(14);
    auto* box = new QGroupBox(tr("Mask control"), content);
    box->setFixedWidth(320);
    outer->addWidget(box);
    auto* layout = new QVBoxLayout(box);
    // The creation order is the top-to-bottom order of the rows in the box. CreateTypeControls
    // comes last and ends with Reset, once both thumbnails exist.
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
    // A type is usable when at least one of its sub-types is enabled.
    bool usable[4] = {};
    for (int i = 0; i < 4; ++i)
    {
        usable[i] = Desc::sNumEnabled(s_pType[i]) != 0;
        // The first usable type becomes the initial type, as long as m_iInitialType is still
        // negative.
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
        // With fewer than two usable types, there is nothing to choose, so all type buttons stay
        // hidden.
        b->setVisible(m_iNumTypes >= 2 && usable[i]);
        // The button id is the type index, which idPressed passes on to OnTypeSelected.
        m_pTypeGroup->addButton(b, i);
        m_pTypeButtons[i] = b;
        row->addWidget(b);
    }
    row->addStretch();
    // idPressed fires on mouse press, so the page switches before the button is released.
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
    connect(m_pActivate, &QPushButton::clicked, this, &CSePa_MaskControls::OnActivate);
    row->addWidget(m_pActivate, 0, Qt::AlignLeft);
    m_pSubTypeSelector = new GUI::CComboBox(this, true);
    m_pSubTypeSelector->setSizeAdjustPolicy(QComboBox::AdjustToContentsOnFirstShow);
    m_pSubTypeSelector->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_pSubTypeSelector->setToolTip(Tip("tooltip Selective Painter Window Subtype Selector"));
    // InitSubTypeSelector blocks this signal while it refills the combo and calls the slot once
    // itself.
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
    m_pIntensity->SetResetValueFloat(SSePa_MaskBufferParam::sDefaultIntensityRel());
    connect(m_pIntensity, &GUI::CSlider::SigValueChanged, this, &CSePa_MaskControls::OnIntensity);
    layout->addWidget(m_pIntensity);
    m_pLayerFX = new GUI::CComboBox(this, true);
    m_pLayerFX->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    m_pLayerFX->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_pLayerFX->setToolTip(Tip("tooltip Selective Painter Window Layer FX Selector"));
    // The blend modes are the post-processing dock's; without the dock the list stays empty.
    if (g_pHDRPostProcessingDockWidget)
    {
        g_pHDRPostProcessingDockWidget->FillLayerEffectComboBox(m_pLayerFX);
        // Shows at most 28 blend modes before the popup scrolls.
        m_pLayerFX->setMaxVisibleItems(28);
    }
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
    // Button i runs operation i / 2 (erode, dilate, smooth in icon order), and odd i picks the
    // strong variant. For example, i = 3 is dilate large.
    for (int i = 0; i < 6; ++i)
    {
        m_pOperations[i] = IconButton(this, icons[i], tips[i]);
        connect(m_pOperations[i], &QPushButton::clicked, this, [this, i] { OnOperation(i); });
        // Each pair is aligned towards its partner (even right, odd left), and the stretches after
        // i = 1 and i = 3 separate the three pairs.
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
    // The paste button pastes with copy mode 0. It is kept in m_PasteButtons so UpdateControls can
    // enable every paste button together.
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
    // A null slot means the page gets no defaults button; the standard page passes nullptr.
    if (!button)
        return;
    // The 20-pixel gap is added only when the page already holds other controls.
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
    m_pTypeStack = new CSePa_TypeControlStack(this);
    m_pTypeStack->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Maximum);
    layout->addWidget(m_pTypeStack);
    // Stack pages 1..4 belong to types 0..3. Only composite and texture get controls; standard
    // passes no button, and 3D adds nothing.
    for (int type = 0; type < 4; ++type)
    {
        auto* page = new CSePa_TypeControlStack::CNestedTypeControl(box, m_pTypeStack);
        auto* pageLayout = new QVBoxLayout(page);
        if (type == 1)
            CreateCompositeControls(pageLayout);
        else if (type == 2)
            CreateTextureControls(pageLayout);
        else if (type == 0)
            CreateCommonControls(pageLayout, nullptr);
        // A page with nothing in it gets zero margins, so its selection adds no empty height to
        // the stack.
        if (pageLayout->count() == 0)
            pageLayout->setContentsMargins(0, 0, 0, 0);
        m_pTypeStack->addWidget(page);
    }
    Reset();
}

void CSePa_MaskControls::CreateCompositeControls(QVBoxLayout* layout)
{
    // Created without a parent; adding it to the page's layout reparents it to the page.
    m_pCOM_Thumbnail = new CSePa_Thumbnail(true, nullptr);
    m_pCOM_Thumbnail->SetFixedSize(Helper::CSize(240, 180));
    m_pCOM_Thumbnail->setToolTip(Tip("tooltip Selective Painter Window Composite Image Selector"));
    connect(m_pCOM_Thumbnail, &QPushButton::clicked, this, &CSePa_MaskControls::COM_OnImageClicked);
    layout->addWidget(m_pCOM_Thumbnail, 0, Qt::AlignHCenter);

    auto* row = new QHBoxLayout();
    m_pCOM_Tiling = IconButton(this, "SP_Tiling", "tooltip Selective Painter Window Composite Image Tiling", false);
    m_pCOM_AutoAspect = IconButton(this, "SePa_RatioLock", "tooltip Selective Painter Window Composite Image Auto Aspect", false);
    m_pCOM_FlipX = IconButton(this, "SP_ComposingMirror", "tooltip Selective Painter Window Composite Image Flip Horizontally", false);
    m_pCOM_FlipY = IconButton(this, "SP_ComposingFlip", "tooltip Selective Painter Window Composite Image Flip Vertically", false);
    // Tiling and auto-aspect are on/off states stored in the record. The two flip buttons are
    // one-shot actions on the slot's picture.
    m_pCOM_Tiling->setCheckable(true);
    m_pCOM_AutoAspect->setCheckable(true);
    connect(m_pCOM_Tiling, &QPushButton::clicked, this, &CSePa_MaskControls::COM_OnTiling);
    connect(m_pCOM_AutoAspect, &QPushButton::clicked, this, &CSePa_MaskControls::COM_OnAutoAspect);
    connect(m_pCOM_FlipX, &QPushButton::clicked, this, &CSePa_MaskControls::COM_OnImageFlipX);
    connect(m_pCOM_FlipY, &QPushButton::clicked, this, &CSePa_MaskControls::COM_OnImageFlipY);
    row->addSpacerItem(Stretch());
    row->addWidget(m_pCOM_Tiling, 0, Qt::AlignLeft);
    row->addWidget(m_pCOM_AutoAspect, 0, Qt::AlignLeft);
    row->addSpacing(15);
    row->addWidget(m_pCOM_FlipX, 0, Qt::AlignLeft);
    row->addWidget(m_pCOM_FlipY, 0, Qt::AlignLeft);
    row->addSpacerItem(Stretch());
    layout->addLayout(row, 0);

    for (int i = 0; i < NUM_COM_SLIDERS; ++i)
    {
        const SPageSlider& d = kCompositeSliders[i];
        m_pCOM_Sliders[i] = PageSlider(this, d);
        connect(m_pCOM_Sliders[i], &GUI::CSlider::SigValueChanged, this, d.slot);
        layout->addWidget(m_pCOM_Sliders[i], 0);
    }
    // m_pDefaults[0] belongs to the composite page and m_pDefaults[1] to the texture page.
    CreateCommonControls(layout, &m_pDefaults[0]);
}

void CSePa_MaskControls::CreateTextureControls(QVBoxLayout* layout)
{
    m_pTXT_Thumbnail = new CSePa_Thumbnail(true, nullptr);
    m_pTXT_Thumbnail->SetFixedSize(Helper::CSize(180, 180));
    m_pTXT_Thumbnail->setToolTip(Tip("tooltip Selective Painter Window Texture Selector"));
    connect(m_pTXT_Thumbnail, &QPushButton::clicked, this, &CSePa_MaskControls::TXT_OnTextureClicked);
    layout->addWidget(m_pTXT_Thumbnail, 0, Qt::AlignHCenter);
    for (int i = 0; i < NUM_TXT_SLIDERS; ++i)
    {
        const SPageSlider& d = kTextureSliders[i];
        if (d.gapBefore)
            layout->addSpacing(20);
        m_pTXT_Sliders[i] = PageSlider(this, d);
        connect(m_pTXT_Sliders[i], &GUI::CSlider::SigValueChanged, this, d.slot);
        layout->addWidget(m_pTXT_Sliders[i], 0);
    }
    CreateCommonControls(layout, &m_pDefaults[1]);
}

// Marks both thumbnails stale, clears their parameters and empties the thumbnails if they exist.
// The next Update with 0x10 builds them again.
void CSePa_MaskControls::Reset()
{
    m_bCOM_ThumbnailUpToDate = false;
    m_bTXT_ThumbnailUpToDate = false;
    m_COM_IconParam.Reset();
    m_TXT_IconParam.Reset();
    if (m_pCOM_Thumbnail)
        m_pCOM_Thumbnail->Clear();
    if (m_pTXT_Thumbnail)
        m_pTXT_Thumbnail->Clear();
}

QString CSePa_MaskControls::SubTypeName(int typeIdx, int subTypeIdx) const
{
    // Returned for an invalid type, an out-of-range standard index, or an unknown 3D sub-type.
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
    const Desc::ESubType sub = Desc::sSubType(type, static_cast<unsigned int>(subTypeIdx));
    if (type == Desc::TYPE_3D)
        return sub == Desc::SUBTYPE_3D_DEPTH_MAP ? tr("mask_3d_depth_map") : unknown;
    const unsigned int position = Desc::sSubTypeIdx(type, sub);
    // Composite and texture names carry the 1-based position of the sub-type within its type, or 0
    // for SUBTYPE_NONE. For example, position 2 gives "mask_texture_3".
    const int number = sub == Desc::SUBTYPE_NONE ? 0 : static_cast<int>(position) + 1;
    return (type == Desc::TYPE_COMPOSITE ? tr("mask_composite_%1") : tr("mask_texture_%1")).arg(number);
}

// Turns a combo position into a sub-type index. Only the standard type is reordered, through
// m_StandardOrder; other types map each position to itself, and an invalid type gives -1.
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
    // Every show checks the initial type's button and forces the selection again, so reopening the
    // panel returns to the initial type and refills the sub-type combo.
    if (IsTypeIdxValid(m_iInitialType))
    {
        m_pTypeButtons[m_iInitialType]->setChecked(true);
        OnTypeSelected(m_iInitialType, true);
    }
}

void CSePa_MaskControls::OnTypeSelected(int typeIdx, bool force)
{
    // Reselecting the shown type does nothing unless forced; showEvent forces it so the combo is
    // filled at least once.
    if (!IsTypeIdxValid(typeIdx) || (!force && typeIdx == m_pTypeStack->CurrentIndex()))
        return;
    SePa_Log(QStringLiteral("CSePa_MaskControls::OnTypeSelected() -> %1 - Forced: %2")
                 .arg(typeIdx)
                 .arg(force ? QStringLiteral("Yes") : QStringLiteral("No")));
    // The page must switch first, because InitSubTypeSelector and InitTypeControls both read the
    // type from the stack's current index.
    m_pTypeStack->SetCurrentIndex(typeIdx);
    InitSubTypeSelector();
    InitTypeControls();
    // The 0x10 bit is the one Update checks to rebuild the thumbnail parameters for the new type.
    emit SigUpdate(0x10);
}

void CSePa_MaskControls::InitTypeControls()
{
    const int typeIdx = m_pTypeStack->CurrentIndex();
    if (!IsTypeIdxValid(typeIdx))
        return;
    // Empties the new page's thumbnail until the thumbnail parameters are rebuilt.
    if (s_pType[typeIdx] == Desc::TYPE_COMPOSITE)
        m_pCOM_Thumbnail->Clear();
    else if (s_pType[typeIdx] == Desc::TYPE_TEXTURE)
        m_pTXT_Thumbnail->Clear();
    // The count of enabled layer effects is used only for the log line.
    int selectable = 0;
    for (int i = 0; i < m_pLayerFX->count(); ++i)
        selectable += (m_pLayerFX->model()->flags(m_pLayerFX->model()->index(i, 0)) & Qt::ItemIsEnabled) ? 1 : 0;
    SePa_Log(QStringLiteral("CSePa_MaskControls::InitTypeControls() -> Num available layer FX: %1").arg(selectable));
}

void CSePa_MaskControls::InitSubTypeSelector()
{
    // Blocked so that clear() and addItem() do not call OnSubTypeSelected for each intermediate
    // state.
    m_pSubTypeSelector->blockSignals(true);
    m_pSubTypeSelector->clear();
    const int typeIdx = m_pTypeStack->CurrentIndex();
    if (IsTypeIdxValid(typeIdx))
    {
        const Desc::EType type = s_pType[typeIdx];
        const int slotCount = Desc::sMaxSubTypes(type);
        m_pSubTypeSelector->setMaxVisibleItems(slotCount);
        for (int i = 0; i < slotCount; ++i)
        {
            // Positions that map to no sub-type, or to a disabled one, are left out of the combo.
            const int idx = MapToSubTypeIdx(typeIdx, i);
            if (idx < 0 || !Desc::sIsEnabled(type, static_cast<unsigned int>(idx)))
                continue;
            // Item data holds the sub-type index, not the position. OnSubTypeSelected,
            // UpdateSubTypeSelector and Update all read it back.
            m_pSubTypeSelector->addItem(QIcon(), SubTypeName(typeIdx, idx), static_cast<unsigned int>(idx));
        }
    }
    if (m_pSubTypeSelector->count() > 0)
    {
        m_pSubTypeSelector->setCurrentIndex(0);
        // Called directly because signals are blocked, so the first entry is always announced
        // once. An empty combo announces nothing.
        OnSubTypeSelected(0);
    }
    m_pSubTypeSelector->blockSignals(false);
}

void CSePa_MaskControls::OnSubTypeSelected(int comboIdx)
{
    const int typeIdx = m_pTypeStack->CurrentIndex();
    if (!IsTypeIdxValid(typeIdx) || comboIdx < 0 || comboIdx >= m_pSubTypeSelector->count())
        return;
    const unsigned int idx = m_pSubTypeSelector->itemData(comboIdx).toUInt();
    // The combo index alone is not enough: the mask is named by the current type together with the
    // sub-type index stored in the item.
    const CSePa_MaskDescription mask(s_pType[typeIdx], idx);
    SePa_Log(QStringLiteral("CSePa_MaskControls::OnSubTypeSelected() -> Type: %1 - Index: %2").arg(typeIdx).arg(idx));
    emit SigSelected(mask);
    // Painting is stopped after the selection, so a running stroke does not carry over to the new
    // mask.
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
    // Needs a container, a selected mask, and that mask's buffer record marked active.
    return masks && masks->IsMaskSelected() && masks->GetSelectedMaskBufferParam()->bActive;
}

void CSePa_MaskControls::UpdateSubTypeSelector()
{
    const int typeIdx = m_pTypeStack->CurrentIndex();
    if (!IsTypeIdxValid(typeIdx))
        return;
    // Enables each entry according to IsMaskAvailable, which answers true for every mask.
    for (int i = 0; i < m_pSubTypeSelector->count(); ++i)
        m_pSubTypeSelector->EnableEntry(
            i, IsMaskAvailable(CSePa_MaskDescription(s_pType[typeIdx], m_pSubTypeSelector->itemData(i).toUInt())));
}

void CSePa_MaskControls::Update(unsigned int flags)
{
    const int typeIdx = m_pTypeStack->CurrentIndex();
    const CSePa_MaskContainer* masks = Masks();
    if (IsTypeIdxValid(typeIdx))
        for (int i = 0; i < m_pSubTypeSelector->count(); ++i)
        {
            const CSePa_MaskDescription mask(s_pType[typeIdx], m_pSubTypeSelector->itemData(i).toUInt());
            // An entry is marked active only once the container has been created and that mask's
            // buffer record is active.
            const bool active = masks && masks->IsCreated() && masks->GetBufferParam(mask)->bActive;
            m_pSubTypeSelector->setItemIcon(i, active ? m_IconActive : m_IconNone);
        }
    // The thumbnail parameters are rebuilt before UpdateControls, because the page updates consult
    // them and their up-to-date flags.
    if (flags & 0x10)
    {
        UpdateImageParam();
        UpdateTextureParam();
    }
    UpdateControls();
    CSePa_ControlBase::Update();
}

void CSePa_MaskControls::UpdateControls()
{
    const CSePa_MaskContainer* masks = Masks();
    const bool selected = masks && masks->IsMaskSelected();
    const SSePa_MaskBufferParam* record = selected ? masks->GetSelectedMaskBufferParam() : nullptr;
    const bool active = record && record->bActive;
    const TSePa_MaskBuffer* buffer = selected ? masks->AccessSelectedMaskBuffer() : nullptr;
    // Copy, clear, save and the erode, dilate and smooth operations need an active mask whose
    // buffer is usable and marked occupied. Invert and remove need only an active mask.
    const bool occupied = active && buffer && buffer->IsUsable() && record->bOccupied;
    const bool enabled = AreControlsEnabled();

    m_pActivate->SetChecked(active, true);
    m_pActivate->setIcon(NevkoThemeIcon(active ? QStringLiteral("SP_MaskActive") : QStringLiteral("SP_MaskInActive")));
    // Always enabled, so an inactive mask can be switched on.
    m_pActivate->setEnabled(true);
    // Without a selected mask, the slider shows the default intensity.
    m_pIntensity->SetValueFloat(record ? record->fIntensityRel : SSePa_MaskBufferParam::sDefaultIntensityRel(), true);
    m_pIntensity->SetEnabled(enabled);
    m_pRemove->setEnabled(active);
    UpdateSubTypeSelector();
    // A disabled state shows the empty placeholder page instead of the type's controls.
    m_pTypeStack->ShowCurrentIndex(enabled);
    m_pLayerFX->setEnabled(enabled);
    // The combo is selected by blend-mode data, not by row; 0 is used when no mask is selected.
    m_pLayerFX->SetCurrentIndexByData(record ? record->iLayerFX : 0, true);
    for (GUI::CPushButton* b : {m_pCopy, m_pClear, m_pSave})
        b->setEnabled(occupied);
    for (GUI::CPushButton* b : m_pOperations)
        b->setEnabled(occupied);
    m_pInvert->setEnabled(active);
    for (GUI::CPushButton* b : m_PasteButtons)
        b->setEnabled(masks && masks->IsClipboardAvailable());
    // IsUndoAvailable is reached only when active is true, which requires a record and therefore a
    // non-null container.
    m_pUndo->setEnabled(active && masks->IsUndoAvailable());
    // Loading is always offered, even into an empty mask.
    m_pLoad->setEnabled(true);

    const int typeIdx = m_pTypeStack->CurrentIndex();
    if (!IsTypeIdxValid(typeIdx))
        return;
    const Desc::EType type = s_pType[typeIdx];
    m_pIntensity->setVisible(type != Desc::TYPE_3D);
    // The layer-effect combo is shown only for composite and texture masks.
    ShowLayerMethodControls(type == Desc::TYPE_COMPOSITE || type == Desc::TYPE_TEXTURE);
    if (type == Desc::TYPE_COMPOSITE)
        UpdateCompositeControls();
    else if (type == Desc::TYPE_TEXTURE)
        UpdateTextureControls();
}

// Returns the selected mask's parameters only when that mask is of the given type, otherwise null.
// Every page handler goes through here, so a page never writes into a mask of another type.
SSePa_MaskParam* CSePa_MaskControls::SelectedParamOf(Desc::EType type) const
{
    const CSePa_MaskContainer* masks = Masks();
    if (!masks || !masks->IsMaskSelected() || masks->SelectedMask().Type() != type)
        return nullptr;
    return masks->GetSelectedMaskParam();
}

void CSePa_MaskControls::UpdateCompositeControls()
{
    if (m_COM_IconParam.Image.IsValid())
    {
        // The image is pushed to the thumbnail only once after each parameter rebuild. Later
        // Update calls reuse what is already shown.
        if (!m_bCOM_ThumbnailUpToDate)
        {
            m_pCOM_Thumbnail->SetImage(m_COM_IconParam);
            m_bCOM_ThumbnailUpToDate = true;
        }
    }
    else
        m_pCOM_Thumbnail->Clear();
    const SSePa_MaskParam* param = SelectedParamOf(Desc::TYPE_COMPOSITE);
    // Without a selected composite mask, the sliders show a fresh record's defaults.
    const SSePa_MaskParam fresh(SSePa_ParamBase::PB_TYPE_COMPOSITE, 0u);
    const SSePa_MaskParam& p = param ? *param : fresh;
    for (int i = 0; i < NUM_COM_SLIDERS; ++i)
        m_pCOM_Sliders[i]->SetValueFloat(p.*(kCompositeSliders[i].field), true);
    m_pCOM_Tiling->SetChecked(p.bCOM_Tiling, true);
    m_pCOM_AutoAspect->SetChecked(p.bCOM_AutoAspect, true);

    const bool enabled = AreControlsEnabled();
    // The image-related controls need a loaded picture path, while the thumbnail itself stays
    // clickable so a picture can be chosen.
    const bool imageEnabled = enabled && param && !param->strCOM_ImagePath.isEmpty();
    m_pCOM_Thumbnail->setEnabled(enabled);
    for (int i = 0; i < NUM_COM_SLIDERS; ++i)
        m_pCOM_Sliders[i]->SetEnabled(imageEnabled && (i != COM_ASPECT || !p.bCOM_AutoAspect));
    for (GUI::CPushButton* b : {m_pCOM_Tiling, m_pCOM_AutoAspect, m_pCOM_FlipX, m_pCOM_FlipY})
        b->setEnabled(imageEnabled);
    // Defaults is offered only when the record differs from a fresh composite record.
    m_pDefaults[0]->setEnabled(imageEnabled && p.AreParamModified(fresh));
}

void CSePa_MaskControls::UpdateTextureControls()
{
    // A negative texture index means no texture has been chosen, so the thumbnail is emptied.
    if (m_TXT_IconParam.iTextureIdx < 0)
        m_pTXT_Thumbnail->Clear();
    else if (!m_bTXT_ThumbnailUpToDate)
    {
        m_pTXT_Thumbnail->SetTexture(m_TXT_IconParam);
        m_bTXT_ThumbnailUpToDate = true;
    }
    const SSePa_MaskParam* param = SelectedParamOf(Desc::TYPE_TEXTURE);
    const SSePa_MaskParam fresh(SSePa_ParamBase::PB_TYPE_TEXTURE, 0u);
    const SSePa_MaskParam& p = param ? *param : fresh;
    for (int i = 0; i < NUM_TXT_SLIDERS; ++i)
        m_pTXT_Sliders[i]->SetValueFloat(p.*(kTextureSliders[i].field), true);
    const bool enabled = AreControlsEnabled();
    const bool textureEnabled = enabled && param && param->iTXT_TextureIdx >= 0;
    m_pTXT_Thumbnail->setEnabled(enabled);
    for (GUI::CSlider* slider : m_pTXT_Sliders)
        slider->SetEnabled(textureEnabled);
    // Defaults is offered only when the record differs from a fresh texture record.
    m_pDefaults[1]->setEnabled(textureEnabled && p.AreParamModified(fresh));
}

void CSePa_MaskControls::UpdateImageParam()
{
    // Cleared first, so a missing mask, a wrong type or an empty path all leave an empty
    // thumbnail.
    m_COM_IconParam.Reset();
    const SSePa_MaskParam* param = SelectedParamOf(Desc::TYPE_COMPOSITE);
    if (!param)
        return;
    SePa_Log(QStringLiteral("CSePa_MaskControls::UpdateImageParam()"));
    if (param->strCOM_ImagePath.isEmpty())
        return;
    CSePa_ImageContainer* images = m_pWindow ? m_pWindow->ImageContainer() : nullptr;
    Helper::SImageMetric metric;
    if (images)
    {
        // The selected mask's sub-type index names its composite image slot. The picture's metric
        // is taken only from a usable slot buffer and otherwise stays default-constructed.
        TSePa_ImageBuffer* image = images->AccessCompositeImageBuffer(Masks()->SelectedMask().SubTypeIdx());
        if (image && image->IsUsable())
            metric.Set(image->GetData(), image->GetSize());
    }
    m_COM_IconParam = CSePa_Thumbnail::SIconParam(false, false, -1, metric);
    // Marks the thumbnail stale, so the next UpdateCompositeControls pushes the new image.
    m_bCOM_ThumbnailUpToDate = false;
}

void CSePa_MaskControls::UpdateTextureParam()
{
    m_TXT_IconParam.Reset();
    const SSePa_MaskParam* param = SelectedParamOf(Desc::TYPE_TEXTURE);
    if (!param)
        return;
    SePa_Log(QStringLiteral("CSePa_MaskControls::UpdateTextureParam()"));
    if (param->iTXT_TextureIdx < 0)
        return;
    // The texture thumbnail is described by its index alone, with an empty image metric.
    m_TXT_IconParam = CSePa_Thumbnail::SIconParam(false, false, param->iTXT_TextureIdx, Helper::SImageMetric());
    m_bTXT_ThumbnailUpToDate = false;
}

void CSePa_MaskControls::ShowLayerMethodControls(bool show) { m_pLayerFX->setVisible(show); }

void CSePa_MaskControls::CreateShortcuts(CShortcutHelper* helper)
{
    if (!helper)
        return;
    // QAbstractButton::click does nothing on a disabled button. The shortcut therefore obeys the
    // enabled state that UpdateControls gives m_pUndo.
    if (QShortcut* s = helper->CreateShortcut(this, QStringLiteral("undo"), CShortcutHelper::eNone))
        connect(s, &QShortcut::activated, m_pUndo, &QAbstractButton::click);
}

// ---- Mask operations ------------------------------------------------------------------------

void CSePa_MaskControls::Recalculate(quint32 flags)
{
    if (CSePa_Painter* painter = m_pWindow ? m_pWindow->Painter() : nullptr)
        painter->CalcResult(SSePa_Brush());
    emit SigUpdate(flags);
}

void CSePa_MaskControls::OnActivate()
{
    CSePa_MaskContainer* masks = Masks();
    if (!masks || !masks->IsMaskSelected())
        return;
    // The button's checked state becomes the mask's active flag.
    masks->GetSelectedMaskBufferParam()->bActive = m_pActivate->isChecked();
    Recalculate(0x01);
}

void CSePa_MaskControls::OnIntensity()
{
    CSePa_MaskContainer* masks = Masks();
    if (!masks || !masks->IsMaskSelected())
        return;
    masks->GetSelectedMaskBufferParam()->fIntensityRel = m_pIntensity->GetValueFloat();
    Recalculate(0x01);
}

void CSePa_MaskControls::OnLayerFXSelected(int idx)
{
    CSePa_MaskContainer* masks = Masks();
    if (!masks || !masks->IsMaskSelected() || idx < 0 || idx >= m_pLayerFX->count())
        return;
    // Stores the item's data, the blend-mode id, rather than its row in the combo.
    masks->GetSelectedMaskBufferParam()->iLayerFX = m_pLayerFX->itemData(idx).toInt();
    SePa_Log(QStringLiteral("CSePa_MaskControls::OnLayerFXSelected() -> %1").arg(masks->GetSelectedMaskBufferParam()->iLayerFX));
    Recalculate(0x01);
}

void CSePa_MaskControls::OnRemove()
{
    CSePa_MaskContainer* masks = Masks();
    if (!masks || !masks->IsMaskSelected())
        return;
    // Every mask the container makes is its own master: removing it drops its settings too.
    if (!m_pWindow->AskSafetyQuestion(this, tr("Maske Löschen"),
                                      tr("Soll die Maske inklusive aller Einstellungen gelöscht werden?"), tr("Ja"),
                                      tr("Nein")))
        return;
    // The composite slot picture is removed while the mask's record still names the composite
    // type, since RemoveImage checks that. Then the thumbnails are reset, the undo copy is dropped
    // so the removed mask cannot be restored, and the mask and both records are cleared.
    RemoveImage();
    Reset();
    masks->ClearUndo();
    masks->ClearSelectedMask();
    masks->GetSelectedMaskBufferParam()->Reset();
    masks->GetSelectedMaskParam()->Reset();
    Recalculate(0x01);
}

void CSePa_MaskControls::OnUndo()
{
    CSePa_MaskContainer* masks = Masks();
    // On success the result is recomputed; otherwise only the controls are refreshed with flag 0.
    if (masks && masks->CopyUndoToSelectedMask())
        Recalculate(0x01);
    else
        emit SigUpdate(0);
}

void CSePa_MaskControls::OnOperation(int idx)
{
    CSePa_MaskContainer* masks = Masks();
    // Only indices 0..5 exist; they match the six operation buttons.
    if (!masks || idx < 0 || idx > 5)
        return;
    // The undo copy is taken before the operation, even when the operation then fails.
    masks->CopySelectedMaskToUndo();
    // idx / 2 picks the operation and odd idx the strong variant. For example, idx 4 gives
    // operation 2, light, and idx 5 gives operation 2, strong.
    if (masks->PerformOnSelectedMask(static_cast<CSePa_MaskContainer::EMaskOperations>(idx / 2), idx % 2 == 1))
        Recalculate(0x01);
}

void CSePa_MaskControls::OnInvert()
{
    if (CSePa_MaskContainer* masks = Masks())
    {
        // Invert and clear store an undo copy and always recompute, whatever the mask holds.
        masks->CopySelectedMaskToUndo();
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
    if (CSePa_MaskContainer* masks = Masks())
        masks->CopySelectedMaskToClipboard();
    // The masks are unchanged, but a refresh lets the paste buttons see the new clipboard.
    emit SigUpdate(0);
}

void CSePa_MaskControls::OnPaste(int mode)
{
    CSePa_MaskContainer* masks = Masks();
    if (!masks)
        return;
    // The undo copy is taken before pasting, so an unsuccessful paste still replaces the previous
    // undo copy.
    masks->CopySelectedMaskToUndo();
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
    // A load that does not succeed only refreshes the controls; the undo copy has already been
    // taken.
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
    SePa_Log(QStringLiteral("CSePa_MaskControls::Common_OnDefaults()"));
    if (!m_pWindow->AskSafetyQuestion(this, tr("Einstellungen zurücksetzen"),
                                      tr("Sollen die Einstellungen für diesen Bereich wirklich zurückgesetzt werden?"),
                                      tr("Ja"), tr("Nein")))
        return;
    // Only the mask's own parameters return to their defaults. Active flag, intensity and layer
    // effect live in the buffer record and stay untouched.
    masks->GetSelectedMaskParam()->SetParamDefaults();
    Recalculate(0x01);
}

// ---- Composite page -------------------------------------------------------------------------

void CSePa_MaskControls::StoreRel(Desc::EType type, float SSePa_MaskParam::*field, const GUI::CSlider* slider)
{
    SSePa_MaskParam* param = SelectedParamOf(type);
    if (!param)
        return;
    param->*field = slider->GetValueFloat();
    Recalculate(0x01);
}

// The composite slots name their field explicitly, so each must match the kCompositeSliders entry
// at the same COM_* position.
void CSePa_MaskControls::COM_OnZoom() { StoreRel(Desc::TYPE_COMPOSITE, &M::fCOM_ZoomRel, m_pCOM_Sliders[COM_ZOOM]); }
void CSePa_MaskControls::COM_OnScrollH() { StoreRel(Desc::TYPE_COMPOSITE, &M::fCOM_ScrollHRel, m_pCOM_Sliders[COM_SCROLL_H]); }
void CSePa_MaskControls::COM_OnScrollV() { StoreRel(Desc::TYPE_COMPOSITE, &M::fCOM_ScrollVRel, m_pCOM_Sliders[COM_SCROLL_V]); }
void CSePa_MaskControls::COM_OnLuminance()
{
    StoreRel(Desc::TYPE_COMPOSITE, &M::fCOM_LuminanceRel, m_pCOM_Sliders[COM_LUMINANCE]);
}
void CSePa_MaskControls::COM_OnAspect() { StoreRel(Desc::TYPE_COMPOSITE, &M::fCOM_AspectRel, m_pCOM_Sliders[COM_ASPECT]); }

void CSePa_MaskControls::COM_OnTiling()
{
    if (SSePa_MaskParam* param = SelectedParamOf(Desc::TYPE_COMPOSITE))
    {
        param->bCOM_Tiling = m_pCOM_Tiling->isChecked();
        Recalculate(0x01);
    }
}

void CSePa_MaskControls::COM_OnAutoAspect()
{
    if (SSePa_MaskParam* param = SelectedParamOf(Desc::TYPE_COMPOSITE))
    {
        param->bCOM_AutoAspect = m_pCOM_AutoAspect->isChecked();
        Recalculate(0x01);
    }
}

// 0x11 adds the thumbnail bit to the result rebuild, so the newly loaded picture appears in the
// thumbnail.
void CSePa_MaskControls::COM_OnImageClicked()
{
    if (LoadImage())
        Recalculate(0x11);
}

bool CSePa_MaskControls::LoadImage()
{
    SSePa_MaskParam* param = SelectedParamOf(Desc::TYPE_COMPOSITE);
    CSePa_ImageContainer* images = m_pWindow ? m_pWindow->ImageContainer() : nullptr;
    if (!param || !images)
        return false;
    // An empty path means no file was chosen, and nothing changes.
    const QString path = m_pWindow->AskCompositeImageFile();
    if (path.isEmpty())
        return false;
    TSePa_ImageBuffer* image = images->AccessCompositeImageBuffer(Masks()->SelectedMask().SubTypeIdx());
    if (!image || !image->IsUsable())
        return false;
    // A picture that cannot be loaded keeps the slot's previous path and picture: the
    // record names only what the slot really shows.
    int originalWidth = 0;
    int originalHeight = 0;
    const int result =
        LoadImageToRGB48Buffer(path, image->Width(), image->Height(), image->GetData(), &originalWidth, &originalHeight, true);
    QString outcome;
    switch (result)
    {
    // Maps the loader's result code to a log text; codes not listed here log as unknown.
    case 0: outcome = QStringLiteral("Size: %1 / %2   File: %3").arg(originalWidth).arg(originalHeight).arg(path); break;
    case -8: outcome = QStringLiteral("RZ_NOPATH"); break;
    case -7: outcome = QStringLiteral("RZ_NORESOLUTION"); break;
    case -2: outcome = QStringLiteral("RZ_ZEROPOINTER"); break;
    case -1: outcome = QStringLiteral("RZ_OUTOFMEMORY"); break;
    default: outcome = QStringLiteral("___UNKNOWN___"); break;
    }
    // The Latin-1 round trip turns characters outside Latin-1 in the path into '?', but only in
    // the log.
    SePa_Log(QStringLiteral("CSePa_MaskControls::LoadImage() -> ") + QString::fromLatin1(outcome.toLatin1()));
    if (result != 0)
    {
        m_pWindow->ShowWarning(this, tr("Bild laden"),
                               tr("Das Bild \"%1\" konnte nicht geladen werden.").arg(QFileInfo(path).fileName()));
        return false;
    }
    // The record is written only after a successful load, and the slot buffer is then marked
    // occupied.
    param->strCOM_ImagePath = path;
    param->iCOM_OriginalWidth = originalWidth;
    param->iCOM_OriginalHeight = originalHeight;
    image->GetParam()->bOccupied = true;
    return true;
}

// Replaces the selected composite slot's picture with a checkerboard. The record's path is not
// touched here; OnRemove resets the record afterwards.
void CSePa_MaskControls::RemoveImage()
{
    CSePa_ImageContainer* images = m_pWindow ? m_pWindow->ImageContainer() : nullptr;
    if (!images || !SelectedParamOf(Desc::TYPE_COMPOSITE))
        return;
    TSePa_ImageBuffer* image = images->AccessCompositeImageBuffer(Masks()->SelectedMask().SubTypeIdx());
    if (!image || !image->IsUsable())
        return;
    SePa_Log(QStringLiteral("CSePa_MaskControls::RemoveImage()"));
    image->SetCheckerboard();
}

void CSePa_MaskControls::FlipImage(bool horizontal)
{
    SePa_Log(horizontal ? QStringLiteral("CSePa_MaskControls::COM_OnImageFlipX()")
                        : QStringLiteral("CSePa_MaskControls::COM_OnImageFlipY()"));
    CSePa_ImageContainer* images = m_pWindow ? m_pWindow->ImageContainer() : nullptr;
    if (!SelectedParamOf(Desc::TYPE_COMPOSITE))
        return;
    if (images && images->IsCreated())
    {
        // Describes just the selected slot, so only that slot's picture is mirrored or flipped.
        const SSePa_BufferDesc only(static_cast<int>(Masks()->SelectedMask().SubTypeIdx()));
        try
        {
            if (horizontal)
                images->tMirror(only);
            else
                images->tFlip(only);
        }
        catch (const std::exception& e)
        {
            // After an exception, the window reports it and nothing is recomputed.
            m_pWindow->ProcessException(e, false);
            return;
        }
    }
    // Also reached when the container is missing or not yet created; then only the result and the
    // thumbnail are refreshed.
    Recalculate(0x11);
}

void CSePa_MaskControls::COM_OnImageFlipX() { FlipImage(true); }
void CSePa_MaskControls::COM_OnImageFlipY() { FlipImage(false); }

// ---- Texture page ---------------------------------------------------------------------------

void CSePa_MaskControls::TXT_Store(int idx)
{
    // Looks up field and slider by the same table position, which ties each TXT_On slot below to
    // its kTextureSliders entry.
    StoreRel(Desc::TYPE_TEXTURE, kTextureSliders[idx].field, m_pTXT_Sliders[idx]);
}

void CSePa_MaskControls::TXT_OnScale() { TXT_Store(0); }
void CSePa_MaskControls::TXT_OnScaleH() { TXT_Store(1); }
void CSePa_MaskControls::TXT_OnScaleV() { TXT_Store(2); }
void CSePa_MaskControls::TXT_OnOffsetH() { TXT_Store(3); }
void CSePa_MaskControls::TXT_OnOffsetV() { TXT_Store(4); }
void CSePa_MaskControls::TXT_OnLuminance() { TXT_Store(5); }
void CSePa_MaskControls::TXT_OnContrast() { TXT_Store(6); }
void CSePa_MaskControls::TXT_OnGammaR() { TXT_Store(7); }
void CSePa_MaskControls::TXT_OnGammaG() { TXT_Store(8); }
void CSePa_MaskControls::TXT_OnGammaB() { TXT_Store(9); }
void CSePa_MaskControls::TXT_OnColorSource() { TXT_Store(10); }
void CSePa_MaskControls::TXT_OnSpecularity() { TXT_Store(11); }
void CSePa_MaskControls::TXT_OnImageStructure() { TXT_Store(12); }
void CSePa_MaskControls::TXT_OnDistortH() { TXT_Store(13); }
void CSePa_MaskControls::TXT_OnDistortV() { TXT_Store(14); }

void CSePa_MaskControls::TXT_OnTextureClicked()
{
    // Emits the current texture index, so whoever handles the signal can start from it. The choice
    // comes back through TXT_OnSelect.
    if (const SSePa_MaskParam* param = SelectedParamOf(Desc::TYPE_TEXTURE))
        emit SigSelectTexture(param->iTXT_TextureIdx);
}

void CSePa_MaskControls::TXT_OnSelect(int textureIdx)
{
    SePa_Log(QStringLiteral("CSePa_MaskControls::TXT_OnSelect() -> Index: %1").arg(textureIdx));
    // The index is stored only for a selected texture mask, but the result is recomputed and the
    // thumbnail refreshed (0x11) either way.
    if (SSePa_MaskParam* param = SelectedParamOf(Desc::TYPE_TEXTURE))
        param->iTXT_TextureIdx = textureIdx;
    Recalculate(0x11);
}
