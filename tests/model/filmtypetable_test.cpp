// The film-type table: reading rules on committed and generated files, the messages of a
// broken or missing file, and the shipped table, each of whose film rows changes a
// picture through the real kernels.

#include "model/filmtypetable.h"

#include "postprocessingtestsupport.h"
#include "tests/shared/buildpaths.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>

namespace {

QString Fixture(const char* name)
{
    // Fixtures are read from the source tree, so the test does not need them copied into the build
    // directory.
    return buildpaths::InSource("/tests/data/filmtypes/") + QLatin1String(name);
}

std::string ReadPrinting(CFilmTypeTable& table, const QString& path)
{
    // Read reports its summary and its errors on standard output, so that output is captured and
    // returned for the tests to check.
    testing::internal::CaptureStdout();
    table.Read(path);
    return testing::internal::GetCapturedStdout();
}

QString WriteFile(const QTemporaryDir& dir, const QByteArray& text)
{
    const QString path = dir.path() + QStringLiteral("/filmtypes_nevko.xml");
    // The QFile is closed when this function returns, so the text is written out before the caller
    // hands the path to Read.
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
    return path;
}

TEST(FilmTypeTable, EntriesRowsAndSkippedElements)
{
    CFilmTypeTable table;
    const std::string out = ReadPrinting(table, Fixture("four_entries.xml"));
    ASSERT_EQ(table.Entries().size(), 4);
    const QStringList names = {QStringLiteral("none"), QStringLiteral("--Separator--"),
                               QStringLiteral("first film"), QStringLiteral("second film")};
    const bool separators[4] = {false, true, false, false};
    // The separator gets an entry but no row of its own: it keeps row 0, and the two films after
    // it take rows 1 and 2, giving three rows in all.
    const int rows[4] = {0, 0, 1, 2};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(table.Entries()[i].name, names[i]);
        EXPECT_EQ(table.Entries()[i].separator, separators[i]) << i;
        EXPECT_EQ(table.Entries()[i].row, rows[i]) << i;
    }
    EXPECT_EQ(table.RowCount(), 3);
    // Values land in their columns; a missing or malformed value reads 0.
    const SFilmTypeRow first = table.Row(1);
    EXPECT_FLOAT_EQ(first[eFT_GRADATION], 0.25f);
    EXPECT_FLOAT_EQ(first[eFT_GRAINSTRENGTH], 0.4f);
    EXPECT_FLOAT_EQ(first[eFT_PAL_RED], 0.6f);
    EXPECT_FLOAT_EQ(first[eFT_WHITEPOINT], 0.95f);
    EXPECT_FLOAT_EQ(first[eFT_COLORIZE_B], 0.125f);
    EXPECT_FLOAT_EQ(first[eFT_BRIGHTNESS], 0.0f);
    const SFilmTypeRow second = table.Row(2);
    EXPECT_FLOAT_EQ(second[eFT_DENOISESHARP], -0.5f);
    EXPECT_FLOAT_EQ(second[eFT_BLACKPOINT], 0.02f);
    EXPECT_FLOAT_EQ(second[eFT_GRAINSIZE], 0.0f);
    // The summary lists each entry name followed by a comma and a space, then a newline.
    EXPECT_EQ(out, "filmtypes: none, --Separator--, first film, second film, \n");
}

TEST(FilmTypeTable, TakesAtMost512RowsAndNothingAfterThem)
{
    QTemporaryDir dir;
    QByteArray xml = "<t>";
    for (int i = 0; i < 515; ++i) {
        xml += "<operator visible=\"1\" name=\"film " + QByteArray::number(i) +
               "\" gradation=\"" + QByteArray::number(i) + "\"/>";
        // The separator is placed right after the 512th film. The test checks that it is dropped
        // along with the three films after it, so the table stops at the 512th film.
        if (i == 511)
            xml += "<operator visible=\"1\" name=\"Separator late\"/>";
    }
    xml += "</t>";
    CFilmTypeTable table;
    ReadPrinting(table, WriteFile(dir, xml));
    EXPECT_EQ(table.RowCount(), 512);
    EXPECT_EQ(table.Entries().size(), 512);
    EXPECT_EQ(table.Entries().back().name, QStringLiteral("film 511"));
    EXPECT_FLOAT_EQ(table.Row(511)[eFT_GRADATION], 511.0f);
    // Not a row: the neutral values.
    EXPECT_FLOAT_EQ(table.Row(512)[eFT_WHITEPOINT], 1.0f);
}

