// Usage statistics store: the file a fresh store writes, loading an older file, the sum and
// maximum rules of HandleValue, unknown names, concurrent reports and the HTML report.

#include "model/hdrstatistic.h"
#include "modeltestsupport.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QSettings>
#include <QTemporaryDir>

#include <thread>
#include <vector>

namespace {

class UsageStatistics : public ::testing::Test {
protected:
    // Runs before every test, so the Qt application exists and the temporary folder has been
    // checked before any store is built in the test body.
    void SetUp() override
    {
        modeltest::EnsureQApplication();
        ASSERT_TRUE(m_Dir.isValid());
        // The trailing slash matters because FilePath appends the file name directly and the store
        // is given the same folder string.
        m_sFolder = m_Dir.path() + QLatin1Char('/');
    }
    QString FilePath() const { return m_sFolder + QStringLiteral("statistic.ini"); }
    // Each call opens its own QSettings on the file, so it reads what is on disk at that moment,
    // not what the store holds in memory.
    QVariant FileValue(const QString& key) const
    {
        QSettings settings(FilePath(), QSettings::IniFormat);
        return settings.value(key);
    }
    // The QSettings object is destroyed when the method returns, which writes the value out, so
    // the file is already changed when the next statement runs.
    void WriteFileValue(const QString& key, const QVariant& value) const
    {
        QSettings settings(FilePath(), QSettings::IniFormat);
        settings.setValue(key, value);
    }

