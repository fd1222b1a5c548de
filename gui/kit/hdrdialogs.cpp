/*
 * Builds the dialog and message-box bases that the program's windows derive from, plus free
 * message helpers that each run an HDRMessageBox modally. CDialog::Show combines the exec code
 * with a flag set by CloseControlled to form an EResult. HDRInfoDialog reaches the main window and
 * the info dock only through the function pointers in a file-wide SHost that SetHost installs. Its
 * showEvent pulls in the show-info state and the dock text, done writes the button state back, and
 * infoButtonClicked forwards changes through showInfo. SecurityQuery asks the installed
 * safety-query source and asks the user when no source is installed.
 */
#include "gui/kit/hdrdialogs.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QPushButton>
#include <QScrollBar>
#include <QShowEvent>
#include <QVBoxLayout>
#include <cstdio>
#include <mutex>

// Resources of this part of the kit. A static library's resources must be initialised by
// hand, outside any namespace.
static void InitKitDialogsResources()
{
    Q_INIT_RESOURCE(kitdialogs);
}

namespace {

// Both stay null or empty until the higher layers install them; every reader checks for null and
// falls back to a default.
GUI::SafetyQuerySource s_SafetyQuerySource = nullptr;
HDRInfoDialog::SHost s_InfoDialogHost;

const char* ResultName(int result)
{
    switch (result)
    {
    case GUI::CDialog::eACCEPTED:
        return "eACCEPTED";
    case GUI::CDialog::eREJECTED:
        return "eREJECTED";
    default:
        return "eCONTROLLED_CLOSED";
    }
}

void RunNotice(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text,
               const QString& buttonText, bool show)
{
    if (!show)
        return;
    // An empty Yes text leaves a single button with buttonText in the No role, so that button is
    // also the default and the escape button.
    HDRMessageBox box(parent, icon, title, text, QString(), buttonText);
    box.exec();
}

}  // namespace

namespace GUI {

void InitDialogResources()
{
    static std::once_flag once;
    // call_once runs the resource registration a single time, even when several callers reach it
    // at the same time.
    std::call_once(once, [] { InitKitDialogsResources(); });
}

// ---- CDialog -----------------------------------------------------------------------------

CDialog::CDialog(QWidget* parent)
    : QDialog(parent)
{
}

int CDialog::Show()
{
    // Reset before every run, so a controlled close from an earlier run does not affect this one.
    m_bControlledClose = false;
    const int code = exec();
    int result;
    // The flag wins over the exec code, because CloseControlled ends the dialog through reject(),
    // which alone would give eREJECTED. For example, exec returning QDialog::Accepted (1) without
    // the flag gives eACCEPTED (0), and done(5) gives eCONTROLLED_CLOSED (2).
    if (m_bControlledClose)
        result = eCONTROLLED_CLOSED;
    else if (code == QDialog::Accepted)
        result = eACCEPTED;
    else if (code == QDialog::Rejected)
        result = eREJECTED;
    else
        result = eCONTROLLED_CLOSED;
    std::printf("GUI::CDialog::Show() -> Return value: %s\n", ResultName(result));
    std::fflush(stdout);
    return result;
}

void CDialog::CloseControlled()
{
    if (!isVisible())
        return;
    // Set before reject() so that Show, which reads it once exec() returns, reports
    // eCONTROLLED_CLOSED.
    m_bControlledClose = true;
    reject();
    std::printf("GUI::CDialog::CloseControlled() -> Window closed.\n");
    std::fflush(stdout);
}

// ---- Message helpers ---------------------------------------------------------------------

void SetSafetyQuerySource(SafetyQuerySource source)
{
    s_SafetyQuerySource = source;
}

bool SafetyQueriesOn()
{
    return s_SafetyQuerySource ? s_SafetyQuerySource() : true;
}

void Error(QWidget* parent, const QString& title, const QString& text, const QString& buttonText,
           bool show)
{
    RunNotice(parent, QMessageBox::Critical, title, text, buttonText, show);
}

void Information(QWidget* parent, const QString& title, const QString& text,
                 const QString& buttonText, bool show)
{
    RunNotice(parent, QMessageBox::Information, title, text, buttonText, show);
}

void Warning(QWidget* parent, const QString& title, const QString& text, const QString& buttonText,
             bool show)
{
    RunNotice(parent, QMessageBox::Warning, title, text, buttonText, show);
}

bool SecurityQuery(QWidget* parent, const QString& title, const QString& text,
                   const QString& yesText, const QString& noText, bool show, bool suppressible)
{
    if (!show)
        return true;
    // The box is skipped only when the query is suppressible and the source reports safety
    // questions switched off.
    if (!SafetyQueriesOn() && suppressible)
    {
        std::printf("GUI::SecurityQuery() -> Security query suppressed.\n");
        std::fflush(stdout);
        return true;
    }
    HDRMessageBox box(parent, QMessageBox::Question, title, text, yesText, noText);
    box.exec();
    // Escape and the window's close button end the box through No, so those paths return false.
    return box.YesClicked();
}

}  // namespace GUI