TEST(FilmTypeTable, BrokenAndMissingFilesGiveAnEmptyTableWithOneMessage)
{
    QTemporaryDir dir;
    const QString broken =
        WriteFile(dir, "<t><operator visible=\"1\" name=\"fine\"/>\n<operator visible=\"1\" </t>");
    CFilmTypeTable table;
    const std::string brokenOut = ReadPrinting(table, broken);
    EXPECT_EQ(brokenOut.rfind("ERROR in filmtypes.xml: ", 0), 0u) << brokenOut;
    EXPECT_NE(brokenOut.find(" at line 2 column "), std::string::npos) << brokenOut;
    EXPECT_EQ(brokenOut.find("filmtypes: "), std::string::npos);
    EXPECT_TRUE(table.Entries().isEmpty());
    EXPECT_EQ(table.RowCount(), 0);

    const QString missing = dir.path() + QStringLiteral("/absent/filmtypes_nevko.xml");
    // The same table object is used again; a missing file gives a warning naming the path and
    // leaves the table empty.
    const std::string missingOut = ReadPrinting(table, missing);
    EXPECT_NE(missingOut.find("WARNING"), std::string::npos);
    EXPECT_NE(missingOut.find(missing.toStdString()), std::string::npos) << missingOut;
    EXPECT_TRUE(table.Entries().isEmpty());
}

class ShippedFilmTypes : public pptest::PostProcessingTest {};

// Every film row of the shipped table, at full intensity with its own graining, changes a
// picture through the real kernels; the neutral row comes first.
TEST_F(ShippedFilmTypes, NeutralFirstAndEveryFilmChangesThePicture)
{
    CPostProcessing::SetLauncher(nullptr);
    CFilmTypeTable table;
    ReadPrinting(table, buildpaths::InSource("/resources/settings/filmtypes_nevko.xml"));
    ASSERT_GE(table.RowCount(), 13);
    ASSERT_FALSE(table.Entries()[0].separator);
    EXPECT_EQ(table.Entries()[0].row, 0);
    const SFilmTypeRow neutral = CFilmTypeTable::NeutralRow();
    for (int c = 0; c < FILMTYPE_COLUMNS; ++c)
        if (c != eFT_GRAINSIZE && c != eFT_COLORIZE_R && c != eFT_COLORIZE_G && c != eFT_COLORIZE_B)
            EXPECT_FLOAT_EQ(table.Row(0)[c], neutral[c]) << CFilmTypeTable::AttributeName(c);

    const int w = 96, h = 64;
    std::vector<unsigned short> picture((size_t)w * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            unsigned short* p = &picture[((size_t)y * w + x) * 3];
            // The values stay within unsigned short: red reaches 600 * 95 + 3000 = 60000, green
            // 900 * 63 + 2000 = 58700, and blue runs from 30000 to 42600, so the film kernels get
            // varied colours to change.
            p[0] = (unsigned short)(600 * x + 3000);
            p[1] = (unsigned short)(900 * y + 2000);
            p[2] = (unsigned short)(30000 + 200 * ((x * 7 + y * 13) % 64));
        }
    for (const CFilmTypeTable::SEntry& entry : table.Entries()) {
        if (entry.separator || entry.row == 0)
            continue;
        SPostProcessingPanels panels;
        panels.iFilmType = entry.row;
        panels.fFilmIntensity = 1.0f;
        panels.fFilmGraining = table.Row(entry.row)[eFT_GRAINSTRENGTH];
        panels.filmTypeRow = table.Row(entry.row);
        CPostProcessing preset;
        preset.SetPanelSettings(panels);
        preset.SetProcessData();
        std::vector<unsigned short> result = picture;
        preset.ProcessFilmType(w, h, false, result.data(), QSize(w, h));
        size_t changed = 0;
        for (size_t i = 0; i < result.size(); ++i)
            changed += result[i] != picture[i];
        // 96 * 64 * 3 = 18432 samples, so each film must change more than 1843 of them.
        EXPECT_GT(changed, result.size() / 10) << entry.name.toStdString();
    }
}

}  // namespace
