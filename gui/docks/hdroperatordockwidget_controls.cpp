// Fusion dock: the fusion mode and metric (hidden), the fusion sums and razor-sharp button,
// the weighted black-and-white point, the depth-map controls, the output sigmoid with its
// one-click optimisation, the dynamic-range text and the fusion snapshot for the series.

#include "gui/docks/hdroperatordockwidget.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>
#include <cstdio>
#include <vector>

#include "engine/core/RZ_settings.h"
#include "engine/core/RZ_statistics.h"
#include "engine/preview/RZ_diagrams.h"
#include "gui/kit/GUI_combobox.h"
#include "gui/kit/GUI_widgetbase.h"
#include "gui/kit/hdrslider.h"
#include "gui/windows/hdrrawdevelopmentwindow.h"
#include "runtime/hdrpixmapcreator.h"
#include "runtime/themeicon.h"

namespace
{

// Numbers of the usage events handed to the online statistics hook.
enum EOnlineEvent {
    // The slots below each send one of these numbers to OnlineStatisticCallCounter: one for the
    // fusion mode buttons, one for the metric, one for the sum buttons, two for the depth-map
    // buttons and three for the sigmoid presets.
    eEventFusionMode = 201,
    eEventFusionMetric = 202,
    eEventFusionSum = 203,
    eEventDepthmapInvert = 204,
    eEventDepthmapSave = 205,
    eEventSigmoidDark = 206,
    eEventSigmoidOptimal = 207,
    eEventSigmoidBright = 208
};

// Pixel size of the sigmoid curve image. UpdateHDRSigmoidLabel sizes its ARGB buffer from these
// (255 × 150 = 38250 pixels), and CreateSigmoidGroup fixes the curve label to the same size, so
// image and label match.
constexpr int kSigmoidCurveWidth = 255;
constexpr int kSigmoidCurveHeight = 150;
// Most passes of one sigmoid optimisation.
constexpr int kMaxOptimizePasses = 10;

// Builds a push button of fixed size with a themed icon and a kit-formatted tooltip. The caller
// decides whether it toggles, and the parent owns it through Qt's object tree.
QPushButton* IconButton(QWidget* parent, const char* icon, const QString& tooltip, int width,
                        int height, bool checkable)
{
    auto* button = new QPushButton(parent);
    button->setIcon(NevkoThemeIcon(QString::fromLatin1(icon)));
    button->setToolTip(GUI::KitTooltip(tooltip));
    button->setFixedSize(width, height);
    // Checkable buttons keep their pressed state, and GetFusionSettings and the click slots read
    // that state through isChecked.
    button->setCheckable(checkable);
    return button;
}

// A depth-map slider: 0..100 %, single step 10, its gradient set after construction, value
// and centre at the start position.
HDRSlider* DepthmapSlider(QWidget* parent, const QString& caption, const QString& stops,
                          const QString& tooltip, float start)
{
    auto* slider = new HDRSlider(parent, caption, QStringLiteral("-"), QStringLiteral("+"),
                                 QStringLiteral("%"), 0, 100, 10, 1, false, QString(), false);
    // Only the gradient stop list is passed here; each depth-map slider supplies its own.
    slider->SetStyleSheet(stops);
    slider->setToolTip(GUI::KitTooltip(tooltip));
    slider->SetValueF(start);
    // The centre equals the start, so returning the slider to its centre value restores the value
    // it was built with.
    slider->SetCenterValueF(start);
    return slider;
}

// Switches a mode of the host on for a scope and back at its end, also on an early return.
class CPreviewModeScope
{
public:
    // Storing the host pointer changes nothing. The mode is toggled only when SwitchOn is called,
    // so an unused scope leaves the host as it was.
    explicit CPreviewModeScope(IHDROperatorDockHost* host) : m_pHost(host) {}
    // This toggles rather than sets, so it must only be called while the mode is off.
    // optimizeSigmoidByValue calls it only after PreviewMode() returned false.
    void SwitchOn()
    {
        m_pHost->TogglePreviewMode();
        m_bSwitched = true;
    }
    // Toggles back once if SwitchOn ran. This restores the original mode on every way out of the
    // scope, including each break of the optimisation loop.
    ~CPreviewModeScope()
    {
        if (m_bSwitched)
            m_pHost->TogglePreviewMode();
    }
    // Copying is deleted so that two objects can never both toggle the mode back.
    CPreviewModeScope(const CPreviewModeScope&) = delete;
    CPreviewModeScope& operator=(const CPreviewModeScope&) = delete;

private:
    IHDROperatorDockHost* m_pHost;
    bool m_bSwitched = false;
};

}  // namespace

