// The fusion mirror panels of the post-processing dock ("Nevko Algorithmen" and
// "Focus-Fusions Profile") and the variant launchers: a browser button beside a choice
// computes the picture for every entry of the choice and lets the user pick one in the
// variant browser. The fusion dock stays the owner of the fusion state: a change made
// here is copied into its control, the series takes the fusion settings from it, the
// fusion runs again and then the preset. GUI thread only.
#include "gui/docks/hdrpostprocessingdockwidget.h"

#include "engine/core/RZ_convert.h"
#include "engine/core/RZ_settings.h"
#include "engine/core/RZ_system.h"
#include "gui/docks/hdroperatordockwidget.h"
#include "gui/kit/GUI_combobox.h"
#include "gui/kit/GUI_widgetbase.h"
#include "model/exposureseries.h"
#include "runtime/themeicon.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>

#include <iostream>
#include <memory>
#include <new>
#include <vector>

namespace {

// Variant pictures per run at most.
constexpr int kMaxVariants = 512;

// Flat, fixed 32×26 icon button shared by the metric, algorithm and profile rows.
QPushButton* browserButton(QWidget* parent, const QString& tooltip)
{
    auto* button = new QPushButton(NevkoThemeIcon(QStringLiteral("HDRBrowser")), QString(), parent);
    button->setFixedSize(32, 26);
    button->setFlat(true);
    button->setCheckable(false);
    button->setToolTip(GUI::KitTooltip(tooltip));
    return button;
}

}  // namespace

// Default implementation: writes "title: text" to the kit log.
void IPostProcessingDockHost::ShowInformation(QWidget*, const QString& title, const QString& text)
{
    GUI::KitLog(title + QStringLiteral(": ") + text);
}

void HDRPostProcessingDockWidget::InitializeFusionProfileArea()
{
    // The group is built directly rather than through AddPanelGroup, and is stored in m_pPanels so
    // that FusionProfileSetVisibility can find it.
    auto* group = new QGroupBox(tr("Focus-Fusions Profile"), this);
    ContentLayout()->addWidget(group);
    m_pPanels[ePANEL_FUSIONPROFILE] = group;
    auto* layout = new QVBoxLayout(group);
    auto* row = new QHBoxLayout;
    layout->addLayout(row);
    m_pFusionProfileBrowserButton = browserButton(group, tr("Tooltip Fusion Profile Browser Button"));
    row->addWidget(m_pFusionProfileBrowserButton);
    m_pFusionProfileComboBox = new GUI::CComboBox(group, false);
    m_pFusionProfileComboBox->setFixedHeight(26);
    m_pFusionProfileComboBox->setMaxVisibleItems(30);
    m_pFusionProfileComboBox->setToolTip(GUI::KitTooltip(tr("tooltip Fusion Profile Combobox")));
    row->addWidget(m_pFusionProfileComboBox);
    // Filled before the index signal is connected: the fill triggers nothing here.
    FillFusionProfileComboBox();
    FusionProfileSetVisibility();
    connect(m_pFusionProfileComboBox, &QComboBox::currentIndexChanged, this,
            &HDRPostProcessingDockWidget::fusionProfileComboBoxIndexChanged);
    connect(m_pFusionProfileBrowserButton, &QPushButton::clicked, this,
            &HDRPostProcessingDockWidget::fusionProfileBrowserButtonClicked);
}

