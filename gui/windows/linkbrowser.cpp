#include "gui/windows/linkbrowser.h"

#include <QScrollBar>
#include <QUrl>

#include "gui/kit/hdrdialogs.h"
#include "platform/desktop.h"

_QTextBrowser* CreateLinkBrowser(QWidget* parent)
{
    auto* browser = new _QTextBrowser(parent);
    browser->setReadOnly(true);
    browser->horizontalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    browser->verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    // The view never follows a link itself; the opener accepts web and file addresses only.
    browser->setOpenLinks(false);
    QObject::connect(browser, &QTextBrowser::anchorClicked, browser,
                     [](const QUrl& url) { nevko::platform::openUrl(url.toString()); });
    return browser;
}
