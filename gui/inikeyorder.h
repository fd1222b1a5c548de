// Key order of the settings files the dialogs write.
#pragma once

#include <QString>
#include <QStringList>

// QSettings writes an INI file with its groups and keys sorted by name. The dialogs' files
// read better, and compare line by line, in the order the keys are written, so once
// QSettings has written a file its lines are put in that order: each group in the order its
// first key appears in keyOrder ("group/name"; a name without group is in "[General]"),
// inside it the listed keys in list order, then any other line the group held. Only whole
// "key=value" lines move: every value keeps QSettings' own text. A file that lacks a
// listed key (not the file just written) is left as it is.
void PutIniInKeyOrder(const QString& path, const QStringList& keyOrder);
