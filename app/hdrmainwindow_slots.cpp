// Slots the actions, docks and the image view are connected to, and the workflow steps the
// launchers and frame stacking call. Most belong to work that comes later (projects,
// output, the workflow): they are connected now and do nothing yet, or
// record their call in the placeholder log (gui/commands/placeholdercalls.h) where a caller's use
// of them is checked. The histogram toggle works already.
#include "app/hdrmainwindow.h"

#include <QAction>
#include <QMessageBox>
#include <QUrl>

#include <iostream>

#include "gui/docks/hdrhistogramdockwidget.h"
#include "engine/core/RZ_settings.h"
#include "gui/commands/placeholdercalls.h"
#include "platform/desktop.h"
#include "model/exposureseries.h"
#include "model/postprocessing.h"

// ---- Workflow steps the launchers call -----------------------------------------------------

void HDRMainWindow::SetCurrentPostProcessingForced(bool forced)
{
    if (m_pCurrentPostProcessing)
        m_pCurrentPostProcessing->SetRecompute(forced);
}

// ---- Result output and exchange -----------------------------------------------------------

namespace {

// Web pages open only as http or https addresses (a translation file could name anything).
void OpenWebPage(const QString& address)
{
    const QUrl url(address.trimmed());
    if (url.scheme() == QLatin1String("https") || url.scheme() == QLatin1String("http"))
        nevko::platform::openUrl(url.toString(QUrl::FullyEncoded));
    else
        std::cout << "HDRMainWindow::OpenWebPage -> not a web address: " << address.toLocal8Bit().constData()
                  << std::endl;
}

}  // namespace

void HDRMainWindow::tolvaneLogo()
{
    if (m_sNewsText.isEmpty()) {
        OnlineStatisticCallCounter(QStringLiteral("0510_TolvaneLogoButton"));
        OpenWebPage(tr("TolvaneURL"));
        return;
    }
    OnlineStatisticCallCounter(QStringLiteral("0509_NewsButton"));
    // Downloaded news: shown as plain text, never as markup.
    Dialogs().ShowTextNotice(this, QMessageBox::Information, tr("Neuigkeiten"), m_sNewsText, tr("Ok"),
                             QStringLiteral("QMessageBox { background-color: #5f5f5f; } QPushButton {min-width:90px; "
                                            "min-height: 25px}"));
}

void HDRMainWindow::homepage()
{
    CountUse(QStringLiteral("m_iHomepageOpened"));
    OnlineStatisticCallCounter(QStringLiteral("0508_Homepage"));
    QString url = tr("Homepage URL");
    url.replace(QStringLiteral("CODE_HOMEPAGEURL"), m_sHomepageAddress);
    OpenWebPage(url);
}

// ---- View toggles -------------------------------------------------------------------------

void HDRMainWindow::showHistogramClicked()
{
    // The tool-bar and the menu action are twins: the one triggered sets the other.
    QAction* source = qobject_cast<QAction*>(sender());
    if (source != showHistogramAct && source != showHistogramMenuAct)
        source = showHistogramAct;
    if (!source)
        return;
    const bool checked = source->isChecked();
    QAction* twin = source == showHistogramAct ? showHistogramMenuAct : showHistogramAct;
    if (twin)
        twin->setChecked(checked);
    if (m_pHistogramDock)
        m_pHistogramDock->setVisible(checked);
    if (checked)
        CountUse(QStringLiteral("m_iHistogramViewed"));
}
