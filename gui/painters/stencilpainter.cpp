/*
 * A modal dialog for placing and editing stencil corrections on a 16-bit RGB picture.
 * CStencilLabel holds the stencils and draws them, the radar label steers its zoom, and the
 * right-hand column of sliders and buttons edits them through the slots below. Show builds the
 * work and display buffers, runs the dialog and frees them again. While it runs, GetPixmap lazily
 * rebuilds two pixmaps (0 with stencils and variation applied, 1 the plain picture) whenever
 * m_bRecreatePixmaps is set. Update refreshes the view, the radar and the controls, and through
 * UpdateControls it also decides which keyboard shortcuts may fire.
 */
#include "gui/painters/stencilpainter.h"

#include <QCursor>
#include <QEnterEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QThread>
#include <QVBoxLayout>
#include <cstdio>
#include <new>

#include "engine/core/RZ_convert.h"
#include "engine/core/RZ_launchguard.h"
#include "engine/core/RZ_system.h"
#include "engine/paint/RZ_stencil.h"
#include "gui/kit/GUI_button.h"
#include "gui/kit/GUI_draw.h"
#include "gui/kit/GUI_labels.h"
#include "gui/kit/GUI_slider.h"
#include "gui/kit/GUI_widgetbase.h"
#include "gui/kit/hdrslider.h"
#include "gui/kit/shortcutshelper.h"
#include "gui/views/stencillabel.h"
#include "runtime/hdrprogresswindow.h"
#include "runtime/translate.h"

namespace {

// Fixed width of each of the three group boxes and the finish frame. Their inner widgets are sized
// to 332 pixels, or 34 + 264 for a row with an icon button.
constexpr int kColumnWidth = 358;
// Progress category that OnRecalcAll opens and reports its fraction to.
constexpr int kProgressCategory = 19;
// Gradient stops handed to the size sliders and the variation intensity slider as their style.
const char* const kSliderStyle = "stop:0 #3f3f3f, stop:1 #dfdfdf";

// Sets a themed icon, a fixed size and a kit tooltip. The icon name is also used as the object
// name. Returns the same button, so it can wrap a new QPushButton inline.
QPushButton* IconButton(QPushButton* button, const char* icon, int w, int h, const QString& tooltip)
{
    button->setIcon(QIcon::fromTheme(QLatin1String(icon)));
    button->setFixedSize(w, h);
    button->setToolTip(GUI::KitTooltip(tooltip));
    button->setObjectName(QLatin1String(icon));
    return button;
}

// Builds a smoothly updating "-"/"+" slider of fixed width whose reset returns to the given float
// value.
GUI::CSlider* SizeSlider(QWidget* parent, const QString& name, int width, const QString& tooltip, float reset)
{
    auto* slider = new GUI::CSlider(parent, name, QStringLiteral("-"), QStringLiteral("+"));
    slider->SetStyleSheet(QLatin1String(kSliderStyle));
    slider->SetResetValueFloat(reset);
    slider->SetSmoothUpdate(true);
    slider->setFixedWidth(width);
    slider->setToolTip(GUI::KitTooltip(tooltip));
    return slider;
}

}  // namespace

// The dialog size is fWINDOW_SCALE times the primary screen, or times 1280 x 800 without a screen.
// For example, a scale of 0.5 on 1920 x 1080 gives 960 x 540. The size is fixed afterwards.
CStencilPainter::CStencilPainter(QWidget* parent) : GUI::CDialog(parent)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QSize available = screen ? screen->size() : QSize(1280, 800);
    m_iWidth = int(fWINDOW_SCALE * available.width());
    m_iHeight = int(fWINDOW_SCALE * available.height());
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    setWindowModality(Qt::WindowModal);
    setWindowTitle(tr("Stencil Painter"));
    setWindowOpacity(1.0);
    setFixedSize(m_iWidth, m_iHeight);
    // CreateLayout must run before Clear, because Clear touches the view, buttons and sliders it
    // creates.
    CreateLayout();
    Clear();
}

CStencilPainter::~CStencilPainter()
{
    // Drops the pixmap creators and the picture reference.
    FreeResources();
}

