// Fusion dock: its (hidden) copy of the load-options window's de-ghosting group, the two
// mirrors between the copies and the handlers that ask the main window for de-ghosting.
// The load-options window holds the reference values; every change here is sent there
// first (mirror out), which also renews the series' load-options snapshot.

#include "gui/docks/hdroperatordockwidget.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "gui/kit/GUI_combobox.h"
#include "gui/kit/GUI_widgetbase.h"
#include "gui/kit/hdrslider.h"
#include "gui/windows/hdrrawdevelopmentwindow.h"

// Builds the group and its five controls, adds them to the dock's content layout, hides them all
// and then connects each signal. The group starts unchecked, so the method combo box starts
// disabled. That follows the rule in SetDeGhostComboBoxTypeDisabledState, which needs both the
// group and the local box checked.
void HDROperatorDockWidget::CreateDeGhostGroup()
{
    m_pDeGhostGroupBox = new QGroupBox(tr("Geisterbildkorrektur"), this);
    m_pDeGhostGroupBox->setCheckable(true);
    m_pDeGhostGroupBox->setChecked(false);
    m_pDeGhostGroupBox->setToolTip(GUI::KitTooltip(tr("RAW DeGhost Groupbox")));
    auto* column = new QVBoxLayout(m_pDeGhostGroupBox);

    auto* row = new QHBoxLayout();
    m_pDeGhostLocalCheckBox = new QCheckBox(tr("use local MTB"), this);
    m_pDeGhostLocalCheckBox->setToolTip(GUI::KitTooltip(tr("tooltip use local MTB")));
    m_pDeGhostLocalComboBox = new GUI::CComboBox(this, false);
    m_pDeGhostLocalComboBox->setFixedSize(130, 24);
    const char* const methods[4] = {QT_TR_NOOP("Landschaft/Himmel"), QT_TR_NOOP("Straßen/Gebäude"),
                                    QT_TR_NOOP("Menschen/Tiere"), QT_TR_NOOP("Sportwagen/Feuer")};
    for (const char* method : methods)
        m_pDeGhostLocalComboBox->addItem(tr(method));
    m_pDeGhostLocalComboBox->setMaxVisibleItems(4);
    // The default method is the third of the four entries.
    m_pDeGhostLocalComboBox->setCurrentIndex(2);
    m_pDeGhostLocalComboBox->setEnabled(false);
    m_pDeGhostLocalComboBox->setToolTip(GUI::KitTooltip(tr("LocalMTB Method")));
    row->addWidget(m_pDeGhostLocalCheckBox);
    row->addWidget(m_pDeGhostLocalComboBox);
    column->addLayout(row);

    // The 0 to 200 range fits the mirror-in rule, where a normalised value of 1.0 stands for 200
    // %.
    m_pDeGhostBlendSlider = new HDRSlider(
        this, tr("Intensität"), tr("schwach"), tr("stark"), QStringLiteral("%"), 0, 200, 5, 1,
        false, QStringLiteral("stop:0 #3f3f3f, stop:1 #bfbfbf"), false);
    // Both sliders start at the centre of their normalised scale until the first mirror in
    // replaces the value.
    m_pDeGhostBlendSlider->SetCenterValueF(0.5f);
    m_pDeGhostBlendSlider->SetToCenterValue();
    m_pDeGhostBlendSlider->setToolTip(GUI::KitTooltip(tr("RAW DeGhost Slider Intensität")));
    column->addWidget(m_pDeGhostBlendSlider);

    m_pDeGhostSlider = new HDRSlider(
        this, tr("Schärfe"), tr("weich"), tr("scharf"), QStringLiteral("%"), 1, 100, 5, 1, false,
        QStringLiteral("stop:0 #3f3f3f, stop:0.17 #ffffff, stop:0.32 #3f3f3f, stop:0.44 #ffffff, "
                       "stop:0.55 #3f3f3f, stop:0.65 #ffffff, stop:0.74 #3f3f3f, stop:0.82 "
                       "#ffffff, stop:0.89 #3f3f3f, stop:0.95 #ffffff, stop:1.00 #3f3f3f"),
        false);
    m_pDeGhostSlider->SetCenterValueF(0.5f);
    m_pDeGhostSlider->SetToCenterValue();
    m_pDeGhostSlider->setToolTip(GUI::KitTooltip(tr("RAW DeGhost Slider Schärfe")));
    column->addWidget(m_pDeGhostSlider);

    m_pDeGhostPanoramaCheckBox = new QCheckBox(tr("panorama checkbox"), this);
    m_pDeGhostPanoramaCheckBox->setToolTip(GUI::KitTooltip(tr("tooltip panorama checkbox")));
    column->addWidget(m_pDeGhostPanoramaCheckBox);
    ContentLayout()->addWidget(m_pDeGhostGroupBox);

    // Built hidden: the load-options window is where the user sets de-ghosting.
    m_pDeGhostGroupBox->hide();
    // Each control is hidden on its own as well as the group. DeGhostControls leaves the group box
    // out, so the two hides cover all six widgets.
    for (QWidget* w : DeGhostControls())
        w->hide();

    // The check boxes are wired to clicked, which fires only on user input and not on setChecked.
    // So programmatic changes here and in the mirror-in reach no handler. The combo box and
    // sliders are wired to change signals, and the mirror-in has to block those.
    connect(m_pDeGhostGroupBox, &QGroupBox::clicked, this,
            &HDROperatorDockWidget::deGhostGroupBoxClicked);
    connect(m_pDeGhostLocalCheckBox, &QCheckBox::clicked, this,
            &HDROperatorDockWidget::deGhostLocalCheckBoxClicked);
    connect(m_pDeGhostLocalComboBox, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &HDROperatorDockWidget::deGhostLocalComboBoxIndexChanged);
    connect(m_pDeGhostBlendSlider, &HDRSlider::valueUpdated, this,
            &HDROperatorDockWidget::deGhostBlendSliderValueChanged);
    connect(m_pDeGhostSlider, &HDRSlider::valueUpdated, this,
            &HDROperatorDockWidget::deGhostSliderValueChanged);
    connect(m_pDeGhostPanoramaCheckBox, &QCheckBox::clicked, this,
            &HDROperatorDockWidget::deGhostPanoramaCheckBoxClicked);
}

