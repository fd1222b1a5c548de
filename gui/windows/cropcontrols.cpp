/*
 * Builds and drives the three control rows of the crop window. Each row puts its widgets in a
 * horizontal layout made by RowLayout. Every slot writes its change straight into
 * CCropWindow::s_Cropata or calls the window, then emits SigUpdate. The top row's aspect list is
 * filled lazily by SetUpAspectRatios from two tables that share one index, and it remembers which
 * list position holds each offered ratio so SyncData can select that ratio again. The SyncData
 * methods push a record into the widgets, in several places with signals blocked so the change is
 * not written back, and the Reset methods return the widgets to a starting state.
 */
#include "gui/windows/cropcontrols.h"

#include "gui/kit/GUI_button.h"
#include "gui/kit/GUI_combobox.h"
#include "gui/kit/GUI_draw.h"
#include "gui/kit/GUI_lineedit.h"
#include "gui/kit/GUI_widgetbase.h"
#include "gui/windows/cropselection.h"
#include "gui/windows/cropwindow.h"
#include "kit/helpermath.h"
#include "runtime/stylesheetcodes.h"
#include "runtime/themeicon.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QSignalMapper>
#include <QSpacerItem>

#include <cstdio>

namespace
{

// Writes diagnostic text to standard output, one line per call, with an optional number printed in
// %g form.
void Trace(const char* text) { std::printf("%s\n", text); }
void Trace(const char* text, double value) { std::printf("%s%g\n", text, value); }

// Tooltip keys are translated in the context "CCropWindow" and then passed through
// GUI::KitTooltip.
QString Tip(const char* key) { return GUI::KitTooltip(QCoreApplication::translate("CCropWindow", key)); }

QIcon ThemeIcon(const char* name) { return NevkoThemeIcon(QString::fromLatin1(name)); }

// Creates a checkable, fixed-size icon button. The toolkit CPushButton is chosen at compile time
// when it is requested, otherwise a plain QPushButton is made; the parent widget owns the button
// as a QObject child.
template <typename TButton>
TButton* IconButton(QWidget* parent, const char* icon, const char* tooltip, QSize size)
{
    TButton* button;
    if constexpr (std::is_same<TButton, GUI::CPushButton>::value)
        button = new GUI::CPushButton(parent, false);
    else
        button = new QPushButton(parent);
    button->setFixedSize(size);
    button->setCheckable(true);
    button->setIcon(ThemeIcon(icon));
    button->setToolTip(Tip(tooltip));
    return button;
}

// Prepares a row widget that may grow horizontally but keeps a fixed height, and gives it a
// horizontal layout tidied by GUI::AdjustLayout.
QHBoxLayout* RowLayout(QWidget* row)
{
    row->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    auto* layout = new QHBoxLayout(row);
    GUI::AdjustLayout(layout);
    return layout;
}

// The first ratio of each family: a separator goes before it.
bool StartsFamily(CAspectRatio::ERatios ratio)
{
    // SetUpAspectRatios asks this only for ratios it actually lists, so a family gets its
    // separator only if its first member is offered.
    switch (ratio) {
    case CAspectRatio::eRATIO_FOTO_00:
    case CAspectRatio::eRATIO_MITTELFORMAT_00:
    case CAspectRatio::eRATIO_MISC_00:
    case CAspectRatio::eRATIO_PORTRAIT_00:
    case CAspectRatio::eRATIO_DIN_00:
    case CAspectRatio::eRATIO_GOLDEN_RATIO_00:
    case CAspectRatio::eRATIO_POSTCARD_00:
    case CAspectRatio::eRATIO_MONITOR_00:
        return true;
    default:
        return false;
    }
}

}  // namespace

// ---- tables ----------------------------------------------------------------------------

const char* const CCropTopControls::strDESC_SEPARATOR = "___SPACE___";

// Identity table: list order equals enum order, values 0 through 71. It must stay index-aligned
// with pstrASPECT_ITEM_DESC, because SetUpAspectRatios reads both tables with the same index.
const CAspectRatio::ERatios CCropTopControls::peASPECT_ITEM_RATIO[CAspectRatio::kRatioCount] = {
#define R(n) static_cast<CAspectRatio::ERatios>(n)
    R(0),  R(1),  R(2),  R(3),  R(4),  R(5),  R(6),  R(7),  R(8),  R(9),  R(10), R(11),
    R(12), R(13), R(14), R(15), R(16), R(17), R(18), R(19), R(20), R(21), R(22), R(23),
    R(24), R(25), R(26), R(27), R(28), R(29), R(30), R(31), R(32), R(33), R(34), R(35),
    R(36), R(37), R(38), R(39), R(40), R(41), R(42), R(43), R(44), R(45), R(46), R(47),
    R(48), R(49), R(50), R(51), R(52), R(53), R(54), R(55), R(56), R(57), R(58), R(59),
    R(60), R(61), R(62), R(63), R(64), R(65), R(66), R(67), R(68), R(69), R(70), R(71)
#undef R
};