// ---- construction -----------------------------------------------------------------------------

void HDROperatorDockWidget::CreateFusionModeGroup()
{
    // The fusion mode combo box index holds the state. The two mode buttons only mirror it through
    // SetHdrFusionButtonState.
    m_pHDRFusionGroupBox = new QGroupBox(tr("HDR Methode"), this);
    m_pHDRFusionGroupBox->setToolTip(GUI::KitTooltip(tr("tooltip HDRFusion Groupbox")));
    auto* column = new QVBoxLayout(m_pHDRFusionGroupBox);
    auto* buttons = new QHBoxLayout();
    // Both mode buttons are checkable. hdrFusionButtonClicked writes the combo index, and
    // SetHdrFusionButtonState then checks exactly one of them.
    m_pHDRFusionButton1 = IconButton(this, "HDRMode1", tr("tooltip 32-Bit HDR"), 125, 32, true);
    m_pHDRFusionButton2 =
        IconButton(this, "HDRMode2", tr("tooltip 64-Bit ultra HDR"), 125, 32, true);
    buttons->addWidget(m_pHDRFusionButton1);
    buttons->addWidget(m_pHDRFusionButton2);
    column->addLayout(buttons);

    auto* metricRow = new QHBoxLayout();
    m_pFusionMetricLabel = new QLabel(tr("Szenario"), this);
    m_pFusionMetricLabel->setFixedWidth(80);
    m_pFusionMetricComboBox = new GUI::CComboBox(this, false);
    m_pFusionMetricComboBox->setMaxVisibleItems(20);
    // The seven scenario names are marked with QT_TR_NOOP so the translation tools find them, and
    // they are translated by tr as they are added. The resulting index 0..6 is what
    // fusionMetricComboBoxIndexChanged passes to the host.
    const char* const metrics[7] = {
        QT_TR_NOOP("Metrik: Tageslicht"),  QT_TR_NOOP("Metrik: Landschaft"),
        QT_TR_NOOP("Metrik: blaue Stunde"), QT_TR_NOOP("Metrik: Architektur"),
        QT_TR_NOOP("Metrik: Innenraum"),   QT_TR_NOOP("Metrik: Nachtaufnahme"),
        QT_TR_NOOP("Metrik: Innen & Außen")};
    for (const char* metric : metrics)
        m_pFusionMetricComboBox->addItem(tr(metric));
    // This is set before the signals are connected at the end of the method, so the initial
    // selection triggers no fusion.
    m_pFusionMetricComboBox->setCurrentIndex(0);
    m_pFusionMetricComboBox->setToolTip(GUI::KitTooltip(tr("tooltip HDRFusion Metric Combobox")));
    metricRow->addWidget(m_pFusionMetricLabel);
    metricRow->addWidget(m_pFusionMetricComboBox);
    column->addLayout(metricRow);

    // Index 0 is discrete and index 1 is integral fusion. SetHdrFusionButtonState treats any index
    // other than 0 as integral.
    m_pFusionComboBox = new GUI::CComboBox(this, false);
    m_pFusionComboBox->setFixedWidth(262);
    m_pFusionComboBox->setMaxVisibleItems(10);
    m_pFusionComboBox->addItem(tr("Diskrete Fusion (standard)"));
    m_pFusionComboBox->addItem(tr("Integrale Fusion (Ultra HDR)"));
    m_pFusionComboBox->setCurrentIndex(0);
    m_pFusionComboBox->setToolTip(GUI::KitTooltip(tr("tooltip HDRFusion Combobox")));
    column->addWidget(m_pFusionComboBox);
    ContentLayout()->addWidget(m_pHDRFusionGroupBox);

    // Built hidden: the fusion always runs discretely with metric 0.
    m_pHDRFusionGroupBox->hide();
    m_pFusionComboBox->hide();
    m_pFusionMetricLabel->hide();
    m_pFusionMetricComboBox->hide();

    // The connections are made last, so none of the setup calls above reach the slots.
    connect(m_pHDRFusionButton1, &QPushButton::clicked, this,
            &HDROperatorDockWidget::hdrFusionButtonClicked);
    connect(m_pHDRFusionButton2, &QPushButton::clicked, this,
            &HDROperatorDockWidget::hdrFusionButtonClicked);
    connect(m_pFusionComboBox, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &HDROperatorDockWidget::fusionComboBoxIndexChanged);
    connect(m_pFusionMetricComboBox, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &HDROperatorDockWidget::fusionMetricComboBoxIndexChanged);
}

