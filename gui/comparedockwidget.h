// The split compare dock: two stages of the current work in one picture, cut by a divider.
// For now an empty dock with its title that reports its closing and answers the main
// window's refresh; the picture, the divider and the luminance bar arrive with the compare
// dock's own work. GUI thread only.
#pragma once

#include <QDockWidget>
#include <QString>

class QCloseEvent;

class CCompareDockWidget : public QDockWidget
{
    Q_OBJECT
public:
    // Title "Compare Window"; allowed left and right; closable, movable and floatable.
    explicit CCompareDockWidget(QWidget* parent = nullptr,
                                Qt::WindowFlags flags = Qt::WindowFlags());

    // Back to the initial state without rendering.
    void Reset();
    // Renders the compare picture (nothing to render yet), renews the title and repaints.
    void Update();
    // Update() and true while the dock is visible; false without doing anything while hidden.
    bool Refresh();
    // With true and while floating, fits the dock to its contents' size.
    void SetDefaultSizing(bool adjust);

signals:
    // The dock was closed (emitted before the base's close handling).
    void SigClosed();

public slots:
    void OnUpdate();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QString m_sTitle;
};
