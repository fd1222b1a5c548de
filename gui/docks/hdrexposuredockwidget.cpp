/*
 * Lists the exposures of a series as rows (HDRExposureGroupBox), with two series buttons above
 * them and a hidden weight-preset combo box. Row creates rows on demand, always in index order,
 * and inserts each one before the bottom spacer. UpdateDisplay maps the series onto rows 0..n-1,
 * turns the next row into the add row and clears any later rows that already exist. Each row's
 * reports are forwarded through lambdas to the IDockHost when one is set. The dock also keeps the
 * red, green and blue weight-colour marks, which it assigns automatically around the master or on
 * each click. The preset index is saved with the project; changing it recalculates the global
 * weights of the main series g_pExposureSeries.
 */
#include "gui/docks/hdrexposuredockwidget.h"

#include <QGroupBox>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVariant>
#include <QVBoxLayout>

#include <algorithm>
#include <iostream>

#include "engine/core/RZ_system.h"
#include "gui/docks/dockhost.h"
#include "gui/kit/GUI_combobox.h"
#include "gui/kit/hdrslider.h"
#include "model/exposure.h"
#include "model/exposureseries.h"
#include "runtime/themeicon.h"

namespace {

// The weight presets in combo order; the index is the rule number of
// CExposureSeries::CalcGlobalHDRWeights and what projects store.
const char* const kPresetKeys[] = {
    QT_TRANSLATE_NOOP("HDRExposureDockWidget", "HDR WeightPreset custom"),
    QT_TRANSLATE_NOOP("HDRExposureDockWidget", "HDR WeightPreset equal"),
    QT_TRANSLATE_NOOP("HDRExposureDockWidget", "HDR WeightPreset Luminance"),
    QT_TRANSLATE_NOOP("HDRExposureDockWidget", "HDR WeightPreset Congruence"),
    QT_TRANSLATE_NOOP("HDRExposureDockWidget", "HDR WeightPreset LuminanceCongruence"),
    QT_TRANSLATE_NOOP("HDRExposureDockWidget", "HDR WeightPreset Master dominant"),
    QT_TRANSLATE_NOOP("HDRExposureDockWidget", "HDR WeightPreset Dunkel dominant"),
    QT_TRANSLATE_NOOP("HDRExposureDockWidget", "HDR WeightPreset Midtone dominant"),
    QT_TRANSLATE_NOOP("HDRExposureDockWidget", "HDR WeightPreset Hell dominant"),
};

// The settings key under which SaveProject stores the combo index and LoadProject reads it back.
const char* const kPresetKey = "ExposureDock/Preset";

// Prints the milliseconds elapsed since start, cut to a whole number, followed by the label.
void LogTime(double start, const char* what)
{
    std::cout << " " << static_cast<long long>(RZ_UI_CalcTimeDifference(start)) << " ms - " << what
              << std::endl;
}

QPushButton* SeriesButton(QWidget* parent, const QString& text, const char* icon, const QString& toolTip)
{
    auto* button = new QPushButton(QStringLiteral("  ") + text, parent);
    button->setIcon(NevkoThemeIcon(QLatin1String(icon)));
    button->setFixedHeight(32);
    button->setToolTip(toolTip);
    return button;
}

}  // namespace

