// Options dialog: constructor, frame (tabs and button row) and the program page.
#include "gui/windows/hdroptionswindow.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QThread>
#include <QVBoxLayout>

#include <atomic>
#include <cmath>

#include "engine/RZ_calc.h"
#include "gui/kit/GUI_combobox.h"
#include "gui/kit/GUI_lineedit.h"
#include "gui/kit/hdrcollapsible.h"
#include "gui/kit/hdrslider.h"
#include "model/options.h"
#include "runtime/hdrprogresswindow.h"
#include "runtime/stylesheetcodes.h"

// The live options dialog that the free reader functions below consult; it is set near the end of
// construction and cleared by the destructor only while it still points at that dialog.
HDROptionsWindow* g_pOptionsWindow = nullptr;

namespace {

// Display names of the locales of COptions::LOCALES, in the same order.
const char* const kLocaleNames[COptions::kLocaleCount] = {
    QT_TRANSLATE_NOOP("HDROptionsWindow", "Deutsch"),
    QT_TRANSLATE_NOOP("HDROptionsWindow", "English GB"),
    QT_TRANSLATE_NOOP("HDROptionsWindow", "English US"),
    QT_TRANSLATE_NOOP("HDROptionsWindow", "French"),
    QT_TRANSLATE_NOOP("HDROptionsWindow", "Italian"),
    QT_TRANSLATE_NOOP("HDROptionsWindow", "Espanol"),
    QT_TRANSLATE_NOOP("HDROptionsWindow", "Japanese"),
    QT_TRANSLATE_NOOP("HDROptionsWindow", "Russian"),
};

// The safety questions of the program ask only while the automatics page's box is checked.
bool SafetyQueriesEnabled()
{
    // Until the dialog and its automatics check box exist, the safety questions stay on.
    if (!g_pOptionsWindow || !g_pOptionsWindow->m_pAutoSafeBoxCheckBox)
        return true;
    return g_pOptionsWindow->m_pAutoSafeBoxCheckBox->isChecked();
}

// The progress-bar choice last read on the GUI thread; -1 while unknown.
std::atomic<int> g_iProgressBarChoice{-1};

// The progress scope's display choice: the index of m_pProgressBarComboBox (0 never,
// 1 after 1/2 s, 2 after 1 s, 3 always). Scopes opened on other threads (batch, loading)
// get the value last read on the GUI thread: no widget is read off the GUI thread.
int ProgressBarChoice()
{
    // Only the GUI thread touches the combo box; the instance() check comes first so that a call
    // without an application object goes to the stored value instead of dereferencing null.
    if (QCoreApplication::instance() &&
        QThread::currentThread() == QCoreApplication::instance()->thread()) {
        // Without the dialog or its combo box the choice is -1, and that -1 is stored as well, so
        // other threads also see "unknown" from then on.
        const int choice = g_pOptionsWindow && g_pOptionsWindow->m_pProgressBarComboBox
                               ? g_pOptionsWindow->m_pProgressBarComboBox->currentIndex()
                               : -1;
        g_iProgressBarChoice = choice;
        return choice;
    }
    // Off the GUI thread this is whatever the GUI thread read last, -1 until it has read once.
    return g_iProgressBarChoice;
}

}  // namespace

QString HDROptionsWindow::Tooltip(const QString& translated)
{
    // Wraps the translated text as an H3 paragraph followed by an empty paragraph, so "Pfad"
    // becomes "<H3><p>Pfad</p></H3><p></p>".
    return QStringLiteral("<H3><p>") + translated + QStringLiteral("</p></H3><p></p>");
}

// The page has no parent here; it gets one when CreatePage's caller hands it to the tab widget.
// Its fixed-size vertical layout is what AddGroupBox reaches through page->layout().
QWidget* HDROptionsWindow::CreatePage(const char* objectName)
{
    QWidget* page = new QWidget();
    page->setFixedWidth(kPageWidth);
    page->setObjectName(QLatin1String(objectName));
    QVBoxLayout* layout = new QVBoxLayout(page);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->setSpacing(20);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    return page;
}

