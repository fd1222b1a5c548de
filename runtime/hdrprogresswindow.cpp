// Progress scope and progress window (see hdrprogresswindow.h).
//
// Threads: the scope lives on the thread that opened it (usually the GUI thread, the
// batch thread for batch work); its own QThread only waits and emits showWindow. The
// window always lives on the GUI thread and is changed only through queued signals
// or calls made on the GUI thread. Reports may come from any thread: one process-wide
// mutex guards the open-scope pointer, the category list and the highest level, and
// the scope's own mutex guards the flags its thread waits on. The log is a widget of
// the GUI thread, written only by the queued receiveMessage slot, so it needs no lock.
#include "runtime/hdrprogresswindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <cstdio>
#include <mutex>

#include "core/RZ_progress.h"
#include "core/RZ_settings.h"
#include "runtime/stylesheetcodes.h"
#include "runtime/themeicon.h"

namespace {

// The largest int value; every stylesheet built in this file passes it to ReplaceStyleSheetCodes.
const int kAllStyleGroups = 2147483647;

// Stylesheet of the log and its vertical scroll bar. The #STYLE_ and STYLE_ codes, some with +n or
// -n after them, are replaced by ReplaceStyleSheetCodes before the sheet is set on the widget.
const char* const kLogStyle =
    "QTextEdit { border: 1px solid #STYLE_BORDERCOLOR; background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop:0 #STYLE_BACKGROUND+3, stop:1 #STYLE_BACKGROUND+2) } "
    "QScrollBar:vertical { border: 1px solid #STYLE_BORDERCOLOR; background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop:0 #STYLE_BACKGROUND+3, stop:1 #STYLE_BACKGROUND+2); width: 11px; margin: 22px 0 22px 0; } "
    "QScrollBar::handle:vertical { border: 1px solid #STYLE_BORDERCOLOR; border-radius: STYLE_BORDERRADIUS-2; background: qlineargradient(x1: 0, y1: 0, x2: 1, y2: 0, stop: 0 #STYLE_MAINCOLOR-2, stop: 0.5 #STYLE_MAINCOLOR, stop: 1 #STYLE_MAINCOLOR-1); min-height: 20px; } "
    "QScrollBar::handle:vertical:hover { border: 1px solid #STYLE_BORDERCOLOR; border-radius: STYLE_BORDERRADIUS-2; background: qlineargradient(x1: 0, y1: 0, x2: 1, y2: 0, stop: 0 #STYLE_MAINCOLOR, stop: 0.5 #STYLE_MAINCOLOR+2, stop: 1 #STYLE_MAINCOLOR+1); min-height: 20px; } "
    "QScrollBar::add-line:vertical { border: 1px solid #STYLE_BORDERCOLOR+1; border-radius: STYLE_BORDERRADIUS-2; background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop:0 #STYLE_BACKGROUND+6, stop:1 #STYLE_BACKGROUND+3); height: 20px; subcontrol-position: bottom; subcontrol-origin: margin; } "
    "QScrollBar::sub-line:vertical { border: 1px solid #STYLE_BORDERCOLOR+1; border-radius: STYLE_BORDERRADIUS-2; background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop:0 #STYLE_BACKGROUND+3, stop:1 #STYLE_BACKGROUND+6); height: 20px; subcontrol-position: top; subcontrol-origin: margin; } "
    "QScrollBar::up-arrow:vertical, QScrollBar::down-arrow:vertical { border: 1px solid #STYLE_BORDERCOLOR+1; width: 3px; height: 3px; background: white; } "
    "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: none; }";

// Stylesheet of the progress bar: its frame, its centred bold text and its filled chunk. The codes
// are resolved in the constructor.
const char* const kProgressBarStyle =
    "QProgressBar { background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #STYLE_BACKGROUND, stop: 0.50 #STYLE_BACKGROUND+1, stop: 1.0 #STYLE_BACKGROUND); border: 1px solid #STYLE_BORDERCOLOR; border-radius: STYLE_BORDERRADIUS; color: #STYLE_PROBARTEXTCOL; font: bold 11px; text-align: center; } "
    "QProgressBar::chunk { background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #STYLE_MAINCOLOR-1, stop: 0.50 #STYLE_MAINCOLOR+3, stop: 1.0 #STYLE_MAINCOLOR-2);  border-radius: STYLE_BORDERRADIUS-2; margin:  2px;  color: #STYLE_PROBARTEXTCOL; }";

// Stylesheet shared by the Continue and Cancel buttons. It covers the disabled, hover, checked and
// pressed states, so the Cancel button looks different before EnableCancelButton enables it.
const char* const kButtonStyle =
    "QPushButton { background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #STYLE_BACKGROUND+3, stop: 1 #STYLE_BACKGROUND+2); border: 1px solid #STYLE_BORDERCOLOR; border-radius: STYLE_BORDERRADIUS-1;  color: #STYLE_TEXTCOLOR+1; } "
    "QPushButton:disabled { background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #STYLE_BACKGROUND+4, stop: 1 #STYLE_BACKGROUND+5); border: 1px solid #STYLE_BORDERCOLOR; border-radius: STYLE_BORDERRADIUS-1;  color: #STYLE_TEXTCOLOR-4; } "
    "QPushButton:hover { background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #STYLE_MAINCOLOR, stop: 1 #STYLE_MAINCOLOR+1); border: 1px solid #STYLE_MAINCOLOR+3; border-radius: STYLE_BORDERRADIUS-1;  color: #STYLE_TEXTCOLOR+1; } "
    "QPushButton:hover:checked { background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #STYLE_MAINCOLOR+1, stop: 1 #STYLE_MAINCOLOR+3); border: 1px solid #STYLE_MAINCOLOR+3; border-radius: STYLE_BORDERRADIUS-1;  color: #STYLE_TEXTCOLOR+1; } "
    "QPushButton:checked { background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #STYLE_MAINCOLOR, stop: 1 #STYLE_MAINCOLOR+1); border: 1px solid #STYLE_MAINCOLOR; border-radius: STYLE_BORDERRADIUS-1;  color: #STYLE_TEXTCOLOR+1; } "
    "QPushButton:pressed { background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #STYLE_MAINCOLOR-2, stop: 1 #STYLE_MAINCOLOR-1); border: 1px solid #STYLE_BORDERCOLOR; border-radius: STYLE_BORDERRADIUS-1;  color: #STYLE_TEXTCOLOR+1; }";

// Background of the whole window. Init sets it on the window right after creating it.
const char* const kScopeStyle = "QWidget { background-color: #STYLE_BACKGROUND; }";

// Category weights of the overall progress; categories above the table weigh 1.
const float kCategoryWeights[35] = {
    1.0f, 1.0f, 1.0f, 0.5f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f,  // 0..9
    1.0f, 1.0f, 0.5f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f,  // 10..19
    1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f,  // 20..29
    1.0f, 1.0f, 0.5f, 1.5f, 3.0f,                                // 30..34
};

// Guards HDRProgressThread::s_pInstance and the open scope's categories, lock flag,
// expected count and highest level.
QMutex s_ScopeMutex;
// Counts every scope object alive, including inert ones (display switched off, or another scope
// already open). Init increments it before any early return and the destructor always decrements
// it, so IsCalculating is true during any scoped operation.
std::atomic<int> s_iScopeObjects{0};
// Function pointer set by SetDisplayChoiceSource; atomic so reporters on any thread can read it
// while it is replaced.
std::atomic<HDRProgressThread::DisplayChoiceSource> s_DisplayChoiceSource{nullptr};

// The options' progress-bar choice, or -1 when the control does not exist.
int DisplayChoice()
{
    // Without a registered source the choice is -1. Init treats -1 like choice 1 (500 ms delay),
    // and IsDisplayEnabled treats it as enabled.
    HDRProgressThread::DisplayChoiceSource source = s_DisplayChoiceSource.load();
    return source ? source() : -1;
}

// Both call sites run this: every window constructor and every scope Init. call_once makes the
// registration happen a single time even when scopes open on several threads at once.
void InitOnce()
{
    static std::once_flag once;
    std::call_once(once, [] {
        // Queued connections copy their arguments through the meta-type system, so
        // sendMessage(SMessage, f32) could not cross threads without these registrations.
        qRegisterMetaType<SMessage>("SMessage");
        qRegisterMetaType<f32>("f32");
        NevkoInitIconTheme();
    });
}

// Wraps tooltip text as a rich-text heading followed by an empty paragraph.
QString ToolTipText(const QString& text)
{
    return QStringLiteral("<H3><p>") + text + QStringLiteral("</p></H3><p></p>");
}

// False when no application object exists, so OnGui then always takes the queued path.
bool OnGuiThread()
{
    return QCoreApplication::instance() && QThread::currentThread() == QCoreApplication::instance()->thread();
}

// Runs f on the GUI thread: directly there, else queued (blocking when asked). A
// blocking call needs the GUI thread to process events, which it does while it is
// idle or inside a progress report.
template <typename F>
void OnGui(QObject* context, F f, bool blocking)
{
    // The GUI-thread check keeps the blocking path from being taken on the GUI thread itself,
    // where waiting on its own event loop would deadlock.
    if (OnGuiThread())
        f();
    else
        QMetaObject::invokeMethod(context, f, blocking ? Qt::BlockingQueuedConnection : Qt::QueuedConnection);
}

// Engine reports arrive here as progress-only messages. Negative categories and reports made while
// the display is switched off are dropped before any lock is taken.
void EngineMessageSink(int category, float progress)
{
    if (category < 0 || !HDRProgressThread::IsDisplayEnabled())
        return;
    HDRProgressThread::AddMessage(static_cast<uint32_t>(category), progress);
}

}  // namespace

