// The usage statistics window: a modal tool window that shows the store's HTML report in a
// read-only text browser, rebuilt at every showing, with an exit button. GUI thread only.
#pragma once

#include "gui/kit/hdrdialogs.h"

class HDRStatistic;
class QPushButton;
class QShowEvent;
class QTextBrowser;

class HDRStatisticWindow : public HDRInfoDialog
{
    Q_OBJECT
public:
    explicit HDRStatisticWindow(QWidget* parent = nullptr);
    ~HDRStatisticWindow() override;

    // The store whose report is shown; the main window sets its own store after creating
    // the window. Null shows an empty text.
    void SetStatistic(HDRStatistic* statistic) { m_pStatistic = statistic; }

    QTextBrowser* TextBrowser() const { return m_pTextBrowser; }
    QPushButton* ExitButton() const { return m_pExitButton; }

public slots:
    void exitClicked();
    // The plain dialog's done: this window has no info area to report to the main window.
    void done(int result) override;

protected:
    // Rebuilds the report, then the plain dialog's show handling (no info area, no
    // centring of the tool-window base).
    void showEvent(QShowEvent* event) override;

private:
    QTextBrowser* m_pTextBrowser = nullptr;
    QPushButton* m_pExitButton = nullptr;
    HDRStatistic* m_pStatistic = nullptr;
};
