/*
 * Shared helpers for the operator-definition readers. One-time registration of the compiled-in
 * resource, lenient attribute reads on <operator> elements, collecting those elements, XML parsing
 * that reports faults, translation lookup and flushed console output. The functions keep no shared
 * state apart from the one-time registration flag. Every warning and error printed here goes
 * through PrintLine, so it lands on standard output in order with printf output.
 */
#include "model/operatordefinitions.h"

#include <QCoreApplication>
#include <QDomNodeList>

#include <cstdio>

// The resource lives in the static model library; registering it from the readers also
// makes the linker keep it whenever a reader is used.
static void initOperatorsQrc()
{
    Q_INIT_RESOURCE(operators);
}

namespace OperatorDefinitions {

void InitResources()
{
    // A function-local static is initialised once, and C++ makes that first initialisation
    // thread-safe, so later calls only read the flag.
    static const bool registered = [] {
        initOperatorsQrc();
        return true;
    }();
    (void)registered;
}

int AttributeInt(const QDomElement& e, const char* name)
{
    bool ok = false;
    // Trimming lets " 3 " read as 3; a text such as "3.5" fails toInt and reads as 0.
    const int v = e.attribute(QString::fromLatin1(name)).trimmed().toInt(&ok);
    return ok ? v : 0;
}

unsigned AttributeUInt(const QDomElement& e, const char* name)
{
    bool ok = false;
    const unsigned v = e.attribute(QString::fromLatin1(name)).trimmed().toUInt(&ok);
    return ok ? v : 0u;
}

float AttributeFloat(const QDomElement& e, const char* name)
{
    bool ok = false;
    const float v = e.attribute(QString::fromLatin1(name)).trimmed().toFloat(&ok);
    return ok ? v : 0.0f;
}

bool AttributeFlag(const QDomElement& e, const char* name)
{
    // Nothing is trimmed here, so " 1" or "true" reads as false.
    return e.attribute(QString::fromLatin1(name)) == QLatin1String("1");
}

bool IsAccepted(const QDomElement& e, int maxVersion)
{
    // An absent version reads as 0, so such an element passes any maxVersion of 0 or more.
    return AttributeFlag(e, "visible") && AttributeInt(e, "version") <= maxVersion;
}

QVector<QDomElement> OperatorElements(const QDomDocument& document)
{
    QVector<QDomElement> elements;
    const QDomNodeList nodes =
        document.documentElement().elementsByTagName(QStringLiteral("operator"));
    elements.reserve(nodes.count());
    for (int i = 0; i < nodes.count(); ++i) {
        const QDomElement e = nodes.at(i).toElement();
        if (!e.isNull())
            elements.append(e);
    }
    return elements;
}

bool HasSlotFor(int taken, const QString& fileLabel, const QString& kernel)
{
    // Only the call with taken equal to MAX_SLOTS prints. Later calls for the same operator pass
    // larger counts and return false silently, so the warning appears once per operator.
    if (taken < MAX_SLOTS)
        return true;
    if (taken == MAX_SLOTS)
        PrintLine(QStringLiteral("WARNING in %1: operator %2 has more than %3 parameters, the "
                                 "rest are ignored")
                      .arg(fileLabel, kernel)
                      .arg(MAX_SLOTS));
    return false;
}

bool ParseDocument(const QByteArray& xml, const QString& fileLabel, QDomDocument& document,
                   QString* message, int* line, int* column)
{
    QString error;
    int errorLine = 0;
    int errorColumn = 0;
    if (document.setContent(xml, &error, &errorLine, &errorColumn))
        return true;
    if (message)
        *message = error;
    if (line)
        *line = errorLine;
    if (column)
        *column = errorColumn;
    PrintLine(QStringLiteral("ERROR in %1: %2 at line %3 column %4")
                  .arg(fileLabel, error)
                  .arg(errorLine)
                  .arg(errorColumn));
    return false;
}

QString Translate(const char* context, const QString& sourceText)
{
    const QByteArray source = sourceText.toUtf8();
    // translate takes the source text as a UTF-8 char string, so the key is converted first; it
    // returns the source text when there is no translation.
    return QCoreApplication::translate(context, source.constData());
}

void PrintLine(const QString& text)
{
    const QByteArray bytes = text.toLocal8Bit();
    // The byte count is written explicitly and the line flushed at once, so it interleaves in
    // order with printf output.
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

}  // namespace OperatorDefinitions
