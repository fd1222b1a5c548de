// Exposure metadata: EXIF and the other FreeImage metadata models as values and as HTML
// tables, the capture time from the EXIF date and the GPS position in decimal degrees.
#include "model/exposure.h"

#include "engine/RZ_calc.h"
#include "model/imagefileinput.h"

#include <QByteArray>
#include <QStringList>

#include <cmath>
#include <cstdio>

namespace {

// Opening tag of every table that ParseMetadata builds; kTableEnd closes it. Neither changes
// between models.
const char* const kTableStart = "<table border=\"0\" cellspacing=\"0\" cellpadding=\"2\">";
const char* const kTableEnd = "</table>";

// Snaps a shutter denominator to the nearest standard value: each band's candidates in
// turn, each test seeing the value as changed by the tests before.
int SnapShutterDenominator(int n)
{
    // A band's candidates run from `from` to `to` in steps of `step`, and any value within
    // `tolerance` of a candidate is moved onto it. Below 8 and above 10249 nothing matches, so the
    // value passes through unchanged; 8 and 9 still snap to 10.
    struct SBand { int from, to, step, tolerance; };
    static const SBand bands[] = {
        {10, 100, 5, 2}, {100, 200, 10, 4}, {200, 500, 25, 12}, {500, 1000, 50, 24}, {1000, 10000, 500, 249}};
    // Bands share their end values (100, 200, 500, 1000), so a value snapped by one band can be
    // matched again by the next. For example, 124 falls in 116..124 around 120 and becomes 120.
    // 125 lies outside 116..124 and 126..134 and stays 125. 210 lies within 188..212 around 200
    // and becomes 200.
    for (const SBand& band : bands)
        for (int c = band.from; c <= band.to; c += band.step)
            if (c - band.tolerance <= n && n <= c + band.tolerance)
                n = c;
    return n;
}

// Text of an ASCII tag's raw value up to its first NUL.
QString RawTagText(FITAG* tag)
{
    // The tag's raw bytes are read directly rather than through FreeImage_TagToString. A tag
    // without a value gives an empty string.
    const char* value = static_cast<const char*>(FreeImage_GetTagValue(tag));
    if (!value)
        return QString();
    // The byte count comes from the tag length, so a value without a terminating NUL is still read
    // within bounds. Any NUL inside that length ends the text there.
    QByteArray bytes(value, static_cast<int>(FreeImage_GetTagLength(tag)));
    const int nul = bytes.indexOf('\0');
    if (nul >= 0)
        bytes.truncate(nul);
    return QString::fromLatin1(bytes);
}

// "d:m:s.ff" -> decimal degrees, negative for the southern / western reference.
QString GPSDecimal(const QString& text, const QString& reference, QChar negativeRef)
{
    // Without a position text the result is empty rather than 0, so a picture without GPS reports
    // no position.
    if (text.isEmpty())
        return QString();
    // A missing part reads as 0 through QStringList::value. Degrees and minutes are read as whole
    // numbers.
    const QStringList parts = text.split(QLatin1Char(':'));
    const double degrees = parts.value(0).trimmed().toInt();
    const double minutes = parts.value(1).trimmed().toInt();
    // Seconds with their fraction ("30.50"); read as one decimal number so that one or
    // three fraction digits count right too.
    const double seconds = parts.value(2).trimmed().toDouble();
    // For example, "48:8:30.50" gives 48 + 8/60 + 30.5/3600 = 48.14180556.
    double value = degrees + minutes / 60.0 + seconds / 3600.0;
    // The reference is trimmed and compared without regard to case, so "s" and " S" both make the
    // value negative.
    if (reference.trimmed().startsWith(negativeRef, Qt::CaseInsensitive))
        value = -value;
    return QString::asprintf("%.8f", value);
}

}  // namespace

// Reads the metadata on first use only. Later calls return the stored maps until m_bMetadataRead
// is cleared.
CExposure::TMetadata& CExposure::GetExif()
{
    if (!m_bMetadataRead)
        LoadExif();
    return m_Metadata;
}

