// The five geometry buttons of every geometry picker on the operator pages: edit in the
// geometry painter, copy to and paste from the dock's geometry clipboard, a gradient
// preset as the first set, and delete all sets.
#include "gui/docks/hdrpostprocessingdockwidget.h"

#include "gui/kit/GUI_widgetbase.h"
#include "gui/windows/hdrpositionpicker.h"
#include "model/operatordefinitions.h"
#include "model/postprocessing.h"

#include <QPushButton>

// Type, x extent, y extent, exponent, sharpness, intensity, centre x, centre y.
const float HDRPostProcessingDockWidget::s_GradientPresets[56][8] = {
    {1, 1, 1, 0.1f, 0.9f, 1, 0.5f, 0},          {1, 1, 0.75f, 0.1f, 0.8f, 1, 0.5f, 0},
    {1, 1, 0.5f, 0.1f, 0.7f, 1, 0.5f, 0},       {1, 1, 0.25f, 0.1f, 0.6f, 1, 0.5f, 0},
    {1, 1, 0.25f, 0.1f, 0.6f, 1, 0.5f, 1},      {1, 1, 0.5f, 0.1f, 0.7f, 1, 0.5f, 1},
    {1, 1, 0.75f, 0.1f, 0.8f, 1, 0.5f, 1},      {1, 1, 1, 0.1f, 0.9f, 1, 0.5f, 1},
    {1, 1, 1, 0.1f, 0.9f, 1, 0, 0.5f},          {1, 0.75f, 1, 0.1f, 0.8f, 1, 0, 0.5f},
    {1, 0.5f, 1, 0.1f, 0.7f, 1, 0, 0.5f},       {1, 0.25f, 1, 0.1f, 0.6f, 1, 0, 0.5f},
    {1, 0.25f, 1, 0.1f, 0.6f, 1, 1, 0.5f},      {1, 0.5f, 1, 0.1f, 0.7f, 1, 1, 0.5f},
    {1, 0.75f, 1, 0.1f, 0.8f, 1, 1, 0.5f},      {1, 1, 1, 0.1f, 0.9f, 1, 1, 0.5f},
    {1, 1, 1, 0.3f, 0.5f, 1, 0, 0},             {1, 0.85f, 0.85f, 0.2f, 0.4f, 1, 0, 0},
    {1, 0.7f, 0.7f, 0.1f, 0.3f, 1, 0, 0},       {1, 0.6f, 0.6f, 0.1f, 0.2f, 1, 0, 0},
    {1, 0.6f, 0.6f, 0.1f, 0.2f, 1, 1, 0},       {1, 0.7f, 0.7f, 0.1f, 0.3f, 1, 1, 0},
    {1, 0.85f, 0.85f, 0.2f, 0.4f, 1, 1, 0},     {1, 1, 1, 0.3f, 0.5f, 1, 1, 0},
    {1, 1, 1, 0.3f, 0.5f, 1, 0, 1},             {1, 0.85f, 0.85f, 0.2f, 0.4f, 1, 0, 1},
    {1, 0.7f, 0.7f, 0.1f, 0.3f, 1, 0, 1},       {1, 0.6f, 0.6f, 0.1f, 0.2f, 1, 0, 1},
    {1, 0.6f, 0.6f, 0.1f, 0.2f, 1, 1, 1},       {1, 0.7f, 0.7f, 0.1f, 0.3f, 1, 1, 1},
    {1, 0.85f, 0.85f, 0.2f, 0.4f, 1, 1, 1},     {1, 1, 1, 0.3f, 0.5f, 1, 1, 1},
    {1, 1, 0.5f, 0.1f, 0.8f, 1, 0.5f, 0.5f},    {1, 1, 0.4f, 0.1f, 0.8f, 1, 0.5f, 0.5f},
    {1, 1, 0.3f, 0.1f, 0.8f, 1, 0.5f, 0.5f},    {1, 1, 0.2f, 0.1f, 0.8f, 1, 0.5f, 0.5f},
    {2, 1, 0.2f, 0.1f, 0.8f, 1, 0.5f, 0.5f},    {2, 1, 0.3f, 0.1f, 0.8f, 1, 0.5f, 0.5f},
    {2, 1, 0.4f, 0.1f, 0.8f, 1, 0.5f, 0.5f},    {2, 1, 0.5f, 0.1f, 0.8f, 1, 0.5f, 0.5f},
    {1, 0.5f, 1, 0.1f, 0.8f, 1, 0.5f, 0.5f},    {1, 0.4f, 1, 0.1f, 0.8f, 1, 0.5f, 0.5f},
    {1, 0.3f, 1, 0.1f, 0.8f, 1, 0.5f, 0.5f},    {1, 0.2f, 1, 0.1f, 0.8f, 1, 0.5f, 0.5f},
    {2, 0.2f, 1, 0.1f, 0.8f, 1, 0.5f, 0.5f},    {2, 0.3f, 1, 0.1f, 0.8f, 1, 0.5f, 0.5f},
    {2, 0.4f, 1, 0.1f, 0.8f, 1, 0.5f, 0.5f},    {2, 0.5f, 1, 0.1f, 0.8f, 1, 0.5f, 0.5f},
    {1, 0.8f, 0.8f, 0.1f, 0.5f, 1, 0.5f, 0.5f}, {1, 0.65f, 0.65f, 0.1f, 0.5f, 1, 0.5f, 0.5f},
    {1, 0.5f, 0.5f, 0.1f, 0.5f, 1, 0.5f, 0.5f}, {1, 0.35f, 0.35f, 0.1f, 0.5f, 1, 0.5f, 0.5f},
    {2, 0.35f, 0.35f, 0.1f, 0.5f, 1, 0.5f, 0.5f}, {2, 0.5f, 0.5f, 0.1f, 0.5f, 1, 0.5f, 0.5f},
    {2, 0.65f, 0.65f, 0.1f, 0.5f, 1, 0.5f, 0.5f}, {2, 0.8f, 0.8f, 0.1f, 0.5f, 1, 0.5f, 0.5f},
};