// FOTO stringizes its arguments, so FOTO(10, 7) yields a key whose second part is "(10 x 7)", and
// HOCH appends one more part. The parts are split at strDESC_SEPARATOR, translated, and joined
// with a space.
#define FOTO(a, b) "ItemDesc_Aspect_Foto___SPACE___(" #a " x " #b ")"
#define HOCH "___SPACE___(hoch)"
// Entry i describes peASPECT_ITEM_RATIO[i]. A new ratio needs an entry at the same position in
// both tables.
const char* const CCropTopControls::pstrASPECT_ITEM_DESC[CAspectRatio::kRatioCount] = {
    "ItemDesc_Aspect_Free",
    "ItemDesc_Aspect_Free_AB_Fixed",
    "ItemDesc_Aspect_Free_AB",
    FOTO(10, 7), FOTO(7, 10), FOTO(13, 9), FOTO(9, 13), FOTO(13, 10), FOTO(10, 13),
    FOTO(15, 10), FOTO(10, 15), FOTO(18, 13), FOTO(13, 18), FOTO(19, 13), FOTO(13, 19),
    FOTO(24, 18), FOTO(18, 24), FOTO(30, 20), FOTO(20, 30),
    "ItemDesc_Aspect_Mittelformat_Kleinst",
    "ItemDesc_Aspect_Mittelformat_Kleinst" HOCH,
    "ItemDesc_Aspect_Mittelformat_Klassisch",
    "ItemDesc_Aspect_Mittelformat_Rechteckig",
    "ItemDesc_Aspect_Mittelformat_Rechteckig" HOCH,
    "ItemDesc_Aspect_Mittelformat_Gross",
    "ItemDesc_Aspect_Mittelformat_Gross" HOCH,
    "ItemDesc_Aspect_Pocket_Film",
    "ItemDesc_Aspect_Pocket_Film" HOCH,
    "ItemDesc_Aspect_Instamatic_Filme",
    "ItemDesc_Aspect_Kleinbild_Halbformate",
    "ItemDesc_Aspect_Minox_Filme",
    "ItemDesc_Aspect_Minox_Filme" HOCH,
    "ItemDesc_Aspect_Portraet___SPACE___2:1", "ItemDesc_Aspect_Portraet___SPACE___1:2",
    "ItemDesc_Aspect_Portraet___SPACE___3:2", "ItemDesc_Aspect_Portraet___SPACE___2:3",
    "ItemDesc_Aspect_Portraet___SPACE___4:3", "ItemDesc_Aspect_Portraet___SPACE___3:4",
    "ItemDesc_Aspect_Din_A4", "ItemDesc_Aspect_Din_A4" HOCH,
    "ItemDesc_Aspect_Din_B4", "ItemDesc_Aspect_Din_B4" HOCH,
    "ItemDesc_Aspect_Din_C4", "ItemDesc_Aspect_Din_C4" HOCH,
    "ItemDesc_Aspect_Din_D4", "ItemDesc_Aspect_Din_D4" HOCH,
    "ItemDesc_Aspect_Goldener_Schnitt", "ItemDesc_Aspect_Goldener_Schnitt" HOCH,
    "ItemDesc_Aspect_Postkarte", "ItemDesc_Aspect_Postkarte" HOCH,
    "ItemDesc_Aspect_Postkarte_Gross", "ItemDesc_Aspect_Postkarte_Gross" HOCH,
    "ItemDesc_Aspect_Postkarte_US", "ItemDesc_Aspect_Postkarte_US" HOCH,
    "ItemDesc_Aspect_Postkarte_US_Gross", "ItemDesc_Aspect_Postkarte_US_Gross" HOCH,
    "ItemDesc_Aspect_Monitor___SPACE___3:2", "ItemDesc_Aspect_Monitor___SPACE___2:3" HOCH,
    "ItemDesc_Aspect_Monitor___SPACE___4:3", "ItemDesc_Aspect_Monitor___SPACE___3:4" HOCH,
    "ItemDesc_Aspect_Monitor___SPACE___5:3", "ItemDesc_Aspect_Monitor___SPACE___3:5" HOCH,
    "ItemDesc_Aspect_Monitor___SPACE___5:4", "ItemDesc_Aspect_Monitor___SPACE___4:5" HOCH,
    "ItemDesc_Aspect_Monitor___SPACE___16:9", "ItemDesc_Aspect_Monitor___SPACE___9:16" HOCH,
    "ItemDesc_Aspect_Monitor___SPACE___16:10", "ItemDesc_Aspect_Monitor___SPACE___10:16" HOCH,
    "ItemDesc_Aspect_Monitor___SPACE___17:10", "ItemDesc_Aspect_Monitor___SPACE___10:17" HOCH,
    "ItemDesc_Aspect_Monitor___SPACE___25:16", "ItemDesc_Aspect_Monitor___SPACE___16:25" HOCH,
};
#undef FOTO
#undef HOCH

