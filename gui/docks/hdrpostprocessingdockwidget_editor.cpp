// The chain editor: the chain list of the current preset, kept row for row equal to the
// preset's chain; adding from the catalogue, copying, resetting, removing, reordering and
// switching entries; loading an entry into its operator's control page and writing every
// control change back; the layer icons of the rows.
//
// An entry read from an older or an add-on preset may hold other parameters than its page
// has controls: values move only where a parameter and a control of the same kind meet,
// and a mismatch is logged once per load.
#include "gui/docks/hdrpostprocessingdockwidget.h"

#include "engine/core/RZ_settings.h"
#include "gui/kit/GUI_combobox.h"
#include "gui/kit/GUI_spinbox.h"
#include "gui/kit/GUI_widgetbase.h"
#include "gui/kit/hdrdialogs.h"
#include "gui/kit/hdrslider.h"
#include "gui/windows/hdrpositionpicker.h"
#include "model/postprocessing.h"
#include "model/ppoperatordefinitions.h"
#include "runtime/themeicon.h"
#include "runtime/translate.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QMenu>
#include <QPushButton>
#include <QStackedWidget>

#include <cmath>

namespace {

// Values of a picker parameter that carry meaning, by kind.
int meaningfulValues(int32_t kind)
{
    // These counts set how many leading floats parameterValueChanged compares to decide whether a
    // picker really changed. They match showInPicker's point counts: ePOS 1 point = 2 floats,
    // eLINE 2 points = 4 floats, eSPLINE 6 points = 12 floats. eCOLOR compares v[0] to v[4], and
    // eGEO compares the whole array.
    switch (kind) {
    case ePOS: return 2;
    case eLINE: return 4;
    case eSPLINE: return 12;
    case eCOLOR: return 5;
    case eGEO: return SPARAMETER_VALUE_COUNT;
    default: return 1;
    }
}

// The pickers of a page by kind (null for the other kinds).
const HDRPostProcessingDockWidget::TControls<HDRPositionPicker>*
pickersOf(const HDRPostProcessingDockWidget::SParameterSet& set, int32_t kind)
{
    // Only the five picker kinds have lists here. Sliders and combos are stored separately, so
    // callers must handle eSLIDER and eCOMBO before they dereference the result.
    switch (kind) {
    case ePOS: return &set.positions;
    case eLINE: return &set.lines;
    case eSPLINE: return &set.splines;
    case eCOLOR: return &set.colors;
    case eGEO: return &set.geometries;
    default: return nullptr;
    }
}

// The editor's parameter order.
constexpr int32_t kEditorOrder[] = {eSLIDER, ePOS, eLINE, eSPLINE, eCOLOR, eCOMBO, eGEO};

// Gives the number of controls of one kind on a page, or 0 for a kind the page cannot hold.
// NewEntry, LoadEntryIntoPage and parameterValueChanged all depend on this count to line
// parameters up with controls.
int controlCount(const HDRPostProcessingDockWidget::SParameterSet& set, int32_t kind)
{
    if (kind == eSLIDER)
        return set.sliders.size();
    if (kind == eCOMBO)
        return set.combos.size();
    const auto* pickers = pickersOf(set, kind);
    return pickers ? pickers->size() : 0;
}

// Shows a parameter's values in a picker, as the picker's kind reads them.
void showInPicker(HDRPositionPicker* picker, int32_t kind, const float* v)
{
    // A colour reads only v[2], v[3] and v[4]; v[0] and v[1] are not passed to SetColor.
    if (kind == eCOLOR) {
        picker->SetColor(v[2], v[3], v[4]);
    } else {
        // Point i is taken from v[2i] and v[2i+1]. For example, a line sets point 0 from v[0],v[1]
        // and point 1 from v[2],v[3]. eGEO falls through to the picker's full POINT_COUNT.
        const int points = kind == ePOS ? 1 : kind == eLINE ? 2 : kind == eSPLINE ? 6
                                                                                    : HDRPositionPicker::POINT_COUNT;
        for (int i = 0; i < points; ++i)
            picker->SetPos(v[2 * i], v[2 * i + 1], unsigned(i));
    }
    picker->UpdateDisplay();
    if (kind == eSPLINE)
        picker->RefreshComboBox();
}

// Sets the combo to the entry whose blend id is `id` (the last entry when none is).
void selectBlendMode(GUI::CComboBox* combo, int id)
{
    // Without the blocker, every step of the search would emit currentIndexChanged and could write
    // a wrong blend id back into the entry.
    const QSignalBlocker blocker(combo);
    // Each index is selected in turn and the loop stops on a match. With ids 0, 3, 5 and id 3 it
    // stops at index 1. With no match it stays on the last entry, and an empty combo is left
    // untouched.
    for (int i = 0; i < combo->count(); ++i) {
        combo->setCurrentIndex(i);
        if (combo->itemData(i, Qt::UserRole).toInt() == id)
            break;
    }
}

// The flag belongs to the caller, so only one line is logged per flag, however many parameters
// fail to match.
void logMismatch(bool& logged, const SOperator& entry)
{
    if (logged)
        return;
    logged = true;
    GUI::KitLog(QStringLiteral("HDRPostProcessingDockWidget -> parameters of %1 do not match its page; "
                               "only the matching ones are used")
                    .arg(entry.sKernelName));
}

}  // namespace

