// Load-options dialog: the two white-balance widgets and the construction of the dialog's
// frame and widgets. Settings file, defaults and queries: hdrrawdevelopmentwindow_settings;
// slots and event handlers: hdrrawdevelopmentwindow_behaviour.

#include "gui/windows/hdrrawdevelopmentwindow.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

#include "engine/core/RZ_math.h"
#include "gui/kit/GUI_combobox.h"
#include "gui/kit/GUI_widgetbase.h"
#include "gui/kit/hdrslider.h"
#include "runtime/stylesheetcodes.h"

// Points to the most recently constructed dialog. It is set near the end of the constructor and
// cleared by the destructor only while it still points to that instance, so destroying an older
// dialog never clears the pointer to a newer one.
HDRRAWDevelopmentWindow* g_pRAWDevelopment = nullptr;

// ---- HDRWhiteBalanceSpinBox ----------------------------------------------------------------

HDRWhiteBalanceSpinBox::HDRWhiteBalanceSpinBox(QWidget* parent)
    : QSpinBox(parent)
{
}

HDRWhiteBalanceSpinBox::~HDRWhiteBalanceSpinBox() = default;

void HDRWhiteBalanceSpinBox::focusInEvent(QFocusEvent* event)
{
    // The base handler runs first so the spin box's normal focus handling is done before the
    // signal fires. gotFocus is connected to whiteBalanceSpinboxChanged in CreateConnections, so
    // merely entering the box runs the same slot as a value change.
    QSpinBox::focusInEvent(event);
    emit gotFocus();
}

// ---- HDRWhiteBalanceLabel ------------------------------------------------------------------

HDRWhiteBalanceLabel::HDRWhiteBalanceLabel(QWidget* parent)
    : QLabel(parent)
{
}

HDRWhiteBalanceLabel::~HDRWhiteBalanceLabel() = default;

void HDRWhiteBalanceLabel::mousePressEvent(QMouseEvent* event)
{
    // Pressing on the scale picks a temperature at once, without waiting for a drag.
    QLabel::mousePressEvent(event);
    EmitValueAt(event);
}

void HDRWhiteBalanceLabel::mouseMoveEvent(QMouseEvent* event)
{
    // Without mouse tracking, Qt delivers move events only while a button is held, so this follows
    // a drag across the scale. The grabbing label keeps getting moves even when the cursor leaves
    // it, which can yield x below 0 or at or beyond the width.
    QLabel::mouseMoveEvent(event);
    EmitValueAt(event);
}

void HDRWhiteBalanceLabel::EmitValueAt(QMouseEvent* event)
{
    // Uses the label's current width, which the dialog fixes at kGroupWidth - 50 = 270 pixels. The
    // same pixel reaches a different temperature if that size changes.
    const int w = width();
    if (w <= 0)
        return;  // a label without width stands for no temperature
    // Whole pixels in the label's own coordinates; single precision as the scale is drawn.
    const int x = static_cast<int>(std::floor(event->position().x()));
    // Linear mapping with no clamping here. For a width of 270: x = 0 gives 1000, x = 135 gives
    // 135 / 270 * 15500 + 1000 = 8750, and x = 269 gives about 16442.6. Cursor positions outside
    // the label produce values outside this span, and they are emitted unchanged.
    const f32 value = static_cast<f32>(x) / static_cast<f32>(w) * 15500.0f + 1000.0f;
    emit valueSelected(value);
}

// ---- HDRRAWDevelopmentWindow: construction -------------------------------------------------

namespace
{

QString Tip(const QString& text)
{
    // Every tooltip set in this file passes its text through GUI::KitTooltip before setToolTip, so
    // the tooltip format is decided in one place.
    return GUI::KitTooltip(text);
}

// A checkable quality button with a fixed height of 22 pixels.
QPushButton* QualityButton(QWidget* parent, const QString& text, const QString& tooltip)
{
    auto* button = new QPushButton(text, parent);
    // Checkable but not put in a QButtonGroup. Nothing here unchecks the sibling buttons, so
    // keeping one choice per row is left to the clicked slots the groups connect.
    button->setCheckable(true);
    button->setFixedHeight(22);
    button->setToolTip(Tip(tooltip));
    return button;
}

QCheckBox* CheckBox(QWidget* parent, const QString& text, const QString& tooltip)
{
    // Parented to the given widget, so Qt's object tree deletes it with the dialog.
    auto* box = new QCheckBox(text, parent);
    box->setToolTip(Tip(tooltip));
    return box;
}

// A 5 x 5 pixel transparent spacer widget.
QWidget* SpacerWidget(QWidget* parent)
{
    auto* spacer = new QWidget(parent);
    // Fixed size, so the layout can neither stretch nor shrink it. It adds exactly 5 pixels of
    // space where it is inserted.
    spacer->setFixedSize(5, 5);
    spacer->setStyleSheet(QStringLiteral(".QWidget { background-color: transparent; }"));
    return spacer;
}

// A slider of the dialog: automatic single step, quantisation 1, no report while dragging,
// no groove gradient, plain middle area.
HDRSlider* Slider(QWidget* parent, const QString& name, const QString& left, const QString& right,
                  const QString& unit, int min, int max)
{
    // Only the texts, the unit and the min/max range vary between the dialog's sliders. All
    // remaining HDRSlider arguments are the same for each of them.
    return new HDRSlider(parent, name, left, right, unit, min, max, 5, 1, false, QString(), false);
}

// Fixed width shared by every group in both columns. It also sets the white-balance scale, which
// is 50 pixels narrower.
const int kGroupWidth = 320;

}  // namespace