QGroupBox* HDROptionsWindow::AddGroupBox(QWidget* page, const QString& title)
{
    // Precondition: page comes from CreatePage, since page->layout() is null on a widget without a
    // layout.
    QGroupBox* box = new QGroupBox(title, page);
    box->setFixedWidth(kPageWidth);
    page->layout()->addWidget(box);
    return box;
}

QHBoxLayout* HDROptionsWindow::LeftCentredRow()
{
    // The row has no parent; the caller must add it to a layout or install it on a widget.
    QHBoxLayout* row = new QHBoxLayout();
    row->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return row;
}

QVBoxLayout* HDROptionsWindow::MarginColumn(QGroupBox* box, bool leftCentred)
{
    // Passing the box to the constructor installs the column as the box's layout, with 12 px left
    // and right and 1 px top and bottom margins.
    QVBoxLayout* column = new QVBoxLayout(box);
    column->setContentsMargins(12, 1, 12, 1);
    if (leftCentred)
        column->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return column;
}

QLabel* HDROptionsWindow::FixedLabel(const QString& text, int width, QWidget* parent)
{
    QLabel* label = new QLabel(text, parent);
    // A width of 0 or less keeps the label's natural width; the empty-text labels with a width
    // serve as fixed spacers.
    if (width > 0)
        label->setFixedWidth(width);
    return label;
}

GUI::CLineEdit* HDROptionsWindow::CreateLineEdit(QWidget* parent)
{
    // Every path edit gets a clear button and no context menu.
    GUI::CLineEdit* edit =
        new GUI::CLineEdit(GUI::CLineEdit::eFLAG_CLEARBUTTON, QString(), QString(), parent);
    edit->setContextMenuPolicy(Qt::NoContextMenu);
    return edit;
}

QDoubleSpinBox* HDROptionsWindow::CreateDoubleSpinBox(QWidget* parent)
{
    QDoubleSpinBox* spin = new QDoubleSpinBox(parent);
    spin->setContextMenuPolicy(Qt::NoContextMenu);
    // Accelerated stepping makes a held arrow key or button speed up.
    spin->setAccelerated(true);
    return spin;
}

HDRSlider* HDROptionsWindow::CreateSlider(QWidget* parent, const QString& name, const QString& left,
                        const QString& right, const QString& unit, int min, int max, int step,
                        const QString& gradient)
{
    // Every slider made here gets the same trailing arguments 1, true and false after the step.
    return new HDRSlider(parent, name, left, right, unit, min, max, step, 1, true, gradient,
                         false);
}


