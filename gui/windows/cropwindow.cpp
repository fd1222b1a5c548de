/*
 * Builds and runs the modal crop dialog. The constructor sizes the window from the screen
 * geometry, stacks the top row, preview label, separator, caption row and bottom row, and wires
 * their SigUpdate signals to Update. Update pulls the picture through the picture source and
 * renders it twice with RZ_UI_previewCropView into m_ViewBuffer: first to learn the image frame,
 * then with the selection. showEvent derives a fixed aspect from the picture, resets the view,
 * syncs the controls with s_Cropata and renders. Every instance shares the static record
 * s_Cropata, and only instance 0 saves and loads it.
 */
#include "gui/windows/cropwindow.h"

#include "engine/preview/RZ_cropview.h"
#include "gui/commands/placeholdercalls.h"
#include "gui/kit/GUI_draw.h"
#include "gui/windows/cropcontrols.h"
#include "gui/windows/cropselection.h"
#include "kit/helpermath.h"
#include "model/cropcaption.h"
#include "runtime/stylesheetcodes.h"

#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPixmap>
#include <QScreen>
#include <QSettings>
#include <QVBoxLayout>

#include <cstdio>

namespace
{

// Falls back to 1440 x 900 when the application has no primary screen, so window and handle sizes
// still come out positive.
QRect PrimaryScreenGeometry()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry() : QRect(0, 0, 1440, 900);
}

}  // namespace

// This one record is read and written by every crop window, so a change made in one window is seen
// by the other.
SCropData CCropWindow::s_Cropata;
// Counts constructed windows and is never decremented here, so it numbers instances in
// construction order.
int CCropWindow::s_InstanceCount = 0;
// Both hooks can be replaced from outside. The screen lookup defaults to the primary screen, and a
// null modal runner makes Show fall back to GUI::CDialog::Show.
QRect (*CCropWindow::s_ScreenGeometry)() = &PrimaryScreenGeometry;
int (*CCropWindow::s_ModalRun)(CCropWindow& window) = nullptr;

int CCropWindow::HandleSizeForScreenWidth(int screenWidth)
{
    // The handle size scales linearly with screen width relative to the reference width. At 2880
    // pixels this gives 2880 / 1440 x 3 = 6; at 1024 it gives 2.13, which rounds to 2, and the max
    // lifts it to 3.
    const float scaled = static_cast<float>(screenWidth) / fHANDLE_SIZE_REFERENCE * fHANDLE_BASE_SIZE;
    return Helper::MathMax(static_cast<int>(fHANDLE_BASE_SIZE), Helper::MathRound(scaled));
}

// The instance number is read from the counter before the counter is incremented, so the first
// window gets 0, the value SaveProject and LoadProject check.
CCropWindow::CCropWindow(QWidget* parent, EMode mode)
    // Only the first window stores anything in a project: the second would only take a
    // participant slot.
    : GUI::CDialog(parent),
      IProject(s_InstanceCount == 0 ? IProject::eFirstFreeSlot : IProject::eUnregistered),
      m_eMode(mode),
      m_uInstance(static_cast<unsigned>(s_InstanceCount))
{
    ++s_InstanceCount;
    const QRect screen = s_ScreenGeometry();
    // The window is fWINDOW_SCALE of the screen, truncated: a 1920 x 1080 screen gives 1536 x 864.
    m_iWindowWidth = static_cast<int>(static_cast<float>(screen.width()) * fWINDOW_SCALE);
    m_iWindowHeight = static_cast<int>(static_cast<float>(screen.height()) * fWINDOW_SCALE);
    m_iHandleSize = HandleSizeForScreenWidth(screen.width());

    // A fixed-size dialog with only a title and a close button; setFixedSize below keeps the size
    // from changing.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint);
    setWindowModality(Qt::WindowModal);
    setFixedSize(m_iWindowWidth, m_iWindowHeight);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    SetDialogTitle();
    setWindowOpacity(1.0);

    auto* layout = new QVBoxLayout(this);
    GUI::AdjustLayout(layout);
    layout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_pTopControls = new CCropTopControls(this);
    layout->addWidget(m_pTopControls);
    // The label must exist before Reset at the end, which calls m_pLabel->Reset().
    CreateImage(layout);
    CreateSperator(layout);
    m_pSubtitleControls = new CCropSubtitleControls(this);
    layout->addWidget(m_pSubtitleControls);
    m_pBottomControls = new CCropBottomControls(this);
    layout->addWidget(m_pBottomControls);
    connect(m_pTopControls, &CCropTopControls::SigUpdate, this, &CCropWindow::OnUpdate);
    connect(m_pSubtitleControls, &CCropSubtitleControls::SigUpdate, this, &CCropWindow::OnUpdate);
    // Runs only after every child exists, because Reset dereferences the label, caption row and
    // top row. Since resetData is true, it also clears the shared record, so constructing a second
    // window wipes data the first one holds.
    Reset(true, true);
}

