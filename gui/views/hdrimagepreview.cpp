// Construction of the central view, its tool-bar controls, zoom, scrolling, display modes,
// change counting and weight-painting state.
#include "gui/views/hdrimagepreview.h"

#include <algorithm>

#include <QAction>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScrollBar>
#include <QToolBar>
#include <QVBoxLayout>

#include "engine/core/RZ_settings.h"
#include "gui/docks/hdroperatordockwidget.h"
#include "gui/docks/hdrpostprocessingdockwidget.h"
#include "gui/kit/GUI_combobox.h"
#include "gui/kit/GUI_widgetbase.h"
#include "gui/kit/hdrcursor.h"
#include "gui/kit/hdrslider.h"
#include "model/exposure.h"
#include "model/exposureseries.h"
#include "model/hdrstatistic.h"
#include "model/options.h"
#include "runtime/stylesheetcodes.h"
#include "runtime/themeicon.h"

// Pointer to the view built most recently. The constructor sets it, and the destructor clears it
// only while it still points at that view. ViewSize and RadiusTextHook reach the view through it,
// and the slider hook needs a free function.
HDRImagePreview* g_pHDRImagePreview = nullptr;

namespace {

// Host shared by every view. While it is null, swapping pictures, the host's paint-size actions,
// change counting and the dock-visibility query all do nothing or return false.
IImagePreviewHost* s_pHost = nullptr;

// Every style-code group of the interface style.
const int kAllStyleGroups = 2147483647;

// A fixed 40×40 icon button. Checkable buttons keep the on/off state that the slots read with
// isChecked.
QPushButton* MakeButton(QWidget* parent, const char* icon, const QString& tooltip, bool checkable)
{
    QPushButton* button = new QPushButton(parent);
    button->setFixedSize(40, 40);
    button->setIcon(NevkoThemeIcon(QString::fromLatin1(icon)));
    button->setToolTip(GUI::KitTooltip(tooltip));
    button->setCheckable(checkable);
    return button;
}

// A transparent widget that takes the free room, so the bar's controls sit centred.
QWidget* MakeSpacer(QWidget* parent)
{
    QWidget* spacer = new QWidget(parent);
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    spacer->setStyleSheet(QStringLiteral("QWidget { background: transparent; }"));
    return spacer;
}

// One slider of the paint tool bar: unit "%", single step 5 (automatic), quantisation 1.
HDRSlider* MakePaintSlider(QWidget* parent, const QString& name, const QString& left, const QString& right,
                           int min, int max, const QString& gradient, int width, const QString& tooltip,
                           int centre)
{
    HDRSlider* slider = new HDRSlider(parent, name, left, right, QStringLiteral("%"), min, max, 5, 1, false,
                                      gradient);
    slider->setFixedWidth(width);
    slider->setToolTip(GUI::KitTooltip(tooltip));
    // The same number serves as both the centre and the start value: 50 for opacity and brush
    // size, 0 for weight.
    slider->SetCenterValueInt(centre);
    slider->SetValueInt(centre);
    return slider;
}

// Where a tool bar is missing its controls go into a row above the picture.
class CControlRow
{
public:
    // When a tool bar is given, nothing is built here and every call goes to the bar. Otherwise an
    // outer left-aligned row is appended to layout. It holds a transparent box whose fixed-size
    // inner row receives the controls. In that case layout must not be null.
    CControlRow(QToolBar* bar, QWidget* owner, QVBoxLayout* layout) : m_pBar(bar)
    {
        if (bar)
            return;
        QHBoxLayout* row = new QHBoxLayout();
        row->setSpacing(15);
        row->setAlignment(Qt::AlignLeft);
        layout->addLayout(row);
        QWidget* box = new QWidget(owner);
        box->setStyleSheet(QStringLiteral(".QWidget { background-color: transparent; }"));
        m_pRow = new QHBoxLayout(box);
        m_pRow->setSpacing(14);
        m_pRow->setContentsMargins(0, 0, 0, 0);
        m_pRow->setSizeConstraint(QLayout::SetFixedSize);
        row->addWidget(box);
    }
    // The item's tool-bar action; null in the fallback row.
    QAction* Add(QWidget* widget)
    {
        if (m_pBar)
            return m_pBar->addWidget(widget);
        // The layout reparents the widget into the transparent box.
        m_pRow->addWidget(widget);
        return nullptr;
    }
    // Separators and spacers exist only on a real tool bar; the fallback row leaves them out.
    void Separator()
    {
        if (m_pBar)
            m_pBar->addSeparator();
    }
    void Spacer()
    {
        if (m_pBar)
            m_pBar->addWidget(MakeSpacer(m_pBar));
    }
    // Controls are created with this parent, so a tool bar owns its widgets. In the fallback case
    // the owner holds them until the row's layout takes them.
    QWidget* Parent(QWidget* owner) const { return m_pBar ? static_cast<QWidget*>(m_pBar) : owner; }

private:
    QToolBar* m_pBar = nullptr;
    QHBoxLayout* m_pRow = nullptr;
};

// Handed to HDRSlider as a plain function pointer, it forwards the text to the current view. With
// no view alive it drops the text.
void RadiusTextHook(const QString& text)
{
    if (g_pHDRImagePreview)
        g_pHDRImagePreview->SetRadiusText(text);
}

}  // namespace

// Static, so it affects every view. Set it before construction, because BuildPaintBar asks the
// host for the paint-size actions only once, while it is building.
void HDRImagePreview::SetHost(IImagePreviewHost* host)
{
    s_pHost = host;
}

