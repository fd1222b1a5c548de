/*
 * Default host behaviour: the folder-settings and info-text entries keep nothing and do nothing,
 * and every other entry forwards to the global options window or post-processing dock. When that
 * global is null, each entry returns an empty string, false or 0, or does nothing. Preset chains
 * are handed out as copies owned by the caller.
 */
#include "gui/windows/batchwindowhost.h"

#include <QCheckBox>
#include <QFileDialog>

#include "gui/docks/hdrpostprocessingdockwidget.h"
#include "gui/docks/hdrpresetgroupbox.h"
#include "gui/docks/hdrpresetsdockwidget.h"
#include "gui/windows/hdroptionswindow.h"
#include "model/postprocessing.h"

namespace
{

// A null box yields fallback, so a missing checkbox reads as that value.
bool Checked(QCheckBox* box, bool fallback)
{
    return box ? box->isChecked() : fallback;
}

}  // namespace

// No folder settings are kept by default, so every lookup is empty and stores are dropped.
QString IBatchWindowHost::PathFromFolderSettings(const QString&) const
{
    return QString();
}

void IBatchWindowHost::PathToFolderSettings(const QString&, const QString&) {}

// kind is cast straight to the options window's path enum; no range check happens here.
QString IBatchWindowHost::OptionsPath(int kind) const
{
    return g_pOptionsWindow ? g_pOptionsWindow->GetPath(static_cast<HDROptionsWindow::EPaths>(kind)) : QString();
}

QString IBatchWindowHost::AskFolder(QWidget* parent, const QString& caption, const QString& start)
{
    return QFileDialog::getExistingDirectory(parent, caption, start, QFileDialog::ShowDirsOnly);
}

// False both when no options window exists and when its checkbox is null.
bool IBatchWindowHost::RecursiveByDefault() const
{
    return g_pOptionsWindow && Checked(g_pOptionsWindow->m_pBatchRecsursiveCheckBox, false);
}

bool IBatchWindowHost::ResetFusionPresetOnDefault() const
{
    return g_pOptionsWindow && Checked(g_pOptionsWindow->m_pResetHDRAlgorithmCheckBox, false);
}

bool IBatchWindowHost::BrowserStartsInLastFolder() const
{
    return g_pOptionsWindow && Checked(g_pOptionsWindow->m_pBatchAutoLoadCheckBox, false);
}

// 0 is the fallback when the dock does not exist.
int IBatchWindowHost::StructureType() const
{
    return g_pHDRPostProcessingDockWidget ? g_pHDRPostProcessingDockWidget->getStructureType() : 0;
}

void IBatchWindowHost::SetStructureType(int type)
{
    if (g_pHDRPostProcessingDockWidget)
        g_pHDRPostProcessingDockWidget->setStructureType(type);
}

void IBatchWindowHost::RememberOptimizer()
{
    if (g_pHDRPostProcessingDockWidget)
        g_pHDRPostProcessingDockWidget->RememberOptimizerForBatchProcessing();
}

void IBatchWindowHost::RecoverOptimizer()
{
    if (g_pHDRPostProcessingDockWidget)
        g_pHDRPostProcessingDockWidget->RecoverOptimizerForBatchProcessing();
}

// Without the dock nothing is switched.
void IBatchWindowHost::SetAllOptimizers(bool on)
{
    if (!g_pHDRPostProcessingDockWidget)
        return;
    if (on)
        g_pHDRPostProcessingDockWidget->SetAllOptimizerButtonsActive();
    else
        g_pHDRPostProcessingDockWidget->SetAllOptimizerButtonsInActive();
}

QVector<SBatchPresetTile> IBatchWindowHost::PresetTiles(HDRPresetsDockWidget* dock) const
{
    QVector<SBatchPresetTile> tiles;
    if (!dock)
        return tiles;
    for (int i = 0; i < dock->PresetCount(); ++i) {
        const HDRPresetGroupBox* tile = dock->GetPresetGroupBox(unsigned(i));
        // readable is simply the inverse of the tile's load-failure flag.
        tiles.push_back({tile->title(), !tile->m_bLoadFailed, tile->IsHighlighted()});
    }
    return tiles;
}

std::shared_ptr<const CPostProcessing> IBatchWindowHost::PresetChain(HDRPresetsDockWidget* dock,
                                                                     unsigned index) const
{
    // An index at or past the dock's preset count gives null.
    if (!dock || index >= unsigned(dock->PresetCount()))
        return nullptr;
    const HDRPresetGroupBox* tile = dock->GetPresetGroupBox(index);
    const CPostProcessing* chain = tile && !tile->m_bLoadFailed ? tile->PostProcessing() : nullptr;
    if (!chain)
        return nullptr;
    // Copy-constructs the chain, so the result no longer depends on the tile's own object.
    return std::make_shared<const CPostProcessing>(*chain);
}

// Both info-text entries do nothing by default.
void IBatchWindowHost::ShowInfoText(const QString&) {}

void IBatchWindowHost::RestoreInfoText() {}
