#include "gui/hdrwelcomewindow.h"

HDRWelcomeWindow::HDRWelcomeWindow(const QString& text, const QString& settingsFolder,
                                   bool showCheckBox, QWidget* parent)
    : HDRInfoDialog(parent), m_bShowCheckBox(showCheckBox), m_sText(text),
      m_sSettingsFolder(settingsFolder)
{
    setWindowTitle(tr("Willkommen"));
    // The text view and the show-always box arrive with the window's own work.
}

HDRWelcomeWindow::HDRWelcomeWindow(const QString& text, const QString& settingsFolder,
                                   QWidget* parent)
    : HDRWelcomeWindow(text, settingsFolder, true, parent)
{
}

void HDRWelcomeWindow::Reset()
{
    // The show-always box and its "welcome.ini" entry arrive with the window's own work.
}