IImagePreviewHost* HDRImagePreview::Host()
{
    return s_pHost;
}

// Returns 0×0 until a view and its scroll area exist.
QSize HDRImagePreview::ViewSize()
{
    if (!g_pHDRImagePreview || !g_pHDRImagePreview->m_pScrollArea)
        return QSize(0, 0);
    return g_pHDRImagePreview->m_pScrollArea->size();
}

HDRImagePreview::HDRImagePreview(QWidget* parent, QToolBar* imageBar, QToolBar* paintBar) : QWidget(parent)
{
    g_pHDRImagePreview = this;
    QVBoxLayout* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 4, 2, 2);
    layout->setSpacing(0);

    // The image controls go either onto imageBar or, without one, into a row at the top of this
    // layout.
    CControlRow image(imageBar, this, layout);
    QWidget* bar = image.Parent(this);
    // Together with the spacer added after the last item, this keeps the controls centred on a
    // tool bar.
    image.Spacer();
    m_pPreviewModeButton = MakeButton(bar, "PreviewMode", tr("Vorschaumodus an/aus"), true);
    const COptions* options = COptions::getInstance();
    // The state is set before the connect below, so building the view does not emit
    // previewModeButtonToggled. SetButtonIconsByState later brings the icon in line.
    m_pPreviewModeButton->setChecked(options->m_bPreviewMode);
    // The signal goes out first, then the icon is swapped to match the new state.
    connect(m_pPreviewModeButton, &QPushButton::toggled, this, [this](bool on) {
        emit previewModeButtonToggled(on);
        previewModeToggled(on);
    });
    m_pPreviewModeAction = image.Add(m_pPreviewModeButton);
    image.Separator();

    m_pDisplayQualityButton = MakeButton(bar, "DisplayQuality", tr("Tooltip DisplayQuality"), true);
    m_pDisplayQualityButton->setChecked(true);
    // The engine mode is set directly because setChecked never emits clicked, which is the only
    // signal wired to updateDisplayQuality. SetInitialButtonState does the same for this reason.
    RZ_UI_SetDisplayQualityMode(1);
    connect(m_pDisplayQualityButton, &QPushButton::clicked, this, &HDRImagePreview::updateDisplayQuality);
    m_pDisplayQualityAction = image.Add(m_pDisplayQualityButton);
    image.Separator();

    m_pShowLimitsButton = MakeButton(bar, "BorderPixel", tr("Grenzpixel anzeigen"), true);
    connect(m_pShowLimitsButton, &QPushButton::clicked, this, &HDRImagePreview::updateShowLimits);
    m_pShowLimitsAction = image.Add(m_pShowLimitsButton);
    // On a tool bar the action controls the embedded widget's visibility, so both are hidden.
    // EnableShowLimits shows them again.
    m_pShowLimitsButton->setVisible(false);
    if (m_pShowLimitsAction)
        m_pShowLimitsAction->setVisible(false);
    m_pShowHeatmapButton = MakeButton(bar, "DepthMap", tr("Tooltip Depthmap anzeigen"), true);
    connect(m_pShowHeatmapButton, &QPushButton::clicked, this, &HDRImagePreview::updateShowHeatmap);
    m_pShowHeatmapAction = image.Add(m_pShowHeatmapButton);
    image.Separator();

    m_pActualSizeButton = MakeButton(bar, "Zoom1to1", tr("Originalgröße"), false);
    connect(m_pActualSizeButton, &QPushButton::clicked, this, &HDRImagePreview::actualSizeClicked);
    image.Add(m_pActualSizeButton);
    // Zoom is a percentage from 5 to 1000. Its centre of 100 is the picture's own pixel size,
    // which is what actualSizeClicked returns to.
    m_pZoomSlider = new HDRSlider(bar, tr("Zoomfaktor"), tr("kleiner"), tr("größer"), QStringLiteral("%"), 5,
                                  1000, 5, 1, false, QStringLiteral(" "));
    m_pZoomSlider->setFixedWidth(220);
    m_pZoomSlider->SetCenterValueInt(100);
    m_pZoomSlider->SetValueInt(100);
    connect(m_pZoomSlider, &HDRSlider::valueUpdated, this, &HDRImagePreview::sliderValueUpdated);
    image.Add(m_pZoomSlider);
    m_pFitToScreenButton = MakeButton(bar, "ZoomFit2Screen", tr("passende Größe"), true);
    connect(m_pFitToScreenButton, &QPushButton::clicked, this, &HDRImagePreview::fitToScreenClicked);
    image.Add(m_pFitToScreenButton);
    image.Separator();

    m_pAdditionalButton = MakeButton(bar, "Geometrie", tr("Zusatzfunktionen ein-/ausblenden"), true);
    // It starts checked and before the connect, so the linked items below are added while the
    // button is on, without any signal. The setChecked(false) further down then emits toggled
    // once. That single emission hides every linked item and shows the placeholder.
    m_pAdditionalButton->setChecked(true);
    connect(m_pAdditionalButton, &QPushButton::toggled, this, &HDRImagePreview::additionalButtonToggled);
    image.Add(m_pAdditionalButton);
    m_pAdditionalPlaceholder = new QWidget(bar);
    m_pAdditionalPlaceholder->setFixedWidth(320);
    m_pAdditionalPlaceholder->setStyleSheet(QStringLiteral("QWidget { background: transparent; }"));
    // additionalButtonToggled shows this placeholder exactly when the toggle is off.
    m_pAdditionalPlaceholderAction = image.Add(m_pAdditionalPlaceholder);

    // Linked items: shown and hidden with the additional-functions toggle.
    const auto linked = [this, &image](QPushButton* button) {
        // On a tool bar the returned action is the one that gets shown or hidden. In the fallback
        // row there is no action, so the button itself is connected.
        if (QAction* action = image.Add(button))
            connect(m_pAdditionalButton, &QPushButton::toggled, action, &QAction::setVisible);
        else
            connect(m_pAdditionalButton, &QPushButton::toggled, button, &QWidget::setVisible);
        return button;
    };
    m_pCropButton = linked(MakeButton(bar, "ImageCrop", tr("Belichtungsreihe zuschneiden"), false));
    connect(m_pCropButton, &QPushButton::clicked, this, &HDRImagePreview::imageCropClicked);
    image.Separator();
    m_pMirrorButton = linked(MakeButton(bar, "Mirror", tr("horizontal spiegeln"), false));
    connect(m_pMirrorButton, &QPushButton::clicked, this, &HDRImagePreview::updateMirror);
    m_pFlipButton = linked(MakeButton(bar, "Flip", tr("vertikal spiegeln"), false));
    connect(m_pFlipButton, &QPushButton::clicked, this, &HDRImagePreview::updateFlip);
    m_pRotateLeftButton = linked(MakeButton(bar, "RotateLeft", tr("90 Grad nach links drehen"), false));
    connect(m_pRotateLeftButton, &QPushButton::clicked, this, &HDRImagePreview::updateRotateLeft);
    m_pRotateRightButton = linked(MakeButton(bar, "RotateRight", tr("90 Grad nach rechts drehen"), false));
    connect(m_pRotateRightButton, &QPushButton::clicked, this, &HDRImagePreview::updateRotateRight);
    image.Separator();
    m_pAlignScrollButton = linked(MakeButton(bar, "AlignScroll", tr("Align Verschiebung"), false));
    connect(m_pAlignScrollButton, &QPushButton::clicked, this, &HDRImagePreview::updateAlignScroll);
    m_pAlignRotateButton = linked(MakeButton(bar, "AlignRotate", tr("Align Rotate"), false));
    connect(m_pAlignRotateButton, &QPushButton::clicked, this, &HDRImagePreview::updateAlignRotate);
    m_pAlignZoomButton = linked(MakeButton(bar, "AlignZoom", tr("Align Zoom"), false));
    connect(m_pAlignZoomButton, &QPushButton::clicked, this, &HDRImagePreview::updateAlignZoom);
    image.Spacer();
    // A new view starts with the geometry and alignment buttons hidden.
    m_pAdditionalButton->setChecked(false);

    // This runs after the image row is built, so without tool bars the paint row lands below the
    // image row and above the picture.
    BuildPaintBar(paintBar);
    SetButtonIconsByState();

    m_pZoomSlider->m_bEmitWhileDragging = true;
    m_pZoomSlider->m_bDoubleClickReset = false;

    QHBoxLayout* row = new QHBoxLayout();
    row->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(row);
    // The scroll bars are hidden but keep their ranges and values. Panning, zoom and position
    // handling all work by setting those values.
    m_pScrollArea = new _QScrollArea(this);
    m_pScrollArea->setAlignment(Qt::AlignCenter);
    m_pScrollArea->setCursor(HDRCursor::OpenHand);
    m_pScrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pScrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    row->addWidget(m_pScrollArea);
    connect(m_pScrollArea, &_QScrollArea::cursorDrag, this, &HDRImagePreview::cursorDrag);
    // A resized viewport refits the picture only while fit-to-screen is checked.
    connect(m_pScrollArea, &_QScrollArea::sizeUpdated, this, &HDRImagePreview::fitToScreenResize);
    connect(m_pScrollArea, &_QScrollArea::doubleClick, this, &HDRImagePreview::doubleClick);
    connect(m_pScrollArea, &_QScrollArea::drawQuit, this, &HDRImagePreview::weightDrawQuit);
    connect(m_pScrollArea, &_QScrollArea::SigSwapImage, this, &HDRImagePreview::OnSwapImage);

    // With scaled contents, resizing the label in resizeLabel scales the pixmap, which is how zoom
    // is carried out.
    m_pPreviewLabel = new _QPreviewLabel(m_pScrollArea);
    m_pScrollArea->setWidget(m_pPreviewLabel);
    m_pPreviewLabel->setScaledContents(true);
    connect(m_pPreviewLabel, &_QPreviewLabel::drawEnded, this, &HDRImagePreview::weightDrawEnded);
    connect(m_pPreviewLabel, &_QPreviewLabel::wheelZoom, this, &HDRImagePreview::wheelZoom);

    // This replaces the margins set at the start, now that all rows are in place.
    layout->setContentsMargins(0, 0, 0, 0);
    BuildStatusRow(layout);
    connect(m_pPreviewLabel, &_QPreviewLabel::moveSignal, this, &HDRImagePreview::updateStatusBar);
    connect(m_pPreviewLabel, &_QPreviewLabel::leaveSignal, this, &HDRImagePreview::clearStatusBar);

    // Registered last. The destructor removes it only while this view is still the global one.
    HDRSlider::SetRadiusTextHook(&RadiusTextHook);
}