// ---- HDRMessageBox -----------------------------------------------------------------------

HDRMessageBox::HDRMessageBox(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                             const QString& text, const QString& yesText, const QString& noText)
    : QMessageBox(parent)
{
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    setIcon(icon);
    setWindowTitle(title);
    setText(text);
    setStyleSheet(QStringLiteral("QPushButton{min-width:50px; min-height: 20px}"));
    if (!yesText.isEmpty())
        m_pYesButton = addButton(yesText, QMessageBox::YesRole);
    m_pNoButton = addButton(noText, QMessageBox::NoRole);
    // With No as the default, Enter picks No unless SetYesIsStandardButton is called.
    setDefaultButton(m_pNoButton);
    // Escape and the window's close button end the box through the No button.
    setEscapeButton(m_pNoButton);
}

bool HDRMessageBox::YesClicked() const
{
    // The null check matters: clickedButton() is null before any click, so a box without a Yes
    // button would otherwise compare null to null and report true.
    return m_pYesButton != nullptr && clickedButton() == m_pYesButton;
}

void HDRMessageBox::SetYesIsStandardButton()
{
    if (m_pYesButton)
        setDefaultButton(m_pYesButton);
}

// ---- _QTextBrowser -----------------------------------------------------------------------

_QTextBrowser::_QTextBrowser(QWidget* parent)
    : QTextBrowser(parent)
{
}

void _QTextBrowser::contextMenuEvent(QContextMenuEvent* event)
{
    // The event is swallowed without calling the base handler, so no context menu opens.
    Q_UNUSED(event);
}

// ---- HDRInfoDialog -----------------------------------------------------------------------

void HDRInfoDialog::SetHost(const SHost& host)
{
    s_InfoDialogHost = host;
}

const HDRInfoDialog::SHost& HDRInfoDialog::Host()
{
    return s_InfoDialogHost;
}

HDRInfoDialog::HDRInfoDialog(QWidget* parent)
    : QDialog(parent)
{
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint);
    setWindowModality(Qt::WindowModal);
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    setWindowOpacity(1.0);
    m_pMainLayout = new QHBoxLayout(this);
    m_pMainLayout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_pMainLayout->setSizeConstraint(QLayout::SetFixedSize);
}

void HDRInfoDialog::CreateInfoArea()
{
    if (m_pInfoButton)
        return;  // one info area per dialog

    QWidget* separator = new QWidget(this);
    separator->setFixedWidth(2);
    separator->setStyleSheet(QStringLiteral("border: 2px solid black;"));
    m_pMainLayout->addWidget(separator);

    m_pInfoLayout = new QVBoxLayout();
    m_pMainLayout->addLayout(m_pInfoLayout);
    m_pInfoLayout->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    m_pInfoButton = new QPushButton(this);
    m_pInfoButton->setIcon(NevkoThemeIcon(QStringLiteral("help")));
    m_pInfoButton->setFixedSize(34, 34);
    m_pInfoButton->setCheckable(true);
    m_pInfoButton->setToolTip(QStringLiteral("<H3><p>") + tr("Informationen") +
                              QStringLiteral("</p></H3><p></p>"));
    connect(m_pInfoButton, &QPushButton::clicked, this, &HDRInfoDialog::infoButtonClicked);
    m_pInfoLayout->addWidget(m_pInfoButton);

    m_pInfoBrowser = new _QTextBrowser(this);
    m_pInfoBrowser->verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    m_pInfoBrowser->setFixedWidth(300);
    m_pInfoBrowser->setOpenExternalLinks(true);
    m_pInfoLayout->addWidget(m_pInfoBrowser);

    // The main window follows the info button through its slot showInfoClickedExternal.
    QObject* owner = parent();
    // The string-based connect runs only when the parent's meta-object has this slot, so no
    // connection is attempted on other parents.
    if (owner && owner->metaObject()->indexOfSlot("showInfoClickedExternal(bool)") >= 0)
        connect(this, SIGNAL(showInfo(bool)), owner, SLOT(showInfoClickedExternal(bool)));
}