void HDROperatorDockWidget::CreateFusionSumGroup()
{
    // The three sum buttons behave as an exclusive group only through hdrFusionSumButtonClicked.
    // The razor-sharp button toggles on its own. Squared and razor-sharp start checked.
    m_pFusionSumGroupBox = new QGroupBox(tr("Fusion Sums Groupbox"), this);
    m_pFusionSumGroupBox->setToolTip(GUI::KitTooltip(tr("tooltip Fusion Sums Groupbox")));
    auto* row = new QHBoxLayout(m_pFusionSumGroupBox);
    m_pHDRFusionSumButton1 =
        IconButton(this, "FusionSum", tr("tooltip Fusion Sums Focus Squared"), 61, 36, true);
    m_pHDRFusionSumButton2 =
        IconButton(this, "FusionSum2", tr("tooltip Fusion Sums Focus Cubed"), 61, 36, true);
    m_pHDRFusionSumButton3 =
        IconButton(this, "FusionSum3", tr("tooltip Fusion Sums Focus Infinity"), 61, 36, true);
    m_pHDRFusionSumButtonSharpen =
        IconButton(this, "FusionSharp", tr("tooltip Fusion Razor Sharp"), 36, 36, true);
    m_pHDRFusionSumButton1->setChecked(true);
    m_pHDRFusionSumButtonSharpen->setChecked(true);
    row->addWidget(m_pHDRFusionSumButton1);
    row->addWidget(m_pHDRFusionSumButton2);
    row->addWidget(m_pHDRFusionSumButton3);
    // The spacing sets the independent sharpen button apart from the three sums.
    row->addSpacing(20);
    row->addWidget(m_pHDRFusionSumButtonSharpen);
    ContentLayout()->addWidget(m_pFusionSumGroupBox);
    // All four buttons share one slot, which uses sender() to tell them apart.
    for (QPushButton* button : {m_pHDRFusionSumButton1, m_pHDRFusionSumButton2,
                                m_pHDRFusionSumButton3, m_pHDRFusionSumButtonSharpen})
        connect(button, &QPushButton::clicked, this,
                &HDROperatorDockWidget::hdrFusionSumButtonClicked);
}

void HDROperatorDockWidget::CreateBWGroup()
{
    // The checkbox starts checked, matching ResetHDRWeighedBW. Only clicked is connected, so a
    // setChecked call from SetHDRWeighedBWState changes the state without forcing a fusion.
    m_pBWGroupBox = new QGroupBox(tr("Schwarz-Weißpunkt Methode"), this);
    m_pBWGroupBox->setToolTip(GUI::KitTooltip(tr("Tooltip HDR BW Groupbox")));
    auto* column = new QVBoxLayout(m_pBWGroupBox);
    m_pBWCheckBox = new QCheckBox(tr("gewogener Schwarz-Weißpunkt"), this);
    m_pBWCheckBox->setToolTip(GUI::KitTooltip(tr("Tooltip HDR BW Checkbox")));
    m_pBWCheckBox->setChecked(true);
    column->addWidget(m_pBWCheckBox);
    ContentLayout()->addWidget(m_pBWGroupBox);
    connect(m_pBWCheckBox, &QCheckBox::clicked, this, &HDROperatorDockWidget::bwCheckBoxChanged);
}