void CStencilPainter::CreateLayout()
{
    auto* layout = new QHBoxLayout(this);
    layout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The view gets this dialog as its painter, which it calls back through GetPixmap, GetZoomRect
    // and the signals connected below.
    m_pView = new CStencilLabel(this, this);
    m_pView->setObjectName(QStringLiteral("stencilView"));
    m_pView->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    layout->addWidget(m_pView, 1);
    layout->addSpacing(GUI::AdjustWidth(3));

    auto* column = new QVBoxLayout();
    layout->addLayout(column);

    auto* general = new QGroupBox(tr("Allgemeine Elemente"), this);
    general->setFixedWidth(kColumnWidth);
    auto* generalLayout = new QVBoxLayout(general);
    m_pRadar = new CStencilPainterRadarLabel(this, general);
    // The radar keeps the dialog's aspect ratio at a width of 332. For example, a 1728 x 972
    // dialog gives 332 * 972 / 1728 = 186.75, rounded to 187. std::max keeps a zero width from
    // dividing by zero.
    m_pRadar->setFixedSize(332, int(std::lround(332.0 * m_iHeight / std::max(1, m_iWidth))));
    generalLayout->addWidget(m_pRadar);
    m_pZoomSlider = new GUI::CSlider(general, tr("Zoom"), QStringLiteral("-"), QStringLiteral("+"));
    m_pZoomSlider->SetResetValue(0);
    m_pZoomSlider->SetSmoothUpdate(true);
    m_pZoomSlider->setToolTip(GUI::KitTooltip(tr("tooltip Stencil Window Zoom")));
    generalLayout->addWidget(m_pZoomSlider);
    generalLayout->addSpacing(GUI::AdjustHeight(20));
    auto* variationRow = new QHBoxLayout();
    m_pVariationButton = IconButton(new QPushButton(general), "StencilShowVariation", 34, 34,
                                    tr("tooltip Stencil Window Show Variation"));
    m_pVariationButton->setCheckable(true);
    variationRow->addWidget(m_pVariationButton);
    m_pIntensitySlider = new HDRSlider(general, QString(), QStringLiteral("-"), QStringLiteral("+"), QString(), 0,
                                       100, 5, 1, true, QLatin1String(kSliderStyle));
    m_pIntensitySlider->SetValueVisible(false);
    m_pIntensitySlider->SetCenterValueFloat(fDEFAULT_VARIATION_INTENSITY);
    m_pIntensitySlider->setFixedWidth(264);
    m_pIntensitySlider->setToolTip(GUI::KitTooltip(tr("tooltip Stencil Window Variation Intensity")));
    variationRow->addWidget(m_pIntensitySlider);
    generalLayout->addLayout(variationRow);
    generalLayout->addSpacing(GUI::AdjustHeight(4));
    auto* switchRow = new QHBoxLayout();
    m_pStencilsOnButton = IconButton(new QPushButton(general), "StencilActive", 106, 34,
                                     tr("tooltip Stencil Window Stencil Active"));
    m_pStencilsOnButton->setCheckable(true);
    m_pShowSourcesButton = IconButton(new QPushButton(general), "StencilShowSources", 106, 34,
                                      tr("tooltip Stencil Window Show Sources"));
    m_pShowSourcesButton->setCheckable(true);
    switchRow->addWidget(m_pStencilsOnButton);
    switchRow->addWidget(m_pShowSourcesButton);
    generalLayout->addLayout(switchRow);
    column->addWidget(general);

    m_pStencilGroup = new GUI::COpacityGroupBox(this);
    m_pStencilGroup->setFixedWidth(kColumnWidth);
    auto* stencilLayout = new QVBoxLayout(m_pStencilGroup);
    auto* newRow = new QHBoxLayout();
    m_pNewButton = new GUI::COpacityPushButton(m_pStencilGroup);
    IconButton(m_pNewButton, "StencilNew", 34, 34, tr("tooltip Stencil Window New Stencil"));
    m_pNewButton->setCheckable(true);
    newRow->addWidget(m_pNewButton);
    // Resetting the slider returns it to a default stencil's radius, expressed as a percentage.
    m_pNewSizeSlider = SizeSlider(m_pStencilGroup, tr("Größe"), 264, tr("tooltip Stencil Window New Stencil Size"),
                                  SStencilData::RadiusRelToPercent(SStencilData().fRadiusRel));
    m_pNewSizeSlider->setObjectName(QStringLiteral("newSizeSlider"));
    newRow->addWidget(m_pNewSizeSlider);
    stencilLayout->addLayout(newRow);
    auto* allRow = new QHBoxLayout();
    m_pRecalcAllButton = new GUI::COpacityPushButton(m_pStencilGroup);
    IconButton(m_pRecalcAllButton, "StencilRecalcAll", 106, 34, tr("tooltip Stencil Window Recalc All"));
    m_pDeleteAllButton = new GUI::COpacityPushButton(m_pStencilGroup);
    IconButton(m_pDeleteAllButton, "StencilDeleteAll", 106, 34, tr("tooltip Stencil Window Delete All"));
    allRow->addWidget(m_pRecalcAllButton);
    allRow->addWidget(m_pDeleteAllButton);
    stencilLayout->addLayout(allRow);
    column->addWidget(m_pStencilGroup);

    m_pSelectedGroup = new GUI::COpacityGroupBox(this);
    m_pSelectedGroup->setTitle(tr("Selektierter Bereich"));
    m_pSelectedGroup->setFixedWidth(kColumnWidth);
    auto* selectedLayout = new QVBoxLayout(m_pSelectedGroup);
    m_pSizeSlider = SizeSlider(m_pSelectedGroup, tr("Größe"), 332, tr("tooltip Stencil Window Stencil Size"),
                               SStencilData::RadiusRelToPercent(SStencilData().fRadiusRel));
    m_pSizeSlider->setObjectName(QStringLiteral("sizeSlider"));
    selectedLayout->addWidget(m_pSizeSlider);
    auto* selectedRow = new QHBoxLayout();
    m_pBestMatchButton = new GUI::COpacityPushButton(m_pSelectedGroup);
    IconButton(m_pBestMatchButton, "StencilBestMatch", 106, 34, tr("tooltip Stencil Window Best Match"));
    m_pDeleteButton = new GUI::COpacityPushButton(m_pSelectedGroup);
    IconButton(m_pDeleteButton, "StencilDelete", 106, 34, tr("tooltip Stencil Window Delete"));
    selectedRow->addWidget(m_pBestMatchButton);
    selectedRow->addWidget(m_pDeleteButton);
    selectedLayout->addLayout(selectedRow);
    column->addWidget(m_pSelectedGroup);
    column->addStretch(1);

    auto* frame = new GUI::CGlobalSectionFrame(this);
    frame->setFixedWidth(kColumnWidth);
    auto* frameLayout = new QVBoxLayout(frame);
    m_pFinishButton = new QPushButton(tr("Beenden"), frame);
    m_pFinishButton->setObjectName(QStringLiteral("finishButton"));
    m_pFinishButton->setFixedSize(332, 34);
    m_pFinishButton->setToolTip(GUI::KitTooltip(tr("tooltip Stencil Window Finish")));
    frameLayout->addWidget(m_pFinishButton);
    column->addWidget(frame);

    // Radar clicks and wheel turns go straight to the view, which keeps the zoom state.
    connect(m_pRadar, &CStencilPainterRadarLabel::SigSetZoomCenter, m_pView, &CStencilLabel::OnSetZoomCenter);
    connect(m_pRadar, &CStencilPainterRadarLabel::SigWheel, m_pView, &CStencilLabel::OnWheel);
    connect(m_pZoomSlider, &GUI::CSlider::SigValueChanged, this, &CStencilPainter::OnZoomUpdated);
    connect(m_pVariationButton, &QPushButton::toggled, this, &CStencilPainter::OnEnableVariation);
    connect(m_pIntensitySlider, &HDRSlider::valueUpdated, this, &CStencilPainter::OnVariationIntensityUpdated);
    connect(m_pStencilsOnButton, &QPushButton::toggled, this, &CStencilPainter::OnEnableStencils);
    connect(m_pShowSourcesButton, &QPushButton::toggled, this, &CStencilPainter::OnShowSources);
    connect(m_pNewButton, &QPushButton::toggled, this, &CStencilPainter::OnNewStencil);
    connect(m_pNewSizeSlider, &GUI::CSlider::SigValueChanged, this, &CStencilPainter::OnNewSizeUpdated);
    connect(m_pRecalcAllButton, &QPushButton::clicked, this, &CStencilPainter::OnRecalcAll);
    connect(m_pDeleteAllButton, &QPushButton::clicked, this, &CStencilPainter::OnDeleteAll);
    connect(m_pSizeSlider, &GUI::CSlider::SigValueChanged, this, &CStencilPainter::OnSizeUpdated);
    connect(m_pSizeSlider, &GUI::CSlider::SigControlFinished, this, &CStencilPainter::OnSizeUpdateFinished);
    connect(m_pBestMatchButton, &QPushButton::clicked, this, &CStencilPainter::OnBestMatch);
    connect(m_pDeleteButton, &QPushButton::clicked, this, &CStencilPainter::OnDeleteSelected);
    connect(m_pFinishButton, &QPushButton::clicked, this, &CStencilPainter::OnFinish);
    connect(m_pView, &CStencilLabel::SigUpdate, this, &CStencilPainter::OnUpdate);
    // A direct connection runs the slot inside the view's emit, so m_bNewStencil and the new
    // button are already updated when the emit returns.
    connect(m_pView, &CStencilLabel::SigSetNewStencil, this, &CStencilPainter::OnSetNewStencil, Qt::DirectConnection);
    connect(m_pView, &CStencilLabel::SigToggleBestMatch, this, &CStencilPainter::OnToggleBestMatch);
    // Also direct: the rebuild flag is set before the view asks for a pixmap again.
    connect(m_pView, &CStencilLabel::SigCreatePixmap, this, &CStencilPainter::OnCreatePixmap, Qt::DirectConnection);
}

