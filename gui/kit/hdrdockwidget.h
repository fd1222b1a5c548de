// Base of the side docks: a fixed width shared by every dock, a scrolling content area, a
// highlighted title for the dock of the current workflow step and the duty to supply a
// help text, which the info dock shows while the dock is highlighted. GUI thread only.
#pragma once

#include <QDockWidget>
#include <QPointer>
#include <QString>
#include <QVBoxLayout>

class QScrollArea;

class HDRDockWidget : public QDockWidget
{
    Q_OBJECT
public:
    // Width of every dock and, less kContentMargin, of its content widget.
    static constexpr int kDockWidth = 312;
    static constexpr int kContentMargin = 10;

    // Receiver of the help text of a highlighted dock: the main window installs a function
    // that hands it to the info dock (HDRInfoDockWidget::UpdateText). Null (the default):
    // the text goes nowhere.
    using InfoTextReceiver = void (*)(const QString& html);
    static void SetInfoTextReceiver(InfoTextReceiver receiver);

    HDRDockWidget(const QString& title, QWidget* parent = nullptr,
                  Qt::WindowFlags flags = Qt::WindowFlags());
    ~HDRDockWidget() override;

    // Off: the window title becomes the plain title. On: ">> " + title + " <<", and the
    // dock's help text (GetInfoText) goes to the info dock.
    void SetHighlighted(bool on);

    // Fills text with the dock's help text (HTML).
    virtual void GetInfoText(QString& text) = 0;

    const QString& Title() const { return m_sTitle; }
    QWidget* ContentWidget() const { return m_pContentWidget; }
    QScrollArea* ScrollArea() const { return m_pScrollArea; }
    QVBoxLayout* ContentLayout() const { return m_pContentLayout; }
    QVBoxLayout* SpareLayout() const { return m_pSpareLayout; }

protected:
    QString m_sTitle;
    QWidget* m_pContentWidget = nullptr;
    QScrollArea* m_pScrollArea = nullptr;
    QVBoxLayout* m_pContentLayout = nullptr;
    // Spacing 6, attached to nothing: a derived dock may install it on a widget or in a
    // layout of its own (which then owns it); otherwise the dock releases it.
    QPointer<QVBoxLayout> m_pSpareLayout;
};