void HDRInfoDialog::showEvent(QShowEvent* event)
{
    const SHost& host = s_InfoDialogHost;
    // Every showing reloads the button state, the help text and the browser visibility from the
    // host, so changes made elsewhere since the last showing are picked up.
    const bool showInfoWanted = host.showInfoChecked ? host.showInfoChecked() : false;
    if (m_pInfoButton)
        m_pInfoButton->setChecked(showInfoWanted);
    if (m_pInfoBrowser)
    {
        m_pInfoBrowser->setHtml(host.infoDockHtml ? host.infoDockHtml() : QString());
        m_pInfoBrowser->setVisible(showInfoWanted);
    }
    // The dock is hidden while this dialog's browser shows a copy of its text.
    if (host.hideInfoDock)
        host.hideInfoDock();
    Resize(true);
    QDialog::showEvent(event);
}

void HDRInfoDialog::infoButtonClicked()
{
    if (!m_pInfoButton)
        return;
    const bool show = m_pInfoButton->isChecked();
    if (m_pInfoBrowser)
        m_pInfoBrowser->setVisible(show);
    emit showInfo(show);
    // The dialog is only resized, not re-centred, so a dialog the user moved stays in place when
    // the info area opens or closes.
    Resize(false);
}

void HDRInfoDialog::done(int result)
{
    // QDialog's accept and reject both end in done, so the button state is written back on every
    // close and the next info dialog's showEvent starts from it.
    if (m_pInfoButton && s_InfoDialogHost.setShowInfoChecked)
        s_InfoDialogHost.setShowInfoChecked(m_pInfoButton->isChecked());
    QDialog::done(result);
}

void HDRInfoDialog::Resize(bool centre)
{
    adjustSize();
    if (!centre)
        return;
    adjustSize();
    // Falls back to the parent widget when no main-window getter is installed; when there is
    // neither, the dialog keeps its position.
    QWidget* mainWindow = s_InfoDialogHost.mainWindow ? s_InfoDialogHost.mainWindow() : parentWidget();
    if (!mainWindow)
        return;
    // frameGeometry includes the title bar, so the whole window is centred, not just its client
    // area.
    QRect frame = frameGeometry();
    frame.moveCenter(mainWindow->geometry().center());
    move(frame.topLeft());
}

// ---- HDRInputDialog / HDRFileDialog ------------------------------------------------------

HDRInputDialog::HDRInputDialog(QWidget* parent, const QString& title, const QString& label,
                               const QString& value, const QString& okText,
                               const QString& cancelText)
    : QInputDialog(parent)
{
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    setInputMode(QInputDialog::TextInput);
    setWindowTitle(title);
    // The trailing blanks widen the dialog.
    setLabelText(label + QString(50, QLatin1Char(' ')));
    setTextValue(value);
    setOkButtonText(okText);
    setCancelButtonText(cancelText);
}

HDRFileDialog::HDRFileDialog(QWidget* parent, const QString& caption, const QString& folder,
                             const QString& filter, QFileDialog::FileMode mode,
                             QFileDialog::Option option)
    : QFileDialog(parent, Qt::Dialog)
{
    Q_UNUSED(caption);
    Q_UNUSED(folder);
    Q_UNUSED(filter);
    Q_UNUSED(mode);
    Q_UNUSED(option);
}