// ---------------------------------------------------------------------------------------
// HDRProgressWindow
// ---------------------------------------------------------------------------------------

QRect HDRProgressWindow::ProgressInitialPosition(QPoint(0, 0), QSize(-1, -1));
// Both rectangles are shared by every progress window. A height of -1 means the user has not moved
// a window yet, so MoveToScreenPosition centres it. Once the user has dragged one, later windows
// open at that place.
QRect HDRProgressWindow::ProgressScreenPosition(QPoint(0, 0), QSize(-1, -1));

// Only Init creates the window, and always on the GUI thread. The log, the Continue button and the
// Cancel button start hidden; the wait label shows until a button replaces it.
HDRProgressWindow::HDRProgressWindow(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint)
{
    InitOnce();
    // Application-modal: while the window is shown, input to the program's other windows is
    // blocked.
    setWindowModality(Qt::ApplicationModal);

    QVBoxLayout* layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 5, 10, 5);
    // The window always has the size of its contents: fixed while nothing changes,
    // growing when the log is shown.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    QHBoxLayout* logRow = new QHBoxLayout;
    logRow->setContentsMargins(0, 0, 0, 0);
    m_pLog = new QTextEdit(this);
    m_pLog->setReadOnly(true);
    // The log's fixed height is what makes the window grow by a fixed amount when
    // EnableCancelButton(true) or EnableContinueButton shows the log.
    m_pLog->setFixedHeight(200);
    m_pLog->setStyleSheet(ReplaceStyleSheetCodes(QLatin1String(kLogStyle), kAllStyleGroups));
    m_pLog->hide();
    logRow->addWidget(m_pLog);
    layout->addLayout(logRow);

    QHBoxLayout* barRow = new QHBoxLayout;
    barRow->setContentsMargins(0, 0, 0, 0);
    m_pProgressBar = new QProgressBar(this);
    m_pProgressBar->setFixedWidth(400);
    m_pProgressBar->setTextVisible(true);
    // Range 0..100 matches receiveMessage, which multiplies the overall fraction by 100.
    m_pProgressBar->setRange(0, 100);
    m_pProgressBar->setValue(0);
    m_pProgressBar->setStyleSheet(ReplaceStyleSheetCodes(QLatin1String(kProgressBarStyle), kAllStyleGroups));
    barRow->addWidget(m_pProgressBar);

    m_pWaitLabel = new QLabel(this);
    m_pWaitLabel->setFixedSize(34, 34);
    m_pWaitLabel->setPixmap(NevkoThemeIcon(QStringLiteral("ProgressWait")).pixmap(32, 32));
    m_pWaitLabel->setAlignment(Qt::AlignCenter);
    m_pWaitLabel->setScaledContents(false);
    barRow->addWidget(m_pWaitLabel);

    const QString buttonStyle = ReplaceStyleSheetCodes(QLatin1String(kButtonStyle), kAllStyleGroups);
    m_pContinueButton = new QPushButton(this);
    m_pContinueButton->setFixedSize(34, 34);
    m_pContinueButton->setIcon(NevkoThemeIcon(QStringLiteral("ProgressContinue")));
    m_pContinueButton->setIconSize(QSize(32, 32));
    m_pContinueButton->setToolTip(ToolTipText(tr("Fortfahren")));
    m_pContinueButton->setStyleSheet(buttonStyle);
    m_pContinueButton->hide();
    barRow->addWidget(m_pContinueButton);

    m_pCancelButton = new QPushButton(this);
    m_pCancelButton->setFixedSize(34, 34);
    m_pCancelButton->setIcon(NevkoThemeIcon(QStringLiteral("ProgressStop")));
    m_pCancelButton->setIconSize(QSize(32, 32));
    m_pCancelButton->setToolTip(ToolTipText(tr("Abbrechen")));
    m_pCancelButton->setStyleSheet(buttonStyle);
    // Disabled and hidden until EnableCancelButton; nothing in this file connects its clicked
    // signal.
    m_pCancelButton->setEnabled(false);
    m_pCancelButton->hide();
    barRow->addWidget(m_pCancelButton);
    layout->addLayout(barRow);

    // Applies the remembered or centred position before the first show.
    MoveToScreenPosition();
}