void HDROperatorDockWidget::CreateDepthmapGroup()
{
    // Built hidden. SetDepthmapGroupboxVisible later swaps this group with the sigmoid group.
    m_pDepthmapGroupBox = new QGroupBox(tr("Tiefenkarte"), this);
    auto* column = new QVBoxLayout(m_pDepthmapGroupBox);

    m_pDepthmapInvertButton =
        new QPushButton(QStringLiteral("  ") + tr("Tiefenkarte invertieren"), this);
    m_pDepthmapInvertButton->setFixedHeight(28);
    m_pDepthmapInvertButton->setIcon(NevkoThemeIcon(QStringLiteral("ExposureSeriesInvertOrder")));
    m_pDepthmapInvertButton->setToolTip(
        GUI::KitTooltip(tr("tooltip Tiefenkarte invertieren checkbox")));
    // The invert button's pressed state is the invert flag that GetFusionSettings copies into
    // bDepthmapInvert.
    m_pDepthmapInvertButton->setCheckable(true);
    column->addWidget(m_pDepthmapInvertButton);

    // Smooth starts and centres at 0.5, and erode at 0.0. Every value change of either slider
    // forces a new fusion through its slot.
    m_pDepthmapSmoothSlider = DepthmapSlider(
        this, tr("Depthmap Glättung"),
        QStringLiteral("stop:0 #3f3f3f, stop:0.05 #bfbfbf, stop:0.11 #3f3f3f, stop:0.18 #bfbfbf, "
                       "stop:0.26 #3f3f3f, stop:0.35 #afafaf, stop:0.45 #4f4f4f, stop:0.56 "
                       "#9f9f9f, stop:0.68 #5f5f5f, stop:0.82 #8f8f8f, stop:1 #6f6f6f"),
        tr("Tooltip Depthmap Smooth Slider"), 0.5f);
    column->addWidget(m_pDepthmapSmoothSlider);
    m_pDepthmapErodeSlider = DepthmapSlider(
        this, tr("Depthmap Erode"),
        QStringLiteral("stop:0 #5f5f5f, stop:0.18 #9f9f9f, stop:0.32 #5f5f5f, stop:0.44 #9f9f9f, "
                       "stop:0.55 #5f5f5f, stop:0.65 #9f9f9f, stop:0.74 #5f5f5f, stop:0.82 "
                       "#9f9f9f, stop:0.89 #5f5f5f, stop:0.95 #9f9f9f, stop:1 #5f5f5f"),
        tr("Tooltip Depthmap Erode Slider"), 0.0f);
    column->addWidget(m_pDepthmapErodeSlider);

    // The save button is not checkable. Its slot hands the work to the host and forces no fusion.
    m_pDepthmapSaveButton = new QPushButton(tr("Tiefenkarte speichern"), this);
    m_pDepthmapSaveButton->setFixedHeight(30);
    m_pDepthmapSaveButton->setIcon(NevkoThemeIcon(QStringLiteral("TiefenkarteSpeichern")));
    m_pDepthmapSaveButton->setToolTip(GUI::KitTooltip(tr("tooltip Tiefenkarte speichern button")));
    column->addWidget(m_pDepthmapSaveButton);

    ContentLayout()->addWidget(m_pDepthmapGroupBox);
    m_pDepthmapGroupBox->hide();

    connect(m_pDepthmapInvertButton, &QPushButton::clicked, this,
            &HDROperatorDockWidget::depthmapInvertButtonClicked);
    connect(m_pDepthmapSmoothSlider, &HDRSlider::valueUpdated, this,
            &HDROperatorDockWidget::depthmapSmoothSliderValueChanged);
    connect(m_pDepthmapErodeSlider, &HDRSlider::valueUpdated, this,
            &HDROperatorDockWidget::depthmapErodeSliderValueChanged);
    connect(m_pDepthmapSaveButton, &QPushButton::clicked, this,
            &HDROperatorDockWidget::depthmapSaveButtonClicked);
}

