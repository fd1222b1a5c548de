// Translation of the program's German source texts outside QObject classes.
#pragma once

#include <QCoreApplication>
#include <QString>

// The translated text of `text` in `context` (the class the text belongs to). The
// translation tools read calls of Tr like QCoreApplication::translate
// (scripts/update-translations.sh passes the alias), so both arguments must be literals
// where the text is written; texts kept in tables are marked with QT_TRANSLATE_NOOP.
inline QString Tr(const char* context, const char* text)
{
    return QCoreApplication::translate(context, text);
}
