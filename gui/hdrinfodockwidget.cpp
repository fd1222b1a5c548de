/*
 * A dockable panel that shows HTML text in a read-only browser: UpdateText keeps and displays the
 * text, sizing stays free unless fixed, and closing emits closeClicked before the base close
 * handling.
 */
#include "gui/hdrinfodockwidget.h"

#include <QCloseEvent>
#include <QTextBrowser>

HDRInfoDockWidget::HDRInfoDockWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags)
    : HDRDockWidget(title, parent, flags)
{
    setAllowedAreas(Qt::AllDockWidgetAreas);
    setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable |
                QDockWidget::DockWidgetFloatable);
    // The browser goes into m_pContentLayout, which the base dock has set up by the time this body
    // runs.
    m_pTextBrowser = new QTextBrowser(this);
    m_pTextBrowser->setReadOnly(true);
    m_pTextBrowser->setOpenExternalLinks(true);
    m_pTextBrowser->setContextMenuPolicy(Qt::NoContextMenu);
    m_pContentLayout->addWidget(m_pTextBrowser);
}

void HDRInfoDockWidget::GetInfoText(QString& text)
{
    Q_UNUSED(text);
}

void HDRInfoDockWidget::UpdateText(const QString& html)
{
    m_sText = html;
    m_pTextBrowser->setHtml(html);
}

void HDRInfoDockWidget::EnableFixedSize(bool fixed)
{
    // The fixed default size by dock area arrives with the dock's own work; the free
    // sizing is applied now.
    m_bFixedSize = fixed;
    // Unfixing lifts every size limit so the dock can shrink to 1×1 or grow without bound.
    if (!fixed) {
        setMinimumSize(1, 1);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
}

void HDRInfoDockWidget::SetIsTitleScreen(bool titleScreen)
{
    m_bIsTitleScreen = titleScreen;
}

QSize HDRInfoDockWidget::sizeHint() const
{
    // A 1×1 hint leaves the dock's size to its dock area rather than to the text.
    return QSize(1, 1);
}

void HDRInfoDockWidget::closeEvent(QCloseEvent* event)
{
    // Emitted before the base class handles the close event.
    emit closeClicked();
    HDRDockWidget::closeEvent(event);
}
