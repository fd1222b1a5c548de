// The film-type panel ("Filmtyp"): which film look of the film-type table the preset
// runner applies, before or after the chain, with its intensity and graining, plus a
// reset and a variant-browser launcher. The group is built hidden and keeps its state;
// runs take its values through the run snapshot (FillAssistantPanelSettings).
// GUI thread only.
#include "gui/docks/hdrpostprocessingdockwidget.h"

#include "engine/core/RZ_settings.h"
#include "gui/kit/GUI_combobox.h"
#include "gui/kit/GUI_widgetbase.h"
#include "gui/kit/hdrslider.h"
#include "runtime/themeicon.h"

#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSignalBlocker>
#include <QThread>

namespace {

// Function-local static that holds the film-type table path; an empty value means
// CFilmTypeTable::DefaultPath() is used. In the shown code it is read only while
// InitializeFilmtypes builds the panel, so SetFilmTypeTablePath must run before that to have any
// effect.
QString& FilmTypeTablePathOverride()
{
    static QString path;
    return path;
}

}  // namespace

void HDRPostProcessingDockWidget::SetFilmTypeTablePath(const QString& path)
{
    FilmTypeTablePathOverride() = path;
}

void HDRPostProcessingDockWidget::InitializeFilmtypes()
{
    QGroupBox* group = AddPanelGroup(ePANEL_FILMTYPE, tr("Filmtyp"), QString());
    auto* layout = new QVBoxLayout(group);
    layout->setContentsMargins(11, 5, 11, 11);

    // Builds an icon-only button parented to the group with a fixed size; the row layout is filled
    // with these buttons afterwards.
    const auto button = [&](const char* icon, const QString& tooltip, QSize size, bool checkable) {
        auto* b = new QPushButton(NevkoThemeIcon(QLatin1String(icon)), QString(), group);
        b->setToolTip(GUI::KitTooltip(tooltip));
        b->setFixedSize(size);
        b->setCheckable(checkable);
        return b;
    };
    m_pFilmTypResetButton = button("FilmTypeToDefault", tr("Tooltip Filmtyp ResetButton"), QSize(17, 20), false);
    // The button starts disabled. handleFilmTypIndexChanged enables it only once the selection
    // carries a non-zero row.
    m_pFilmTypResetButton->setEnabled(false);
    connect(m_pFilmTypResetButton, &QPushButton::clicked, this,
            &HDRPostProcessingDockWidget::filmTypResetButtonClicked);
    m_pFilmTypBrowserButton = button("HDRBrowser", tr("Tooltip FilmType Browser Button"), QSize(32, 26), false);
    connect(m_pFilmTypBrowserButton, &QPushButton::clicked, this,
            &HDRPostProcessingDockWidget::filmTypeTypBrowserButtonClicked);
    m_pFilmTypComboBox = new GUI::CComboBox(group, false);
    m_pFilmTypComboBox->setToolTip(GUI::KitTooltip(tr("Tooltip Filmtyp")));

    const QString path =
        FilmTypeTablePathOverride().isEmpty() ? CFilmTypeTable::DefaultPath() : FilmTypeTablePathOverride();
    m_FilmTypeTable.Read(path);
    // A separator entry appends a separator at the current end. Every other entry stores its table
    // row as item data, which FilmTypeRow reads back. Separators carry no data, so selecting one
    // reads as row 0.
    for (const CFilmTypeTable::SEntry& entry : m_FilmTypeTable.Entries()) {
        if (entry.separator)
            m_pFilmTypComboBox->insertSeparator(m_pFilmTypComboBox->count());
        else
            m_pFilmTypComboBox->addItem(QIcon(), entry.name, entry.row);
    }
    m_pFilmTypComboBox->setMaxVisibleItems(30);
    m_pFilmTypComboBox->setFixedHeight(26);
    m_pFilmTypComboBox->setStyleSheet(QStringLiteral("font: 10px;"));
    // This is connected only after the combo is filled, so filling it does not run the selection
    // handler or trigger a recompute.
    connect(m_pFilmTypComboBox, &QComboBox::currentIndexChanged, this,
            &HDRPostProcessingDockWidget::filmTypIndexChanged);

    auto* row = new QHBoxLayout;
    layout->addLayout(row);
    m_pFilmTypPreButton = button("FilmTypPre", tr("Tooltip Filmtyp PreButton"), QSize(17, 20), true);
    // Setting value 0 means before the chain (pre) and 1 means after (post). The post button is
    // hidden below, so the visible pre button alone toggles the mode through
    // filmTypPreButtonClicked.
    m_pFilmTypPreButton->setChecked(RZ_UI_GetFilmTypeAfterPPMode() == 0);
    connect(m_pFilmTypPreButton, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::filmTypPreButtonClicked);
    m_pFilmTypPostButton = button("FilmTypPost", tr("Tooltip Filmtyp PostButton"), QSize(17, 20), true);
    m_pFilmTypPostButton->setChecked(RZ_UI_GetFilmTypeAfterPPMode() == 1);
    connect(m_pFilmTypPostButton, &QPushButton::clicked, this,
            &HDRPostProcessingDockWidget::filmTypPostButtonClicked);
    m_pFilmTypPostButton->hide();
    for (QWidget* w : std::initializer_list<QWidget*>{m_pFilmTypBrowserButton, m_pFilmTypResetButton,
                                                       m_pFilmTypComboBox, m_pFilmTypPreButton,
                                                       m_pFilmTypPostButton})
        row->addWidget(w);

    const auto slider = [&](const QString& caption, const QString& left, const QString& right,
                            const QString& groove, const QString& tooltip, float centre,
                            void (HDRPostProcessingDockWidget::*slot)()) {
        // Each slider runs from 0 to 100 %, is snapped to its centre value and starts hidden.
        // Every value update triggers RecomputeWithPreviews through the given slot.
        auto* s = new HDRSlider(group, caption, left, right, QStringLiteral("%"), 0, 100, 10, 1, false, groove);
        s->setToolTip(GUI::KitTooltip(tooltip));
        layout->addWidget(s);
        s->SetCenterValueF(centre);
        s->SetToCenterValue();
        s->GetSlider()->SetMinKeyInterval(400.0);
        s->hide();
        connect(s, &HDRSlider::valueUpdated, this, slot);
        return s;
    };
    m_pFilmTypIntensitySlider = slider(tr("Intensität"), tr("schwach"), tr("stark"),
                                       QStringLiteral("stop:0 #1f1f1f, stop:1 #dfdfdf"),
                                       tr("tooltip Filmtype Intensity Slider"), 1.0f,
                                       &HDRPostProcessingDockWidget::filmTypIntensitySliderChanged);
    m_pFilmTypGrainingSlider = slider(
        tr("Körnung"), tr("gering"), tr("hoch"),
        QStringLiteral("stop:0 #6f6f6f, stop:0.1 #8f8f8f, stop:0.2 #5f5f5f, stop:0.3 #9f9f9f, stop:0.4 #5f5f5f, "
                       "stop:0.5 #afafaf, stop:0.6 #4f4f4f, stop:0.7 #bfbfbf, stop:0.8 #3f3f3f, stop:0.9 #cfcfcf, "
                       "stop:1 #2f2f2f"),
        tr("tooltip Filmtype Graining Slider"), 0.2f, &HDRPostProcessingDockWidget::filmTypGrainingSliderChanged);
    // The group is hidden but not destroyed, so the combo and sliders keep their values for the
    // run snapshot.
    group->hide();
}

