// The central image view: the zoomable, scrollable picture of the work with the display
// controls it adds to the main window's image tool bar, the brush controls of the paint
// tool bar and the one-line status readout under the picture. The workflow renders a
// picture into a pixmap and hands it over with SetPixmap; the view only scales and
// scrolls it. GUI thread only.
#pragma once

#include <QCursor>
#include <QPixmap>
#include <QRgb>
#include <QSize>
#include <QString>
#include <QWidget>

#include "gui/views/previewlabel.h"
#include "gui/views/previewscrollarea.h"

class QAction;
class QLabel;
class QPushButton;
class QToolBar;
class HDRSlider;
namespace GUI {
class CComboBox;
}

// What the view needs of the main window. The main window (or a test) installs it with
// HDRImagePreview::SetHost; without a host these calls are skipped.
class IImagePreviewHost
{
public:
    virtual ~IImagePreviewHost() = default;
    // The "before" and the result picture of the current work step; null when none.
    virtual QPixmap GetSourceImage() = 0;
    virtual QPixmap GetResultImage() = 0;
    // A change of the project: enables the save-project action, increments the change
    // counter and returns its new value.
    virtual int CountProjectChange() = 0;
    // Renews the window title.
    virtual void UpdateWindowTitle() = 0;
    // Whether the post-processing dock is visible (the radius circle is drawn only then).
    virtual bool IsPostProcessingDockVisible() = 0;
    // Unselects every entry of the undo timeline dock.
    virtual void UnselectTimeline() = 0;
    // The brush-size shortcuts' actions of the paint tool bar; null when absent.
    virtual QAction* PaintSizeMinusAction() = 0;
    virtual QAction* PaintSizePlusAction() = 0;
};

// The position picker's picking mode (colour picking is 4), read while the label decides
// on its magnifier; without a source no colour is picked.
void SetPickingModeSource(int (*source)());

class HDRImagePreview : public QWidget
{
    Q_OBJECT
public:
    // imageBar receives the display, zoom, geometry and alignment controls, paintBar the
    // brush controls (a missing bar puts its controls in a row above the picture). Sets
    // g_pHDRImagePreview and g_pPreviewImage and installs the radius-text hook of the
    // sliders; the destructor undoes them.
    HDRImagePreview(QWidget* parent, QToolBar* imageBar, QToolBar* paintBar);
    ~HDRImagePreview() override;

    // The main window's services; null skips them. Process-wide, so that a host set
    // before the view is built also serves the construction.
    static void SetHost(IImagePreviewHost* host);
    static IImagePreviewHost* Host();
    // The scroll area's size for the fusion snapshot (iViewWidth / iViewHeight); 0 x 0
    // while no view exists.
    static QSize ViewSize();

    // ---- Pictures ----
    // Shows a new whole picture at the current zoom, centred; the scroll position stays
    // when the label keeps its size. Copies the ambient colour of the last rendering.
    void SetPixmap(const QPixmap& pixmap);
    // Removes the picture and returns zoom, weight slider, fit and status to the start.
    void Clear();
    // The picture last handed to SetPixmap (null after Clear).
    QPixmap ShownPixmap() const;
    void SetIsHistogram(bool histogram);
    bool IsHistogram() const { return m_bIsHistogram; }
    void SetDisplayText(const QString& text) { m_strDisplayText = text; }
    void SetRadiusText(const QString& text) { m_strRadiusText = text; }

    // ---- Zoom and position ----
    void FitToScreen();
    void CenterImageToScreen();
    // Scrolls the relative picture point (x, y) to the centre of the view, as far as the
    // scroll range allows; GetPosition is its inverse (either pointer may be null).
    void MoveToPosition(float x, float y);
    void GetPosition(float* x, float* y) const;
    void RememberImagePosition();
    void RecoverImagePosition();
    int ZoomValue() const;

    // ---- Display modes ----
    void SetInitialButtonState();
    void SetPreviewButtonVisible(bool visible);
    // The preview-mode and depth-map buttons, for the commands that switch them (saving
    // toggles the preview mode around a full-size save).
    QPushButton* PreviewModeButton() const { return m_pPreviewModeButton; }
    QPushButton* DepthMapButton() const { return m_pShowHeatmapButton; }
    void EnableShowLimits();
    void DisableShowLimits();
    void EnableShowHeatmap();
    void DisableShowHeatmap();

    // ---- Change counting ----
    void SetRefreshButtonEnabled(bool changed);
    void SetNextRefreshButtonEnabledIgnore(bool ignore) { m_bNextRefreshIgnore = ignore; }
    bool GetRefreshButtonEnabled() const { return false; }

    // ---- Painting ----
    void EnablePaintMode(bool on, const QCursor& cursor, float size, float opacity, unsigned r, unsigned g,
                         unsigned b);
    float GetBrushSliderValue() const;
    float GetBrushOpacitySliderValue() const;
    float GetWeightSliderValue() const;
    bool IsPostProcessingDockVisible() const;

