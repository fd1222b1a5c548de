// The curve picker: the two preset families with their combos, recognising a preset in a
// curve, and the curve files (also the per-user curve clipboard "spline.ini").
#include "gui/windows/hdrpositionpicker.h"

#include "gui/kit/GUI_combobox.h"
#include "gui/kit/GUI_widgetbase.h"
#include "gui/kit/hdrcollapsible.h"
#include "gui/kit/hdrdialogs.h"
#include "runtime/themeicon.h"

#include <QPushButton>
#include <QSettings>
#include <QSignalBlocker>
#include <QStackedWidget>

#include <cmath>
#include <iostream>
#include <utility>

namespace {

// Six (x, y) points per preset; the other points of a preset are 0.
#define SPLINE_PRESET(x0, y0, x1, y1, x2, y2, x3, y3, x4, y4, x5, y5) \
    {{x0, y0}, {x1, y1}, {x2, y2}, {x3, y3}, {x4, y4}, {x5, y5}}

// Combo entries in combo-index order (index 0 is the custom entry).
const char* const kGradationEntries[] = {
    QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplGradation custom"),
    QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplGradation linear"),
    QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplGradation over exposed"),
    QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplGradation under exposed"),
    QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplGradation compress"),
    QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplGradation expand"),
    QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplGradation compress intense"),
    QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplGradation overexpand"),
    QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplGradation bright light"),
    QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplGradation deep shadow"),
    QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplGradation Artwork"),
    QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplGradation inverted"),
};
// Same layout as the gradation list, so combo index i in either family maps to preset i − 1 of
// that family in s_ppppfSplineDefaults.
const char* const kEffectEntries[] = {
    QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplEffect custom"),
    QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplEffect flat"),
    QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplEffect lights"),
    QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplEffect midtones"),
    QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplEffect shadows"),
    QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplEffect extremes"),
    QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplEffect constant low"),
    QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplEffect cut extremes"),
    QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplEffect protect light"),
    QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplEffect protect shadow"),
    QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplEffect protect light&shadow"),
    QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplEffect centered"),
};

// Tolerance of a preset match in each coordinate (inclusive).
constexpr float kPresetTolerance = 0.05f;

// Function-local statics shared by every picker; they stay empty until SetCurveFileDialogs is
// called, and an empty save dialog makes the save button do nothing.
std::function<QString()>& saveDialog()
{
    static std::function<QString()> dialog;
    return dialog;
}

// Same for loading; a dialog that returns an empty string counts as cancelled.
std::function<QString()>& loadDialog()
{
    static std::function<QString()> dialog;
    return dialog;
}

// Builds the per-point ini key, axis letter then 1-based index: key('y', 3) gives "y3".
QString key(char axis, int k)
{
    return QStringLiteral("%1%2").arg(QLatin1Char(axis)).arg(k);
}

}  // namespace

