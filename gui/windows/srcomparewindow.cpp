/*
 * Builds a modal dialog that compares an original image with a processed one, with a top bar of
 * display-mode, radar and zoom buttons, a row of captions, the image view and accept/discard
 * buttons. CSRCompareRequest fills an RZ_SRCOMPARE_DATA record from a host's two buffers.
 * CSRCompareWindow::Show copies such a record into m_Data, initialises the top bar and the image,
 * runs the dialog and returns its result. The top bar's slots keep their state in the bar and emit
 * SigUpdate with flags; the window passes these first to the image and then back to the bar, which
 * resynchronises its buttons. A display-mode change also relabels the captions through
 * SigDisplayModeChanged.
 */
#include "gui/windows/srcomparewindow.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QFont>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QShortcut>
#include <QShowEvent>
#include <QSpacerItem>

#include <cstring>

#include "gui/kit/GUI_widgetbase.h"
#include "gui/kit/shortcutshelper.h"
#include "gui/views/srcompareimage.h"
#include "kit/helpermath.h"
#include "runtime/themeicon.h"
#include "runtime/translate.h"

namespace
{

// A record with null pointers and zero numbers.
RZ_SRCOMPARE_DATA EmptyRecord()
{
    RZ_SRCOMPARE_DATA data;
    // Every pointer becomes null and every number zero, which is what the title and caption
    // fallbacks test for.
    std::memset(&data, 0, sizeof(data));
    return data;
}

QString FromWide(const wchar_t* text)
{
    return QString::fromWCharArray(text);
}

// The 1 x 1 spacer that pushes a row's controls to the centre or the right end.
QSpacerItem* Spacer()
{
    // MinimumExpanding across lets the spacers absorb spare width, centring or right-aligning the
    // row's controls.
    return new QSpacerItem(1, 1, QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
}

QPushButton* IconButton(QWidget* parent, const char* icon, const QSize& size, const QString& tooltip)
{
    auto* button = new QPushButton(parent);
    button->setFixedSize(size);
    button->setIcon(NevkoThemeIcon(QString::fromLatin1(icon)));
    // Every button built here is checkable, including the radar and zoom toggles.
    button->setCheckable(true);
    button->setChecked(false);
    button->setEnabled(true);
    button->setToolTip(GUI::KitTooltip(tooltip));
    return button;
}

void Log(const char* method, const QString& value)
{
    GUI::KitLog(QString::fromLatin1(method) + QStringLiteral(" -> ") + value);
}

}  // namespace

// ---------------------------------------------------------------------------------------
// Compare request
// ---------------------------------------------------------------------------------------

CSRCompareRequest::CSRCompareRequest(ISRCompareHost* host) : m_Data(EmptyRecord())
{
    m_sTitle = Tr("CSRCompareRequest", "Vergleichsansicht").toStdWString();
    // m_Data.title points into m_sTitle, so the record is only usable while this request lives and
    // m_sTitle is unchanged.
    m_Data.title = m_sTitle.c_str();
    if (host) {
        // Width and height are zeroed before each call and kept only if a buffer came back. A null
        // processed buffer gives 0 x 0, whatever the host wrote.
        int w = 0, h = 0;
        m_Data.original = host->GetActualHDRBuffer(&w, &h);
        m_Data.originalwidth = m_Data.original ? w : 0;
        m_Data.originalheight = m_Data.original ? h : 0;
        w = h = 0;
        m_Data.processed = host->GetActualPPBuffer(&w, &h);
        m_Data.processedwidth = m_Data.processed ? w : 0;
        m_Data.processedheight = m_Data.processed ? h : 0;
    }
    // No split, with the start position in the centre of both axes.
    m_Data.split = 0;
    m_Data.startx = 0.5f;
    m_Data.starty = 0.5f;
}

// ---------------------------------------------------------------------------------------
// Top controls
// ---------------------------------------------------------------------------------------

CSuRe_TopControls::CSuRe_TopControls(CSRCompareWindow* window)
    : GUI::CGlobalSectionFrame(window), m_pWindow(window)
{
    // State is reset before any button exists; Update later checks the buttons to match it.
    Reset();
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Maximum);
    m_pLayout = new QHBoxLayout(this);
    m_pLayout->addItem(Spacer());
    CreateDisplayModeControls(m_pLayout);
    m_pLayout->addItem(Spacer());
}

