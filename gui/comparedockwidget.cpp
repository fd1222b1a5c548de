#include "gui/comparedockwidget.h"

#include <QCloseEvent>

CCompareDockWidget::CCompareDockWidget(QWidget* parent, Qt::WindowFlags flags)
    : QDockWidget(parent, flags)
{
    m_sTitle = tr("Compare Window");
    setWindowTitle(m_sTitle);
    setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable |
                QDockWidget::DockWidgetFloatable);
    setContentsMargins(0, 0, 0, 0);
}

void CCompareDockWidget::Reset()
{
    // No divider or thresholds yet; resetting them arrives with the compare dock's own work.
}

void CCompareDockWidget::Update()
{
    // Rendering the two pictures arrives with the compare dock's own work.
    setWindowTitle(m_sTitle);
    repaint();
}

bool CCompareDockWidget::Refresh()
{
    if (!isVisible())
        return false;
    Update();
    return true;
}

void CCompareDockWidget::SetDefaultSizing(bool adjust)
{
    // The sizing rules of the compare picture arrive with it.
    if (adjust && isFloating())
        adjustSize();
}

void CCompareDockWidget::OnUpdate()
{
    Update();
}

void CCompareDockWidget::closeEvent(QCloseEvent* event)
{
    emit SigClosed();
    QDockWidget::closeEvent(event);
}
