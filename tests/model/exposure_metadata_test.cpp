// Exposure metadata: values and HTML tables from EXIF (a JPEG written here and the real
// photos), exposure-time texts, capture time, GPS position.
#include "model/exposure.h"

#include "model/imagefileinput.h"
#include "runtime/hdrprogresswindow.h"

#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

// Installed as the progress display choice source for every test in SetUp; each call returns 0.
int NoProgressDisplay() { return 0; }

// ---- Minimal EXIF (TIFF little-endian) writer ----------------------------------------

enum { kAscii = 2, kShort = 3, kLong = 4, kRational = 5 };

// One TIFF IFD entry. count is the number of values of the given type, not bytes. data holds the
// raw value bytes, which sit in the entry itself when they fit in 4 bytes and otherwise go in the
// data area after the entry table.
struct SEntry {
    uint16_t tag;
    uint16_t type;
    uint32_t count;
    QByteArray data;  // little-endian value bytes
};

// Low byte first; Put32 writes the low half first, so 0x12345678 becomes the bytes 78 56 34 12.
void Put16(QByteArray& b, uint16_t v) { b.append(char(v & 0xFF)).append(char(v >> 8)); }
void Put32(QByteArray& b, uint32_t v) { Put16(b, uint16_t(v & 0xFFFF)); Put16(b, uint16_t(v >> 16)); }

// The count includes the terminating NUL, so "Model X" gets count 8 and 8 bytes, which are too
// many to fit in the entry.
SEntry Ascii(uint16_t tag, const QByteArray& text) { return {tag, kAscii, uint32_t(text.size() + 1), text + QByteArray(1, '\0')}; }
SEntry Short(uint16_t tag, uint16_t v) { QByteArray d; Put16(d, v); return {tag, kShort, 1, d}; }
SEntry Long(uint16_t tag, uint32_t v) { QByteArray d; Put32(d, v); return {tag, kLong, 1, d}; }
// Each rational is 8 bytes, numerator then denominator, and count is the number of pairs. A GPS
// latitude with three pairs therefore takes 24 bytes in the data area.
SEntry Rationals(uint16_t tag, const std::vector<std::pair<uint32_t, uint32_t>>& values)
{
    QByteArray d;
    for (const auto& v : values) { Put32(d, v.first); Put32(d, v.second); }
    return {tag, kRational, uint32_t(values.size()), d};
}

// Size an IFD will take when written: a 2-byte entry count, 12 bytes per entry, a 4-byte next-IFD
// offset, plus each value longer than 4 bytes rounded up to an even length (a 5-byte text takes
// 6). It must match WriteIfd exactly, because ExifPayload places the following IFDs with it before
// they are written.
size_t IfdSize(const std::vector<SEntry>& entries)
{
    size_t size = 2 + 12 * entries.size() + 4;
    for (const SEntry& e : entries)
        if (e.data.size() > 4)
            size += (e.data.size() + 1) & ~size_t(1);
    return size;
}

QByteArray WriteIfd(std::vector<SEntry> entries, uint32_t offset)
{
    // TIFF readers expect entries in ascending tag order. The vector is taken by value, so sorting
    // leaves the caller's list alone.
    std::sort(entries.begin(), entries.end(), [](const SEntry& a, const SEntry& b) { return a.tag < b.tag; });
    QByteArray ifd, data;
    // offset is the IFD's position from the start of the TIFF header, so dataOffset is where the
    // data area begins, directly after the entry table.
    uint32_t dataOffset = offset + uint32_t(2 + 12 * entries.size() + 4);
    Put16(ifd, uint16_t(entries.size()));
    for (const SEntry& e : entries) {
        Put16(ifd, e.tag);
        Put16(ifd, e.type);
        Put32(ifd, e.count);
        if (e.data.size() <= 4) {
            // Short values are padded with zeros to fill the 4-byte value field.
            ifd.append(e.data).append(QByteArray(4 - e.data.size(), '\0'));
        } else {
            // The entry points to this value's place in the data area: the area's start plus the
            // bytes already stored in it.
            Put32(ifd, dataOffset + uint32_t(data.size()));
            data.append(e.data);
            // Padding to even length keeps the following offsets on word boundaries and matches
            // the rounding in IfdSize.
            if (data.size() & 1)
                data.append('\0');
        }
    }
    // A next-IFD offset of 0 ends the chain, so no further IFD follows this one.
    Put32(ifd, 0);
    return ifd + data;
}