// ---- top row ---------------------------------------------------------------------------

CCropTopControls::CCropTopControls(CCropWindow* window)
    : GUI::CGlobalSectionFrame(window), m_pWindow(window)
{
    // The layout is created on this widget before any control, so every widget added in
    // CreateControls lands in this row. The list itself stays empty until SetUpAspectRatios runs.
    CreateControls(RowLayout(this));
    m_bListBuilt = false;
}

// A numeric field for one side of the A:B ratio. It shows two decimals and accepts 1 up to
// CAspectRatio::fASPECT_VALUE_MAX, and a zero-size style rule hides its step buttons. Keyboard
// tracking makes valueChanged fire on every keystroke, not only when editing ends.
QDoubleSpinBox* CCropTopControls::CreateValueField(const char* tooltip)
{
    auto* field = new QDoubleSpinBox(this);
    field->setFixedHeight(26);
    field->setDecimals(2);
    field->setRange(1.0, static_cast<double>(CAspectRatio::fASPECT_VALUE_MAX));
    field->setKeyboardTracking(true);
    field->setContextMenuPolicy(Qt::NoContextMenu);
    field->setStyleSheet(QStringLiteral("QDoubleSpinBox::up-button { width: 0px; height: 0px; } "
                                        "QDoubleSpinBox::down-button { width: 0px; height: 0px; }"));
    field->setToolTip(Tip(tooltip));
    return field;
}

