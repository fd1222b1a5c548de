// What the series asks of the window that shows it. The main window implements it; the
// series calls it on the GUI thread only, and skips the calls while no host is set (tests,
// batch use without a window).
#pragma once

class ISeriesHost
{
public:
    virtual ~ISeriesHost() = default;
    // A fusion is about to change the result.
    virtual void OnFusionStarted() = 0;
    // A fusion has replaced the result.
    virtual void OnFusionFinished() = 0;
};

// The process-wide host; null when none is set. Set and cleared on the GUI thread.
void SetSeriesHost(ISeriesHost* host);
ISeriesHost* GetSeriesHost();
// The host when called on the GUI thread (the application object's thread), else null:
// series work on the batch thread never reaches the window.
ISeriesHost* GetSeriesHostOnGuiThread();