void CSuRe_TopControls::Reset()
{
    m_iDisplayMode = eSplitOriginalLeft;
    m_iInterpolation = 0;
    m_iZoomMode = 0;
    m_bRadar = true;
    m_bZoom = false;
}

int CSuRe_TopControls::GetDisplayModeType(int mode)
{
    // Side-by-side modes are type 1 and every other mode is type 0; a change of type calls for new
    // placement.
    return (mode == eSideProcessedLeft || mode == eSideOriginalLeft) ? 1 : 0;
}

void CSuRe_TopControls::CreateDisplayModeControls(QBoxLayout* layout)
{
    static const char* const kTooltips[4] = {
        QT_TRANSLATE_NOOP("CSuRe_TopControls", "tooltip Super Resolution Compare Window Display Mode0"),
        QT_TRANSLATE_NOOP("CSuRe_TopControls", "tooltip Super Resolution Compare Window Display Mode1"),
        QT_TRANSLATE_NOOP("CSuRe_TopControls", "tooltip Super Resolution Compare Window Display Mode2"),
        QT_TRANSLATE_NOOP("CSuRe_TopControls", "tooltip Super Resolution Compare Window Display Mode3"),
    };
    static const char* const kIcons[4] = {"SRCompare_DisplayType_0", "SRCompare_DisplayType_1",
                                          "SRCompare_DisplayType_2", "SRCompare_DisplayType_3"};
    m_pDisplayModeGroup = new QButtonGroup(this);
    m_pDisplayModeGroup->setExclusive(true);
    connect(m_pDisplayModeGroup, &QButtonGroup::idPressed, this, &CSuRe_TopControls::OnDisplayModeChanged);
    // Lays the buttons out in the order 1, 0, 3, 2, while each keeps its own id. The 10-pixel gap
    // before id 3 separates the two pairs.
    for (int id : {1, 0, 3, 2}) {
        if (id == 3)
            layout->addSpacing(10);
        QPushButton* button = IconButton(this, kIcons[id], QSize(50, 34), tr(kTooltips[id]));
        layout->addWidget(button);
        m_pDisplayModeGroup->addButton(button, id);
    }
    // Two spacings add up to a 60-pixel gap before the radar button.
    layout->addSpacing(50);
    layout->addSpacing(10);

    m_pRadarButton = IconButton(this, "SRCompare_Radar", QSize(34, 34),
                                tr("tooltip Super Resolution Compare Window Radar"));
    layout->addWidget(m_pRadarButton);
    connect(m_pRadarButton, &QPushButton::toggled, this, &CSuRe_TopControls::OnRadarEnabled);
    layout->addSpacing(10);

    m_pZoomButton = IconButton(this, "SRCompare_Zoom", QSize(34, 34),
                               tr("tooltip Super Resolution Compare Window Zoom"));
    layout->addWidget(m_pZoomButton);
    connect(m_pZoomButton, &QPushButton::toggled, this, &CSuRe_TopControls::OnZoomEnabled);

    // The zoom-mode buttons are smaller, 24 x 24, and use ids 0 and 1, matching m_iZoomMode.
    m_pZoomModeGroup = new QButtonGroup(this);
    m_pZoomModeGroup->setExclusive(true);
    connect(m_pZoomModeGroup, &QButtonGroup::idPressed, this, &CSuRe_TopControls::OnZoomModeChanged);
    QPushButton* zoomMode0 = IconButton(this, "SRCompare_ZoomMode1", QSize(24, 24),
                                        tr("tooltip Super Resolution Compare Window Zoom Mode0"));
    QPushButton* zoomMode1 = IconButton(this, "SRCompare_ZoomMode2", QSize(24, 24),
                                        tr("tooltip Super Resolution Compare Window Zoom Mode1"));
    layout->addWidget(zoomMode0);
    m_pZoomModeGroup->addButton(zoomMode0, 0);
    layout->addWidget(zoomMode1);
    m_pZoomModeGroup->addButton(zoomMode1, 1);
}