HDRImagePreview::~HDRImagePreview()
{
    // If a newer view has since replaced this one, its global pointer and hook are left alone.
    if (g_pHDRImagePreview == this) {
        g_pHDRImagePreview = nullptr;
        HDRSlider::SetRadiusTextHook(nullptr);
    }
}

void HDRImagePreview::BuildPaintBar(QToolBar* paintBar)
{
    // In the fallback case the row is appended to this widget's vertical layout, which the
    // constructor created.
    CControlRow paint(paintBar, this, qobject_cast<QVBoxLayout*>(layout()));
    QWidget* bar = paint.Parent(this);
    m_pBrushTypeCombo = new GUI::CComboBox(bar, false);
    m_pBrushTypeCombo->setToolTip(GUI::KitTooltip(tr("Tooltip Brushtype")));
    struct SBrush
    {
        int type;
        const char* name;
        const char* icon;
    };
    // Table order is combo order, so the types are not sorted: type 2 follows the separator. The
    // entry with a null name becomes that separator. The names are only marked for translation
    // here and are translated through tr while filling.
    static const SBrush kBrushes[] = {
        {0, QT_TR_NOOP("Kreis"), "BrushTypeCircle"},      {1, QT_TR_NOOP("Quadrat"), "BrushTypeSquareSoft"},
        {3, QT_TR_NOOP("Raute"), "BrushTypeRaute"},       {4, QT_TR_NOOP("Rechteck"), "BrushTypeBlock1"},
        {5, QT_TR_NOOP("Rechteck"), "BrushTypeBlock2"},   {8, QT_TR_NOOP("Stab"), "BrushTypeStab1"},
        {9, QT_TR_NOOP("Stab"), "BrushTypeStab2"},        {-1, nullptr, nullptr},
        {2, QT_TR_NOOP("Quadrat"), "BrushTypeSquareHard"}, {6, QT_TR_NOOP("Dreieck"), "BrushTypeDreieck1"},
        {7, QT_TR_NOOP("Dreieck"), "BrushTypeDreieck2"},
    };
    // Each item's data is its brush type, which brushTypeIndexChanged passes on to the engine.
    for (const SBrush& brush : kBrushes) {
        if (!brush.name)
            m_pBrushTypeCombo->insertSeparator(m_pBrushTypeCombo->count());
        else
            m_pBrushTypeCombo->addItem(NevkoThemeIcon(QString::fromLatin1(brush.icon)),
                                       QStringLiteral(" ") + tr(brush.name), brush.type);
    }
    m_pBrushTypeCombo->setFixedHeight(30);
    m_pBrushTypeCombo->setMaxVisibleItems(20);
    // adjustSize measures the natural width of the filled combo, and the width is then fixed at
    // that plus 20.
    m_pBrushTypeCombo->adjustSize();
    m_pBrushTypeCombo->setFixedWidth(m_pBrushTypeCombo->width() + 20);
    // The connection is made after filling, so selecting the first item while filling does not
    // call brushTypeIndexChanged.
    connect(m_pBrushTypeCombo, &QComboBox::currentIndexChanged, this, &HDRImagePreview::brushTypeIndexChanged);
    paint.Add(m_pBrushTypeCombo);
    paint.Separator();

    const QString grey = QStringLiteral("stop:0 #1f1f1f, stop:1 #dfdfdf");
    m_pBrushOpacitySlider = MakePaintSlider(bar, tr("Deckkraft"), QStringLiteral("-"), QStringLiteral("+"), 1, 100,
                                            grey, 170, tr("tooltip m_pBrushOpacitySlider"), 50);
    connect(m_pBrushOpacitySlider, &HDRSlider::valueUpdated, this,
            &HDRImagePreview::brushOpacitySliderValueUpdated);
    paint.Add(m_pBrushOpacitySlider);
    paint.Separator();
    // The host's minus and plus actions sit on either side of the size slider. They appear only
    // when there is a real paint bar and a host was set before construction.
    QAction* minus = s_pHost ? s_pHost->PaintSizeMinusAction() : nullptr;
    if (minus && paintBar)
        paintBar->addAction(minus);
    m_pBrushSlider = MakePaintSlider(bar, tr("Brushsize"), QStringLiteral("-"), QStringLiteral("+"), 1, 100, grey,
                                     170, tr("tooltip m_pBrushSlider"), 50);
    connect(m_pBrushSlider, &HDRSlider::valueUpdated, this, &HDRImagePreview::brushSliderValueUpdated);
    paint.Add(m_pBrushSlider);
    QAction* plus = s_pHost ? s_pHost->PaintSizePlusAction() : nullptr;
    if (plus && paintBar)
        paintBar->addAction(plus);
    paint.Separator();

    m_pWeightZeroButton = MakeButton(bar, "MergeSliderZero", tr("m_pWeightZeroButton"), false);
    connect(m_pWeightZeroButton, &QPushButton::clicked, this, &HDRImagePreview::weightZeroClicked);
    paint.Add(m_pWeightZeroButton);
    // The integer range is 0–100, starting at 0. weightZeroClicked and weightFullClicked set float
    // values of 0 and 1 on it.
    m_pWeightSlider = MakePaintSlider(bar, tr("Weight blending"), tr("zero"), tr("full"), 0, 100,
                                      QStringLiteral("stop:0 #7f7f7f, stop:0.5 #7f7fff, stop:0.75 #7fff7f, "
                                                     "stop:1 #ff0000"),
                                      230, tr("m_pWeightSlider"), 0);
    connect(m_pWeightSlider, &HDRSlider::valueUpdated, this, &HDRImagePreview::weightSliderValueUpdated);
    paint.Add(m_pWeightSlider);
    m_pWeightFullButton = MakeButton(bar, "MergeSliderRGB", tr("m_pWeightFullButton"), false);
    connect(m_pWeightFullButton, &QPushButton::clicked, this, &HDRImagePreview::weightFullClicked);
    paint.Add(m_pWeightFullButton);
    paint.Spacer();
}

