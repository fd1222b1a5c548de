// What saving the result asks of other parts of the main window: the result crop window,
// the central view's preview-mode switch (whose handler recomputes fusion and
// post-processing at the new size before it returns) and the post-processing chain's
// output picture. The main window installs CResultSaveServices; tests install their own
// answers. GUI thread.
#pragma once

#include "model/croprecord.h"

class HDRMainWindow;

class IResultSaveServices
{
public:
    virtual ~IResultSaveServices() = default;
    // Runs the result crop window and returns its result.
    virtual SCropResult ShowResultCropWindow() = 0;
    // Toggles the central view's preview-mode button.
    virtual void TogglePreviewMode() = 0;
    // The post-processing chain's output picture at the working size; null without one.
    virtual unsigned short* PostProcessingBuffer() = 0;
};

// The window's own answers: the result crop window's run (callers act on accepted results
// only), and as the chain's output the picture the post-processing stage shows.
class CResultSaveServices : public IResultSaveServices
{
public:
    explicit CResultSaveServices(HDRMainWindow* window) : m_pWindow(window) {}
    SCropResult ShowResultCropWindow() override;
    void TogglePreviewMode() override;
    unsigned short* PostProcessingBuffer() override;

private:
    HDRMainWindow* m_pWindow;
};