bool IPostProcessingDockHost::SecurityQuestions() const
{
    return GUI::SafetyQueriesOn();
}

// The dialog is modal. It returns true only when Ja was clicked, so closing it any other way
// counts as no.
bool IPostProcessingDockHost::Ask(QWidget* parent, const QString& title, const QString& text)
{
    HDRMessageBox box(parent, QMessageBox::Question, title, text,
                      Tr("HDRPostProcessingDockWidget", "Ja"), Tr("HDRPostProcessingDockWidget", "Nein"));
    box.setStyleSheet(QStringLiteral("QPushButton{min-width:50px; min-height: 20px}"));
    box.exec();
    return box.YesClicked();
}

// ---- chain entries and pages -----------------------------------------------------------------

SOperator HDRPostProcessingDockWidget::NewEntry(int page)
{
    // Starts from the catalogue template for the page; QVector::value gives a default-constructed
    // SOperator when the page is out of range. One parameter is then made per control of the page:
    // sliders take their centre value, combos blend id 0 with opacity 100, and pickers their
    // default values.
    SOperator entry = m_vOperators.value(page);
    entry.bActive = true;
    entry.parameters.clear();
    const SParameterSet& set = ParameterSet(page);
    // The kind order here must match the order in which parameterValueChanged counts controls. For
    // example, 2 sliders, 1 line and 1 combo give parameters [slider, slider, line, combo] at
    // indices 0 to 3.
    for (int32_t kind : kEditorOrder) {
        for (int i = 0; i < controlCount(set, kind); ++i) {
            SParameter parameter;
            parameter.eType = kind;
            if (kind == eSLIDER) {
                parameter.pfValues[0] = set.sliders[i]->GetCenterValueF();
            } else if (kind == eCOMBO) {
                parameter.pfValues[0] = 0.0f;
                parameter.pfValues[1] = 100.0f;
            } else {
                (*pickersOf(set, kind))[i]->GetDefaultValues(parameter.pfValues);
            }
            entry.parameters.append(parameter);
        }
    }
    return entry;
}

// Walks the entry's parameters and gives the n-th parameter of a kind to the n-th control of that
// kind, whatever the kinds are interleaved with. When defaults is true, the control defaults are
// written back into the entry; the entry is taken by reference, so this changes the stored chain.
// Returns whether any matched slider is a radius slider.
bool HDRPostProcessingDockWidget::LoadEntryIntoPage(SOperator& entry, int page, bool defaults)
{
    const SParameterSet& set = ParameterSet(page);
    // One counter per kind, indexed by the kind value, for kinds 0 up to eGEO.
    int next[eGEO + 1] = {};
    bool radius = false;
    bool logged = false;
    for (SParameter& parameter : entry.parameters) {
        const int32_t kind = parameter.eType;
        // A kind outside 0..eGEO, or one more parameter of a kind than the page has controls, is
        // skipped and logged. For example, an entry with 2 sliders on a page with 1 slider loses
        // its second slider value here.
        if (kind < 0 || kind > eGEO || next[kind] >= controlCount(set, kind)) {
            logMismatch(logged, entry);
            continue;
        }
        const int i = next[kind]++;
        float* v = parameter.pfValues;
        if (kind == eSLIDER) {
            HDRSlider* slider = set.sliders[i];
            if (defaults)
                v[0] = slider->GetCenterValueF();
            slider->SetResetToValueF(v[0]);
            // selectOperator enables the radius button only if this ends up true.
            radius = radius || slider->m_bIsRadius;
        } else if (kind == eCOMBO) {
            GUI::CComboBox* combo = set.combos[i];
            GUI::CDoubleSpinBox* opacity = set.opacities[i];
            if (defaults) {
                // The reset default is the first combo entry's blend id with opacity 100. It
                // differs from NewEntry, which stores blend id 0.
                const QSignalBlocker blocker(combo);
                combo->setCurrentIndex(0);
                v[0] = float(combo->currentData(Qt::UserRole).toInt());
                v[1] = 100.0f;
            }
            selectBlendMode(combo, int(v[0]));
            // Signals are blocked so that loading a value does not run the write-back slots for
            // the opacity box.
            const QSignalBlocker blocker(opacity);
            opacity->setValue(double(v[1]));
            combo->update();
            opacity->update();
        } else {
            HDRPositionPicker* picker = (*pickersOf(set, kind))[i];
            if (defaults)
                picker->GetDefaultValues(v);
            showInPicker(picker, kind, v);
        }
    }
    return radius;
}

