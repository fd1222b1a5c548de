/*
 * Defines the window's shared static state and builds the whole dialog in the constructor: small
 * helpers make left-aligned rows of a fixed-width label and a field, and the constructor stacks
 * five sections (source and output, file filter, processing, found series, status and buttons)
 * into a column added to the base dialog's m_pMainLayout. Each control gets its tooltip through
 * TooltipText, its fixed size and its signal connection to a slot of this class. Several
 * resort-only and grouping controls start hidden and are shown by other members. The destructor
 * stops the run, the preview worker and the load threads before the series widgets go, and Host()
 * falls back to one shared default host when none is set.
 */
#include "gui/windows/hdrbatchwindow.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include "gui/docks/hdroperatordockwidget.h"
#include "gui/kit/GUI_combobox.h"
#include "gui/kit/GUI_lineedit.h"
#include "gui/kit/GUI_widgetbase.h"
#include "gui/views/hdrbatchexposurewidget.h"
#include "gui/windows/batchwindowhost.h"
#include "model/batchrun.h"
#include "model/imageloader.h"
#include "runtime/stylesheetcodes.h"
#include "runtime/themeicon.h"

// These statics are shared by every HDRBatchWindow and start at zero or null until a window or a
// series widget sets them.
unsigned int HDRBatchWindow::s_uiCurrentPPPresetIdx = 0;
unsigned int HDRBatchWindow::s_uiNumExposuresPerSeries = 0;
QLabel* HDRBatchWindow::s_pPreviewLabel = nullptr;
HDRExposureLabel* HDRBatchWindow::s_pCurrentExposureLabel = nullptr;
bool HDRBatchWindow::s_bContextMenuOpen = false;
HDRBatchExposureWidget* HDRBatchWindow::s_pCurrentlyCutBatchExposure = nullptr;
HDRExposureLabel* HDRBatchWindow::s_pCurrentlyCutExposureLabel = nullptr;

namespace
{

// Width of the label column of every row.
const int kLabelWidth = 125;
// Width of the line edits and combo boxes.
const int kFieldWidth = 200;

// Appends a new left-aligned horizontal row to column; the column's layout takes the row as a
// child layout.
QHBoxLayout* AddRow(QVBoxLayout* column)
{
    auto* row = new QHBoxLayout();
    row->setAlignment(Qt::AlignLeft);
    column->addLayout(row);
    return row;
}

// Adds a label of fixed width to row, so label columns line up across rows whatever their text
// length.
QLabel* AddLabel(QHBoxLayout* row, const QString& text, int width, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setFixedWidth(width);
    row->addWidget(label);
    return label;
}

// Every line edit here is made with the clear-button flag and empty text.
GUI::CLineEdit* MakeLineEdit(QWidget* parent)
{
    return new GUI::CLineEdit(GUI::CLineEdit::eFLAG_CLEARBUTTON, QString(), parent);
}

// Installs a top-left aligned, zero-spacing column as box's own layout, so rows inside a group box
// sit tight under each other.
QVBoxLayout* BoxColumn(QGroupBox* box)
{
    auto* column = new QVBoxLayout(box);
    column->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    column->setSpacing(0);
    return column;
}

}  // namespace

// Fills the out parameters field and browse, so the caller can connect the browse button itself
// (source and target connect to different slots).
void HDRBatchWindow::AddPathRow(QVBoxLayout* column, const QString& label, const char* tooltipKey,
                                GUI::CLineEdit** field, QPushButton** browse)
{
    QHBoxLayout* row = AddRow(column);
    AddLabel(row, label, kLabelWidth, this);
    *field = MakeLineEdit(this);
    (*field)->setFixedSize(kFieldWidth, 24);
    row->addWidget(*field);
    // Connected to textChanged, so pathChanged runs on every keystroke and every programmatic
    // setText, unlike the mask and filter fields below.
    connect(*field, &QLineEdit::textChanged, this, &HDRBatchWindow::pathChanged);
    row->addSpacing(8);
    *browse = new QPushButton(QStringLiteral("..."), this);
    (*browse)->setToolTip(TooltipText(tooltipKey));
    (*browse)->setFixedSize(64, 24);
    row->addWidget(*browse);
}