HDRProgressWindow::~HDRProgressWindow() = default;

// Swaps the wait label for an enabled Cancel button and returns the button. Connecting it to a
// cancel action is left to the caller. Shows the log when asked, then re-positions because the
// window size changed.
QPushButton* HDRProgressWindow::EnableCancelButton(bool showLog)
{
    m_pWaitLabel->hide();
    m_pContinueButton->hide();
    m_pCancelButton->setEnabled(true);
    m_pCancelButton->show();
    if (showLog)
        m_pLog->show();
    MoveToScreenPosition();
    return m_pCancelButton;
}

// Called through OnGui from Quit when the scope saw an error-level message. It shows the log with
// a red line and the Continue button, whose click releases the waiting scope through
// continueClicked.
void HDRProgressWindow::EnableContinueButton()
{
    m_pWaitLabel->hide();
    m_pContinueButton->show();
    AppendLog(tr("Es ist ein Fehler aufgetreten, Protokoll oder fortfahren"), 2);
    m_pLog->show();
    MoveToScreenPosition();
}

// Keeps the base title separate, so repeated updateWindowTitle calls replace the suffix instead of
// piling up.
void HDRProgressWindow::SetWindowTitle(const QString& title)
{
    m_BaseTitle = title;
    setWindowTitle(m_BaseTitle);
}

