/*
 * Sets up the crop window and holds the one crop record that both crop windows share. The handle
 * size comes from the screen width, read once at construction through a replaceable
 * screen-geometry function. Show runs the dialog through RecordPlaceholderExec and returns the
 * shared record together with a rejection flag. CreateShortcuts and Reset report their calls
 * through RecordPlaceholderCall.
 */
#include "gui/cropwindow.h"

#include "gui/placeholdercalls.h"
#include "kit/helpermath.h"
#include "model/cropcaption.h"

#include <QGuiApplication>
#include <QScreen>

namespace
{

QRect PrimaryScreenGeometry()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Qt returns no primary screen when none is attached, so the fallback keeps the handle size at
    // its base.
    return screen ? screen->geometry() : QRect(0, 0, 1440, 900);
}

}  // namespace

QRect (*CCropWindow::s_ScreenGeometry)() = &PrimaryScreenGeometry;

int CCropWindow::HandleSizeForScreenWidth(int screenWidth)
{
    // Example: a width of 2560 gives 2560 / 1440 x 3 = 5.33, which rounds to 5. A width of 1024
    // gives 2.13, which rounds to 2 and is then raised to 3 by the maximum.
    const float scaled = static_cast<float>(screenWidth) / fHANDLE_SIZE_REFERENCE * fHANDLE_BASE_SIZE;
    return Helper::MathMax(static_cast<int>(fHANDLE_BASE_SIZE), Helper::MathRound(scaled));
}

CCropWindow::CCropWindow(QWidget* parent, EMode mode) : GUI::CDialog(parent), m_eMode(mode)
{
    // The geometry is read only here, so a later screen change does not alter the handle size.
    const QRect screen = s_ScreenGeometry();
    m_iHandleSize = HandleSizeForScreenWidth(screen.width());
    setWindowTitle(mode == eMODE_SERIES ? tr("Crop Window Exposure Series Title")
                                        : tr("Crop Window Title"));
    // The crop view and its controls arrive with the window's own work.
}

void CCropWindow::CreateShortcuts(CShortcutHelper* /*helper*/)
{
    RecordPlaceholderCall(QStringLiteral("CCropWindow::CreateShortcuts mode %1").arg(static_cast<int>(m_eMode)));
}

SCropData CCropWindow::s_Cropata;

void CCropWindow::DrawText(QPainter& painter, const SCropData& data) const
{
    DrawCropCaptionOverDevice(painter, data);
}

SCropResult CCropWindow::Show()
{
    SCropResult result;
    // Every exec result other than Accepted counts as rejected.
    result.bRejected = RecordPlaceholderExec(QStringLiteral("CCropWindow")) != QDialog::Accepted;
    result.sCropData = s_Cropata;
    return result;
}

void CCropWindow::Reset(bool resetData, bool resetAspectRatios)
{
    // The record is static, so resetting it from either window also clears the other window's
    // record.
    if (resetData)
        s_Cropata.Reset();
    RecordPlaceholderCall(QStringLiteral("CCropWindow::Reset mode %1 %2 %3")
                              .arg(static_cast<int>(m_eMode))
                              .arg(resetData ? 1 : 0)
                              .arg(resetAspectRatios ? 1 : 0));
}