// m_pLoader is created before the body so the loader exists before any control can trigger a scan.
HDRBatchWindow::HDRBatchWindow(QWidget* parent, HDROperatorDockWidget* fusionDock,
                               HDRPresetsDockWidget* presetsDock)
    : HDRInfoDialog(parent),
      m_pHDROperatorDock(fusionDock),
      m_pPresetsDockWidget(presetsDock),
      m_pLoader(std::make_unique<CImageLoader>())
{
    setWindowIcon(NevkoThemeIcon(QStringLiteral("batch")));
    setWindowTitle(tr("Stapelverarbeitung"));
    // Mouse tracking delivers move events to the window even with no button held.
    setMouseTracking(true);

    auto* content = new QVBoxLayout();
    content->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    content->setSpacing(8);
    // All sections go into one column inside the base dialog's main layout, centred horizontally
    // and packed to the top.
    m_pMainLayout->addLayout(content);

    // ---- top row: source and output ----------------------------------------------------
    auto* topRow = new QHBoxLayout();
    content->addLayout(topRow);
    content->addSpacing(10);
    auto* sourceBox = new QGroupBox(tr("Quelldaten"), this);
    m_pTargetGroupBox = new QGroupBox(tr("Ausgabedaten"), this);
    topRow->addWidget(sourceBox);
    topRow->addWidget(m_pTargetGroupBox);

    QVBoxLayout* source = BoxColumn(sourceBox);
    AddPathRow(source, tr("Quellordner:"), QT_TR_NOOP("Tooltip Quellpfad auswählen"), &m_pSourcePathLineEdit,
               &m_pSourceBrowseButton);
    connect(m_pSourceBrowseButton, &QPushButton::clicked, this, &HDRBatchWindow::selectSource);

    QHBoxLayout* row = AddRow(source);
    // The grouping row starts hidden: both its label and its combo box are hidden at construction.
    AddLabel(row, tr("Zuordnung:"), kLabelWidth, this)->hide();
    m_pMatchModeComboBox = new GUI::CComboBox(this, false);
    static const char* const kMatchModes[] = {
        QT_TR_NOOP("Automatische Zuordnung"), QT_TR_NOOP("Einzelbilder"),
        QT_TR_NOOP("2-Bilder Gruppierung"),   QT_TR_NOOP("3-Bilder Gruppierung"),
        QT_TR_NOOP("4-Bilder Gruppierung"),   QT_TR_NOOP("5-Bilder Gruppierung"),
        QT_TR_NOOP("6-Bilder Gruppierung"),   QT_TR_NOOP("7-Bilder Gruppierung"),
        QT_TR_NOOP("8-Bilder Gruppierung"),   QT_TR_NOOP("9-Bilder Gruppierung")};
    // Each entry's data equals its index: 0 for automatic matching, 1 for single images and n for
    // groups of n, so entry 3 carries 3.
    for (int n = 0; n < 10; ++n)
        m_pMatchModeComboBox->addItem(tr(kMatchModes[n]), n);
    m_pMatchModeComboBox->setToolTip(TooltipText(QT_TR_NOOP("Zuordnungsverfahren wählen")));
    m_pMatchModeComboBox->setFixedWidth(kFieldWidth);
    m_pMatchModeComboBox->hide();
    row->addWidget(m_pMatchModeComboBox);
    // Connected only after the items are added, so the change from no selection to entry 0 during
    // filling does not reach matchModeSelected.
    connect(m_pMatchModeComboBox, &QComboBox::currentIndexChanged, this,
            &HDRBatchWindow::matchModeSelected);

    row = AddRow(source);
    // A blank label of label width keeps the checkbox aligned with the field column of the rows
    // above.
    AddLabel(row, QStringLiteral(" "), kLabelWidth, this);
    m_pRecursiveCheckBox = new QCheckBox(tr("Unterverzeichnisse einbeziehen"), this);
    m_pRecursiveCheckBox->setToolTip(TooltipText(QT_TR_NOOP("Checkbox rekursiv")));
    row->addWidget(m_pRecursiveCheckBox);
    connect(m_pRecursiveCheckBox, &QCheckBox::clicked, this, &HDRBatchWindow::recursiveClicked);

    QVBoxLayout* target = BoxColumn(m_pTargetGroupBox);
    AddPathRow(target, tr("Zielordner:"), QT_TR_NOOP("Tooltip Ausgabepfad auswählen"), &m_pTargetPathLineEdit,
               &m_pTargetBrowseButton);
    connect(m_pTargetBrowseButton, &QPushButton::clicked, this, &HDRBatchWindow::selectTarget);

    row = AddRow(target);
    m_pFormatLabel = AddLabel(row, tr("Zielformat:"), kLabelWidth, this);
    m_pFormatComboBox = new GUI::CComboBox(this, false);
    m_pFormatComboBox->setToolTip(TooltipText(QT_TR_NOOP("Speicherformat wählen")));
    m_pFormatComboBox->setFixedWidth(kFieldWidth);
    row->addWidget(m_pFormatComboBox);
    // At construction m_iHDRMode is still 0, so the list is built for finished results; it must be
    // rebuilt whenever the HDR mode changes.
    FillFormatComboBox();

    row = AddRow(target);
    // This spacer is kept in a member, unlike the one in the recursive row, so the resort-only row
    // can be shown and hidden as a whole.
    m_pResortOnlySpacerLabel = AddLabel(row, QStringLiteral(" "), kLabelWidth, this);
    m_pResortOnlyCheckBox = new QCheckBox(tr("Dateien auf Festplatte umsortieren"), this);
    m_pResortOnlyCheckBox->setToolTip(TooltipText(QT_TR_NOOP("tooltip Dateien auf Festplatte umsortieren")));
    row->addWidget(m_pResortOnlyCheckBox, 0, Qt::AlignCenter);
    connect(m_pResortOnlyCheckBox, &QCheckBox::clicked, this, &HDRBatchWindow::resortOnlyClicked);

    row = AddRow(target);
    m_pResortMaskLabel = AddLabel(row, tr("Namensmaske:"), kLabelWidth, this);
    m_pResortMaskLabel->hide();
    m_pResortMaskLineEdit = MakeLineEdit(this);
    m_pResortMaskLineEdit->setToolTip(TooltipText(QT_TR_NOOP("tooltip Namensmaske LineEdit")));
    m_pResortMaskLineEdit->setFixedWidth(kFieldWidth);
    m_pResortMaskLineEdit->hide();
    row->addWidget(m_pResortMaskLineEdit);
    // Reacts to SigEditingFinished, not textChanged, so the mask is taken up when editing ends
    // rather than per keystroke.
    connect(m_pResortMaskLineEdit, &GUI::CLineEdit::SigEditingFinished, this,
            &HDRBatchWindow::resortMaskLineEditTextChanged);
    m_pResortMaskDefaultButton = new QPushButton(this);
    m_pResortMaskDefaultButton->setFlat(true);
    m_pResortMaskDefaultButton->setIcon(NevkoThemeIcon(QStringLiteral("BatchMaskDefault")));
    m_pResortMaskDefaultButton->setToolTip(TooltipText(QT_TR_NOOP("Tooltip RenameMask Default Button")));
    m_pResortMaskDefaultButton->setFixedSize(18, 18);
    row->addWidget(m_pResortMaskDefaultButton);
    connect(m_pResortMaskDefaultButton, &QPushButton::clicked, this,
            &HDRBatchWindow::resortMaskDefaultButtonClicked);

    row = AddRow(target);
    // The delete-originals and subfolder rows start hidden together with their spacers; they
    // belong to the resort-only options.
    m_pResortSpacerLabel1 = AddLabel(row, QStringLiteral(" "), kLabelWidth, this);
    m_pResortSpacerLabel1->hide();
    m_pDeleteOriginalsCheckBox = new QCheckBox(tr("Originaldateien löschen"), this);
    m_pDeleteOriginalsCheckBox->setToolTip(TooltipText(QT_TR_NOOP("tooltip Originaldateien löschen")));
    m_pDeleteOriginalsCheckBox->hide();
    row->addWidget(m_pDeleteOriginalsCheckBox, 0, Qt::AlignCenter);

    row = AddRow(target);
    m_pResortSpacerLabel2 = AddLabel(row, QStringLiteral(" "), kLabelWidth, this);
    m_pResortSpacerLabel2->hide();
    m_pSubfolderPerSequenceCheckBox = new QCheckBox(tr("Unterverzeichnis pro Sequenz anlegen"), this);
    m_pSubfolderPerSequenceCheckBox->setToolTip(TooltipText(QT_TR_NOOP("tooltip Unterverzeichnis anlegen")));
    // One subfolder per sequence is the checked default whenever that row is shown.
    m_pSubfolderPerSequenceCheckBox->setChecked(true);
    m_pSubfolderPerSequenceCheckBox->hide();
    row->addWidget(m_pSubfolderPerSequenceCheckBox, 0, Qt::AlignCenter);

    // ---- file filter -------------------------------------------------------------------
    m_pFilterGroupBox = new QGroupBox(tr("Dateifilter"), this);
    content->addWidget(m_pFilterGroupBox);
    row = AddRow(BoxColumn(m_pFilterGroupBox));
    AddLabel(row, tr("Dateityp:"), kLabelWidth, this);
    m_pExtensionComboBox = new GUI::CComboBox(this, false);
    // Each file-type entry stores its number as item data; extensionSelected receives only the
    // index and must read the data back.
    m_pExtensionComboBox->addItem(tr("alle Bilder"), 63);
    m_pExtensionComboBox->addItem(tr("Kamera RAW"), 8);
    m_pExtensionComboBox->addItem(tr("Jpeg"), 1);
    m_pExtensionComboBox->addItem(tr("Tif"), 2);
    m_pExtensionComboBox->addItem(tr("Png"), 16);
    m_pExtensionComboBox->addItem(tr("HDR-Formate"), 4);
    m_pExtensionComboBox->setToolTip(TooltipText(QT_TR_NOOP("tooltip Dateiextension Filter wählen")));
    m_pExtensionComboBox->setFixedSize(kFieldWidth, 22);
    row->addWidget(m_pExtensionComboBox);
    // As with the grouping list, connected after filling so construction does not trigger a
    // rescan.
    connect(m_pExtensionComboBox, &QComboBox::currentIndexChanged, this,
            &HDRBatchWindow::extensionSelected);
    // An empty label 97 pixels wide acts as a gap between the file type and the text filter in the
    // same row.
    AddLabel(row, QString(), 97, this);
    AddLabel(row, tr("Textfilter:"), kLabelWidth, this);
    m_pFilterTextLineEdit = MakeLineEdit(this);
    m_pFilterTextLineEdit->setToolTip(TooltipText(QT_TR_NOOP("tooltip Textfilter eingeben")));
    m_pFilterTextLineEdit->setFixedSize(kFieldWidth, 22);
    m_pFilterTextLineEdit->setContextMenuPolicy(Qt::NoContextMenu);
    row->addWidget(m_pFilterTextLineEdit);
    connect(m_pFilterTextLineEdit, &GUI::CLineEdit::SigEditingFinished, this,
            &HDRBatchWindow::filterTextChanged);
    // Seeds the stored filter text with the field's initial text.
    m_strFilterText = m_pFilterTextLineEdit->text();
    content->addSpacing(5);

    // ---- processing --------------------------------------------------------------------
    m_pProcessingGroupBox = new QGroupBox(tr("Verarbeitung"), this);
    content->addWidget(m_pProcessingGroupBox);
    content->addSpacing(10);
    auto* processing = new QVBoxLayout(m_pProcessingGroupBox);
    auto* firstRow = new QHBoxLayout();
    processing->addLayout(firstRow);
    auto* operatorRow = new QHBoxLayout();
    operatorRow->setAlignment(Qt::AlignLeft);
    firstRow->addLayout(operatorRow);
    AddLabel(operatorRow, tr("Algorithmus:"), kLabelWidth, this);
    m_pOperatorComboBox = new GUI::CComboBox(this, false);
    m_pOperatorComboBox->setMaxVisibleItems(15);
    // Either pointer may be null; the operator list then stays empty and operatorSelected sees no
    // entries.
    if (m_pHDROperatorDock && m_pHDROperatorDock->m_pPresetComboBox) {
        const QComboBox* presets = m_pHDROperatorDock->m_pPresetComboBox;
        // The dock's first entry is its custom preset; the batch offers the built-in ones.
        for (int i = 1; i < presets->count(); ++i)
            m_pOperatorComboBox->addItem(presets->itemText(i));
    }
    m_pOperatorComboBox->setToolTip(TooltipText(QT_TR_NOOP("Batch HDR Preset nevko")));
    m_pOperatorComboBox->setFixedWidth(kFieldWidth);
    operatorRow->addWidget(m_pOperatorComboBox);
    // Connected after filling, so the selection made by the first addItem does not call
    // operatorSelected.
    connect(m_pOperatorComboBox, &QComboBox::currentIndexChanged, this,
            &HDRBatchWindow::operatorSelected);
    auto* presetRow = new QHBoxLayout();
    presetRow->setAlignment(Qt::AlignLeft);
    firstRow->addLayout(presetRow);
    m_pPresetLabel = AddLabel(presetRow, tr("PP Voreinstellung:"), kLabelWidth, this);
    m_pPresetComboBox = new GUI::CComboBox(this, false);
    m_pPresetComboBox->setMaxVisibleItems(15);
    m_pPresetComboBox->setToolTip(TooltipText(QT_TR_NOOP("Batch PostProcessing Preset")));
    m_pPresetComboBox->setFixedWidth(kFieldWidth);
    presetRow->addWidget(m_pPresetComboBox);
    // The preset list is empty here and connected at once; filling it later does reach
    // presetSelected.
    connect(m_pPresetComboBox, &QComboBox::currentIndexChanged, this, &HDRBatchWindow::presetSelected);
    auto* secondRow = new QHBoxLayout();
    processing->addLayout(secondRow);
    processing->addSpacing(8);
    m_pPanoramaCheckBox = new QCheckBox(tr("360 Grad Panorama mode"), this);
    m_pPanoramaCheckBox->setToolTip(TooltipText(QT_TR_NOOP("tooltip 360 Grad Panorama mode")));
    // The panorama box starts hidden; the optimiser box beside it starts visible.
    m_pPanoramaCheckBox->hide();
    secondRow->addWidget(m_pPanoramaCheckBox);
    connect(m_pPanoramaCheckBox, &QCheckBox::clicked, this, &HDRBatchWindow::panoramaModeClicked);
    m_pOptimizerCheckBox = new QCheckBox(tr("automatische Bildoptimierung"), this);
    m_pOptimizerCheckBox->setToolTip(TooltipText(QT_TR_NOOP("tooltip automatische Bildoptimierung")));
    secondRow->addWidget(m_pOptimizerCheckBox);
    connect(m_pOptimizerCheckBox, &QCheckBox::clicked, this, &HDRBatchWindow::optimizerModeClicked);

    // ---- found series --------------------------------------------------------------------
    m_strSeriesAreaTitle = tr("Bildsequenzen");
    m_pSeriesAreaGroupBox = new QGroupBox(m_strSeriesAreaTitle, this);
    m_pSeriesAreaGroupBox->setToolTip(TooltipText(QT_TR_NOOP("Batch Belichtungsreihenbereich")));
    content->addWidget(m_pSeriesAreaGroupBox);
    auto* seriesColumn = new QVBoxLayout(m_pSeriesAreaGroupBox);
    auto* seriesButtons = new QHBoxLayout();
    seriesButtons->setAlignment(Qt::AlignHCenter);
    seriesButtons->setSpacing(40);
    seriesColumn->addLayout(seriesButtons);
    // The lambda captures seriesButtons and this by reference and is only used inside the
    // constructor; text and tip are untranslated keys marked with QT_TR_NOOP, translated here.
    const auto seriesButton = [&](const char* text, const char* tip, int w, int h) {
        auto* button = new QPushButton(tr(text), this);
        button->setToolTip(TooltipText(tip));
        button->setFixedSize(w, h);
        seriesButtons->addWidget(button);
        return button;
    };
    m_pAllActiveButton =
        seriesButton(QT_TR_NOOP("Button alle Reihen aktivieren"),
                     QT_TR_NOOP("alle Reihen aktivieren"), 250, 18);
    m_pAllInactiveButton =
        seriesButton(QT_TR_NOOP("Button alle Reihen deaktivieren"),
                     QT_TR_NOOP("alle Reihen deaktivieren"), 250, 18);
    m_pOnePicSeriesButton =
        seriesButton(QT_TR_NOOP("Button 1-Bild Reihen entfernen"),
                     QT_TR_NOOP("1-Bild Reihen entfernen"), 250, 18);
    // The load button is larger than the three series buttons (300 by 24 against 250 by 18).
    m_pLoadSelectedButton =
        seriesButton(QT_TR_NOOP("Button selektierte einladen"),
                     QT_TR_NOOP("Selektierte Bilder einladen"), 300, 24);
    connect(m_pAllActiveButton, &QPushButton::clicked, this, &HDRBatchWindow::allActiveClicked);
    connect(m_pAllInactiveButton, &QPushButton::clicked, this, &HDRBatchWindow::allInactiveClicked);
    connect(m_pOnePicSeriesButton, &QPushButton::clicked, this, &HDRBatchWindow::onepicSeriesClicked);
    connect(m_pLoadSelectedButton, &QPushButton::clicked, this, &HDRBatchWindow::loadSelectedClicked);

    m_pSeriesScrollArea = new QScrollArea(m_pSeriesAreaGroupBox);
    seriesColumn->addWidget(m_pSeriesScrollArea);
    m_pSeriesScrollArea->setAlignment(Qt::AlignTop);
    m_pSeriesScrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The vertical scroll bar gets no context menu, as the filter field does.
    m_pSeriesScrollArea->verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    m_pSeriesScrollArea->setMinimumWidth(802);
    const QScreen* screen = QGuiApplication::primaryScreen();
    const int screenHeight = screen ? screen->geometry().height() : 0;
    // Height depends on the primary screen: 1080 pixels high gives 405, 768 gives 120, and no
    // primary screen gives 0 and so 120.
    m_pSeriesScrollArea->setFixedHeight(screenHeight > 899 ? 405 : 120);
    m_pSeriesAreaContainer = new QWidget(m_pSeriesAreaGroupBox);
    // The negative left margin pulls the series widgets six pixels to the left inside the scroll
    // area.
    m_pSeriesAreaContainer->setContentsMargins(-6, 5, 11, 5);
    m_pSeriesAreaLayout = new QVBoxLayout(m_pSeriesAreaContainer);
    m_pSeriesAreaLayout->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    // SetFixedSize makes the container always as large as its series widgets, so the scroll area
    // scrolls instead of squeezing them.
    m_pSeriesAreaLayout->setSizeConstraint(QLayout::SetFixedSize);
    // BottomToTop puts each newly added series widget above the earlier ones, so the latest series
    // shows at the top.
    m_pSeriesAreaLayout->setDirection(QBoxLayout::BottomToTop);
    // Set after the layout is complete; the scroll area then holds the container as its scrolled
    // widget.
    m_pSeriesScrollArea->setWidget(m_pSeriesAreaContainer);

    // ---- status and buttons --------------------------------------------------------------
    content->addSpacing(8);
    m_pStatusLabel = new QLabel(this);
    content->addWidget(m_pStatusLabel);
    m_pProgressBar = new QProgressBar(this);
    m_pProgressBar->setTextVisible(true);
    // The bar works in percent and starts disabled at 0.
    m_pProgressBar->setRange(0, 100);
    m_pProgressBar->setValue(0);
    m_pProgressBar->setEnabled(false);
    content->addWidget(m_pProgressBar);

    auto* buttons = new QHBoxLayout();
    content->addLayout(buttons);
    m_pDefaultButton = new QPushButton(this);
    m_pDefaultButton->setIcon(NevkoThemeIcon(QStringLiteral("SetDefault")));
    m_pDefaultButton->setToolTip(TooltipText(QT_TR_NOOP("Stapelverarbeitung auf Standardwerte zurücksetzen")));
    m_pDefaultButton->setFixedSize(34, 34);
    buttons->addWidget(m_pDefaultButton, 0, Qt::AlignBottom | Qt::AlignLeft);
    connect(m_pDefaultButton, &QPushButton::clicked, this, &HDRBatchWindow::defaultClicked);
    m_pCancelButton = new QPushButton(tr("Abbrechen"), this);
    m_pCancelButton->setToolTip(TooltipText(QT_TR_NOOP("Stapelverarbeitung Abbrechen")));
    m_pCancelButton->setFixedSize(106, 34);
    SetButtonStyleCancel(m_pCancelButton);
    buttons->addWidget(m_pCancelButton);
    connect(m_pCancelButton, &QPushButton::clicked, this, &HDRBatchWindow::cancelClicked);
    buttons->addSpacing(12);
    // The start button gets no text here, only its tooltip, style and size.
    m_pStartButton = new QPushButton(this);
    m_pStartButton->setToolTip(TooltipText(QT_TR_NOOP("Stapelverarbeitung starten")));
    m_pStartButton->setFixedSize(106, 34);
    SetButtonStyleApply(m_pStartButton);
    buttons->addWidget(m_pStartButton);
    connect(m_pStartButton, &QPushButton::clicked, this, &HDRBatchWindow::startClicked);
    m_pExitButton = new QPushButton(tr("Batchbutton Beenden"), this);
    m_pExitButton->setToolTip(TooltipText(QT_TR_NOOP("Browser beenden")));
    m_pExitButton->setFixedSize(106, 34);
    m_pExitButton->hide();
    buttons->addWidget(m_pExitButton, 0, Qt::AlignBottom | Qt::AlignRight);
    // The exit button leaves through cancelClicked, the same slot as the cancel button; it starts
    // hidden.
    connect(m_pExitButton, &QPushButton::clicked, this, &HDRBatchWindow::cancelClicked);

    // The hover preview of the thumbnails sits in the info column, below its text.
    s_pPreviewLabel = new QLabel(this);
    // A 1 by 1 size keeps the preview label from taking room in the info column at construction.
    s_pPreviewLabel->setFixedSize(1, 1);
    CreateInfoArea();
    // Without an info layout the preview label stays a child of the window but sits in no layout.
    if (m_pInfoLayout)
        m_pInfoLayout->addWidget(s_pPreviewLabel);
}

