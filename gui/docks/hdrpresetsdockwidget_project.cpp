// Presets dock: the project keys and the copies of changed presets in the project's data
// folder, and the tiles' requests that change the list (delete, favourite, move).
#include "gui/docks/hdrpresetsdockwidget.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>

#include <iostream>

#include "gui/docks/hdrpresetgroupbox.h"
#include "gui/docks/presetsdockhost.h"
#include "model/postprocessing.h"

namespace {

// Everything after the last '/'. "a/b/nevkopp_v3_x.ini" gives "nevkopp_v3_x.ini". A path without
// '/' comes back whole, since lastIndexOf gives -1 and mid(0) is the full text.
QString FileName(const QString& path)
{
    return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}

}  // namespace

// Writes the keys LoadProject reads (selected tile index, both scroll positions, each filter
// button's checked state), then replaces the data folder's copies of changed presets.
void HDRPresetsDockWidget::SaveProject(QSettings& settings, const QString& dataFolder) const
{
    int selected = -1;
    // With several highlighted tiles the last one wins; -1 is stored when none is highlighted.
    for (int i = 0; i < m_vTiles.size(); ++i) {
        if (m_vTiles[i]->IsHighlighted())
            selected = i;
    }
    settings.setValue(QStringLiteral("PresetsDock/Selected"), selected);
    settings.setValue(QStringLiteral("PresetsDock/ScrollVerPos"), m_pPresetScrollArea->verticalScrollBar()->value());
    settings.setValue(QStringLiteral("PresetsDock/ScrollHorPos"),
                      m_pPresetScrollArea->horizontalScrollBar()->value());
    // Keys are numbered by button index, so LoadProject gets the states back only while the button
    // order stays the same.
    for (int i = 0; i < m_vFilterButtons.size(); ++i)
        settings.setValue(QStringLiteral("Filter/Button%1").arg(i), m_vFilterButtons[i]->isChecked());

    // The copies of an earlier save go first.
    const QDir folder(dataFolder);
    // Removing them first means a preset reset since the last save leaves no copy behind that
    // LoadProject would apply again.
    for (const QString& name : folder.entryList({QStringLiteral("nevkopp_*.ini")}, QDir::Files, QDir::Name))
        QFile::remove(dataFolder + QLatin1Char('/') + name);
    for (const HDRPresetGroupBox* tile : m_vTiles) {
        const QString path = tile->PostProcessing()->GetSettingsPath();
        // A tile counts as changed while its reset button is enabled. Tiles without a settings
        // file have nothing to copy.
        if (!tile->ResetButton()->isEnabled() || path.isEmpty())
            continue;
        // The copy keeps the preset's own file name; LoadProject matches copies back to tiles by
        // it.
        const QString copy = dataFolder + QLatin1Char('/') + FileName(path);
        // A failed copy is only logged; the remaining tiles are still written.
        if (!tile->PostProcessing()->ToSettings(copy, false))
            std::cout << "HDRPresetsDockWidget::SaveProject -> could not write " << copy.toLocal8Bit().constData()
                      << std::endl;
    }
}