// Takes a snapshot of each row's check state. operatorItemChanged compares against it to tell real
// toggles apart from other item changes, so it is retaken after every change to the rows.
void HDRPostProcessingDockWidget::RecordActiveStates()
{
    m_vActiveStates.clear();
    for (int row = 0; row < m_pChainListWidget->count(); ++row)
        m_vActiveStates.append(m_pChainListWidget->item(row)->checkState() == Qt::Checked);
}

void HDRPostProcessingDockWidget::UpdatePageStackVisibility()
{
    // Only in expert mode is the stack shown, and then only while the chain has rows.
    if (m_pModeExpertButton->isChecked())
        SetPageStackVisible(m_pChainListWidget->count() > 0);
}

// ---- slots -----------------------------------------------------------------------------------

void HDRPostProcessingDockWidget::SetCurrentPostProcessing(CPostProcessing* preset)
{
    m_pCurrentPostProcessing = preset;
    // Clearing with signals blocked keeps selectOperator and operatorItemChanged from running for
    // rows that are going away.
    if (!preset) {
        const QSignalBlocker blocker(m_pChainListWidget);
        m_pChainListWidget->clear();
        RecordActiveStates();
        updateListHeader();
        return;
    }
    m_sTitle = tr("Expertenmodus") + QStringLiteral(": ") + preset->GetDisplayName();
    SetHighlighted(false);
    // The grey conversion and film-type panels hand their values over once they exist.

    m_pChainListWidget->clear();
    QVector<SOperator>& chain = preset->Chain();
    // Chain entries whose uiHash has no catalogue item get no row. Only the last entry asks
    // addOperator to select, so a page is loaded once rather than once per entry.
    for (int i = 0; i < chain.size(); ++i) {
        QListWidgetItem* item = FindOperatorListItem(chain[i].uiHash);
        if (item)
            addOperator(item, i == chain.size() - 1);
    }
    {
        const QSignalBlocker blocker(m_pChainListWidget);
        // Inactive entries are unchecked with signals blocked, so operatorItemChanged does not
        // take them as user toggles and rerun. The snapshot is retaken by selectOperator(0) below.
        for (int i = 0; i < chain.size() && i < m_pChainListWidget->count(); ++i) {
            chain[i].sDisplayName = m_pChainListWidget->item(i)->text();
            if (!chain[i].bActive)
                m_pChainListWidget->item(i)->setCheckState(Qt::Unchecked);
        }
    }
    // The pages built later receive the same when they are built.
    m_pPickerPreset = preset;
    m_bPickersHavePreset = true;
    for (int page = 0; page < PageCount(); ++page) {
        if (!IsPageBuilt(page))
            continue;
        const SParameterSet& set = m_vParameterSets[size_t(page)];
        // Only position, line, spline and geometry pickers receive the preset here; the colour
        // pickers are not in this list.
        for (const auto* pickers : {&set.positions, &set.lines, &set.splines, &set.geometries})
            for (HDRPositionPicker* picker : *pickers) {
                picker->UpdateExposureSeries();
                picker->SetPostProcessing(preset);
            }
    }
    // Row 0 loads the first entry. On an empty list it hides the stack in expert mode and disables
    // the radius button.
    selectOperator(0);
    updateListHeader();
}