// ---- mirrors ----------------------------------------------------------------------------------

void HDROperatorDockWidget::SetDeGhostValuesFromRAWDevelopment()
{
    // Mirror in: copies every de-ghosting value from the load-options window into this dock. It
    // does nothing while that window does not exist.
    const HDRRAWDevelopmentWindow* w = g_pRAWDevelopment;
    if (!w)
        return;
    // Signals are blocked so the copy does not reach the handlers. Otherwise each set value would
    // mirror straight back out and emit a de-ghost request. The group box is not blocked; its
    // setChecked does not emit clicked.
    BlockDeGhostControls(true);
    const bool group = w->m_pDeGhostGroupBox->isChecked();
    m_pDeGhostGroupBox->setChecked(group);
    m_pDeGhostLocalCheckBox->setChecked(w->m_pDeGhostLocalCheckBox->isChecked());
    m_pDeGhostLocalComboBox->setCurrentIndex(w->m_pDeGhostLocalComboBox->currentIndex());
    // This runs after both check states are copied, because the enabled state depends on both of
    // them.
    SetDeGhostComboBoxTypeDisabledState();
    // With the window's group off the intensity stands at full strength (200 %).
    m_pDeGhostBlendSlider->SetValueF(group ? w->m_pDeGhostBlendSlider->GetValueF() : 1.0f);
    // Sharpness and panorama are copied whatever the group's state; only the intensity depends on
    // it.
    m_pDeGhostSlider->SetValueF(w->m_pDeGhostSlider->GetValueF());
    m_pDeGhostPanoramaCheckBox->setChecked(w->m_pDeGhostPanoramaCheckBox->isChecked());
    BlockDeGhostControls(false);
}

// Lists the five controls inside the group, without the group box itself. CreateDeGhostGroup uses
// the list for hiding and BlockDeGhostControls for signal blocking.
std::array<QWidget*, 5> HDROperatorDockWidget::DeGhostControls() const
{
    return {m_pDeGhostLocalCheckBox, m_pDeGhostLocalComboBox, m_pDeGhostBlendSlider,
            m_pDeGhostSlider, m_pDeGhostPanoramaCheckBox};
}

// Sets the block state outright and does not restore an earlier one. A call with false therefore
// unblocks even if the controls were blocked before the matching call with true.
void HDROperatorDockWidget::BlockDeGhostControls(bool block)
{
    for (QWidget* w : DeGhostControls())
        w->blockSignals(block);
}