// ---- showing ------------------------------------------------------------------------------

bool CStencilPainter::CreateResources(int width, int height)
{
    // Frees first, so a repeated call never keeps the pixmaps of an earlier picture.
    FreeResources();
    try {
        // Both buffers take the picture's size. If either allocation throws, everything is freed
        // again and Show gives up.
        m_WorkBuffer.tCreate(Helper::CSize(width, height));
        m_DisplayBuffer.tCreate(Helper::CSize(width, height));
    } catch (const std::exception&) {
        FreeResources();
        return false;
    }
    // Creator 0 holds the edited picture and creator 1 the plain one, as RebuildPixmaps fills
    // them.
    m_pPixmaps[0] = std::make_unique<HDRPixmapCreator>();
    m_pPixmaps[1] = std::make_unique<HDRPixmapCreator>();
    m_bResources = true;
    // Makes the first GetPixmap build both pixmaps.
    m_bRecreatePixmaps = true;
    return true;
}

void CStencilPainter::FreeResources()
{
    m_pPixmaps[0].reset();
    m_pPixmaps[1].reset();
    m_bResources = false;
    m_Picture.Reset();
}

bool CStencilPainter::Show(unsigned short* picture, int width, int height)
{
    // A null picture or a size of zero or less is refused before anything is allocated.
    if (!picture || width <= 0 || height <= 0)
        return false;
    if (!CreateResources(width, height))
        return false;
    // RebuildPixmaps later reads width * height * 3 16-bit values from this picture, so the buffer
    // must hold that many.
    m_Picture.Set(picture, Helper::CSize(width, height));
    // Runs the modal dialog. The buffers and pixmaps are freed as soon as it returns, whatever the
    // result.
    const int result = GUI::CDialog::Show();
    FreeResources();
    // Only a close reported as eCONTROLLED_CLOSED counts as failure. Every other dialog result
    // returns true.
    const bool ok = result != GUI::CDialog::eCONTROLLED_CLOSED;
    std::printf("CStencilPainter::Show() -> Return value: %d\n", ok ? 1 : 0);
    std::fflush(stdout);
    return ok;
}