CCropWindow::~CCropWindow() = default;

void CCropWindow::SetDialogTitle()
{
    // The title depends only on the mode and is set once in the constructor.
    setWindowTitle(m_eMode == eMODE_SERIES ? tr("Crop Window Exposure Series Title") : tr("Crop Window Title"));
}

void CCropWindow::CreateImage(QVBoxLayout* layout)
{
    m_pLabel = new CCropLabel(this);
    m_pLabel->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    layout->addWidget(m_pLabel);
    connect(m_pLabel, &CCropLabel::SigUpdate, this, &CCropWindow::OnUpdate);
}

void CCropWindow::CreateSperator(QVBoxLayout* layout)
{
    m_pSeparator = new QWidget(this);
    m_pSeparator->setMinimumSize(0, 1);
    m_pSeparator->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    // The border colour comes from the style code, replaced with group 0.
    m_pSeparator->setStyleSheet(ReplaceStyleSheetCodes(QStringLiteral("background-color: #STYLE_BORDERCOLOR;"), 0));
    // The separator line is visible only in result mode.
    m_pSeparator->setVisible(m_eMode == eMODE_RESULT);
    layout->addWidget(m_pSeparator);
}

void CCropWindow::CreateShortcuts(CShortcutHelper* helper)
{
    // The main window's tests follow its calls through the call log.
    RecordPlaceholderCall(QStringLiteral("CCropWindow::CreateShortcuts mode %1").arg(static_cast<int>(m_eMode)));
    // Guards against a window whose label was never created.
    if (m_pLabel)
        m_pLabel->CreateShortcuts(helper);
}

void CCropWindow::DrawText(QPainter& painter, const SCropData& data) const
{
    // Delegates to the shared caption routine, so the window and the image writer draw captions
    // identically.
    DrawCropCaptionOverDevice(painter, data);
}

void CCropWindow::Update(unsigned int flags)
{
    int width = 0, height = 0;
    // Nothing is rendered while the window is hidden or has no source. The source also reports the
    // picture size through width and height.
    const unsigned short* picture = isVisible() && m_PictureSource ? m_PictureSource(&width, &height) : nullptr;
    if (picture) {
        // The view area is the label minus its border on each side. Negative extents are clamped
        // to zero only for the buffer size.
        const int b = m_pLabel->BorderSize();
        const int viewWidth = m_pLabel->width() - 2 * b;
        const int viewHeight = m_pLabel->height() - 2 * b;
        const std::size_t pixels =
            static_cast<std::size_t>(Helper::MathMax(viewWidth, 0)) * static_cast<std::size_t>(Helper::MathMax(viewHeight, 0));
        // Allocates one 32-bit value per view pixel.
        m_ViewBuffer.tCreate(pixels);
        float left = 0.0f, top = 0.0f, right = 0.0f, bottom = 0.0f;
        // The first pass renders the whole picture (0, 0)–(1, 1) and reports, through the four
        // out-parameters, where the picture sits inside the view. The label needs this frame
        // before the selection can be related to it.
        if (RZ_UI_previewCropView(viewWidth, viewHeight, m_ViewBuffer.GetData(), width, height, picture, 0.0f,
                                  0.0f, 1.0f, 1.0f, &left, &top, &right, &bottom) != 0) {
            Helper::SRangedRectRel frame;
            frame.Set(left, top, right, bottom);
            m_pLabel->SetImageFrameRel(frame);
            m_pLabel->Update();
            const Helper::SRangedRectRel rel = m_pLabel->Selection()->GetRel();
            // The second pass renders with the selection's relative rectangle. It passes null
            // out-parameters because the frame is already known.
            if (RZ_UI_previewCropView(viewWidth, viewHeight, m_ViewBuffer.GetData(), width, height, picture,
                                      rel.Left(), rel.Top(), rel.Right(), rel.Bottom(), nullptr, nullptr,
                                      nullptr, nullptr) != 0) {
                // Wraps the buffer without copying, as ARGB32 rows of 4 x viewWidth bytes.
                // QPixmap::fromImage makes its own copy, so the buffer can be reused on the next
                // call.
                const QImage view(reinterpret_cast<const uchar*>(m_ViewBuffer.GetData()), viewWidth, viewHeight,
                                  4 * viewWidth, QImage::Format_ARGB32);
                m_pLabel->setPixmap(QPixmap::fromImage(view));
                repaint();
            }
        }
    }
    // Bit 0 refreshes the top and bottom rows, and bit 1 is only passed on to the top row.
    // Update(3) does both; Update(1) only refreshes.
    if (flags & 1u) {
        m_pTopControls->UpdateControls((flags & 2u) != 0);
        m_pBottomControls->UpdateControls();
    }
}

