/*
 * Info dock: a read-only HTML browser that fills the dock. The size rules for floating, top/bottom
 * and side placement are applied whenever the dock is shown, but only while fixed size is enabled.
 * The title-screen mode sizes the browser to the whole content, centres its scroll position and
 * hides both scroll bars.
 */
#include "gui/docks/hdrinfodockwidget.h"

#include <QCloseEvent>
#include <QMainWindow>
#include <QResizeEvent>
#include <QScrollBar>
#include <QTextBrowser>

HDRInfoDockWidget::HDRInfoDockWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags)
    : HDRDockWidget(title, parent, flags)
{
    setAllowedAreas(Qt::AllDockWidgetAreas);
    setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable |
                QDockWidget::DockWidgetFloatable);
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
    // The HTML is stored as well as shown.
    m_sText = html;
    m_pTextBrowser->setHtml(html);
}

void HDRInfoDockWidget::EnableFixedSize(bool fixed)
{
    m_bFixedSize = fixed;
    if (fixed) {
        // A synthetic show event applies the placement size rules at once; showEvent applies them
        // only while the dock is visible.
        QShowEvent show;
        showEvent(&show);
    } else {
        // Leaving fixed size drops every limit, from 1 x 1 up to the largest widget size.
        setMinimumSize(1, 1);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
}

void HDRInfoDockWidget::CentreAndHideScrollBars()
{
    for (QScrollBar* bar : {m_pTextBrowser->horizontalScrollBar(), m_pTextBrowser->verticalScrollBar()})
        bar->setValue(bar->maximum() / 2);
    m_pTextBrowser->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pTextBrowser->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void HDRInfoDockWidget::showEvent(QShowEvent* event)
{
    if (m_bIsTitleScreen)
        CentreAndHideScrollBars();
    if (m_bFixedSize && isVisible()) {
        const auto* window = qobject_cast<QMainWindow*>(parentWidget());
        // Without a QMainWindow parent the area is NoDockWidgetArea, which falls to the side rule
        // below.
        const Qt::DockWidgetArea area = window ? window->dockWidgetArea(this) : Qt::NoDockWidgetArea;
        // Floating: at least 312 x 200. Top or bottom: fixed height 193 and any width. Left, right
        // or none: fixed width 312 and at least 200 high.
        if (isFloating()) {
            setMinimumSize(312, 200);
            setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        } else if (area == Qt::TopDockWidgetArea || area == Qt::BottomDockWidgetArea) {
            setMinimumWidth(1);
            setMaximumWidth(QWIDGETSIZE_MAX);
            setFixedHeight(193);
        } else {
            setFixedWidth(312);
            setMinimumHeight(200);
            setMaximumHeight(QWIDGETSIZE_MAX);
        }
    }
    HDRDockWidget::showEvent(event);
}

void HDRInfoDockWidget::resizeEvent(QResizeEvent* event)
{
    const int w = event->size().width();
    const int h = event->size().height();
    QWidget* content = ContentWidget();
    if (content) {
        if (m_bIsTitleScreen) {
            // The title screen uses 10-pixel margins, and the browser is 2 pixels taller than the
            // content. Otherwise 30 is taken from the height and 10 from the browser's width. qMax
            // keeps each size at least 1, so a width of 5 gives 1.
            content->setFixedSize(qMax(1, w - 10), qMax(1, h - 10));
            m_pTextBrowser->setFixedSize(content->width(), content->height() + 2);
            CentreAndHideScrollBars();
        } else {
            content->setFixedSize(qMax(1, w - 10), qMax(1, h - 30));
            m_pTextBrowser->setFixedSize(qMax(1, content->width() - 10), content->height());
        }
    }
    HDRDockWidget::resizeEvent(event);
}

void HDRInfoDockWidget::SetIsTitleScreen(bool titleScreen)
{
    m_bIsTitleScreen = titleScreen;
}

QSize HDRInfoDockWidget::sizeHint() const
{
    // Reports 1 x 1 as the preferred size.
    return QSize(1, 1);
}

void HDRInfoDockWidget::closeEvent(QCloseEvent* event)
{
    // closeClicked is emitted before the dock's own closing runs.
    emit closeClicked();
    HDRDockWidget::closeEvent(event);
}