void CStencilPainter::showEvent(QShowEvent* event)
{
    GUI::CDialog::showEvent(event);
    // The view is updated before its initial zoom is set. The zoom slider's reset value is then
    // taken from that zoom, so a reset returns to the opening view.
    Reset();
    m_pView->Update();
    m_pView->SetInitialZoom();
    m_pZoomSlider->SetResetValueFloat(m_pView->GetZoomStrengthRel());
    Update();
    setFocus(Qt::OtherFocusReason);
}

void CStencilPainter::enterEvent(QEnterEvent*)
{
    // m_bMouseInside gates the shortcuts of kinds 1 and 2; Update reaches UpdateShortcuts through
    // UpdateControls.
    m_bMouseInside = true;
    Update();
}

void CStencilPainter::leaveEvent(QEvent*)
{
    // Leaving into a child widget does not count.
    if (!geometry().contains(QCursor::pos())) {
        m_bMouseInside = false;
        Update();
    }
}

// ---- pixmaps ------------------------------------------------------------------------------

void CStencilPainter::RebuildPixmaps()
{
    // Three 16-bit channels per pixel; a 4 x 2 picture gives 24 values. Computing in size_t keeps
    // large pictures from overflowing an int.
    const int w = m_Picture.size.width(), h = m_Picture.size.height();
    const size_t values = size_t(w) * size_t(h) * 3;
    unsigned short* work = m_WorkBuffer.GetData();
    // Each pass starts from a fresh copy of the source. Pass 0 gets the stencils and the
    // variation, while pass 1 stays the plain picture.
    for (int index = 0; index < 2; ++index) {
        std::copy(m_Picture.data, m_Picture.data + values, work);
        if (index == 0) {
            // Stencils are copied whether or not the guard was acquired. The variation is applied
            // only when both the switch is on and the guard was acquired.
            RZ_LaunchGuard guard;
            if (m_bStencilsOn) {
                const SStencilRawData& raw = GetStencilRawData();
                // Each stencil copies its circle from its source position in the original picture
                // to its destination position in the work buffer, using the view's raw arrays.
                RZ_UI_StencilCopyAll(int(raw.uiCount), raw.fDstX, raw.fDstY, raw.fRadius, raw.fSrcX, raw.fSrcY, w, h,
                                     work, m_Picture.data);
            }
            if (m_bVariation && guard.acquired())
                RZ_UI_StencilCalcVariationToBuffer(w, h, work, work, m_fVariationIntensity);
        }
        RZ_UI_ConvertRGB48toARGB8888(w, h, work, m_DisplayBuffer.GetData());
        // The QImage only wraps m_DisplayBuffer, with a stride of 4 bytes per pixel. The next pass
        // overwrites that buffer after Create has been called.
        QImage image(reinterpret_cast<const uchar*>(m_DisplayBuffer.GetData()), w, h, w * 4, QImage::Format_ARGB32);
        m_pPixmaps[index]->Create(&image);
    }
}

