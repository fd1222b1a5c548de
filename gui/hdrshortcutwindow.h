// The shortcut window: the list of the configured keyboard shortcuts. For now the tool
// window with its title and the list's key texts and size; the list itself and the browser
// hand-over arrive with the window's own work. GUI thread only.
#pragma once

#include <QSize>
#include <QString>

#include "gui/kit/hdrdialogs.h"

class CShortcutHelper;
class QKeySequence;

class HDRShortcutWindow : public HDRInfoDialog
{
    Q_OBJECT
public:
    // Window title "Shortcut Window Title".
    explicit HDRShortcutWindow(QWidget* parent = nullptr);

    // Builds the list from the shortcuts the helper handed out. For now only records the
    // call; the list arrives with the window's own work.
    void CreateText(CShortcutHelper* helper);

    // The fixed size of the list for a screen of the given size: 70 % of the screen width
    // and half of that high, shrunk in steps of 5 % while the height does not fit.
    static QSize BrowserSize(const QSize& screen);
    // A key sequence as the list shows it: modifiers joined by blanks instead of plus signs
    // and the key names in the interface language ("KEY_Ctrl KEY_Shift KEY_Left" untranslated).
    static QString ReadableSequence(const QKeySequence& sequence);
};
