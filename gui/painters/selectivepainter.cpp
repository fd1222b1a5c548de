/*
 * A fixed-size, window-modal dialog that hosts the selective painter. It sizes itself from the
 * screen, creates the mask and image containers and the painter model built on them, lays out six
 * panels in two columns, and routes the panels' update signals to one Update that passes the flags
 * to all panels. Show runs Init, the modal loop and Exit in that order. Requests from panels and
 * the model go to the optional host, falling back to the base window's defaults or to empty values
 * when there is none.
 */
#include "gui/painters/selectivepainter.h"

#include "gui/kit/shortcutshelper.h"
#include "gui/painters/sepacontrols.h"
#include "gui/painters/sepaimage.h"
#include "gui/painters/sepamaskcontrols.h"
#include "gui/painters/separadar.h"
#include "gui/painters/sepatexturedb.h"
#include "model/sepabuffer.h"
#include "model/sepaimagecontainer.h"
#include "model/sepamaskcontainer.h"
#include "model/sepapainter.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QScreen>
#include <QVBoxLayout>

#include <cstdio>

namespace {

QSize PrimaryScreenSize()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a primary screen the window is sized as if on a 1920 × 1080 screen.
    return screen ? screen->geometry().size() : QSize(1920, 1080);
}

}  // namespace

// The constructor reads the screen size through this pointer, so assigning another function
// changes the size the dialog takes.
QSize (*CSelectivePainter::s_ScreenSize)() = &PrimaryScreenSize;

