// The accept-or-discard compare window: a modal dialog that shows the original picture (the
// fused picture before post-processing) against the processed picture (the output of the
// post-processing chain), split or side by side, with a radar overview, a zoom frame, two
// captions and an accept button. The main window creates one and keeps it; a producer fills
// a compare request (CSRCompareRequest) and calls Show. GUI thread only.
//
// Parts: the top controls (display mode, radar, zoom), the info area (captions), the image
// area (CSuRe_Image, gui/views/srcompareimage.h) and the page controls (accept, discard).
#pragma once

#include <QPushButton>
#include <QSize>
#include <QString>
#include <QWidget>
#include <QtGlobal>

#include <string>

#include "engine/preview/RZ_srcompare.h"
#include "gui/kit/GUI_labels.h"
#include "gui/kit/hdrdialogs.h"

class CShortcutHelper;
class CSuRe_Image;
class CSRCompareWindow;
class QBoxLayout;
class QButtonGroup;
class QLabel;

// ---------------------------------------------------------------------------------------
// The producers' side
// ---------------------------------------------------------------------------------------

// What a producer of a comparison asks of the main window. The main window implements it;
// tests fake it.
class ISRCompareHost
{
public:
    virtual ~ISRCompareHost() = default;
    // The fused picture of the current series (the preview-size copy while the options'
    // preview mode is on, else the full-size one) and its size; null and 0 x 0 without a
    // series. HDRMainWindow::GetActualHDRBuffer.
    virtual const unsigned short* GetActualHDRBuffer(int* width, int* height) = 0;
    // The post-processing chain's output and its size; null and 0 x 0 outside the
    // post-processing view. HDRMainWindow::GetActualPPBuffer.
    virtual const unsigned short* GetActualPPBuffer(int* width, int* height) = 0;
};

// One comparison as the post-processing dock's compare button and the magnifier hand it to
// the window: the record and the storage of its title, which lives as long as the request.
// Keep the request (and the host's pictures) unchanged until Show returns.
class CSRCompareRequest
{
public:
    // Fills the record: title the translation of "Vergleichsansicht", no captions, the
    // original picture from the host's fused picture and the processed one from its
    // post-processing output (each null and 0 x 0 without a host), split 0, start point
    // (0.5, 0.5), the working fields 0.
    explicit CSRCompareRequest(ISRCompareHost* host);
    CSRCompareRequest(const CSRCompareRequest&) = delete;
    CSRCompareRequest& operator=(const CSRCompareRequest&) = delete;

    const RZ_SRCOMPARE_DATA& Data() const { return m_Data; }

private:
    std::wstring m_sTitle;
    RZ_SRCOMPARE_DATA m_Data;
};

// ---------------------------------------------------------------------------------------
// The window's parts
// ---------------------------------------------------------------------------------------

// Display-mode buttons, radar and zoom switches and the zoom-mode buttons; holds the view
// settings the image area reads.
class CSuRe_TopControls : public GUI::CGlobalSectionFrame
{
    Q_OBJECT
public:
    // The display modes (ids of the display-mode buttons).
    enum EDisplayMode
    {
        eSplitProcessedLeft = 0,    // split view, processed picture left of the separator
        eSplitOriginalLeft = 1,     // split view, original picture left
        eSideProcessedLeft = 2,     // side by side, processed picture left
        eSideOriginalLeft = 3,      // side by side, original picture left
    };

    explicit CSuRe_TopControls(CSRCompareWindow* window);

    // View settings to their defaults: display mode 1, interpolation 0, zoom mode 0, radar
    // on, zoom off.
    void Reset();
    void Init() { Reset(); }
    // 1 (side by side) for modes 2 and 3, else 0 (split view).
    static int GetDisplayModeType(int mode);
    int GetDisplayModeType() const { return GetDisplayModeType(m_iDisplayMode); }
    // Shows the settings on the buttons, signals blocked (the flags are not read).
    void Update(quint32 flags);
    void CreateDisplayModeControls(QBoxLayout* layout);
    // Binds "toggleZoom" of the helper's current category to a click on the zoom button.
    void CreateShortcuts(CShortcutHelper* helper);

    CSRCompareWindow* m_pWindow = nullptr;
    int m_iDisplayMode = eSplitOriginalLeft;
    int m_iInterpolation = 0;
    int m_iZoomMode = 0;
    bool m_bRadar = true;
    bool m_bZoom = false;