void HDRPostProcessingDockWidget::selectOperator(int row)
{
    // A negative row coming from the list means it has been cleared or has no current row, and is
    // ignored. A direct call with an empty list still goes on to hide the stack and repaint.
    if (row < 0 && sender() == m_pChainListWidget)
        return;
    bool radius = false;
    if (m_pChainListWidget->count() == 0) {
        if (m_pModeExpertButton->isChecked())
            SetPageStackVisible(false);
    } else {
        if (row < 0 || row >= m_pChainListWidget->count())
            return;
        // The page is built on demand before it is shown, since the stack index is the page index.
        const int page = FindOperatorListItemIdxByRow(unsigned(row));
        BuildPage(page);
        m_pStackedWidget->setCurrentIndex(page);
        if (m_pModeExpertButton->isChecked())
            SetPageStackVisible(true);
        {
            // Blocked because setting the current row would emit currentRowChanged and call this
            // slot again.
            const QSignalBlocker blocker(m_pChainListWidget);
            m_pChainListWidget->setCurrentRow(row);
        }
        // A row with no matching chain entry shows its page but loads nothing, so the radius stays
        // false.
        if (m_pCurrentPostProcessing && row < m_pCurrentPostProcessing->Chain().size())
            radius = LoadEntryIntoPage(m_pCurrentPostProcessing->Chain()[row], page, false);
    }
    RecordActiveStates();
    Resize();
    m_pRadiusDisplayButton->setEnabled(radius);
    // Without a radius slider, the displayed radius size is reset to 0.
    if (!radius)
        RZ_UI_SetActualRadiusSize(0.0f);
    // Pending events are handled before the host is asked to repaint the view.
    QApplication::processEvents();
    m_pHost->RepaintView();
}

QListWidgetItem* HDRPostProcessingDockWidget::addNewOperator(QListWidgetItem* item)
{
    // Nothing is added without an item, a preset, or a catalogue of operators.
    if (!item || !m_pCurrentPostProcessing || m_vOperators.isEmpty())
        return nullptr;
    const int page = FindOperatorListItemIdx(item->data(Qt::UserRole).toUInt());
    // The entry is appended before the row, so that when addOperator selects the new last row,
    // selectOperator finds the entry at the same index.
    m_pCurrentPostProcessing->Chain().append(NewEntry(page));
    QListWidgetItem* added = addOperator(item, true);
    UpdatePostProcessing(true, false);
    updateListHeader();
    return added;
}

QListWidgetItem* HDRPostProcessingDockWidget::addOperator(QListWidgetItem* item, bool select)
{
    if (!item)
        return nullptr;
    // The new row copies the catalogue item's data, including the UserRole id that later calls use
    // to find the page. It always starts checked.
    auto* added = new QListWidgetItem(*item);
    added->setCheckState(Qt::Checked);
    m_pChainListWidget->addItem(added);
    if (select) {
        selectOperator(m_pChainListWidget->count() - 1);
        UpdatePageStackVisibility();
    }
    // Every row is refreshed, because the layer icon index is asked for by row and an added row
    // can change the others.
    updateAllLayerIcons();
    return added;
}

QListWidgetItem* HDRPostProcessingDockWidget::copyOperator(QListWidgetItem* item)
{
    // The source is a chain row, whose UserRole id was copied from the catalogue, so it finds the
    // same page. The copy takes the template plus the source's parameters, is appended at the end
    // and is active even when the source is not.
    const int row = item ? m_pChainListWidget->row(item) : -1;
    if (row < 0 || !m_pCurrentPostProcessing || row >= m_pCurrentPostProcessing->Chain().size())
        return nullptr;
    const int page = FindOperatorListItemIdx(item->data(Qt::UserRole).toUInt());
    SOperator entry = m_vOperators.value(page);
    entry.bActive = true;
    entry.parameters = m_pCurrentPostProcessing->Chain()[row].parameters;
    m_pCurrentPostProcessing->Chain().append(entry);
    QListWidgetItem* added = addOperator(item, true);
    UpdatePostProcessing(true, false);
    updateListHeader();
    return added;
}

void HDRPostProcessingDockWidget::resetOperator(QListWidgetItem* item)
{
    const int row = item ? m_pChainListWidget->row(item) : -1;
    if (row < 0 || !m_pCurrentPostProcessing || row >= m_pCurrentPostProcessing->Chain().size())
        return;
    const int page = FindOperatorListItemIdx(item->data(Qt::UserRole).toUInt());
    // Defaults overwrite both the controls and the stored entry. The preset is rerun only if the
    // row is checked.
    LoadEntryIntoPage(m_pCurrentPostProcessing->Chain()[row], page, true);
    if (item->checkState() == Qt::Checked)
        UpdatePostProcessing(true, false);
    updateAllLayerIcons();
    updateListHeader();
}

