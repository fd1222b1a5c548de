/*
 * A fixed-size, window-modal dialog in which the geometries of a position picker are drawn and
 * edited on a canvas, between a top and a bottom control strip. Show loads the picker's geometries
 * into the canvas and runs the dialog. Every edit ends in OnUpdateGeometry, which writes the
 * canvas back into the picker and forces the picker's value update. A repeating timer runs while
 * the dialog is shown and gives the canvas the elapsed clock time. Twelve move shortcuts from the
 * shortcut file nudge the selected geometry; they are unblocked only while the mouse is over the
 * dialog.
 */
#include "gui/painters/geometrypainter.h"

#include "engine/core/RZ_system.h"
#include "gui/commands/placeholdercalls.h"
#include "gui/kit/GUI_draw.h"
#include "gui/kit/shortcutshelper.h"
#include "gui/painters/geometrypaintercontrols.h"
#include "gui/views/geometrylabel.h"
#include "gui/windows/cropwindow.h"
#include "gui/windows/hdrpositionpicker.h"

#include <QCursor>
#include <QEnterEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QShortcut>
#include <QSignalMapper>
#include <QTimer>
#include <QVBoxLayout>

#include <cstdio>

namespace
{

// Move deltas of the twelve move shortcuts: direction k with modifier m at 4 m + k.
QPoint MoveDelta(int index)
{
    // Steps for no modifier, Shift and Ctrl, matching eNone, eShift and eCtrl.
    static const int kStep[3] = {1, 5, 10};
    static const QPoint kDirection[4] = {QPoint(-1, 0), QPoint(1, 0), QPoint(0, -1), QPoint(0, 1)};
    if (index < 0 || index >= CGeometryPainter::kMoveShortcuts)
        return QPoint(0, 0);
    // Index 6 gives direction 6 % 4 = 2 (up) and step kStep[1] = 5, so the delta is (0, -5). Index
    // 9, Ctrl with right, gives (10, 0).
    return kDirection[index % 4] * kStep[index / 4];
}

}  // namespace

CGeometryPainter* g_pGeometryPainter = nullptr;
// The clock is a replaceable function pointer; every timer measurement reads it.
double (*CGeometryPainter::s_Clock)() = &RZ_UI_GetActualTime;

CGeometryPainter::CGeometryPainter(QWidget* parent) : GUI::CDialog(parent)
{
    // The crop windows and the painter size themselves by the same screen.
    const QRect screen = CCropWindow::s_ScreenGeometry();
    // Each side is scaled separately and truncated to whole pixels.
    m_WindowSize = QSize(int(float(screen.width()) * fWINDOW_SCALE), int(float(screen.height()) * fWINDOW_SCALE));
    // The global points at the newest painter; the destructor clears it only if it still points
    // here.
    g_pGeometryPainter = this;

    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::CustomizeWindowHint |
                   Qt::WindowCloseButtonHint);
    setWindowModality(Qt::WindowModal);
    setFixedSize(m_WindowSize);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setWindowTitle(tr("Geometry Painter"));
    setWindowOpacity(1.0);

    auto* layout = new QVBoxLayout(this);
    GUI::AdjustLayout(layout);
    layout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The timer exists before any show, because showEvent starts it.
    CreateTimer();
    CreateTitle(layout);
    m_pTopControls = new CGePaTopControls(this);
    layout->addWidget(m_pTopControls);
    connect(m_pTopControls, &CGePaTopControls::SigUpdate, this, &CGeometryPainter::OnUpdate);
    connect(m_pTopControls, &CGePaTopControls::SigUpdateGeometry, this, &CGeometryPainter::OnUpdateGeometry);
    CreateImage(layout);
    m_pBottomControls = new CGePaBottomControls(this);
    layout->addWidget(m_pBottomControls);
    connect(m_pBottomControls, &CGePaBottomControls::SigUpdate, this, &CGeometryPainter::OnUpdate);
    connect(m_pBottomControls, &CGePaBottomControls::SigUpdateGeometry, this, &CGeometryPainter::OnUpdateGeometry);
    // Both control strips must already exist, because this forwards to each of them.
    ResetsDialogControls();
}

CGeometryPainter::~CGeometryPainter()
{
    if (g_pGeometryPainter == this)
        g_pGeometryPainter = nullptr;
}