void CCropTopControls::CreateControls(QHBoxLayout* layout)
{
    // Expanding spacers at both ends keep the controls centred in the row.
    auto spacer = [] {
        return new QSpacerItem(GUI::AdjustWidth(0), 1, QSizePolicy::MinimumExpanding, QSizePolicy::Minimum);
    };
    layout->addItem(spacer());

    m_pAspectReset = new QPushButton(this);
    m_pAspectReset->setFixedSize(26, 26);
    m_pAspectReset->setIcon(ThemeIcon("CropFormatReset"));
    m_pAspectReset->setToolTip(Tip("tooltip Crop Window Reset Aspect Ratio"));
    connect(m_pAspectReset, &QPushButton::clicked, this, &CCropTopControls::OnAspectReset);
    layout->addWidget(m_pAspectReset);

    // The list's selection drives OnAspectSelected. While SetUpAspectRatios fills the list its
    // signals are blocked, so filling it does not change the aspect.
    m_pAspectList = new GUI::CComboBox(this, false);
    m_pAspectList->setToolTip(Tip("tooltip Crop Window Aspect Ratio"));
    m_pAspectList->setSizeAdjustPolicy(QComboBox::AdjustToContentsOnFirstShow);
    m_pAspectList->setSizePolicy(QSizePolicy::Expanding, m_pAspectList->sizePolicy().verticalPolicy());
    m_pAspectList->setMaxVisibleItems(30);
    connect(m_pAspectList, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &CCropTopControls::OnAspectSelected);
    layout->addWidget(m_pAspectList);

    // The mapper tags each field with its side, 0 for A and 1 for B, so the single slot
    // OnAspectValueChanged knows which value the user edited.
    auto* mapper = new QSignalMapper(this);
    m_pValueA = CreateValueField("tooltip Crop Window Aspect Ratio Value A");
    m_pValueB = CreateValueField("tooltip Crop Window Aspect Ratio Value B");
    mapper->setMapping(m_pValueA, 0);
    mapper->setMapping(m_pValueB, 1);
    for (QDoubleSpinBox* field : {m_pValueA, m_pValueB})
        connect(field, &QDoubleSpinBox::valueChanged, mapper, qOverload<>(&QSignalMapper::map));
    connect(mapper, &QSignalMapper::mappedInt, this, &CCropTopControls::OnAspectValueChanged);
    m_pColon = new QLabel(QStringLiteral(":"), this);
    layout->addWidget(m_pValueA);
    layout->addWidget(m_pColon);
    layout->addWidget(m_pValueB);
    layout->addSpacing(GUI::AdjustWidth(75));

    static const char* const kIcons[4] = {"CropHelplines_None", "CropHelplines_GoldenerSchnitt",
                                          "CropHelplines_Drittel", "CropHelplines_GoldenSpiral"};
    static const char* const kTips[4] = {
        "tooltip Crop Window Helplines None", "tooltip Crop Window Helplines GoldenerSchnitt",
        "tooltip Crop Window Helplines Drittel", "tooltip Crop Window Helplines GoldenSpiral"};
    // Exclusive group whose ids 0 to 3 are the helper kinds handled by OnHelperChanged, 0 meaning
    // none. idPressed fires on a user press but not on setChecked, so checking a button from code
    // leaves the shared record alone.
    m_pHelperGroup = new QButtonGroup(this);
    m_pHelperGroup->setExclusive(true);
    for (int i = 0; i < 4; ++i) {
        m_pHelper[i] = IconButton<GUI::CPushButton>(this, kIcons[i], kTips[i],
                                                    QSize(Helper::MathRound(40.8f), 30));
        m_pHelperGroup->addButton(m_pHelper[i], i);
        layout->addWidget(m_pHelper[i], 0, Qt::AlignHCenter);
    }
    connect(m_pHelperGroup, &QButtonGroup::idPressed, this, &CCropTopControls::OnHelperChanged);
    layout->addSpacing(GUI::AdjustWidth(20));

    // Center and the two flips are independent toggles, each wired to its own slot through
    // toggled. Changing their checked state from code therefore also writes s_Cropata whenever the
    // state really changes.
    m_pCenter = IconButton<GUI::CPushButton>(this, "CropHelpLines_Center", "tooltip Crop Window Center Marking",
                                             QSize(30, 30));
    m_pFlipX = IconButton<GUI::CPushButton>(this, "CropHelplines_flipX",
                                            "tooltip Crop Window Helplines GoldenSpiral FlipX", QSize(30, 30));
    m_pFlipY = IconButton<GUI::CPushButton>(this, "CropHelplines_flipY",
                                            "tooltip Crop Window Helplines GoldenSpiral FlipY", QSize(30, 30));
    connect(m_pCenter, &QPushButton::toggled, this, &CCropTopControls::OnEnableCenter);
    connect(m_pFlipX, &QPushButton::toggled, this, &CCropTopControls::OnHelperFlipX);
    connect(m_pFlipY, &QPushButton::toggled, this, &CCropTopControls::OnHelperFlipY);
    for (QPushButton* button : {m_pCenter, m_pFlipX, m_pFlipY})
        layout->addWidget(button, 0, Qt::AlignLeft);
    layout->addItem(spacer());
}

// Runs only once until Reset(true) clears m_bListBuilt. If the picture is too small for a
// selection, only eRATIO_FREE is offered. m_Ratios and m_RatioEntries grow together, and the
// second holds each ratio's combo index, which differs from its table index because separators
// take list positions.
void CCropTopControls::SetUpAspectRatios()
{
    if (m_bListBuilt)
        return;
    Trace("CCropTopControls::SetUpAspectRatios()");
    const bool large = m_pWindow->Label()->Selection()->IsLargeEnough();
    m_pAspectList->blockSignals(true);
    m_pAspectList->clear();
    m_Ratios.clear();
    m_RatioEntries.clear();
    for (int i = 0; i < CAspectRatio::kRatioCount; ++i) {
        const CAspectRatio::ERatios ratio = peASPECT_ITEM_RATIO[i];
        if (!large && ratio != CAspectRatio::eRATIO_FREE)
            continue;
        // If three ratios precede a family start and a separator goes in before it, that ratio
        // gets combo index 4 while only three ratios come before it in m_Ratios.
        if (StartsFamily(ratio))
            m_pAspectList->insertSeparator(m_pAspectList->count());
        const QString text = GUI::TranslateString(QStringLiteral("CCropTopControls"),
                                                  QString::fromLatin1(pstrASPECT_ITEM_DESC[i]),
                                                  QString::fromLatin1(strDESC_SEPARATOR), QStringLiteral(" "));
        m_pAspectList->addItem(text, QVariant::fromValue(ratio));
        m_Ratios.append(ratio);
        m_RatioEntries.append(m_pAspectList->count() - 1);
    }
    m_pAspectList->blockSignals(false);
    std::printf("CCropTopControls::SetUpAspectRatios(): %d Item(s) available.\n",
                static_cast<int>(m_Ratios.size()));
    // Passing through -1 makes the final call a real index change even when it targets 0, which
    // addItem already made current while signals were blocked. The final index is 1 on a large
    // picture and 0 otherwise.
    m_pAspectList->SetCurrentIndex(-1, true);
    m_pAspectList->SetCurrentIndex(large ? 1 : 0, false);
    m_bListBuilt = true;
}

