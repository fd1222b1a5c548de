// The main window's part of the selective painter: the pictures it paints on and over (the
// post-processing output and the fused picture), its error box and the mask picture
// dialogs, all through this window's dialogs. GUI thread only.
#include "app/hdrmainwindow.h"

#include "app/mainwindowdialogs.h"
#include "gui/selectivepainter.h"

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
    QString AskMaskImageFile() override
    {
        QString filter = m_pWindow->OpenImageFilter();
        const QStringList chosen = m_pWindow->Dialogs().GetOpenImageFiles(
            m_pWindow, HDRMainWindow::tr("nevko arvello Einzelbild laden"), QString(), m_pWindow->OpenImageFilter(),
            &filter, false);
        return chosen.isEmpty() ? QString() : chosen.first();
    }
    void SaveMaskImage(int width, int height, const unsigned short* mask) override
    {
        m_pWindow->SaveGrey16BufferToImage(width, height, const_cast<unsigned short*>(mask));
    }

private:
    HDRMainWindow* m_pWindow;
};

}  // namespace

std::unique_ptr<ISelectivePainterHost> HDRMainWindow::CreateSelectivePainterHost()
{
    return std::make_unique<CMainWindowSelectivePainterHost>(this);
}