    QPushButton* m_pPreviewModeButton = nullptr;
    QAction* m_pPreviewModeAction = nullptr;
    bool m_bNextRefreshIgnore = false;
    unsigned char m_ucFrameColor[3] = {46, 46, 46};  // the picture's ambient colour (R, G, B)
    QPushButton* m_pDisplayQualityButton = nullptr;
    QAction* m_pDisplayQualityAction = nullptr;
    QPushButton* m_pShowLimitsButton = nullptr;
    QAction* m_pShowLimitsAction = nullptr;
    QPushButton* m_pShowHeatmapButton = nullptr;
    QAction* m_pShowHeatmapAction = nullptr;
    HDRSlider* m_pZoomSlider = nullptr;
    QPushButton* m_pActualSizeButton = nullptr;
    QPushButton* m_pFitToScreenButton = nullptr;
    QPushButton* m_pAdditionalButton = nullptr;
    QWidget* m_pAdditionalPlaceholder = nullptr;
    QAction* m_pAdditionalPlaceholderAction = nullptr;
    QPushButton* m_pCropButton = nullptr;
    QPushButton* m_pMirrorButton = nullptr;
    QPushButton* m_pFlipButton = nullptr;
    QPushButton* m_pRotateLeftButton = nullptr;
    QPushButton* m_pRotateRightButton = nullptr;
    QPushButton* m_pAlignScrollButton = nullptr;
    QPushButton* m_pAlignRotateButton = nullptr;
    QPushButton* m_pAlignZoomButton = nullptr;
    HDRSlider* m_pWeightSlider = nullptr;
    QPushButton* m_pWeightZeroButton = nullptr;
    QPushButton* m_pWeightFullButton = nullptr;
    HDRSlider* m_pBrushOpacitySlider = nullptr;
    GUI::CComboBox* m_pBrushTypeCombo = nullptr;
    HDRSlider* m_pBrushSlider = nullptr;
    _QScrollArea* m_pScrollArea = nullptr;
    _QPreviewLabel* m_pPreviewLabel = nullptr;
    QSize m_PixmapSize{-1, -1};
    bool m_bIsHistogram = false;
    bool m_bAmbientFrame = false;
    QLabel* m_pStatusInfoLabel = nullptr;
    QLabel* m_pStatusExifLabel = nullptr;
    QLabel* m_pStatusPositionCaption = nullptr;
    QLabel* m_pStatusPositionLabel = nullptr;
    QLabel* m_pStatusRedLabel = nullptr;
    QLabel* m_pStatusGreenLabel = nullptr;
    QLabel* m_pStatusBlueLabel = nullptr;
    QLabel* m_pStatusColorSwatch = nullptr;
    float m_fSavedZoom = 0.0f;
    float m_fSavedScrollX = 0.0f;
    float m_fSavedScrollY = 0.0f;
    QString m_strDisplayText;
    QString m_strRadiusText;

signals:
    // A picture was handed over with SetPixmap (emitted at the end of it).
    void pixmapSet();
    void showLimitsClicked();
    void showHeatmapClicked();
    void geometryClicked();
    void alignScrollClicked();
    void alignRotateClicked();
    void alignZoomClicked();
    void alignDetailClicked();
    void alignMikroClicked();
    void weightSliderUpdated();
    void brushOpacitySliderUpdated();
    void brushSliderUpdated();
    // Workflow requests of the main window: emitted before the view's own handling.
    void previewModeButtonToggled(bool bEnabled);
    void imageCropClicked();
    void mirrorClicked();
    void flipClicked();
    void rotateLeftClicked();
    void rotateRightClicked();
    // A finished brush stroke (label pixels) and the brush size in picture pixels.
    void weightDrawEnded(QVarLengthArray<QPoint> PointList, f32 fBrushSize, f32 fBrushOpacity);
    void weightDrawQuit();

public slots:
    void zoomOutClicked();
    void zoomInClicked();
    void actualSizeClicked();
    void fitToScreenClicked();
    void fitToScreenResize();
    void wheelZoom(qint32 iDelta, QPoint iPos);
    void cursorDrag(qint32 iDeltaX, qint32 iDeltaY, quint32 uiScrollStartX, quint32 uiScrollStartY);
    void doubleClick();
    void previewModeToggled(bool bEnabled);
    void realTimeModeClicked() {}
    void realTimeModeToggled(bool) {}
    void sliderValueUpdated();
    void resizeLabel(bool bKeepScrollBarPos);
    void resizeLabel() { resizeLabel(true); }
    void updateFrameColor(bool bAmbient);
    void updateDisplayQuality();
    void updateShowLimits();
    void updateShowHeatmap();
    void updateMirror();
    void updateFlip();
    void updateRotateLeft();
    void updateRotateRight();
    void updateAlignScroll();
    void updateAlignRotate();
    void updateAlignZoom();
    void updateAlignDetail() {}
    void updateAlignMikro() {}
    void weightZeroClicked();
    void weightFullClicked();
    void brushTypeIndexChanged();
    void weightSliderValueUpdated();
    void brushOpacitySliderValueUpdated();
    void brushSliderValueUpdated();
    void updateStatusBar(QPoint pos, QRgb rgb);
    void clearStatusBar();
    void additionalButtonToggled(bool bChecked);
    void OnSwapImage(bool bSource);

private:
    void BuildImageBar(QToolBar* bar);
    void BuildPaintBar(QToolBar* bar);
    void BuildStatusRow(class QVBoxLayout* layout);
    void SetButtonIconsByState();
    // The zoom of the wheel: one step per whole 120 of accumulated angle.
    int m_iWheelAccumulated = 0;
};

// The central image view and its label; null until the view is created.
extern HDRImagePreview* g_pHDRImagePreview;
extern _QPreviewLabel* g_pPreviewImage;