// Enables the list only on a large-enough picture, and the aspect reset only when the selection
// differs from the default one. Each value field is refreshed under a QSignalBlocker, so showing
// the stored value does not call OnAspectValueChanged back.
void CCropTopControls::UpdateControls(bool moveFocus)
{
    const bool large = m_pWindow->Label()->Selection()->IsLargeEnough();
    m_pAspectList->setEnabled(large);
    m_pAspectReset->setEnabled(large && !m_pWindow->Label()->HasDefaultSelection());
    const CAspectRatio& aspect = CCropWindow::s_Cropata.aspectRatio;
    const bool input = aspect.InputAvailable();
    for (unsigned side = 0; side < 2; ++side) {
        QDoubleSpinBox* field = side == 0 ? m_pValueA : m_pValueB;
        const QSignalBlocker blocker(field);
        if (input) {
            field->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            field->setSpecialValueText(QString());
            field->setValue(static_cast<double>(aspect.GetValue(side)));
        } else {
            // QDoubleSpinBox shows specialValueText when its value equals the minimum, so setting
            // 1.0, the range minimum, displays "----" instead of a number.
            field->setAlignment(Qt::AlignCenter);
            field->setSpecialValueText(QStringLiteral("----"));
            field->setValue(1.0);
        }
        field->setEnabled(input);
    }
    m_pColon->setEnabled(input);
    // The flips apply only to the spiral helper, so they are enabled only while it is chosen.
    const bool spiral = CCropWindow::s_Cropata.eHelper == SCropData::eHELPER_SPIRAL;
    m_pFlipX->setEnabled(spiral);
    m_pFlipY->setEnabled(spiral);
    // Focus moves from a refreshed value field to the list only when the caller asks for it and
    // the list is enabled.
    if (moveFocus && large && (m_pValueA->hasFocus() || m_pValueB->hasFocus()))
        m_pAspectList->setFocus(Qt::OtherFocusReason);
}

// Selects the list entry of the record's ratio if the list was built and the ratio is offered. The
// size check keeps indexOf's result valid as an index into m_RatioEntries.
void CCropTopControls::SyncData(const SCropData& data)
{
    if (!m_Ratios.isEmpty() && m_Ratios.size() == m_RatioEntries.size()) {
        const int at = m_Ratios.indexOf(data.aspectRatio.Get());
        if (at >= 0 && m_RatioEntries[at] < m_pAspectList->count())
            m_pAspectList->SetCurrentIndex(m_RatioEntries[at], true);
    }
    // The helper button is chosen by exact float comparison of fHelperRatio with fixed constants.
    // A record with eHELPER_LINES and any other ratio checks no button, and the previous check
    // stays.
    if (data.eHelper == SCropData::eHELPER_LINES && data.fHelperRatio == 0.38196602f)
        m_pHelper[1]->setChecked(true);
    else if (data.eHelper == SCropData::eHELPER_LINES && data.fHelperRatio == 0.33333334f)
        m_pHelper[2]->setChecked(true);
    else if (data.eHelper == SCropData::eHELPER_SPIRAL)
        m_pHelper[3]->setChecked(true);
    else if (data.eHelper == SCropData::eHELPER_NONE)
        m_pHelper[0]->setChecked(true);
    m_pCenter->SetChecked(data.bCenterEnabled, true);
    m_pFlipX->SetChecked(data.bFlipHelperX, true);
    m_pFlipY->SetChecked(data.bFlipHelperY, true);
    // Ends by resetting the label's selection and requesting an update, so every sync discards the
    // current selection.
    OnAspectReset();
}

// Clearing m_bListBuilt makes the next SetUpAspectRatios rebuild the list. Checking helper 0 does
// not emit idPressed, so s_Cropata's helper fields keep their values, while the other three
// toggles reach their slots when their state changes.
void CCropTopControls::Reset(bool resetAspectList)
{
    if (resetAspectList)
        m_bListBuilt = false;
    m_pHelper[0]->setChecked(true);
    m_pCenter->setChecked(false);
    m_pFlipX->setChecked(false);
    m_pFlipY->setChecked(false);
}

void CCropTopControls::OnAspectReset()
{
    Trace("CCropTopControls::OnAspectReset()");
    // CCropLabel::Reset empties both the selection and the image frame before the update is
    // requested.
    m_pWindow->Label()->Reset();
    emit SigUpdate(3);
}