HDRRAWDevelopmentWindow::HDRRAWDevelopmentWindow(QWidget* parent)
    : HDRInfoDialog(parent)
{
    // Starts at -1, the same value the "automatisch" row of the white-balance list carries in its
    // user data.
    m_fWhiteBalanceKelvin = -1.0f;

    setWindowIcon(NevkoThemeIcon(QStringLiteral("rawdevelopment")));
    setWindowTitle(tr("RAW-Entwicklung nevko"));

    // With SetFixedSize the window always takes the layout's size hint. The user cannot resize it,
    // and it grows or shrinks by itself when hidden widgets are shown or hidden.
    m_pMainLayout->setSizeConstraint(QLayout::SetFixedSize);
    auto* mainColumn = new QVBoxLayout();
    m_pMainLayout->addLayout(mainColumn);

    // Row 1: the image types (hidden group).
    auto* row1 = new QHBoxLayout();
    row1->setAlignment(Qt::AlignLeft);
    mainColumn->addLayout(row1);
    // Must run before the next line, because it does not return the group box. It only assigns
    // m_pImageTypeGroupBox, which is still null until then.
    CreateImageTypeGroup();
    row1->addWidget(m_pImageTypeGroupBox, 0, Qt::AlignLeft | Qt::AlignBottom);

    // Row 2: left and right column.
    auto* row2 = new QHBoxLayout();
    mainColumn->addLayout(row2);
    auto* leftColumn = new QVBoxLayout();
    auto* rightColumn = new QVBoxLayout();
    row2->addLayout(leftColumn);
    row2->addLayout(rightColumn);

    // Each Create*Group call both stores its group in a member and returns it. The order of these
    // calls is the top-to-bottom order in the column.
    leftColumn->addWidget(CreateScaleGroup());
    leftColumn->addWidget(CreateColorspaceGroup());
    leftColumn->addWidget(CreateWhiteBalanceGroup());

    // Moves the whole right column down by 6 pixels relative to the left one.
    rightColumn->addSpacing(6);
    rightColumn->addWidget(CreateRAWGroup());
    rightColumn->addWidget(CreateDenoiseGroup());
    rightColumn->addWidget(CreateOptimizeGroup());
    rightColumn->addWidget(CreateAlignmentGroup());
    rightColumn->addWidget(CreateDeGhostGroup());

    // Row 3: the buttons.
    CreateButtonRow(mainColumn);

    // Must follow all Create*Group calls, because it connects members those calls create.
    // Connecting any earlier would use null pointers.
    CreateConnections();

    // Runs after the connections exist, so values it changes on connected widgets can reach their
    // slots. Because FromSettings is called last, any value that FromSettings does not set keeps
    // the default set here.
    defaultClicked();

    // Sizes the window to the layout as it stands before the info area is added further down.
    adjustSize();
    // Set before CreateInfoArea and FromSettings run, so anything they reach through the global
    // already finds this fully built dialog.
    g_pRAWDevelopment = this;
    // Gives the initial focus explicitly to the confirm button instead of leaving it to the first
    // focusable widget in tab order.
    m_pConfirmButton->setFocus(Qt::OtherFocusReason);

    CreateInfoArea();

    // Reads the stored options under the key "rawdev" last, on top of the defaults applied above.
    FromSettings(QStringLiteral("rawdev"));
}

HDRRAWDevelopmentWindow::~HDRRAWDevelopmentWindow()
{
    // The check keeps a newer instance registered in the global when an older one is destroyed
    // later.
    if (g_pRAWDevelopment == this)
        g_pRAWDevelopment = nullptr;
}

