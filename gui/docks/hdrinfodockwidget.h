// The information dock: shows HTML help texts (the highlighted dock's text, the texts that
// tool windows push, the start text). The main window makes two: the dock proper and the
// start-screen one. GUI thread only.
#pragma once

#include "gui/kit/hdrdockwidget.h"

class QCloseEvent;
class QTextBrowser;

class HDRInfoDockWidget : public HDRDockWidget
{
    Q_OBJECT
public:
    // Allowed in all four dock areas; closable, movable and floatable.
    HDRInfoDockWidget(const QString& title, QWidget* parent = nullptr,
                      Qt::WindowFlags flags = Qt::WindowFlags());

    // The info dock has no help text of its own: leaves text unchanged.
    void GetInfoText(QString& text) override;

    // Stores the text and shows it as HTML.
    void UpdateText(const QString& html);
    const QString& Text() const { return m_sText; }
    QTextBrowser* TextBrowser() const { return m_pTextBrowser; }

    // true: the dock takes its fixed default size; false: freely resizable
    // (1 to 16777215 pixels in both directions).
    void EnableFixedSize(bool fixed);
    bool IsFixedSize() const { return m_bFixedSize; }

    // Marks the start-screen instance.
    void SetIsTitleScreen(bool titleScreen);
    bool IsTitleScreen() const { return m_bIsTitleScreen; }

    // 1 x 1, so that the dock areas size the dock by their own rules.
    QSize sizeHint() const override;

signals:
    // The user closed the dock.
    void closeClicked();

protected:
    // Emits closeClicked(), then the dock's own closing.
    void closeEvent(QCloseEvent* event) override;
    // The start screen shows the middle of its text without scroll bars; a fixed-size dock
    // takes the size of its dock area (floating, top/bottom, left/right).
    void showEvent(QShowEvent* event) override;
    // Content and browser follow the dock's size (the start screen with a 5-pixel frame).
    void resizeEvent(QResizeEvent* event) override;

private:
    void CentreAndHideScrollBars();

    QTextBrowser* m_pTextBrowser = nullptr;
    QString m_sText;
    bool m_bFixedSize = false;
    bool m_bIsTitleScreen = false;
};
