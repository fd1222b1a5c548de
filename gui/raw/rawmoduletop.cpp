/*
 * Builds the RAW window's top section and its viewing options. The histogram label renders into
 * its own ARGB buffer through RZ_UI_calcHistogram and shows the result as a pixmap. The top
 * controls place it above a row with the colour field and read-only RGB and HSL readouts of the
 * colour under the mouse. The options section holds the preview-mode and smooth-transform buttons
 * and the zoom and brightness sliders, which write to the view when one is set and emit SigUpdate.
 */
#include "gui/raw/rawmoduletop.h"

#include "engine/preview/RZ_histogram.h"
#include "gui/kit/GUI_button.h"
#include "gui/kit/GUI_slider.h"
#include "gui/raw/rawmoduleui.h"
#include "runtime/hdrpixmapcreator.h"
#include "runtime/themeicon.h"

#include <QHBoxLayout>
#include <QImage>
#include <QVBoxLayout>

#include <algorithm>

using rawmodule::ToolTip;

// ---- Histogram --------------------------------------------------------------------------

CRawModuleHistogramm::CRawModuleHistogramm(const QSize& size, QWidget* pParent)
    : QLabel(pParent), m_Size(size)
{
}

// Reallocates the buffer for width × height 32-bit pixels on each call, with negative sizes
// clamped to zero; the product is taken in size_t, so 416 × 166 gives 69,056 pixels without int
// overflow.
uint32_t* CRawModuleHistogramm::Buffer()
{
    const int w = std::max(m_Size.width(), 0), h = std::max(m_Size.height(), 0);
    m_Buffer.tCreate(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    return m_Buffer.GetData();
}

void CRawModuleHistogramm::Show()
{
    // QImage wraps the buffer without copying it, with a row stride of width × 4 bytes (1,664 for
    // 416 pixels), so the buffer must keep its contents until the pixmap is made.
    QImage image(reinterpret_cast<const uchar*>(m_Buffer.GetData()), m_Size.width(), m_Size.height(),
                 m_Size.width() * 4, QImage::Format_ARGB32);
    HDRPixmapCreator creator(&image);
    setPixmap(creator.m_Pixmap);
}

void CRawModuleHistogramm::Init()
{
    uint32_t* buffer = Buffer();
    // Renders with no source image and a zero source size; the return value is not checked here.
    RZ_UI_calcHistogram(nullptr, buffer, m_Size.width(), 0, 0, m_Size.width(), m_Size.height(), 0, 0, 0, 0,
                        0, 0);
    // Shown only for a nonempty size, since a zero-sized buffer holds no image.
    if (buffer && m_Size.width() > 0 && m_Size.height() > 0)
        Show();
}

void CRawModuleHistogramm::Update(const SRawModuleImageParam& param)
{
    // An empty target size or an invalid image leaves the previously shown pixmap in place.
    if (m_Size.width() < 1 || m_Size.height() <= 0 || !param.IsValid())
        return;
    uint32_t* buffer = Buffer();
    // A nonzero result skips Show, so the previously shown pixmap stays.
    if (RZ_UI_calcHistogram(param.pImage, buffer, m_Size.width(), param.size.width(), param.size.height(),
                            m_Size.width(), m_Size.height(), 1, 1, 1, 1, 0, 0) != 0)
        return;
    Show();
}

// ---- Top controls -----------------------------------------------------------------------

CRawModuleTopControls::CRawModuleTopControls(QWidget* pParent) : GUI::CGlobalSectionFrame(pParent)
{
    setFixedWidth(440);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    QMargins m = layout->contentsMargins();
    // Trims 12 pixels from the default bottom margin, never going below zero.
    m.setBottom(std::max(0, m.bottom() - 12));
    layout->setContentsMargins(m);

    m_pHistogramm = new CRawModuleHistogramm(QSize(416, 166), this);
    layout->addWidget(m_pHistogramm, 0, Qt::AlignHCenter);
    layout->addSpacing(10);

    auto* row = new QHBoxLayout();
    row->setSpacing(0);
    row->setContentsMargins(0, 0, 0, 0);
    row->addSpacing(2);
    CreateColorField(row);
    // Each spacer has zero width but expands, so the row's free width is shared between the gap
    // before RGB and the gap before HSL.
    auto stretch = [row] {
        row->addItem(new QSpacerItem(0, 1, QSizePolicy::MinimumExpanding, QSizePolicy::Fixed));
    };
    // Adds a label, a 5-pixel gap and a read-only colour element, and returns the element so the
    // caller can keep it.
    auto element = [this, row](const QString& label, GUI::CColorElement::EMode mode, const QString& toolTip) {
        row->addWidget(new QLabel(label, this));
        row->addSpacing(5);
        auto* e = new GUI::CColorElement(mode, false, this);
        e->SetReadOnly(true);
        e->setToolTip(ToolTip(toolTip));
        row->addWidget(e);
        return e;
    };
    stretch();
    m_pRgb = element(tr("RGB:"), GUI::CColorElement::eRGB, tr("tooltip Raw Adjust Window Mouse Pos Color RGB"));
    stretch();
    m_pHsl = element(tr("HSL:"), GUI::CColorElement::eHSL, tr("tooltip Raw Adjust Window Mouse Pos Color HSL"));
    row->addSpacing(2);
    layout->addLayout(row);
}

void CRawModuleTopControls::CreateColorField(QBoxLayout* layout)
{
    // SetColorField and ShownColor cast m_pColorField back to CRawModuleColorField, so the field
    // must be created here before either is called.
    m_pColorField = new CRawModuleColorField(this);
    layout->addWidget(m_pColorField);
}

void CRawModuleTopControls::SetColorField(const QColor& colour, bool force)
{
    static_cast<CRawModuleColorField*>(m_pColorField)->SetColor(colour, force);
}

QColor CRawModuleTopControls::ShownColor() const
{
    return static_cast<CRawModuleColorField*>(m_pColorField)->Color();
}

void CRawModuleTopControls::Init()
{
    m_pHistogramm->Init();
}

void CRawModuleTopControls::UpdateHistogramm(const SRawModuleImageParam& param)
{
    m_pHistogramm->Update(param);
}

void CRawModuleTopControls::OnSetMouseColor(bool bVisible, QColor Color)
{
    // When the colour is not visible, opaque black is shown and the field and both readouts are
    // disabled.
    const QColor colour = bVisible ? Color : QColor(0, 0, 0, 255);
    m_pColorField->setEnabled(bVisible);
    SetColorField(colour, false);
    for (GUI::CColorElement* e : {m_pRgb, m_pHsl}) {
        e->SetEnabled(bVisible);
        e->Set(colour, true);
    }
    update();
}

// ---- Options ----------------------------------------------------------------------------

CRawModuleOptions::CRawModuleOptions(QWidget* pParent) : GUI::CGlobalSectionFrame(pParent)
{
    setFixedWidth(440);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    auto* layout = new QVBoxLayout(this);
    QMargins m = layout->contentsMargins();
    m.setTop(std::max(0, m.top() - 6));
    m.setBottom(std::max(0, m.bottom() - 12));
    layout->setContentsMargins(m);
    layout->addSpacing(6);

    // A null icon leaves the button bare; the preview-mode button gets its icon from
    // UpdateControls, which picks it by state.
    auto button = [this](const char* icon, const QString& toolTip) {
        auto* b = new GUI::CPushButton(this, false);
        b->setFixedSize(30, 30);
        b->setCheckable(true);
        if (icon)
            b->setIcon(NevkoThemeIcon(QString::fromLatin1(icon)));
        b->setToolTip(ToolTip(toolTip));
        return b;
    };
    auto* first = new QHBoxLayout();
    first->addSpacing(6);
    m_pPreviewModeButton = button(nullptr, tr("tooltip Raw Adjust Window Preview Mode"));
    first->addWidget(m_pPreviewModeButton, 0, Qt::AlignLeft | Qt::AlignVCenter);
    connect(m_pPreviewModeButton, &QAbstractButton::toggled, this, &CRawModuleOptions::OnPreviewModeEnable);
    m_pSmoothButton = button("RAWDisplayQuality", tr("tooltip Raw Adjust Window Smooth Transform"));
    first->addWidget(m_pSmoothButton, 0, Qt::AlignLeft | Qt::AlignVCenter);
    connect(m_pSmoothButton, &QAbstractButton::toggled, this, &CRawModuleOptions::OnSmoothTransformEnable);
    first->addSpacing(10);
    m_pZoomSlider = MakeSlider(tr("Zoom"), "stop:0 #3f3f3f, stop:1 #bfbfbf", 0.0f,
                               tr("tooltip Raw Adjust Window Zoom"));
    first->addWidget(m_pZoomSlider);
    layout->addLayout(first);

    auto* second = new QHBoxLayout();
    second->addSpacing(6);
    m_pBrightnessSlider = MakeSlider(tr("Helligkeit"), "stop:0 #0f0f0f, stop:1 #efefef", 0.5f,
                                     tr("tooltip Raw Adjust Window Brightness"));
    second->addWidget(m_pBrightnessSlider);
    layout->addLayout(second);
    layout->addSpacing(6);

    // Initial values are set before the slider signals are connected, so OnZoom and OnBrightness
    // don't run during construction.
    m_pZoomSlider->SetValueFloat(0.0f, true);
    m_pBrightnessSlider->SetValueFloat(0.5f, true);
    connect(m_pZoomSlider, &GUI::CSlider::SigValueChanged, this, &CRawModuleOptions::OnZoom);
    connect(m_pBrightnessSlider, &GUI::CSlider::SigValueChanged, this, &CRawModuleOptions::OnBrightness);
    // Syncs the buttons with the flags; with no view set yet the sliders keep the values just set.
    UpdateControls();
}

GUI::CSlider* CRawModuleOptions::MakeSlider(const QString& name, const char* gradient, float reset,
                                            const QString& toolTip)
{
    auto* slider = new GUI::CSlider(this, name, tr("-"), tr("+"));
    slider->SetStyleSheet(QString::fromLatin1(gradient));
    slider->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Maximum);
    slider->SetResetValueFloat(reset);
    slider->SetSmoothUpdate(true);
    slider->setToolTip(ToolTip(toolTip));
    return slider;
}