void CCropTopControls::OnAspectSelected(int index)
{
    Trace("CCropTopControls::OnAspectSelected(): ", index);
    // Index -1 comes from clear() or SetCurrentIndex(-1). It is ignored, as is any index outside
    // the list.
    if (index < 0 || index >= m_pAspectList->count())
        return;
    const QVariant item = m_pAspectList->itemData(index);
    // Items without ratio data, such as separators, fall back to eRATIO_FREE.
    const auto ratio = item.canConvert<CAspectRatio::ERatios>() ? item.value<CAspectRatio::ERatios>()
                                                                 : CAspectRatio::eRATIO_FREE;
    // The ratio goes to the window only if the table offers it.
    for (CAspectRatio::ERatios offered : peASPECT_ITEM_RATIO) {
        if (offered == ratio) {
            m_pWindow->SetAspect(ratio);
            return;
        }
    }
}

// Keeps the edited side and clamps the other so that a/b stays within the selection's ratio
// bounds, rounding it to two decimals. Example: smallest 0.05, largest 20, b is 2 and A is edited
// (which 0) to 50. b is clamped to [50/20, 50/0.05] = [2.5, 1000] and becomes 2.5.
void CCropTopControls::OnAspectValueChanged(int which)
{
    Trace("CCropTopControls::OnAspectValueChanged(): ", which);
    const CCropSelection* selection = m_pWindow->Label()->Selection();
    const float smallest = selection->SmallestRatio(), largest = selection->LargestRatio();
    // The bounds are 1.0 after a selection reset and are derived in SetFrame. Non-positive bounds
    // stop the edit.
    if (smallest <= 0.0f || largest <= 0.0f)
        return;
    float a = static_cast<float>(m_pValueA->value());
    float b = static_cast<float>(m_pValueB->value());
    if (which == 1)
        a = Helper::MathRound(Helper::MathClamp(a, b * smallest, b * largest), 2);
    else if (which == 0)
        b = Helper::MathRound(Helper::MathClamp(b, a / largest, a / smallest), 2);
    else
        return;
    // Typing a value moves the list to entry 2 if it is not there already, before the window
    // receives the pair.
    if (m_pAspectList->currentIndex() != 2)
        m_pAspectList->SetCurrentIndex(2, true);
    m_pWindow->SetAspect(a, b);
}

// Maps group ids to the shared helper kind and ratio. Any id other than 1 to 3 selects no helper,
// with ratio -1.
void CCropTopControls::OnHelperChanged(int id)
{
    Trace("CCropTopControls::OnHelperChanged(): ", id);
    SCropData& data = CCropWindow::s_Cropata;
    switch (id) {
    case 1:
        data.eHelper = SCropData::eHELPER_LINES;
        data.fHelperRatio = CCropWindow::fGOLDEN_RATIO;
        break;
    case 2:
        data.eHelper = SCropData::eHELPER_LINES;
        data.fHelperRatio = CCropWindow::fRULE_OF_THIRDS;
        break;
    case 3:
        data.eHelper = SCropData::eHELPER_SPIRAL;
        data.fHelperRatio = CCropWindow::fGOLDEN_RATIO;
        break;
    default:
        data.eHelper = SCropData::eHELPER_NONE;
        data.fHelperRatio = -1.0f;
        break;
    }
    emit SigUpdate(3);
}

// The three toggle slots each store their flag in s_Cropata and request the same update.
void CCropTopControls::OnEnableCenter(bool on)
{
    Trace("CCropTopControls::OnEnableCenter(): ", on ? 1 : 0);
    CCropWindow::s_Cropata.bCenterEnabled = on;
    emit SigUpdate(3);
}

void CCropTopControls::OnHelperFlipX(bool on)
{
    Trace("CCropTopControls::OnHelperFlipX(): ", on ? 1 : 0);
    CCropWindow::s_Cropata.bFlipHelperX = on;
    emit SigUpdate(3);
}

void CCropTopControls::OnHelperFlipY(bool on)
{
    Trace("CCropTopControls::OnHelperFlipY(): ", on ? 1 : 0);
    CCropWindow::s_Cropata.bFlipHelperY = on;
    emit SigUpdate(3);
}

// ---- caption row -----------------------------------------------------------------------

CCropSubtitleControls::CCropSubtitleControls(CCropWindow* window) : QWidget(window), m_pWindow(window)
{
    CreateControls(RowLayout(this));
    // The caption row is not shown in the series window.
    if (window->Mode() == CCropWindow::eMODE_SERIES)
        hide();
}