HDROptionsWindow::HDROptionsWindow(QWidget* parent)
    : HDRInfoDialog(parent)
{
    // The captions are cleared before any page or settings read can look at them.
    for (QString& caption : m_ExternalCaption)
        caption.clear();
    // Null until a luminance buffer is allocated with new[], which the destructor's delete[]
    // relies on.
    m_pLuminancePixels = nullptr;

    setWindowIcon(NevkoThemeIcon(QStringLiteral("properties")));
    setWindowTitle(tr("Einstellungen"));

    QVBoxLayout* mainColumn = new QVBoxLayout();
    MainLayout()->addLayout(mainColumn);
    MainLayout()->setAlignment(mainColumn, Qt::AlignTop | Qt::AlignHCenter);

    // The pages are built before the tab widget, and building them assigns the group-box members
    // that the width loop below reads, so this must stay ahead of that loop.
    m_pProgramPage = CreateProgramPage();
    m_pExportPage = CreateExportPage();
    m_pCalculationPage = CreateCalculationPage();
    m_pFileFormatPage = CreateFileFormatPage();
    m_pAutomaticsPage = CreateAutomaticsPage();

    m_pTabWidget = new QTabWidget(this);
    mainColumn->addWidget(m_pTabWidget);
    m_pTabWidget->addTab(m_pProgramPage, tr("Programm"));
    m_pTabWidget->addTab(m_pExportPage, tr("Export"));
    m_pTabWidget->addTab(m_pCalculationPage, tr("Berechnung"));
    m_pTabWidget->addTab(m_pFileFormatPage, tr("Speicherformate"));
    m_pTabWidget->addTab(m_pAutomaticsPage, tr("Automatiken"));
    m_pTabWidget->setObjectName(QStringLiteral("options_programm_tab"));
    connect(m_pTabWidget, &QTabWidget::currentChanged, this, &HDROptionsWindow::tabChanged);

    // The button row must exist before m_pOkButton receives the focus at the end.
    CreateButtonRow(mainColumn);

    // The named group boxes share the width of the paths group.
    const int width = m_pPathsGroupBox->width();
    // Each named box takes the wider of the paths group's current width and kPageWidth.
    for (QGroupBox* box : {m_pLanguageGroupBox, m_pOpenCLGroupBox, m_pQualityGroupBox,
                           m_pStackingGroupBox, m_pLuminanceGroupBox})
        box->setFixedWidth(qMax(width, kPageWidth));

    // From here on every reader can find the dialog.
    g_pOptionsWindow = this;
    // Both sources are registered only after g_pOptionsWindow is set, because SafetyQueriesEnabled
    // and ProgressBarChoice dereference it.
    GUI::SetSafetyQuerySource(&SafetyQueriesEnabled);
    HDRProgressThread::SetDisplayChoiceSource(&ProgressBarChoice);

    // Page defaults one page after the other, in tab order.
    defaultClickedSelective(true, false, false, false, false);
    defaultClickedSelective(false, true, false, false, false);
    defaultClickedSelective(false, false, true, false, false);
    defaultClickedSelective(false, false, false, true, false);
    defaultClickedSelective(false, false, false, false, true);

    // A first start writes the file from the defaults before reading it back.
    if (!QFileInfo::exists(OptionsFilePath()))
        applyClicked();
    // FromSettings loads the stored values into the widgets; the applyClicked that follows makes
    // those loaded values the applied ones.
    FromSettings();
    applyClicked();

    m_pOkButton->setFocus();
    // The info area is created last, after every page and button exists.
    CreateInfoArea();
}

HDROptionsWindow::~HDROptionsWindow()
{
    // delete[] on a null pointer does nothing, so a dialog that never allocated the buffer is
    // fine.
    delete[] m_pLuminancePixels;
    m_pLuminancePixels = nullptr;
    // Only the registered dialog unregisters, so destroying a second dialog leaves the first one's
    // registration in place; the stored progress choice goes back to -1 so other threads see
    // "unknown".
    if (g_pOptionsWindow == this)
    {
        g_pOptionsWindow = nullptr;
        GUI::SetSafetyQuerySource(nullptr);
        HDRProgressThread::SetDisplayChoiceSource(nullptr);
        g_iProgressBarChoice = -1;
    }
}

void HDROptionsWindow::CreateButtonRow(QVBoxLayout* mainColumn)
{
    QHBoxLayout* row = new QHBoxLayout();
    mainColumn->addLayout(row);

    // The default button shows only an icon, 34 x 34, pinned to the bottom left of the row.
    m_pDefaultButton = new QPushButton(this);
    m_pDefaultButton->setIcon(NevkoThemeIcon(QStringLiteral("SetDefault")));
    m_pDefaultButton->setFixedSize(34, 34);
    m_pDefaultButton->setToolTip(Tooltip(tr("Einstellungen auf Standardwerte zurücksetzen")));
    row->addWidget(m_pDefaultButton, 0, Qt::AlignLeft | Qt::AlignBottom);
    connect(m_pDefaultButton, &QPushButton::clicked, this, &HDROptionsWindow::defaultClicked);

    m_pOkButton = new QPushButton(tr("OK"), this);
    m_pOkButton->setFixedSize(106, 34);
    m_pOkButton->setToolTip(Tooltip(tr("Einstellungen Bestätigen")));
    row->addWidget(m_pOkButton);
    connect(m_pOkButton, &QPushButton::clicked, this, &HDROptionsWindow::confirmClicked);

    m_pCancelButton = new QPushButton(tr("Abbrechen"), this);
    m_pCancelButton->setFixedSize(106, 34);
    m_pCancelButton->setToolTip(Tooltip(tr("Einstellungen Abbrechen")));
    // The red and green button sheets of the interface style, once the main window exists.
    const bool mainWindow = Host().mainWindow && Host().mainWindow();
    if (mainWindow)
        SetButtonStyleCancel(m_pCancelButton);
    row->addWidget(m_pCancelButton);
    connect(m_pCancelButton, &QPushButton::clicked, this, &HDROptionsWindow::cancelClicked);

    m_pApplyButton = new QPushButton(tr("Übernehmen"), this);
    m_pApplyButton->setFixedSize(106, 34);
    m_pApplyButton->setToolTip(Tooltip(tr("Einstellungen Übernehmen")));
    if (mainWindow)
        SetButtonStyleApply(m_pApplyButton);
    row->addWidget(m_pApplyButton);
    connect(m_pApplyButton, &QPushButton::clicked, this, &HDROptionsWindow::applyClicked);
}