CSelectivePainter::CSelectivePainter(QWidget* parent, ISelectivePainterHost* host)
    : GUI::CDialog(parent), IProject(), m_pHost(host)
{
    const QSize screen = s_ScreenSize();
    // The cast truncates: were the scale 0.5, a 1920 × 1080 screen would give a 960 × 540 window.
    m_iWidth = static_cast<int>(fWINDOW_SCALE * static_cast<float>(screen.width()));
    m_iHeight = static_cast<int>(fWINDOW_SCALE * static_cast<float>(screen.height()));
    // Only a title and a close button; the size is pinned by setFixedSize below.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::CustomizeWindowHint |
                   Qt::WindowCloseButtonHint);
    setWindowModality(Qt::WindowModal);
    setFixedSize(m_iWidth, m_iHeight);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setWindowTitle(tr("Selective Painter Window"));
    setWindowOpacity(1.0);

    // Registration lets these types travel through queued connections and QVariant.
    qRegisterMetaType<Helper::CRectF>("CRectF");
    qRegisterMetaType<CSePa_MaskDescription>("CSePa_MaskDescription");

    // The containers come first because the painter takes them in its constructor.
    m_pMaskContainer = new CSePa_MaskContainer(this, this);
    m_pImageContainer = new CSePa_ImageContainer(this, this);
    m_pPainter = new CSePa_Painter(this, m_pMaskContainer, m_pImageContainer);
    // Parented to the dialog yet deleted explicitly in the destructor, which Qt allows since
    // deleting a child detaches it from its parent.
    m_pPainter->setParent(this);

    // Paint and central controls stack on the left; main, mask display, mask and page controls on
    // the right.
    auto* columns = new QHBoxLayout(this);
    auto* left = new QVBoxLayout();
    auto* right = new QVBoxLayout();
    columns->addLayout(left, 0);
    columns->addLayout(right, 0);

    m_pPaintControls = new CSePa_PaintControls(this, this);
    m_pColorWheel = new CSePa_ColorWheel(this);
    m_pSelector = new CSePa_Selector(this);
    // The central controls hold the selector and the colour wheel they switch to.
    m_pCentralControls = new CSePa_CentralControls(this, m_pSelector, m_pColorWheel, this);
    left->addWidget(m_pPaintControls, 0);
    left->addWidget(m_pCentralControls, 0);

    CSePa_Image* image = m_pCentralControls->Image();
    // The main controls get the canvas image that the central controls own, so they must be
    // created after them.
    m_pMainControls = new CSePa_MainControls(this, image, this);
    m_pMaskDisplayControls = new CSePa_MaskDisplayControls(this, this);
    m_pMaskControls = new CSePa_MaskControls(this, this);
    m_pPageControls = new CSePa_PageControls(this, this);
    right->addWidget(m_pMainControls, 0);
    right->addWidget(m_pMaskDisplayControls, 0);
    right->addWidget(m_pMaskControls, 0);
    right->addWidget(m_pPageControls, 0);

    // The canvas to radar, radar to canvas and 1:1 connections are made by the main controls.
    connect(m_pMaskContainer, &CSePa_MaskContainer::SigUpdate, this, &CSelectivePainter::OnUpdate);
    connect(m_pPainter, &CSePa_Painter::SigUpdate, this, [this](unsigned int flags) { OnUpdate(flags); });
    connect(m_pPaintControls, &CSePa_PaintControls::SigUpdate, this, &CSelectivePainter::OnUpdate);
    connect(m_pCentralControls, &CSePa_CentralControls::SigUpdate, this, &CSelectivePainter::OnUpdate);
    // Three sources stop painting: the central controls, the painter and the mask controls.
    connect(m_pCentralControls, &CSePa_CentralControls::SigStopPainting, m_pPaintControls,
            &CSePa_PaintControls::OnStopPainting);
    connect(m_pPainter, &CSePa_Painter::SigStopPainting, m_pPaintControls, &CSePa_PaintControls::OnStopPainting);
    connect(m_pMainControls->Radar(), &CSePa_Radar::SigUpdate, this, &CSelectivePainter::OnUpdate);
    connect(m_pMaskDisplayControls, &CSePa_MaskDisplayControls::SigUpdate, this, &CSelectivePainter::OnUpdate);
    connect(m_pMaskControls, &CSePa_MaskControls::SigStopPainting, m_pPaintControls,
            &CSePa_PaintControls::OnStopPainting);
    // A texture picked in the selector goes back to the mask controls.
    connect(m_pSelector, &CSePa_Selector::SigTextureSelect, m_pMaskControls, &CSePa_MaskControls::TXT_OnSelect);
    connect(this, &CSelectivePainter::SigResetSelector, m_pCentralControls, &CSePa_CentralControls::OnResetSelector);
    connect(m_pMaskControls, &CSePa_MaskControls::SigSelected, m_pMaskContainer, &CSePa_MaskContainer::OnSelectMask);
    connect(m_pMaskControls, &CSePa_MaskControls::SigUpdate, this, &CSelectivePainter::OnUpdate);
    connect(m_pMaskControls, &CSePa_MaskControls::SigSelectTexture, m_pCentralControls,
            &CSePa_CentralControls::OnOpenSelector);
    connect(m_pMaskControls, &CSePa_MaskControls::SigOpenColorWheel, m_pCentralControls,
            &CSePa_CentralControls::OnOpenColorWheel);
    connect(image, &CSePa_Image::SigImageEntered, m_pMaskControls, &CSePa_MaskControls::OnImageEntered);
    // The selector opens on the calling mask's texture slot and closes back to the canvas.
    connect(m_pCentralControls, &CSePa_CentralControls::SigInitSelector, m_pSelector, &CSePa_Selector::Init);
    connect(m_pSelector, &CSePa_Selector::SigClose, m_pCentralControls,
            &CSePa_CentralControls::OnCloseCentralControls);
    connect(m_pCentralControls, &CSePa_CentralControls::SigInitColorWheel, m_pColorWheel, &CSePa_ColorWheel::Init);
    connect(m_pColorWheel, &CSePa_ColorWheel::SigClose, m_pCentralControls,
            &CSePa_CentralControls::OnCloseCentralControls);
    // Closing from the page controls accepts the dialog.
    connect(m_pPageControls, &CSePa_PageControls::SigClose, this, &CSelectivePainter::OnClose);

    // The dialog starts with no masks, images or painter data.
    Clear();
}