void HDRPostProcessingDockWidget::InitializeHDRAlgorithmArea()
{
    QGroupBox* group = AddPanelGroup(ePANEL_ALGORITHM, tr("Nevko Algorithmen"), tr("tooltip Nevko Algorithmen"));
    auto* layout = new QVBoxLayout(group);
    layout->setSpacing(4);
    HDROperatorDockWidget* fusion = m_pHost->FusionDock();

    // Row 1: the fusion-mode buttons, following the fusion dock, never shown.
    auto* modeRow = new QHBoxLayout;
    layout->addLayout(modeRow);
    const char* modeIcons[2] = {"HDRMode1", "HDRMode2"};
    for (int i = 0; i < 2; ++i) {
        auto* button = new QPushButton(NevkoThemeIcon(QLatin1String(modeIcons[i])), QString(), group);
        button->setCheckable(true);
        button->setFlat(true);
        button->setFixedHeight(32);
        // Each mode button copies its tooltip from the matching fusion-dock button when that
        // button exists. The second button starts checked, and both are hidden; MirrorFusionMode
        // keeps their checked state in step later.
        QPushButton* source = fusion ? (i == 0 ? fusion->m_pHDRFusionButton1 : fusion->m_pHDRFusionButton2) : nullptr;
        if (source)
            button->setToolTip(source->toolTip());
        button->setChecked(i == 1);
        button->hide();
        modeRow->addWidget(button);
        m_pHDRModeButtons[i] = button;
    }

    // Rows 2 and 3: the metric, shown in the fusion dock's second mode.
    m_pFusionMetricLabel = new QLabel(group);
    m_pFusionMetricLabel->setFixedWidth(80);
    // The label text is copied once here; later text changes in the fusion dock are not followed.
    if (fusion && fusion->m_pFusionMetricLabel)
        m_pFusionMetricLabel->setText(fusion->m_pFusionMetricLabel->text());
    layout->addWidget(m_pFusionMetricLabel);
    auto* metricRow = new QHBoxLayout;
    layout->addLayout(metricRow);
    m_pFusionMetricBrowserButton = browserButton(group, tr("Tooltip HDR64 Fusion Metric Browser Button"));
    metricRow->addWidget(m_pFusionMetricBrowserButton);
    m_pFusionMetricComboBox = new GUI::CComboBox(group, false);
    m_pFusionMetricComboBox->setFixedHeight(26);
    m_pFusionMetricComboBox->setMaxVisibleItems(20);
    // Items are copied by text only, along with the fusion dock's current index, so the entry
    // indexes match the fusion dock's metric combo one to one.
    if (fusion && fusion->m_pFusionMetricComboBox) {
        for (int i = 0; i < fusion->m_pFusionMetricComboBox->count(); ++i)
            m_pFusionMetricComboBox->addItem(fusion->m_pFusionMetricComboBox->itemText(i));
        m_pFusionMetricComboBox->setToolTip(fusion->m_pFusionMetricComboBox->toolTip());
        m_pFusionMetricComboBox->setCurrentIndex(fusion->m_pFusionMetricComboBox->currentIndex());
    }
    metricRow->addWidget(m_pFusionMetricComboBox);
    // A non-zero fusion-combo index counts as the integral mode, and only then are the three
    // metric widgets shown.
    const bool integral = fusion && fusion->m_pFusionComboBox && fusion->m_pFusionComboBox->currentIndex() != 0;
    m_pFusionMetricLabel->setVisible(integral);
    m_pFusionMetricBrowserButton->setVisible(integral);
    m_pFusionMetricComboBox->setVisible(integral);

    // Rows 4 and 5: the algorithm.
    auto* label = new QLabel(tr("Algorithmus"), group);
    label->hide();
    layout->addWidget(label);
    auto* algorithmRow = new QHBoxLayout;
    layout->addLayout(algorithmRow);
    m_pHDRAlgorithmBrowserButton = browserButton(group, tr("Tooltip Focus-Algorithmen Browser Button"));
    algorithmRow->addWidget(m_pHDRAlgorithmBrowserButton);
    m_pHDRAlgorithmComboBox = new GUI::CComboBox(group, false);
    m_pHDRAlgorithmComboBox->setFixedHeight(26);
    m_pHDRAlgorithmComboBox->setToolTip(GUI::KitTooltip(tr("Tooltip Algorithm ComboBox")));
    const int operators = fusion ? fusion->GetHDRAlgorithmAmount() : 0;
    for (int i = 0; i < operators; ++i)
        m_pHDRAlgorithmComboBox->addItem(fusion->GetHDRAlgorithmText(i));
    // One more visible slot than there are operators, so the whole list fits without scrolling.
    m_pHDRAlgorithmComboBox->setMaxVisibleItems(operators + 1);
    if (fusion)
        m_pHDRAlgorithmComboBox->setCurrentIndex(fusion->GetCurrentHDRAlgorithmIndex());
    algorithmRow->addWidget(m_pHDRAlgorithmComboBox);

    // The index signals are connected after the initial indexes are set, so building the area
    // triggers no fusion run.
    connect(m_pHDRAlgorithmComboBox, &QComboBox::currentIndexChanged, this,
            &HDRPostProcessingDockWidget::HDRAlgorithmComboBoxIndexChanged);
    connect(m_pFusionMetricComboBox, &QComboBox::currentIndexChanged, this,
            &HDRPostProcessingDockWidget::hdrFusionMetricComboBoxIndexChanged);
    connect(m_pHDRAlgorithmBrowserButton, &QPushButton::clicked, this,
            &HDRPostProcessingDockWidget::HDRAlgorithmBrowserButtonClicked);
    connect(m_pFusionMetricBrowserButton, &QPushButton::clicked, this,
            &HDRPostProcessingDockWidget::HDRFusionMetricBrowserButtonClicked);
}

