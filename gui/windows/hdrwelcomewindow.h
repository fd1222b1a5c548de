// The welcome window: a modeless tool window that greets the user with the program's own
// HTML page (links open in the desktop's browser), a show-always check box whose state is
// kept as "ShowAlways" in "welcome.ini" of the settings folder, and a close button.
// GUI thread only.
#pragma once

#include <QString>

#include "gui/kit/hdrdialogs.h"

class QCheckBox;
class QPushButton;

class HDRWelcomeWindow : public HDRInfoDialog
{
    Q_OBJECT
public:
    // text: the welcome HTML; settingsFolder: the folder of "welcome.ini", ending with a
    // separator; showCheckBox: whether the show-always box is visible (hidden, it still
    // carries the stored choice). Title "Willkommen". Reads "ShowAlways" once.
    HDRWelcomeWindow(const QString& text, const QString& settingsFolder, bool showCheckBox,
                     QWidget* parent = nullptr);
    // The same with the show-always box visible.
    HDRWelcomeWindow(const QString& text, const QString& settingsFolder, QWidget* parent = nullptr);

    const QString& Text() const { return m_sText; }
    const QString& SettingsFolder() const { return m_sSettingsFolder; }
    bool ShowCheckBox() const { return m_bShowCheckBox; }

    // Sets the folder of "welcome.ini" (ending with a separator); nothing is read or written.
    void SetIniPath(const QString& folder);
    // Appends plain text (a downloaded message) to the page and shows the whole page again.
    // The text is escaped, so nothing in it can act as markup or a link.
    void AppendText(const QString& more);

    // The box from "ShowAlways": the stored value, checked when the key or the file is
    // missing. A stored value is logged as "WelcomeShowAlways 0" or "... 1".
    void ShowAlwaysFromSettings();
    // Stores the box's state as "ShowAlways"; write problems are not reported.
    void ShowAlwaysToSettings();
    // Checks the box again and stores it (the user reset the window layout).
    void Reset();

    // The user's show-always choice, read when a new welcome page arrives.
    bool ShowAlways() const;

    QCheckBox* m_pShowAlwaysCheckBox = nullptr;
    QPushButton* m_pCloseButton = nullptr;
    _QTextBrowser* m_pTextBrowser = nullptr;

public slots:
    void showAlwaysClicked();
    void confirmClicked();
    // Closes as a plain dialog: no info-area state goes back to the main window.
    void done(int result) override;

protected:
    // Shows as a plain dialog, without the info area's repositioning.
    void showEvent(QShowEvent* event) override;

private:
    QString IniFile() const;

    bool m_bShowCheckBox = true;
    QString m_sText;
    QString m_sSettingsFolder;
};