void HDRRAWDevelopmentWindow::CreateImageTypeGroup()
{
    struct SType
    {
        const char* icon;
        const char* tooltip;
    };
    // The array is sized by kImageTypeCount and lists nine entries, and the loop below reads
    // kImageTypeCount of them, so the count and the list must agree. QT_TRANSLATE_NOOP only marks
    // the tooltip strings for extraction. They are translated at runtime by tr() in the loop,
    // under the same class context.
    static const SType kTypes[kImageTypeCount] = {
        {"ImageType_01_Landschaft", QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Tooltip ImageType Landschaft")},
        {"ImageType_02_Architektur", QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Tooltip ImageType Architektur")},
        {"ImageType_03_Nachtaufnahme", QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Tooltip ImageType Nachtaufnahme")},
        {"ImageType_04_Portrait", QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Tooltip ImageType Portrait")},
        {"ImageType_05_Gewoelbe", QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Tooltip ImageType alteGewölbe")},
        {"ImageType_06_Innenraum", QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Tooltip ImageType Innenaufnahmen")},
        {"ImageType_07_Botanik", QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Tooltip ImageType Botanik")},
        {"ImageType_08_Gewaesser", QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Tooltip ImageType Gewaesser")},
        {"ImageType_09_Makroaufnahme", QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Tooltip ImageType Makroaufnahme")},
    };

    m_pImageTypeGroupBox = new QGroupBox(tr("ImageType"), this);
    m_pImageTypeGroupBox->setCheckable(false);
    // A fixed width for the hidden row, independent of kGroupWidth.
    m_pImageTypeGroupBox->setFixedWidth(656);
    m_pImageTypeGroupBox->setToolTip(Tip(tr("Tooltip Groupbox ImageType")));
    auto* layout = new QHBoxLayout(m_pImageTypeGroupBox);
    layout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // One button per table entry, each 70 x 34 pixels. The button's index equals the entry's
    // index.
    for (int i = 0; i < kImageTypeCount; ++i) {
        auto* button = new QPushButton(m_pImageTypeGroupBox);
        button->setCheckable(true);
        button->setFixedSize(70, 34);
        button->setIcon(NevkoThemeIcon(QString::fromLatin1(kTypes[i].icon)));
        button->setToolTip(Tip(tr(kTypes[i].tooltip)));
        // Every button goes to the same argument-less slot. m_pTypButton keeps the buttons in
        // table order so that code can tell them apart.
        connect(button, &QPushButton::clicked, this, &HDRRAWDevelopmentWindow::imageTypeClicked);
        layout->addWidget(button);
        m_pTypButton[i] = button;
    }
    // Built completely but hidden. Its buttons still exist, so m_pTypButton can be read and set
    // even though the user never sees the row.
    m_pImageTypeGroupBox->setVisible(false);
}

QGroupBox* HDRRAWDevelopmentWindow::CreateScaleGroup()
{
    m_pScaleGroupBox = new QGroupBox(tr("Skalierung"), this);
    m_pScaleGroupBox->setFixedWidth(kGroupWidth);
    m_pScaleGroupBox->setCheckable(false);
    m_pScaleGroupBox->setToolTip(Tip(tr("RAW Skalierung Groupbox")));
    auto* layout = new QHBoxLayout(m_pScaleGroupBox);

    // Whole percentages from 25 to 400 in steps of 10. Acceleration speeds up the stepping while
    // an arrow is held.
    m_pScaleSpinBox = new QDoubleSpinBox(m_pScaleGroupBox);
    m_pScaleSpinBox->setFixedSize(80, 24);
    m_pScaleSpinBox->setToolTip(Tip(tr("RAW Skalierung Spinbox")));
    m_pScaleSpinBox->setDecimals(0);
    m_pScaleSpinBox->setRange(25.0, 400.0);
    m_pScaleSpinBox->setSingleStep(10.0);
    m_pScaleSpinBox->setAccelerated(true);
    m_pScaleSpinBox->setPrefix(QStringLiteral(" "));
    m_pScaleSpinBox->setSuffix(QStringLiteral(" %"));
    // Disabling the context menu removes the standard edit menu on right-click for this box.
    m_pScaleSpinBox->setContextMenuPolicy(Qt::NoContextMenu);
    layout->addWidget(m_pScaleSpinBox, 0, Qt::AlignLeft);

    m_pScaleComboBox = new GUI::CComboBox(m_pScaleGroupBox, false);
    m_pScaleComboBox->setFixedSize(195, 24);
    m_pScaleComboBox->setToolTip(Tip(tr("RAW Skalierung Methode")));
    // Six interpolation methods. The combo box's current index is the value the rest of the dialog
    // works with, so the order of these entries counts.
    m_pScaleComboBox->addItem(QIcon(), tr("1st order BSpline"));
    m_pScaleComboBox->addItem(QIcon(), tr("bilinear"));
    m_pScaleComboBox->addItem(QIcon(), tr("cubic bspline"));
    m_pScaleComboBox->addItem(QIcon(), tr("cubic"));
    m_pScaleComboBox->addItem(QIcon(), tr("O-Spline"));
    m_pScaleComboBox->addItem(QIcon(), tr("sinc filter"));
    // Six visible items equals the number of entries, so the popup shows them all without
    // scrolling.
    m_pScaleComboBox->setMaxVisibleItems(6);
    layout->addWidget(m_pScaleComboBox, 0, Qt::AlignRight);
    return m_pScaleGroupBox;
}

QGroupBox* HDRRAWDevelopmentWindow::CreateColorspaceGroup()
{
    // Index = the engine's colour-space number.
    static const char* const kSpaces[] = {
        QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Colorspace sRGB"),
        QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Colorspace Adobe RGB"),
        QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Colorspace ProPhoto RGB"),
        QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Colorspace Apple RGB"),
        QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Colorspace Best RGB"),
        QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Colorspace Wide Gamut RGB"),
        QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Colorspace Colormatch RGB"),
        QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Colorspace NTSC RGB"),
        QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Colorspace PAL/SECAM RGB"),
        QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Colorspace Beta RGB"),
        QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Colorspace Bruce RGB"),
        QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Colorspace CIE RGB"),
        QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Colorspace Don RGB 4"),
        QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Colorspace ECI RGB"),
        QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Colorspace Ekta Space PS5"),
        QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Colorspace SMPTE-C RGB"),
        QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Colorspace sRGB-D65"),
        QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Colorspace Adobe RGB-D65"),
        QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Colorspace Apple RGB-D65"),
        QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Colorspace Bruce RGB-D65"),
        QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Colorspace PAL/SECAM RGB-D65"),
        QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Colorspace SMPTE-C RGB-D65"),
        QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Colorspace NTSC RGB-C"),
        QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Colorspace CIE RGB-E"),
    };

    // A checkable group; Qt disables all of its children while it is unchecked.
    m_pColorspaceGroupBox = new QGroupBox(tr("Farbraum"), this);
    m_pColorspaceGroupBox->setFixedWidth(kGroupWidth);
    m_pColorspaceGroupBox->setCheckable(true);
    m_pColorspaceGroupBox->setToolTip(Tip(tr("RAW Farbraum Groupbox")));
    auto* layout = new QVBoxLayout(m_pColorspaceGroupBox);
    layout->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    m_pColorspaceComboBox = new GUI::CComboBox(m_pColorspaceGroupBox, false);
    m_pColorspaceComboBox->setFixedWidth(300);
    m_pColorspaceComboBox->setToolTip(Tip(tr("RAW Farbraum")));
    // Twenty-four visible items equals the length of kSpaces, so the whole list shows without
    // scrolling.
    m_pColorspaceComboBox->setMaxVisibleItems(24);
    // Appended in table order, so the combo box's row number stays equal to the engine's
    // colour-space number. Inserting, removing or reordering entries changes what each row
    // selects.
    for (const char* space : kSpaces)
        m_pColorspaceComboBox->addItem(QIcon(), tr(space));
    layout->addWidget(m_pColorspaceComboBox);
    return m_pColorspaceGroupBox;
}

QListWidgetItem* HDRRAWDevelopmentWindow::createListWidgetItem(const QString& text, int kelvin)
{
    // Created without a list. Ownership passes to the QListWidget when the caller adds the item.
    auto* item = new QListWidgetItem();
    item->setData(Qt::DisplayRole, text);
    // The temperature lives in Qt::UserRole next to the display text, so slots can read the kelvin
    // value of any row without a separate table.
    item->setData(Qt::UserRole, kelvin);
    return item;
}

QGroupBox* HDRRAWDevelopmentWindow::CreateWhiteBalanceGroup()
{
    struct SRow
    {
        const char* text;
        int kelvin;
    };
    // Fourteen rows, so each list row number equals its index here. Row 0 is the automatic choice
    // with -1, and rows 1 to 13 carry real temperatures in rising order.
    static const SRow kRows[] = {
        {QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "automatisch"), -1},
        {QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Kerzenschein"), 1500},
        {QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Glühbirne 60 Watt"), 2680},
        {QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Glühbirne 100 Watt"), 2800},
        {QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Glühbirne 200 Watt"), 3000},
        {QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Halogenlampe"), 3200},
        {QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Leuchtstofflampe"), 4000},
        {QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Morgen-/Abendsonne"), 5000},
        {QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Vor-/Nachmittagssonne"), 5500},
        {QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Mittagssonne"), 5700},
        {QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "bedeckter Himmel"), 7000},
        {QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Nebel"), 8000},
        {QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Blauer Himmel (Schatten)"), 9000},
        {QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "nördliches Himmelslicht"), 15000},
    };

    m_pWhiteBalanceGroupBox = new QGroupBox(tr("Weißabgleich"), this);
    m_pWhiteBalanceGroupBox->setFixedWidth(kGroupWidth);
    m_pWhiteBalanceGroupBox->setCheckable(true);
    m_pWhiteBalanceGroupBox->setToolTip(Tip(tr("RAW WhiteBalance Groupbox")));
    auto* layout = new QVBoxLayout(m_pWhiteBalanceGroupBox);
    layout->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    // 1. The list of light sources; the last, hidden row stands for a temperature set by
    //    hand on the scale or in the box.
    m_pWhiteBalanceListWidget = new QListWidget(m_pWhiteBalanceGroupBox);
    m_pWhiteBalanceListWidget->setFixedHeight(250);
    m_pWhiteBalanceListWidget->setToolTip(Tip(tr("RAW WhiteBalance Listbox")));
    for (const SRow& row : kRows)
        m_pWhiteBalanceListWidget->addItem(createListWidgetItem(tr(row.text), row.kelvin));
    // Appended after the fourteen table rows, so the hidden row's index is 14 and it carries 0 as
    // its temperature. Hidden rows cannot be clicked, but the row can still be made current from
    // code, which then reports index 14 through currentRowChanged.
    QListWidgetItem* manual = createListWidgetItem(QStringLiteral("###invisible###"), 0);
    m_pWhiteBalanceListWidget->addItem(manual);
    manual->setHidden(true);
    // Rows from 1 on get a faint tint of their temperature; "automatisch" keeps the list's
    // own background.
    for (int row = 1; row < m_pWhiteBalanceListWidget->count(); ++row) {
        QListWidgetItem* item = m_pWhiteBalanceListWidget->item(row);
        float r = 0.0f, g = 0.0f, b = 0.0f;
        RZ_UI_GetRGBFromTemperatur(&r, &g, &b, static_cast<float>(item->data(Qt::UserRole).toInt()));
        // Expects colour components in 0..1; for example, r = 1.0 becomes 255 and r = 0.5 becomes
        // 127 after truncation. Alpha 64 of 255 keeps the tint faint behind the text.
        item->setBackground(QColor(static_cast<int>(r * 255.0f), static_cast<int>(g * 255.0f),
                                   static_cast<int>(b * 255.0f), 64));
    }
    layout->addWidget(m_pWhiteBalanceListWidget);

    // 2. Limits, the temperature box and the scale.
    auto* area = new QWidget(m_pWhiteBalanceGroupBox);
    // A transparent background lets the group's own background show behind the limits, the box and
    // the scale.
    area->setStyleSheet(QStringLiteral("background-color: transparent;"));
    area->setFixedHeight(75);
    auto* grid = new QGridLayout(area);

    // The limit labels print the same constants as the spin-box range below, followed by "K".
    m_pWhiteBalanceMinLabel = new QLabel(QStringLiteral("%1K").arg(kWhiteBalanceMinKelvin), area);
    m_pWhiteBalanceMinLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    grid->addWidget(m_pWhiteBalanceMinLabel, 0, 0, Qt::AlignLeft | Qt::AlignBottom);

    m_pWhiteBalanceTextLabel = new QLabel(tr("Farbtemperatur"), area);
    m_pWhiteBalanceTextLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_pWhiteBalanceTextLabel->setMinimumWidth(100);
    grid->addWidget(m_pWhiteBalanceTextLabel, 0, 1, Qt::AlignRight | Qt::AlignVCenter);

    m_pWhiteBalanceSpinBox = new HDRWhiteBalanceSpinBox(area);
    m_pWhiteBalanceSpinBox->setFixedWidth(45);
    // Without arrow buttons, the value changes only by typing, by the keyboard, or when set from
    // code.
    m_pWhiteBalanceSpinBox->setButtonSymbols(QAbstractSpinBox::NoButtons);
    // Typed values are held to kWhiteBalanceMinKelvin..kWhiteBalanceMaxKelvin by the spin box
    // itself. The scale's signal is not limited this way.
    m_pWhiteBalanceSpinBox->setRange(kWhiteBalanceMinKelvin, kWhiteBalanceMaxKelvin);
    m_pWhiteBalanceSpinBox->setToolTip(Tip(tr("RAW WhiteBalance Temperatur Slider")));
    m_pWhiteBalanceSpinBox->setContextMenuPolicy(Qt::NoContextMenu);
    grid->addWidget(m_pWhiteBalanceSpinBox, 0, 2, Qt::AlignLeft | Qt::AlignBottom);

    m_pWhiteBalanceMaxLabel = new QLabel(QStringLiteral("%1K").arg(kWhiteBalanceMaxKelvin), area);
    m_pWhiteBalanceMaxLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    grid->addWidget(m_pWhiteBalanceMaxLabel, 0, 3, Qt::AlignRight | Qt::AlignBottom);

    m_pWhiteBalanceLabel = new HDRWhiteBalanceLabel(area);
    // Any pixmap set on the label is stretched to its fixed 270 x 30 pixels. The
    // pixel-to-temperature mapping in EmitValueAt uses this same width.
    m_pWhiteBalanceLabel->setScaledContents(true);
    m_pWhiteBalanceLabel->setFixedSize(kGroupWidth - 50, 30);
    m_pWhiteBalanceLabel->setStyleSheet(
        QStringLiteral("QLabel { border-style: solid; border-width: 2px; border-color: black; }"));
    // The scale occupies row 1 and spans all four columns, under the limits, the caption and the
    // box.
    grid->addWidget(m_pWhiteBalanceLabel, 1, 0, 1, 4, Qt::AlignHCenter | Qt::AlignTop);

    layout->addWidget(area);
    return m_pWhiteBalanceGroupBox;
}

QGroupBox* HDRRAWDevelopmentWindow::CreateRAWGroup()
{
    m_pRAWGroupBox = new QGroupBox(tr("RAW-Optionen"), this);
    m_pRAWGroupBox->setFixedWidth(kGroupWidth);
    // Not checkable, so its three check boxes stay enabled at all times.
    m_pRAWGroupBox->setCheckable(false);
    m_pRAWGroupBox->setToolTip(Tip(tr("RAW Optionen Groupbox")));
    auto* layout = new QVBoxLayout(m_pRAWGroupBox);
    layout->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    m_pRAWNormalizeCheckBox = CheckBox(m_pRAWGroupBox, tr("automatische Farb-Normalisierung"),
                                       tr("tooltip RAW auto-Normalize "));
    layout->addWidget(m_pRAWNormalizeCheckBox);
    layout->addSpacing(4);
    m_pRAWOptimizeCheckBox = CheckBox(m_pRAWGroupBox, tr("automatische Optimieren"),
                                      tr("tooltip RAW auto-Optimize "));
    layout->addWidget(m_pRAWOptimizeCheckBox);
    layout->addSpacing(4);
    m_pOrientationCheckBox = CheckBox(m_pRAWGroupBox, tr("automatische Drehung"),
                                      tr("RAW Exif Orientation Automatic Rotate"));
    layout->addWidget(m_pOrientationCheckBox);
    return m_pRAWGroupBox;
}

QGroupBox* HDRRAWDevelopmentWindow::CreateDenoiseGroup()
{
    m_pDenoiseGroupBox = new QGroupBox(tr("Entrauschen"), this);
    m_pDenoiseGroupBox->setFixedWidth(kGroupWidth);
    m_pDenoiseGroupBox->setCheckable(true);
    m_pDenoiseGroupBox->setToolTip(Tip(tr("RAW DeNoise Groupbox")));
    auto* layout = new QVBoxLayout(m_pDenoiseGroupBox);
    layout->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    auto* buttons = new QHBoxLayout();
    m_pDenoiseQualityButton1 = QualityButton(m_pDenoiseGroupBox, tr("Qualität normal"),
                                             tr("Tooltip DeNoise Quality normal"));
    // Only the first quality button starts checked when the dialog is built.
    m_pDenoiseQualityButton1->setChecked(true);
    m_pDenoiseQualityButton2 = QualityButton(m_pDenoiseGroupBox, tr("Qualität hoch"),
                                             tr("Tooltip DeNoise Quality hoch"));
    m_pDenoiseQualityButton3 = QualityButton(m_pDenoiseGroupBox, tr("Qualität ultra"),
                                             tr("Tooltip DeNoise Quality ultra"));
    // All three buttons share denoiseQualityClicked. clicked is emitted only for user clicks, not
    // for setChecked from code.
    for (QPushButton* button : {m_pDenoiseQualityButton1, m_pDenoiseQualityButton2, m_pDenoiseQualityButton3}) {
        connect(button, &QPushButton::clicked, this, &HDRRAWDevelopmentWindow::denoiseQualityClicked);
        buttons->addWidget(button);
    }
    layout->addLayout(buttons);

    m_pDenoiseSlider = Slider(m_pDenoiseGroupBox, tr("Schärfe"), tr("scharf"), tr("weich"),
                              QStringLiteral("%"), 1, 100);
    // Sets the slider's centre as an integer, 25, within its 1..100 range. The alignment and
    // deghost sliders use the float setter instead.
    m_pDenoiseSlider->SetCenterValueInt(25);
    m_pDenoiseSlider->setToolTip(Tip(tr("RAW DeNoise Slider Schärfe")));
    layout->addWidget(m_pDenoiseSlider);

    m_pDenoiseDarkCheckBox = CheckBox(m_pDenoiseGroupBox, tr("dunkle Bilder stärker entrauschen"),
                                      tr("RAW DeNoise dunklere Bilder"));
    layout->addWidget(m_pDenoiseDarkCheckBox);
    m_pDenoiseHotPixelCheckBox = CheckBox(m_pDenoiseGroupBox, tr("Hotpixel korrigieren"),
                                          tr("RAW DeNoise HotPixel"));
    layout->addWidget(m_pDenoiseHotPixelCheckBox);

    // Created and laid out but hidden. Its checked state can still be set and read by code.
    m_pDenoiseDarkCheckBox->setVisible(false);
    return m_pDenoiseGroupBox;
}

QGroupBox* HDRRAWDevelopmentWindow::CreateOptimizeGroup()
{
    m_pOptimizeGroupBox = new QGroupBox(tr("Optimierung der Belichtung"), this);
    m_pOptimizeGroupBox->setFixedWidth(kGroupWidth);
    m_pOptimizeGroupBox->setCheckable(true);
    m_pOptimizeGroupBox->setToolTip(Tip(tr("RAW Optimize Groupbox")));
    auto* layout = new QVBoxLayout(m_pOptimizeGroupBox);
    layout->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    m_pOptimizeExposureCheckBox = CheckBox(m_pOptimizeGroupBox, tr("Belichtung optimieren Nevko"),
                                           tr("RAW Optimize Belichtung optimieren Nevko"));
    layout->addWidget(m_pOptimizeExposureCheckBox);
    m_pOptimizeDarkGreyCheckBox = CheckBox(m_pOptimizeGroupBox, tr("dunkle Bereiche farblich optimieren"),
                                           tr("RAW Optimize Darkgrey"));
    layout->addWidget(m_pOptimizeDarkGreyCheckBox);
    m_pOptimizeLightsCheckBox = CheckBox(m_pOptimizeGroupBox, tr("Details in Lichtern extrahieren"),
                                         tr("RAW Optimize Lights"));
    layout->addWidget(m_pOptimizeLightsCheckBox);
    m_pOptimizeUseSensorDataCheckBox = CheckBox(m_pOptimizeGroupBox, tr("original Sensordaten verwenden (RAW)"),
                                                tr("RAW Optimize SensorData"));
    layout->addWidget(m_pOptimizeUseSensorDataCheckBox);

    // Two of the four options stay hidden. Only the dark-grey and lights options are visible to
    // the user.
    m_pOptimizeExposureCheckBox->setVisible(false);
    m_pOptimizeUseSensorDataCheckBox->setVisible(false);
    return m_pOptimizeGroupBox;
}

QGroupBox* HDRRAWDevelopmentWindow::CreateAlignmentGroup()
{
    m_pAlignmentGroupBox = new QGroupBox(tr("Ausrichtung"), this);
    m_pAlignmentGroupBox->setFixedWidth(kGroupWidth);
    m_pAlignmentGroupBox->setCheckable(true);
    m_pAlignmentGroupBox->setToolTip(Tip(tr("RAW Alignment Groupbox")));
    auto* layout = new QVBoxLayout(m_pAlignmentGroupBox);
    layout->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    // 1. Quality buttons.
    auto* buttons = new QHBoxLayout();
    m_pAlignmentQualityButton1 = QualityButton(m_pAlignmentGroupBox, tr("Qualität schnell"),
                                               tr("Tooltip Align Quality low"));
    m_pAlignmentQualityButton2 = QualityButton(m_pAlignmentGroupBox, tr("Qualität normal"),
                                               tr("Tooltip Align Quality normal"));
    // Of the four quality buttons, the second ("normal") starts checked.
    m_pAlignmentQualityButton2->setChecked(true);
    m_pAlignmentQualityButton3 = QualityButton(m_pAlignmentGroupBox, tr("Qualität hoch"),
                                               tr("Tooltip Align Quality high"));
    m_pAlignmentQualityButton4 = QualityButton(m_pAlignmentGroupBox, tr("Qualität ultra"),
                                               tr("Tooltip Align Quality Ultra"));
    for (QPushButton* button : {m_pAlignmentQualityButton1, m_pAlignmentQualityButton2,
                                m_pAlignmentQualityButton3, m_pAlignmentQualityButton4}) {
        // The quality buttons use clicked, so they react only to the user. The correction boxes
        // below use toggled, which also fires when setChecked changes them from code, for example
        // through the defaults or stored settings.
        connect(button, &QPushButton::clicked, this, &HDRRAWDevelopmentWindow::alignQualityClicked);
        buttons->addWidget(button);
    }
    layout->addLayout(buttons);

    // 2. Automatic crop.
    m_pAlignmentAutoCropCheckBox = CheckBox(m_pAlignmentGroupBox, tr("automatischer Zuschnitt"),
                                            tr("RAW automatischer Zuschnitt"));
    layout->addWidget(m_pAlignmentAutoCropCheckBox);

    // 3. Interpolation.
    auto* interpolationRow = new QHBoxLayout();
    auto* interpolationLabel = new QLabel(tr("Interpolation:"), m_pAlignmentGroupBox);
    // The label keeps its minimal size, while the combo box's Expanding policy lets it take the
    // rest of the row.
    interpolationLabel->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    interpolationRow->addWidget(interpolationLabel);
    m_pAlignmentReduceArtifactsComboBox = new GUI::CComboBox(m_pAlignmentGroupBox, false);
    m_pAlignmentReduceArtifactsComboBox->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);
    m_pAlignmentReduceArtifactsComboBox->setToolTip(Tip(tr("RAW tooltip Ausrichtungsartefakte reduzieren")));
    // Seven interpolation entries. As elsewhere, the current index is what selects the choice.
    m_pAlignmentReduceArtifactsComboBox->addItem(QIcon(), tr("Interpolation keine"));
    m_pAlignmentReduceArtifactsComboBox->addItem(QIcon(), tr("Interpolation linear"));
    m_pAlignmentReduceArtifactsComboBox->addItem(QIcon(), tr("Interpolation quadratisch"));
    m_pAlignmentReduceArtifactsComboBox->addItem(QIcon(), tr("Interpolation kubisch"));
    m_pAlignmentReduceArtifactsComboBox->addItem(QIcon(), tr("Interpolation S-Kurve"));
    m_pAlignmentReduceArtifactsComboBox->addItem(QIcon(), tr("Interpolation S-Kurve quadratisch"));
    m_pAlignmentReduceArtifactsComboBox->addItem(QIcon(), tr("Interpolation S-Kurve kubisch"));
    interpolationRow->addWidget(m_pAlignmentReduceArtifactsComboBox);
    layout->addLayout(interpolationRow);

    // 4. Spacer.
    layout->addWidget(SpacerWidget(m_pAlignmentGroupBox));

    // 5. Correction boxes.
    m_pAlignmentDisplacementCheckBox = CheckBox(m_pAlignmentGroupBox, tr("Verschiebung korrigieren"),
                                                tr("RAW Align Verschiebung"));
    m_pAlignmentRotateCheckBox = CheckBox(m_pAlignmentGroupBox, tr("Kamerarotation korrigieren"),
                                          tr("RAW Align Rotate"));
    m_pAlignmentZoomCheckBox = CheckBox(m_pAlignmentGroupBox, tr("Kamerazoom korrigieren"),
                                        tr("RAW Align Rotate"));
    m_pAlignmentDetailCheckBox = CheckBox(m_pAlignmentGroupBox, tr("Bewegung/ Scherung/ Drehung korrigieren"),
                                          tr("RAW Align Ghosting/Details"));
    m_pAlignmentMicroDetailsCheckBox = CheckBox(m_pAlignmentGroupBox, tr("Mikrodetails korrigieren"),
                                                tr("RAW Align Mikrodetails"));
    for (QCheckBox* box : {m_pAlignmentDisplacementCheckBox, m_pAlignmentRotateCheckBox, m_pAlignmentZoomCheckBox,
                           m_pAlignmentDetailCheckBox, m_pAlignmentMicroDetailsCheckBox}) {
        // All five boxes share alignmentAlgorithmSelected, including the two that end up hidden.
        connect(box, &QCheckBox::toggled, this, &HDRRAWDevelopmentWindow::alignmentAlgorithmSelected);
        layout->addWidget(box);
    }

    // 6./7. The hidden accuracy and search-radius sliders.
    m_pAlignmentAccuracySlider = Slider(m_pAlignmentGroupBox, tr("Genauigkeit"), tr("gering"), tr("hoch"),
                                        QStringLiteral("%"), 1, 100);
    // Range 1..100 with its centre set as a fraction, 0.5. The search-radius slider uses 0..100.
    m_pAlignmentAccuracySlider->SetCenterValueF(0.5f);
    m_pAlignmentAccuracySlider->setToolTip(Tip(tr("RAW Align Genauigkeit Slider")));
    layout->addWidget(m_pAlignmentAccuracySlider);
    m_pAlignmentSearchRadiusSlider = Slider(m_pAlignmentGroupBox, tr("Suchradius"), tr("gering"), tr("hoch"),
                                            QStringLiteral("px"), 0, 100);
    m_pAlignmentSearchRadiusSlider->SetCenterValueF(0.5f);
    m_pAlignmentSearchRadiusSlider->setToolTip(Tip(tr("RAW Align Suchradius Slider")));
    layout->addWidget(m_pAlignmentSearchRadiusSlider);

    // 8. Spacer; 9. genetic algorithm.
    layout->addWidget(SpacerWidget(m_pAlignmentGroupBox));
    m_pAlignmentAlignGeneticCheckBox = CheckBox(m_pAlignmentGroupBox, tr("genetischen Algorithmus verwenden"),
                                                tr("RAW genetischer Algorithmus"));
    layout->addWidget(m_pAlignmentAlignGeneticCheckBox);

    // The detail and micro-detail boxes, both sliders and the genetic option are hidden. They are
    // still created and connected so code can use them.
    m_pAlignmentDetailCheckBox->setVisible(false);
    m_pAlignmentMicroDetailsCheckBox->setVisible(false);
    m_pAlignmentAccuracySlider->setVisible(false);
    m_pAlignmentSearchRadiusSlider->setVisible(false);
    m_pAlignmentAlignGeneticCheckBox->setVisible(false);
    return m_pAlignmentGroupBox;
}

QGroupBox* HDRRAWDevelopmentWindow::CreateDeGhostGroup()
{
    m_pDeGhostGroupBox = new QGroupBox(tr("Geisterbildkorrektur"), this);
    m_pDeGhostGroupBox->setFixedWidth(kGroupWidth);
    m_pDeGhostGroupBox->setCheckable(true);
    m_pDeGhostGroupBox->setToolTip(Tip(tr("RAW DeGhost Groupbox")));
    auto* layout = new QVBoxLayout(m_pDeGhostGroupBox);
    layout->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // clicked on a checkable group box carries its new checked state. The group and the local-MTB
    // check box below both feed deGhostLocalClicked, and neither signal fires for changes made
    // from code.
    connect(m_pDeGhostGroupBox, &QGroupBox::clicked, this, &HDRRAWDevelopmentWindow::deGhostLocalClicked);

    auto* localRow = new QHBoxLayout();
    m_pDeGhostLocalCheckBox = CheckBox(m_pDeGhostGroupBox, tr("use local MTB"), tr("tooltip use local MTB"));
    connect(m_pDeGhostLocalCheckBox, &QCheckBox::clicked, this, &HDRRAWDevelopmentWindow::deGhostLocalClicked);
    localRow->addWidget(m_pDeGhostLocalCheckBox);
    m_pDeGhostLocalComboBox = new GUI::CComboBox(m_pDeGhostGroupBox, false);
    m_pDeGhostLocalComboBox->setFixedSize(130, 24);
    m_pDeGhostLocalComboBox->setToolTip(Tip(tr("LocalMTB Method")));
    m_pDeGhostLocalComboBox->addItem(QIcon(), tr("Landschaft/Himmel"));
    m_pDeGhostLocalComboBox->addItem(QIcon(), tr("Straßen/Gebäude"));
    m_pDeGhostLocalComboBox->addItem(QIcon(), tr("Menschen/Tiere"));
    m_pDeGhostLocalComboBox->addItem(QIcon(), tr("Sportwagen/Feuer"));
    // Four visible items equals the number of entries. The popup shows all of them.
    m_pDeGhostLocalComboBox->setMaxVisibleItems(4);
    // Index 2 ("Menschen/Tiere") is the choice when the dialog is built.
    m_pDeGhostLocalComboBox->setCurrentIndex(2);
    localRow->addWidget(m_pDeGhostLocalComboBox, 0, Qt::AlignRight);
    layout->addLayout(localRow);

    m_pDeGhostBlendSlider = Slider(m_pDeGhostGroupBox, tr("Intensität"), tr("schwach"), tr("stark"),
                                   QStringLiteral("%"), 0, 200);
    m_pDeGhostBlendSlider->SetCenterValueF(0.5f);
    m_pDeGhostBlendSlider->setToolTip(Tip(tr("RAW DeGhost Slider Intensität")));
    layout->addWidget(m_pDeGhostBlendSlider);

    m_pDeGhostSlider = Slider(m_pDeGhostGroupBox, tr("Schärfe"), tr("weich"), tr("scharf"),
                              QStringLiteral("%"), 1, 100);
    m_pDeGhostSlider->SetCenterValueF(0.5f);
    m_pDeGhostSlider->setToolTip(Tip(tr("RAW DeGhost Slider Schärfe")));
    layout->addWidget(m_pDeGhostSlider);

    m_pDeGhostPanoramaCheckBox = CheckBox(m_pDeGhostGroupBox, tr("panorama checkbox"),
                                          tr("tooltip panorama checkbox"));
    layout->addWidget(m_pDeGhostPanoramaCheckBox);

    // The user edits these values in the fusion dock; the group here only mirrors them.
    m_pDeGhostGroupBox->setVisible(false);
    return m_pDeGhostGroupBox;
}

void HDRRAWDevelopmentWindow::CreateButtonRow(QVBoxLayout* column)
{
    auto* row = new QHBoxLayout();
    row->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    column->addLayout(row);

    m_pDefaultButton = new QPushButton(this);
    m_pDefaultButton->setFixedSize(34, 34);
    m_pDefaultButton->setIcon(NevkoThemeIcon(QStringLiteral("SetDefault")));
    m_pDefaultButton->setToolTip(Tip(tr("RAW auf Standardwerte zurücksetzen")));
    // The same slot the constructor calls, so the button resets everything the constructor
    // initialised through defaultClicked.
    connect(m_pDefaultButton, &QPushButton::clicked, this, &HDRRAWDevelopmentWindow::defaultClicked);
    row->addWidget(m_pDefaultButton, 0, Qt::AlignLeft | Qt::AlignBottom);

    m_pShowAgainCheckBox = CheckBox(this, tr("Fenster immer anzeigen"), tr("Tooltip Fenster immer anzeigen"));
    row->addWidget(m_pShowAgainCheckBox, 0, Qt::AlignCenter | Qt::AlignBottom);

    m_pConfirmButton = new QPushButton(this);
    m_pConfirmButton->setFixedSize(34, 34);
    m_pConfirmButton->setIcon(NevkoThemeIcon(QStringLiteral("Continue")));
    m_pConfirmButton->setToolTip(Tip(tr("RAW Bestätigen")));
    // The green button sheet of the interface style, once the main window exists.
    if (Host().mainWindow && Host().mainWindow())
        SetButtonStyleApply(m_pConfirmButton);
    connect(m_pConfirmButton, &QPushButton::clicked, this, &HDRRAWDevelopmentWindow::confirmClicked);
    row->addWidget(m_pConfirmButton, 0, Qt::AlignRight | Qt::AlignBottom);
}

void HDRRAWDevelopmentWindow::CreateConnections()
{
    // The row overload of whiteBalanceSelected. currentRowChanged also fires when the current row
    // is set from code, and it reports -1 when no row is current.
    connect(m_pWhiteBalanceListWidget, &QListWidget::currentRowChanged, this,
            qOverload<int>(&HDRRAWDevelopmentWindow::whiteBalanceSelected));
    // editingFinished comes when the user presses Enter or the box loses focus, after typing has
    // ended.
    connect(m_pWhiteBalanceSpinBox, &QAbstractSpinBox::editingFinished, this,
            &HDRRAWDevelopmentWindow::whiteBalanceSpinboxUpdated);
    // Forwards every temperature the scale emits during a press or a drag to the f32 overload,
    // which is picked by qOverload because whiteBalanceSelected is overloaded.
    connect(m_pWhiteBalanceLabel, &HDRWhiteBalanceLabel::valueSelected, this,
            qOverload<f32>(&HDRRAWDevelopmentWindow::whiteBalanceSelected));
    // gotFocus has no argument, so whiteBalanceSpinboxChanged takes none. The int that
    // valueChanged carries on the next connection is therefore dropped.
    connect(m_pWhiteBalanceSpinBox, &HDRWhiteBalanceSpinBox::gotFocus, this,
            &HDRRAWDevelopmentWindow::whiteBalanceSpinboxChanged);
    // valueChanged fires on every keystroke that changes the number and on setValue from code, so
    // this slot runs far more often than whiteBalanceSpinboxUpdated.
    connect(m_pWhiteBalanceSpinBox, qOverload<int>(&QSpinBox::valueChanged), this,
            &HDRRAWDevelopmentWindow::whiteBalanceSpinboxChanged);
}