// Indexed [family][preset][point][x or y], where the family index is the ESplineMode value passed
// by LoadPreset and RefreshComboBox; both families list their presets in the order of their combo
// entries after the custom one.
const float HDRPositionPicker::s_ppppfSplineDefaults[2][SPLINE_PRESETS][POINT_COUNT][2] = {
    {
        SPLINE_PRESET(0, 0, 0.2f, 0.2f, 0.4f, 0.4f, 0.6f, 0.6f, 0.8f, 0.8f, 1, 1),
        SPLINE_PRESET(0, 0, 0.2f, 0.27f, 0.4f, 0.52f, 0.6f, 0.74f, 0.8f, 0.9f, 1, 1),
        SPLINE_PRESET(0, 0, 0.2f, 0.08f, 0.4f, 0.2f, 0.6f, 0.39f, 0.8f, 0.7f, 1, 1),
        SPLINE_PRESET(0, 0, 0.2f, 0.26f, 0.4f, 0.45f, 0.6f, 0.55f, 0.8f, 0.75f, 1, 1),
        SPLINE_PRESET(0, 0, 0.2f, 0.1f, 0.4f, 0.35f, 0.6f, 0.65f, 0.8f, 0.9f, 1, 1),
        SPLINE_PRESET(0, 0, 0.2f, 0.4f, 0.4f, 0.49f, 0.6f, 0.51f, 0.8f, 0.6f, 1, 1),
        SPLINE_PRESET(0, 0.2f, 0.2f, 0, 0.4f, 0.3f, 0.6f, 0.7f, 0.8f, 1, 1, 0.8f),
        SPLINE_PRESET(0, 0, 0.2f, 0.2f, 0.4f, 0.4f, 0.6f, 0.65f, 0.8f, 0.88f, 1, 1),
        SPLINE_PRESET(0, 0, 0.2f, 0.12f, 0.4f, 0.35f, 0.6f, 0.6f, 0.8f, 0.8f, 1, 1),
        SPLINE_PRESET(0, 0, 0.2f, 0.16f, 0.27f, 0.33f, 0.73f, 0.67f, 0.8f, 0.84f, 1, 1),
        SPLINE_PRESET(0, 1, 0.2f, 0.8f, 0.4f, 0.6f, 0.6f, 0.4f, 0.8f, 0.2f, 1, 0),
    },
    {
        SPLINE_PRESET(0, 1, 0.2f, 1, 0.4f, 1, 0.6f, 1, 0.8f, 1, 1, 1),
        SPLINE_PRESET(0, 0, 0.2f, 0.02f, 0.4f, 0.04f, 0.6f, 0.2f, 0.8f, 0.8f, 1, 1),
        SPLINE_PRESET(0, 0, 0.2f, 0.15f, 0.4f, 0.85f, 0.6f, 0.85f, 0.8f, 0.15f, 1, 0),
        SPLINE_PRESET(0, 1, 0.2f, 0.8f, 0.4f, 0.2f, 0.6f, 0.04f, 0.8f, 0.02f, 1, 0),
        SPLINE_PRESET(0, 1, 0.15f, 0.8f, 0.3f, 0.3f, 0.7f, 0.3f, 0.85f, 0.8f, 1, 1),
        SPLINE_PRESET(0, 0, 0.2f, 0.1f, 0.4f, 0.35f, 0.6f, 0.65f, 0.8f, 0.9f, 1, 1),
        SPLINE_PRESET(0, 1, 0.2f, 0.9f, 0.4f, 0.65f, 0.6f, 0.35f, 0.8f, 0.1f, 1, 0),
        SPLINE_PRESET(0, 1, 0.2f, 1, 0.4f, 1, 0.6f, 1, 0.8f, 0.8f, 1, 0),
        SPLINE_PRESET(0, 0, 0.2f, 0.8f, 0.4f, 1, 0.6f, 1, 0.8f, 1, 1, 1),
        SPLINE_PRESET(0, 0, 0.2f, 0.8f, 0.4f, 1, 0.6f, 1, 0.8f, 0.8f, 1, 0),
        SPLINE_PRESET(0, 0.5f, 0.2f, 0.9f, 0.4f, 1, 0.6f, 1, 0.8f, 0.9f, 1, 0.5f),
    },
};

#undef SPLINE_PRESET

// Replaces the dialogs for all pickers at once; passing empty functions switches save and load off
// again.
void HDRPositionPicker::SetCurveFileDialogs(std::function<QString()> save, std::function<QString()> load)
{
    saveDialog() = std::move(save);
    loadDialog() = std::move(load);
}

void HDRPositionPicker::BuildSplineControls(ESplineMode family)
{
    if (family == eGRADATION || family == eEFFECT) {
        // Only the two preset families get a combo; it goes into the stacked area and is wired to
        // comboBoxIndexChanged.
        auto* combo = new GUI::CComboBox(this, false);
        // Twelve visible items show each whole list, which has twelve entries, without scrolling.
        combo->setMaxVisibleItems(12);
        for (const char* entry : family == eGRADATION ? kGradationEntries : kEffectEntries)
            combo->addItem(tr(entry));
        (family == eGRADATION ? m_pGradationCombo : m_pEffectCombo) = combo;
        m_pStackedArea->addWidget(combo);
        connect(combo, qOverload<int>(&QComboBox::currentIndexChanged), this,
                &HDRPositionPicker::comboBoxIndexChanged);
    }
    struct SButton {
        const char* icon;
        QString tooltip;
        void (HDRPositionPicker::*slot)();
    };
    // The four curve buttons are built for every family, including one without a combo; they are
    // kept in m_pCurveButtons and not placed in a layout here.
    const SButton buttons[4] = {
        {"Spline_toClipboard", tr("tooltip SplineToClipboard"), &HDRPositionPicker::toClipboardButtonClicked},
        {"Spline_fromClipboard", tr("tooltip SplineFromClipboard"), &HDRPositionPicker::fromClipboardButtonClicked},
        {"Spline_save", tr("tooltip SaveSpline"), &HDRPositionPicker::saveButtonClicked},
        {"Spline_load", tr("tooltip LoadSpline"), &HDRPositionPicker::loadButtonClicked},
    };
    for (int i = 0; i < 4; ++i) {
        auto* button = new QPushButton(this);
        button->setFixedSize(32, 24);
        button->setIcon(NevkoThemeIcon(QString::fromLatin1(buttons[i].icon)));
        button->setToolTip(GUI::KitTooltip(buttons[i].tooltip));
        connect(button, &QPushButton::clicked, this, buttons[i].slot);
        m_pCurveButtons[i] = button;
    }
}