// For example, base "Fortschritt" and suffix "3/10" give "Fortschritt 3/10".
void HDRProgressWindow::updateWindowTitle(QString WindowTitle)
{
    setWindowTitle(m_BaseTitle + QLatin1Char(' ') + WindowTitle);
}

// Returns a disabled 48x48 framed icon label with no parent; whoever adds it to a layout takes
// ownership.
QLabel* HDRProgressWindow::CreateLabel(const QString& iconName)
{
    QLabel* label = new QLabel;
    label->setFixedSize(48, 48);
    label->setFrameStyle(QFrame::Box);
    label->setLineWidth(1);
    label->setAlignment(Qt::AlignCenter);
    label->setScaledContents(true);
    label->setPixmap(NevkoThemeIcon(iconName).pixmap(48, 48));
    label->setEnabled(false);
    return label;
}

// Runs on the GUI thread through the queued sendMessage connection. Empty texts add nothing to the
// log. An overall of 0 or less leaves the bar as it is; 0.375 becomes 37, because the cast
// truncates.
void HDRProgressWindow::receiveMessage(SMessage sMessage, f32 fOverallProgress)
{
    if (!sMessage.text.isEmpty())
        AppendLog(sMessage.text, sMessage.level);
    if (fOverallProgress > 0.f)
        m_pProgressBar->setValue(static_cast<int>(fOverallProgress * 100.f));
    // The window keeps its own highest level, separate from the scope's m_uiHighestLevel, which is
    // what Quit reads.
    if (sMessage.level > m_uiHighestLevel)
        m_uiHighestLevel = sMessage.level;
}