HDRBatchWindow::~HDRBatchWindow()
{
    // The run's thread ends first: nothing it reports to may be gone.
    EndRunForDestruction();
    // The preview worker ends (its request under way finished) before anything goes.
    EndPreviewWork();
    // Load threads end before anything they report to goes.
    stopImageLoading();
    // Runs only after loading is stopped, so no load thread can add to a series while the widgets
    // are removed.
    clearBatchExposures();
    // The label is a child of this window and goes with it, so the shared pointer is reset to keep
    // other code from using a deleted label; a label parented elsewhere is left alone.
    if (s_pPreviewLabel && s_pPreviewLabel->parent() == this)
        s_pPreviewLabel = nullptr;
}

void HDRBatchWindow::SetHost(IBatchWindowHost* host)
{
    // The host is not owned and must outlive the window or be replaced first.
    m_pHost = host;
}

IBatchWindowHost& HDRBatchWindow::Host() const
{
    // One default host, created on first use, serves every window that has none set.
    static IBatchWindowHost defaults;
    return m_pHost ? *m_pHost : defaults;
}

QString HDRBatchWindow::TooltipText(const char* key) const
{
    // Keys arrive untranslated (marked with QT_TR_NOOP) and are translated here, then passed
    // through the kit's tooltip formatting.
    return GUI::KitTooltip(tr(key));
}