void HDRPostProcessingDockWidget::showEvent(QShowEvent* event)
{
    // The algorithm mirror opens in step with the fusion dock.
    if (HDROperatorDockWidget* fusion = m_pHost->FusionDock())
        m_pHDRAlgorithmComboBox->SetCurrentIndex(fusion->GetCurrentHDRAlgorithmIndex(), true);
    HDRDockWidget::showEvent(event);
}

// Rebuilds the mirror as entry 0 (a prompt), entry 1 (a separator), then the source's entries from
// index 2 on, so entry i here shows the source's entry i. Once the index signal is connected,
// clear() and the first addItem emit index changes of -1 and then 0. Those only copy the index
// into the fusion dock's combo in fusionProfileComboBoxIndexChanged.
void HDRPostProcessingDockWidget::FillFusionProfileComboBox()
{
    HDROperatorDockWidget* fusion = m_pHost->FusionDock();
    if (!m_pFusionProfileComboBox || !fusion || !fusion->m_pFusionProfileComboBox)
        return;
    m_pFusionProfileComboBox->clear();
    m_pFusionProfileComboBox->addItem(tr("Profil auswählen"));
    m_pFusionProfileComboBox->insertSeparator(1);
    const QComboBox* source = fusion->m_pFusionProfileComboBox;
    for (int i = 2; i < source->count(); ++i)
        m_pFusionProfileComboBox->addItem(source->itemText(i));
    FusionProfileSetVisibility();
}

// Shows the profile panel only when at least one profile follows the prompt and the separator. A
// count of 2 hides it.
void HDRPostProcessingDockWidget::FusionProfileSetVisibility()
{
    if (m_pPanels[ePANEL_FUSIONPROFILE])
        m_pPanels[ePANEL_FUSIONPROFILE]->setVisible(m_pFusionProfileComboBox->count() > 2);
}

void HDRPostProcessingDockWidget::FusionProfileComboBoxSetToIndexZero()
{
    m_pFusionProfileComboBox->setCurrentIndex(0);
}

// Called to follow the fusion dock's mode. The metric row is visible only in integral mode, and
// the metric index is resynced from the fusion dock.
void HDRPostProcessingDockWidget::MirrorFusionMode(bool integral)
{
    m_pHDRModeButtons[0]->setChecked(!integral);
    m_pHDRModeButtons[1]->setChecked(integral);
    m_pFusionMetricLabel->setVisible(integral);
    m_pFusionMetricBrowserButton->setVisible(integral);
    m_pFusionMetricComboBox->setVisible(integral);
    if (HDROperatorDockWidget* fusion = m_pHost->FusionDock())
        m_pFusionMetricComboBox->SetCurrentIndex(fusion->m_pFusionMetricComboBox->currentIndex(), true);
}

void HDRPostProcessingDockWidget::MirrorFusionMetric(int entry)
{
    m_pFusionMetricComboBox->SetCurrentIndex(entry, true);
}

void HDRPostProcessingDockWidget::MirrorProfileIndex(int index)
{
    m_pFusionProfileComboBox->SetCurrentIndex(index, true);
}

// Marks the preset as changed and refreshes its panel settings from the optimizer, assistant and
// finishing panels before storing them back. updateCurrentPostProcessing is emitted even when no
// post-processing is current.
void HDRPostProcessingDockWidget::RecomputePreset()
{
    if (m_pCurrentPostProcessing) {
        m_pCurrentPostProcessing->SetChanged(true);
        m_pCurrentPostProcessing->SetPanelChanged(true);
        SPostProcessingPanels panels = m_pCurrentPostProcessing->GetPanelSettings();
        FillOptimizerPanelSettings(panels);
        FillAssistantPanelSettings(panels);
        FillFinishingPanelSettings(panels);
        m_pCurrentPostProcessing->SetPanelSettings(panels);
    }
    emit updateCurrentPostProcessing();
}

// The series state is remembered before the host prepares the series again from the fusion
// settings.
void HDRPostProcessingDockWidget::PrepareSeriesFromFusionDock()
{
    if (CExposureSeries* series = m_pHost->ExposureSeries()) {
        series->RememberState();
        m_pHost->PrepareExposureSeries();
    }
}

