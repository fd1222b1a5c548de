// The about window: the program's version line with its legal text and links, the credits
// and the licences of the libraries and pictures the program uses, each in its own group.
// Every text except the version number comes from the translation files. GUI thread only.
#pragma once

#include <QString>

#include "gui/kit/hdrdialogs.h"

class QPushButton;

class HDRAboutWindow : public HDRInfoDialog
{
    Q_OBJECT
public:
    // Title "Über Nevko Arvello"; homepageAddress replaces every "CODE_HOMEPAGEURL" of the
    // legal text (the main window passes its translated homepage address).
    explicit HDRAboutWindow(QWidget* parent = nullptr, const QString& homepageAddress = QString());

    // The version group's page: "<H4>" product edition " - " version text " - ", then the
    // translated legal text with every "CODE_HOMEPAGEURL" replaced by homepageAddress.
    static QString VersionHtml(const QString& homepageAddress);

    // Closes the window as a rejection (a new project starts while it is shown).
    void CloseControlled();

    QPushButton* m_pConfirmButton = nullptr;
    _QTextBrowser* m_pVersionBrowser = nullptr;
    _QTextBrowser* m_pCreditsBrowser = nullptr;
    _QTextBrowser* m_pLicenseBrowser = nullptr;

public slots:
    void confirmClicked();
    // Closes as a plain dialog: no info-area state goes back to the main window.
    void done(int result) override;

protected:
    // Shows as a plain dialog, without the info area's repositioning.
    void showEvent(QShowEvent* event) override;
};