void CExposure::LoadExif()
{
    const double start = RZ_UI_GetActualTime();

    // The type is taken from the file's contents first; the file name's extension is used only
    // when the contents are not recognized.
    int format = RZ_FreeImage_GetFileType(m_strFilePath, 0);
    if (format == FIF_UNKNOWN)
        format = RZ_FreeImage_GetFIFFromFilename(m_strFilePath);
    if (format != FIF_UNKNOWN && FreeImage_FIFSupportsReading(static_cast<FREE_IMAGE_FORMAT>(format))) {
        // A value of -1 means the file is not opened. Only JPEG, PNG, TIFF, GIF and RAW files get
        // a flag value and are read for metadata.
        int flags = -1;
        switch (format) {
        case FIF_JPEG:
        case FIF_PNG:
        case FIF_TIFF:
        case FIF_GIF:
            // Where the plugin allows it, only the header and metadata are loaded without pixels;
            // otherwise the whole picture is decoded.
            flags = FreeImage_FIFSupportsNoPixels(static_cast<FREE_IMAGE_FORMAT>(format)) ? FIF_LOAD_NOPIXELS : 0;
            break;
        case FIF_RAW:
            flags = RAW_PREVIEW;  // the embedded preview carries the metadata
            break;
        default:
            break;
        }
        if (flags >= 0) {
            // The bitmap lives only for the parse. The metadata is copied into QStrings before
            // FreeImage_Unload frees it.
            if (FIBITMAP* bitmap = RZ_FreeImage_Load(format, m_strFilePath, flags)) {
                ParseExif(bitmap);
                FreeImage_Unload(bitmap);
            }
        }
    }

    // Also when nothing could be read: the file is not tried again until a reload.
    m_bMetadataRead = true;
    // This is a timing trace printed only when kernel output is switched on.
    if (RZ_UI_GetShowExecuteKernelOutput())
        std::printf("%11.4f ms LoadExif()\n", RZ_UI_CalcTimeDifference(start));
}

void CExposure::ParseExif(FIBITMAP* bitmap)
{
    if (!bitmap)
        return;
    // 300 is the fallback for both values. The XResolution and YResolution tags overwrite it in
    // ParseMetadata when the file carries them.
    SetSourceDPIValue(300);
    SetDestDPIValue(300);

    struct SModel { FREE_IMAGE_MDMODEL model; const char* title; };
    // The array order sets the order in which models are parsed. Each non-empty model gets one
    // title and one table, keyed by the model number.
    static const SModel models[] = {
        {FIMD_COMMENTS, "Comments"},         {FIMD_EXIF_MAIN, "Exif - main info"},
        {FIMD_EXIF_EXIF, "Exif - advanced info"}, {FIMD_EXIF_GPS, "Exif GPS"},
        {FIMD_EXIF_INTEROP, "Exif interoperability"}, {FIMD_EXIF_MAKERNOTE, nullptr},
        {FIMD_IPTC, "IPTC/NAA"},             {FIMD_GEOTIFF, "GEOTIFF"}};

    for (const SModel& entry : models) {
        // An empty model gets no entry at all in m_Metadata, not even an empty table.
        if (FreeImage_GetMetadataCount(entry.model, bitmap) == 0)
            continue;
        if (entry.model == FIMD_EXIF_MAKERNOTE) {
            // Titled with the camera maker; read only when the main section names one.
            FITAG* make = nullptr;
            // Without a Make tag in the main section, the maker note is left out entirely.
            if (!FreeImage_GetMetadata(FIMD_EXIF_MAIN, bitmap, "Make", &make) || !make)
                continue;
            // The title is kept in a named QByteArray so that its constData stays valid for the
            // whole ParseMetadata call.
            const QByteArray title = (RawTagText(make) + QStringLiteral(" Makernote")).toUtf8();
            ParseMetadata(bitmap, title.constData(), entry.model);
        } else {
            ParseMetadata(bitmap, entry.title, entry.model);
        }
    }
}