// Order matters: previews are stopped before the forced HDR update, post-processing is recomputed
// on the new fusion result, and only then are previews rebuilt.
void HDRPostProcessingDockWidget::FuseAgainAndRecompute()
{
    m_pHost->StopAllPreviews();
    m_pHost->UpdateHDRForced(false);
    UpdatePostProcessing(true, true);
    m_pHost->CreateAllPreviews(true);
}

// For fusion choices, every recompute first forces a new HDR fusion, because the picked value
// changes the fused image that the preset works on.
int HDRPostProcessingDockWidget::RunFusionLauncher(SVariantChoice& choice)
{
    choice.fusion = true;
    choice.recompute = [this] {
        m_pHost->UpdateHDRForced(false);
        RecomputePreset();
    };
    const int result = RunVariantLauncher(choice);
    if (result != -2 && m_pHost->PresetsDockVisible())
        m_pHost->CreateAllPreviews(true);
    return result;
}

void HDRPostProcessingDockWidget::HDRAlgorithmComboBoxIndexChanged(int index)
{
    HDROperatorDockWidget* fusion = m_pHost->FusionDock();
    // A negative index occurs when the combo has no current item; nothing is fused then.
    if (index < 0 || !fusion)
        return;
    m_pHost->StopAllPreviews();
    fusion->SetOperatorByIndex(index);
    PrepareSeriesFromFusionDock();
    FuseAgainAndRecompute();
}

void HDRPostProcessingDockWidget::hdrFusionMetricComboBoxIndexChanged(int)
{
    HDROperatorDockWidget* fusion = m_pHost->FusionDock();
    if (!fusion)
        return;
    fusion->m_pFusionMetricComboBox->SetCurrentIndex(m_pFusionMetricComboBox->currentIndex(), true);
    fusion->SetHdrFusionButtonState();
    FuseAgainAndRecompute();
}

void HDRPostProcessingDockWidget::fusionProfileComboBoxIndexChanged(int index)
{
    HDROperatorDockWidget* fusion = m_pHost->FusionDock();
    if (!fusion)
        return;
    // Index 0 (the prompt) or -1 loads nothing and only mirrors the index into the fusion dock.
    if (index < 1) {
        fusion->m_pFusionProfileComboBox->SetCurrentIndex(index, true);
        return;
    }
    // Builds the profile path from the profile folder, the entry text and ".pfp". For example, the
    // entry "Macro" gives the folder followed by "Macro.pfp".
    const QString path = HDROperatorDockWidget::ProfileFolder() + m_pFusionProfileComboBox->itemText(index) +
                         QStringLiteral(".pfp");
    // The loaded profile returns an algorithm row, which is mirrored into the algorithm combo and
    // set as the operator before the series is prepared.
    const int row = fusion->LoadProfile(path);
    m_pHDRAlgorithmComboBox->SetCurrentIndex(row, true);
    fusion->SetOperatorByIndex(row);
    PrepareSeriesFromFusionDock();
    fusion->m_pFusionProfileComboBox->SetCurrentIndex(index, true);
    FuseAgainAndRecompute();
}

