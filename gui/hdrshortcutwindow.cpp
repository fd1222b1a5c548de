/*
 * Builds the shortcut dialog: a fixed-size, read-only text browser sized from the primary screen,
 * above a browser button and a close button. The browser button writes the page text to
 * shortcuts.html in the user folder and hands that file to the platform URL opener. If the write
 * fails, it shows an error instead. ReadableSequence turns a key sequence into the list's wording
 * by replacing modifier plus signs with blanks and swapping Qt's key names for translated ones.
 */
#include "gui/hdrshortcutwindow.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QPushButton>
#include <QRegularExpression>
#include <QSaveFile>
#include <QScreen>
#include <QScrollBar>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>
#include <array>

#include "gui/kit/GUI_widgetbase.h"
#include "gui/kit/hdrcollapsible.h"
#include "platform/desktop.h"

#include "gui/placeholdercalls.h"

HDRShortcutWindow::HDRShortcutWindow(QWidget* parent) : HDRInfoDialog(parent)
{
    setWindowTitle(tr("Shortcut Window Title"));

    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a primary screen a 1024 by 768 screen is assumed, giving a 716 by 358 browser; a
    // 1920 by 1080 screen gives 1344 by 672 on the first pass.
    const QSize size = BrowserSize(screen ? screen->geometry().size() : QSize(1024, 768));
    m_iBrowserWidth = size.width();
    m_iBrowserHeight = size.height();

    auto* column = new QVBoxLayout();
    column->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    // The column goes into the base dialog's main layout, centred horizontally and kept at the
    // top.
    m_pMainLayout->addLayout(column);

    m_pTextBrowser = new QTextBrowser(this);
    m_pTextBrowser->setReadOnly(true);
    m_pTextBrowser->setFixedSize(size);
    // The context menus are switched off on the browser and on both of its scroll bars.
    m_pTextBrowser->setContextMenuPolicy(Qt::NoContextMenu);
    m_pTextBrowser->horizontalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    m_pTextBrowser->verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    column->addWidget(m_pTextBrowser);

    auto* buttons = new QHBoxLayout();
    column->addLayout(buttons);
    m_pBrowserButton = new QPushButton(tr("im Browser öffnen"), this);
    m_pBrowserButton->setFixedSize(156, 34);
    m_pBrowserButton->setToolTip(GUI::KitTooltip(tr("Tooltip im Browser öffnen")));
    buttons->addWidget(m_pBrowserButton, 0, Qt::AlignLeft | Qt::AlignBottom);
    m_pCloseButton = new QPushButton(tr("Schließen"), this);
    m_pCloseButton->setFixedSize(156, 34);
    m_pCloseButton->setToolTip(GUI::KitTooltip(tr("Shortcut Window verlassen")));
    buttons->addWidget(m_pCloseButton, 0, Qt::AlignRight | Qt::AlignBottom);
    connect(m_pBrowserButton, &QPushButton::clicked, this, &HDRShortcutWindow::browserClicked);
    connect(m_pCloseButton, &QPushButton::clicked, this, &HDRShortcutWindow::confirmClicked);
}

// Rejecting ends the dialog with the Rejected result, unlike the close button, which goes through
// close().
void HDRShortcutWindow::CloseControlled()
{
    reject();
}

bool HDRShortcutWindow::WritePage(const QString& path) const
{
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // open or write returns false and leaves any earlier page untouched.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // The three prefix bytes come first; after them the page follows as UTF-8.
    QByteArray bytes("\xEF\xBB\xBF");
    bytes += QStringLiteral("<font face=Arial,Verdana>%1\n").arg(m_sText).toUtf8();
    // A short write counts as a failure, just like a failed open or commit.
    if (file.write(bytes) != bytes.size())
        return false;
    return file.commit();
}

void HDRShortcutWindow::browserClicked()
{
    // The same file name is used on every click, so each click overwrites the previous page.
    const QString path = HDRCollapsible::UserFolder() + QStringLiteral("shortcuts.html");
    if (!WritePage(path)) {
        GUI::Error(this, tr("Fehler"), tr("Eine Datei konnte nicht geschrieben werden") + QStringLiteral(":\n") + path,
                   tr("OK"));
        return;
    }
    // The file is opened only after it was written in full.
    nevko::platform::openUrl(QUrl::fromLocalFile(path).toString());
}

