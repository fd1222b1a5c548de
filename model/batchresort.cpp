/*
 * Turns a typed mask into copy names and runs the resort copies. BatchFilterResortMask and
 * BatchResortPattern prepare the mask. BatchResortName prints the resulting parts for one series
 * number and one image number. BatchResortPass walks the series from last to first, builds each
 * target path and counts what BatchResortCopy reports; BatchResortClosingLine turns those counts
 * into the final line. Nothing here keeps state between calls.
 */
#include "model/batchresort.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace
{

// '#' is in the allowed set, so filtering keeps the number fields a mask already has.
const QString kAllowedMaskCharacters = QStringLiteral(
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-+()_ #&$");

// Zero-padded to at least digits characters; a wider value is printed in full, e.g. (7, 3) gives
// "007" and (1234, 3) gives "1234".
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
    // Each run of '#' closes the text gathered so far into one part. For example "Name_###_##"
    // gives ("Name_", 3) and ("_", 2) and no trailing literal; "A#B" gives ("A", 1) and then,
    // below, ("B_", 2).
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
    // With no run the whole mask becomes the text of a 3-digit field: "Shot" gives ("Shot_", 3)
    // and then, below, ("_", 2), because literal was cleared.
    if (fields == 0) {
        pattern.parts.push_back({literal + QLatin1Char('_'), 3});
        literal.clear();
    }
    // This also runs when there were no fields, so every pattern has at least two number fields.
    if (fields <= 1) {
        pattern.parts.push_back({literal + QLatin1Char('_'), 2});
        literal.clear();
    }
    // Only text after the last run of a mask with two or more runs is left here.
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
        // The first field is the series and the second the image; a third or later field always
        // prints 0.
        const int value = field == 0 ? series : field == 1 ? image : 0;
        name += Number(value, part.digits);
        ++field;
    }
    return name;
}

EBatchResortCopy BatchResortCopy(const QString& source, const QString& target, bool deleteSource)
{
    // QFile::copy refuses to overwrite an existing target, so an existing file counts as skipped
    // and is left untouched.
    if (!QFile::copy(source, target))
        return eBatchResortSkipped;
    // When target resolves to the source's own path the source is kept.
    if (!deleteSource || QFileInfo(source).absoluteFilePath() == QFileInfo(target).absoluteFilePath())
        return eBatchResortCopied;
    const QFileInfo copy(target);
    // The source is deleted only when the copy is found on disk with the same byte size.
    if (!copy.exists() || copy.size() != QFileInfo(source).size())
        return eBatchResortCopied;
    return QFile::remove(source) ? eBatchResortCopiedAndMoved : eBatchResortCopied;
}

SBatchResortResult BatchResortPass(const QVector<SBatchResortSeries>& series,
                                   const SBatchResortOptions& options,
                                   const std::function<void(int)>& seriesDone)
{
    SBatchResortResult result;
    const SBatchResortPattern pattern = BatchResortPattern(options.mask);
    const int n = series.size();
    // Walks backwards so the last entry gets number 1: with n = 3, i = 2 gives 1 and i = 0 gives
    // 3.
    for (int i = n - 1; i >= 0; --i) {
        const SBatchResortSeries& entry = series[i];
        if (entry.active) {
            QString folder = options.targetFolder + QLatin1Char('/');
            if (options.subfolderPerSeries)
                folder += entry.title + QLatin1Char('/');
            // Backslashes from the target folder or the title become '/' before the path is used.
            folder.replace(QLatin1Char('\\'), QLatin1Char('/'));
            if (options.subfolderPerSeries)
                QDir().mkdir(folder);  // an existing folder or a failure shows in the copies
            const int number = n - i;
            for (int k = 0; k < entry.files.size(); ++k) {
                const QString& source = entry.files[k];
                // The name after the last '/' (the whole string when there is none); the extension
                // starts at its last dot, so "a.tar.gz" keeps ".gz" and a name without a dot gets
                // none.
                const QString fileName = source.mid(source.lastIndexOf(QLatin1Char('/')) + 1);
                const int dot = fileName.lastIndexOf(QLatin1Char('.'));
                const QString extension = dot < 0 ? QString() : fileName.mid(dot);
                const QString target = folder + BatchResortName(pattern, number, k + 1) + extension;
                switch (BatchResortCopy(source, target, options.deleteOriginals)) {
                case eBatchResortCopied: ++result.copied; break;
                case eBatchResortCopiedAndMoved: ++result.moved; break;
                case eBatchResortSkipped: ++result.skipped; break;
                }
            }
        }
        // Called for inactive series too, so the caller hears about every index.
        if (seriesDone)
            seriesDone(i);
    }
    return result;
}

QString BatchResortClosingLine(const SBatchResortResult& result)
{
    // Copies that moved their source count as copies in this line.
    return QCoreApplication::translate("HDRBatchWindow",
                                       "Umsortieren abgeschlossen: %1 Dateien kopiert, %2 übersprungen")
        .arg(result.copied + result.moved)
        .arg(result.skipped);
}
