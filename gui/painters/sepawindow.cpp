/*
 * Supplies the window interface's default safety question, warning and error box by passing them
 * on to the widget kit's dialogs. A window that answers in another way, such as a test host that
 * must not open a modal loop, overrides the virtual methods instead.
 */
#include "gui/painters/sepawindow.h"

#include "gui/kit/hdrdialogs.h"

#include <QCoreApplication>

bool SePa_SafetyQuestion(QWidget* parent, const QString& title, const QString& text, const QString& yes,
                         const QString& no)
{
    return GUI::SecurityQuery(parent, title, text, yes, no, true, true);
}

void SePa_Warning(QWidget* parent, const QString& title, const QString& text)
{
    // The single button's text is translated in the CSePa_MaskControls context, so every warning
    // shows the same "OK" label.
    GUI::Warning(parent, title, text, QCoreApplication::translate("CSePa_MaskControls", "OK"));
}

bool ISePa_Window::AskSafetyQuestion(QWidget* parent, const QString& title, const QString& text, const QString& yes,
                                     const QString& no)
{
    return SePa_SafetyQuestion(parent, title, text, yes, no);
}

void ISePa_Window::ShowWarning(QWidget* parent, const QString& title, const QString& text)
{
    SePa_Warning(parent, title, text);
}

// The clear flag is ignored here. The message is built from e.what() read as Latin-1.
void ISePa_Window::ProcessException(const std::exception& e, bool)
{
    // The window empties its masks first when asked to; this base only reports.
    GUI::Error(nullptr, QStringLiteral("Critical Error"),
               QStringLiteral("A system error has occurred: %1.").arg(QString::fromLatin1(e.what())),
               QStringLiteral("OK"));
}