void CCropSubtitleControls::CreateControls(QHBoxLayout* layout)
{
    auto* label = new QLabel(QCoreApplication::translate("CCropWindow", "Texteingabe"), this);
    label->setFixedWidth(GUI::AdjustWidth(90));
    layout->addWidget(label, 0, Qt::AlignLeft);

    m_pCaption = new GUI::CLineEdit(GUI::CLineEdit::eFLAG_CLEARBUTTON, QString(), QString(), this);
    // The width is half the window's width at construction time and stays fixed afterwards.
    m_pCaption->setFixedSize(m_pWindow->width() / 2, 30);
    m_pCaption->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_pCaption->setMaxLength(1000);
    m_pCaption->setToolTip(Tip("tooltip Crop Window SubTitle"));
    connect(m_pCaption, &QLineEdit::textChanged, this, &CCropSubtitleControls::OnSubTitleChanged);
    layout->addWidget(m_pCaption, 0, Qt::AlignLeft);
    layout->addStretch();

    m_pBackground = IconButton<GUI::CPushButton>(this, "CropTextBackground", "tooltip Crop Window Background",
                                                 QSize(30, 30));
    m_pBackground->setChecked(false);
    connect(m_pBackground, &QPushButton::toggled, this, &CCropSubtitleControls::OnBackgroundChanged);
    layout->addWidget(m_pBackground, 0, Qt::AlignRight);
    layout->addItem(new QSpacerItem(50, 1, QSizePolicy::Maximum, QSizePolicy::Fixed));

    static const char* const kSizeIcons[3] = {"CropTextSmall", "CropTextMedium", "CropTextLarge"};
    static const char* const kSizeTips[3] = {"tooltip Crop Window Font Small", "tooltip Crop Window Font Normal",
                                             "tooltip Crop Window Font Large"};
    // QButtonGroup is exclusive by default, so at most one size is checked. Ids 0 to 2 are stored
    // as SCropData::ETextSize.
    auto* sizes = new QButtonGroup(this);
    for (int i = 0; i < 3; ++i) {
        m_pSize[i] = IconButton<QPushButton>(this, kSizeIcons[i], kSizeTips[i], QSize(30, 30));
        sizes->addButton(m_pSize[i], i);
        layout->addWidget(m_pSize[i], 0, Qt::AlignRight);
    }
    connect(sizes, &QButtonGroup::idPressed, this, &CCropSubtitleControls::OnSizeChanged);
    layout->addItem(new QSpacerItem(50, 1, QSizePolicy::Maximum, QSizePolicy::Fixed));

    // Position ids are 0 for bottom and 1 for top, as OnPositionChanged reads them.
    auto* positions = new QButtonGroup(this);
    m_pBottom = IconButton<QPushButton>(this, "CropTextBottom", "tooltip Crop Window Position Bottom", QSize(30, 30));
    m_pTop = IconButton<QPushButton>(this, "CropTextTop", "tooltip Crop Window Position Top", QSize(30, 30));
    positions->addButton(m_pBottom, 0);
    positions->addButton(m_pTop, 1);
    layout->addWidget(m_pBottom);
    layout->addWidget(m_pTop);
    connect(positions, &QButtonGroup::idPressed, this, &CCropSubtitleControls::OnPositionChanged);
}

void CCropSubtitleControls::SyncData(const SCropData& data)
{
    // setText is not blocked, so a text that differs from the current one reaches
    // OnSubTitleChanged and is written back to the record.
    m_pCaption->setText(data.strText);
    {
        // Signals are blocked while the position buttons are set, so no toggled listener reacts.
        // idPressed would not fire here anyway.
        const QSignalBlocker b1(m_pBottom), b2(m_pTop);
        m_pBottom->setChecked(data.bIsBottom);
        m_pTop->setChecked(!data.bIsBottom);
    }
    for (int i = 0; i < 3; ++i) {
        const QSignalBlocker blocker(m_pSize[i]);
        // Only the matching button is checked, and the exclusive group unchecks the others. An
        // eTextSize outside 0 to 2 checks nothing and leaves the previous check.
        if (i == static_cast<int>(data.eTextSize))
            m_pSize[i]->setChecked(true);
    }
    m_pBackground->SetChecked(data.bHasBackground, true);
}

// Clears the caption with signals blocked, so strText in the record keeps its value. Then it shows
// the record's background, position and size.
void CCropSubtitleControls::Reset()
{
    {
        const QSignalBlocker blocker(m_pCaption);
        m_pCaption->clear();
    }
    const SCropData& data = CCropWindow::s_Cropata;
    m_pBackground->setChecked(data.bHasBackground);
    (data.bIsBottom ? m_pBottom : m_pTop)->setChecked(true);
    const int size = static_cast<int>(data.eTextSize);
    if (size >= 0 && size < 3)
        m_pSize[size]->setChecked(true);
}