void CExposure::ParseMetadata(FIBITMAP* bitmap, const char* title, FREE_IMAGE_MDMODEL model)
{
    if (!bitmap)
        return;
    QString table = QString::fromLatin1(kTableStart);

    FITAG* tag = nullptr;
    // When the model has no tags to walk, the table stays empty but is still stored under the
    // model.
    FIMETADATA* handle = FreeImage_FindFirstMetadata(model, bitmap, &tag);
    if (handle) {
        do {
            const char* rawValue = FreeImage_TagToString(model, tag);
            const QString freeImageValue = QString::fromUtf8(rawValue ? rawValue : "");
            QString value = freeImageValue;
            const char* keyText = FreeImage_GetTagKey(tag);
            const QString key = QString::fromUtf8(keyText ? keyText : "");

            // For example, "1/125 sec" gives slash 1, blank 5, unit "sec", num 1 and den 125. For
            // "2 sec", the whole text fails toInt, so num is 0 and den is 2.
            if (key == QLatin1String("ExposureTime")) {
                // "num/den unit" or "whole unit"; the unit is the text after the last blank.
                SetExposureTimeString(value);
                const int slash = value.indexOf(QLatin1Char('/'));
                const int blank = value.lastIndexOf(QLatin1Char(' '));
                const QString unit = blank >= 0 ? value.mid(blank + 1) : QString();
                const int num = slash >= 0 ? value.left(slash).trimmed().toInt() : value.trimmed().toInt();
                int den;
                if (slash >= 0)
                    den = value.mid(slash + 1, blank > slash ? blank - slash - 1 : -1).trimmed().toInt();
                else
                    den = (blank >= 0 ? value.left(blank) : value).trimmed().toInt();
                // The display value is rewritten only when both parts are positive; otherwise
                // FreeImage's text is kept as it is.
                if (num > 0 && den > 0) {
                    if (num < den) {
                        // Rounded, so that 1/125 stays 1/125 (the truncated float reciprocal gave 124).
                        const int n = SnapShutterDenominator(static_cast<int>(std::lround(static_cast<double>(den) / num)));
                        value = QString::asprintf("1/%i ", n) + unit;
                    } else {
                        value = QString::asprintf("%i ", num / den) + unit;
                    }
                }
                // A fraction stores num/den. A zero denominator with a numerator stores 0. A zero
                // numerator stores den, which is the whole-second form (2 for "2 sec").
                if (num != 0 && den != 0)
                    SetExposureTime(static_cast<float>(static_cast<double>(num) / den));
                else if (num != 0)
                    SetExposureTime(0.f);
                else
                    SetExposureTime(static_cast<float>(den));
            }
            if (key == QLatin1String("XResolution"))
                SetSourceDPIValue(value.toInt());
            if (key == QLatin1String("YResolution"))
                SetDestDPIValue(value.toInt());
            // The ISO value is accepted under its named key and under the key FreeImage gives the
            // unnamed tag 0x8832.
            if (key == QLatin1String("ISOSpeedRatings") || key == QLatin1String("Tag 0x8832"))
                SetISOSpeedRatings(value.toInt());
            if (key == QLatin1String("Make"))
                SetCameraMaker(value);
            if (key == QLatin1String("Model"))
                SetCameraModel(value);
            if (key == QLatin1String("FNumber"))
                SetFNumber(value);
            if (key == QLatin1String("FocalLength"))
                SetFocalLength(value);
            if (key == QLatin1String("DateTime"))
                SetDateTimeString(value);
            if (key == QLatin1String("DateTimeOriginal"))
                SetDateTimeOriginalString(value);
            // Each GPS tag passes only its own field and leaves the other three empty.
            if (key == QLatin1String("GPSLatitudeRef"))
                SetGPSData(value, QString(), QString(), QString());
            if (key == QLatin1String("GPSLongitudeRef"))
                SetGPSData(QString(), value, QString(), QString());
            if (key == QLatin1String("GPSLatitude"))
                SetGPSData(QString(), QString(), value, QString());
            if (key == QLatin1String("GPSLongitude"))
                SetGPSData(QString(), QString(), QString(), value);

            // Texts from the file are escaped: the tables are shown as rich text.
            const char* description = FreeImage_GetTagDescription(tag);
            // Without a description, the second cell shows FreeImage's own text rather than the
            // value rewritten above, and the third cell is blank.
            if (description && *description)
                table += QString::asprintf("<TR><TD width=\"125\">%s</TD><TD width=\"200\">%s</TD><TD width=\"200\">%s</TD></TR>",
                                           key.toHtmlEscaped().toUtf8().constData(),
                                           value.toHtmlEscaped().toUtf8().constData(),
                                           QString::fromUtf8(description).toHtmlEscaped().toUtf8().constData());
            else
                table += QString::asprintf("<TR><TD width=\"125\">%s</TD><TD width=\"200\">%s</TD><TD width=\"200\">&nbsp;</TD></TR>",
                                           key.toHtmlEscaped().toUtf8().constData(),
                                           freeImageValue.toHtmlEscaped().toUtf8().constData());
        } while (FreeImage_FindNextMetadata(handle, &tag));
        // The search handle is closed only when one was opened.
        FreeImage_FindCloseMetadata(handle);
    }
    table += QLatin1String(kTableEnd);

    // Both maps share the model number as key. A second call for the same model replaces its
    // earlier title and table.
    const unsigned key = static_cast<unsigned>(model);
    m_Metadata.first.insert(key, QString::fromUtf8(title ? title : ""));
    m_Metadata.second.insert(key, table);
}

