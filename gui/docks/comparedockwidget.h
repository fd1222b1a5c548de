// The split compare dock: two stages of the current work in one picture. A divider cuts the
// view in two; one side shows one picture and the other side the other, both fitted into
// the same frame, so every point of the scene stays in place while the divider passes over
// it. In the fusion step the dock compares the master exposure with the fused result, in
// the post-processing step the fused result with the post-processed one. A luminance
// threshold bar under the picture hatches, in both pictures, the pixels whose luminance
// lies near, between or outside two thresholds. GUI thread only; the pictures are rendered
// by the engine's compare renderers on every update.
#pragma once

#include <QDockWidget>
#include <QString>

#include <cstdint>

#include "gui/kit/GUI_labels.h"
#include "gui/views/comparedivider.h"
#include "kit/imagebuffer.h"

class CLuminanceLabel;
class QButtonGroup;
class QCloseEvent;
class QPushButton;
class QResizeEvent;
class QShowEvent;

// What the dock needs of the main window. The main window installs it; without one the
// dock has no pictures and only renders its bar.
class ICompareDockHost
{
public:
    virtual ~ICompareDockHost() = default;
    // The post-processing step is on (the main window's "Tonemapping/Post-Processing"
    // action is checked).
    virtual bool IsPostProcessingStep() const = 0;
    // 16-bit RGB buffers of the current series with their size; null (size 0 x 0) when
    // there is none: the master exposure, the fused result and the post-processed result.
    virtual const unsigned short* GetActualMasterBuffer(int* width, int* height) const = 0;
    virtual const unsigned short* GetActualHDRBuffer(int* width, int* height) const = 0;
    virtual const unsigned short* GetActualPPBuffer(int* width, int* height) const = 0;
};

// The split picture with its divider.
class CCompareLabel : public GUI::CBaseLabel
{
    Q_OBJECT
public:
    explicit CCompareLabel(QWidget* parent);
    ~CCompareLabel() override;

    void SetHost(const ICompareDockHost* host) { m_pHost = host; }

    // Renders the compare picture at the label's size: nothing changes (pixmap and divider
    // frame stay) when a picture is missing or the two differ in size.
    void Update(unsigned int modeIndex, bool flip, bool grey, const CLuminanceLabel* bar);

    // The two buffers of the work step, null when there is none.
    const unsigned short* GetLeftBuffer(int& width, int& height) const;
    const unsigned short* GetRightBuffer(int& width, int& height) const;
    // Display gamma on the left buffer while the options' gamma check box is on; on the
    // right one only in the fusion step.
    bool GetLeftShowGamma() const;
    bool GetRightShowGamma() const;

    bool IsCompareAvailable() const { return m_pDivider->IsAvailable(); }
    void SetOrientation(CCompareDivider::EOrientation orientation) { m_pDivider->SetOrientation(orientation); }
    void Reset() { m_pDivider->Reset(); }
    void GetDividerPointsRel(Helper::SRangedPointRel& first, Helper::SRangedPointRel& second) const
    {
        m_pDivider->GetDividerPointsRel(first, second);
    }
    const CCompareDivider* Divider() const { return m_pDivider; }

signals:
    void SigUpdate();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool HasPixmap() const;
    bool IsPostProcessingStep() const;

    Helper::CGrowingBuffer<uint32_t> m_Buffer;  // display words of the picture
    CCompareDivider* m_pDivider = nullptr;
    const ICompareDockHost* m_pHost = nullptr;
};

class CCompareDockWidget : public QDockWidget
{
    Q_OBJECT
public:
    // Side of the dock while docked and its least size while floating.
    static constexpr int kSide = 312;

    // Title "Compare Window"; allowed left and right; closable, movable and floatable;
    // the controls and the picture, then Reset().
    explicit CCompareDockWidget(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~CCompareDockWidget() override;

    // The main window's pictures and work step (null: none).
    void SetHost(const ICompareDockHost* host);

    // Back to the initial state without rendering: vertical divider in the centre, flip and
    // luminance highlighting off, luminance mode 0, thresholds 1/22 and 21/22.
    void Reset();
    // Renders the bar and the picture and renews the title and the enabled states.
    void Update();
    // Update() and true while the dock is visible; false without doing anything while hidden.
    bool Refresh();
    // Floating: at least kSide x kSide, and with adjust fitted to its contents; docked:
    // exactly kSide x kSide.
    void SetDefaultSizing(bool adjust);
    void SetFixedSize();
    void SetDynamicSize();
    void EnableControls();
    void UpdateTitle();
    void SetOrientationModeIcon();
    void SetLuminanceModeIcon();

    // Luminance mode index handed to the bar and the renderer: 0 while the highlighting is
    // off, else the luminance mode + 1.
    unsigned int ModeIndex() const { return m_bLuminance ? static_cast<unsigned int>(m_iLuminanceMode) + 1 : 0; }
    bool IsFlipped() const { return m_bFlip; }
    bool IsLuminanceOn() const { return m_bLuminance; }
    bool IsGrey() const { return m_bGrey; }
    int LuminanceMode() const { return m_iLuminanceMode; }

    // Names of the orientation icons (index 0..3 plain, 4..7 flipped) and of the
    // luminance mode icons (mode 0..2).
    static const char* const kOrientationIcons[8];
    static const char* const kLuminanceModeIcons[3];

    CCompareLabel* m_pImage = nullptr;
    QPushButton* m_pOrientationButtons[4] = {};  // vertical, horizontal, diagonal 1, diagonal 2
    QPushButton* m_pFlipButton = nullptr;
    QPushButton* m_pGreyButton = nullptr;  // no grey control is offered: always null
    QPushButton* m_pLuminanceButton = nullptr;
    QPushButton* m_pLuminanceModeButton = nullptr;
    CLuminanceLabel* m_pLuminanceBar = nullptr;
    QButtonGroup* m_pOrientationGroup = nullptr;

signals:
    // The dock was closed (emitted before the base's close handling).
    void SigClosed();

public slots:
    void OnUpdate();
    void OnOrientationChanged(int iOrientationId);
    void OnFlipSide(bool bChecked);
    void OnGreyEnable(bool bChecked);
    void OnLuminanceEnable(bool bChecked);
    void OnLuminanceMode();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void CreateUpperControls(class QVBoxLayout* layout);
    void CreateImage(class QVBoxLayout* layout);
    void CreateLowerControls(class QVBoxLayout* layout);
    QPushButton* CreateButton(const QString& tooltip, bool checkable);

    bool m_bFlip = false;
    bool m_bLuminance = false;
    bool m_bGrey = false;
    int m_iLuminanceMode = 0;
    QString m_sTitle;
};