void HDROperatorDockWidget::CreateSigmoidGroup()
{
    // This slider spans -100..100 % but starts and centres at 0.5. The preset buttons later write
    // pow(1 - luminance, exponent) into it, which lies between 0 and 1 for a luminance in that
    // range.
    m_pSigmoidGroupBox = new QGroupBox(tr("HDR-Dynamik"), this);
    auto* column = new QVBoxLayout(m_pSigmoidGroupBox);
    m_pSigmoidSlider = new HDRSlider(this, tr("Kompression"), QStringLiteral("-"),
                                     QStringLiteral("+"), QStringLiteral("%"), -100, 100, 10, 1,
                                     false, QString(), false);
    m_pSigmoidSlider->setToolTip(GUI::KitTooltip(tr("HDR Dynamik Slider Tooltip")));
    m_pSigmoidSlider->SetValueF(0.5f);
    m_pSigmoidSlider->SetCenterValueF(0.5f);
    column->addWidget(m_pSigmoidSlider);

    // Each of the three preset buttons runs optimizeSigmoidByValue with its own exponent: 6 for
    // high contrast, 2.2 for optimal and 0.5 for compressed.
    auto* row = new QHBoxLayout();
    m_pSigmoidDarkButton = new QPushButton(tr("Hochkontrast"), this);
    m_pSigmoidDarkButton->setFixedSize(83, 20);
    m_pSigmoidDarkButton->setToolTip(GUI::KitTooltip(tr("Tooltip Sigmoid Hochkontrast Button")));
    m_pSigmoidOptimalButton = new QPushButton(tr("Optimal"), this);
    m_pSigmoidOptimalButton->setFixedSize(75, 20);
    m_pSigmoidOptimalButton->setToolTip(GUI::KitTooltip(tr("Tooltip Sigmoid Optimal Button")));
    m_pSigmoidBrightButton = new QPushButton(tr("Komprimiert"), this);
    m_pSigmoidBrightButton->setFixedSize(83, 20);
    m_pSigmoidBrightButton->setToolTip(GUI::KitTooltip(tr("Tooltip Sigmoid Komprimiert Button")));
    row->addWidget(m_pSigmoidDarkButton);
    row->addWidget(m_pSigmoidOptimalButton);
    row->addWidget(m_pSigmoidBrightButton);
    column->addLayout(row);

    m_pSigmoidCurveLabel = new QLabel(this);
    m_pSigmoidCurveLabel->setFixedSize(kSigmoidCurveWidth, kSigmoidCurveHeight);
    m_pSigmoidCurveLabel->setToolTip(GUI::KitTooltip(tr("tooltip HDR Dynamik Label Tooltip")));
    column->addWidget(m_pSigmoidCurveLabel);
    m_pDynamicRangeLabel = new QLabel(this);
    m_pDynamicRangeLabel->setFixedSize(255, 20);
    m_pDynamicRangeLabel->setToolTip(GUI::KitTooltip(tr("tooltip HDR Dynamik anzeige")));
    column->addWidget(m_pDynamicRangeLabel);
    // The label is hidden, but UpdateHDRContrastLabel still keeps its text current.
    m_pDynamicRangeLabel->hide();
    ContentLayout()->addWidget(m_pSigmoidGroupBox);
    // The curve is painted once here, before any slider signal is connected, so the label shows
    // the start value from the beginning.
    UpdateHDRSigmoidLabel();

    connect(m_pSigmoidSlider, &HDRSlider::valueUpdated, this,
            &HDROperatorDockWidget::sigmoidSliderValueChanged);
    connect(m_pSigmoidDarkButton, &QPushButton::clicked, this,
            &HDROperatorDockWidget::sigmoidDarkButtonClicked);
    connect(m_pSigmoidOptimalButton, &QPushButton::clicked, this,
            &HDROperatorDockWidget::sigmoidOptimalButtonClicked);
    connect(m_pSigmoidBrightButton, &QPushButton::clicked, this,
            &HDROperatorDockWidget::sigmoidBrightButtonClicked);
}

// ---- the snapshot for the series --------------------------------------------------------------

CExposureSeries::SFusionSettings HDROperatorDockWidget::GetFusionSettings() const
{
    // Collects every control state into one value for the exposure series. Being const, it only
    // reads the widgets.
    CExposureSeries::SFusionSettings s;
    s.bSumSquared = m_pHDRFusionSumButton1->isChecked();
    s.bSumCubed = m_pHDRFusionSumButton2->isChecked();
    s.bSumInfinity = m_pHDRFusionSumButton3->isChecked();
    s.bRazorSharp = m_pHDRFusionSumButtonSharpen->isChecked();
    s.bWeighedBW = m_pBWCheckBox->isChecked();
    // Slider values are read as floats through GetValueF, on the same scale that SetValueF writes.
    s.fSigmoid = m_pSigmoidSlider->GetValueF();
    s.fDepthmapSmooth = m_pDepthmapSmoothSlider->GetValueF();
    s.fDepthmapErode = m_pDepthmapErodeSlider->GetValueF();
    s.bDepthmapInvert = m_pDepthmapInvertButton->isChecked();
    // The load-options window holds the reference copy of the de-ghosting settings; the
    // dock's copy mirrors it.
    if (g_pRAWDevelopment) {
        s.bDeGhost = g_pRAWDevelopment->m_pDeGhostGroupBox->isChecked();
        s.fDeGhostIntensity = g_pRAWDevelopment->m_pDeGhostBlendSlider->GetValueF();
    } else {
        s.bDeGhost = m_pDeGhostGroupBox->isChecked();
        s.fDeGhostIntensity = m_pDeGhostBlendSlider->GetValueF();
    }
    // The host writes the current view size into the two fields.
    m_pHost->ViewSize(&s.iViewWidth, &s.iViewHeight);
    return s;
}