// Result codes: -3 means no variant browser, -2 means the program closed the browser, and -1 means
// cancelled. Otherwise the browser's Exec result (a variant index) is returned. A cancel or an
// out-of-range result applies choice.current again.
int HDRPostProcessingDockWidget::RunVariantLauncher(const SVariantChoice& choice)
{
    IVariantBrowser* browser = m_pHost->VariantBrowser();
    if (!browser) {
        GUI::KitLog(QStringLiteral("HDRPostProcessingDockWidget: no variant browser"));
        return -3;
    }
    CPreviewSizeScope scope(m_pHost, false);
    // The optional prepare step runs before any variant is computed, and the previews it may have
    // started are stopped.
    if (choice.prepare) {
        choice.prepare();
        m_pHost->StopAllPreviews();
    }
    if (choice.fusion)
        std::cout << "HDR-Alg.Amount: " << choice.count << " - selected: " << choice.current << std::endl;
    RZ_UI_SetShowPreviewGenerationMode(1);
    RZ_UI_SetPreviewGenerationProgressTime(0.0f);
    const double start = RZ_UI_GetActualTime();

    // The variants' pictures; freed when the launcher returns, whatever the way.
    std::vector<std::unique_ptr<unsigned char[]>> pictures;
    std::vector<int> entries;  // variant -> entry
    QStringList names;
    // Counts the entries that yield a variant, capped at kMaxVariants. With 600 eligible entries,
    // 512 pictures are computed and the loop stops once entries holds 512.
    int walk = 0;
    for (int k = 0; k < choice.count; ++k)
        if (!choice.hasVariant || choice.hasVariant(k))
            ++walk;
    walk = std::min(walk, kMaxVariants);
    bool cancelled = false;
    for (int k = 0; k < choice.count && int(entries.size()) < walk; ++k) {
        if (choice.hasVariant && !choice.hasVariant(k))
            continue;
        // Progress is (variants done + 1) / walk; for example, the third of 10 variants reports
        // 0.3.
        RZ_UI_SetPreviewGenerationProgress(float(entries.size() + 1) / float(walk));
        choice.applyVariant(k);
        RZ_UI_SetPreviewGenerationProgressTime(float(RZ_UI_CalcTimeDifference(start)));
        int width = 0, height = 0;
        // Each variant's RGB48 result is converted into an 8-bit RGB buffer of width × height × 3
        // bytes. If there is no result, a size of zero or a failed allocation, the browser
        // receives a null buffer. The variant is still recorded so that variant indexes stay
        // aligned with entries.
        const unsigned short* result = m_pHost->ResultBuffer(&width, &height);
        std::unique_ptr<unsigned char[]> picture;
        if (result && width > 0 && height > 0) {
            picture.reset(new (std::nothrow) unsigned char[size_t(width) * size_t(height) * 3]);
            if (picture)
                RZ_UI_ConvertRGB48toRGB888(width, height, result, picture.get());
        }
        const int variant = int(entries.size());
        // The browser gets only a raw pointer; the buffers are owned by pictures and released by
        // pictures.clear() right after Exec.
        browser->SetImageBufferPointer(picture.get(), variant, width, height);
        names << choice.name(k);
        // The current entry is marked only if it was eligible and within the cap.
        if (k == choice.current)
            browser->SetCurrentVariant(variant);
        entries.push_back(k);
        pictures.push_back(std::move(picture));
        // A cancel request ends the walk; the run ends as without a pick.
        if (RZ_UI_GetIsCalculatingCancelRequest()) {
            cancelled = true;
            break;
        }
    }
    if (choice.logCreateTime)
        std::cout << "Create Images: " << static_cast<long long>(RZ_UI_CalcTimeDifference(start)) << " ms"
                  << std::endl;
    RZ_UI_SetShowPreviewGenerationMode(0);
    m_pHost->StopAllPreviews();
    // On cancel the result stays -1, so the chosen entry below falls back to choice.current.
    int result = -1;
    if (cancelled) {
        // The choice in effect is computed again: the request has been answered.
        RZ_UI_SetIsCalculatingCancelRequest(0);
    } else {
        browser->SetImageAmount(int(entries.size()));
        browser->SetOperatorNames(names);
        result = browser->Exec();
    }
    pictures.clear();
    if (result == -2) {
        // The program closed the browser (new project): its reset takes over.
        scope.Dismiss();
        return result;
    }
    // Maps the browser's variant index back to an entry index. In the profile browser with entries
    // 0 to 4, variants 0, 1 and 2 are entries 2, 3 and 4, so a result of 1 picks entry 3.
    const int chosen = result >= 0 && result < int(entries.size()) ? entries[size_t(result)] : choice.current;
    choice.applyChosen(chosen);
    // choice.recompute runs only when the preview-size scope's End() returns true.
    if (scope.End())
        choice.recompute();
    return result;
}

// Fills only the count, the current index, the names and the separator filter; callers set
// applyVariant, applyChosen and recompute.
HDRPostProcessingDockWidget::SVariantChoice HDRPostProcessingDockWidget::ComboVariantChoice(GUI::CComboBox* combo)
{
    SVariantChoice choice;
    choice.count = combo->count();
    choice.current = combo->currentIndex();
    choice.logCreateTime = true;
    // Separators (empty texts) give no variant.
    choice.hasVariant = [combo](int k) { return !combo->itemText(k).isEmpty(); };
    choice.name = [combo](int k) { return combo->itemText(k); };
    return choice;
}