// ---- Pictures ------------------------------------------------------------------------------

void HDRImagePreview::SetPixmap(const QPixmap& pixmap)
{
    // The label size and scroll positions are captured before the new pixmap goes in. If the label
    // ends up the same size (same picture size at the same zoom, for example 4000×3000 at 50% both
    // times), the old view is restored. Otherwise resizeLabel(false) centres the picture.
    const QSize before = m_pPreviewLabel->size();
    const int scrollX = m_pScrollArea->horizontalScrollBar()->value();
    const int scrollY = m_pScrollArea->verticalScrollBar()->value();
    m_PixmapSize = pixmap.size();
    m_pPreviewLabel->setPixmap(pixmap);
    // The frame takes its three colour bytes from the shared exposure background colour.
    // updateFrameColor then reapplies the current ambient setting with that colour.
    std::copy(IExposure::sm_pbBackgroundColor, IExposure::sm_pbBackgroundColor + 3, m_ucFrameColor);
    updateFrameColor(m_bAmbientFrame);
    resizeLabel(false);
    if (m_pPreviewLabel->size() == before) {
        m_pScrollArea->horizontalScrollBar()->setValue(scrollX);
        m_pScrollArea->verticalScrollBar()->setValue(scrollY);
    }
    // Any newly set pixmap clears the histogram flag.
    m_bIsHistogram = false;
    emit pixmapSet();
}