void CSuRe_TopControls::Update(quint32 /*flags*/)
{
    // Signal blockers keep the programmatic state changes in this method from running the toggled
    // slots and emitting SigUpdate again.
    for (QAbstractButton* button : m_pDisplayModeGroup->buttons()) {
        const QSignalBlocker blocker(button);
        button->setChecked(m_pDisplayModeGroup->id(button) == m_iDisplayMode);
    }
    {
        const QSignalBlocker blocker(m_pRadarButton);
        // Enabled only when the image view exists and reports that a radar is needed.
        m_pRadarButton->setEnabled(m_pWindow->m_pImage && m_pWindow->m_pImage->m_bRadarNeeded);
        m_pRadarButton->setChecked(m_bRadar);
    }
    {
        const QSignalBlocker blocker(m_pZoomButton);
        m_pZoomButton->setEnabled(true);
        m_pZoomButton->setChecked(m_bZoom);
        m_pZoomButton->setVisible(true);
    }
    for (QAbstractButton* button : m_pZoomModeGroup->buttons()) {
        const QSignalBlocker blocker(button);
        // Zoom modes can be chosen only while zoom is on.
        button->setEnabled(m_bZoom);
        button->setChecked(m_pZoomModeGroup->id(button) == m_iZoomMode);
        button->setVisible(true);
    }
}

void CSuRe_TopControls::CreateShortcuts(CShortcutHelper* helper)
{
    if (!helper)
        return;
    if (QShortcut* shortcut = helper->CreateShortcut(this, QStringLiteral("toggleZoom"), CShortcutHelper::eNone))
        connect(shortcut, &QShortcut::activated, m_pZoomButton, &QPushButton::click);
}

void CSuRe_TopControls::OnDisplayModeChanged(int iDisplayMode)
{
    Log("CSuRe_TopControls::OnDisplayModeChanged()", QString::number(iDisplayMode));
    // A change between split view and side by side places the picture again.
    const quint32 flags = GetDisplayModeType(iDisplayMode) != GetDisplayModeType()
                              ? CSRCompareWindow::eUPDATE_MAIN_VIEW | CSRCompareWindow::eUPDATE_PLACEMENT
                              : CSRCompareWindow::eUPDATE_MAIN_VIEW;
    m_iDisplayMode = iDisplayMode;
    // The captions are relabelled before the image update is requested.
    emit SigDisplayModeChanged();
    emit SigUpdate(flags);
}

void CSuRe_TopControls::OnRadarEnabled(bool bState)
{
    Log("CSuRe_TopControls::OnRadarEnabled()", QString::number(bState ? 1 : 0));
    m_bRadar = bState;
    emit SigUpdate(CSRCompareWindow::eUPDATE_MAIN_VIEW);
}

void CSuRe_TopControls::OnZoomEnabled(bool bState)
{
    Log("CSuRe_TopControls::OnZoomEnabled()", QString::number(bState ? 1 : 0));
    m_bZoom = bState;
    // Turning zoom on resets it and computes it afresh; turning it off needs only a repaint.
    emit SigUpdate(bState ? CSRCompareWindow::eUPDATE_ZOOM_RESET | CSRCompareWindow::eUPDATE_ZOOM
                          : CSRCompareWindow::eUPDATE_REPAINT);
}

void CSuRe_TopControls::OnZoomModeChanged(int iZoomMode)
{
    Log("CSuRe_TopControls::OnZoomModeChanged()", QString::number(iZoomMode));
    // The new mode applies from the next zoom update.
    if (iZoomMode == 0 || iZoomMode == 1)
        m_iZoomMode = iZoomMode;
}

// ---------------------------------------------------------------------------------------
// Info area
// ---------------------------------------------------------------------------------------

CSuRe_InfoAera::CSuRe_InfoAera(CSRCompareWindow* window) : QWidget(window), m_pWindow(window)
{
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Maximum);
    auto* layout = new QHBoxLayout(this);
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(20);
    // Both captions share the same font, alignment and policy, and sit at the bottom of their
    // halves.
    for (QLabel** label : {&m_pLeftLabel, &m_pRightLabel}) {
        *label = new QLabel(QString::fromLatin1(Helper::pcEMPTY), this);
        (*label)->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Maximum);
        (*label)->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
        (*label)->setFont(font);
        layout->addWidget(*label);
    }
}

