// A log of the calls that reach tool windows whose own work has not arrived yet: their
// placeholder methods record a line here, so the callers' order and arguments can be checked.
// GUI thread only.
#pragma once

#include <QString>
#include <QStringList>

// Appends one call ("Class::Method" with any detail) to the log.
void RecordPlaceholderCall(const QString& call);
// Returns the log and empties it.
QStringList TakePlaceholderCalls();
