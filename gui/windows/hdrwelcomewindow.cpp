/*
 * Shows the welcome HTML in a link browser, with an "always show" check box and a close button.
 * The check box state lives in "welcome.ini" in the settings folder. It is read once during
 * construction and written on every user click and by Reset. The three-argument constructor
 * delegates with the check box visible. AppendText turns plain text into HTML and reloads the
 * whole page.
 */
#include "gui/windows/hdrwelcomewindow.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSettings>
#include <QTextDocument>
#include <QVBoxLayout>
#include <iostream>

#include "gui/kit/GUI_widgetbase.h"
#include "gui/windows/linkbrowser.h"

namespace
{
const QString kShowAlwaysKey = QStringLiteral("ShowAlways");
}

HDRWelcomeWindow::HDRWelcomeWindow(const QString& text, const QString& settingsFolder,
                                   bool showCheckBox, QWidget* parent)
    : HDRInfoDialog(parent), m_bShowCheckBox(showCheckBox), m_sText(text),
      m_sSettingsFolder(settingsFolder)
{
    setWindowTitle(tr("Willkommen"));

    auto* column = new QVBoxLayout();
    column->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    m_pMainLayout->addLayout(column);

    m_pTextBrowser = CreateLinkBrowser(this);
    m_pTextBrowser->setHtml(m_sText);
    m_pTextBrowser->setFixedSize(640, 670);
    column->addWidget(m_pTextBrowser);

    auto* row = new QHBoxLayout();
    column->addLayout(row);
    m_pShowAlwaysCheckBox = new QCheckBox(tr("Fenster immer anzeigen"), this);
    m_pShowAlwaysCheckBox->setToolTip(GUI::KitTooltip(tr("tooltip Checkbox immer anzeigen")));
    // The state is read from the folder given at construction; a later SetIniPath does not re-read
    // it.
    ShowAlwaysFromSettings();
    connect(m_pShowAlwaysCheckBox, &QCheckBox::clicked, this, &HDRWelcomeWindow::showAlwaysClicked);
    // A hidden check box still holds the value read, so ShowAlways answers from the settings
    // either way.
    m_pShowAlwaysCheckBox->setVisible(m_bShowCheckBox);
    row->addWidget(m_pShowAlwaysCheckBox);

    m_pCloseButton = new QPushButton(tr("Schließen"), this);
    m_pCloseButton->setFixedSize(106, 34);
    m_pCloseButton->setToolTip(GUI::KitTooltip(tr("Welcome verlassen")));
    row->addWidget(m_pCloseButton, 0, Qt::AlignRight | Qt::AlignBottom);
    connect(m_pCloseButton, &QPushButton::clicked, this, &HDRWelcomeWindow::confirmClicked);
}

HDRWelcomeWindow::HDRWelcomeWindow(const QString& text, const QString& settingsFolder,
                                   QWidget* parent)
    : HDRWelcomeWindow(text, settingsFolder, true, parent)
{
}

void HDRWelcomeWindow::SetIniPath(const QString& folder)
{
    // Only later writes use the new folder; the check box keeps the state it had.
    m_sSettingsFolder = folder;
}

void HDRWelcomeWindow::AppendText(const QString& more)
{
    // WhiteSpaceNormal collapses runs of blanks and line breaks in the appended text; the browser
    // is reloaded with the whole text.
    m_sText += Qt::convertFromPlainText(more, Qt::WhiteSpaceNormal);
    m_pTextBrowser->setHtml(m_sText);
}

QString HDRWelcomeWindow::IniFile() const
{
    // This is plain concatenation, so the folder must end with a separator: "settings/" gives
    // "settings/welcome.ini", while "settings" gives "settingswelcome.ini".
    return m_sSettingsFolder + QStringLiteral("welcome.ini");
}

void HDRWelcomeWindow::ShowAlwaysFromSettings()
{
    const QSettings settings(IniFile(), QSettings::IniFormat);
    // A missing file or key means the window is always shown.
    bool showAlways = true;
    if (settings.contains(kShowAlwaysKey)) {
        showAlways = settings.value(kShowAlwaysKey).toBool();
        std::cout << "WelcomeShowAlways " << (showAlways ? 1 : 0) << std::endl;
    }
    m_pShowAlwaysCheckBox->setChecked(showAlways);
}

void HDRWelcomeWindow::ShowAlwaysToSettings()
{
    QSettings settings(IniFile(), QSettings::IniFormat);
    // QSettings writes the value at the latest when the object is destroyed at the end of this
    // method.
    settings.setValue(kShowAlwaysKey, m_pShowAlwaysCheckBox->isChecked());
}

void HDRWelcomeWindow::Reset()
{
    // Reset checks the box and saves it at once, so the next start shows the window again.
    m_pShowAlwaysCheckBox->setChecked(true);
    ShowAlwaysToSettings();
}

bool HDRWelcomeWindow::ShowAlways() const
{
    return m_pShowAlwaysCheckBox->isChecked();
}

void HDRWelcomeWindow::showAlwaysClicked()
{
    // clicked fires only on user interaction, so setChecked calls from code never write here.
    ShowAlwaysToSettings();
}

void HDRWelcomeWindow::confirmClicked()
{
    close();
}

void HDRWelcomeWindow::done(int result)
{
    QDialog::done(result);
}

void HDRWelcomeWindow::showEvent(QShowEvent* event)
{
    // Only QDialog's show handling runs, without the info dialog's positioning.
    QDialog::showEvent(event);
}