// Level 1 is yellow and level 2 is red; level 0 and any other level stay green.
void HDRProgressWindow::AppendLog(const QString& text, uint32_t level)
{
    QColor color(128, 255, 128);
    if (level == 1)
        color = QColor(255, 255, 128);
    else if (level == 2)
        color = QColor(255, 128, 128);

    // Inserted as plain text: file names and messages never become markup.
    QTextCursor cursor(m_pLog->document());
    cursor.movePosition(QTextCursor::End);
    // A new block only after existing text, so the first line does not start with an empty
    // paragraph.
    if (!m_pLog->document()->isEmpty())
        cursor.insertBlock();
    QTextCharFormat format;
    format.setForeground(color);
    cursor.insertText(text, format);
    // Scrolls to the bottom so the newest line stays visible.
    m_pLog->verticalScrollBar()->setValue(m_pLog->verticalScrollBar()->maximum());
}

// adjustSize comes first so that frameGeometry already has the new size when the window is
// centred. For example, an available area from x 0 to 1919 gives a centre x of 959.
void HDRProgressWindow::MoveToScreenPosition()
{
    adjustSize();
    if (ProgressScreenPosition.height() > 0) {
        move(ProgressScreenPosition.topLeft());
        return;
    }
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    const QPoint centre((area.left() + area.right()) / 2, (area.top() + area.bottom()) / 2);
    QRect frame = frameGeometry();
    frame.moveCenter(centre);
    move(frame.topLeft());
}

// The title-bar close is ignored. The window only goes away when its scope is destroyed, which
// hides and deletes it.
void HDRProgressWindow::closeEvent(QCloseEvent* event)
{
    event->ignore();
}

// The first frame seen becomes the reference. Any later frame that differs, such as one from a
// user drag, is stored as the screen position for this window and the next ones.
void HDRProgressWindow::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    const QRect frame = frameGeometry();
    if (ProgressInitialPosition.width() < 0 || ProgressInitialPosition.height() < 0)
        ProgressInitialPosition = frame;
    if (frame != ProgressInitialPosition)
        ProgressScreenPosition = frame;
}

void HDRProgressWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
}

void HDRProgressWindow::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
}

// ---------------------------------------------------------------------------------------
// HDRProgressThread
// ---------------------------------------------------------------------------------------

HDRProgressThread* HDRProgressThread::s_pInstance = nullptr;

// Uses the default title "Fortschritt".
HDRProgressThread::HDRProgressThread(uint32_t expectedCount, uint32_t delay)
{
    Init(expectedCount, tr("Fortschritt"), delay);
}

HDRProgressThread::HDRProgressThread(uint32_t expectedCount, const QString& title, uint32_t delay)
{
    Init(expectedCount, title, delay);
}