// Returns 0 when the combo does not exist yet, and 0 means no film type. QVariant::toInt gives 0
// for an item without data.
int HDRPostProcessingDockWidget::FilmTypeRow() const
{
    Q_ASSERT(!qApp || QThread::currentThread() == qApp->thread());
    if (!m_pFilmTypComboBox)
        return 0;
    // A separator line or an empty box carries no row: none.
    return m_pFilmTypComboBox->currentData().toInt();
}

// Returns -1 before the combo exists; QComboBox also reports -1 when it is empty.
int HDRPostProcessingDockWidget::FilmTypeSelectionIndex() const
{
    return m_pFilmTypComboBox ? m_pFilmTypComboBox->currentIndex() : -1;
}

// Resets the panel to a new selection without recomputing; callers decide whether to recompute.
// The graining slider's centre comes from the row's grain-strength column, so each film type
// starts at its own default grain. The row then goes to the host and to the current
// post-processing.
void HDRPostProcessingDockWidget::handleFilmTypIndexChanged()
{
    const int r = FilmTypeRow();
    m_pFilmTypResetButton->setEnabled(r != 0);
    m_pFilmTypIntensitySlider->SetValueF(1.0f);
    m_pFilmTypGrainingSlider->SetCenterValueF(m_FilmTypeTable.Row(r)[eFT_GRAINSTRENGTH]);
    m_pFilmTypGrainingSlider->SetToCenterValue();
    m_pHost->SetAllFilmTypes(r);
    if (m_pCurrentPostProcessing)
        m_pCurrentPostProcessing->SetFilmTyp(r);
}