// Mirror out: the load-options window pulls this dock's values first. Then the series'
// load-options snapshot is replaced by the window's. Without the window nothing happens; without a
// series, only the window is updated.
void HDROperatorDockWidget::MirrorOut()
{
    if (!g_pRAWDevelopment)
        return;
    g_pRAWDevelopment->SetDeGhostValuesFromHDROperator();
    if (g_pExposureSeries) {
        // The series' de-ghosting reads its map form from its load-options snapshot.
        SLoadOptions load = g_pRAWDevelopment->GetLoadOptions();
        // filterPluginMode is the only field the series keeps from its own snapshot; every other
        // field comes from the window.
        load.filterPluginMode = g_pExposureSeries->m_LoadOptions.filterPluginMode;
        g_pExposureSeries->m_LoadOptions = load;
    }
}

void HDROperatorDockWidget::SetDeGhostComboBoxTypeDisabledState()
{
    m_pDeGhostLocalComboBox->setEnabled(m_pDeGhostGroupBox->isChecked() &&
                                        m_pDeGhostLocalCheckBox->isChecked());
}

// Blocking keeps the check box's change signals quiet. Restoring the previous block state lets the
// call run inside BlockDeGhostControls without unblocking early. Nothing is mirrored out here.
void HDROperatorDockWidget::SetDeGhostPanoramaByState(bool on)
{
    const bool blocked = m_pDeGhostPanoramaCheckBox->blockSignals(true);
    m_pDeGhostPanoramaCheckBox->setChecked(on);
    m_pDeGhostPanoramaCheckBox->blockSignals(blocked);
}

// ---- handlers ---------------------------------------------------------------------------------

void HDROperatorDockWidget::deGhostBlendSliderValueChanged()
{
    // The mirror out comes first so the window and the series snapshot hold the new value before
    // the settings are applied and the request goes out.
    MirrorOut();
    ApplyFusionSettings();
    // Only the intensity slider asks for DeGhostHDROnly. Every other control in the group asks for
    // DeGhostFull, or DeGhostErase when the group is turned off.
    emit DeGhostHDROnly();
}

void HDROperatorDockWidget::deGhostSliderValueChanged()
{
    MirrorOut();
    ApplyFusionSettings();
    emit DeGhostFull(true);
}

void HDROperatorDockWidget::deGhostPanoramaCheckBoxClicked()
{
    MirrorOut();
    ApplyFusionSettings();
    emit DeGhostFull(true);
}

void HDROperatorDockWidget::deGhostLocalComboBoxIndexChanged(int index)
{
    // The new index is read from the combo box by the mirror out, so the argument is not needed.
    Q_UNUSED(index);
    MirrorOut();
    ApplyFusionSettings();
    emit DeGhostFull(true);
}

void HDROperatorDockWidget::deGhostLocalCheckBoxClicked()
{
    MirrorOut();
    // Here the group is not consulted: the method follows the local box alone.
    m_pDeGhostLocalComboBox->setEnabled(m_pDeGhostLocalCheckBox->isChecked());
    ApplyFusionSettings();
    emit DeGhostFull(true);
}

void HDROperatorDockWidget::deGhostGroupBoxClicked()
{
    // The change is mirrored out even while the group is hidden, so the window always follows.
    MirrorOut();
    SetDeGhostComboBoxTypeDisabledState();
    // While hidden, as the group is after CreateDeGhostGroup, the click ends here: no question, no
    // apply and no request.
    if (!m_pDeGhostGroupBox->isVisible())
        return;
    const bool on = m_pDeGhostGroupBox->isChecked();
    // Confirmation is asked only when the host's security questions are on. Both texts warn that
    // the current weights will be deleted.
    if (m_pHost->SecurityQuestions()) {
        const bool yes =
            on ? m_pHost->AskYesNo(tr("automatische Geisterbildkorrektur aktivieren?"),
                                   tr("Sollen die aktuellen Gewichte wirklich gelöscht und die "
                                      "automatische Geisterbildkorrektur aktiviert werden?"))
               : m_pHost->AskYesNo(tr("automatische Geisterbildkorrektur deaktivieren?"),
                                   tr("Sollen die aktuellen Gewichte wirklich gelöscht und die "
                                      "Geisterbildkorrektur deaktiviert werden?"));
        if (!yes) {
            // On refusal the check state is put back and mirrored out again, so the window also
            // returns to the old state. setChecked does not emit clicked, so this does not
            // re-enter the handler.
            m_pDeGhostGroupBox->setChecked(!on);
            SetDeGhostComboBoxTypeDisabledState();
            MirrorOut();
            return;
        }
    }
    ApplyFusionSettings();
    if (on)
        emit DeGhostFull(true);
    else
        emit DeGhostErase(true);
}