void CExposure::SetDateTime(FIBITMAP* bitmap)
{
    // -1 is the "no capture time" result and stays whenever the tag is missing or its values are
    // out of range.
    m_iCaptureTime = -1;
    FITAG* tag = nullptr;
    if (!bitmap || !FreeImage_GetMetadata(FIMD_EXIF_MAIN, bitmap, "DateTime", &tag) || !tag)
        return;

    // "YYYY:MM:DD hh:mm:ss": read from the back, seconds first.
    QString text = RawTagText(tag);
    // Once the blank is replaced, all six fields are separated by colons.
    text.replace(QLatin1Char(' '), QLatin1Char(':'));
    int fields[6] = {0, 0, 0, 0, 0, 0};  // seconds, minutes, hours, day, month, year
    for (int& field : fields) {
        const int colon = text.lastIndexOf(QLatin1Char(':'));
        field = text.mid(colon + 1).toInt();
        // When the colons run out, the text becomes empty and the remaining fields read 0. A short
        // text therefore ends with year 0 and is rejected.
        text = colon >= 0 ? text.left(colon) : QString();
    }
    const int seconds = fields[0], minutes = fields[1], hours = fields[2];
    const int day = fields[3], month = fields[4], year = fields[5];

    // Years 1980 to 2054; a month or day outside the calendar is no date either.
    if (year - 1980 < 0 || year - 1980 > 74 || month < 1 || month > 12 || day < 1 || day > 31)
        return;

    static const int monthLengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Every year divisible by 4 counts as a leap year. Within 1980 to 2054 this matches the
    // calendar, since 2000 is a leap year.
    int64_t leap = 0;
    for (int y = 1980; y < year; ++y)
        if (y % 4 == 0)
            ++leap;
    // The current year's leap day counts only from March onwards.
    if (year % 4 == 0 && month >= 3)
        ++leap;
    int64_t days = leap + static_cast<int64_t>(year - 1980) * 365;
    for (int m = 0; m < month - 1; ++m)
        days += monthLengths[m];
    // 64-bit: dates from 2038 on exceed the signed 32-bit second count.
    m_iCaptureTime = seconds + static_cast<int64_t>(minutes) * 60 + static_cast<int64_t>(hours) * 3600 +
                     (days + day - 1) * 86400;
}

QString CExposure::GetGPSNSvalue() const
{
    // The latitude comes out negative for a southern reference.
    return GPSDecimal(m_strGPSLatitude, m_strGPSLatitudeRef, QLatin1Char('S'));
}

QString CExposure::GetGPSWEvalue() const
{
    // The longitude comes out negative for a western reference.
    return GPSDecimal(m_strGPSLongitude, m_strGPSLongitudeRef, QLatin1Char('W'));
}