// Copies every geometry set of the picker into m_fGeometryClipboard, eight floats per set, and
// turns on the paste buttons. Set s fills floats 8·s to 8·s+7, so with s = 3 the values land at
// offsets 24 to 31. The copy button calls it, and so does the gradient button before it overwrites
// sets that are in use.
void HDRPostProcessingDockWidget::CopyGeometry(const HDRPositionPicker* picker)
{
    // Every page's paste buttons on: those of the built pages now, the others when built.
    m_bGeometryPasteEnabled = true;
    // Only built pages have entries in m_vParameterSets to switch on; the flag set above covers
    // the pages that are not built yet.
    for (int page = 0; page < PageCount(); ++page)
        if (IsPageBuilt(page))
            for (QPushButton* paste : m_vParameterSets[size_t(page)].geometryPaste)
                paste->setEnabled(true);
    // The eight out-parameters are written in the order that paste reads back as g[0] to g[7], so
    // a pasted set is the same as the copied one.
    for (unsigned s = 0; s < unsigned(HDRPositionPicker::GEOMETRY_SETS); ++s) {
        float* g = m_fGeometryClipboard + 8 * s;
        picker->GetGeometry(g, g + 1, g + 2, g + 3, g + 4, g + 5, g + 6, g + 7, s);
    }
}