QPixmap CStencilPainter::GetPixmap(int index)
{
    // Only indices 0 and 1 exist. Without resources or a valid picture, an empty pixmap is
    // returned.
    if (index < 0 || index > 1 || !m_bResources || !m_Picture.IsValid())
        return QPixmap();
    // Both pixmaps are rebuilt together, either when the flag is set or when the requested one is
    // still null. After that the flag is cleared.
    if (m_bRecreatePixmaps || m_pPixmaps[index]->m_Pixmap.isNull()) {
        RebuildPixmaps();
        m_bRecreatePixmaps = false;
    }
    return m_pPixmaps[index]->m_Pixmap;
}

QRectF CStencilPainter::GetZoomRect() const
{
    return m_pView->GetZoomRect();
}

// ---- state --------------------------------------------------------------------------------

void CStencilPainter::Update()
{
    m_pView->Update();
    m_pRadar->Update();
    UpdateControls();
}

void CStencilPainter::Clear()
{
    m_pView->Clear();
    // Returns every setting to its default: no variation, stencils on, sources hidden, and a new
    // stencil of default size.
    m_fVariationIntensity = fDEFAULT_VARIATION_INTENSITY;
    m_NewStencil.Reset();
    m_bVariation = false;
    m_bStencilsOn = true;
    m_bShowSources = false;
    // QSignalBlocker stops the toggled slots from firing, so the flags set above are kept and no
    // Update runs for each button.
    for (auto [button, on] : {std::pair{m_pVariationButton, false}, {m_pStencilsOnButton, true},
                              {m_pShowSourcesButton, false}}) {
        const QSignalBlocker block(button);
        button->setChecked(on);
    }
    m_pIntensitySlider->SetValueFloat(m_fVariationIntensity);
    Reset();
}

void CStencilPainter::Reset()
{
    m_pView->Reset();
    // Forces a rebuild and leaves new-stencil mode without emitting toggled.
    m_bRecreatePixmaps = true;
    m_bNewStencil = false;
    const QSignalBlocker block(m_pNewButton);
    m_pNewButton->setChecked(false);
}

unsigned CStencilPainter::GetNumStencils() const
{
    return m_pView->GetNumStencils();
}

SStencilData CStencilPainter::GetStencilData(unsigned index) const
{
    return m_pView->GetStencilData(index);
}

void CStencilPainter::SetStencilData(unsigned index, const SStencilData& data)
{
    m_pView->SetStencilData(index, data);
}

const SStencilRawData& CStencilPainter::GetStencilRawData()
{
    return m_pView->GetStencilRawData();
}