HDRExposureDockWidget::HDRExposureDockWidget(const QString& title, QWidget* parent,
                                             Qt::WindowFlags flags)
    : HDRDockWidget(title, parent, flags)
{
    m_iShownRows = 0;
    // The destructor prints the time elapsed since this moment.
    m_dStartTime = RZ_UI_GetActualTime();

    QVBoxLayout* layout = ContentLayout();
    // The content widget takes exactly the size its layout asks for. UpdateDisplay first
    // sets an estimate of the height at once; the next layout pass replaces it by the
    // layout's own height, so no row is ever squeezed.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setSpacing(14);
    layout->setContentsMargins(9, 11, 7, 11);
    layout->addSpacing(15);
    // The content width read at this point fixes the width of the preset group and of every row
    // created later.
    m_iRowWidth = ContentWidget()->width() - 20;

    // Weight presets: kept for the project files; the group itself stays hidden.
    m_pPresetGroup = new QGroupBox(tr("HDR WeightPresets"), ContentWidget());
    m_pPresetGroup->setToolTip(tr("tooltip HDRWeightPreset Groupbox"));
    m_pPresetGroup->setFixedWidth(m_iRowWidth);
    auto* presetLayout = new QVBoxLayout(m_pPresetGroup);
    presetLayout->setContentsMargins(4, 1, 4, 5);
    m_pPresetComboBox = new GUI::CComboBox(this, false);
    m_pPresetComboBox->setMaximumWidth(270);
    for (const char* key : kPresetKeys)
        m_pPresetComboBox->addItem(tr(key));
    m_pPresetComboBox->setMaxVisibleItems(10);
    // This runs before the connect below, so the initial "equal" selection does not call
    // comboBoxIndexChanged.
    ResetPresetToIndex(1);
    connect(m_pPresetComboBox, &QComboBox::currentIndexChanged, this,
            &HDRExposureDockWidget::comboBoxIndexChanged);
    presetLayout->addWidget(m_pPresetComboBox);
    layout->addWidget(m_pPresetGroup);
    m_pPresetGroup->setVisible(false);
    LogTime(m_dStartTime, "HDRWeightPresets");

    m_pRemoveUnusedButton = SeriesButton(ContentWidget(), tr("Unbenutzte Bilder entfernen"), "SignifikanzCheck",
                                         tr("tooltip Unbenutzte Bilder entfernen button"));
    connect(m_pRemoveUnusedButton, &QPushButton::clicked, this, &HDRExposureDockWidget::removeUnused);
    layout->addWidget(m_pRemoveUnusedButton);
    layout->addSpacing(8);
    m_pInvertOrderButton = SeriesButton(ContentWidget(), tr("Reihenfolge umkehren"), "ExposureSeriesInvertOrder",
                                        tr("tooltip Reihenfolge umkehren button"));
    connect(m_pInvertOrderButton, &QPushButton::clicked, this, &HDRExposureDockWidget::invertOrder);
    layout->addWidget(m_pInvertOrderButton);
    layout->addSpacing(8);

    // The rows come into being on first use (Row), in index order, between the buttons
    // and the bottom space; building all 1000 up front would cost every start of the
    // program about a second.
    double stepStart = RZ_UI_GetActualTime();
    LogTime(stepStart, "HDRGroupBoxes");

    stepStart = RZ_UI_GetActualTime();
    // Rows are always inserted just before this 200-pixel transparent spacer, which keeps it last
    // in the layout.
    m_pBottomSpace = new QWidget(this);
    m_pBottomSpace->setFixedHeight(200);
    m_pBottomSpace->setStyleSheet(QStringLiteral("QWidget { background: transparent; }"));
    layout->addWidget(m_pBottomSpace);
    LogTime(stepStart, "spacerItem");
}

HDRExposureGroupBox* HDRExposureDockWidget::Row(int index) const
{
    // Indices outside 0..kRows-1 return null and create nothing.
    if (index < 0 || index >= kRows)
        return nullptr;
    // Creating rows on demand changes the widget, so the const method works through a non-const
    // pointer.
    auto* self = const_cast<HDRExposureDockWidget*>(this);
    QVBoxLayout* layout = self->ContentLayout();
    // Every missing row up to index is created in order, which keeps m_pRows[0..m_iCreatedRows)
    // filled and the layout order equal to the index order; for example, a first call Row(5)
    // creates rows 0 to 5 and sets m_iCreatedRows to 6.
    while (m_iCreatedRows <= index) {
        auto* row = new HDRExposureGroupBox(ContentWidget());
        layout->insertWidget(layout->indexOf(m_pBottomSpace), row);
        row->setFixedWidth(m_iRowWidth);
        row->setToolTip(tr("tooltip Belichtungsreihenbild an/aus"));
        row->SetDock(self);
        row->setVisible(false);  // until a refresh shows it
        self->ConnectRow(row);
        m_pRows[m_iCreatedRows++] = row;
    }
    return m_pRows[index];
}

HDRExposureDockWidget::~HDRExposureDockWidget()
{
    // Only rows that were actually created are deleted, in reverse order, and each slot is reset
    // to null.
    for (int i = m_iCreatedRows - 1; i >= 0; --i) {
        delete m_pRows[i];
        m_pRows[i] = nullptr;
    }
    std::cout << "~HDRExposureDockWidget: " << static_cast<long long>(RZ_UI_CalcTimeDifference(m_dStartTime))
              << " ms" << std::endl;
}