// APP1 payload "Exif\0\0" + TIFF with IFD0 (+ pointers to the EXIF and GPS sections).
QByteArray ExifPayload(std::vector<SEntry> main, const std::vector<SEntry>& exif, const std::vector<SEntry>& gps)
{
    // The pointer entries are added with a placeholder 0 first so that IfdSize counts them. Their
    // LONG values fit in the entry, so putting in the real offsets later does not change any size.
    if (!exif.empty())
        main.push_back(Long(0x8769, 0));
    if (!gps.empty())
        main.push_back(Long(0x8825, 0));
    // The 8-byte TIFF header comes first, then IFD0, then the EXIF IFD, then the GPS IFD. With no
    // EXIF section, the GPS IFD follows IFD0 directly.
    const uint32_t exifOffset = uint32_t(8 + IfdSize(main));
    const uint32_t gpsOffset = uint32_t(exifOffset + (exif.empty() ? 0 : IfdSize(exif)));
    for (SEntry& e : main) {
        if (e.tag == 0x8769) e = Long(0x8769, exifOffset);
        if (e.tag == 0x8825) e = Long(0x8825, gpsOffset);
    }
    // Byte order "II" (little-endian), the magic number 42 as 0x2A 0x00, then IFD0's offset 8,
    // right after this header.
    QByteArray tiff("II*\0", 4);
    Put32(tiff, 8);
    tiff += WriteIfd(main, 8);
    if (!exif.empty())
        tiff += WriteIfd(exif, exifOffset);
    if (!gps.empty())
        tiff += WriteIfd(gps, gpsOffset);
    // The six-byte identifier comes before the TIFF data, but all offsets above are counted from
    // the TIFF header, not from the start of this payload.
    return QByteArray("Exif\0\0", 6) + tiff;
}

// A small JPEG written by FreeImage with the EXIF segment put behind its start marker.
QByteArray JpegWithExif(const QByteArray& payload, const QString& scratchPath)
{
    // Writes a blank 16x16 24-bit bitmap as a JPEG to the scratch path and reads its bytes back to
    // splice the segment into.
    FIBITMAP* b = FreeImage_Allocate(16, 16, 24);
    EXPECT_TRUE(FreeImage_Save(FIF_JPEG, b, scratchPath.toUtf8().constData(), 0));
    FreeImage_Unload(b);
    QFile f(scratchPath);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray jpeg = f.readAll();
    QByteArray segment;
    // APP1 marker 0xFF 0xE1, then a big-endian length that counts its own two bytes and the
    // payload but not the marker. The 16-bit field limits the payload to 65533 bytes.
    segment.append(char(0xFF)).append(char(0xE1));
    const int length = payload.size() + 2;
    segment.append(char(length >> 8)).append(char(length & 0xFF));
    // The segment goes right after the first two bytes of the JPEG, its start-of-image marker,
    // ahead of FreeImage's own segments.
    return jpeg.left(2) + segment + payload + jpeg.mid(2);
}

