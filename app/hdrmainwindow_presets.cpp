// Main window: the presets dock's host. The usage events go to this window's (empty)
// online counter, the export and import dialogs start in the dialog memory's folder, a
// tile's preview runs with the side panels' snapshot like every run of this window, the
// shop button opens the publisher's page, a deleted preset's chain is let go, and the
// gallery takes the fused picture and writes through this window's image writer.
#include "app/hdrmainwindow.h"

#include "gui/windows/hdralgorithmbrowser.h"
#include "gui/views/hdrimagepreview.h"
#include "gui/docks/hdrpostprocessingdockwidget.h"
#include "model/options.h"
#include "gui/docks/presetsdockhost.h"

namespace {

class CMainWindowPresetsDockHost : public IPresetsDockHost
{
public:
    explicit CMainWindowPresetsDockHost(HDRMainWindow* window) : m_pWindow(window) {}
    void OnlineStatisticCallCounter(const QString& event) override { m_pWindow->OnlineStatisticCallCounter(event); }
    QString PathFromFolderSettings(const QString& key) const override { return m_pWindow->pathfromFolderSettings(key); }
    bool RenderTilePreview(CPostProcessing* chain, HDRPresetGroupBox* tile) override
    {
        return m_pWindow->RenderTilePreview(chain, tile);
    }
    void Homepage() override { m_pWindow->homepage(); }
    void PresetRemoved(CPostProcessing* chain) override
    {
        if (m_pWindow->m_pCurrentPostProcessing == chain)
            m_pWindow->m_pCurrentPostProcessing = nullptr;
        HDRPostProcessingDockWidget* dock = m_pWindow->m_pPostProcessingDockWidget;
        if (dock && dock->CurrentPostProcessing() == chain)
            dock->SetCurrentPostProcessing(nullptr);
    }

    IVariantBrowser* VariantBrowser() override { return m_pWindow->m_pAlgorithmBrowser; }
    const unsigned short* ResultBuffer(int* width, int* height) const override
    {
        return m_pWindow->GetActualResultBuffer(width, height);
    }
    void RememberImagePosition() override
    {
        if (m_pWindow->m_pImagePreview)
            m_pWindow->m_pImagePreview->RememberImagePosition();
    }
    void RecoverImagePosition() override
    {
        if (m_pWindow->m_pImagePreview)
            m_pWindow->m_pImagePreview->RecoverImagePosition();
    }
    bool PreviewMode() const override { return COptions::getInstance()->m_bPreviewMode; }
    void TogglePreviewMode() override { m_pWindow->TogglePreviewModeButton(); }

    const unsigned short* HDRBuffer(int* width, int* height) const override
    {
        return m_pWindow->GetActualHDRBuffer(width, height);
    }
    bool SaveImage(const QString& path, const unsigned short* picture, int width, int height) override
    {
        // The options' JPEG quality, no metadata source, no crop.
        return m_pWindow->SaveImageFile(path, picture, width, height, QString());
    }

private:
    HDRMainWindow* m_pWindow;
};

}  // namespace

std::unique_ptr<IPresetsDockHost> HDRMainWindow::MakePresetsDockHost()
{
    return std::make_unique<CMainWindowPresetsDockHost>(this);
}