void HDRExposureDockWidget::ConnectRow(HDRExposureGroupBox* row)
{
    // The main window hears every report first; only then are the highlights reset.
    connect(row, &HDRExposureGroupBox::activateExposure, this, [this](CExposure* e, bool on) {
        if (m_pHost)
            m_pHost->activateExposure(e, on);
    });
    connect(row, &HDRExposureGroupBox::syntheticExposure, this, [this](CExposure* e) {
        if (m_pHost)
            m_pHost->syntheticExposure(e);
    });
    connect(row, &HDRExposureGroupBox::deleteExposure, this, [this](CExposure* e) {
        if (m_pHost)
            m_pHost->deleteExposure(e);
    });
    connect(row, &HDRExposureGroupBox::displayExposureColour, this, [this](CExposure* e) {
        if (m_pHost)
            m_pHost->displayExposureColour(e);
    });
    connect(row, &HDRExposureGroupBox::displayExposureWeightmap, this, [this](CExposure* e) {
        if (m_pHost)
            m_pHost->displayExposureWeightmap(e);
    });
    connect(row, &HDRExposureGroupBox::globalWeightChanged, this, [this](CExposure* e, float w) {
        if (m_pHost)
            m_pHost->globalWeightChanged(e, w);
    });
    connect(row, &HDRExposureGroupBox::synExposureValueChanged, this, [this](CExposure* e, float v) {
        if (m_pHost)
            m_pHost->synExposureValueChanged(e, v);
    });
    // Only the two display reports reset the highlights; the other reports just reach the host.
    connect(row, &HDRExposureGroupBox::displayExposureColour, this, &HDRExposureDockWidget::resetLabelHighlights);
    connect(row, &HDRExposureGroupBox::displayExposureWeightmap, this,
            &HDRExposureDockWidget::resetLabelHighlights);
    // selectWeightColor identifies the clicked row through sender(), so it must stay connected
    // directly to row signals.
    connect(row, &HDRExposureGroupBox::selectWeightColor, this, &HDRExposureDockWidget::selectWeightColor);
}

void HDRExposureDockWidget::UpdateDisplay(CExposureSeries* series, bool thumbnailsOnly)
{
    // A null series counts as empty.
    const int n = series ? series->GetCount() : 0;
    // The thumbnail path only updates the rows of existing exposures; the add row, the title and
    // the heights stay unchanged, and an empty series changes nothing.
    if (thumbnailsOnly) {
        if (n == 0)
            return;
        for (int i = 0; i < n; ++i)
            Row(i)->SetExposure(series->m_vecExposures[i], true);
    } else if (n > 0) {
        m_iShownRows = 0;
        bool addRowPlaced = false;
        // With n = 3, rows 0 to 2 get exposures, row 3 becomes the add row and later rows that
        // exist are cleared; the loop stops at the first row not yet created. m_iShownRows ends at
        // 4.
        for (int i = 0; i < kRows; ++i) {
            if (i < n) {
                Row(i)->SetExposure(series->m_vecExposures[i], false);
                ++m_iShownRows;
            } else if (!addRowPlaced && i != kRows - 1) {
                Row(i)->MakeSyntheticClickable();
                ++m_iShownRows;
                addRowPlaced = true;
            } else if (i < m_iCreatedRows) {
                addRowPlaced = true;
                m_pRows[i]->SetExposure(nullptr, false);
            } else {
                break;  // rows not made yet are hidden rows
            }
        }
        m_sTitle = tr("Bildsequenz mit %n Bild(ern)", nullptr, n);
        ShowTitle();
        Row(0)->adjustSize();
        // An estimate of the height: with row 0 at 100 pixels and 4 shown rows it is 480.
        ContentWidget()->setFixedHeight((Row(0)->height() + 20) * m_iShownRows);
    } else {
        // An empty series clears every row that was created and returns before the up/down loop
        // below.
        for (int i = 0; i < m_iCreatedRows; ++i)
            m_pRows[i]->SetExposure(nullptr, false);
        m_sTitle = tr("Bildsequenz");
        ShowTitle();
        return;
    }
    // The first row cannot move up and the last cannot move down; with n = 1 both buttons are
    // disabled.
    for (int i = 0; i < n; ++i)
        Row(i)->SetUpDownButtonEnabled(i > 0, i < n - 1);
}