void HDRPostProcessingDockWidget::removeOperator(QListWidgetItem* item)
{
    const int row = item ? m_pChainListWidget->row(item) : -1;
    if (row < 0)
        return;
    // Confirmation is asked only when security questions are on. Declining leaves both the list
    // and the chain unchanged.
    if (m_pHost->SecurityQuestions() &&
        !m_pHost->Ask(this, tr("Operator entfernen"),
                      tr("Soll der Operator \"%1\" aus der Liste entfernt werden?").arg(item->text()))) {
        updateListHeader();
        return;
    }
    // The state is read before the row is deleted. Removing an inactive entry cannot change the
    // result, so no rerun is needed then.
    const bool wasActive = item->checkState() == Qt::Checked;
    // The entry goes first, so that the list's row change finds list and chain alike.
    if (m_pCurrentPostProcessing && row < m_pCurrentPostProcessing->Chain().size())
        m_pCurrentPostProcessing->Chain().remove(row);
    delete m_pChainListWidget->takeItem(row);
    UpdatePageStackVisibility();
    RecordActiveStates();
    if (wasActive)
        UpdatePostProcessing(true, false);
    updateListHeader();
}

void HDRPostProcessingDockWidget::removeAllOperators()
{
    if (m_pHost->SecurityQuestions() &&
        !m_pHost->Ask(this, tr("Alle Operatoren entfernen"),
                      tr("Sollen alle Operatoren aus der Liste entfernt werden?")))
        return;
    clearOperatorList();
}

void HDRPostProcessingDockWidget::clearOperatorList()
{
    // Going from the last row down keeps the remaining row numbers valid for both chain and list.
    // For example, with 3 rows it removes index 2, then 1, then 0.
    for (int row = m_pChainListWidget->count() - 1; row >= 0; --row) {
        if (m_pCurrentPostProcessing && row < m_pCurrentPostProcessing->Chain().size())
            m_pCurrentPostProcessing->Chain().remove(row);
        delete m_pChainListWidget->takeItem(row);
        UpdatePageStackVisibility();
    }
    UpdatePostProcessing(true, false);
    RecordActiveStates();
    updateListHeader();
}

void HDRPostProcessingDockWidget::operatorItemChanged(QListWidgetItem* item)
{
    const int row = item ? m_pChainListWidget->row(item) : -1;
    if (row < 0)
        return;
    // The list's check state is the source of the entry's bActive.
    const bool on = item->checkState() == Qt::Checked;
    if (m_pCurrentPostProcessing && row < m_pCurrentPostProcessing->Chain().size())
        m_pCurrentPostProcessing->Chain()[row].bActive = on;
    // Rows not seen before count as inactive (QVarLengthArray leaves new bools unset).
    if (m_vActiveStates.size() <= row)
        m_vActiveStates.resize(row + 1, false);
    // A rerun happens only when the check state differs from the snapshot. Other itemChanged
    // causes leave the state equal and are ignored.
    if (m_vActiveStates[row] != on)
        UpdatePostProcessing(true, false);
    m_vActiveStates[row] = on;
    updateListHeader();
}

void HDRPostProcessingDockWidget::operatorOrderChanged()
{
    if (!m_pCurrentPostProcessing)
        return;
    // The chain is rebuilt from a copy: row r takes before[OldIndexList[r]]. For example, moving
    // the third of a, b, c to the top gives OldIndexList 2,0,1 and the chain c, a, b. Old indices
    // beyond the copy are dropped.
    QVector<SOperator>& chain = m_pCurrentPostProcessing->Chain();
    const QVector<SOperator> before = chain;
    chain.clear();
    for (int row = 0; row < m_pChainListWidget->count() && row < _QListWidget::OldIndexList.size();
         ++row) {
        const unsigned old = _QListWidget::OldIndexList[row];
        if (old < unsigned(before.size()))
            chain.append(before[int(old)]);
    }
    RecordActiveStates();
    QListWidgetItem* current = m_pChainListWidget->currentItem();
    // Only a current row that is not unchecked causes a rerun after the move.
    if (current && current->checkState() != Qt::Unchecked)
        UpdatePostProcessing(true, false);
}