void HDROperatorDockWidget::ApplyFusionSettings() const
{
    // With the dock's signals blocked no fusion follows, so nothing is handed over.
    if (!g_pExposureSeries || signalsBlocked())
        return;
    // The settings go to the global series only when one exists; otherwise the method returns
    // quietly.
    g_pExposureSeries->SetFusionSettings(GetFusionSettings());
}

// ---- operations -------------------------------------------------------------------------------

void HDROperatorDockWidget::SetHdrFusionButtonState()
{
    // Index 1 checks button 2, shows the metric row and reports integral mode to the host. Index 0
    // does the reverse.
    const bool integral = m_pFusionComboBox->currentIndex() != 0;
    m_pHDRFusionButton1->setChecked(!integral);
    m_pHDRFusionButton2->setChecked(integral);
    m_pFusionMetricLabel->setVisible(integral);
    m_pFusionMetricComboBox->setVisible(integral);
    // The host receives the mode as a bool so its own controls can follow.
    m_pHost->MirrorFusionMode(integral);
}

void HDROperatorDockWidget::SetHDRWeighedBWState(bool on)
{
    // setChecked does not emit clicked, so this changes the state without calling
    // bwCheckBoxChanged.
    m_pBWCheckBox->setChecked(on);
}

void HDROperatorDockWidget::ResetHDRWeighedBW()
{
    // true is the checkbox's construction default.
    SetHDRWeighedBWState(true);
}

void HDROperatorDockWidget::ResetSigmoidValue()
{
    // Returns the slider to the 0.5 centre set in CreateSigmoidGroup. The curve is redrawn here
    // directly, and this method itself forces no fusion.
    m_pSigmoidSlider->SetToCenterValue();
    UpdateHDRSigmoidLabel();
}

void HDROperatorDockWidget::UpdateHDRSigmoidLabel()
{
    // One 32-bit ARGB value per pixel, 255 × 150 = 38250 in all, zero-filled by the vector.
    std::vector<uint32_t> pixels(static_cast<size_t>(kSigmoidCurveWidth) * kSigmoidCurveHeight);
    // The width is passed a second time, matching the tightly packed rows that the QImage below is
    // told about.
    RZ_UI_argb_paintHDRsigmoidCurve(pixels.data(), kSigmoidCurveWidth, kSigmoidCurveHeight,
                                    kSigmoidCurveWidth, m_pSigmoidSlider->GetValueF());
    // QImage wraps the buffer without copying it, at 255 × 4 = 1020 bytes per line, so the pixmap
    // must be made while pixels is still alive.
    QImage image(reinterpret_cast<const uchar*>(pixels.data()), kSigmoidCurveWidth,
                 kSigmoidCurveHeight, kSigmoidCurveWidth * 4, QImage::Format_ARGB32);
    // The pixmap is built from the image here, before the vector goes out of scope at the end of
    // the method.
    HDRPixmapCreator creator(&image);
    m_pSigmoidCurveLabel->setPixmap(creator.m_Pixmap);
}

void HDROperatorDockWidget::UpdateHDRContrastLabel()
{
    // Without a series there is no dynamic range to show, and the label keeps its old text.
    if (!g_pExposureSeries)
        return;
    QString text;
    if (m_pHost->PreviewMode() && m_pHost->PreviewButtonVisible()) {
        text = tr("Dynamik: nur im Vollbild-Modus");
    } else {
        // Example: d = 1023 gives " 1023:1 (10.00 EV)", since log2(1023 + 1) = 10. The +1 makes d
        // = 0 show 0 EV instead of minus infinity.
        const double d = g_pExposureSeries->m_fDynamicRange;
        text = tr("Dynamik:") + QString::asprintf(" %.0lf:1 ", d) +
               QString::asprintf("(%5.2f", std::log2(d + 1.0)) + QStringLiteral(" EV)");
    }
    m_pDynamicRangeLabel->setText(text);
}

