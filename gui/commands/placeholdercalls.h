// A log of the calls that reach tool windows and workflow steps whose own work has not
// arrived yet: their placeholder methods record a line here, so the callers' order and
// arguments can be checked. A placeholder that must answer (a question it will ask the
// user) reads the answer set for its call, or its own default. GUI thread only.
#pragma once

#include <QString>
#include <QStringList>

// Appends one call ("Class::Method" with any detail) to the log.
void RecordPlaceholderCall(const QString& call);
// Returns the log and empties it.
QStringList TakePlaceholderCalls();

// The answer a placeholder gives for call ("Class::Method"): the one set last, else
// fallback.
int PlaceholderAnswer(const QString& call, int fallback);
// Sets the answer of call; ClearPlaceholderAnswers forgets every answer.
void SetPlaceholderAnswer(const QString& call, int answer);
void ClearPlaceholderAnswers();

// The modal run of a placeholder window: records "<windowClass>::exec" and returns the
// answer set for it, QDialog::Rejected (0) by default, without showing anything.
int RecordPlaceholderExec(const QString& windowClass);
