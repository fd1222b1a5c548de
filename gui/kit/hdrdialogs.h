// Dialog and message-box bases of the program's windows.
//
// GUI::CDialog      modal tool windows whose Show() tells accepted, rejected or closed by
//                   the program apart.
// HDRInfoDialog     window-modal fixed-size dialogs with an optional info area that shows
//                   the info dock's help text beside the content.
// HDRMessageBox     every message and question box: icon, title, text, an optional Yes
//                   button and a No/close button that is the default.
// HDRInputDialog    the one-line text query.
// HDRFileDialog     a QFileDialog made as a dialog window.
// GUI::Error / Information / Warning / SecurityQuery wrap HDRMessageBox.
//
// The main window, the options dialog and the info dock live in higher layers; they
// install what these bases read of them through SetSafetyQuerySource and
// HDRInfoDialog::SetHost. Until they do, the documented defaults hold. GUI thread only.
#pragma once

#include <QDialog>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QString>
#include <QTextBrowser>

#include "runtime/themeicon.h"  // the dialogs name their button pictures by theme name

class QHBoxLayout;
class QPushButton;
class QShowEvent;
class QVBoxLayout;

namespace GUI {

// Makes the compiled-in resources of the dialog/dock part of the kit available (the global
// style sheet ":/styles/style_flat.css", the cursor images of ":/cursor/", the check-box
// and combo-box images and the collapsible arrows). Safe to call any number of times; the
// cursor, collapsible and style code call it themselves.
void InitDialogResources();

// Base of the modal tool windows.
class CDialog : public QDialog
{
    Q_OBJECT
public:
    enum EResult
    {
        eACCEPTED = 0,          // exec ended with QDialog::Accepted
        eREJECTED = 1,          // QDialog::Rejected (Cancel, Escape, window close)
        eCONTROLLED_CLOSED = 2  // closed by CloseControlled(), or any other exec code
    };

    explicit CDialog(QWidget* parent = nullptr);

    // Runs the dialog modally and returns an EResult value; prints
    // "GUI::CDialog::Show() -> Return value: <name>".
    int Show();

    // When the dialog is visible: marks the close as done by the program and rejects it,
    // so that a running Show() returns eCONTROLLED_CLOSED. A hidden dialog is left alone.
    void CloseControlled();

private:
    bool m_bControlledClose = false;
};

// Source of the options' "Sicherheitsabfragen immer anzeigen" box (m_pAutoSafeBoxCheckBox):
// returns whether it is checked. The options dialog installs it; with no source installed
// (null) the box counts as checked, its default, so every safety question is asked.
using SafetyQuerySource = bool (*)();
void SetSafetyQuerySource(SafetyQuerySource source);
// Whether safety questions are to be asked: the installed source's answer, true without one.
bool SafetyQueriesOn();

// One-button notices with the icon Critical, Information or Warning; run modally when show
// is true, nothing when it is false.
void Error(QWidget* parent, const QString& title, const QString& text, const QString& buttonText,
           bool show = true);
void Information(QWidget* parent, const QString& title, const QString& text,
                 const QString& buttonText, bool show = true);
void Warning(QWidget* parent, const QString& title, const QString& text, const QString& buttonText,
             bool show = true);

// The yes/no safety question before destructive actions; true means go ahead. show false:
// true without asking. Safety questions switched off in the options and suppressible: true
// without asking (prints "GUI::SecurityQuery() -> Security query suppressed."). Otherwise
// asks with the Question icon and returns whether Yes was clicked.
bool SecurityQuery(QWidget* parent, const QString& title, const QString& text,
                   const QString& yesText, const QString& noText, bool show = true,
                   bool suppressible = true);

}  // namespace GUI

// Every message and question box of the program.
class HDRMessageBox : public QMessageBox
{
    Q_OBJECT
public:
    // parent, icon, title, text, Yes text (empty: no Yes button), No text. The No button is
    // always present and is the default button.
    HDRMessageBox(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                  const QString& text, const QString& yesText, const QString& noText);

    // True when the clicked button is the Yes button.
    bool YesClicked() const;
    // Makes the Yes button the default button instead of the No button.
    void SetYesIsStandardButton();

    QPushButton* YesButton() const { return m_pYesButton; }
    QPushButton* NoButton() const { return m_pNoButton; }

private:
    QPushButton* m_pYesButton = nullptr;
    QPushButton* m_pNoButton = nullptr;
};

// A QTextBrowser without context menu.
class _QTextBrowser : public QTextBrowser
{
    Q_OBJECT
public:
    explicit _QTextBrowser(QWidget* parent = nullptr);

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
};

// Base of the dialogs with an info area.
class HDRInfoDialog : public QDialog
{
    Q_OBJECT
public:
    // What the dialogs read of and tell the main window and its info dock. Every entry may
    // be null; the defaults then are: show-info action unchecked, no help text, nothing
    // hidden or told (no text handed to the info dock), centred on the dialog's parent
    // widget.
    struct SHost
    {
        bool (*showInfoChecked)() = nullptr;         // the show-info action's checked state
        void (*setShowInfoChecked)(bool) = nullptr;  // HDRMainWindow::SetShowInfoActChecked
        QString (*infoDockHtml)() = nullptr;         // the info dock's text view, toHtml()
        void (*hideInfoDock)() = nullptr;            // info dock setVisible(false)
        QWidget* (*mainWindow)() = nullptr;          // the window a dialog is centred on
        void (*updateInfoDock)(const QString&) = nullptr;  // HDRInfoDockWidget::UpdateText
    };
    static void SetHost(const SHost& host);
    static const SHost& Host();

    explicit HDRInfoDialog(QWidget* parent = nullptr);

    // Appends the separator, the info button and the info browser to the right of the
    // content already in the main layout. Called by a derived window that offers help.
    void CreateInfoArea();

    // adjustSize(); with centre also centres the frame on the main window.
    void Resize(bool centre);

    QHBoxLayout* MainLayout() const { return m_pMainLayout; }
    QPushButton* InfoButton() const { return m_pInfoButton; }
    _QTextBrowser* InfoBrowser() const { return m_pInfoBrowser; }

public slots:
    void infoButtonClicked();
    void done(int result) override;

signals:
    void showInfo(bool show);

protected:
    void showEvent(QShowEvent* event) override;

    QHBoxLayout* m_pMainLayout = nullptr;
    QVBoxLayout* m_pInfoLayout = nullptr;
    QPushButton* m_pInfoButton = nullptr;
    _QTextBrowser* m_pInfoBrowser = nullptr;
};

// The one-line text query. Callers run exec() and read textValue() after Accepted.
class HDRInputDialog : public QInputDialog
{
    Q_OBJECT
public:
    // parent, title, label, pre-filled value, OK text, Cancel text.
    HDRInputDialog(QWidget* parent, const QString& title, const QString& label,
                   const QString& value, const QString& okText, const QString& cancelText);
};

// A QFileDialog created as a dialog window. Only parent and the Qt::Dialog flag are
// applied; caption, folder, filter, mode and option are accepted and not used.
class HDRFileDialog : public QFileDialog
{
    Q_OBJECT
public:
    HDRFileDialog(QWidget* parent, const QString& caption, const QString& folder,
                  const QString& filter, QFileDialog::FileMode mode,
                  QFileDialog::Option option);
};