QPixmap HDRImagePreview::ShownPixmap() const
{
    return m_pPreviewLabel->pixmap();
}

void HDRImagePreview::Clear()
{
    // The cleared label is shrunk with adjustSize. m_PixmapSize keeps the previous picture's size.
    m_pPreviewLabel->clear();
    m_pPreviewLabel->adjustSize();
    m_pZoomSlider->SetToCenterValue();
    m_pWeightSlider->SetToCenterValue();
    m_pFitToScreenButton->setChecked(false);
    clearStatusBar();
}

void HDRImagePreview::OnSwapImage(bool bSource)
{
    // Which picture to show comes from the host, chosen by bSource; without a host the signal is
    // ignored.
    if (!s_pHost)
        return;
    // Nothing rendered yet: the current picture stays.
    const QPixmap picture = bSource ? s_pHost->GetSourceImage() : s_pHost->GetResultImage();
    if (!picture.isNull())
        SetPixmap(picture);
}

void HDRImagePreview::SetIsHistogram(bool histogram)
{
    // The picture is refitted only when the flag actually changes, and before the new value is
    // stored. fitToScreenClicked does not check the fit button's state.
    if (histogram != m_bIsHistogram)
        fitToScreenClicked();
    m_bIsHistogram = histogram;
}

// ---- Zoom ----------------------------------------------------------------------------------

int HDRImagePreview::ZoomValue() const
{
    return m_pZoomSlider->GetValueInt();
}

// With bKeepScrollBarPos, each bar keeps its relative position value/maximum across the resize;
// otherwise both bars are centred at 0.5. For example, value 250 of maximum 1000 gives 0.25, so a
// new maximum of 3000 gives 750. A bar with maximum 0 also falls back to 0.5.
void HDRImagePreview::resizeLabel(bool bKeepScrollBarPos)
{
    QScrollBar* h = m_pScrollArea->horizontalScrollBar();
    QScrollBar* v = m_pScrollArea->verticalScrollBar();
    const auto fraction = [bKeepScrollBarPos](const QScrollBar* bar) {
        if (!bKeepScrollBarPos || bar->maximum() < 1)
            return 0.5f;
        return float(bar->value()) / float(bar->maximum());
    };
    const float fx = fraction(h), fy = fraction(v);
    const float z = float(ZoomValue()) / 100.0f;
    const QSize size = m_PixmapSize.isValid() ? m_PixmapSize : QSize(0, 0);
    // Zoom 150 on a 4000×3000 picture gives a 6000×4500 label. Without a picture the label becomes
    // 0×0.
    m_pPreviewLabel->resize(int(float(size.width()) * z), int(float(size.height()) * z));
    h->setValue(int(float(h->maximum()) * fx));
    v->setValue(int(float(v->maximum()) * fy));
}

void HDRImagePreview::sliderValueUpdated()
{
    // Any manual change of zoom leaves fit-to-screen mode.
    m_pFitToScreenButton->setChecked(false);
    resizeLabel(true);
}

void HDRImagePreview::zoomInClicked()
{
    const int z = ZoomValue();
    // The value is rounded down to a multiple of 25 and 25 is added: 110 goes to 125, and 125 goes
    // to 150.
    m_pZoomSlider->SetValueInt((z / 25) * 25 + 25);
    sliderValueUpdated();
}

void HDRImagePreview::zoomOutClicked()
{
    const int z = ZoomValue();
    const int step = (z / 25) * 25;
    // The value drops to the multiple of 25 below it, or by a full 25 if it is already on one: 110
    // goes to 100, and 100 goes to 75.
    m_pZoomSlider->SetValueInt(step == z ? step - 25 : step);
    sliderValueUpdated();
}

void HDRImagePreview::actualSizeClicked()
{
    m_pZoomSlider->SetToCenterValue();
    sliderValueUpdated();
}