// Shared setup of both constructors. It can return early, leaving an inert scope that only counts
// toward IsCalculating.
void HDRProgressThread::Init(uint32_t expectedCount, const QString& title, uint32_t delay)
{
    ++s_iScopeObjects;
    InitOnce();
    // Installed on every scope, so engine reports keep reaching EngineMessageSink.
    InstallEngineMessageSink();

    const int choice = DisplayChoice();
    // Display switched off: no window and no thread, so the destructor only decrements the
    // counter.
    if (choice == 0)
        return;
    {
        QMutexLocker lock(&s_ScopeMutex);
        // A nested scope stays inert, and every report goes to the outer scope's categories and
        // window.
        if (s_pInstance)
            return;  // inert: the open scope keeps its window and thread
        s_pInstance = this;
        // These fields are reset under the global mutex because AddMessage and OpenCategory read
        // them from other threads as soon as s_pInstance points here.
        m_uiExpectedCount = expectedCount;
        m_bLocked = false;
        m_uiHighestLevel = 0;
    }
    {
        QMutexLocker lock(&m_Mutex);
        m_bQuit = false;
        m_bWaitForContinue = false;
    }
    // The choice overrides the caller's delay: 1 or no source gives 500 ms, 2 gives 1000 ms, and
    // any other positive choice keeps the caller's value.
    m_uiDelay = delay;
    if (choice == 1 || choice < 0)
        m_uiDelay = 500;
    else if (choice == 2)
        m_uiDelay = 1000;

    HDRProgressWindow* window = nullptr;
    // Blocking, so window is set and the captured title reference is still valid when the call
    // returns, even from a worker thread.
    OnGui(QCoreApplication::instance(), [&window, &title] {
        window = new HDRProgressWindow;
        window->SetWindowTitle(title);
        window->setStyleSheet(ReplaceStyleSheetCodes(QLatin1String(kScopeStyle), kAllStyleGroups));
    }, true);
    m_pProgressWindow = window;

    // Queued connections: emissions from the scope thread or from reporting threads are posted to
    // the GUI thread and never run a slot on the emitting thread.
    connect(this, &HDRProgressThread::showWindow, window, &QWidget::show, Qt::QueuedConnection);
    connect(this, &HDRProgressThread::repaintWindow, window, QOverload<>::of(&QWidget::update), Qt::QueuedConnection);
    connect(this, &HDRProgressThread::sendMessage, window, &HDRProgressWindow::receiveMessage, Qt::QueuedConnection);
    connect(this, &HDRProgressThread::updateWindowTitle, window, &HDRProgressWindow::updateWindowTitle, Qt::QueuedConnection);
    // continueClicked only clears a flag under the mutex, so it runs directly on the GUI
    // thread: a scope owned by a busy worker thread is released without that thread's
    // event loop.
    connect(window->GetContinueButton(), &QPushButton::clicked, this, &HDRProgressThread::continueClicked, Qt::DirectConnection);

    // A delay of 0 shows the window at once. processEvents lets it appear before the caller's work
    // starts, and the single-shot timer schedules a repaint 500 ms later.
    if (m_uiDelay == 0) {
        emit showWindow();
        QTimer::singleShot(500, window, [window] { window->update(); });
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    // run waits for the delay and then shows the window.
    start();  // inherits the caller's priority
}

// Only an active scope owns a window and a thread. m_bQuitDone ensures that ForcedQuit and the
// destructor run Quit and WaitUntilQuit only once between them.
HDRProgressThread::~HDRProgressThread()
{
    if (m_pProgressWindow) {
        if (!m_bQuitDone.exchange(true)) {
            Quit();
            WaitUntilQuit();
        }
        wait();
        {
            // Clearing s_pInstance before the window goes means later reports find no scope
            // instead of a window being deleted.
            QMutexLocker lock(&s_ScopeMutex);
            if (s_pInstance == this)
                s_pInstance = nullptr;
        }
        HDRProgressWindow* window = m_pProgressWindow;
        m_pProgressWindow = nullptr;
        // On the GUI thread the window is hidden and deleted at once. When a setting asks for it,
        // the time the hide takes is printed.
        if (OnGuiThread()) {
            QElapsedTimer timer;
            timer.start();
            window->hide();
            const double ms = static_cast<double>(timer.nsecsElapsed()) / 1.0e6;
            if (RZ_UI_GetShowExecuteKernelOutput()) {
                std::printf("ProgressBar->hide(): %f ms\n", ms);
                std::fflush(stdout);
            }
            delete window;
        } else {
            // From another thread, the hide and the delete are both posted to the window's thread,
            // where they run in posting order.
            QMetaObject::invokeMethod(window, [window] { window->hide(); }, Qt::QueuedConnection);
            window->deleteLater();
        }
    }
    --s_iScopeObjects;
}

// Reads the highest level under the global mutex, then takes the scope mutex separately, so the
// two locks are never held together here.
void HDRProgressThread::Quit()
{
    uint32_t highestLevel = 0;
    {
        QMutexLocker lock(&s_ScopeMutex);
        highestLevel = m_uiHighestLevel;
    }
    QMutexLocker lock(&m_Mutex);
    m_bQuit = true;
    // Only a level above 1 makes the scope wait for Continue. The button is shown through a
    // non-blocking OnGui because this thread may hold m_Mutex.
    if (highestLevel > 1) {
        HDRProgressWindow* window = m_pProgressWindow;
        OnGui(window, [window] { window->EnableContinueButton(); }, false);
        m_bWaitForContinue = true;
    }
    // Wakes run from either of its timed waits.
    m_WaitCondition.wakeAll();
}

// Without a pending Continue this only joins the thread. With one, it keeps processing all events,
// user input included, in 50 ms steps so the click can arrive, until run ends.
void HDRProgressThread::WaitUntilQuit()
{
    bool waitForContinue = false;
    {
        QMutexLocker lock(&m_Mutex);
        waitForContinue = m_bWaitForContinue;
    }
    if (waitForContinue) {
        // The user presses "Fortfahren": process every event, user input included.
        while (isRunning()) {
            {
                QMutexLocker lock(&m_Mutex);
                if (m_bWaitForContinue)
                    m_WaitCondition.wait(&m_Mutex, 50);
            }
            QCoreApplication::processEvents(QEventLoop::AllEvents);
        }
    }
    wait();
}

// Holds m_Mutex except while emitting. A Quit that arrives before the thread starts returns at
// once, unless Continue is pending.
void HDRProgressThread::run()
{
    QMutexLocker lock(&m_Mutex);
    if (m_bQuit && !m_bWaitForContinue)
        return;

    // For example, with a 500 ms delay an operation that quits after 200 ms ends the wait early,
    // and no window is ever shown.
    QDeadlineTimer deadline(static_cast<qint64>(m_uiDelay));
    while (!m_bQuit && !deadline.hasExpired())
        m_WaitCondition.wait(&m_Mutex, deadline);
    if (m_bQuit && !m_bWaitForContinue)
        return;  // the operation ended within the delay: no window

    // Emitted without the lock so Quit and continueClicked on other threads are not held up.
    lock.unlock();
    emit showWindow();
    lock.relock();

    // After showing, the thread waits for Quit and then for Continue, in 250 ms steps.
    while (!m_bQuit)
        m_WaitCondition.wait(&m_Mutex, 250);
    while (m_bWaitForContinue)
        m_WaitCondition.wait(&m_Mutex, 250);
}

// Connected directly, so it runs on the GUI thread when clicked and releases both run and
// WaitUntilQuit.
void HDRProgressThread::continueClicked()
{
    QMutexLocker lock(&m_Mutex);
    m_bWaitForContinue = false;
    m_WaitCondition.wakeAll();
}

// Ignored without an open scope or once a caller has locked the categories. Reopening a category
// keeps its progress. The lock argument replaces the flag on every accepted call.
void HDRProgressThread::OpenCategory(uint32_t category, bool lockCategories)
{
    QMutexLocker lock(&s_ScopeMutex);
    HDRProgressThread* scope = s_pInstance;
    if (!scope || scope->m_bLocked)
        return;
    auto found = std::find_if(scope->m_Categories.begin(), scope->m_Categories.end(),
                              [category](const SCategory& c) { return c.id == category; });
    if (found == scope->m_Categories.end())
        scope->m_Categories.push_back(SCategory{category, 0.f});
    scope->m_bLocked = lockCategories;
}

// The caller holds s_ScopeMutex. Each expected category not yet opened adds weight 1 at progress
// 0. For example: expected 3; category 3 at 1.0 with weight 0.5; category 0 at 0.5 with weight 1.
// The sum is 0.5 + 0.5 = 1.0, the weights are 1.5 + 1 = 2.5, giving 0.4.
float HDRProgressThread::OverallProgress() const
{
    float sum = 0.f;
    float weightSum = 0.f;
    for (const SCategory& c : m_Categories) {
        const float weight = GetCategoryWeight(c.id);
        sum += weight * c.progress;
        weightSum += weight;
    }
    if (m_uiExpectedCount > m_Categories.size())
        weightSum += static_cast<float>(m_uiExpectedCount - m_Categories.size());
    // The 0.001 floor keeps an empty scope with no expected count at 0 instead of dividing by
    // zero.
    const float overall = sum / std::max(0.001f, weightSum);
    return std::min(1.f, std::max(0.f, overall));
}

// Messages for unopened categories are dropped.
void HDRProgressThread::AddMessage(const SMessage& message)
{
    if (!IsDisplayEnabled())
        return;
    {
        QMutexLocker lock(&s_ScopeMutex);
        HDRProgressThread* scope = s_pInstance;
        if (!scope)
            return;
        auto found = std::find_if(scope->m_Categories.begin(), scope->m_Categories.end(),
                                  [&message](const SCategory& c) { return c.id == message.category; });
        if (found == scope->m_Categories.end())
            return;  // category not open: dropped, text included
        // Progress only rises. A negative value is a text-only message, and a lower value is
        // ignored.
        if (message.progress >= 0.f && message.progress >= found->progress)
            found->progress = message.progress;
        const float overall = scope->OverallProgress();
        if (message.level > scope->m_uiHighestLevel)
            scope->m_uiHighestLevel = message.level;
        // Queued connections only: posting under the lock runs no slot here.
        emit scope->sendMessage(message, overall);
        emit scope->repaintWindow();
    }
    // Runs after the lock is released, so a caller on the GUI thread gets the posted updates
    // painted. User input is excluded.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void HDRProgressThread::AddMessage(uint32_t category, const QString& text, uint32_t level, float progress)
{
    SMessage message;
    message.category = category;
    message.text = text;
    message.level = level;
    message.progress = progress;
    AddMessage(message);
}

// Level 0 with empty text: receiveMessage adds no log line.
void HDRProgressThread::AddMessage(uint32_t category, float progress)
{
    AddMessage(category, QString(), 0, progress);
}

// Progress -1 marks text only and leaves the category's progress as it is.
void HDRProgressThread::AddMessage(uint32_t category, const QString& text, uint32_t level)
{
    AddMessage(category, text, level, -1.f);
}

// Does nothing when no scope is open.
void HDRProgressThread::SetTitle(const QString& text)
{
    QMutexLocker lock(&s_ScopeMutex);
    if (!s_pInstance)
        return;
    emit s_pInstance->updateWindowTitle(text);
    emit s_pInstance->repaintWindow();
}

// Ends the open scope from outside before its destructor runs, including any wait for Continue.
void HDRProgressThread::ForcedQuit()
{
    HDRProgressThread* scope = nullptr;
    {
        QMutexLocker lock(&s_ScopeMutex);
        scope = s_pInstance;
    }
    if (!scope || scope->m_bQuitDone.exchange(true))
        return;
    scope->Quit();
    scope->WaitUntilQuit();
}

// Categories from 35 upward weigh 1.
float HDRProgressThread::GetCategoryWeight(uint32_t category)
{
    return category < 35 ? kCategoryWeights[category] : 1.0f;
}

// True while any scope object exists, inert ones included.
bool HDRProgressThread::IsCalculating()
{
    return s_iScopeObjects.load() > 0;
}

HDRProgressThread* HDRProgressThread::GetInstance()
{
    QMutexLocker lock(&s_ScopeMutex);
    return s_pInstance;
}

void HDRProgressThread::SetDisplayChoiceSource(DisplayChoiceSource source)
{
    s_DisplayChoiceSource.store(source);
}

// Display stays enabled while no choice source is registered.
bool HDRProgressThread::IsDisplayEnabled()
{
    return DisplayChoice() != 0;
}

// Routes the engine's progress reports into EngineMessageSink.
void HDRProgressThread::InstallEngineMessageSink()
{
    RZ_SetMessageSink(&EngineMessageSink);
}
