#include "gui/hdrtimelinedockwidget.h"

#include <QCloseEvent>

HDRTimelineDockWidget::HDRTimelineDockWidget(const QString& title, QWidget* parent,
                                             Qt::WindowFlags flags)
    : QDockWidget(title, parent, flags), m_sTitle(title)
{
}

int HDRTimelineDockWidget::GetEntryAmount() const
{
    // The rows of the undo points arrive with the timeline's own work.
    return 0;
}

void HDRTimelineDockWidget::SetDefaultSizing(bool adjust)
{
    // Fitting to the rows arrives with them; an empty dock fits to its frame.
    if (adjust && isFloating())
        adjustSize();
}

void HDRTimelineDockWidget::SetAllUnselected()
{
    // No rows yet; selecting them arrives with the timeline's own work.
}

void HDRTimelineDockWidget::closeEvent(QCloseEvent* event)
{
    emit SigClosed();
    QDockWidget::closeEvent(event);
}