void HDRImagePreview::wheelZoom(qint32 iDelta, QPoint iPos)
{
    // Smooth wheels and touchpads send parts of a notch: a step is one whole 120.
    if ((m_iWheelAccumulated > 0 && iDelta < 0) || (m_iWheelAccumulated < 0 && iDelta > 0))
        m_iWheelAccumulated = 0;
    m_iWheelAccumulated += iDelta;
    // Deltas of 40, 40 and 40 make one step on the third event, and any remainder is kept. Only
    // the sign of steps is used, so two notches in one event still change zoom by a single factor.
    const int steps = m_iWheelAccumulated / 120;
    m_iWheelAccumulated -= steps * 120;
    if (steps != 0) {
        const int z = ZoomValue();
        // One step up multiplies by 1.101 and one step down by about 0.909: 100 goes to 110 and
        // 110 goes to 99. At low values truncation can leave the value unchanged (5 × 1.101 gives
        // 5), so the next line forces a change of ±1.
        int next = steps > 0 ? int(float(z) * 1.101f) : int(float(z) * 0.9090909f);
        if (next == z)
            next = steps > 0 ? z + 1 : z - 1;
        m_pZoomSlider->SetValueInt(next);
    }
    // Fit mode is dropped and the label resized even for an event too small to make a step.
    m_pFitToScreenButton->setChecked(false);
    resizeLabel(true);
    if (g_pHDRPostProcessingDockWidget && g_pExposureSeries) {
        const COptions* options = COptions::getInstance();
        const CExposureSeries* series = g_pExposureSeries;
        // The wheel position is normalised by the series size, using the preview size when preview
        // mode is on. The +0.5 aims at the pixel's centre. The result drives the post-processing
        // dock's radar label.
        const float w = float(options->m_bPreviewMode ? series->m_uiPreviewWidth : series->m_uiWidth);
        const float h = float(options->m_bPreviewMode ? series->m_uiPreviewHeight : series->m_uiHeight);
        g_pHDRPostProcessingDockWidget->UpdateRadarLabel((float(iPos.x()) + 0.5f) / w,
                                                         (float(iPos.y()) + 0.5f) / h);
    }
}

void HDRImagePreview::fitToScreenClicked()
{
    const float W = float(m_pScrollArea->width()), H = float(m_pScrollArea->height());
    int z = 5;
    // Before the first picture there is nothing to fit: the smallest zoom.
    if (m_PixmapSize.width() > 0 && m_PixmapSize.height() > 0 && H > 0.0f) {
        const float w = float(m_PixmapSize.width()), h = float(m_PixmapSize.height());
        // The axis that runs out first limits the zoom, with 99 in place of 100 to leave a slight
        // margin. For a 1000×500 viewport and a 4000×3000 picture, 2 ≥ 1.33, so the height limits
        // it: z = int(500/3000·99) = 16. The fit button is not checked here; FitToScreen does
        // that.
        z = (W / H >= w / h) ? int(H / h * 99.0f) : int(W / w * 99.0f);
    }
    m_pZoomSlider->SetValueInt(z);
    resizeLabel(false);
}

void HDRImagePreview::FitToScreen()
{
    fitToScreenClicked();
    m_pFitToScreenButton->setChecked(true);
}

// Called on every viewport resize, so the picture keeps fitting while fit-to-screen is on.
void HDRImagePreview::fitToScreenResize()
{
    if (m_pFitToScreenButton->isChecked())
        fitToScreenClicked();
}

void HDRImagePreview::doubleClick()
{
    // click() toggles the checkable fit button just as the user would. When fit is on, actual size
    // is chosen, and its sliderValueUpdated unchecks fit. When fit is off, the fit button's click
    // checks it and fits. Double-clicks therefore alternate between the two.
    if (m_pFitToScreenButton->isChecked())
        m_pActualSizeButton->click();
    else
        m_pFitToScreenButton->click();
}

void HDRImagePreview::cursorDrag(qint32 iDeltaX, qint32 iDeltaY, quint32 uiScrollStartX, quint32 uiScrollStartY)
{
    // The new value is the scroll position at the start of the drag plus the total drag offset.
    // QScrollBar clamps it to the bar's range.
    m_pScrollArea->horizontalScrollBar()->setValue(int(float(uiScrollStartX) + float(iDeltaX)));
    m_pScrollArea->verticalScrollBar()->setValue(int(float(uiScrollStartY) + float(iDeltaY)));
}

void HDRImagePreview::CenterImageToScreen()
{
    // resizeLabel(false) centres both bars afterwards as well.
    MoveToPosition(0.5f, 0.5f);
    resizeLabel(false);
}

// x and y are positions of the image centred in the viewport, as fractions from 0 to 1, and this
// is the inverse of GetPosition. With maximum 1000 and extent 500, x = 0.25 gives f =
// −0.25·1500/1000 + 0.5 = 0.125, so the value is 125. A bar with maximum below 1 is left as it is,
// because the picture already fits on that axis.
void HDRImagePreview::MoveToPosition(float x, float y)
{
    QScrollBar* h = m_pScrollArea->horizontalScrollBar();
    QScrollBar* v = m_pScrollArea->verticalScrollBar();
    const auto place = [](QScrollBar* bar, float p, float extent) {
        const float m = float(bar->maximum());
        if (m < 1.0f)
            return;
        const float f = std::clamp((p - 0.5f) * (extent + m) / m + 0.5f, 0.0f, 1.0f);
        bar->setValue(int(f * m));
    };
    place(h, x, float(m_pScrollArea->width()));
    place(v, y, float(m_pScrollArea->height()));
}