QWidget* HDROptionsWindow::CreateProgramPage()
{
    // The object name "properties_program" identifies this page.
    QWidget* page = CreatePage("properties_program");

    // 1. "Standardpfade": five rows of label, line edit and folder button.
    m_pPathsGroupBox = AddGroupBox(page, tr("Standardpfade"));
    {
        QHBoxLayout* outer = LeftCentredRow();
        outer->setSizeConstraint(QLayout::SetFixedSize);
        m_pPathsGroupBox->setLayout(outer);
        QVBoxLayout* rows = new QVBoxLayout();
        rows->setSpacing(6);
        outer->addLayout(rows);
        // The 100 px spacing after the rows pads the group box on the right.
        outer->addSpacing(100);

        // The label order fixes the indices 0..4 used below for the tooltips and for hiding index
        // 2.
        const QString labels[kPathCount] = {tr("Projekte"), tr("Belichtungsreihen"),
                                            tr("Einzelbilder"), tr("Ergebnisbilder"),
                                            tr("Voreinstellungen")};
        for (int i = 0; i < kPathCount; ++i)
        {
            QHBoxLayout* row = new QHBoxLayout();
            row->setSpacing(10);
            row->setContentsMargins(0, 0, 0, 0);
            rows->addLayout(row);

            // Each row is a 194 px label, a 400 x 24 line edit and a flat 64 x 24 "..." button.
            m_pPathLabel[i] = FixedLabel(labels[i], 194, m_pPathsGroupBox);
            row->addWidget(m_pPathLabel[i]);
            m_pPathLineEdit[i] = CreateLineEdit(m_pPathsGroupBox);
            m_pPathLineEdit[i]->setFixedSize(400, 24);
            row->addWidget(m_pPathLineEdit[i]);
            m_pPathButton[i] = new QPushButton(QStringLiteral("..."), m_pPathsGroupBox);
            m_pPathButton[i]->setFixedSize(64, 24);
            m_pPathButton[i]->setFlat(true);
            m_pPathButton[i]->setToolTip(Tooltip(tr("Pfad auswählen")));
            row->addWidget(m_pPathButton[i], 0, Qt::AlignRight | Qt::AlignVCenter);

            // Any edit of a path reports a change; all five folder buttons go to the same
            // selectPathClicked slot.
            connect(m_pPathLineEdit[i], &QLineEdit::textChanged, this,
                    &HDROptionsWindow::anythingChanged);
            connect(m_pPathButton[i], &QPushButton::clicked, this,
                    &HDROptionsWindow::selectPathClicked);
        }
        m_pPathLineEdit[0]->setToolTip(Tooltip(tr("PATH_PROJECTS")));
        m_pPathLineEdit[1]->setToolTip(Tooltip(tr("PATH_SERIES")));
        m_pPathLineEdit[2]->setToolTip(Tooltip(tr("PATH_SINGLE")));
        m_pPathLineEdit[3]->setToolTip(Tooltip(tr("PATH_RESULTS")));
        m_pPathLineEdit[4]->setToolTip(Tooltip(tr("PATH_PRESETS")));
        // The single-image row keeps its value but is not offered.
        m_pPathLabel[2]->hide();
        m_pPathLineEdit[2]->hide();
        m_pPathButton[2]->hide();
    }

    // 2. "Gamma Optionen" (hidden; its widgets still hold their settings).
    m_pGammaGroupBox = AddGroupBox(page, tr("Gamma Optionen"));
    {
        QVBoxLayout* column = MarginColumn(m_pGammaGroupBox, false);
        QHBoxLayout* row = new QHBoxLayout();
        column->addLayout(row);
        row->addWidget(FixedLabel(tr("HDR Gamma-Wert"), 157, m_pGammaGroupBox));
        // Parented to the dialog, but adding it to the row of the box's layout reparents it into
        // the group box.
        m_pGammaSpinBox = CreateDoubleSpinBox(this);
        m_pGammaSpinBox->setToolTip(Tooltip(tr("Tooltip HDR Gamma Wert")));
        m_pGammaSpinBox->setFixedSize(50, 24);
        m_pGammaSpinBox->setDecimals(1);
        // One decimal from 0.1 to 9.9 in steps of 0.1.
        m_pGammaSpinBox->setRange(0.1, 9.9);
        m_pGammaSpinBox->setSingleStep(0.1);
        row->addWidget(m_pGammaSpinBox);
        connect(m_pGammaSpinBox, &QDoubleSpinBox::valueChanged, this,
                &HDROptionsWindow::anythingChanged);
        row->addSpacing(107);
        row->addWidget(
            new QLabel(tr("Wird nur bei Fließkomma-Bildformaten genutzt."), m_pGammaGroupBox));
        m_pGammaViewCheckBox = new QCheckBox(tr("HDR-Gamma in der Bildanzeige"), m_pGammaGroupBox);
        m_pGammaViewCheckBox->setToolTip(Tooltip(tr("Tooltip HDR Gamma View")));
        m_pGammaViewCheckBox->setChecked(false);
        row->addWidget(m_pGammaViewCheckBox);
        connect(m_pGammaViewCheckBox, &QCheckBox::toggled, this, &HDROptionsWindow::anythingChanged);
        m_pGammaViewCheckBox->hide();
        // The whole group box is hidden, on top of its view check box being hidden on its own.
        m_pGammaGroupBox->hide();
    }

    // 3. "Sprache": the available translations.
    m_pLanguageGroupBox = AddGroupBox(page, tr("Sprache"));
    {
        QVBoxLayout* column = MarginColumn(m_pLanguageGroupBox, false);
        QHBoxLayout* row = new QHBoxLayout();
        column->addLayout(row);
        m_pLanguageLabel = FixedLabel(tr("Anzeigesprache"), 160, m_pLanguageGroupBox);
        row->addWidget(m_pLanguageLabel);
        m_pLanguageComboBox = new GUI::CComboBox(m_pLanguageGroupBox, false);
        m_pLanguageComboBox->setFixedWidth(150);
        row->addWidget(m_pLanguageComboBox);
        row->addSpacing(10);
        m_pLanguageRestartLabel =
            new QLabel(tr("Erfordert einen Neustart des Programms."), m_pLanguageGroupBox);
        row->addWidget(m_pLanguageRestartLabel);

        // Only locales for which IsLocaleAvailable holds are listed; each item's text is the
        // translated name from kLocaleNames at the same index and its data is the locale code.
        const COptions* options = COptions::getInstance();
        for (int i = 0; i < COptions::kLocaleCount; ++i)
        {
            const QString code = QLatin1String(COptions::LOCALES[i]);
            if (options->IsLocaleAvailable(code))
                m_pLanguageComboBox->addItem(
                    QCoreApplication::translate("HDROptionsWindow", kLocaleNames[i]), code);
        }
        // With no available locale, the list falls back to a single en_GB entry, provided
        // COptions::LOCALES contains "en_GB"; otherwise the list stays empty.
        if (m_pLanguageComboBox->count() == 0)
        {
            for (int i = 0; i < COptions::kLocaleCount; ++i)
            {
                if (QLatin1String(COptions::LOCALES[i]) == QLatin1String("en_GB"))
                    m_pLanguageComboBox->addItem(
                        QCoreApplication::translate("HDROptionsWindow", kLocaleNames[i]),
                        QStringLiteral("en_GB"));
            }
        }
        FromLocale();
        // Connected only now, so that the initial selection reports no change.
        connect(m_pLanguageComboBox, &QComboBox::currentIndexChanged, this,
                &HDROptionsWindow::anythingChanged);
    }

    // 4. "GPU Beschleunigung" (hidden).
    m_pOpenCLGroupBox = AddGroupBox(page, tr("GPU Beschleunigung"));
    {
        QVBoxLayout* column = MarginColumn(m_pOpenCLGroupBox, false);
        QHBoxLayout* row = new QHBoxLayout();
        column->addLayout(row);
        m_pOpenCLCheckBox = new QCheckBox(tr("OpenCL verwenden"), m_pOpenCLGroupBox);
        m_pOpenCLCheckBox->setToolTip(Tooltip(tr("OpenCL aktivieren/deaktivieren")));
        row->addWidget(m_pOpenCLCheckBox);
        connect(m_pOpenCLCheckBox, &QCheckBox::toggled, this, &HDROptionsWindow::anythingChanged);
        // Usable only while RZ_UI_GetCalcForceMode returns 0; any other mode disables it and the
        // title becomes, for example, "GPU Beschleunigung (OpenCL nicht verfügbar)".
        m_pOpenCLCheckBox->setEnabled(RZ_UI_GetCalcForceMode() == 0);
        if (!m_pOpenCLCheckBox->isEnabled())
            m_pOpenCLGroupBox->setTitle(m_pOpenCLGroupBox->title() + QStringLiteral(" (") +
                                        tr("OpenCL nicht verfügbar") + QStringLiteral(")"));
        m_pOpenCLGroupBox->hide();
    }

    // 5. "Groupbox ToolTips".
    {
        QGroupBox* box = AddGroupBox(page, tr("Groupbox ToolTips"));
        QHBoxLayout* row = new QHBoxLayout(box);
        m_pToolTipsCheckBox = new QCheckBox(tr("ToolTips Aktivieren"), box);
        // Tooltips are on until the settings say otherwise.
        m_pToolTipsCheckBox->setChecked(true);
        m_pToolTipsCheckBox->setToolTip(Tooltip(tr("ToolTips aktivieren/deaktivieren")));
        row->addWidget(m_pToolTipsCheckBox);
        connect(m_pToolTipsCheckBox, &QCheckBox::toggled, this, &HDROptionsWindow::anythingChanged);
    }

    // 6. "Fortschrittsanzeige".
    {
        QGroupBox* box = AddGroupBox(page, tr("Fortschrittsanzeige"));
        QVBoxLayout* column = MarginColumn(box, true);
        QHBoxLayout* row = new QHBoxLayout();
        column->addLayout(row);
        m_pProgressBarLabel = FixedLabel(tr("Fortschrittsbalken:"), 160, box);
        row->addWidget(m_pProgressBarLabel);
        m_pProgressBarComboBox = new GUI::CComboBox(box, false);
        m_pProgressBarComboBox->setToolTip(Tooltip(tr("tooltip ProgressBar ComboBox")));
        m_pProgressBarComboBox->setFixedWidth(250);
        m_pProgressBarComboBox->addItem(tr("ProgressBar Nie"));
        m_pProgressBarComboBox->addItem(tr("ProgressBar nach 1/2 Sekunden"));
        m_pProgressBarComboBox->addItem(tr("ProgressBar nach 1 Sekunden"));
        m_pProgressBarComboBox->addItem(tr("ProgressBar Immer"));
        // Index 3 ("always") is the default; the four item indices 0..3 are exactly the values
        // ProgressBarChoice hands to the progress scopes.
        m_pProgressBarComboBox->setCurrentIndex(3);
        row->addWidget(m_pProgressBarComboBox);
        // ProgressBarChoice reads currentIndex directly on the GUI thread, so a new selection
        // reaches GUI-thread progress scopes at once, before any Apply.
        connect(m_pProgressBarComboBox, &QComboBox::currentIndexChanged, this,
                &HDROptionsWindow::anythingChanged);
    }

    // 7. "Projekte": compression of the project's raw buffer files.
    {
        QGroupBox* box = AddGroupBox(page, tr("Projekte"));
        QVBoxLayout* column = MarginColumn(box, true);
        QHBoxLayout* row = LeftCentredRow();
        column->addLayout(row);
        row->addWidget(FixedLabel(tr("Kompression"), 157, box));
        // Levels 0 ("aus") to 5 ("hoch") in steps of 1, centred at 2, over a dark-to-light grey
        // gradient.
        m_pCompressionLevelSlider =
            CreateSlider(box, tr("Stufe"), tr("aus"), tr("hoch"), QStringLiteral(" "), 0, 5, 1,
                         QStringLiteral("stop:0 #2f2f2f, stop:0.5 #7f7f7f, stop:1 #dfdfdf"));
        m_pCompressionLevelSlider->SetCenterValueInt(2);
        m_pCompressionLevelSlider->setFixedWidth(220);
        m_pCompressionLevelSlider->setToolTip(Tooltip(tr("Tooltip Projektkompression")));
        row->addWidget(m_pCompressionLevelSlider);
        // The slider reports through CompressionLevelChanged instead of anythingChanged.
        connect(m_pCompressionLevelSlider, &HDRSlider::valueUpdated, this,
                &HDROptionsWindow::CompressionLevelChanged);
        row->addSpacing(107);
    }

    // 8. "Undo": saving undo points with projects, their number and the free-space limit.
    {
        QGroupBox* box = AddGroupBox(page, tr("Undo"));
        QVBoxLayout* column = MarginColumn(box, true);

        QHBoxLayout* row1 = LeftCentredRow();
        column->addLayout(row1);
        row1->addWidget(FixedLabel(tr("Undo-Speicherung"), 157, box));
        m_pUndoSaveCheckBox = new QCheckBox(tr("Undo Stufen in Projekten speichern"), box);
        m_pUndoSaveCheckBox->setToolTip(Tooltip(tr("Tooltip Undo in Projekten speichern")));
        m_pUndoSaveCheckBox->setChecked(true);
        row1->addWidget(m_pUndoSaveCheckBox);
        // Connected to clicked, not toggled, so setChecked calls made while loading settings don't
        // reach UndoSaveChanged; only user clicks do.
        connect(m_pUndoSaveCheckBox, &QCheckBox::clicked, this, &HDROptionsWindow::UndoSaveChanged);
        row1->addSpacing(107);

        QHBoxLayout* row2 = LeftCentredRow();
        column->addLayout(row2);
        // The empty 157 px label indents the second row under the check box of the first.
        row2->addWidget(FixedLabel(QString(), 157, box));
        row2->addWidget(FixedLabel(tr("maximale Undo-Stufen"), 152, box));
        m_pUndoMaxAmount = new GUI::CComboBox(box, false);
        m_pUndoMaxAmount->setFixedWidth(115);
        // The six entries sit at indices 0..5: 1, 5, 10, 20, 50 and unlimited ("beliebig").
        m_pUndoMaxAmount->addItem(tr("1"));
        m_pUndoMaxAmount->addItem(tr("5"));
        m_pUndoMaxAmount->addItem(tr("10"));
        m_pUndoMaxAmount->addItem(tr("20"));
        m_pUndoMaxAmount->addItem(tr("50"));
        m_pUndoMaxAmount->addItem(tr("beliebig"));
        m_pUndoMaxAmount->setToolTip(Tooltip(tr("tooltip m_pUndoMaxAmount")));
        row2->addWidget(m_pUndoMaxAmount);
        connect(m_pUndoMaxAmount, &QComboBox::currentIndexChanged, this,
                &HDROptionsWindow::anythingChanged);
        row2->addWidget(FixedLabel(QString(), 20, box));
        row2->addWidget(FixedLabel(tr("minimal freier Speicherplatz"), 197, box));
        m_pUndoSafetyMemSpinBox = CreateDoubleSpinBox(box);
        m_pUndoSafetyMemSpinBox->setToolTip(Tooltip(tr("Tooltip UndoSafetySpeicherplatz")));
        m_pUndoSafetyMemSpinBox->setFixedSize(70, 24);
        m_pUndoSafetyMemSpinBox->setDecimals(0);
        m_pUndoSafetyMemSpinBox->setSingleStep(1);
        m_pUndoSafetyMemSpinBox->setSuffix(tr(" GB"));
        // The -1 starting values let a failed disk query be recognised through total > 0.
        double total = -1.0;
        double freeGB = -1.0;
        // The disk holding the user folder is queried; the path is passed in the local 8-bit
        // encoding.
        RZ_UI_GetDiskSpaceInformationInGB(HDRCollapsible::UserFolder().toLocal8Bit().constData(),
                                          &total, &freeGB);
        // A failed query leaves the range and the value at 1.
        const double top = total > 0.0 ? std::trunc(total) : 1.0;
        // For a disk of 931.5 GB total, top is 931, so the range is 1..931 GB, and the value below
        // becomes trunc(93.15) = 93 GB.
        m_pUndoSafetyMemSpinBox->setRange(1.0, qMax(1.0, top));
        // Only a successful query sets the value, to a tenth of the total rounded down.
        if (total > 0.0)
            m_pUndoSafetyMemSpinBox->setValue(std::trunc(total / 10.0));
        row2->addWidget(m_pUndoSafetyMemSpinBox);
        connect(m_pUndoSafetyMemSpinBox, &QDoubleSpinBox::valueChanged, this,
                &HDROptionsWindow::anythingChanged);
    }

    // 9. "Groupbox Previewgröße": preview size in megapixels or by the view.
    {
        QGroupBox* box = AddGroupBox(page, tr("Groupbox Previewgröße"));
        QVBoxLayout* column = MarginColumn(box, false);
        QHBoxLayout* row = new QHBoxLayout();
        column->addLayout(row);
        row->addWidget(FixedLabel(tr("Previewgröße"), 157, box));
        // The two checkable buttons share previewSizeClicked and are not put in a button group
        // here.
        m_pPreviewSize1to1Button = new QPushButton(tr("1:1 Pixel"), box);
        m_pPreviewSize1to1Button->setCheckable(true);
        m_pPreviewSize1to1Button->setFixedSize(120, 18);
        m_pPreviewSize1to1Button->setToolTip(Tooltip(tr("Tooltip 1:1 Pixel")));
        row->addWidget(m_pPreviewSize1to1Button);
        connect(m_pPreviewSize1to1Button, &QPushButton::clicked, this,
                &HDROptionsWindow::previewSizeClicked);
        m_pPreviewSizeFastButton = new QPushButton(tr("schnell"), box);
        m_pPreviewSizeFastButton->setCheckable(true);
        m_pPreviewSizeFastButton->setFixedSize(120, 18);
        m_pPreviewSizeFastButton->setToolTip(Tooltip(tr("Tooltip Schnell")));
        row->addWidget(m_pPreviewSizeFastButton);
        connect(m_pPreviewSizeFastButton, &QPushButton::clicked, this,
                &HDROptionsWindow::previewSizeClicked);
        row->addSpacing(30);
        // An empty label takes the place between the buttons and the spin box.
        row->addWidget(new QLabel(box));
        // Parented to the dialog like the gamma spin box; the row's layout moves it into the group
        // box.
        m_pPreviewSizeSpinBox = CreateDoubleSpinBox(this);
        m_pPreviewSizeSpinBox->setToolTip(Tooltip(tr("Tooltip HDR Preview Size")));
        m_pPreviewSizeSpinBox->setFixedSize(150, 24);
        m_pPreviewSizeSpinBox->setDecimals(2);
        // 0.3 to 2.5 megapixels with two decimals, in steps of 0.1.
        m_pPreviewSizeSpinBox->setRange(0.3, 2.5);
        m_pPreviewSizeSpinBox->setSingleStep(0.1);
        m_pPreviewSizeSpinBox->setSuffix(QStringLiteral(" ") + tr("Megapixel"));
        row->addWidget(m_pPreviewSizeSpinBox);
        connect(m_pPreviewSizeSpinBox, &QDoubleSpinBox::valueChanged, this,
                &HDROptionsWindow::anythingChanged);
    }

    return page;
}