    QButtonGroup* m_pDisplayModeGroup = nullptr;
    QPushButton* m_pRadarButton = nullptr;
    QPushButton* m_pZoomButton = nullptr;
    QButtonGroup* m_pZoomModeGroup = nullptr;
    QBoxLayout* m_pLayout = nullptr;

signals:
    void SigUpdate(quint32 uiUpdateFlags);
    void SigDisplayModeChanged();

public slots:
    void OnDisplayModeChanged(int iDisplayMode);
    void OnRadarEnabled(bool bState);
    void OnZoomEnabled(bool bState);
    void OnZoomModeChanged(int iZoomMode);
};

// The captions over the two halves of the image area.
class CSuRe_InfoAera : public QWidget
{
    Q_OBJECT
public:
    explicit CSuRe_InfoAera(CSRCompareWindow* window);

    // The default captions (translated).
    static QString GetOriginalText();
    static QString GetResultText();

    CSRCompareWindow* m_pWindow = nullptr;
    QLabel* m_pLeftLabel = nullptr;
    QLabel* m_pRightLabel = nullptr;

public slots:
    // Captions by display mode: processed left in modes 0 and 2, original left in 1 and 3.
    void OnSetInfo();

protected:
    void showEvent(QShowEvent* event) override;
};

// The discard (never shown) and accept buttons at the right end.
class CSuRe_PageControls : public QWidget
{
    Q_OBJECT
public:
    explicit CSuRe_PageControls(CSRCompareWindow* window);

    static QString GetAcceptText();
    static QString GetDiscardText();
    static QString GetAcceptTooltip();
    static QString GetDiscardTooltip();

    QPushButton* m_pDiscardButton = nullptr;
    QPushButton* m_pAcceptButton = nullptr;
};

// ---------------------------------------------------------------------------------------
// The window
// ---------------------------------------------------------------------------------------

class CSRCompareWindow : public GUI::CDialog
{
    Q_OBJECT
public:
    // Update flags, handed from the top controls to the image area.
    enum EUpdate : quint32
    {
        eUPDATE_REPAINT = 0x01,        // repaint the image area
        eUPDATE_PLACEMENT = 0x02,      // place the picture around the current relative centre
        eUPDATE_AT_START = 0x04,       // with 0x02: around the record's start point instead
        eUPDATE_CHECKERBOARDS = 0x08,  // rebuild both checkerboards
        eUPDATE_MAIN_VIEW = 0x10,      // render the main view again
        eUPDATE_RADAR = 0x20,          // render the radar image again
        eUPDATE_ZOOM_RESET = 0x40,     // reset the zoom frame
        eUPDATE_ZOOM = 0x80,           // place and render the zoom frame at the mouse
    };

    explicit CSRCompareWindow(QWidget* parent = nullptr);
    ~CSRCompareWindow() override;

    // The window's fixed size on a screen of the given size: 85 % of each side.
    static QSize WindowSize(const QSize& screen);

    // Runs the comparison modally: 0 accepted, 1 discarded (Escape, the close button), 2
    // closed by the program (CloseControlled). The record is copied whole; its pictures and
    // strings must stay valid until Show returns.
    int Show(const RZ_SRCOMPARE_DATA& data);

    // Binds the keys of the "SRCompareWindow" group; nothing for a null helper.
    void CreateShortcuts(CShortcutHelper* helper);

    void Init(const RZ_SRCOMPARE_DATA& data);
    void Reset();
    void Update(quint32 uiUpdateFlags);

    const RZ_SRCOMPARE_DATA& Data() const { return m_Data; }
    RZ_SRCOMPARE_DATA& Data() { return m_Data; }

    RZ_SRCOMPARE_DATA m_Data;
    QSize m_WindowSize;
    CSuRe_TopControls* m_pTopControls = nullptr;
    CSuRe_InfoAera* m_pInfoAera = nullptr;
    CSuRe_Image* m_pImage = nullptr;
    CSuRe_PageControls* m_pPageControls = nullptr;

public slots:
    void OnDiscard();
    void OnAccept();
    void OnUpdate(quint32 uiUpdateFlags);

protected:
    void showEvent(QShowEvent* event) override;
};