void HDRImagePreview::GetPosition(float* x, float* y) const
{
    const auto position = [](const QScrollBar* bar, float extent) {
        const float m = float(bar->maximum());
        // The content length is taken as maximum + extent, and the position is the viewport centre
        // within it. With value 125, maximum 1000 and extent 500, this gives (250 + 125)/1500 =
        // 0.25. An axis that cannot scroll reports 0.5, and null outputs are skipped.
        return m >= 1.0f ? (extent * 0.5f + float(bar->value())) / (m + extent) : 0.5f;
    };
    if (x)
        *x = position(m_pScrollArea->horizontalScrollBar(), float(m_pScrollArea->width()));
    if (y)
        *y = position(m_pScrollArea->verticalScrollBar(), float(m_pScrollArea->height()));
}

void HDRImagePreview::RememberImagePosition()
{
    // Pairs with RecoverImagePosition. The scroll values are stored raw, as absolute values rather
    // than fractions.
    m_fSavedZoom = m_pZoomSlider->GetValueF();
    m_fSavedScrollX = float(m_pScrollArea->horizontalScrollBar()->value());
    m_fSavedScrollY = float(m_pScrollArea->verticalScrollBar()->value());
}

void HDRImagePreview::RecoverImagePosition()
{
    // sliderValueUpdated unchecks fit and resizes first. The saved absolute values are set only
    // afterwards, so they replace the positions resizeLabel chose.
    m_pZoomSlider->SetValueF(m_fSavedZoom);
    sliderValueUpdated();
    m_pScrollArea->horizontalScrollBar()->setValue(int(m_fSavedScrollX));
    m_pScrollArea->verticalScrollBar()->setValue(int(m_fSavedScrollY));
}

// ---- Display modes -------------------------------------------------------------------------

void HDRImagePreview::previewModeToggled(bool)
{
    SetButtonIconsByState();
}

void HDRImagePreview::SetButtonIconsByState()
{
    // Only the preview-mode button changes its icon with its state.
    m_pPreviewModeButton->setIcon(NevkoThemeIcon(
        m_pPreviewModeButton->isChecked() ? QStringLiteral("PreviewMode") : QStringLiteral("PreviewMode_off")));
}

void HDRImagePreview::updateDisplayQuality()
{
    // Checked sends mode 1 and unchecked sends mode 0. The label is repainted at once so the
    // change shows.
    RZ_UI_SetDisplayQualityMode(m_pDisplayQualityButton->isChecked() ? 1 : 0);
    m_pPreviewLabel->repaint();
}

void HDRImagePreview::updateShowLimits()
{
    const bool on = m_pShowLimitsButton->isChecked();
    // The engine mode is set before showLimitsClicked is emitted, so receivers already see the new
    // mode. The count is taken only when the mode is switched on.
    RZ_UI_SetLimitPixelMode(on ? 1 : 0);
    // The online counter ("0303_BorderPixel") records nothing.
    if (on)
        CountStatistic(QStringLiteral("m_iBorderPixelViewed"), 1);
    emit showLimitsClicked();
}

void HDRImagePreview::updateShowHeatmap()
{
    const bool on = m_pShowHeatmapButton->isChecked();
    // As with limits, the mode is set before the signal, and only switching it on is counted.
    RZ_UI_SetHeatmapMode(on ? 1 : 0);
    // The online counter ("0312_DepthMapView") records nothing.
    if (on)
        CountStatistic(QStringLiteral("m_iLuminanceMapViewed"), 1);
    emit showHeatmapClicked();
}

namespace {

// The action is null for controls in the fallback row, and then only the button is switched.
void SetShown(QPushButton* button, QAction* action, bool shown)
{
    button->setVisible(shown);
    if (action)
        action->setVisible(shown);
}

}  // namespace

void HDRImagePreview::EnableShowLimits()
{
    SetShown(m_pShowLimitsButton, m_pShowLimitsAction, true);
}

void HDRImagePreview::DisableShowLimits()
{
    // setChecked does not emit clicked, so updateShowLimits does not run; the engine mode is reset
    // here instead, and no showLimitsClicked is emitted.
    m_pShowLimitsButton->setChecked(false);
    RZ_UI_SetLimitPixelMode(0);
    SetShown(m_pShowLimitsButton, m_pShowLimitsAction, false);
}

void HDRImagePreview::EnableShowHeatmap()
{
    SetShown(m_pShowHeatmapButton, m_pShowHeatmapAction, true);
}

void HDRImagePreview::DisableShowHeatmap()
{
    m_pShowHeatmapButton->setChecked(false);
    RZ_UI_SetHeatmapMode(0);
    SetShown(m_pShowHeatmapButton, m_pShowHeatmapAction, false);
    // The operator dock's depth-map group box is hidden as well, when that dock exists.
    if (g_pHDROperatorDockWidget)
        g_pHDROperatorDockWidget->SetDepthmapGroupboxVisible(false);
}

void HDRImagePreview::SetInitialButtonState()
{
    SetPreviewButtonVisible(true);
    // This emits toggled if the state differs from the options, which sends
    // previewModeButtonToggled and updates the icon.
    m_pPreviewModeButton->setChecked(COptions::getInstance()->m_bPreviewMode);
    m_pFitToScreenButton->setChecked(false);
    m_pDisplayQualityButton->setChecked(true);
    SetShown(m_pDisplayQualityButton, m_pDisplayQualityAction, true);
    // The engine mode is set directly, since setChecked does not emit clicked. Afterwards limits
    // are hidden and off, and the heatmap is off but shown.
    RZ_UI_SetDisplayQualityMode(1);
    DisableShowLimits();
    m_pShowHeatmapButton->setChecked(false);
    RZ_UI_SetHeatmapMode(0);
    EnableShowHeatmap();
}