void CStencilPainter::UpdateControls()
{
    const unsigned n = GetNumStencils();
    const bool editing = m_pView->IsStencilEditEnabled();
    bool adding = false;
    // While stencil editing is off, every editing control is shown at opacity 0.25 and disabled.
    float opacity = 0.25f;
    const unsigned selected = m_pView->SelectedIdx();
    if (editing) {
        // A new stencil may only be added while the count is below STENCIL_MAX.
        adding = n < unsigned(STENCIL_MAX);
        opacity = 1.0f;
        m_pNewSizeSlider->SetEnabled(m_bNewStencil);
        // While a new stencil is being placed, or when nothing is selected, the controls for the
        // selected stencil are disabled.
        if (m_bNewStencil || selected == CStencilLabel::uiNONE) {
            m_pSizeSlider->SetEnabled(false);
            m_pDeleteButton->setEnabled(false);
            m_pBestMatchButton->setEnabled(false);
        } else {
            const SStencilData data = m_pView->GetStencilData(selected);
            // The size slider follows the selected stencil's radius, converted to a percentage.
            m_pSizeSlider->SetValueFloat(SStencilData::RadiusRelToPercent(data.fRadiusRel), true);
            m_pSizeSlider->SetEnabled(true);
            m_pDeleteButton->setEnabled(true);
            // Best match stays disabled while the stencil already has bFindBestMatch set.
            m_pBestMatchButton->setEnabled(!data.bFindBestMatch);
        }
    } else {
        m_pSizeSlider->SetEnabled(false);
        m_pDeleteButton->setEnabled(false);
        m_pBestMatchButton->setEnabled(false);
        m_pNewSizeSlider->SetEnabled(false);
    }
    m_pZoomSlider->SetValueFloat(m_pView->GetZoomStrengthRel(), true);
    m_pStencilGroup->SetOpacity(opacity);
    m_pSelectedGroup->SetOpacity(opacity);
    for (GUI::COpacityPushButton* b : {m_pNewButton, m_pBestMatchButton, m_pDeleteButton, m_pRecalcAllButton,
                                       m_pDeleteAllButton})
        b->SetOpacity(opacity);
    m_pNewSizeSlider->SetOpacity(opacity);
    m_pSizeSlider->SetOpacity(opacity);
    m_pIntensitySlider->setEnabled(m_bVariation);
    // The title ends with the count and the limit. For example, three stencils with a STENCIL_MAX
    // of 16 show "( 3/16 )".
    m_pStencilGroup->setTitle(tr("Korrektureinheiten") + QStringLiteral("  ") +
                              QString::asprintf("( %i/%i )", int(n), STENCIL_MAX));
    m_pNewSizeSlider->SetValueFloat(SStencilData::RadiusRelToPercent(m_NewStencil.fRadiusRel), true);
    m_pNewButton->setEnabled(adding);
    m_pRecalcAllButton->setEnabled(n > 0);
    m_pDeleteAllButton->setEnabled(n > 0);
    // Runs last, so the shortcut gating follows the editing state read above.
    UpdateShortcuts();
}

// ---- shortcuts ----------------------------------------------------------------------------

void CStencilPainter::CreateShortcuts(CShortcutHelper* helper)
{
    // Shortcuts are created only once, and a null helper does nothing.
    if (!helper || m_bShortcutsCreated)
        return;
    helper->SetCategory(QStringLiteral("StencilPainter"));
    // Each shortcut starts blocked and is tagged with a kind that UpdateShortcuts uses to open it.
    // A null shortcut from the helper is skipped.
    auto add = [&](const char* key, CShortcutHelper::EModifier modifier, int kind, auto&& action,
                   bool repeat = true) {
        QShortcut* shortcut = helper->CreateShortcut(this, QLatin1String(key), modifier);
        if (!shortcut)
            return;
        shortcut->setAutoRepeat(repeat);
        shortcut->blockSignals(true);
        connect(shortcut, &QShortcut::activated, this, action);
        m_Shortcuts.push_back({shortcut, kind});
    };
    using M = CShortcutHelper::EModifier;
    add("zoomIn", M::eNone, 0, [this] { m_pView->OnZoomIn(); });
    add("zoomOut", M::eNone, 0, [this] { m_pView->OnZoomOut(); });
    add("enableStencils", M::eNone, 1, [this] { m_pStencilsOnButton->click(); });
    add("newStencil", M::eNone, 2, [this] { m_pNewButton->click(); });
    add("deleteSelected", M::eNone, 2, [this] { m_pDeleteButton->click(); });
    add("sizePlus", M::eNone, 2, [this] { OnSizePlus(); });
    add("sizeMinus", M::eNone, 2, [this] { OnSizeMinus(); });
    add("selectPrevious", M::eNone, 2, [this] { OnSelectOther(0); });
    add("selectNext", M::eNone, 2, [this] { OnSelectOther(1); });
    // Twelve move shortcuts are created, with idx = 4 * modifier + direction. For example, Shift
    // with moveUp gives 4 * 1 + 2 = 6. Key repeat is off for them.
    const char* const moves[] = {"moveLeft", "moveRight", "moveUp", "moveDown"};
    const M modifiers[] = {M::eNone, M::eShift, M::eCtrl};
    for (int m = 0; m < 3; ++m)
        for (int d = 0; d < 4; ++d) {
            const int idx = 4 * m + d;
            add(moves[d], modifiers[m], 2, [this, idx] { OnMoveStencil(idx); }, false);
        }
    m_bShortcutsCreated = true;
    UpdateShortcuts();
}

