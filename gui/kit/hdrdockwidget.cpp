/*
 * Builds a fixed-width side dock and switches its title between a plain and a marked form. The
 * dock holds a scroll area, which holds a content widget with a vertical layout, plus a spare
 * layout that is not attached to anything. Highlighting also asks the derived dock for its help
 * text and passes it to the receiver shared by all docks, if one is installed.
 */
#include "gui/kit/hdrdockwidget.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {
// Shared by every dock: it is written by SetInfoTextReceiver and read on each highlight.
HDRDockWidget::InfoTextReceiver s_InfoTextReceiver = nullptr;
}

void HDRDockWidget::SetInfoTextReceiver(InfoTextReceiver receiver)
{
    s_InfoTextReceiver = receiver;
}

HDRDockWidget::HDRDockWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags)
    : QDockWidget(title, parent, flags)
{
    setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
    setFixedWidth(kDockWidth);
    m_sTitle = title;

    m_pContentWidget = new QWidget();
    // The content widget is 302 pixels wide (312 - 10), and the horizontal bar is always off, so
    // the content must fit this width.
    m_pContentWidget->setFixedWidth(kDockWidth - kContentMargin);

    m_pScrollArea = new QScrollArea();
    m_pScrollArea->setWidget(m_pContentWidget);
    m_pScrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pScrollArea->horizontalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    m_pScrollArea->verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);

    m_pContentLayout = new QVBoxLayout(m_pContentWidget);
    setWidget(m_pScrollArea);

    m_pSpareLayout = new QVBoxLayout();
    m_pSpareLayout->setSpacing(6);

    // This call must stay false: the on branch calls the pure virtual GetInfoText, which cannot
    // reach a derived override while the base constructor runs.
    SetHighlighted(false);
}

HDRDockWidget::~HDRDockWidget()
{
    // The spare layout belongs to nobody until a derived dock installs it.
    if (m_pSpareLayout && !m_pSpareLayout->parent())
        delete m_pSpareLayout.data();
}

void HDRDockWidget::SetHighlighted(bool on)
{
    if (!on)
    {
        setWindowTitle(m_sTitle);
        return;
    }
    setWindowTitle(QStringLiteral(">> ") + m_sTitle + QStringLiteral(" <<"));
    QString text;
    GetInfoText(text);
    if (s_InfoTextReceiver)
        s_InfoTextReceiver(text);
}