void HDRPostProcessingDockWidget::filmTypIndexChanged()
{
    handleFilmTypIndexChanged();
    RecomputeWithPreviews();
}

// If the index is already 0, no change signal fires, so nothing is reset or recomputed.
void HDRPostProcessingDockWidget::filmTypResetButtonClicked()
{
    // With signals: a change of the index runs the selection handler.
    m_pFilmTypComboBox->setCurrentIndex(0);
}

void HDRPostProcessingDockWidget::filmTypPreButtonClicked()
{
    // The click has already toggled the pre button; the hidden post button is set to the opposite
    // so the pair always holds exactly one mode.
    m_pFilmTypPostButton->setChecked(!m_pFilmTypPreButton->isChecked());
    SetFilmTypPrePost();
}

void HDRPostProcessingDockWidget::filmTypPostButtonClicked()
{
    m_pFilmTypPreButton->setChecked(!m_pFilmTypPostButton->isChecked());
    SetFilmTypPrePost();
}

void HDRPostProcessingDockWidget::SetFilmTypPrePost()
{
    // A checked pre button stores 0 (before the chain); otherwise 1 is stored.
    RZ_UI_SetFilmTypeAfterPPMode(m_pFilmTypPreButton->isChecked() ? 0 : 1);
    // Without a film type the switch changes the setting and computes nothing.
    if (FilmTypeRow() >= 1)
        RecomputeWithPreviews();
}

void HDRPostProcessingDockWidget::filmTypIntensitySliderChanged()
{
    RecomputeWithPreviews();
}

void HDRPostProcessingDockWidget::filmTypGrainingSliderChanged()
{
    RecomputeWithPreviews();
}

// Both select paths move the combo and call handleFilmTypIndexChanged directly. Each browsed
// variant then recomputes the preset, while the final pick relies on the launcher's recompute.
// Previews are rebuilt only when the browser was not closed by the program (-2) and the presets
// dock is visible.
void HDRPostProcessingDockWidget::filmTypeTypBrowserButtonClicked()
{
    GUI::CComboBox* combo = m_pFilmTypComboBox;
    SVariantChoice choice = ComboVariantChoice(combo);
    const auto select = [this, combo](int k) {
        combo->SetCurrentIndex(k, true);
        handleFilmTypIndexChanged();
    };
    choice.applyVariant = [this, select](int k) {
        select(k);
        RecomputePreset();
    };
    choice.applyChosen = select;
    choice.recompute = [this] { RecomputePreset(); };
    if (RunVariantLauncher(choice) != -2 && m_pHost->PresetsDockVisible())
        m_pHost->CreateAllPreviews(true);
}