// Every child row and the label funnel their SigUpdate flags into Update.
void CCropWindow::OnUpdate(quint32 flags) { Update(flags); }

void CCropWindow::showEvent(QShowEvent* event)
{
    // The source is queried only for the picture size. Its longer side over the shorter becomes a
    // fixed aspect with the other term 1: 6000 x 4000 gives a = 1.5, b = 1. Without a picture,
    // both stay 1.
    int width = 0, height = 0;
    if (m_PictureSource)
        m_PictureSource(&width, &height);
    float a = 1.0f, b = 1.0f;
    if (width >= 1 && height >= 1) {
        if (width >= height)
            a = static_cast<float>(width) / static_cast<float>(height);
        else
            b = static_cast<float>(height) / static_cast<float>(width);
    }
    s_Cropata.aspectRatio.SetFixedAB(a, b);
    CCropSelection* selection = m_pLabel->Selection();
    // The selection counts as usable only when both picture sides are at least twice the
    // selection's minimum size.
    const int minimum = 2 * selection->SizeMin();
    selection->SetLargeEnough(width >= minimum && height >= minimum);
    // Clears the view but keeps the shared record and the aspect list, so SyncData below can
    // restore the previous selection.
    Reset(false, false);
    m_pTopControls->SetUpAspectRatios();
    SyncData();
    setFocus(Qt::OtherFocusReason);
    // Renders only after SyncData, so the first frame already shows the restored selection.
    Update(3);
    GUI::CDialog::showEvent(event);
}

void CCropWindow::hideEvent(QHideEvent* event)
{
    // Drops the pixmap so a hidden window keeps no rendered view.
    m_pLabel->setPixmap(QPixmap());
    GUI::CDialog::hideEvent(event);
}

bool CCropWindow::eventFilter(QObject* object, QEvent* event)
{
    // Installed on the whole application during Show. Returning true swallows Return and Enter, so
    // no widget receives them while the window runs.
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
            return true;
    }
    return GUI::CDialog::eventFilter(object, event);
}

void CCropWindow::SyncData()
{
    // Order: top row, then the selection rectangle, and the caption row only in result mode.
    m_pTopControls->SyncData(s_Cropata);
    m_pLabel->Selection()->SetRel(s_Cropata.rRectCropRel);
    if (m_eMode == eMODE_RESULT)
        m_pSubtitleControls->SyncData(s_Cropata);
}

SCropData CCropWindow::ExtractData(const SCropData& data) const
{
    // Copies field by field. Caption fields are copied only in result mode, so the series window's
    // copy keeps SCropData's default caption values.
    SCropData out;
    out.bIsCropUsed = data.bIsCropUsed;
    out.rRectCropRel = data.rRectCropRel;
    out.fAspectRatio = data.fAspectRatio;
    out.fHelperRatio = data.fHelperRatio;
    out.bCenterEnabled = data.bCenterEnabled;
    out.bFlipHelperX = data.bFlipHelperX;
    out.bFlipHelperY = data.bFlipHelperY;
    out.eHelper = data.eHelper;
    out.aspectRatio = data.aspectRatio;
    if (m_eMode == eMODE_RESULT) {
        out.bIsBottom = data.bIsBottom;
        out.bHasBackground = data.bHasBackground;
        out.eTextSize = data.eTextSize;
        out.strText = data.strText;
        out.strFontName = data.strFontName;
    }
    return out;
}