// One slot serves the edit, gradient, copy, paste and delete buttons of every picker on the
// selected operator's page. It finds out which kind of button was pressed, and for which picker,
// by looking up the sender in that page's button lists.
void HDRPostProcessingDockWidget::geometryButtonPressed()
{
    const int row = m_pChainListWidget->currentRow();
    // With no row selected in the chain list there is no page to search, and the click is ignored.
    if (row < 0)
        return;
    const SParameterSet& set = ParameterSet(FindOperatorListItemIdxByRow(unsigned(row)));
    auto* button = qobject_cast<QPushButton*>(sender());
    // The enum order must match the order of the lists array below, because the loop's list index
    // b is the value the switch tests.
    enum EButton { eEDIT, eGRADIENT, eCOPY, ePASTE, eDELETE };
    const TControls<QPushButton>* lists[] = {&set.geometryEdit, &set.geometryGradient,
                                             &set.geometryCopy, &set.geometryPaste,
                                             &set.geometryDelete};
    int which = -1;
    int i = -1;
    // The loop stops at the first list that holds the button. Its index i there is also the
    // picker's index in set.geometries, because the i-th button of each list belongs to the i-th
    // picker.
    for (int b = 0; b < 5 && which < 0; ++b) {
        i = lists[b]->indexOf(button);
        if (i >= 0)
            which = b;
    }
    // A sender that is in none of the lists, or whose index has no picker, is ignored.
    if (which < 0 || i >= set.geometries.size())
        return;
    OperatorDefinitions::PrintLine(QStringLiteral("corresponding GeometryPicker found"));
    HDRPositionPicker* picker = set.geometries[i];

    switch (which) {
    // Preview mode is switched on for editing. The title is the display name of the chain entry at
    // this row, or empty when there is no current post-processing or the row is past the end of
    // the chain. If EditGeometry returns false, the method returns here, before the preview
    // restore and the icon refresh.
    case eEDIT: {
        const bool preview = m_pHost->PreviewMode();
        if (!preview)
            m_pHost->TogglePreviewMode();
        const QString title = m_pCurrentPostProcessing && row < m_pCurrentPostProcessing->Chain().size()
                                  ? m_pCurrentPostProcessing->Chain()[row].sDisplayName
                                  : QString();
        if (!m_pHost->EditGeometry(picker, title))
            return;
        // Toggles again only when the mode now differs from the one saved before editing.
        if (m_pHost->PreviewMode() != preview)
            m_pHost->TogglePreviewMode();
        break;
    }
    // Copying does not change the picker, so the method returns without refreshing the layer
    // icons.
    case eCOPY:
        CopyGeometry(picker);
        return;
    case ePASTE:
        // When security questions are on, answering no leaves the picker as it was.
        if (m_pHost->SecurityQuestions() &&
            !m_pHost->Ask(this, tr("Geometrien einfügen"),
                          tr("Sollen alle Geometrien aus dem Zwischenspeicher eingefügt werden?")))
            return;
        // Every set is overwritten from the clipboard, including sets that were empty when copied.
        for (unsigned s = 0; s < unsigned(HDRPositionPicker::GEOMETRY_SETS); ++s) {
            const float* g = m_fGeometryClipboard + 8 * s;
            picker->SetGeometry(g[0], g[1], g[2], g[3], g[4], g[5], g[6], g[7], s);
        }
        picker->ForceValueUpdate();
        break;
    case eDELETE:
        // Answering no uses break, not return, so the layer icons are still refreshed even though
        // nothing changed.
        if (m_pHost->SecurityQuestions() &&
            !m_pHost->Ask(this, tr("Alle Geometrien löschen"),
                          tr("Sollen alle Geometrien für diesen Effekt entfernt werden?")))
            break;
        picker->ResetToDefaultValues(true);
        picker->ForceValueUpdate();
        break;
    // This branch is the gradient button (eGRADIENT). A set counts as used when its first value,
    // the type, is not zero, and only the type is requested from GetGeometry. If any set is in
    // use, all sets are copied to the clipboard first so they can be pasted back.
    default: {
        int used = 0;
        for (unsigned s = 0; s < unsigned(HDRPositionPicker::GEOMETRY_SETS); ++s) {
            float type = 0.0f;
            picker->GetGeometry(&type, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, s);
            used += type != 0.0f ? 1 : 0;
        }
        if (used > 0)
            CopyGeometry(picker);
        const int preset = m_pHost->ChooseGradientPreset();
        // 56 is the number of rows in s_GradientPresets. Any other index, such as a negative one
        // from the chooser, leaves the sets unchanged. For preset 36, set 0 gets type 2, extents 1
        // by 0.2 and centre (0.5, 0.5), and every other set stays at its default.
        if (preset >= 0 && preset < 56) {
            picker->ResetToDefaultValues(true);
            const float* g = s_GradientPresets[preset];
            picker->SetGeometry(g[0], g[1], g[2], g[3], g[4], g[5], g[6], g[7], 0);
        }
        picker->ForceValueUpdate();
        break;
    }
    }
    // Runs after edit, paste, delete and gradient, because each of them may have changed the
    // picker's sets.
    updateAllLayerIcons();
}