GUI::CComboBox* HDRPositionPicker::PresetCombo() const
{
    // The gradation combo is preferred when both exist.
    return m_pGradationCombo ? m_pGradationCombo : m_pEffectCombo;
}

void HDRPositionPicker::SetSplineMode(ESplineMode family, unsigned preset)
{
    // Combos are touched only in curve mode. Setting the own combo's index emits
    // currentIndexChanged when the index changes, and comboBoxIndexChanged then loads that preset
    // into m_pfValues; the copy to m_pfDefaults runs after it, so the defaults hold the loaded
    // preset. If the index was already set, no signal fires and the defaults take the current
    // values.
    if (m_eMode == eSPLINE) {
        GUI::CComboBox* own = family == eGRADATION ? m_pGradationCombo : family == eEFFECT ? m_pEffectCombo : nullptr;
        GUI::CComboBox* other = family == eGRADATION ? m_pEffectCombo : m_pGradationCombo;
        if (own)
            own->setCurrentIndex(int(preset));
        // The other family's combo is hidden and disabled, so only the own one can be changed.
        if (other) {
            other->hide();
            other->setEnabled(false);
        }
        if (own)
            m_pStackedArea->setCurrentWidget(own);
    }
    m_eSplineMode = family;
    m_uiPreset = preset;
    // Copies all VALUE_COUNT values whatever the mode, so the defaults always match the current
    // values.
    std::copy(m_pfValues, m_pfValues + VALUE_COUNT, m_pfDefaults);
}

void HDRPositionPicker::LoadPreset(int family, int preset)
{
    // family must be eGRADATION or eEFFECT and preset lie in 0..SPLINE_PRESETS − 1; every point of
    // the preset is written, so no earlier point survives.
    const auto& points = s_ppppfSplineDefaults[family][preset];
    for (unsigned i = 0; i < unsigned(POINT_COUNT); ++i)
        SetPos(points[i][0], points[i][1], i);
}

void HDRPositionPicker::comboBoxIndexChanged(int index)
{
    if (m_eMode != eSPLINE)
        return;
    QObject* from = sender();
    // A call that does not come from a preset combo skips loading and only redraws and notifies.
    if (from && (from == m_pGradationCombo || from == m_pEffectCombo)) {
        // The custom entry stands for no preset.
        if (index < 1 || index > SPLINE_PRESETS)
            return;
        // Example: combo index 3 loads preset 2 of the sender's family.
        LoadPreset(from == m_pGradationCombo ? eGRADATION : eEFFECT, index - 1);
    }
    UpdateDisplay();
    emit valueUpdated();
}

void HDRPositionPicker::RefreshComboBox()
{
    if (m_eMode != eSPLINE)
        return;
    // Any family other than eEFFECT is matched against the gradation presets.
    const int family = m_eSplineMode == eEFFECT ? eEFFECT : eGRADATION;
    int found = 0;
    // The loop stops at the first preset within kPresetTolerance on every coordinate of every
    // point, so found is that preset's 1-based combo index, or 0 (custom) when none fits. Example:
    // a point at y 0.43 against a preset's 0.4 differs by 0.03 and still matches.
    for (int p = 0; p < SPLINE_PRESETS && found == 0; ++p) {
        bool match = true;
        for (int i = 0; i < POINT_COUNT && match; ++i)
            match = std::fabs(s_ppppfSplineDefaults[family][p][i][0] - m_pfValues[2 * i]) <= kPresetTolerance &&
                    std::fabs(s_ppppfSplineDefaults[family][p][i][1] - m_pfValues[2 * i + 1]) <= kPresetTolerance;
        if (match)
            found = p + 1;
    }
    if (GUI::CComboBox* combo = family == eGRADATION ? m_pGradationCombo : m_pEffectCombo) {
        // Signals are blocked so that showing the match does not run comboBoxIndexChanged and snap
        // the curve onto the exact preset.
        const QSignalBlocker blocker(combo);
        combo->setCurrentIndex(found);
    }
}