CSelectivePainter::~CSelectivePainter()
{
    // Clear first so masks and images are gone before the objects holding them are deleted.
    Clear();
    // The panels go before the painter and the containers they point to.
    delete m_pPageControls;
    delete m_pMaskControls;
    delete m_pMaskDisplayControls;
    delete m_pMainControls;
    delete m_pCentralControls;
    delete m_pPaintControls;
    delete m_pPainter;
    delete m_pImageContainer;
    delete m_pMaskContainer;
}

// ---- Opening ------------------------------------------------------------------------------

bool CSelectivePainter::Show()
{
    // If Init fails the dialog is not shown and result stays eCONTROLLED_CLOSED.
    const bool initialised = Init();
    int result = GUI::CDialog::eCONTROLLED_CLOSED;
    if (initialised)
        result = GUI::CDialog::Show();
    // Exit runs whether or not Init succeeded.
    Exit();
    // True only when initialisation worked and the dialog ended other than with
    // eCONTROLLED_CLOSED.
    const bool answer = initialised && result != GUI::CDialog::eCONTROLLED_CLOSED;
    // The result is also printed and flushed to standard output.
    std::printf("CSelectivePainter::Show() -> Return value: %d\n", answer ? 1 : 0);
    std::fflush(stdout);
    return answer;
}

bool CSelectivePainter::Init()
{
    try
    {
        // Masks and images are created at the source image's size before each container
        // initialises; without a host that is a default-constructed metric.
        m_pMaskContainer->tCreateMasks(GetSourceImage().size);
        m_pMaskContainer->tInit();
        m_pImageContainer->tCreateImages(GetSourceImage().size);
        m_pImageContainer->tInit();
        // The painter and then the panels initialise once the containers hold data.
        m_pPainter->tInit();
        m_pCentralControls->Init();
        m_pMainControls->Init();
        m_pPaintControls->Init();
        return true;
    }
    catch (const std::exception& e)
    {
        // Any std::exception clears masks, images and painter data, reports the error and makes
        // Init return false.
        ProcessException(e, true);
    }
    return false;
}

void CSelectivePainter::Exit()
{
    // The reverse of Init's order; the paint controls are not called here.
    m_pMainControls->Exit(true);
    m_pCentralControls->Exit();
    m_pPainter->Exit();
    m_pImageContainer->Exit();
    m_pMaskContainer->Exit();
}

void CSelectivePainter::showEvent(QShowEvent* event)
{
    // Each show refreshes all panels with flags 0x03 and resets the selector before the base class
    // handles the event.
    Update(0x03);
    emit SigResetSelector();
    GUI::CDialog::showEvent(event);
}

void CSelectivePainter::OnClose() { accept(); }

void CSelectivePainter::reject()
{
    // A close or Escape is taken only while the central controls report the image active;
    // otherwise it is dropped and the dialog stays open.
    if (m_pCentralControls->IsImageActive())
        GUI::CDialog::reject();
}

// ---- Updates ------------------------------------------------------------------------------

void CSelectivePainter::OnUpdate(quint32 flags) { Update(flags); }

void CSelectivePainter::Update(unsigned int flags)
{
    // Every panel is refreshed in this order; the paint and page controls take no flags.
    m_pCentralControls->Update(flags);
    m_pMainControls->Update(flags);
    m_pMaskDisplayControls->Update(flags);
    m_pPaintControls->Update();
    m_pMaskControls->Update(flags);
    m_pPageControls->Update();
}

void CSelectivePainter::CreateShortcuts(CShortcutHelper* shortcuts)
{
    // A null helper is ignored; the category is set first so the panels' shortcuts are filed under
    // it.
    if (!shortcuts)
        return;
    shortcuts->SetCategory(QStringLiteral("SelectivePainter"));
    m_pMaskDisplayControls->CreateShortcuts(shortcuts);
    m_pCentralControls->CreateShortcuts(shortcuts);
    m_pPaintControls->CreateShortcuts(shortcuts);
    m_pMaskControls->CreateShortcuts(shortcuts);
}

// ---- Clearing and errors ------------------------------------------------------------------

