/*
 * Builds the output side of the batch window from fixed tables and the file system: the format
 * list is a slice of one static table, the output path is searched by counter until the file the
 * image writer would create is free, the title may carry the first file's extension, and the
 * progress line adds a remaining-time estimate from the average time per handled series. All texts
 * are translated in the "HDRBatchWindow" context.
 */
#include "model/batchnames.h"

#include <QCoreApplication>
#include <QFile>

#include "model/imagefileoutput.h"

namespace
{

// The order matters: entries from kFirst32BitFormat on form the 32-bit list, so a new
// finished-only format must go before Radiance.
const SBatchFormatEntry kFinishedFormats[] = {
    {QT_TRANSLATE_NOOP("HDRBatchWindow", "TIF 8-Bit (*.tif)"), ".tif"},
    {QT_TRANSLATE_NOOP("HDRBatchWindow", "Jpeg 8-Bit (*.jpg)"), ".jpg"},
    {QT_TRANSLATE_NOOP("HDRBatchWindow", "TIFF 16-Bit (*.tiff)"), ".tiff"},
    {QT_TRANSLATE_NOOP("HDRBatchWindow", "PNG 16-Bit (*.png)"), ".png"},
    {QT_TRANSLATE_NOOP("HDRBatchWindow", "Jpeg 16-Bit (*.jp2)"), ".jp2"},
    {QT_TRANSLATE_NOOP("HDRBatchWindow", "Radiance RGBE (*.hdr)"), ".hdr"},
    {QT_TRANSLATE_NOOP("HDRBatchWindow", "Open EXR (*.exr)"), ".exr"},
    {QT_TRANSLATE_NOOP("HDRBatchWindow", "TIFF 32-Bit (*.tif32)"), ".tif32"},
    {QT_TRANSLATE_NOOP("HDRBatchWindow", "Portable Floatmap 32-Bit (*.pfm)"), ".pfm"},
};
// The 32-bit list is the tail of the finished list, from Radiance on.
const int kFirst32BitFormat = 5;

QString Tr(const char* text)
{
    return QCoreApplication::translate("HDRBatchWindow", text);
}

}  // namespace

QVector<SBatchFormatEntry> BatchFormatEntries(int hdrMode)
{
    // Any non-zero hdrMode starts at index 5, so the 32-bit list has the last four entries.
    const int first = hdrMode == 0 ? 0 : kFirst32BitFormat;
    QVector<SBatchFormatEntry> entries;
    for (int i = first; i < int(std::size(kFinishedFormats)); ++i)
        entries << kFinishedFormats[i];
    return entries;
}

QString BatchOutputPath(const QString& folder, const QString& title, const QString& extension)
{
    const QString base = folder + QLatin1Char('/');
    QString path = base + title + extension;
    // The test goes through ImageWriteTargetPath so a ".tif32" candidate is checked against the
    // file actually written; with A.tif and A_0.tif present, title "A" and ".tif" give
    // folder/A_1.tif.
    for (int counter = 0; QFile::exists(ImageWriteTargetPath(path)); ++counter)
        path = base + QStringLiteral("%1_%2%3").arg(title).arg(counter).arg(extension);
    return path;
}

QString BatchSeriesTitle(const QString& mergedName, const QString& firstFileName,
                         unsigned numPerSeries, bool autoAddExtension)
{
    // Fixed groups, or the option off, keep the merged name as it is.
    if (numPerSeries != 0 || !autoAddExtension)
        return mergedName;
    const int dot = firstFileName.lastIndexOf(QLatin1Char('.'));
    // Example: "IMG_1.CR2" gives "CR2", so the title becomes mergedName + "_CR2"; a name without a
    // dot gives a trailing "_".
    const QString extension = dot < 0 ? QString() : firstFileName.mid(dot + 1);
    return mergedName + QLatin1Char('_') + extension;
}

QString BatchProgressLine(int handled, int active, double summedMs)
{
    QString line = QStringLiteral("%1/%2 ").arg(handled).arg(active) + Tr("abgeschlossen");
    // With nothing handled there is no average, and the division below would be by zero.
    if (handled <= 0)
        return line;
    // Example: 2 of 5 handled in 60000 ms gives 3 x 60000 / 2 = 90000 ms, so 1 minute and 90 mod
    // 60 = 30 seconds: "2/5 abgeschlossen - geschätze Restzeit: 1 Minute 30 Sekunden".
    const double remaining = double(active - handled) * summedMs / double(handled);
    const long long minutes = static_cast<long long>(remaining / 60000.0);
    const long long seconds = static_cast<long long>(remaining / 1000.0) % 60;
    // Under one second left, the line carries no estimate.
    if (minutes <= 0 && seconds <= 0)
        return line;
    line += QStringLiteral(" - ") + Tr("geschätze Restzeit") + QStringLiteral(": ");
    if (minutes > 1)
        line += QString::number(minutes) + QLatin1Char(' ') + Tr("Minuten") + QLatin1Char(' ');
    else if (minutes == 1)
        line += QStringLiteral("1 ") + Tr("Minute") + QLatin1Char(' ');
    if (seconds > 1)
        line += QString::number(seconds) + QLatin1Char(' ') + Tr("Sekunden");
    else if (seconds == 1)
        line += QStringLiteral("1 ") + Tr("Sekunde");
    return line;
}