void HDRImagePreview::SetPreviewButtonVisible(bool visible)
{
    SetShown(m_pPreviewModeButton, m_pPreviewModeAction, visible);
}

void HDRImagePreview::additionalButtonToggled(bool bChecked)
{
    // The placeholder is visible exactly when the additional functions are hidden.
    if (m_pAdditionalPlaceholderAction)
        m_pAdditionalPlaceholderAction->setVisible(!bChecked);
    else
        m_pAdditionalPlaceholder->setVisible(!bChecked);
}

void HDRImagePreview::updateFrameColor(bool bAmbient)
{
    // Ambient mode uses the stored picture background colour; otherwise a style code that
    // ReplaceStyleSheetCodes substitutes. The flag is stored so that SetPixmap can reapply the
    // same mode with a new colour.
    const QString background = bAmbient ? QStringLiteral("rgb(%1, %2, %3)")
                                               .arg(m_ucFrameColor[0])
                                               .arg(m_ucFrameColor[1])
                                               .arg(m_ucFrameColor[2])
                                         : QStringLiteral("#STYLE_BACKGROUND");
    const QString sheet =
        QStringLiteral("QScrollArea { border: 2px inset #STYLE_BORDERCOLOR; background-color: %1; }").arg(background);
    m_pScrollArea->setStyleSheet(ReplaceStyleSheetCodes(sheet, kAllStyleGroups));
    m_bAmbientFrame = bAmbient;
}

// ---- Geometry, alignment and weight controls -----------------------------------------------

void HDRImagePreview::updateMirror()
{
    // The geometry and alignment buttons only relay their clicks as signals; this view does not
    // act on them itself.
    emit mirrorClicked();
}

void HDRImagePreview::updateFlip()
{
    emit flipClicked();
}

void HDRImagePreview::updateRotateLeft()
{
    emit rotateLeftClicked();
}

void HDRImagePreview::updateRotateRight()
{
    emit rotateRightClicked();
}

void HDRImagePreview::updateAlignScroll()
{
    emit alignScrollClicked();
}

void HDRImagePreview::updateAlignRotate()
{
    emit alignRotateClicked();
}

void HDRImagePreview::updateAlignZoom()
{
    emit alignZoomClicked();
}

void HDRImagePreview::weightZeroClicked()
{
    // The update slot is called directly after the set, so weightSliderUpdated is emitted whenever
    // a button moves the slider.
    m_pWeightSlider->SetValueF(0.0f);
    weightSliderValueUpdated();
}

void HDRImagePreview::weightFullClicked()
{
    m_pWeightSlider->SetValueF(1.0f);
    weightSliderValueUpdated();
}

void HDRImagePreview::brushTypeIndexChanged()
{
    // The item data is the brush type from the kBrushes table.
    RZ_UI_SetBrushTypeMode(m_pBrushTypeCombo->currentData().toInt());
}

void HDRImagePreview::weightSliderValueUpdated()
{
    emit weightSliderUpdated();
}

void HDRImagePreview::brushOpacitySliderValueUpdated()
{
    emit brushOpacitySliderUpdated();
}

void HDRImagePreview::brushSliderValueUpdated()
{
    emit brushSliderUpdated();
}

float HDRImagePreview::GetBrushSliderValue() const
{
    // Each getter returns the slider's float value; the integer ranges were set in BuildPaintBar.
    return m_pBrushSlider->GetValueF();
}

float HDRImagePreview::GetBrushOpacitySliderValue() const
{
    return m_pBrushOpacitySlider->GetValueF();
}

float HDRImagePreview::GetWeightSliderValue() const
{
    return m_pWeightSlider->GetValueF();
}

bool HDRImagePreview::IsPostProcessingDockVisible() const
{
    // False when no host is set.
    return s_pHost && s_pHost->IsPostProcessingDockVisible();
}

// ---- Change counting and painting ----------------------------------------------------------

void HDRImagePreview::SetRefreshButtonEnabled(bool changed)
{
    // Only a reported change with a host set counts. Once the host's counter returns more than 2
    // (for example 3), the timeline selection is cleared. The window title is updated on every
    // counted change.
    if (changed && s_pHost) {
        if (s_pHost->CountProjectChange() > 2)
            s_pHost->UnselectTimeline();
        s_pHost->UpdateWindowTitle();
    }
    // The ignore flag is cleared on every call, including calls with changed false and calls
    // without a host.
    m_bNextRefreshIgnore = false;
}

void HDRImagePreview::EnablePaintMode(bool on, const QCursor& cursor, float size, float opacity, unsigned r,
                                      unsigned g, unsigned b)
{
    _QPreviewLabel* label = m_pPreviewLabel;
    // The scroll area and the label both carry the paint flag and have to agree.
    m_pScrollArea->m_bPaintMode = on;
    label->m_bPaintMode = on;
    m_pScrollArea->setCursor(on ? cursor : HDRCursor::OpenHand);
    // Switching off restores the defaults: brush size 1, opacity 1, black and the open-hand
    // cursor.
    label->m_fBrushSize = on ? size : 1.0f;
    label->m_fBrushOpacity = on ? opacity : 1.0f;
    label->m_uiBrushRed = on ? r : 0;
    label->m_uiBrushGreen = on ? g : 0;
    label->m_uiBrushBlue = on ? b : 0;
    // The collected stroke points are dropped whether painting starts or stops, and the repaint
    // shows the result at once.
    label->m_PointList.resize(0);
    label->repaint();
}