void CSelectivePainter::Clear()
{
    // The controls are cleared before the painter's data is reset and the masks and images are
    // destroyed.
    SePa_Log(QStringLiteral("CSelectivePainter::Clear()"));
    m_pMaskDisplayControls->Clear();
    m_pPaintControls->Clear();
    m_pPainter->ResetData();
    m_pMaskContainer->DestroyMasks();
    m_pImageContainer->DestroyImages();
}

void CSelectivePainter::ProcessException(const std::exception& e, bool clear)
{
    // Init passes true, so a failure leaves nothing half-created.
    if (clear)
        Clear();
    // Both texts stand as they are, untranslated.
    const QString title = QStringLiteral("Critical Error");
    const QString text = QStringLiteral("A system error has occurred: %1.").arg(QString::fromUtf8(e.what()));
    // With a host the error goes to its dialog; otherwise to standard output.
    if (m_pHost)
        m_pHost->ShowCriticalError(title, text);
    else
        std::printf("%s: %s\n", qPrintable(title), qPrintable(text));
    std::fflush(stdout);
}

// ---- What the panels and the model ask ----------------------------------------------------

const SSePa_Data& CSelectivePainter::GetData() const { return m_pPainter->GetData(); }

Helper::SImageMetric CSelectivePainter::GetSourceImage() const
{
    return m_pHost ? m_pHost->SourceImage() : Helper::SImageMetric();
}

Helper::SImageMetric CSelectivePainter::GetHDRImage() const
{
    return m_pHost ? m_pHost->HDRImage() : Helper::SImageMetric();
}

CSePa_PaintParam::SParam CSelectivePainter::GetPaintParam(const CSePa_MaskDescription& mask) const
{
    // Default parameters while the paint controls pointer is null.
    return m_pPaintControls ? m_pPaintControls->GetPaintParam(mask)->GetParam() : CSePa_PaintParam::SParam();
}

float CSelectivePainter::GetMaskOpacity() const
{
    // The base window's defaults stand in while there is no display panel.
    return m_pMaskDisplayControls ? m_pMaskDisplayControls->GetMaskOpacity() : ISePa_Window::GetMaskOpacity();
}

QColor CSelectivePainter::GetMaskColor() const
{
    return m_pMaskDisplayControls ? m_pMaskDisplayControls->GetMaskColor() : ISePa_Window::GetMaskColor();
}

// Without central controls the image counts as active, so reject then closes.
bool CSelectivePainter::IsImageActive() const { return !m_pCentralControls || m_pCentralControls->IsImageActive(); }

QString CSelectivePainter::AskMaskImageFile() { return m_pHost ? m_pHost->AskMaskImageFile() : QString(); }

void CSelectivePainter::SaveMaskImage(int width, int height, const unsigned short* mask)
{
    // Without a host the mask is not saved.
    if (m_pHost)
        m_pHost->SaveMaskImage(width, height, mask);
}

QString CSelectivePainter::AskCompositeImageFile()
{
    return m_pHost ? m_pHost->AskCompositeImageFile() : QString();
}

bool CSelectivePainter::AskSafetyQuestion(QWidget* parent, const QString& title, const QString& text,
                                          const QString& yes, const QString& no)
{
    return m_pHost ? m_pHost->AskSafetyQuestion(parent, title, text, yes, no)
                   : ISePa_Window::AskSafetyQuestion(parent, title, text, yes, no);
}

void CSelectivePainter::ShowWarning(QWidget* parent, const QString& title, const QString& text)
{
    if (m_pHost)
        m_pHost->ShowWarning(parent, title, text);
    else
        ISePa_Window::ShowWarning(parent, title, text);
}

// Without a host callers get null and must handle it.
CUserTextures* CSelectivePainter::UserTextures() const { return m_pHost ? m_pHost->UserTextures() : nullptr; }

CUserTextureCommands* CSelectivePainter::UserTextureCommands() const
{
    return m_pHost ? m_pHost->UserTextureCommands() : nullptr;
}