void CRawModuleOptions::Init()
{
    // Only sets the flags; the buttons show them after the next UpdateControls.
    m_bPreviewMode = true;
    m_bSmoothTransform = true;
}

void CRawModuleOptions::UpdateControls()
{
    rawmodule::SetCheckedQuietly(m_pPreviewModeButton, m_bPreviewMode);
    m_pPreviewModeButton->setIcon(
        NevkoThemeIcon(m_bPreviewMode ? QStringLiteral("RAWPreviewMode") : QStringLiteral("RAWPreviewMode_off")));
    rawmodule::SetCheckedQuietly(m_pSmoothButton, m_bSmoothTransform);
    // Without a view the sliders keep their positions; with one they follow the view's zoom,
    // whether zoom is enabled, and its brightness.
    if (m_pView) {
        m_pZoomSlider->SetValueFloat(m_pView->GetZoomStrengthRel(), true);
        m_pZoomSlider->SetEnabled(m_pView->IsZoomEnabled());
        m_pBrightnessSlider->SetValueFloat(m_pView->GetBrightnessRel(), true);
    }
}

void CRawModuleOptions::OnPreviewModeEnable(bool bState)
{
    m_bPreviewMode = bState;
    // Switching preview mode also asks for a zoom reset, emitted before the update flags, and
    // sends flags 5 where the other handlers send 4.
    emit SigResetZoom();
    emit SigUpdate(5);
}

void CRawModuleOptions::OnSmoothTransformEnable(bool bState)
{
    m_bSmoothTransform = bState;
    emit SigUpdate(4);
}

void CRawModuleOptions::OnZoom()
{
    // The slider value reaches the view only when one is set, but SigUpdate is emitted either way.
    if (m_pView)
        m_pView->SetZoomStrengthRel(m_pZoomSlider->GetValueFloat());
    emit SigUpdate(4);
}

void CRawModuleOptions::OnBrightness()
{
    if (m_pView)
        m_pView->SetBrignessRel(m_pBrightnessSlider->GetValueFloat());
    emit SigUpdate(4);
}