void HDRPresetsDockWidget::LoadProject(QSettings& settings, const QString& dataFolder)
{
    // 1. The stored selection becomes the calculated tile, which CreateAllPreviews applies.
    const int selected = settings.value(QStringLiteral("PresetsDock/Selected"), 0).toInt();
    // An index that fits no tile, such as the -1 stored when nothing was selected, leaves every
    // tile uncalculated, so CreateAllPreviews highlights the first visible tile instead.
    for (int i = 0; i < m_vTiles.size(); ++i) {
        m_vTiles[i]->m_bCalculated = (i == selected);
        // Highlights are cleared so that only the calculated tile gets one back.
        m_vTiles[i]->SetLabelHighlight(false);
    }
    // 2.
    m_iScrollVerPos = settings.value(QStringLiteral("PresetsDock/ScrollVerPos"), 0).toInt();
    // The positions are only stored here; CreateAllPreviews applies them to the scroll bars and
    // sets them back to -1, so they act once.
    m_iScrollHorPos = settings.value(QStringLiteral("PresetsDock/ScrollHorPos"), 0).toInt();

    // 3. The copies of changed presets, each into the one tile it belongs to.
    const QDir folder(dataFolder);
    // Names come sorted. Copies with "_vu_" or "_va_" are matched through their ini header; all
    // others are matched through their file name.
    const QStringList names = folder.entryList({QStringLiteral("nevkopp_v3_*.ini"), QStringLiteral("nevkopp_vu_*.ini"),
                                                QStringLiteral("*_va_*.ini")},
                                               QDir::Files, QDir::Name);
    for (const QString& name : names) {
        const QString copy = dataFolder + QLatin1Char('/') + name;
        HDRPresetGroupBox* target = nullptr;
        if (name.contains(QStringLiteral("_vu_")) || name.contains(QStringLiteral("_va_"))) {
            // User and add-on presets are found by their time stamp. Stamps are not unique
            // (hand-made files, combinations): among equal stamps the file name decides,
            // then the display name; an ambiguous copy goes nowhere.
            const bool user = name.contains(QStringLiteral("_vu_"));
            const QSettings header(copy, QSettings::IniFormat);
            // Stamps are compared as decimal text against QString::number of each tile's stamp.
            const QString stamp = header.value(QStringLiteral("TimeStamp")).toString();
            const QString displayName = header.value(QStringLiteral("DisplayName")).toString();
            QVector<HDRPresetGroupBox*> candidates;
            for (HDRPresetGroupBox* tile : m_vTiles) {
                // A user copy only matches user tiles; any other copy with "_va_" may match any
                // tile.
                if ((!user || tile->m_bUserPreset) &&
                    QString::number(tile->PostProcessing()->GetTimeStamp()) == stamp)
                    candidates << tile;
            }
            // A step narrows only while more than one candidate is left, and only when some
            // candidate passes. Example: three tiles share a stamp and none has the copy's file
            // name, so all three stay; if one of them has the display name, that one is chosen.
            auto narrow = [&](auto keep) {
                if (candidates.size() <= 1)
                    return;
                QVector<HDRPresetGroupBox*> kept;
                for (HDRPresetGroupBox* tile : candidates) {
                    if (keep(tile))
                        kept << tile;
                }
                if (!kept.isEmpty())
                    candidates = kept;
            };
            narrow([&](HDRPresetGroupBox* tile) { return FileName(tile->PostProcessing()->GetSettingsPath()) == name; });
            narrow([&](HDRPresetGroupBox* tile) { return tile->PostProcessing()->GetDisplayName() == displayName; });
            // Only a single remaining candidate receives the copy; no candidate, or several that
            // neither step could tell apart, means the copy is logged and skipped.
            if (candidates.size() == 1)
                target = candidates.first();
            else
                std::cout << "HDRPresetsDockWidget::LoadProject -> " << name.toLocal8Bit().constData()
                          << (candidates.isEmpty() ? ": no preset with its time stamp" : ": ambiguous time stamp")
                          << std::endl;
        } else {
            for (HDRPresetGroupBox* tile : m_vTiles) {
                // Only tiles that are not user presets qualify, and the leading '/' needs the
                // whole file name to match: ".../xnevkopp_v3_a.ini" does not end with
                // "/nevkopp_v3_a.ini".
                if (!tile->m_bUserPreset && tile->PostProcessing()->GetSettingsPath().endsWith(QLatin1Char('/') + name)) {
                    target = tile;
                    break;
                }
            }
        }
        if (!target)
            continue;
        CPostProcessing* chain = target->PostProcessing();
        const QString own = chain->GetSettingsPath();
        // The settings path points at the copy only for the read and is then restored, so later
        // saves go to the preset's own file and not into the project folder.
        chain->SetSettingsPath(copy);
        chain->FromSettings();
        chain->SetSettingsPath(own);
        target->SetReloadButtonEnabledState(true);
        // Not every tile has a save button, hence the null check.
        if (target->SaveButton())
            target->SaveButton()->setEnabled(true);
    }

    // 4, 5.
    for (int i = 0; i < m_vFilterButtons.size(); ++i)
        m_vFilterButtons[i]->setChecked(settings.value(QStringLiteral("Filter/Button%1").arg(i), false).toBool());
    // Runs after the checks are restored, so the fall-backs below see which filter buttons have
    // presets.
    EnableFilterButtons();

    // 6. Fall-backs to the all button.
    _QPushButton* favourites = m_vFilterButtons[m_iFavouritesButtonIndex];
    // A checked favourites button falls back to all when it is disabled, or when the calculated
    // tile is not in the favourites list.
    if (favourites->isChecked()) {
        if (!favourites->isEnabled()) {
            SwitchToAll();
        } else {
            for (HDRPresetGroupBox* tile : m_vTiles) {
                if (tile->m_bCalculated &&
                    !HDRPresetGroupBox::IsInFavouritesList(tile->PostProcessing()->GetSettingsPath()))
                    SwitchToAll();
            }
        }
    }
    // A checked but disabled user filter is swapped for the all button directly, without a click.
    if (!m_vFilterButtons[eFilterUser]->isEnabled() && m_vFilterButtons[eFilterUser]->isChecked()) {
        m_vFilterButtons[eFilterAll]->setChecked(true);
        m_vFilterButtons[eFilterUser]->setChecked(false);
    }
    // 7. Without a sender only the visibility is recomputed.
    filterButtonClicked();
}

// ---- Requests of the tiles ------------------------------------------------------------

