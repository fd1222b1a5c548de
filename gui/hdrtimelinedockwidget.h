// The undo timeline dock: one row per undo point of the current run. For now an empty dock
// with its title that reports its closing and lists no undo points; the rows arrive with
// the timeline's own work. GUI thread only.
#pragma once

#include <QDockWidget>
#include <QString>

class QCloseEvent;

class HDRTimelineDockWidget : public QDockWidget
{
    Q_OBJECT
public:
    HDRTimelineDockWidget(const QString& title, QWidget* parent = nullptr,
                          Qt::WindowFlags flags = Qt::WindowFlags());

    // The number of undo points listed (none yet).
    int GetEntryAmount() const;
    // With true and while floating, fits the dock to its contents' size.
    void SetDefaultSizing(bool adjust);
    // Unchecks every row.
    void SetAllUnselected();

signals:
    // The dock was closed (emitted before the base's close handling).
    void SigClosed();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QString m_sTitle;
};