SCropResult CCropWindow::Show()
{
    SCropResult result;
    // Without a label, returns the default-constructed result without running the dialog.
    if (!m_pLabel)
        return result;
    std::printf("CCropWindow::Show(): %d Aspect presets found.\n", CAspectRatio::kRatioCount);
    // The key filter is installed just for the modal run and removed before returning.
    qApp->installEventFilter(this);
    // When s_ModalRun is set, it replaces the modal loop entirely.
    const int answer = s_ModalRun ? s_ModalRun(*this) : GUI::CDialog::Show();
    // A drawn selection is written into the shared record whatever the answer, so a rejected run
    // still keeps it.
    if (m_pLabel->HasSelection()) {
        std::printf("CCropWindow::Show() -> Crop is used...\n");
        s_Cropata.bIsCropUsed = true;
        s_Cropata.rRectCropRel = m_pLabel->Selection()->GetRel();
    }
    // Only an accepted answer sets bRejected to false and hands out a copy of the record.
    if (answer == GUI::CDialog::eACCEPTED) {
        result.bRejected = false;
        result.sCropData = ExtractData(s_Cropata);
    }
    qApp->removeEventFilter(this);
    return result;
}

void CCropWindow::Reset(bool resetData, bool resetAspectRatios)
{
    std::printf("CCropWindow::Reset() - Window mode: %d - Reset data: %d - Reset aspect ratios: %d\n",
                static_cast<int>(m_eMode), resetData ? 1 : 0, resetAspectRatios ? 1 : 0);
    // The main window's tests follow its calls through the call log.
    RecordPlaceholderCall(QStringLiteral("CCropWindow::Reset mode %1 %2 %3")
                              .arg(static_cast<int>(m_eMode))
                              .arg(resetData ? 1 : 0)
                              .arg(resetAspectRatios ? 1 : 0));
    // Clears the label, caption row and top row first; the shared record is cleared last, and only
    // when resetData is set.
    m_pLabel->Reset();
    m_pSubtitleControls->Reset();
    m_pTopControls->Reset(resetAspectRatios);
    if (resetData)
        s_Cropata.Reset();
}

void CCropWindow::OnResetClicked()
{
    // The button resets everything, including the aspect list, then renders with both update bits.
    Reset(true, true);
    Update(3);
}

void CCropWindow::OnAccept() { accept(); }

void CCropWindow::OnReject() { reject(); }

void CCropWindow::SetAspect(float a, float b)
{
    std::printf("CCropWindow::SetAspect(): %g / %g\n", static_cast<double>(a), static_cast<double>(b));
    // Sets both sides, recomputes fAspectRatio from them, and clears the selection so it restarts
    // under the new ratio. Update(1) refreshes without bit 1.
    s_Cropata.aspectRatio.SetValue(0, a);
    s_Cropata.aspectRatio.SetValue(1, b);
    s_Cropata.fAspectRatio = s_Cropata.aspectRatio.Ratio();
    m_pLabel->Reset();
    Update(1);
}

void CCropWindow::SetAspect(CAspectRatio::ERatios ratio)
{
    std::printf("CCropWindow::SetAspect(): %d\n", static_cast<int>(ratio));
    // The preset variant differs only in using Update(3), which also passes bit 1 to the top row.
    s_Cropata.aspectRatio.Set(ratio);
    s_Cropata.fAspectRatio = s_Cropata.aspectRatio.Ratio();
    m_pLabel->Reset();
    Update(3);
}

void CCropWindow::SaveProject(QSettings& settings, const QString& /*dataFolder*/) const
{
    std::printf("CCropWindow::SaveProject()->Instance: %u\n", m_uInstance);
    // Windows other than instance 0 return without touching the settings.
    if (m_uInstance != 0)
        return;
    std::printf("CCropWindow::SaveProject() -> Save first instance.\n");
    settings.beginGroup(QStringLiteral("CCropWindow"));
    s_Cropata.Save(settings);
    settings.endGroup();
}

void CCropWindow::LoadProject(QSettings& settings, const QString& /*dataFolder*/)
{
    std::printf("CCropWindow::LoadProject()->Instance: %u\n", m_uInstance);
    // Mirrors SaveProject: only instance 0 reads the "CCropWindow" group into the shared record.
    if (m_uInstance != 0)
        return;
    std::printf("CCropWindow::LoadProject() -> Load first instance.\n");
    settings.beginGroup(QStringLiteral("CCropWindow"));
    s_Cropata.Load(settings);
    settings.endGroup();
}
