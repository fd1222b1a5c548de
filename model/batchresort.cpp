#include "model/batchresort.h"

#include <QFile>
#include <QFileInfo>

namespace
{

const QString kAllowedMaskCharacters = QStringLiteral(
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-+()_ #&$");

QString Number(int value, int digits)
{
    return QStringLiteral("%1").arg(value, digits, 10, QLatin1Char('0'));
}

}  // namespace

QString BatchFilterResortMask(const QString& text)
{
    QString filtered = text;
    for (QChar& c : filtered)
        if (!kAllowedMaskCharacters.contains(c))
            c = QLatin1Char('_');
    return filtered;
}

SBatchResortPattern BatchResortPattern(const QString& mask)
{
    SBatchResortPattern pattern;
    QString literal;
    int fields = 0;
    for (int i = 0; i < mask.size();) {
        if (mask.at(i) != QLatin1Char('#')) {
            literal += mask.at(i++);
            continue;
        }
        int run = 0;
        while (i < mask.size() && mask.at(i) == QLatin1Char('#')) {
            ++run;
            ++i;
        }
        pattern.parts.push_back({literal, run});
        literal.clear();
        ++fields;
    }
    if (fields == 0) {
        pattern.parts.push_back({literal + QLatin1Char('_'), 3});
        literal.clear();
    }
    if (fields <= 1) {
        pattern.parts.push_back({literal + QLatin1Char('_'), 2});
        literal.clear();
    }
    if (!literal.isEmpty())
        pattern.parts.push_back({literal, 0});
    return pattern;
}

QString BatchResortName(const SBatchResortPattern& pattern, int series, int image)
{
    QString name;
    int field = 0;
    for (const SBatchResortPattern::SPart& part : pattern.parts) {
        name += part.text;
        if (part.digits == 0)
            continue;
        const int value = field == 0 ? series : field == 1 ? image : 0;
        name += Number(value, part.digits);
        ++field;
    }
    return name;
}

EBatchResortCopy BatchResortCopy(const QString& source, const QString& target, bool deleteSource)
{
    if (!QFile::copy(source, target))
        return eBatchResortSkipped;
    if (!deleteSource || QFileInfo(source).absoluteFilePath() == QFileInfo(target).absoluteFilePath())
        return eBatchResortCopied;
    const QFileInfo copy(target);
    if (!copy.exists() || copy.size() != QFileInfo(source).size())
        return eBatchResortCopied;
    return QFile::remove(source) ? eBatchResortCopiedAndMoved : eBatchResortCopied;
}
