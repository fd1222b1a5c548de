// The shortcut window: the list of the configured keyboard shortcuts as an HTML page, built
// once at start-up from what the shortcut helper handed out, and a button that opens the page
// in the desktop's browser. GUI thread only.
#pragma once

#include <QSize>
#include <QString>
#include <QStringList>

#include "gui/kit/hdrdialogs.h"

class CShortcutHelper;
class QKeySequence;
class QPushButton;
class QTextBrowser;
class QVBoxLayout;

class HDRShortcutWindow : public HDRInfoDialog
{
    Q_OBJECT
public:
    // Window title "Shortcut Window Title"; the list sized for the primary screen, the
    // browser and close buttons below it.
    explicit HDRShortcutWindow(QWidget* parent = nullptr);

    // Closes the window as a rejection (a new project starts while it is shown).
    void CloseControlled();
    // Writes the page as UTF-8 behind a byte-order mark, after "<font face=Arial,Verdana>";
    // false when the file cannot be written (nothing half-written stays behind).
    bool WritePage(const QString& path) const;

    // Builds the page from the shortcuts the helper handed out: title, version line and one
    // block per category (the heading always, a row per command that received a key). A
    // null helper only empties the page.
    void CreateText(CShortcutHelper* helper);
    // Appends the row of one command when the helper registered a sequence for it.
    void AddShortcutEntryToText(const QString& category, const QString& key, const QString& description,
                                CShortcutHelper* helper);

    // The fixed size of the list for a screen of the given size: 70 % of the screen width
    // and half of that high, shrunk in steps of 5 % while the height does not fit.
    static QSize BrowserSize(const QSize& screen);
    // The read-only list of the given fixed size (no context menus) and, below it, the row
    // of the browser button (left) and the close button (right), 156 x 34 each; the two
    // lists hold each button's text and tooltip. The widgets are children of owner. Shared
    // by the information windows that offer their list to the web browser.
    static void AddListWithButtons(QWidget* owner, QVBoxLayout* column, const QSize& size,
                                   const QStringList& browserButton, const QStringList& closeButton,
                                   QTextBrowser** browser, QPushButton** openButton, QPushButton** closeButtonOut);
    // A key sequence as the list shows it: modifiers joined by blanks instead of plus signs
    // and the key names in the interface language ("KEY_Ctrl KEY_Shift KEY_Left" untranslated).
    static QString ReadableSequence(const QKeySequence& sequence);

    QPushButton* m_pBrowserButton = nullptr;
    QPushButton* m_pCloseButton = nullptr;
    QTextBrowser* m_pTextBrowser = nullptr;
    QString m_sText;  // the page the list shows and the browser button writes
    int m_iBrowserWidth = 0;
    int m_iBrowserHeight = 0;

public slots:
    // Writes "shortcuts.html" into the user folder and opens it in the desktop's browser;
    // a failed write shows a message and opens nothing.
    void browserClicked();
    void confirmClicked();
    // Closes as a plain dialog: no info-button state goes back to the main window.
    void done(int result) override;

protected:
    // Shows as a plain dialog, without the info area's repositioning.
    void showEvent(QShowEvent* event) override;
};