// Exactly one of the two groups is shown: the depth-map controls take the place of the sigmoid
// controls.
void HDROperatorDockWidget::SetDepthmapGroupboxVisible(bool show)
{
    if (show) {
        m_pDepthmapGroupBox->show();
        m_pSigmoidGroupBox->hide();
    } else {
        m_pSigmoidGroupBox->show();
        m_pDepthmapGroupBox->hide();
    }
}

// Reads the current HDR result, sets the slider to pow(1 - average luminance, exponent), forces a
// fusion, and repeats until the luminance moves by at most 0.01 or ten passes have run. Example:
// exponent 2.2 and luminance 0.5 give 0.5^2.2 ≈ 0.218.
void HDROperatorDockWidget::optimizeSigmoidByValue(float exponent)
{
    // Paired with RecoverImagePosition after the loop, which every break reaches.
    m_pHost->RememberImagePosition();
    // Declared before the question so that its destructor runs at return, after
    // RecoverImagePosition. It switches preview mode back off only if this method switched it on.
    CPreviewModeScope previewScope(m_pHost);
    if (!m_pHost->PreviewMode()) {
        const bool yes = m_pHost->AskYesNo(
            tr("HDR-Dynamik Optimierung"),
            tr("Es wird empfohlen die HDR-Dynamik Optimierung im Vorschau-Modus durchzuführen. "
               "Soll dieser zwischenzeitlich aktiviert werden?"));
        if (yes)
            previewScope.SwitchOn();
    }

    // Starting at -1 makes the first difference larger than 0.01 for any non-negative luminance.
    // So a second pass follows unless an error or a cancel request stops the loop.
    float previous = -1.0f;
    int pass = 0;
    for (;;) {
        int width = 0;
        int height = 0;
        // A null buffer counts as luminance 0, which sets the slider to pow(1, exponent) = 1.
        const unsigned short* result = m_pHost->ActualHDRBuffer(&width, &height);
        const float luminance =
            result ? RZ_UI_GetAverageLuminanceFull(result, static_cast<float>(width),
                                                   static_cast<float>(height))
                   : 0.0f;
        m_pSigmoidSlider->SetValueF(std::pow(1.0f - luminance, exponent));
        // Called directly so the curve is redrawn and a fusion is forced for the new value. The
        // next pass then reads the host's buffer again.
        sigmoidSliderValueChanged();
        ++pass;
        // A fusion that failed or was cancelled ends the optimisation; the series keeps its
        // last complete result.
        if (g_pExposureSeries && !g_pExposureSeries->GetFusionError().isEmpty()) {
            m_pHost->ShowInformation(tr("HDR-Dynamik Optimierung"),
                                     g_pExposureSeries->GetFusionError());
            break;
        }
        // A cancel request ends the loop after the current pass has been counted.
        if (RZ_UI_GetIsCalculatingCancelRequest())
            break;
        // Example: previous 0.40 and luminance 0.405 give 0.005, which ends the loop. Previous
        // 0.40 and luminance 0.43 give 0.03, which runs another pass unless ten have already run.
        const float d = std::fabs(previous - luminance);
        if (d > 0.01f && pass < kMaxOptimizePasses) {
            previous = luminance;
            continue;
        }
        break;
    }
    // pass is incremented before any break, so the stored count lies between 1 and
    // kMaxOptimizePasses.
    m_iLastOptimizePasses = pass;
    m_pHost->RecoverImagePosition();
}

// ---- slots ------------------------------------------------------------------------------------

void HDROperatorDockWidget::hdrFusionButtonClicked()
{
    // If the chosen index is already current, no change signal fires. In that case only the button
    // states are refreshed and no fusion is forced.
    m_pHost->OnlineStatisticCallCounter(eEventFusionMode);
    if (sender() == m_pHDRFusionButton1)
        m_pFusionComboBox->setCurrentIndex(0);
    else if (sender() == m_pHDRFusionButton2)
        m_pFusionComboBox->setCurrentIndex(1);
    // A click on an already-checked checkable button unchecks it. Calling this re-checks the
    // button that matches the index.
    SetHdrFusionButtonState();
}