void CCropSubtitleControls::OnSubTitleChanged(const QString& text)
{
    // Every keystroke stores the full text and requests an update.
    CCropWindow::s_Cropata.strText = text;
    emit SigUpdate(3);
}

void CCropSubtitleControls::OnPositionChanged(int id)
{
    Trace("CCropSubtitleControls::OnPositionChanged(): ", id);
    // Only ids 0 and 1 change the record, but an update is requested for any id.
    if (id == 0 || id == 1)
        CCropWindow::s_Cropata.bIsBottom = id == 0;
    emit SigUpdate(3);
}

void CCropSubtitleControls::OnSizeChanged(int id)
{
    Trace("CCropSubtitleControls::OnSizeChanged(): ", id);
    // Ids outside 0 to 2 leave eTextSize unchanged, yet still request an update.
    if (id >= 0 && id < 3)
        CCropWindow::s_Cropata.eTextSize = static_cast<SCropData::ETextSize>(id);
    emit SigUpdate(3);
}

void CCropSubtitleControls::OnBackgroundChanged(bool on)
{
    Trace("CCropSubtitleControls::OnBackgroundChanged(): ", on ? 1 : 0);
    CCropWindow::s_Cropata.bHasBackground = on;
    emit SigUpdate(3);
}

// ---- bottom row ------------------------------------------------------------------------

CCropBottomControls::CCropBottomControls(CCropWindow* window)
    : GUI::CGlobalSectionFrame(window), m_pWindow(window)
{
    CreateControls(RowLayout(this));
}

void CCropBottomControls::CreateControls(QHBoxLayout* layout)
{
    // The Reset button comes first, then the accept and cancel pair chosen by the window's mode.
    // Spacing pads both ends of the row.
    layout->addSpacing(GUI::AdjustWidth(6));
    auto* reset = new QPushButton(QCoreApplication::translate("CCropWindow", "Reset"), this);
    reset->setFixedSize(212, 34);
    reset->setToolTip(Tip("tooltip Crop Window Reset"));
    connect(reset, &QPushButton::clicked, m_pWindow, &CCropWindow::OnResetClicked);
    layout->addWidget(reset, 1, Qt::AlignLeft);
    if (m_pWindow->Mode() == CCropWindow::eMODE_SERIES)
        CreateControlsB(layout);
    else
        CreateControlsA(layout);
    layout->addSpacing(GUI::AdjustWidth(6));
}

// Accept is wired to CCropWindow::OnAccept and cancel to OnReject. The accept button's stretch
// factor of 1 pushes the pair to the right.
void CCropBottomControls::AddAcceptAndCancel(QHBoxLayout* layout, const QString& accept,
                                             const QString& acceptTip, const QString& cancelTip)
{
    m_pAccept = new QPushButton(accept, this);
    m_pAccept->setFixedSize(212, 34);
    m_pAccept->setToolTip(acceptTip);
    SetButtonStyleApply(m_pAccept);
    connect(m_pAccept, &QPushButton::clicked, m_pWindow, &CCropWindow::OnAccept);
    layout->addWidget(m_pAccept, 1, Qt::AlignRight);
    m_pCancel = new QPushButton(QCoreApplication::translate("CCropWindow", "Abbrechen"), this);
    m_pCancel->setFixedSize(212, 34);
    m_pCancel->setToolTip(cancelTip);
    SetButtonStyleCancel(m_pCancel);
    connect(m_pCancel, &QPushButton::clicked, m_pWindow, &CCropWindow::OnReject);
    layout->addWidget(m_pCancel, 0, Qt::AlignRight);
}

void CCropBottomControls::CreateControlsA(QHBoxLayout* layout)
{
    AddAcceptAndCancel(layout, QCoreApplication::translate("CCropWindow", "Speichern"),
                       Tip("tooltip Crop Window Speichern"), Tip("tooltip Crop Window Abbrechen"));
}

void CCropBottomControls::CreateControlsB(QHBoxLayout* layout)
{
    AddAcceptAndCancel(layout, QCoreApplication::translate("CCropWindow", "Übernehmen"),
                       Tip("tooltip Crop Window Exposure Series Übernehmen"),
                       Tip("tooltip Crop Window Exposure Series Abbrechen"));
    // Only the series window sets m_pApply, as a second pointer to the accept button.
    m_pApply = m_pAccept;
}

// In the series window the apply button is enabled only while the label has a selection. In the
// other mode m_pApply stays null and nothing happens.
void CCropBottomControls::UpdateControls()
{
    if (m_pWindow->Mode() == CCropWindow::eMODE_SERIES && m_pApply)
        m_pApply->setEnabled(m_pWindow->Label()->HasSelection());
}