// Finds which parameter the sending control edits, copies the control's value into it, marks the
// preset changed when the value really moved, and reruns when the row is active.
void HDRPostProcessingDockWidget::parameterValueChanged()
{
    if (m_pChainListWidget->count() == 0 || !m_pCurrentPostProcessing)
        return;
    const int row = m_pChainListWidget->currentRow();
    if (row < 0 || row >= m_pCurrentPostProcessing->Chain().size())
        return;
    const int page = FindOperatorListItemIdxByRow(unsigned(row));
    const SParameterSet& set = ParameterSet(page);
    SOperator& entry = m_pCurrentPostProcessing->Chain()[row];
    const bool active = m_pChainListWidget->item(row)->checkState() == Qt::Checked;
    QObject* control = sender();

    // The parameter index of the sender in the editor's order.
    int index = 0;
    int32_t kind = -1;
    int within = -1;
    for (int32_t k : kEditorOrder) {
        const int n = controlCount(set, k);
        for (int i = 0; i < n && within < 0; ++i) {
            QObject* candidate = nullptr;
            if (k == eSLIDER)
                candidate = set.sliders[i];
            else if (k == eCOMBO)
                candidate = control == set.opacities[i] ? static_cast<QObject*>(set.opacities[i]) : set.combos[i];
            else
                candidate = (*pickersOf(set, k))[i];
            if (candidate == control) {
                kind = k;
                within = i;
            }
        }
        if (within >= 0) {
            index += within;
            break;
        }
        index += n;
    }
    // A sender that is not a control of this page leaves everything unchanged.
    if (kind < 0)
        return;
    if (index >= entry.parameters.size() || entry.parameters[index].eType != kind) {
        // The flag is fresh on every call, so a mismatch is logged on each change of such a
        // control.
        bool logged = false;
        logMismatch(logged, entry);
        return;
    }

    float* v = entry.parameters[index].pfValues;
    bool changed = false;
    if (kind == eSLIDER) {
        const float value = set.sliders[within]->GetValueF();
        // Slider moves below 0.0002 are still stored, but they do not mark the preset changed.
        changed = std::fabs(v[0] - value) >= 0.0002f;
        v[0] = value;
    } else if (kind == eCOMBO) {
        const int id = set.combos[within]->currentData(Qt::UserRole).toInt();
        const float opacity = float(set.opacities[within]->value());
        changed = std::fabs(v[0] - float(id)) >= 0.002f || std::fabs(v[1] - opacity) >= 0.001f;
        v[0] = float(id);
        v[1] = opacity;
    } else {
        float values[SPARAMETER_VALUE_COUNT];
        (*pickersOf(set, kind))[within]->GetValues(values);
        // Only the meaningful leading values decide whether the picker changed, while all
        // SPARAMETER_VALUE_COUNT values are copied.
        for (int i = 0; i < meaningfulValues(kind); ++i)
            if (!(v[i] == values[i]))
                changed = true;
        std::copy(std::begin(values), std::end(values), v);
    }
    if (changed && active)
        m_pCurrentPostProcessing->SetChanged(true);
    // A blend mode change can change the layer icons of the rows.
    if (kind == eCOMBO)
        updateAllLayerIcons();
    // Slider moves go through m_SliderRerun rather than calling UpdatePostProcessing directly.
    if (active && kind == eSLIDER)
        m_SliderRerun.Request();
    else if (active)
        UpdatePostProcessing(false, false);
}

void HDRPostProcessingDockWidget::opactiySpinBoxValueChanged()
{
    // Outside calculating mode 1 the change is handled like any other control change.
    if (RZ_UI_GetIsCalculatingMode() != 1) {
        parameterValueChanged();
        return;
    }
    // Refused while the engine calculates: the box shows the stored value again.
    auto* box = qobject_cast<GUI::CDoubleSpinBox*>(sender());
    const int row = m_pChainListWidget->currentRow();
    if (!box || !m_pCurrentPostProcessing || row < 0 ||
        row >= m_pCurrentPostProcessing->Chain().size())
        return;
    const SParameterSet& set = ParameterSet(FindOperatorListItemIdxByRow(unsigned(row)));
    // The box's position among the page's opacity boxes. It equals their count when the box is not
    // found, and then no combo parameter matches.
    const int within = int(std::find(set.opacities.begin(), set.opacities.end(), box) -
                           set.opacities.begin());
    int comboIndex = -1;
    // The within-th eCOMBO parameter is found by counting only combo parameters. For example,
    // within 1 restores v[1] of the second combo parameter.
    for (const SParameter& parameter : m_pCurrentPostProcessing->Chain()[row].parameters) {
        if (parameter.eType != eCOMBO || ++comboIndex != within)
            continue;
        const QSignalBlocker blocker(box);
        box->setValue(double(parameter.pfValues[1]));
        return;
    }
}