void CStencilPainter::UpdateShortcuts()
{
    const bool editing = m_pView->IsStencilEditEnabled();
    for (const SShortcut& s : m_Shortcuts) {
        // Kind 0 (zoom) always fires. Kind 1 fires only while the mouse is inside. Kind 2 fires
        // only while the mouse is inside and editing is on.
        const bool open = s.kind == 0 || (s.kind == 1 && m_bMouseInside) || (s.kind == 2 && m_bMouseInside && editing);
        s.shortcut->blockSignals(!open);
    }
}

// ---- slots --------------------------------------------------------------------------------

void CStencilPainter::OnUpdate()
{
    Update();
}

void CStencilPainter::OnCreatePixmap()
{
    m_bRecreatePixmaps = true;
}

void CStencilPainter::OnSetNewStencil(bool bState)
{
    m_bNewStencil = bState;
    // This setChecked is not blocked. A change of state emits toggled and reaches OnNewStencil,
    // which deselects when it turns on and calls Update.
    m_pNewButton->setChecked(bState);
}

void CStencilPainter::OnNewStencil(bool b)
{
    // Starting a new stencil clears the selection, which disables the selected-stencil controls.
    if (b)
        m_pView->Deselect();
    m_bNewStencil = b;
    Update();
}

void CStencilPainter::OnNewSizeUpdated()
{
    m_NewStencil.fRadiusRel = SStencilData::PercentToRadiusRel(m_pNewSizeSlider->GetValueFloat());
    Update();
}

// Writes the slider's radius into the selected stencil and marks it for a best-match search.
// OnSizeUpdated passes false while the slider moves, and OnSizeUpdateFinished passes true once the
// control is released, which also runs UpdateStencilData.
void CStencilPainter::SetSelectedRadius(bool search)
{
    const unsigned selected = m_pView->SelectedIdx();
    if (selected != CStencilLabel::uiNONE) {
        CStencil* s = m_pView->Stencil(selected);
        s->Data().fRadiusRel = SStencilData::PercentToRadiusRel(m_pSizeSlider->GetValueFloat());
        s->Data().bFindBestMatch = true;
        if (search)
            m_pView->UpdateStencilData(selected, true);
        m_bRecreatePixmaps = true;
    }
    Update();
}

void CStencilPainter::OnSizeUpdated()
{
    SetSelectedRadius(false);
}

void CStencilPainter::OnSizeUpdateFinished()
{
    SetSelectedRadius(true);
}

void CStencilPainter::OnBestMatch()
{
    const unsigned selected = m_pView->SelectedIdx();
    if (selected != CStencilLabel::uiNONE) {
        // Marks the stencil and recalculates its data at once.
        m_pView->Stencil(selected)->Data().bFindBestMatch = true;
        m_pView->UpdateStencilData(selected, false);
    }
    Update();
}

void CStencilPainter::OnToggleBestMatch()
{
    const unsigned selected = m_pView->SelectedIdx();
    if (selected != CStencilLabel::uiNONE) {
        SStencilData& data = m_pView->Stencil(selected)->Data();
        data.bFindBestMatch = !data.bFindBestMatch;
        // Turning the search off only clears the flag. Turning it on also recalculates the
        // stencil.
        if (data.bFindBestMatch)
            m_pView->UpdateStencilData(selected, false);
    }
    Update();
}

void CStencilPainter::OnMoveStencil(int iIdx)
{
    // Valid indices are 0..11: three step sizes times four directions.
    if (iIdx < 0 || iIdx > 11)
        return;
    static const int steps[3] = {1, 5, 10};
    static const QPointF directions[4] = {QPointF(-1, 0), QPointF(1, 0), QPointF(0, -1), QPointF(0, 1)};
    // For example, idx 6 takes directions[6 % 4] = (0, -1) and steps[6 / 4] = 5, so the selection
    // moves 5 up.
    m_pView->MoveSelected(directions[iIdx % 4] * steps[iIdx / 4]);
    m_bRecreatePixmaps = true;
    Update();
}

