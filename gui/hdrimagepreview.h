// The central image view: the zoomable picture of the work and the display controls it
// adds to the main window's image tool bar. For now the view registers itself and its
// label as g_pHDRImagePreview and g_pPreviewImage, puts the preview-mode, 1:1,
// fit-to-screen and additional-functions buttons into the image tool bar, keeps the frame
// colour and declares the signals the main window connects; zoom, scrolling, painting,
// overlays and the status readout arrive with the view's own work. GUI thread only.
#pragma once

#include <QLabel>
#include <QWidget>

class QAction;
class QPushButton;
class QScrollArea;
class QToolBar;

// The label inside the scroll area that shows the picture.
class _QPreviewLabel : public QLabel
{
    Q_OBJECT
public:
    // Sets g_pPreviewImage to the new label; the destructor clears it.
    explicit _QPreviewLabel(QWidget* parent = nullptr);
    ~_QPreviewLabel() override;
};

class HDRImagePreview : public QWidget
{
    Q_OBJECT
public:
    // imageBar receives the display buttons, paintBar the brush controls (none yet). Sets
    // g_pHDRImagePreview to the new view; the destructor clears it.
    HDRImagePreview(QWidget* parent, QToolBar* imageBar, QToolBar* paintBar);
    ~HDRImagePreview() override;

    // Counts a change of the picture (true) for the project; resets the ignore flag.
    void SetRefreshButtonEnabled(bool changed);
    // Shows or hides the preview-mode button and its tool-bar action.
    void SetPreviewButtonVisible(bool visible);
    // Remembers the zoom and scroll position before a window replaces the picture, and
    // returns to it afterwards. For now both only record the call; zoom and scrolling
    // arrive with the view's own work.
    void RememberImagePosition();
    void RecoverImagePosition();

    // Preview-mode toggle and its tool-bar action.
    QPushButton* m_pPreviewModeButton = nullptr;
    QAction* m_pPreviewModeAction = nullptr;
    bool m_bNextRefreshIgnore = false;
    // The picture's ambient colour (red, green, blue) for the frame.
    unsigned char m_ucFrameColor[3] = {46, 46, 46};
    QPushButton* m_pActualSizeButton = nullptr;    // 1:1
    QPushButton* m_pFitToScreenButton = nullptr;   // fit to the view, checkable
    QPushButton* m_pAdditionalButton = nullptr;    // shows the geometry and alignment buttons
    QScrollArea* m_pScrollArea = nullptr;
    _QPreviewLabel* m_pPreviewLabel = nullptr;
    bool m_bIsHistogram = false;   // the shown picture is a histogram
    bool m_bAmbientFrame = false;  // the frame takes the picture's ambient colour
    int m_iZoom = 100;             // zoom in percent; the picture follows with the view's zoom

signals:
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

public slots:
    // Zoom to the next multiple of 25 % above (in) or below (out) the current zoom; both
    // leave fit-to-screen.
    void zoomInClicked();
    void zoomOutClicked();
    // 1:1 zoom: leaves fit-to-screen.
    void actualSizeClicked();
    // Fits the picture into the view.
    void fitToScreenClicked();
    // The frame around the picture: the picture's ambient colour (true) or the interface
    // background (false), under a border in the interface's border colour.
    void updateFrameColor(bool bAmbient);
    // Shows or hides the geometry and alignment buttons.
    void additionalButtonToggled(bool bChecked);
};

// The central image view and its label; null until the view is created.
extern HDRImagePreview* g_pHDRImagePreview;
extern _QPreviewLabel* g_pPreviewImage;
