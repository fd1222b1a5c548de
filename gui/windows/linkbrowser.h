// The read-only text views of the program's own HTML pages (welcome and about windows):
// no context menu, and a clicked link opens in the desktop's browser through the platform
// opener instead of inside the view. GUI thread only.
#pragma once

class QWidget;
class _QTextBrowser;

// A new view, child of parent, with the behaviour above.
_QTextBrowser* CreateLinkBrowser(QWidget* parent);
