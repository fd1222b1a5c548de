#pragma once
// Rules shared by the readers of operator definition files: the fusion operators
// (":/operators/HDROperators.xml") and the post-processing operators
// (":/operators/PPOperators.xml" and the operator files of add-on packages).
//
// Both formats hold <operator> elements at any depth below the root element. An element is
// taken only when its "visible" attribute is exactly "1" and its "version" is at most the
// reader's limit; numbers that do not parse read as 0 and an absent attribute as the empty
// text. Texts are kept untranslated and looked up in one translation context per format.

#include "engine/core/RZ_types.h"

#include <QByteArray>
#include <QDomDocument>
#include <QDomElement>
#include <QString>
#include <QVector>

namespace OperatorDefinitions {

// Parameter rows of an engine kernel record: an operator has at most this many parameters.
constexpr int MAX_SLOTS = RZ_MAX_PARAMETER;

// Registers the compiled-in definition files (":/operators/...") once.
void InitResources();

// Decimal integer attribute; absent or not a number reads as 0.
int AttributeInt(const QDomElement& e, const char* name);
// Decimal unsigned attribute; absent or not a number reads as 0.
unsigned AttributeUInt(const QDomElement& e, const char* name);
// Float attribute; absent or not a number reads as 0.
float AttributeFloat(const QDomElement& e, const char* name);
// True when the attribute is exactly "1".
bool AttributeFlag(const QDomElement& e, const char* name);

// True when "visible" is exactly "1" and "version" is at most maxVersion.
bool IsAccepted(const QDomElement& e, int maxVersion);

// All elements named "operator" below the root element, in document order.
QVector<QDomElement> OperatorElements(const QDomDocument& document);

// True while an operator that already has `taken` parameters has a slot for one more. The
// first time it has none, prints "WARNING in <fileLabel>: operator <kernel> has more than
// 11 parameters, the rest are ignored".
bool HasSlotFor(int taken, const QString& fileLabel, const QString& kernel);

// Parses XML text. On a parse error prints "ERROR in <fileLabel>: <message> at line <l>
// column <c>" on standard output, fills the optional fault outputs and returns false; the
// document then holds whatever the parser built before the fault.
bool ParseDocument(const QByteArray& xml, const QString& fileLabel, QDomDocument& document,
                   QString* message = nullptr, int* line = nullptr, int* column = nullptr);

// Translation of a definition text in the given context; the text itself when the
// translation has none. The lookup key is the text's UTF-8 bytes.
QString Translate(const char* context, const QString& sourceText);

// One line on standard output (local 8-bit encoding), flushed.
void PrintLine(const QString& text);

}  // namespace OperatorDefinitions
