// The history browser: earlier series and projects to open again. For now the empty
// tool window with its title; the lists arrive with the browser's own work. Until then a
// chooser (set by tests) stands for the user's pick. GUI thread only.
#pragma once

#include <functional>

#include "gui/kit/hdrdialogs.h"

class CShortcutHelper;

class HDRHistoryView : public HDRInfoDialog
{
    Q_OBJECT
public:
    // Window title "History Viewer".
    explicit HDRHistoryView(QWidget* parent = nullptr);
    // Binds the window's keys of the "HistoryViewer" group of the shortcuts file. For now only
    // records the call; the keys arrive with the window's controls.
    void CreateShortcuts(CShortcutHelper* helper);
    // Forgets the scroll position of the project list (true) or the image list (false).
    // Records the call until the lists exist.
    void ResetPosition(bool projectList);
    // Runs the browser modally; afterwards m_strSelectedEntry holds the chosen entry file,
    // empty when none was chosen. With a chooser set, the chooser's answer is the pick and
    // no window shows.
    void RunBrowser();
    using Chooser = std::function<QString()>;
    static void SetChooser(Chooser chooser);

    QString m_strSelectedEntry;
};