void HDRPresetsDockWidget::deletePresetClicked(HDRPresetGroupBox* pPresetGroupBox)
{
    const int index = m_vTiles.indexOf(pPresetGroupBox);
    // A tile not in the list is ignored.
    if (index < 0)
        return;
    const bool wasSelected = pPresetGroupBox->IsHighlighted();
    // The preset's settings file is removed from disk; an empty path removes nothing.
    QFile::remove(pPresetGroupBox->PostProcessing()->GetSettingsPath());
    m_vTiles.remove(index);
    // The tile is inside its own button's click: it goes once that has returned.
    pPresetGroupBox->hide();
    m_pPresetGridLayout->removeWidget(pPresetGroupBox);
    pPresetGroupBox->deleteLater();
    EnableFilterButtons();
    // Read after EnableFilterButtons, so the states describe the list without the removed tile.
    const bool favouritesGone = !m_vFilterButtons[m_iFavouritesButtonIndex]->isEnabled() &&
                                m_vFilterButtons[m_iFavouritesButtonIndex]->isChecked();
    const bool userGone = !m_vFilterButtons[eFilterUser]->isEnabled() && m_vFilterButtons[eFilterUser]->isChecked();
    if (favouritesGone || userGone) {
        // An emptied favourites or user filter that is still checked is left through the all
        // button's click. Otherwise only the grid is rebuilt, and a new selection is made when the
        // removed tile had it.
        m_vFilterButtons[eFilterAll]->click();
    } else {
        ReLayout();
        if (wasSelected)
            SelectFirstVisiblePreset();
    }
    FillFilterTagComboBoxFromPresets();
    // The tile is still alive here because deleteLater defers its destruction, so its chain can
    // still be handed over.
    Host().PresetRemoved(pPresetGroupBox->PostProcessing());
}

void HDRPresetsDockWidget::favouritePresetClicked(HDRPresetGroupBox* pPresetGroupBox)
{
    Q_UNUSED(pPresetGroupBox);
    // The tile itself is not used; only the filter buttons' state is evaluated again.
    EnableFilterButtons();
    _QPushButton* favourites = m_vFilterButtons[m_iFavouritesButtonIndex];
    // A favourites filter left without presets while checked falls back to all.
    if (!favourites->isEnabled() && favourites->isChecked())
        m_vFilterButtons[eFilterAll]->click();
    // A favourites filter that is still checked and enabled is unchecked first and then passed to
    // SelectFilterButton.
    if (favourites->isChecked() && favourites->isEnabled()) {
        favourites->setChecked(false);
        SelectFilterButton(m_iFavouritesButtonIndex);
    }
}

void HDRPresetsDockWidget::movePresetDownClicked(HDRPresetGroupBox* pPresetGroupBox)
{
    const int k = m_vTiles.lastIndexOf(pPresetGroupBox);
    // Nothing happens for a tile that is not in the list, or for the last tile.
    if (k < 0 || k + 1 >= m_vTiles.size())
        return;
    const QString category = pPresetGroupBox->PostProcessing()->GetCategory();
    bool possible = false;
    // The move is allowed only when some later tile shares the category, but the swap is always
    // with the direct neighbour. Example: [A:c1, B:c2, C:c1]; moving A down is allowed because of
    // C, and the result is [B, A, C].
    for (int i = k + 1; i < m_vTiles.size(); ++i)
        possible = possible || m_vTiles[i]->PostProcessing()->GetCategory() == category;
    if (!possible)
        return;
    ExchangeTiles(k);
}

void HDRPresetsDockWidget::movePresetUpClicked(HDRPresetGroupBox* pPresetGroupBox)
{
    const int k = m_vTiles.lastIndexOf(pPresetGroupBox);
    // The first tile, or one that is not in the list, cannot move up.
    if (k <= 0)
        return;
    const QString category = pPresetGroupBox->PostProcessing()->GetCategory();
    bool possible = false;
    // Same rule as moving down, looking at the earlier tiles; the swap is with the tile just
    // before.
    for (int i = 0; i < k; ++i)
        possible = possible || m_vTiles[i]->PostProcessing()->GetCategory() == category;
    if (!possible)
        return;
    ExchangeTiles(k - 1);
}

// k and k + 1 must be valid indexes; both move handlers check this before calling.
void HDRPresetsDockWidget::ExchangeTiles(int k)
{
    // The tiles change places and their chains each other's files, so that the file-name
    // order of the next start keeps the new order.
    HDRPresetGroupBox* first = m_vTiles[k];
    HDRPresetGroupBox* second = m_vTiles[k + 1];
    m_vTiles[k] = second;
    m_vTiles[k + 1] = first;
    const QString firstFile = first->PostProcessing()->GetSettingsPath();
    first->PostProcessing()->SetSettingsPath(second->PostProcessing()->GetSettingsPath());
    second->PostProcessing()->SetSettingsPath(firstFile);
    // Both chains are written to their new files even when the first write fails; each failure
    // gets its own message.
    for (HDRPresetGroupBox* tile : {second, first}) {
        if (!tile->PostProcessing()->ToSettings(false))
            Host().ShowMessage(this, tr("Voreinstellung speichern"),
                               tr("Die Voreinstellung konnte nicht gespeichert werden:") + QStringLiteral("<br/>") +
                                   tile->PostProcessing()->GetSettingsPath().toHtmlEscaped(),
                               true);
    }
    // The grid is rebuilt from the new list order.
    ReLayout();
}