void CStencilPainter::OnSelectOther(int iMode)
{
    // A mode of 0 passes false and any other mode passes true; selectPrevious sends 0 and
    // selectNext sends 1.
    m_pView->SelectOther(m_pView->SelectedIdx(), iMode != 0);
    Update();
}

void CStencilPainter::OnSizePlus()
{
    // Steps both size sliders, the one for new stencils and the one for the selected stencil, by
    // one single step.
    m_pNewSizeSlider->TriggerAction(QAbstractSlider::SliderSingleStepAdd);
    m_pSizeSlider->TriggerAction(QAbstractSlider::SliderSingleStepAdd);
}

void CStencilPainter::OnSizeMinus()
{
    m_pNewSizeSlider->TriggerAction(QAbstractSlider::SliderSingleStepSub);
    m_pSizeSlider->TriggerAction(QAbstractSlider::SliderSingleStepSub);
}

void CStencilPainter::OnEnableVariation(bool b)
{
    m_bVariation = b;
    // Each display switch only sets the rebuild flag. The pixmaps are rebuilt on the next
    // GetPixmap.
    m_bRecreatePixmaps = true;
    Update();
}

void CStencilPainter::OnEnableStencils(bool b)
{
    m_bStencilsOn = b;
    m_bRecreatePixmaps = true;
    Update();
}

void CStencilPainter::OnShowSources(bool b)
{
    m_bShowSources = b;
    m_bRecreatePixmaps = true;
    Update();
}

void CStencilPainter::OnVariationIntensityUpdated()
{
    m_fVariationIntensity = m_pIntensitySlider->GetValueFloat();
    m_bRecreatePixmaps = true;
    Update();
}

void CStencilPainter::OnZoomUpdated()
{
    // The zoom lives in the view. UpdateControls later writes it back to the slider.
    m_pView->SetZoomStrengthRel(m_pZoomSlider->GetValueFloat());
    Update();
}

void CStencilPainter::OnDeleteSelected()
{
    // Asks only after the widget kit's safety query. The last argument passes whether safety
    // queries are on in the options.
    if (!GUI::SecurityQuery(this, tr("Korrektur löschen"), tr("Soll die ausgewählte Korrektur wirklich gelöscht werden?"),
                            tr("Ja"), tr("Nein"), GUI::SafetyQueriesOn()))
        return;
    m_pView->DeleteSelected();
    Update();
}

void CStencilPainter::OnDeleteAll()
{
    if (!GUI::SecurityQuery(this, tr("Alle Korrekturen löschen"), tr("Sollen alle Korrekturen wirklich gelöscht werden?"),
                            tr("Ja"), tr("Nein"), GUI::SafetyQueriesOn()))
        return;
    // Deleting all empties the view's stencils, and the pixmaps must then be rebuilt without them.
    m_pView->Clear();
    m_bRecreatePixmaps = true;
    Update();
}

void CStencilPainter::OnRecalcAll()
{
    const unsigned n = GetNumStencils();
    if (n > 0) {
        HDRProgressThread scope(1, 0);
        HDRProgressThread::OpenCategory(kProgressCategory, false);
        HDRProgressThread::SetTitle(Tr("ProgressWindowTitle", "Neuberechnung"));
        const double start = RZ_UI_GetActualTime();
        unsigned done = 0;
        // Every slot up to STENCIL_MAX is tried, and UpdateStencilData's return value counts the
        // recalculated ones. Progress is done / n; with two of four done, it reports 0.5.
        for (unsigned slot = 0; slot < unsigned(STENCIL_MAX); ++slot) {
            if (m_pView->UpdateStencilData(slot, false))
                ++done;
            HDRProgressThread::AddMessage(kProgressCategory, float(done) / float(n));
        }
        std::printf("OnRecalcAll: %f ms\n", RZ_UI_CalcTimeDifference(start));
        std::fflush(stdout);
        // Waits 250 ms before the progress scope ends at the close of the block.
        QThread::msleep(250);
    }
    Update();
}

void CStencilPainter::OnFinish()
{
    // Accepting ends the modal run in Show, which then frees the buffers.
    accept();
}
