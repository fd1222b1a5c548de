// The welcome window: a modeless info dialog that shows the welcome text, with a
// show-always choice stored in "welcome.ini" of the settings folder. For now the empty tool
// window with its title that keeps its text and settings folder; the text view and the
// check box arrive with the window's own work. GUI thread only.
#pragma once

#include <QString>

#include "gui/kit/hdrdialogs.h"

class HDRWelcomeWindow : public HDRInfoDialog
{
    Q_OBJECT
public:
    // text: the welcome HTML; settingsFolder: the folder of "welcome.ini", ending with a
    // separator; showCheckBox: whether the show-always box is visible. Title "Willkommen".
    HDRWelcomeWindow(const QString& text, const QString& settingsFolder, bool showCheckBox,
                     QWidget* parent = nullptr);
    // The same with the show-always box visible.
    HDRWelcomeWindow(const QString& text, const QString& settingsFolder, QWidget* parent = nullptr);

    const QString& Text() const { return m_sText; }
    const QString& SettingsFolder() const { return m_sSettingsFolder; }
    bool ShowCheckBox() const { return m_bShowCheckBox; }

    // Checks the show-always box again and stores it.
    void Reset();

private:
    bool m_bShowCheckBox = true;
    QString m_sText;
    QString m_sSettingsFolder;
};
