/*
 * Keeps one function-local static list of call lines; taking it returns every entry and leaves the
 * list empty.
 */
#include "gui/placeholdercalls.h"

namespace
{

QStringList& PlaceholderLog()
{
    static QStringList log;
    return log;
}

}  // namespace

void RecordPlaceholderCall(const QString& call)
{
    PlaceholderLog().append(call);
}

QStringList TakePlaceholderCalls()
{
    QStringList calls;
    calls.swap(PlaceholderLog());
    return calls;
}
