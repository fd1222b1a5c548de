// The crop window: a relative crop rectangle with aspect ratios, helper lines and a
// caption. The main window keeps two, one for the saved result and one for the source
// series. For now the empty modal tool window with its mode and title; the crop view and
// its controls arrive with the window's own work. GUI thread only.
#pragma once

#include "gui/kit/hdrdialogs.h"
#include "model/croprecord.h"

#include <QRect>

class CShortcutHelper;
class QPainter;

class CCropWindow : public GUI::CDialog
{
    Q_OBJECT
public:
    enum EMode
    {
        eMODE_RESULT = 0,  // crops the saved result
        eMODE_SERIES = 1   // crops the source series
    };

    // Window title "Crop Window Exposure Series Title" for the series, else "Crop Window
    // Title".
    CCropWindow(QWidget* parent, EMode mode);

    EMode Mode() const { return m_eMode; }

    // Share of the screen the window covers, and the handle size: 3 at a screen width of
    // 1440 pixels, growing in proportion above.
    static constexpr float fWINDOW_SCALE = 0.8f;
    static constexpr float fHANDLE_BASE_SIZE = 3.0f;
    static constexpr float fHANDLE_SIZE_REFERENCE = 1440.0f;
    // Helper-line positions: golden section and rule of thirds.
    static constexpr float fGOLDEN_RATIO = 0.381966f;
    static constexpr float fRULE_OF_THIRDS = 1.0f / 3.0f;

    // max(3, round(screen width / 1440 x 3)).
    static int HandleSizeForScreenWidth(int screenWidth);
    // The geometry of the screen the windows size themselves by: the primary screen's, or
    // (0, 0, 1440 x 900) without one. Tests replace it.
    static QRect (*s_ScreenGeometry)();
    // Base size of the selection handles in pixels.
    int HandleSize() const { return m_iHandleSize; }

    // Binds the window's keys of the "CropWindow" group of the shortcuts file. For now only
    // records the call; the keys arrive with the window's controls.
    void CreateShortcuts(CShortcutHelper* helper);

    // Draws the record's caption over the painter's whole device, without the background
    // box (model/cropcaption.h); the image writer burns captions in with the same routine.
    void DrawText(QPainter& painter, const SCropData& data) const;

    // Runs the window modally. Accepted: bRejected false and the record edited. Until the
    // crop view exists, the answer of the placeholder run ("CCropWindow::exec") decides and
    // the record is the shared one as it stands.
    SCropResult Show();
    // Forgets the frame: with resetData the shared crop record goes back to its defaults
    // (the aspect ratios arrive with the crop view). Records the call.
    void Reset(bool resetData, bool resetAspectRatios);

    // The crop record both crop windows edit.
    static SCropData s_Cropata;

private:
    EMode m_eMode;
    int m_iHandleSize = 3;
};