void HDRShortcutWindow::confirmClicked()
{
    close();
}

void HDRShortcutWindow::done(int result)
{
    QDialog::done(result);
}

void HDRShortcutWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
}

void HDRShortcutWindow::CreateText(CShortcutHelper* /*helper*/)
{
    // The helper is ignored; only the call is recorded.
    RecordPlaceholderCall(QStringLiteral("HDRShortcutWindow::CreateText"));
}

QSize HDRShortcutWindow::BrowserSize(const QSize& screen)
{
    // Each pass sets the width to factor times the screen width and the height to half of that. It
    // stops at the first height below the screen height; otherwise it lowers the factor by 0.05.
    double factor = 0.7;
    QSize size;
    for (int pass = 0; pass < 13; ++pass) {
        size = QSize(static_cast<int>(factor * screen.width()), static_cast<int>(factor * screen.width() * 0.5));
        if (size.height() < screen.height())
            break;
        factor -= 0.05;
    }
    // After 13 passes without a fit, the size from the last pass is returned, computed with a
    // factor of about 0.1.
    return size;
}

QString HDRShortcutWindow::ReadableSequence(const QKeySequence& sequence)
{
    struct SKeyName
    {
        const char* m_Name;  // Qt's portable name
        QString m_Text;      // the translated name
    };
    // Page keys come before the arrows so that "PgDown" never reads as the Down arrow.
    const std::array<SKeyName, 14> names = {{
        {"PgUp", tr("KEY_PgU")},
        {"PgDown", tr("KEY_PgD")},
        {"Up", tr("KEY_Up")},
        {"Down", tr("KEY_Down")},
        {"Left", tr("KEY_Left")},
        {"Right", tr("KEY_Right")},
        {"Shift", tr("KEY_Shift")},
        {"Alt", tr("KEY_Alt")},
        {"Ctrl", tr("KEY_Ctrl")},
        {"Del", tr("KEY_Del")},
        {"Space", tr("KEY_Space")},
        {"Enter", tr("KEY_Enter")},
        {"Home", tr("KEY_Home")},
        {"End", tr("KEY_End")},
    }};

    // The portable text uses Qt's English key names joined by plus signs, for example
    // "Ctrl+Shift+Left".
    QString text = sequence.toString(QKeySequence::PortableText);
    static const QRegularExpression modifierPlus(QStringLiteral("(Ctrl|Shift|Alt|Cmd)\\+"),
                                                 QRegularExpression::CaseInsensitiveOption);
    // The captured modifier name is kept and only its plus becomes a blank, so "Ctrl+Shift+Left"
    // becomes "Ctrl Shift Left".
    text.replace(modifierPlus, QStringLiteral("\\1 "));

    // Whole names only and in one pass, so a translated name (the German "Umschalt" holds
    // "alt") is never taken for another key.
    QString pattern;
    // The names are joined into one alternation, "PgUp|PgDown|Up|...", in the table's order.
    for (const SKeyName& name : names)
        pattern += (pattern.isEmpty() ? QString() : QStringLiteral("|")) + QLatin1String(name.m_Name);
    // The word boundaries let only whole names match: inside "PgDown" there is no boundary before
    // "Down", so the Down arrow cannot match there.
    const QRegularExpression keyName(QStringLiteral("\\b(%1)\\b").arg(pattern),
                                     QRegularExpression::CaseInsensitiveOption);
    QString result;
    qsizetype last = 0;
    QRegularExpressionMatchIterator it = keyName.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        // Text between matches, such as letters, digits or function keys, is copied unchanged.
        result += text.mid(last, match.capturedStart() - last);
        for (const SKeyName& name : names) {
            // The match is mapped back to its table entry by a case-insensitive compare, the same
            // way the pattern matched it.
            if (match.captured(1).compare(QLatin1String(name.m_Name), Qt::CaseInsensitive) == 0) {
                result += name.m_Text;
                break;
            }
        }
        last = match.capturedEnd();
    }
    // The text after the last match is appended, so "Ctrl Shift Left" ends as "KEY_Ctrl KEY_Shift
    // KEY_Left" while untranslated.
    result += text.mid(last);
    return result;
}