void CGeometryPainter::CreateTimer()
{
    m_pTimer = new QTimer(this);
    m_pTimer->setSingleShot(false);
    connect(m_pTimer, &QTimer::timeout, this, &CGeometryPainter::OnTimer);
    m_dLastTick = 0.0;
}

void CGeometryPainter::CreateTitle(QVBoxLayout* layout)
{
    auto* row = new QHBoxLayout();
    GUI::AdjustLayout(row);
    layout->addLayout(row);
    m_pTitle = new QLabel(this);
    QFont font = m_pTitle->font();
    // The title font is one and a half times the default size and underlined.
    font.setPointSizeF(font.pointSizeF() * 1.5);
    font.setUnderline(true);
    m_pTitle->setFont(font);
    row->addWidget(m_pTitle, 0, Qt::AlignHCenter);
    layout->addSpacing(15);
}

void CGeometryPainter::CreateImage(QVBoxLayout* layout)
{
    auto* row = new QHBoxLayout();
    GUI::AdjustLayout(row);
    m_pCanvas = new CGeometryLabel(this);
    m_pCanvas->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    row->addWidget(m_pCanvas);
    layout->addLayout(row);
    connect(m_pCanvas, &CGeometryLabel::SigUpdate, this, &CGeometryPainter::OnUpdate);
}

void CGeometryPainter::SetPictureSource(PictureSource source) { m_pCanvas->SetPictureSource(std::move(source)); }

// Without bottom controls the fallbacks are mode 0 and strength 0.5.
int CGeometryPainter::DisplayMode() const { return m_pBottomControls ? m_pBottomControls->DisplayMode() : 0; }

float CGeometryPainter::DisplayStrength() const
{
    return m_pBottomControls ? m_pBottomControls->DisplayStrength() : 0.5f;
}

bool CGeometryPainter::Show(HDRPositionPicker* picker, const QString& title)
{
    bool shown = false;
    if (picker) {
        m_pPicker = picker;
        m_pTitle->setText(title);
        // The canvas takes its geometries from the picker before the dialog opens, so each show
        // starts from the picker's current values.
        m_pCanvas->SetGeometries(picker);
        const int answer = GUI::CDialog::Show();
        // Any result other than eCONTROLLED_CLOSED counts as shown. A null picker returns false
        // without opening the dialog and keeps the previous picker.
        shown = answer != GUI::CDialog::eCONTROLLED_CLOSED;
    }
    std::printf("CGeometryPainter::Show() -> Return value: %d\n", shown ? 1 : 0);
    return shown;
}

bool CGeometryPainter::Refresh()
{
    // A hidden painter is not redrawn; false tells the caller that nothing happened.
    if (!isVisible())
        return false;
    Update();
    return true;
}

void CGeometryPainter::Update()
{
    m_pCanvas->Update();
    m_pTopControls->Update();
    m_pBottomControls->Update();
    QWidget::update();
}

void CGeometryPainter::OnUpdate() { Update(); }

void CGeometryPainter::OnUpdateGeometry()
{
    std::printf("CGeometryPainter::OnUpdateGeometry\n");
    if (!m_pPicker)
        return;
    // The canvas writes all its geometries into the picker. The forced value update then passes
    // them on, even when the picker's own value did not change.
    m_pCanvas->GetGeometries(m_pPicker);
    m_pPicker->ForceValueUpdate();
}

void CGeometryPainter::OnSelectionChanged() { m_pTopControls->SyncSliderControls(true); }

void CGeometryPainter::OnMoveGeometry(int iIdx)
{
    m_pCanvas->MoveSelectedGeometry(MoveDelta(iIdx));
    // Each move is written back to the picker at once.
    OnUpdateGeometry();
}

void CGeometryPainter::OnReset()
{
    if (!m_pPicker)
        return;
    if (!GUI::SecurityQuery(this, tr("Alle Geometrien löschen"), tr("Sollen alle Geometrien wirklich gelöscht werden?"),
                            tr("Ja"), tr("Nein"), true, true))
        return;
    // Picker first, then canvas: the canvas reloads the defaults, and OnUpdateGeometry writes them
    // back and forces the update.
    m_pPicker->ResetToDefaultValues(true);
    m_pCanvas->SetGeometries(m_pPicker);
    OnUpdateGeometry();
}

