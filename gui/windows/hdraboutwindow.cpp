/*
 * Builds the about dialog: a centred column of three fixed-width groups, each holding one link
 * browser filled with the version, credits or licence HTML, plus a right-aligned OK button that
 * closes the window. VersionHtml assembles the version page from translated product strings, the
 * statistic module's version text, and the translated legal text with the homepage placeholder
 * filled in. done and showEvent call QDialog directly and skip HDRInfoDialog's own handling.
 */
#include "gui/windows/hdraboutwindow.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "gui/kit/GUI_widgetbase.h"
#include "gui/windows/linkbrowser.h"
#include "model/hdrstatistic.h"

namespace
{

// A group box of the window's width holding one link view of the given height and page.
_QTextBrowser* AddGroup(HDRAboutWindow* window, QVBoxLayout* column, const QString& title, int height,
                        const QString& html)
{
    // Every group gets the same fixed width of 520 pixels. Only the browser height differs between
    // groups.
    auto* group = new QGroupBox(title, window);
    group->setFixedWidth(520);
    auto* layout = new QVBoxLayout(group);
    _QTextBrowser* browser = CreateLinkBrowser(group);
    browser->setFixedHeight(height);
    browser->setHtml(html);
    layout->addWidget(browser);
    column->addWidget(group);
    return browser;
}

}  // namespace

HDRAboutWindow::HDRAboutWindow(QWidget* parent, const QString& homepageAddress) : HDRInfoDialog(parent)
{
    setWindowIcon(NevkoThemeIcon(QStringLiteral("About")));
    setWindowTitle(tr("Über Nevko Arvello"));

    auto* column = new QVBoxLayout();
    column->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    m_pMainLayout->addLayout(column);

    // Browser heights are 80, 120 and 80 pixels. Credits and licence pages come straight from
    // translation strings.
    m_pVersionBrowser = AddGroup(this, column, tr("About Groupbox Version"), 80, VersionHtml(homepageAddress));
    m_pCreditsBrowser = AddGroup(this, column, tr("About Groupbox Credits"), 120, tr("About credits Liste"));
    m_pLicenseBrowser = AddGroup(this, column, tr("About Groupbox License"), 80, tr("About License Liste"));

    auto* row = new QHBoxLayout();
    column->addLayout(row);
    m_pConfirmButton = new QPushButton(tr("OK"), this);
    m_pConfirmButton->setFixedSize(106, 34);
    m_pConfirmButton->setToolTip(GUI::KitTooltip(tr("About verlassen")));
    row->addWidget(m_pConfirmButton, 0, Qt::AlignRight | Qt::AlignBottom);
    // The OK button runs confirmClicked, which closes the window.
    connect(m_pConfirmButton, &QPushButton::clicked, this, &HDRAboutWindow::confirmClicked);
}

QString HDRAboutWindow::VersionHtml(const QString& homepageAddress)
{
    QString legal = tr("NEVKO About copyright text & links");
    legal.replace(QStringLiteral("CODE_HOMEPAGEURL"), homepageAddress);
    // Arguments %3 and %5 are empty, so the heading becomes "<H4>name edition - version - ",
    // followed directly by the legal text.
    return QStringLiteral("<H4>%1 %2 -%3 %4%5 - ")
               .arg(QCoreApplication::translate("Program", "VERSION_NAME Nevko"),
                    QCoreApplication::translate("Program", "Nevko VERSION_PRO"), QString(),
                    HDRStatistic::VersionText(), QString()) +
           legal;
}

void HDRAboutWindow::CloseControlled()
{
    // Ends the dialog through reject, so the result is a rejection.
    reject();
}

void HDRAboutWindow::confirmClicked()
{
    close();
}

void HDRAboutWindow::done(int result)
{
    // Calls QDialog::done directly, skipping HDRInfoDialog::done.
    QDialog::done(result);
}

void HDRAboutWindow::showEvent(QShowEvent* event)
{
    // Calls QDialog::showEvent directly, skipping HDRInfoDialog::showEvent.
    QDialog::showEvent(event);
}