// In-memory EXIF tag for ParseExif / SetDateTime on a bitmap without a file.
void SetTag(FIBITMAP* b, FREE_IMAGE_MDMODEL model, const char* key, uint16_t id, FREE_IMAGE_MDTYPE type,
            uint32_t count, const void* value, uint32_t length)
{
    // Stores a tag under key in the given metadata model of an in-memory bitmap. length is in
    // bytes, while count is in values of type.
    FITAG* tag = FreeImage_CreateTag();
    FreeImage_SetTagKey(tag, key);
    FreeImage_SetTagID(tag, id);
    FreeImage_SetTagType(tag, type);
    FreeImage_SetTagCount(tag, count);
    FreeImage_SetTagLength(tag, length);
    FreeImage_SetTagValue(tag, value);
    FreeImage_SetMetadata(model, b, key, tag);
    FreeImage_DeleteTag(tag);
}
void SetAsciiTag(FIBITMAP* b, FREE_IMAGE_MDMODEL model, const char* key, uint16_t id, const char* text)
{
    // For ASCII the value count and the byte length are the same, and both include the NUL.
    const uint32_t n = uint32_t(std::strlen(text) + 1);
    SetTag(b, model, key, id, FIDT_ASCII, n, text, n);
}
void SetExposureTimeTag(FIBITMAP* b, uint32_t num, uint32_t den)
{
    // With a description, as FreeImage gives it for a tag read from a file: the table then
    // shows the rewritten value.
    const uint32_t v[2] = {num, den};
    // One rational: the numerator and denominator as two 32-bit values, 8 bytes in all.
    FITAG* tag = FreeImage_CreateTag();
    FreeImage_SetTagKey(tag, "ExposureTime");
    FreeImage_SetTagDescription(tag, "Exposure time");
    FreeImage_SetTagID(tag, 0x829A);
    FreeImage_SetTagType(tag, FIDT_RATIONAL);
    FreeImage_SetTagCount(tag, 1);
    FreeImage_SetTagLength(tag, 8);
    FreeImage_SetTagValue(tag, v);
    FreeImage_SetMetadata(FIMD_EXIF_EXIF, b, "ExposureTime", tag);
    FreeImage_DeleteTag(tag);
}