void CGeometryPainter::OnFinish() { accept(); }

void CGeometryPainter::StartTimer()
{
    // Setting the start tick here keeps the first elapsed value from counting time spent hidden.
    m_dLastTick = s_Clock();
    m_pTimer->start(kTIMER_INTERVAL_MS);
}

void CGeometryPainter::StopTimer() { m_pTimer->stop(); }

void CGeometryPainter::OnTimer()
{
    // Ticks are dropped while no picker is set or the dialog is hidden.
    if (!m_pPicker || !isVisible())
        return;
    const double now = s_Clock();
    // Measured in the clock's units from the previous tick, not taken from the nominal interval.
    const double elapsed = now - m_dLastTick;
    m_dLastTick = now;
    m_pCanvas->OnTimer(float(elapsed));
    repaint();
}

void CGeometryPainter::ResetsDialogControls()
{
    m_pTopControls->ResetsDialogControls();
    m_pBottomControls->ResetsDialogControls();
}

void CGeometryPainter::CreateShortcuts(CShortcutHelper* helper)
{
    // The main window's tests follow its calls through the call log.
    RecordPlaceholderCall(QStringLiteral("CGeometryPainter::CreateShortcuts"));
    if (!helper)
        return;
    helper->SetCategory(QStringLiteral("GeometryPainter"));
    auto* mapper = new QSignalMapper(this);
    connect(mapper, &QSignalMapper::mappedInt, this, &CGeometryPainter::OnMoveGeometry);
    static const char* const kNames[4] = {"moveLeft", "moveRight", "moveUp", "moveDown"};
    // m becomes the modifier (0, 1, 2) and k the direction. The shortcut for modifier m and
    // direction k is stored at 4 m + k, the same index MoveDelta decodes.
    for (int m = 0; m < 3; ++m) {
        for (int k = 0; k < 4; ++k) {
            QShortcut* shortcut =
                helper->CreateShortcut(this, QString::fromLatin1(kNames[k]), static_cast<CShortcutHelper::EModifier>(m));
            // A key missing from the file leaves a null slot; EnableShortcuts skips null slots.
            m_pMoveShortcuts[4 * m + k] = shortcut;
            if (!shortcut)
                continue;
            // Without auto-repeat, a held key moves the geometry only once.
            shortcut->setAutoRepeat(false);
            // Shortcuts start blocked; enterEvent unblocks them while the mouse is over the
            // dialog.
            shortcut->blockSignals(true);
            mapper->setMapping(shortcut, 4 * m + k);
            connect(shortcut, &QShortcut::activated, mapper, qOverload<>(&QSignalMapper::map));
        }
    }
    m_bShortcutsCreated = true;
    m_pBottomControls->CreateShortcuts(helper);
}

void CGeometryPainter::EnableShortcuts(bool on)
{
    // Before CreateShortcuts has run, only the bottom controls are switched.
    if (m_bShortcutsCreated)
        for (QShortcut* shortcut : m_pMoveShortcuts)
            if (shortcut)
                shortcut->blockSignals(!on);
    m_pBottomControls->EnableShortcuts(on);
}

void CGeometryPainter::showEvent(QShowEvent* event)
{
    // The working size is the size of the result the window opens on.
    m_pCanvas->SetWorkingSize(m_pCanvas->PictureSize());
    StartTimer();
    Update();
    activateWindow();
    setFocus(Qt::OtherFocusReason);
    GUI::CDialog::showEvent(event);
}

void CGeometryPainter::hideEvent(QHideEvent* event)
{
    m_pCanvas->SetWorkingSize(QSize(0, 0));
    StopTimer();
    GUI::CDialog::hideEvent(event);
}

void CGeometryPainter::enterEvent(QEnterEvent* event)
{
    m_bShowGeometries = true;
    EnableShortcuts(true);
    Update();
    GUI::CDialog::enterEvent(event);
}

void CGeometryPainter::leaveEvent(QEvent* event)
{
    // A leave event while the cursor is still inside the window's rectangle keeps the geometries
    // and shortcuts on.
    if (!geometry().contains(QCursor::pos())) {
        m_bShowGeometries = false;
        EnableShortcuts(false);
        Update();
    }
    GUI::CDialog::leaveEvent(event);
}