QString CSuRe_InfoAera::GetOriginalText()
{
    return tr("Compare Window Original Image FAMILY_NEVKO");
}

QString CSuRe_InfoAera::GetResultText()
{
    return tr("Compare Window Processed Image FAMILY_NEVKO");
}

void CSuRe_InfoAera::OnSetInfo()
{
    const RZ_SRCOMPARE_DATA& data = m_pWindow->Data();
    // A null text pointer in the record falls back to the translated default caption.
    const QString original = data.originaltext ? FromWide(data.originaltext) : GetOriginalText();
    const QString processed = data.processedtext ? FromWide(data.processedtext) : GetResultText();
    switch (m_pWindow->m_pTopControls->m_iDisplayMode) {
    case CSuRe_TopControls::eSplitProcessedLeft:
    case CSuRe_TopControls::eSideProcessedLeft:
        m_pLeftLabel->setText(processed);
        m_pRightLabel->setText(original);
        break;
    case CSuRe_TopControls::eSplitOriginalLeft:
    case CSuRe_TopControls::eSideOriginalLeft:
        m_pLeftLabel->setText(original);
        m_pRightLabel->setText(processed);
        break;
    default:
        // Any other display mode leaves both captions empty.
        m_pLeftLabel->setText(QString::fromLatin1(Helper::pcEMPTY));
        m_pRightLabel->setText(QString::fromLatin1(Helper::pcEMPTY));
        break;
    }
}

void CSuRe_InfoAera::showEvent(QShowEvent* event)
{
    QMargins margins = layout()->contentsMargins();
    // A zero bottom margin puts the captions right against the image below them.
    margins.setBottom(0);
    layout()->setContentsMargins(margins);
    OnSetInfo();
    QWidget::showEvent(event);
}

// ---------------------------------------------------------------------------------------
// Page controls
// ---------------------------------------------------------------------------------------

CSuRe_PageControls::CSuRe_PageControls(CSRCompareWindow* window) : QWidget(window)
{
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Maximum);
    auto* layout = new QHBoxLayout(this);
    layout->addItem(Spacer());
    m_pDiscardButton = new QPushButton(GetDiscardText(), this);
    m_pDiscardButton->setFixedSize(212, 34);
    m_pDiscardButton->setToolTip(GetDiscardTooltip());
    // The discard button starts hidden, and nothing in this file shows it.
    m_pDiscardButton->setVisible(false);
    connect(m_pDiscardButton, &QPushButton::clicked, window, &CSRCompareWindow::OnDiscard);
    layout->addWidget(m_pDiscardButton);
    m_pAcceptButton = new QPushButton(GetAcceptText(), this);
    m_pAcceptButton->setFixedSize(212, 34);
    m_pAcceptButton->setToolTip(GetAcceptTooltip());
    connect(m_pAcceptButton, &QPushButton::clicked, window, &CSRCompareWindow::OnAccept);
    layout->addWidget(m_pAcceptButton);
}

QString CSuRe_PageControls::GetAcceptText()
{
    return tr("Compare Window Accept");
}

QString CSuRe_PageControls::GetDiscardText()
{
    return tr("Compare Window Discard");
}

QString CSuRe_PageControls::GetAcceptTooltip()
{
    return GUI::KitTooltip(tr("tooltip Compare Window Accept"));
}

QString CSuRe_PageControls::GetDiscardTooltip()
{
    return GUI::KitTooltip(tr("tooltip Compare Window Discard"));
}

// ---------------------------------------------------------------------------------------
// Window
// ---------------------------------------------------------------------------------------