    QTemporaryDir m_Dir;
    QString m_sFolder;
};

// The 86 keys are the 80 counters plus the six header keys checked above (Title and the five
// VERSION keys); every counter is stored as the text "0".
TEST_F(UsageStatistics, FreshStoreWritesHeaderAndZeroCounters)
{
    HDRStatistic store(m_sFolder);
    ASSERT_TRUE(QFile::exists(FilePath()));
    EXPECT_EQ(FileValue("Title").toString(), QStringLiteral("This values are generated for support and debug purposes."));
    EXPECT_EQ(FileValue("VERSION_FAMILY").toString(), QStringLiteral("Nevko Arvello"));
    EXPECT_EQ(FileValue("VERSION").toInt(), HDRStatistic::kVersion);
    EXPECT_EQ(FileValue("VERSION_MAJOR").toInt(), HDRStatistic::kVersionMajor);
    EXPECT_EQ(FileValue("VERSION_MINOR").toInt(), HDRStatistic::kVersionMinor);
    EXPECT_EQ(FileValue("VERSION_BUILD").toInt(), HDRStatistic::kVersionBuild);

    const QStringList names = HDRStatistic::CounterNames();
    ASSERT_EQ(names.size(), 80);
    EXPECT_EQ(names.first(), QStringLiteral("m_iProgramStarted"));
    EXPECT_EQ(names.last(), QStringLiteral("m_iSequencePlayerOpened"));
    QSettings settings(FilePath(), QSettings::IniFormat);
    EXPECT_EQ(settings.allKeys().size(), 86);
    for (const QString& name : names) {
        ASSERT_TRUE(settings.contains(name)) << name.toStdString();
        EXPECT_EQ(settings.value(name).toString(), QStringLiteral("0")) << name.toStdString();
    }

    // A single report updates the value in memory and in the file at once, with no separate save
    // call.
    store.HandleValue(QStringLiteral("m_iProgramStarted"), 1);
    EXPECT_EQ(store.CounterValue(QStringLiteral("m_iProgramStarted")), 1);
    EXPECT_EQ(FileValue("m_iProgramStarted").toInt(), 1);
}

// Counts that parse as integers survive loading, while header keys are reset to the store's own
// values.
TEST_F(UsageStatistics, OlderFileKeepsItsCountsAndGainsMissingKeys)
{
    WriteFileValue("m_iProgramStarted", 41);
    WriteFileValue("m_iUndoSaved", 7);
    WriteFileValue("m_iImagesSaved", "many");
    WriteFileValue("Title", "edited");
    WriteFileValue("VERSION", 1);
    WriteFileValue("SomethingElse", 3);

    HDRStatistic store(m_sFolder);
    EXPECT_EQ(store.CounterValue("m_iProgramStarted"), 41);
    EXPECT_EQ(store.CounterValue("m_iUndoSaved"), 7);
    // "many" is not a number, so the store reads it as 0 and writes 0 back in its place.
    EXPECT_EQ(store.CounterValue("m_iImagesSaved"), 0);
    EXPECT_EQ(FileValue("m_iImagesSaved").toString(), QStringLiteral("0"));
    EXPECT_EQ(FileValue("m_iHistoryBrowserOpened").toString(), QStringLiteral("0"));
    EXPECT_EQ(FileValue("Title").toString(), QStringLiteral("This values are generated for support and debug purposes."));
    EXPECT_EQ(FileValue("VERSION").toInt(), HDRStatistic::kVersion);
    // Keys that are neither counters nor header keys are left in the file untouched.
    EXPECT_EQ(FileValue("SomethingElse").toInt(), 3); // foreign keys stay
}

// Most counters add their reports, including negative ones: 1+1-1 gives 1, and a single -1 gives
// -1. The counters named Highest or Largest keep the maximum instead, so 12 then 5 stays 12, and
// -4 against the starting 0 leaves 0.
TEST_F(UsageStatistics, SumsAndMaxima)
{
    struct SCase {
        const char* name;
        std::vector<int> values;
        int expected;
    };
    const SCase cases[] = {
        {"m_iWindowsResetted", {1, 1, -1}, 1},
        {"m_iWindowsResetted", {-1}, -1},
        {"m_iExposureSeriesImagesLoaded", {3, 4}, 7},
        {"m_iRawDevMotiv9", {1, 1, 1}, 3},
        {"m_iSeriesHighestImageAmount", {12, 5}, 12},
        {"m_iSeriesHighestImageAmount", {3, 5}, 5},
        {"m_iSeriesHighestImageAmount", {-4}, 0},
        {"m_iLargestImageLoaded", {24000000, 12000000}, 24000000},
        {"m_iHighestPPCalcTime", {900, 1234, 10}, 1234},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Removing the file gives each case a store that starts at zero, so two cases with the
        // same counter name cannot affect each other.
        QFile::remove(FilePath());
        HDRStatistic store(m_sFolder);
        for (int value : c.values)
            store.HandleValue(QLatin1String(c.name), value);
        EXPECT_EQ(store.CounterValue(QLatin1String(c.name)), c.expected);
        EXPECT_EQ(FileValue(QLatin1String(c.name)).toInt(), c.expected);
    }
}

// Names that differ only in case, a shortened name, the empty name, a foreign key and the header
// key Title all count nothing. Each call still rewrites the whole file from memory, so the
// hand-edited 99 and the edited Title are replaced.
TEST_F(UsageStatistics, UnknownNamesCountNothingButRewriteTheFile)
{
    HDRStatistic store(m_sFolder);
    store.HandleValue("m_iUndoLoaded", 2);
    // Edits in the file while the store lives are ignored and overwritten.
    WriteFileValue("m_iUndoLoaded", 99);
    WriteFileValue("Title", "edited");
    for (const char* name : {"m_iundoloaded", "m_iUndoLoad", "", "0102_LoadImageSeries", "Title"}) {
        SCOPED_TRACE(name);
        store.HandleValue(QLatin1String(name), 5);
        EXPECT_EQ(FileValue("m_iUndoLoaded").toInt(), 2);
        EXPECT_EQ(FileValue("Title").toString(), QStringLiteral("This values are generated for support and debug purposes."));
        // The edit is put back so the next name also has to prove that it rewrites the file.
        WriteFileValue("m_iUndoLoaded", 99);
    }
    EXPECT_FALSE(HDRStatistic::IsCounterName("m_iundoloaded"));
    // Across all counters the total is 2, the single m_iUndoLoaded report, so none of the unknown
    // reports of 5 landed anywhere.
    int total = 0;
    for (const QString& name : HDRStatistic::CounterNames())
        total += store.CounterValue(name);
    EXPECT_EQ(total, 2);
}

// Four threads each send 25 additions and 25 maxima. The sum must be exactly 4*25 = 100, and the
// maximum is the last report of thread 3, 3*1000+24 = 3024.
TEST_F(UsageStatistics, ConcurrentReportsLoseNoCount)
{
    HDRStatistic store(m_sFolder);
    constexpr int kThreads = 4;
    constexpr int kReports = 25;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&store, t] {
            for (int i = 0; i < kReports; ++i) {
                store.HandleValue(QStringLiteral("m_iUndoSaved"), 1);
                store.HandleValue(QStringLiteral("m_iHighestPPCalcTime"), t * 1000 + i);
            }
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(store.CounterValue("m_iUndoSaved"), kThreads * kReports);
    EXPECT_EQ(store.CounterValue("m_iHighestPPCalcTime"), (kThreads - 1) * 1000 + kReports - 1);
    EXPECT_EQ(FileValue("m_iUndoSaved").toInt(), kThreads * kReports);

    // A second store reading the same folder proves the final count was written to disk, not only
    // held in memory.
    HDRStatistic reloaded(m_sFolder);
    EXPECT_EQ(reloaded.CounterValue("m_iUndoSaved"), kThreads * kReports);
}

TEST_F(UsageStatistics, ReportOfAFreshStore)
{
    HDRStatistic store(m_sFolder);
    store.HandleValue("m_iProgramStarted", 1);
    const QString text = store.CreateText();
    EXPECT_TRUE(text.startsWith(QStringLiteral("<center><font size=\"5\">")));
    EXPECT_TRUE(text.contains(HDRStatistic::VersionText() + QStringLiteral(" - Statistik<br/><br/></font><font size=\"4\">")));
    EXPECT_TRUE(text.contains(QStringLiteral("Programmstarts: 1<br/><br/><b>Laden & Speichern</b><br/><br/>")));
    EXPECT_TRUE(text.contains(QStringLiteral("Größte geladene Bilddatei (in Megapixel):   0.00<br/>")));
    EXPECT_TRUE(text.contains(QStringLiteral("Aufwendigste Berechnung (in Sekunden): 0.00<br/>")));
    EXPECT_FALSE(text.contains(QStringLiteral("Durchschnittliche")));
    EXPECT_TRUE(text.endsWith(QStringLiteral("Zoom nachträglich ausgerichtet: 0<br/></font></center>")));
    // Exactly 60 label separators appear, so adding or removing a report line changes this count.
    EXPECT_EQ(text.count(QStringLiteral(": ")), 60);
    EXPECT_EQ(HDRStatistic::VersionText(), QStringLiteral("V4.42.02821"));
}

// Two series of 3 and 4 images give 7 images, an average of 7/2 = 3.50 and a highest count of 4.
// 6000*4000 = 24000000 pixels are shown as 24.00 megapixels, and a calculation time of 1234 is
// shown as 1.23 seconds, that is 1234/1000 rounded to two decimals.
TEST_F(UsageStatistics, ReportDerivedValues)
{
    HDRStatistic store(m_sFolder);
    for (int files : {3, 4}) {
        store.HandleValue("m_iExposureSeriesLoaded", 1);
        store.HandleValue("m_iExposureSeriesImagesLoaded", files);
        store.HandleValue("m_iSeriesHighestImageAmount", files);
    }
    store.HandleValue("m_iLargestImageLoaded", 6000 * 4000);
    store.HandleValue("m_iHighestPPCalcTime", 1234);
    store.HandleValue("m_iUndoSaved", 1);
    store.HandleValue("m_iUndoSaved", 1);
    store.HandleValue("m_iUndoLoaded", 1);
    const QString text = store.CreateText();
    EXPECT_TRUE(text.contains(QStringLiteral(
        "In Belichtungsreihen geladene Bilddateien: 7<br/>"
        "Durchschnittliche Anzahl Bilddateien pro Belichtungsreihe  3.50<br/>"
        "Höchste Anzahl von Bilddateien in einer Belichtungsreihe: 4<br/>"
        "Größte geladene Bilddatei (in Megapixel):  24.00<br/>")));
    EXPECT_TRUE(text.contains(QStringLiteral("Aufwendigste Berechnung (in Sekunden): 1.23<br/>")));
    EXPECT_TRUE(text.contains(QStringLiteral(
        "Gesicherte Wiederherstellungspunkte: 2<br/>Geladene Wiederherstellungspunkte: 1<br/>")));
}

} // namespace