void HDROperatorDockWidget::fusionComboBoxIndexChanged(int index)
{
    // Prints to the console only when the kernel output flag is set.
    if (RZ_UI_GetShowExecuteKernelOutput())
        std::printf("fusionComboBoxIndexChanged: %d\n", index);
    EmitOperatorUpdatedForced();
}

void HDROperatorDockWidget::fusionMetricComboBoxIndexChanged(int index)
{
    if (RZ_UI_GetShowExecuteKernelOutput())
        std::printf("fusionMetricComboBoxIndexChanged: %d\n", index);
    m_pHost->OnlineStatisticCallCounter(eEventFusionMetric);
    // The host receives the new metric index before the forced update.
    m_pHost->MirrorFusionMetric(index);
    EmitOperatorUpdatedForced();
}

void HDROperatorDockWidget::hdrFusionSumButtonClicked()
{
    // A click that leaves the sender checked unchecks the other two sums. A click that unchecks
    // the sender can leave all three unchecked. Example: clicking button 2 while button 1 is
    // checked leaves only button 2 checked. The sharpen button is not in the array, so its state
    // is left unchanged.
    QPushButton* sums[3] = {m_pHDRFusionSumButton1, m_pHDRFusionSumButton2,
                            m_pHDRFusionSumButton3};
    for (QPushButton* clicked : sums) {
        if (sender() != clicked || !clicked->isChecked())
            continue;
        for (QPushButton* other : sums) {
            if (other != clicked)
                other->setChecked(false);
        }
    }
    // Counted and forced for any of the four buttons, including sharpen.
    m_pHost->OnlineStatisticCallCounter(eEventFusionSum);
    EmitOperatorUpdatedForced();
}

void HDROperatorDockWidget::bwCheckBoxChanged()
{
    EmitOperatorUpdatedForced();
}

void HDROperatorDockWidget::depthmapInvertButtonClicked()
{
    m_pHost->OnlineStatisticCallCounter(eEventDepthmapInvert);
    EmitOperatorUpdatedForced();
}

void HDROperatorDockWidget::depthmapSmoothSliderValueChanged()
{
    EmitOperatorUpdatedForced();
}

void HDROperatorDockWidget::depthmapErodeSliderValueChanged()
{
    EmitOperatorUpdatedForced();
}

void HDROperatorDockWidget::depthmapSaveButtonClicked()
{
    m_pHost->OnlineStatisticCallCounter(eEventDepthmapSave);
    // Saving the depth map is left to the host and forces no new fusion.
    m_pHost->SaveDepthMap();
}

void HDROperatorDockWidget::sigmoidSliderValueChanged()
{
    // The curve is redrawn before the forced update, so it already shows the new value.
    UpdateHDRSigmoidLabel();
    EmitOperatorUpdatedForced();
}

void HDROperatorDockWidget::sigmoidDarkButtonClicked()
{
    m_pHost->HandleStatistic(QStringLiteral("m_iHDRDynamicHighUsed"), 1);
    m_pHost->OnlineStatisticCallCounter(eEventSigmoidDark);
    // The largest exponent of the three presets, pushing the slider low: a luminance of 0.5 gives
    // 0.5^6 ≈ 0.016.
    optimizeSigmoidByValue(6.0f);
}

void HDROperatorDockWidget::sigmoidOptimalButtonClicked()
{
    m_pHost->HandleStatistic(QStringLiteral("m_iHDRDynamicOptimalUsed"), 1);
    m_pHost->OnlineStatisticCallCounter(eEventSigmoidOptimal);
    // With luminance 0.5, the optimal preset sets about 0.218 on the first pass.
    optimizeSigmoidByValue(2.2f);
}

void HDROperatorDockWidget::sigmoidBrightButtonClicked()
{
    m_pHost->HandleStatistic(QStringLiteral("m_iHDRDynamicCompressedUsed"), 1);
    m_pHost->OnlineStatisticCallCounter(eEventSigmoidBright);
    // The smallest exponent, pushing the slider high: a luminance of 0.5 gives 0.5^0.5 ≈ 0.707.
    optimizeSigmoidByValue(0.5f);
}