void HDRPostProcessingDockWidget::HDRAlgorithmBrowserButtonClicked()
{
    HDROperatorDockWidget* fusion = m_pHost->FusionDock();
    if (!fusion)
        return;
    SVariantChoice choice;
    choice.count = fusion->GetHDRAlgorithmAmount();
    choice.current = fusion->GetCurrentHDRAlgorithmIndex();
    choice.name = [fusion](int k) { return fusion->GetOperatorName(k); };
    // Each variant runs the full chain for one operator: set the operator, prepare the series,
    // force the fusion and recompute the preset, so that ResultBuffer holds that operator's
    // picture.
    choice.applyVariant = [this, fusion](int k) {
        fusion->SetOperatorByIndex(k);
        PrepareSeriesFromFusionDock();
        m_pHost->UpdateHDRForced(false);
        RecomputePreset();
    };
    choice.applyChosen = [this, fusion](int k) {
        m_pHDRAlgorithmComboBox->SetCurrentIndex(k, true);
        fusion->SetOperatorByIndex(k);
        PrepareSeriesFromFusionDock();
    };
    RunFusionLauncher(choice);
}

void HDRPostProcessingDockWidget::HDRFusionMetricBrowserButtonClicked()
{
    HDROperatorDockWidget* fusion = m_pHost->FusionDock();
    if (!fusion)
        return;
    SVariantChoice choice;
    choice.count = m_pFusionMetricComboBox->count();
    choice.current = m_pFusionMetricComboBox->currentIndex();
    choice.name = [this](int k) { return m_pFusionMetricComboBox->itemText(k); };
    // The plain setCurrentIndex emits the index signal when the index changes, so
    // hdrFusionMetricComboBoxIndexChanged performs the fusion for each variant.
    choice.applyVariant = [this](int k) { m_pFusionMetricComboBox->setCurrentIndex(k); };
    choice.applyChosen = [this, fusion](int k) {
        m_pFusionMetricComboBox->SetCurrentIndex(k, true);
        fusion->m_pFusionMetricComboBox->SetCurrentIndex(k, true);
        PrepareSeriesFromFusionDock();
    };
    RunFusionLauncher(choice);
}

void HDRPostProcessingDockWidget::fusionProfileBrowserButtonClicked()
{
    HDROperatorDockWidget* fusion = m_pHost->FusionDock();
    if (!fusion)
        return;
    // Two entries means only the prompt and the separator exist, so there is nothing to browse.
    if (m_pFusionProfileComboBox->count() <= 2) {
        m_pHost->ShowInformation(this, tr("Keine Profile vorhanden"),
                                 tr("Es sind keine Profile für die Anzeige vorhanden."));
        return;
    }
    // Profiles are the entries from 2 on; variant v is entry v + 2.
    SVariantChoice choice;
    choice.count = m_pFusionProfileComboBox->count();
    choice.current = m_pFusionProfileComboBox->currentIndex();
    choice.hasVariant = [](int k) { return k >= 2; };
    choice.name = [this](int k) { return m_pFusionProfileComboBox->itemText(k); };
    // As with the metric browser, the plain setCurrentIndex goes through
    // fusionProfileComboBoxIndexChanged, which loads the profile and fuses again. The same applies
    // to the final pick when it differs from the current index.
    choice.applyVariant = [this](int k) { m_pFusionProfileComboBox->setCurrentIndex(k); };
    choice.applyChosen = [this, fusion](int k) {
        m_pFusionProfileComboBox->setCurrentIndex(k);
        fusion->m_pFusionProfileComboBox->SetCurrentIndex(k, true);
    };
    RunFusionLauncher(choice);
}

void HDRPostProcessingDockWidget::layermodeTypBrowserButtonClicked()
{
    // Browses the first combo of the parameter set on the page of the selected chain row. Nothing
    // happens without a selected row, a valid page or a combo on that page.
    if (!m_pChainListWidget || m_pChainListWidget->currentRow() < 0)
        return;
    const int page = FindOperatorListItemIdxByRow(unsigned(m_pChainListWidget->currentRow()));
    if (page < 0 || page >= PageCount() || ParameterSet(page).combos.isEmpty())
        return;
    GUI::CComboBox* combo = ParameterSet(page).combos.first();
    SVariantChoice choice = ComboVariantChoice(combo);
    // Variants are applied only by setting the combo's index. Unlike the fusion and film-type
    // launchers, the result is not checked and previews are not rebuilt here.
    choice.applyVariant = [combo](int k) { combo->setCurrentIndex(k); };
    choice.applyChosen = [combo](int k) { combo->setCurrentIndex(k); };
    choice.recompute = [this] { RecomputePreset(); };
    RunVariantLauncher(choice);
}