void HDRExposureDockWidget::ShowTitle()
{
    // The ">> ... <<" decoration stays only if the current title already carries it.
    if (windowTitle().startsWith(QStringLiteral(">> ")))
        setWindowTitle(QStringLiteral(">> ") + m_sTitle + QStringLiteral(" <<"));
    else
        setWindowTitle(m_sTitle);
}

void HDRExposureDockWidget::ScrollToCenter()
{
    // Sets the vertical scroll position to 0, which is the top of the list.
    ScrollArea()->verticalScrollBar()->setValue(0);
}

void HDRExposureDockWidget::ClearAllWeightColors()
{
    for (int i = 0; i < m_iCreatedRows; ++i)
        m_pRows[i]->SetWeightColor(EWeightColor::eNone);
}

// The first active exposure at or after the master becomes green, the nearest active one before it
// red and the nearest active one after it blue. For example, with the master at 2 and inactive,
// and 1, 3 and 4 active, row 3 is green, row 1 red and row 4 blue. Without a master only the last
// active row becomes red.
void HDRExposureDockWidget::AutoSelectWeightColors()
{
    ClearAllWeightColors();
    if (!g_pExposureSeries)
        return;
    const QVector<CExposure*>& exposures = g_pExposureSeries->m_vecExposures;
    const int n = exposures.size();
    int master = -1;
    for (int i = 0; i < n && master < 0; ++i)
        if (exposures[i]->m_bMaster)
            master = i;
    if (master < 0) {
        for (int i = n - 1; i >= 0; --i)
            if (exposures[i]->m_bActive) {
                Row(i)->SetWeightColor(EWeightColor::eRed);
                break;
            }
        return;
    }
    int green = master;
    while (green < n && !exposures[green]->m_bActive)
        ++green;
    // If no active exposure lies at or after the master, no row gets a colour, even when earlier
    // rows are active.
    if (green >= n)
        return;
    Row(green)->SetWeightColor(EWeightColor::eGreen);
    for (int i = green - 1; i >= 0; --i)
        if (exposures[i]->m_bActive) {
            Row(i)->SetWeightColor(EWeightColor::eRed);
            break;
        }
    for (int i = green + 1; i < n; ++i)
        if (exposures[i]->m_bActive) {
            Row(i)->SetWeightColor(EWeightColor::eBlue);
            break;
        }
}

CExposure* HDRExposureDockWidget::GetExposureByWeightColor(EWeightColor::EWeightColor colour) const
{
    const HDRExposureGroupBox* row = GetGroupboxPointerByColor(colour);
    return row ? row->GetExposure() : nullptr;
}

void HDRExposureDockWidget::ClearAllSelectedStates(CExposureSeries* series)
{
    // Rows never created are skipped, because they hold no state to clear.
    const int n = series ? std::min(series->GetCount(), m_iCreatedRows) : 0;
    for (int i = 0; i < n; ++i)
        m_pRows[i]->SetSelected(false);
}

void HDRExposureDockWidget::resetLabelHighlights()
{
    // The used rows and the add row; every row without a series.
    const int end = std::min(g_pExposureSeries ? g_pExposureSeries->GetCount() + 1 : (int)kRows, m_iCreatedRows);
    for (int i = 0; i < end; ++i)
        m_pRows[i]->SetLabelHighlights(false, false);
}

int HDRExposureDockWidget::GetGroupboxIndexByPointer(HDRExposureGroupBox* row) const
{
    // Returns -1 for a row that is not among the created rows.
    for (int i = m_iCreatedRows - 1; i >= 0; --i)
        if (m_pRows[i] == row)
            return i;
    return -1;
}

HDRExposureGroupBox* HDRExposureDockWidget::GetGroupboxPointerByIndex(int index) const
{
    // Unlike the other lookups, this one creates rows on demand.
    return Row(index);
}

void HDRExposureDockWidget::invertOrder()
{
    CExposureSeries* series = g_pExposureSeries;
    if (!series)
        return;
    // Swaps the pairs (i, n-1-i); with n = 5 it swaps 0 and 4, then 1 and 3, and the middle
    // exposure stays in place.
    for (int i = 0; i < series->GetCount() / 2; ++i) {
        const int j = series->GetCount() - 1 - i;
        if (i != j)
            series->ExchangeExposures(i, j);
    }
    if (!m_pHost) {
        // Nobody fuses: at least the list shows the new order.
        UpdateDisplay(series, false);
        return;
    }
    // With refresh, the host also redraws this list, so the new order appears.
    m_pHost->UpdateHDRForced(true);
    // The weight colours belong to positions, so the exposures behind them are read again after
    // the order changes.
    if (m_pHost->IsWeightMapEditingActive())
        m_pHost->weightColorSelected(false);
}

