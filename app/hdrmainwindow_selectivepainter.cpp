// The main window's part of the selective painter: the pictures it paints on and over (the
// post-processing output and the fused picture), its error and warning boxes, the mask and
// composite picture dialogs and its user textures, all through this window. GUI thread only.
#include "app/hdrmainwindow.h"

#include "app/mainwindowdialogs.h"
#include "gui/painters/selectivepainter.h"

#include <QCoreApplication>
#include <QMessageBox>

namespace {

Helper::SImageMetric Metric(const unsigned short* pixels, int width, int height)
{
    if (!pixels || width <= 0 || height <= 0)
        return Helper::SImageMetric();
    return Helper::SImageMetric(const_cast<unsigned short*>(pixels), Helper::CSize(width, height));
}

class CMainWindowSelectivePainterHost : public ISelectivePainterHost
{
public:
    explicit CMainWindowSelectivePainterHost(HDRMainWindow* window) : m_pWindow(window) {}

    Helper::SImageMetric SourceImage() const override
    {
        int width = 0, height = 0;
        const unsigned short* pixels = m_pWindow->GetActualPPBuffer(&width, &height);
        return Metric(pixels, width, height);
    }
    Helper::SImageMetric HDRImage() const override
    {
        int width = 0, height = 0;
        const unsigned short* pixels =
            static_cast<const HDRMainWindow*>(m_pWindow)->GetActualHDRBuffer(&width, &height);
        return Metric(pixels, width, height);
    }
    void ShowCriticalError(const QString& title, const QString& text) override
    {
        m_pWindow->Dialogs().ShowError(nullptr, title, text);
    }
    QString AskMaskImageFile() override { return AskSingleImageFile(); }
    QString AskCompositeImageFile() override { return AskSingleImageFile(); }
    // The safety question stays the widget kit's, which honours the options' switch.
    void ShowWarning(QWidget* parent, const QString& title, const QString& text) override
    {
        m_pWindow->Dialogs().ShowNotice(parent, QMessageBox::Warning, title, text,
                                        QCoreApplication::translate("CSePa_MaskControls", "OK"), QString());
    }
    CUserTextures* UserTextures() const override { return &m_pWindow->UserTextures(); }
    CUserTextureCommands* UserTextureCommands() const override { return &m_pWindow->UserTextureCommands(); }
    void SaveMaskImage(int width, int height, const unsigned short* mask) override
    {
        m_pWindow->SaveGrey16BufferToImage(width, height, const_cast<unsigned short*>(mask));
    }

private:
    // The main window's single-picture open dialog, shared by mask and composite pictures.
    QString AskSingleImageFile()
    {
        QString filter = m_pWindow->OpenImageFilter();
        const QStringList chosen = m_pWindow->Dialogs().GetOpenImageFiles(
            m_pWindow, HDRMainWindow::tr("nevko arvello Einzelbild laden"), QString(), m_pWindow->OpenImageFilter(),
            &filter, false);
        return chosen.isEmpty() ? QString() : chosen.first();
    }

    HDRMainWindow* m_pWindow;
};

}  // namespace

std::unique_ptr<ISelectivePainterHost> HDRMainWindow::CreateSelectivePainterHost()
{
    return std::make_unique<CMainWindowSelectivePainterHost>(this);
}