void HDRPostProcessingDockWidget::updateAllLayerIcons()
{
    if (!m_pCurrentPostProcessing)
        return;
    // setData on a row emits itemChanged. Blocking the list keeps operatorItemChanged from running
    // once per row.
    const QSignalBlocker blocker(m_pChainListWidget);
    for (int row = 0; row < m_pChainListWidget->count(); ++row)
        setOperatorLayerIcon(m_pChainListWidget->item(row),
                             m_pCurrentPostProcessing->GetLayerIconIndex(row));
}

// Indices 0 to 4 pick a plain layer icon. 128 to 132 pick the same icon with "+selective", and
// 65535 picks the unavailable icon. Any other index keeps the current icon but still gets a
// tooltip. For example, 130 gives kIcons[2] plus "+selective" and the state aktiv, because 130 &
// 0x7F is 2, while 128 gives normal.
void HDRPostProcessingDockWidget::setOperatorLayerIcon(QListWidgetItem* item, int index)
{
    if (!item)
        return;
    static const char* const kIcons[5] = {"Layer_00_normal", "Layer_01_lighten", "Layer_02_lighten",
                                          "Layer_03_lighten", "Layer_04_lighten"};
    QString name;
    if (index >= 0 && index <= 4)
        name = QLatin1String(kIcons[index]);
    else if (index >= 128 && index <= 132)
        name = QLatin1String(kIcons[index - 128]) + QStringLiteral("+selective");
    else if (index == 65535)
        name = QStringLiteral("Layer_xx_impossible");
    if (!name.isEmpty())
        item->setData(Qt::DecorationRole, NevkoThemeIcon(name));
    const QString state = index == 65535          ? tr("nicht verfügbar")
                          : (index & 0x7F) == 0 ? tr("normal")
                                                : tr("aktiv");
    const int page = FindOperatorListItemIdx(item->data(Qt::UserRole).toUInt());
    const QString kernel = m_vOperators.value(page).sKernelName;
    item->setData(Qt::ToolTipRole,
                  GUI::KitTooltip(tr("Layer Effekt: ") + state + QStringLiteral("<br/><br/>") +
                                  CPPOperatorDefinitions::Translate(QStringLiteral("tooltip ") + kernel)));
}

// ---- _QListWidget ----------------------------------------------------------------------------

QVarLengthArray<unsigned int, 256> _QListWidget::OldIndexList;

// Creates the twelve context actions, owned by the list. All of them trigger contextClick, which
// tells them apart by sender.
_QListWidget::_QListWidget(QWidget* parent) : QListWidget(parent)
{
    const struct {
        QAction** action;
        const char* icon;
        const char* text;
    } actions[] = {
        {&m_pActivateAct, "KontextMenuInactive", QT_TR_NOOP("aktivieren")},
        {&m_pDeactivateAct, "KontextMenuActive", QT_TR_NOOP("deaktivieren")},
        {&m_pFilterAllActivateAct, "StacklistAllActive", QT_TR_NOOP("m_pFilterAllActivateAct")},
        {&m_pFilterAllToggleAct, "StacklistUptothis", QT_TR_NOOP("m_pFilterAllToggleAct")},
        {&m_pFilterAllSingleAct, "StacklistOnlythis", QT_TR_NOOP("m_pFilterAllSingleAct")},
        {&m_pFilterAllDeactivateAct, "StacklistAllInActive", QT_TR_NOOP("m_pFilterAllDeactivateAct")},
        {&m_pCopyAct, "KontextMenuDuplicate", QT_TR_NOOP("kopieren")},
        {&m_pResetAct, "KontextMenuToDefault", QT_TR_NOOP("zurücksetzen")},
        {&m_pTopAct, "KontextMenuTop", QT_TR_NOOP("zum Listenanfang")},
        {&m_pBottomAct, "KontextMenuBottom", QT_TR_NOOP("zum Listenende")},
        {&m_pRemoveAct, "KontextMenuDelete", QT_TR_NOOP("entfernen")},
        {&m_pRemoveAllAct, "KontextMenuDeleteAll", QT_TR_NOOP("alle entfernen")},
    };
    for (const auto& a : actions) {
        *a.action = new QAction(NevkoThemeIcon(QLatin1String(a.icon)), tr(a.text), this);
        connect(*a.action, &QAction::triggered, this, &_QListWidget::contextClick);
    }
}

