/*
 * Builds the presets dock around one neutral tile whose preset the dock owns, and registers the
 * dock in the global pointer. CreateAllPreviews asks for renders through the updatePostProcessing
 * signals, using the tile from GetSelectedPresetGroupBox and the single-shot preview timer.
 * CreateAddonPresetTiles gathers add-on preset files, moves the neutral tile into a holder widget
 * and stacks one owned preset with its tile per file below it. The reset methods walk the neutral
 * tile and the add-on tiles alike.
 */
#include "gui/hdrpresetsdockwidget.h"

#include <QDir>
#include <QTimer>
#include <QVBoxLayout>

#include <iostream>

#include "gui/hdrpresetgroupbox.h"
#include "engine/core/RZ_system.h"
#include "gui/placeholdercalls.h"
#include "model/addons.h"
#include "model/postprocessing.h"

HDRPresetsDockWidget* g_pHDRPresetsDockWidget = nullptr;

HDRPresetsDockWidget::HDRPresetsDockWidget(const QString& title, QWidget* parent,
                                           Qt::WindowFlags flags)
    : HDRDockWidget(title, parent, flags)
{
    g_pHDRPresetsDockWidget = this;
    m_pPreviewTimer = new QTimer(this);
    // Renders the next tile's preview; the neutral tile is the only one and renders with
    // the main view.
    m_pPreviewTimer->setSingleShot(true);
    // The dock owns the neutral preset; its tile only points at it and gets no save button.
    m_pNeutralPreset = std::make_unique<CPostProcessing>();
    m_pNeutralTile = new HDRPresetGroupBox(m_pNeutralPreset.get(), false, this);
    setWidget(m_pNeutralTile);
}

HDRPresetsDockWidget::~HDRPresetsDockWidget()
{
    // Clears the pointer only while it still names this dock, so a dock registered later keeps its
    // registration.
    if (g_pHDRPresetsDockWidget == this)
        g_pHDRPresetsDockWidget = nullptr;
}

void HDRPresetsDockWidget::GetInfoText(QString& text)
{
    // The presets dock's help text arrives with its own work.
    Q_UNUSED(text);
}

void HDRPresetsDockWidget::StopAllPreviews()
{
    // Waiting for a running preview computation arrives with the tiles' own work.
    RecordPlaceholderCall(QStringLiteral("HDRPresetsDockWidget::StopAllPreviews"));
    m_pPreviewTimer->stop();
}

void HDRPresetsDockWidget::CreateAllPreviews(bool selectedOnly)
{
    RecordPlaceholderCall(QStringLiteral("HDRPresetsDockWidget::CreateAllPreviews %1").arg(selectedOnly ? 1 : 0));
    m_pPreviewTimer->stop();
    // Trace with the neutral tile selected: selectedOnly false emits its preview and then the main
    // view for it; selectedOnly true emits its preview, then the main view, then starts the 20 ms
    // timer.
    HDRPresetGroupBox* selected = GetSelectedPresetGroupBox();
    if (!selectedOnly && m_pNeutralTile)
        emit updatePostProcessing(m_pNeutralTile->PostProcessing(), m_pNeutralTile, true);
    if (!selected)
        return;
    if (selectedOnly)
        emit updatePostProcessing(selected->PostProcessing(), selected, true);
    emit updatePostProcessing(selected->PostProcessing(), selected, false);
    if (selectedOnly)
        m_pPreviewTimer->start(20);
}

HDRPresetGroupBox* HDRPresetsDockWidget::GetSelectedPresetGroupBox() const
{
    // The neutral tile counts as selected, so the result is non-null once the constructor has run.
    return m_pNeutralTile;
}

void HDRPresetsDockWidget::resetCalculatedStates()
{
    if (m_pNeutralTile)
        m_pNeutralTile->SetCalculated(false);
    for (HDRPresetGroupBox* tile : m_AddonTiles)
        tile->SetCalculated(false);
}

void HDRPresetsDockWidget::resetLabelHighlights()
{
    if (m_pNeutralTile)
        m_pNeutralTile->SetHighlighted(false);
    for (HDRPresetGroupBox* tile : m_AddonTiles)
        tile->SetHighlighted(false);
}

void HDRPresetsDockWidget::CreateAddonPresetTiles(const CAddonTable& addons, const QString& userFolder)
{
    const QDir folder(userFolder + QStringLiteral("Addons/") + QStringLiteral("settings/"));
    QStringList paths;
    for (int index = 0; index < kAddonTableSize; ++index) {
        const QString prefix = addons.AddonGetPresetPrefix(index);
        if (!addons.AddonIsValid(index) || prefix.isEmpty())
            continue;
        // The clock restarts for each add-on, so each log line reports only that add-on's folder
        // search.
        const double start = RZ_UI_GetActualTime();
        const QStringList names =
            folder.entryList({prefix + QStringLiteral("*.ini")}, QDir::Files, QDir::Name);
        for (const QString& name : names) {
            const QString path = folder.filePath(name);
            // A file matched by a later prefix keeps the position the first match gave it.
            if (!paths.contains(path))
                paths << path;
        }
        std::cout << " " << int(RZ_UI_CalcTimeDifference(start)) << " ms - Addon "
                  << addons.AddonGetXmlName(index).toLocal8Bit().constData() << " CreatePresetGroupBoxes" << std::endl;
    }
    // With no files the neutral tile stays the dock's direct widget and no holder is made.
    if (paths.isEmpty())
        return;
    // The neutral tile first, the add-on tiles below it.
    auto* holder = new QWidget(this);
    auto* layout = new QVBoxLayout(holder);
    layout->setContentsMargins(0, 0, 0, 0);
    setWidget(holder);  // hides the neutral tile, which moves into the holder
    layout->addWidget(m_pNeutralTile);
    m_pNeutralTile->setVisible(true);
    for (const QString& path : paths) {
        // The preset lives in m_AddonPresets. Moving the unique_ptr keeps the object's address, so
        // the raw pointer the tile holds stays valid while the holder owns the tile as its Qt
        // child.
        auto preset = std::make_unique<CPostProcessing>();
        preset->FromSettings(path);
        auto* tile = new HDRPresetGroupBox(preset.get(), true, holder);
        layout->addWidget(tile);
        m_AddonPresets.push_back(std::move(preset));
        m_AddonTiles.push_back(tile);
        // The three lists grow together, so the same index names one file, its preset and its
        // tile.
        m_AddonPresetPaths << path;
    }
}