CSRCompareWindow::CSRCompareWindow(QWidget* parent) : GUI::CDialog(parent), m_Data(EmptyRecord())
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a primary screen the size is computed from 0 x 0.
    m_WindowSize = WindowSize(screen ? screen->geometry().size() : QSize(0, 0));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint);
    setWindowModality(Qt::WindowModal);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // Fixed at 85% of the screen in each direction: 1920 x 1080 gives 1632 x 918.
    setFixedSize(m_WindowSize);
    setWindowOpacity(1.0);

    auto* layout = new QVBoxLayout(this);
    m_pTopControls = new CSuRe_TopControls(this);
    m_pInfoAera = new CSuRe_InfoAera(this);
    m_pImage = new CSuRe_Image(this);
    m_pPageControls = new CSuRe_PageControls(this);
    layout->addWidget(m_pTopControls);
    layout->addWidget(m_pInfoAera);
    layout->addWidget(m_pImage);
    layout->addWidget(m_pPageControls);

    connect(m_pTopControls, &CSuRe_TopControls::SigUpdate, this, &CSRCompareWindow::OnUpdate);
    // Only display-mode changes relabel the captions; other top-bar signals go through OnUpdate.
    connect(m_pTopControls, &CSuRe_TopControls::SigDisplayModeChanged, m_pInfoAera, &CSuRe_InfoAera::OnSetInfo);
    Reset();
}

CSRCompareWindow::~CSRCompareWindow() = default;

QSize CSRCompareWindow::WindowSize(const QSize& screen)
{
    return QSize(static_cast<int>(static_cast<float>(screen.width()) * 0.85f),
                 static_cast<int>(static_cast<float>(screen.height()) * 0.85f));
}

void CSRCompareWindow::Reset()
{
    // Replaces the record with the zeroed one, dropping every pointer from an earlier Show.
    m_Data = EmptyRecord();
}

void CSRCompareWindow::Init(const RZ_SRCOMPARE_DATA& data)
{
    // The title comes from the incoming record, with a fixed text when it is null.
    setWindowTitle(data.title ? FromWide(data.title) : QStringLiteral("Compare view"));
    Reset();
    // The record is copied by value. Its pointers are copied but the buffers are not, so those
    // buffers must outlive the dialog.
    m_Data = data;
}

int CSRCompareWindow::Show(const RZ_SRCOMPARE_DATA& data)
{
    Init(data);
    m_pTopControls->Init();
    m_pImage->Init();
    GUI::KitLog(QStringLiteral("CSRCompareWindow::Show()-> Original: %1 / %2    Zoomed: %3 / %4")
                    .arg(m_Data.originalwidth)
                    .arg(m_Data.originalheight)
                    .arg(m_Data.processedwidth)
                    .arg(m_Data.processedheight));
    // m_pImage->Exit runs once GUI::CDialog::Show returns, and that call's result is passed on
    // unchanged.
    const int result = GUI::CDialog::Show();
    m_pImage->Exit();
    return result;
}

void CSRCompareWindow::CreateShortcuts(CShortcutHelper* helper)
{
    if (!helper)
        return;
    // The category is set before the top bar creates its shortcut.
    helper->SetCategory(QStringLiteral("SRCompareWindow"));
    m_pTopControls->CreateShortcuts(helper);
}

void CSRCompareWindow::Update(quint32 uiUpdateFlags)
{
    // The image is updated before the bar, which reads m_bRadarNeeded from it to enable the radar
    // button.
    m_pImage->Update(uiUpdateFlags);
    m_pTopControls->Update(uiUpdateFlags);
}

void CSRCompareWindow::OnUpdate(quint32 uiUpdateFlags)
{
    Update(uiUpdateFlags);
}

void CSRCompareWindow::OnAccept()
{
    GUI::KitLog(QStringLiteral("CSRCompareWindow::OnAccept()"));
    // accept and reject set the result that Show returns.
    accept();
}

void CSRCompareWindow::OnDiscard()
{
    GUI::KitLog(QStringLiteral("CSRCompareWindow::OnDiscard()"));
    reject();
}

void CSRCompareWindow::showEvent(QShowEvent* event)
{
    adjustSize();
    // The first showing requests placement, start, checkerboard, main-view and radar updates
    // together.
    Update(eUPDATE_PLACEMENT | eUPDATE_AT_START | eUPDATE_CHECKERBOARDS | eUPDATE_MAIN_VIEW | eUPDATE_RADAR);
    GUI::CDialog::showEvent(event);
}
