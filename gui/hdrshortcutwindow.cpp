#include "gui/hdrshortcutwindow.h"

#include <QKeySequence>
#include <QRegularExpression>
#include <array>

#include "gui/placeholdercalls.h"

HDRShortcutWindow::HDRShortcutWindow(QWidget* parent) : HDRInfoDialog(parent)
{
    setWindowTitle(tr("Shortcut Window Title"));
    // The window's content arrives with its own work.
}

void HDRShortcutWindow::CreateText(CShortcutHelper* /*helper*/)
{
    RecordPlaceholderCall(QStringLiteral("HDRShortcutWindow::CreateText"));
}

QSize HDRShortcutWindow::BrowserSize(const QSize& screen)
{
    double factor = 0.7;
    QSize size;
    for (int pass = 0; pass < 13; ++pass) {
        size = QSize(static_cast<int>(factor * screen.width()), static_cast<int>(factor * screen.width() * 0.5));
        if (size.height() < screen.height())
            break;
        factor -= 0.05;
    }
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

    QString text = sequence.toString(QKeySequence::PortableText);
    static const QRegularExpression modifierPlus(QStringLiteral("(Ctrl|Shift|Alt|Cmd)\\+"),
                                                 QRegularExpression::CaseInsensitiveOption);
    text.replace(modifierPlus, QStringLiteral("\\1 "));

    // Whole names only and in one pass, so a translated name (the German "Umschalt" holds
    // "alt") is never taken for another key.
    QString pattern;
    for (const SKeyName& name : names)
        pattern += (pattern.isEmpty() ? QString() : QStringLiteral("|")) + QLatin1String(name.m_Name);
    const QRegularExpression keyName(QStringLiteral("\\b(%1)\\b").arg(pattern),
                                     QRegularExpression::CaseInsensitiveOption);
    QString result;
    qsizetype last = 0;
    QRegularExpressionMatchIterator it = keyName.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        result += text.mid(last, match.capturedStart() - last);
        for (const SKeyName& name : names) {
            if (match.captured(1).compare(QLatin1String(name.m_Name), Qt::CaseInsensitive) == 0) {
                result += name.m_Text;
                break;
            }
        }
        last = match.capturedEnd();
    }
    result += text.mid(last);
    return result;
}