void HDRPositionPicker::SetCombosToCustom()
{
    // Index 0 is the custom entry, so comboBoxIndexChanged returns for it without loading,
    // redrawing or notifying; a combo already at 0 emits nothing.
    for (GUI::CComboBox* combo : {m_pGradationCombo, m_pEffectCombo})
        if (combo)
            combo->setCurrentIndex(0);
}

bool HDRPositionPicker::SplineToSettings(const QString& path)
{
    QSettings settings(path, QSettings::IniFormat);
    // Points are written as x1, y1 … up to SPLINE_POINTS, 1-based, the keys SplineFromSettings
    // reads back; each pair is also printed to standard output.
    for (int k = 1; k <= SPLINE_POINTS; ++k) {
        float x = 0.0f, y = 0.0f;
        GetPos(&x, &y, unsigned(k - 1));
        settings.setValue(key('x', k), x);
        settings.setValue(key('y', k), y);
        std::cout << "x" << k << ": " << double(x) << " - y" << k << ": " << double(y) << std::endl;
    }
    // The file is replaced only once it is completely written; a failed write keeps the
    // old one and is told to the user.
    settings.sync();
    // The status after sync reports whether the write went through; on failure a warning box names
    // the path and false is returned.
    if (settings.status() == QSettings::NoError)
        return true;
    HDRMessageBox box(this, QMessageBox::Warning, tr("Kurvendatei speichern"),
                      tr("Die Kurvendatei konnte nicht gespeichert werden:") + QLatin1Char('\n') + path,
                      QString(), tr("Ok"));
    box.exec();
    return false;
}

void HDRPositionPicker::SplineFromSettings(const QString& path)
{
    QSettings settings(path, QSettings::IniFormat);
    for (int k = 1; k <= SPLINE_POINTS; ++k) {
        const QString kx = key('x', k);
        const QString ky = key('y', k);
        // A point missing either key keeps its current place, so a file with fewer points changes
        // only the points it has.
        if (!settings.contains(kx) || !settings.contains(ky))
            continue;
        bool okX = false, okY = false;
        const float x = settings.value(kx).toFloat(&okX);
        const float y = settings.value(ky).toFloat(&okY);
        // A pair that is not two numbers would move the point to a place nobody chose.
        if (okX && okY && std::isfinite(x) && std::isfinite(y))
            SetPos(x, y, unsigned(k - 1));
    }
    // Runs even when no point was read, so a load always leaves the combos on custom.
    SetCombosToCustom();
}

QString HDRPositionPicker::ClipboardPath()
{
    // The file name is joined to UserFolder() without adding a separator.
    return HDRCollapsible::UserFolder() + QStringLiteral("spline.ini");
}

void HDRPositionPicker::saveButtonClicked()
{
    // Without a dialog, or when it returns an empty path, nothing is written.
    const QString path = saveDialog() ? saveDialog()() : QString();
    if (!path.isEmpty())
        SplineToSettings(path);
}

void HDRPositionPicker::loadButtonClicked()
{
    const QString path = loadDialog() ? loadDialog()() : QString();
    if (path.isEmpty())
        return;
    SplineFromSettings(path);
    // Loading redraws and forces a value update; saving changes no value and does neither.
    UpdateDisplay();
    ForceValueUpdate();
}

void HDRPositionPicker::toClipboardButtonClicked()
{
    // The clipboard is one fixed file, so each copy writes over the point keys of the previous
    // one.
    SplineToSettings(ClipboardPath());
}

void HDRPositionPicker::fromClipboardButtonClicked()
{
    SplineFromSettings(ClipboardPath());
    UpdateDisplay();
    ForceValueUpdate();
}