void HDRExposureDockWidget::removeUnused()
{
    if (!m_pHost)
        return;
    // While weight-map editing is on, the weight colours are read again before the series shrinks.
    if (m_pHost->IsWeightMapEditingActive())
        m_pHost->weightColorSelected(false);
    m_pHost->RemoveUnusedImagesFromExposureSeries();
}

void HDRExposureDockWidget::selectWeightColor()
{
    // Only rows are expected as senders; any other sender is ignored.
    auto* row = qobject_cast<HDRExposureGroupBox*>(sender());
    if (!row)
        return;
    // Clicking a row that already has a colour removes that colour.
    if (row->GetWeightColor() != EWeightColor::eNone) {
        row->SetWeightColor(EWeightColor::eNone);
    } else {
        // The row gets the first free colour in the order red, green, blue. If all three are
        // taken, blue moves to this row: with A red, B green and C blue, clicking D leaves C
        // without a colour and gives D blue.
        const EWeightColor::EWeightColor order[3] = {EWeightColor::eRed, EWeightColor::eGreen,
                                                     EWeightColor::eBlue};
        bool given = false;
        for (EWeightColor::EWeightColor colour : order) {
            if (!GetGroupboxPointerByColor(colour)) {
                row->SetWeightColor(colour);
                given = true;
                break;
            }
        }
        if (!given) {
            GetGroupboxPointerByColor(EWeightColor::eBlue)->SetWeightColor(EWeightColor::eNone);
            row->SetWeightColor(EWeightColor::eBlue);
        }
    }
    // This signal is emitted on every click, including one that only removed a colour.
    emit weightColorSelected();
}

HDRExposureGroupBox* HDRExposureDockWidget::GetGroupboxPointerByColor(EWeightColor::EWeightColor colour) const
{
    for (int i = 0; i < m_iCreatedRows; ++i)
        if (m_pRows[i]->GetWeightColor() == colour)
            return m_pRows[i];
    return nullptr;
}

void HDRExposureDockWidget::comboBoxIndexChanged(int index)
{
    CExposureSeries* series = g_pExposureSeries;
    if (!series)
        return;
    // The combo index serves as the rule number of the weight calculation.
    series->CalcGlobalHDRWeights(index);
    if (series->GetCount() > 0) {
        CExposure* first = series->m_vecExposures[0];
        HDRExposureGroupBox* row = Row(0);
        if (row->GetExposure() != first)
            row->SetExposure(first, false);
        // The slider shows the first exposure's new weight before the row reports it.
        row->WeightSlider()->SetValueF(first->m_fGlobalWeight);
        // -1 tells the main window that a preset set this weight: it keeps the preset.
        first->m_fGlobalWeight = -1.0f;
        row->sliderWeightValueChanged();
        if (!m_pHost)
            first->m_fGlobalWeight = row->WeightSlider()->GetValueF();
    }
    UpdateDisplay(series, false);
}

void HDRExposureDockWidget::weightPresetButtonClicked() {}

void HDRExposureDockWidget::ResetPresetToIndex(int index)
{
    m_pPresetComboBox->SetCurrentIndex(index, true);
}

void HDRExposureDockWidget::SetWeightPresetButtonByComboBoxIndex() {}

void HDRExposureDockWidget::GetInfoText(QString& text)
{
    text = tr("HDRExposureDockWidget nevko");
}

void HDRExposureDockWidget::SaveProject(QSettings& settings, const QString& dataPath) const
{
    Q_UNUSED(dataPath);
    // Only the preset index is saved; dataPath is not used.
    settings.setValue(QLatin1String(kPresetKey), m_pPresetComboBox->currentIndex());
}

void HDRExposureDockWidget::LoadProject(QSettings& settings, const QString& dataPath)
{
    Q_UNUSED(dataPath);
    bool ok = false;
    int index = settings.value(QLatin1String(kPresetKey)).toInt(&ok);
    // A missing key, a text or a number that names no preset selects the custom weights.
    if (!ok || index < 0 || index >= m_pPresetComboBox->count())
        index = 0;
    ResetPresetToIndex(index);
}
