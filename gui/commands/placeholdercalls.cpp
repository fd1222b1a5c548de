/*
 * Keeps a process-wide call log and a table of preset answers, both as function-local statics.
 * Placeholder code appends calls and reads answers by the exact call string, and tests set answers
 * and take the log.
 */
#include "gui/commands/placeholdercalls.h"

#include <QHash>

namespace
{

QStringList& PlaceholderLog()
{
    // Created on first use and kept for the rest of the process, shared by every caller.
    static QStringList log;
    return log;
}

QHash<QString, int>& PlaceholderAnswers()
{
    static QHash<QString, int> answers;
    return answers;
}

}  // namespace

void RecordPlaceholderCall(const QString& call)
{
    PlaceholderLog().append(call);
}

QStringList TakePlaceholderCalls()
{
    QStringList calls;
    // The swap hands back the whole log and leaves it empty in one step.
    calls.swap(PlaceholderLog());
    return calls;
}

int PlaceholderAnswer(const QString& call, int fallback)
{
    // An unset call gives fallback; setting a call again replaces its answer.
    return PlaceholderAnswers().value(call, fallback);
}

void SetPlaceholderAnswer(const QString& call, int answer)
{
    PlaceholderAnswers().insert(call, answer);
}

void ClearPlaceholderAnswers()
{
    PlaceholderAnswers().clear();
}

int RecordPlaceholderExec(const QString& windowClass)
{
    const QString call = windowClass + QStringLiteral("::exec");
    RecordPlaceholderCall(call);
    // Example: "CFoo" records "CFoo::exec" and returns 0 unless an answer was set for that exact
    // string.
    return PlaceholderAnswer(call, 0);
}