// Each test gets its own temporary directory. TearDown clears the display choice source so no
// later code calls NoProgressDisplay.
class Metadata : public ::testing::Test
{
protected:
    void SetUp() override
    {
        HDRProgressThread::SetDisplayChoiceSource(&NoProgressDisplay);
        ASSERT_TRUE(m_Dir.isValid());
    }
    void TearDown() override { HDRProgressThread::SetDisplayChoiceSource(nullptr); }
    // Returns the full path even when opening failed, since EXPECT_TRUE only records the failure
    // and goes on.
    QString WriteFile(const QString& name, const QByteArray& bytes)
    {
        QFile f(m_Dir.filePath(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return f.fileName();
    }
    QTemporaryDir m_Dir;
};

}  // namespace

TEST_F(Metadata, ExifWrittenIntoAJpegIsReadIntoValuesAndTables)
{
    // Standard EXIF tags. IFD0 holds Make, Model, DateTime, X/YResolution 240 and ResolutionUnit.
    // The EXIF IFD holds ExposureTime 1/125, FNumber 56/10, ISOSpeedRatings, DateTimeOriginal and
    // FocalLength. GPS holds latitude S 8°48'30.50" and longitude W 13°24'0".
    const QByteArray payload = ExifPayload(
        {Ascii(0x010F, "Maker <&> \"Co\""), Ascii(0x0110, "Model X"), Ascii(0x0132, "2021:06:15 12:30:45"),
         Rationals(0x011A, {{240, 1}}), Rationals(0x011B, {{240, 1}}), Short(0x0128, 2)},
        {Rationals(0x829A, {{1, 125}}), Rationals(0x829D, {{56, 10}}), Short(0x8827, 400),
         Ascii(0x9003, "2021:06:15 12:30:44"), Rationals(0x920A, {{50, 1}})},
        {Ascii(0x0001, "S"), Rationals(0x0002, {{8, 1}, {48, 1}, {3050, 100}}), Ascii(0x0003, "W"),
         Rationals(0x0004, {{13, 1}, {24, 1}, {0, 1}})});
    // The blank JPEG goes to plain.jpg, and the spliced file is written separately as exif.jpg.
    const QString path = WriteFile("exif.jpg", JpegWithExif(payload, m_Dir.filePath("plain.jpg")));

    CExposure e;
    e.SetFilePath(path);
    const CExposure::TMetadata& meta = e.GetExif();
    EXPECT_TRUE(e.m_bMetadataRead);

    EXPECT_EQ(e.m_strCameraMaker, "Maker <&> \"Co\"");
    EXPECT_EQ(e.m_strCameraModel, "Model X");
    EXPECT_EQ(e.m_strDateTime, "2021:06:15 12:30:45");
    EXPECT_EQ(e.m_strDateTimeOriginal, "2021:06:15 12:30:44");
    EXPECT_EQ(e.m_iSourceDPI, 240);
    EXPECT_EQ(e.m_iDestDPI, 240);
    EXPECT_EQ(e.m_iISO, 400);
    EXPECT_EQ(e.m_strExposureTime, "1/125 sec");
    // 1/125 s is 0.008 s.
    EXPECT_FLOAT_EQ(e.m_fExposureTime, 0.008f);
    EXPECT_FALSE(e.m_strFNumber.isEmpty());
    EXPECT_FALSE(e.m_strFocalLength.isEmpty());
    EXPECT_EQ(e.m_strGPSLatitudeRef, "S");
    EXPECT_EQ(e.m_strGPSLongitudeRef, "W");
    // Southern and western positions are negative.
    EXPECT_EQ(e.GetGPSNSvalue(), QString::asprintf("%.8f", -(8 + 48 / 60.0 + 30.5 / 3600.0)));
    EXPECT_EQ(e.GetGPSWEvalue(), QString::asprintf("%.8f", -(13 + 24 / 60.0)));

    // first maps each metadata model to its section title, and second maps it to that section's
    // HTML table.
    ASSERT_TRUE(meta.first.contains(FIMD_EXIF_MAIN));
    EXPECT_EQ(meta.first.value(FIMD_EXIF_MAIN), "Exif - main info");
    EXPECT_EQ(meta.first.value(FIMD_EXIF_EXIF), "Exif - advanced info");
    EXPECT_EQ(meta.first.value(FIMD_EXIF_GPS), "Exif GPS");
    const QString mainTable = meta.second.value(FIMD_EXIF_MAIN);
    EXPECT_TRUE(mainTable.startsWith("<table border=\"0\" cellspacing=\"0\" cellpadding=\"2\">"));
    EXPECT_TRUE(mainTable.endsWith("</table>"));
    // The maker text is escaped in the table.
    EXPECT_TRUE(mainTable.contains("<TD width=\"200\">Maker &lt;&amp;&gt; &quot;Co&quot;</TD>")) << mainTable.toStdString();
    EXPECT_FALSE(mainTable.contains("Maker <&>"));
    EXPECT_TRUE(meta.second.value(FIMD_EXIF_EXIF).contains(
        "<TR><TD width=\"125\">ExposureTime</TD><TD width=\"200\">1/125 sec</TD>"));
}

TEST_F(Metadata, RealPhotosGiveTheirExposureTimesIsoAndCamera)
{
    // Each line of the list holds tab-separated fields: file name, exposure time, f-number, ISO.
    // Lines with fewer than four fields are skipped.
    const QString dir = QStringLiteral(NEVKO_TESTDATA_DIR "/exposure-room/");
    QFile list(dir + "exposure_times.txt");
    ASSERT_TRUE(list.open(QIODevice::ReadOnly | QIODevice::Text));
    QTextStream in(&list);
    int files = 0;
    while (!in.atEnd()) {
        const QStringList f = in.readLine().split('\t', Qt::SkipEmptyParts);
        if (f.size() < 4)
            continue;
        SCOPED_TRACE(f[0].toStdString());
        // "2", "0.5", "1/8": seconds as listed.
        const double seconds = f[1].contains('/') ? f[1].section('/', 0, 0).toDouble() / f[1].section('/', 1, 1).toDouble()
                                                  : f[1].toDouble();
        CExposure e;
        e.SetFilePath(dir + f[0]);
        e.LoadExif();
        // The tolerance is relative, one part in 100000 of the listed time.
        EXPECT_NEAR(e.m_fExposureTime, seconds, seconds * 1e-5);
        EXPECT_EQ(e.m_iISO, f[3].toInt());
        EXPECT_EQ(e.m_strFNumber, "F" + f[2]);
        EXPECT_EQ(e.m_strCameraMaker, "Canon");
        EXPECT_EQ(e.m_iSourceDPI, 72);
        // The table shows the standard shutter text: 1/125 stays 1/125, 2 seconds stay "2 sec".
        const QString shown = seconds >= 1 ? QString::number(int(seconds)) + " sec" : "1/" + QString::number(qRound(1 / seconds)) + " sec";
        EXPECT_TRUE(e.m_Metadata.second.value(FIMD_EXIF_EXIF).contains("<TD width=\"200\">" + shown + "</TD>")) << shown.toStdString();
        ++files;
    }
    // Exactly seven listed photos must have been checked, so skipped or missing lines are noticed.
    EXPECT_EQ(files, 7);
}

TEST_F(Metadata, ExposureTimeTextsAreSnappedToStandardShutterValues)
{
    struct SCase { uint32_t num, den; const char* shown; float seconds; };
    // Only the text snaps to a standard shutter value (1/248 shows as 1/250, 1/62 as 1/60, 13/10
    // as "1 sec"). m_fExposureTime keeps the exact quotient, and 10/1250 reduces to the same 1/125
    // as 1/125.
    const SCase cases[] = {
        {1, 125, "1/125 sec", 0.008f},   {10, 1250, "1/125 sec", 0.008f}, {1, 8000, "1/8000 sec", 1.f / 8000},
        {13, 10, "1 sec", 1.3f},         {2, 1, "2 sec", 2.f},            {1, 248, "1/250 sec", 1.f / 248},
        {1, 62, "1/60 sec", 1.f / 62},   {1, 30, "1/30 sec", 1.f / 30},   {1, 2, "1/2 sec", 0.5f},
        {1, 4000, "1/4000 sec", 1.f / 4000},
    };
    for (const SCase& tc : cases) {
        SCOPED_TRACE(testing::Message() << tc.num << "/" << tc.den);
        FIBITMAP* b = FreeImage_Allocate(4, 4, 24);
        SetExposureTimeTag(b, tc.num, tc.den);
        CExposure e;
        e.ParseExif(b);
        FreeImage_Unload(b);
        EXPECT_FLOAT_EQ(e.m_fExposureTime, tc.seconds);
        EXPECT_TRUE(e.m_Metadata.second.value(FIMD_EXIF_EXIF).contains(QString("<TD width=\"200\">") + tc.shown + "</TD>"))
            << e.m_Metadata.second.value(FIMD_EXIF_EXIF).toStdString();
    }
}

TEST_F(Metadata, ParseExifDefaultsResolutionAndReadsMakerNoteOnlyWithMaker)
{
    FIBITMAP* b = FreeImage_Allocate(4, 4, 24);
    SetAsciiTag(b, FIMD_EXIF_MAKERNOTE, "Tag 0x0006", 0x0006, "note");
    CExposure e;
    e.ParseExif(b);
    // The bitmap has no resolution tags, so both DPI values fall back to 300.
    EXPECT_EQ(e.m_iSourceDPI, 300);
    EXPECT_EQ(e.m_iDestDPI, 300);
    // A maker note alone gets no section title while the bitmap has no Make tag.
    EXPECT_FALSE(e.m_Metadata.first.contains(FIMD_EXIF_MAKERNOTE));

    SetAsciiTag(b, FIMD_EXIF_MAIN, "Make", 0x010F, "Canon");
    // A second ParseExif on the same object, now with Make set, titles the maker note section with
    // the maker's name.
    e.ParseExif(b);
    EXPECT_EQ(e.m_Metadata.first.value(FIMD_EXIF_MAKERNOTE), "Canon Makernote");
    FreeImage_Unload(b);
}

TEST_F(Metadata, IsoFromEitherTagTheLaterOneWins)
{
    FIBITMAP* b = FreeImage_Allocate(4, 4, 24);
    const uint16_t iso = 800;
    SetTag(b, FIMD_EXIF_EXIF, "ISOSpeedRatings", 0x8827, FIDT_SHORT, 1, &iso, 2);
    CExposure e;
    e.ParseExif(b);
    EXPECT_EQ(e.m_iISO, 800);
    // FreeImage lists a model's tags by key: "Tag 0x8832" comes after "ISOSpeedRatings".
    const uint32_t recommended = 1600;
    // A LONG tag with count 1 and 4 bytes. Being parsed after ISOSpeedRatings, its 1600 replaces
    // the 800.
    SetTag(b, FIMD_EXIF_EXIF, "Tag 0x8832", 0x8832, FIDT_LONG, 1, &recommended, 4);
    e.ParseExif(b);
    EXPECT_EQ(e.m_iISO, 1600);
    FreeImage_Unload(b);
}

TEST_F(Metadata, UnreadableFileSetsTheFlagAndNothingElse)
{
    const QString path = WriteFile("notes.txt", "kein Bild");
    CExposure e;
    e.SetFilePath(path);
    e.GetExif();
    EXPECT_TRUE(e.m_bMetadataRead);
    EXPECT_TRUE(e.m_Metadata.first.isEmpty());
    // Both DPI values stay 0, so the 300 default from ParseExif is not applied when the file
    // cannot be read as an image.
    EXPECT_EQ(e.m_iSourceDPI, 0);
    EXPECT_EQ(e.m_iDestDPI, 0);
}

TEST_F(Metadata, CaptureTimeCountsSecondsSince1980AndRejectsOtherDates)
{
    // Reference: the calendar of QDateTime in UTC.
    const QDateTime epoch(QDate(1980, 1, 1), QTime(0, 0), Qt::UTC);
    // Expected values come from QDateTime's UTC calendar, not from the code under test.
    auto seconds = [&](int y, int mo, int d, int h, int mi, int s) {
        return epoch.secsTo(QDateTime(QDate(y, mo, d), QTime(h, mi, s), Qt::UTC));
    };
    struct SCase { const char* text; int64_t expected; };
    // 1980 is a leap year, so March 1 is 31 + 29 = 60 days in. 2048:01:19 03:14:08 is exactly 2^31
    // seconds, one past the signed 32-bit range. The accepted years run from 1980 through 2054,
    // and months outside 1–12 give -1.
    const SCase cases[] = {
        {"1980:01:01 00:00:00", 0},
        {"1980:03:01 00:00:00", int64_t(60) * 86400},
        {"2015:08:21 09:13:04", seconds(2015, 8, 21, 9, 13, 4)},
        {"2000:02:29 23:59:59", seconds(2000, 2, 29, 23, 59, 59)},
        {"2048:01:19 03:14:08", seconds(2048, 1, 19, 3, 14, 8)},  // beyond 32 bits: no overflow
        {"2054:12:31 23:59:59", seconds(2054, 12, 31, 23, 59, 59)},
        {"1979:12:31 23:59:59", -1},
        {"2055:01:01 00:00:00", -1},
        {"2020:13:01 00:00:00", -1},
        {"2020:00:10 00:00:00", -1},
        {"garbage", -1},
    };
    for (const SCase& tc : cases) {
        SCOPED_TRACE(tc.text);
        FIBITMAP* b = FreeImage_Allocate(2, 2, 24);
        SetAsciiTag(b, FIMD_EXIF_MAIN, "DateTime", 0x0132, tc.text);
        CExposure e;
        // The preset 12345 shows that SetDateTime writes a result in every case, -1 included,
        // rather than leaving the old value.
        e.m_iCaptureTime = 12345;
        e.SetDateTime(b);
        EXPECT_EQ(e.m_iCaptureTime, tc.expected);
        FreeImage_Unload(b);
    }
    CExposure e;
    e.m_iCaptureTime = 12345;
    FIBITMAP* b = FreeImage_Allocate(2, 2, 24);
    e.SetDateTime(b);
    // With no DateTime tag at all, the capture time is also -1.
    EXPECT_EQ(e.m_iCaptureTime, -1);
    FreeImage_Unload(b);
}

TEST_F(Metadata, GpsTextsBecomeSignedDecimalDegrees)
{
    CExposure e;
    // Before SetGPSData both values are empty strings.
    EXPECT_EQ(e.GetGPSNSvalue(), QString());
    EXPECT_EQ(e.GetGPSWEvalue(), QString());
    e.SetGPSData("N", "E", "8:48:30.50", "13:24:0.00");
    // Texts are degrees:minutes:seconds.hundredths, so 30.50 counts as 30 s plus 50/100 s. 8 + 0.8
    // + 0.00847222 gives 8.80847222, printed with eight decimals.
    EXPECT_EQ(e.GetGPSNSvalue(), QString::asprintf("%.8f", 8 + 48 / 60.0 + 30 / 3600.0 + 50 / 360000.0));
    EXPECT_EQ(e.GetGPSNSvalue(), "8.80847222");
    EXPECT_EQ(e.GetGPSWEvalue(), "13.40000000");
    // Empty coordinate texts leave the earlier values in place, and only the new S and W
    // references turn both signs negative.
    e.SetGPSData("S", "W", "", "");
    EXPECT_EQ(e.GetGPSNSvalue(), "-8.80847222");
    EXPECT_EQ(e.GetGPSWEvalue(), "-13.40000000");
}