// A null entry stands for a separator. Without an item, the menu offers all on, all off and remove
// all.
QList<QAction*> _QListWidget::ContextActions(QListWidgetItem* item) const
{
    QList<QAction*> actions;
    if (item)
        actions << (item->checkState() == Qt::Checked ? m_pDeactivateAct : m_pActivateAct) << nullptr;
    actions << m_pFilterAllActivateAct;
    if (item)
        actions << m_pFilterAllToggleAct << m_pFilterAllSingleAct;
    actions << m_pFilterAllDeactivateAct;
    if (item) {
        actions << nullptr << m_pCopyAct << m_pResetAct << nullptr;
        const int r = row(item);
        bool moves = false;
        // Top is offered only below the first row and Bottom only above the last. A single row
        // gets neither and no extra separator.
        if (r > 0 && count() > 1) {
            actions << m_pTopAct;
            moves = true;
        }
        if (r < count() - 1) {
            actions << m_pBottomAct;
            moves = true;
        }
        if (moves)
            actions << nullptr;
        actions << m_pRemoveAct << m_pRemoveAllAct;
    } else {
        actions << nullptr << m_pRemoveAllAct;
    }
    return actions;
}

void _QListWidget::contextMenuEvent(QContextMenuEvent* event)
{
    // The item under the cursor, or null on empty space, is kept for contextClick.
    m_pContextItem = itemAt(event->pos());
    QMenu menu(this);
    for (QAction* action : ContextActions(m_pContextItem)) {
        if (action)
            menu.addAction(action);
        else
            menu.addSeparator();
    }
    // exec blocks until the menu closes. The chosen action's contextClick runs inside it, while
    // m_pContextItem still holds this click's item.
    menu.exec(event->globalPos());
    QListWidget::contextMenuEvent(event);
}

void _QListWidget::contextClick()
{
    QObject* action = sender();
    if (action == m_pActivateAct || action == m_pDeactivateAct) {
        // Changing the check state emits itemChanged, which reaches operatorItemChanged and so the
        // chain.
        if (m_pContextItem)
            m_pContextItem->setCheckState(action == m_pActivateAct ? Qt::Checked : Qt::Unchecked);
    } else if (action == m_pFilterAllActivateAct) {
        emit contextFilterAllActivate();
    } else if (action == m_pFilterAllToggleAct) {
        emit contextFilterAllToggle();
    } else if (action == m_pFilterAllSingleAct) {
        emit contextFilterAllSingle();
    } else if (action == m_pFilterAllDeactivateAct) {
        emit contextFilterAllDeactivate();
    } else if (action == m_pCopyAct) {
        emit itemContextCopyClicked(m_pContextItem);
    } else if (action == m_pResetAct) {
        emit itemContextResetClicked(m_pContextItem);
    } else if (action == m_pTopAct || action == m_pBottomAct) {
        MoveContextItem(action == m_pTopAct);
    } else if (action == m_pRemoveAct) {
        emit itemContextRemoveClicked(m_pContextItem);
    } else if (action == m_pRemoveAllAct) {
        emit itemContextRemoveAllClicked();
    }
}

void _QListWidget::MoveContextItem(bool top)
{
    if (!m_pContextItem || row(m_pContextItem) < 0)
        return;
    // The item pointers in their current order let FinishReorder work out each item's former row.
    QList<QListWidgetItem*> before;
    for (int r = 0; r < count(); ++r)
        before << item(r);
    {
        // Signals are blocked during the move, so no currentRowChanged is emitted and
        // selectOperator does not run for the new current row here.
        const QSignalBlocker blocker(this);
        QListWidgetItem* moved = takeItem(row(m_pContextItem));
        if (top)
            insertItem(0, moved);
        else
            addItem(moved);
        setCurrentRow(top ? 0 : count() - 1);
    }
    FinishReorder(before);
}

void _QListWidget::dropEvent(QDropEvent* event)
{
    QList<QListWidgetItem*> before;
    for (int r = 0; r < count(); ++r)
        before << item(r);
    // The base handler performs the internal move; the row comparison follows it.
    QListWidget::dropEvent(event);
    FinishReorder(before);
}

// Fills the shared OldIndexList with each current row's former row; an item not found counts as 0.
// orderChanged is emitted only if some row moved, and operatorOrderChanged reads the list through
// a direct connection.
void _QListWidget::FinishReorder(const QList<QListWidgetItem*>& before)
{
    bool changed = false;
    OldIndexList.clear();
    for (int r = 0; r < count(); ++r) {
        const int old = before.indexOf(item(r));
        changed = changed || old != r;
        OldIndexList.append(unsigned(qMax(0, old)));
    }
    if (changed)
        emit orderChanged();
}
