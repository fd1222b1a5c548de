// The optimiser's learned trends: appending records per kind, the time-weighted mean of
// the newest 30 records, the stored scaling, a missing file, a failed write and a fixed
// file written by the current code.
#include "model/optimizertrends.h"
#include "tests/shared/buildpaths.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>

namespace {

class OptimizerTrends : public ::testing::Test
{
protected:
    // Members are initialised in declaration order, so the folder and the clock value exist before
    // m_Store is built from them; the clock lambda reads m_Now at each call.
    QTemporaryDir m_Dir;
    quint64 m_Now = 1000;
    COptimizerTrendStore m_Store{m_Dir.path(), [this] { return m_Now; }};

    // Appends one record of trend `u` for one kind at time `at`.
    void Record(int kind, float u, quint64 at)
    {
        // Only the one kind is on; every other flag and trend stays false or zero.
        bool on[eOPT_KINDS] = {};
        float trends[eOPT_KINDS] = {};
        on[kind] = true;
        trends[kind] = u;
        // Sets the clock before Append, so the record is stamped with `at`.
        m_Now = at;
        ASSERT_TRUE(m_Store.Append(on, trends));
    }
    // Opens the store's file directly to inspect raw keys.
    QSettings File() { return QSettings(m_Store.FilePath(), QSettings::IniFormat); }
};

TEST_F(OptimizerTrends, LearnedTrendIsTheTimeWeightedMeanOfTheNewestRecords)
{
    const double e1 = std::exp(-1.0), e05 = std::exp(-0.5);
    struct SCase {
        const char* name;
        std::vector<std::pair<float, quint64>> records;  // (U, time)
        double expected;
    } cases[] = {
        {"one record", {{0.25f, 1000}}, 0.25},
        {"two records", {{0.20f, 1000}, {0.40f, 2000}}, (0.40 + 0.20 * e1) / (1 + e1)},
        {"three records", {{0.50f, 1000}, {0.30f, 2000}, {0.10f, 3000}},
         (0.50 * e1 + 0.30 * e05 + 0.10) / (e1 + e05 + 1)},
        {"same time", {{0.10f, 5000}, {0.30f, 5000}}, 0.20},
        {"times running backwards", {{0.10f, 9000}, {0.30f, 5000}}, (0.30 + 0.10) / 2},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts each case from an empty store.
        ASSERT_TRUE(m_Store.Remove());
        for (const auto& r : c.records)
            Record(eOPT_GAMMA, r.first, r.second);
        EXPECT_NEAR(m_Store.Trend(QStringLiteral("Gamma")), c.expected, 1e-5);
    }
    // Pins the numbers; 0.3462 returns in the committed-file test.
    EXPECT_NEAR((0.40 + 0.20 * e1) / (1 + e1), 0.3462, 1e-4);
    EXPECT_NEAR((0.50 * e1 + 0.30 * e05 + 0.10) / (e1 + e05 + 1), 0.2360, 1e-4);
}

TEST_F(OptimizerTrends, OnlyTheNewestThirtyRecordsCount)
{
    // Records 0..4 hold a large trend that would pull the mean up if read.
    for (int i = 0; i < 35; ++i)
        Record(eOPT_COLOR, i < 5 ? 0.99f : 0.10f, 1000 + quint64(i) * 10);
    // All 35 records are stored, but only records 5..34 (all 0.10) enter the mean.
    EXPECT_EQ(File().value(QStringLiteral("Color/amount")).toInt(), 35);
    EXPECT_NEAR(m_Store.Trend(QStringLiteral("Color")), 0.10, 1e-5);
    // Record 5, the oldest one read, sets the span: moving it changes the weights.
    QSettings settings(m_Store.FilePath(), QSettings::IniFormat);
    // Record 34, the newest, now has trend 0.50 and weight 1. Records 5..33 get exp(-(1340 - t) /
    // 290), where 290 is the time from record 5 (at 1050) to record 34 (at 1340); record 5
    // therefore gets e^-1.
    settings.setValue(QStringLiteral("Color/34/trend"), 50);
    settings.sync();
    const double span = 340 - 50;
    double s = 0.5, w = 1.0;
    for (int i = 5; i < 34; ++i) {
        const double wi = std::exp(-(340.0 - 10.0 * i) / span);
        s += 0.10 * wi;
        w += wi;
    }
    EXPECT_NEAR(m_Store.Trend(QStringLiteral("Color")), s / w, 1e-5);
}

TEST_F(OptimizerTrends, StoredValuesAreTruncatedHundredths)
{
    Record(eOPT_CONTRAST, -0.237f, 1000);
    Record(eOPT_DENOISE, 0.009f, 1000);
    QSettings settings = File();
    // -0.237 is stored as -23 (truncated toward zero, not rounded to -24), and 0.009 as 0.
    EXPECT_EQ(settings.value(QStringLiteral("Contrast/0/trend")).toInt(), -23);
    EXPECT_EQ(settings.value(QStringLiteral("DeNoise/0/trend")).toInt(), 0);
    EXPECT_FLOAT_EQ(m_Store.Trend(QStringLiteral("Contrast")), -0.23f);
}

TEST_F(OptimizerTrends, AppendTouchesOnlyTheKindsThatAreOn)
{
    Record(eOPT_GAMMA, 0.2f, 100);
    // Only index 4 (Sharpen) is on; Gamma's 0.1 in trends must be ignored, keeping Gamma's single
    // earlier record.
    const bool on[eOPT_KINDS] = {false, false, false, false, true};
    const float trends[eOPT_KINDS] = {0.1f, 0.2f, 0.3f, 0.4f, 0.5f};
    m_Now = 4000000000u;  // beyond the signed 32-bit range
    ASSERT_TRUE(m_Store.Append(on, trends));
    QSettings settings = File();
    EXPECT_EQ(settings.childGroups(), QStringList({"Gamma", "Sharpen"}));
    EXPECT_EQ(settings.value(QStringLiteral("Gamma/amount")).toInt(), 1);
    EXPECT_EQ(settings.value(QStringLiteral("Sharpen/amount")).toInt(), 1);
    EXPECT_EQ(settings.value(QStringLiteral("Sharpen/0/trend")).toInt(), 50);
    // A timestamp past 32 bits reads back intact.
    EXPECT_EQ(settings.value(QStringLiteral("Sharpen/0/timestamp")).toULongLong(), 4000000000u);
    float all[eOPT_KINDS];
    m_Store.ReadAll(all);
    // ReadAll gives each kind's learned trend, and 0 for kinds without records.
    const float expected[eOPT_KINDS] = {0.0f, 0.2f, 0.0f, 0.0f, 0.5f};
    for (int k = 0; k < eOPT_KINDS; ++k)
        EXPECT_FLOAT_EQ(all[k], expected[k]) << k;
}

TEST_F(OptimizerTrends, MissingFileAndRecordsWithoutTimeReadAsNothing)
{
    float all[eOPT_KINDS] = {1, 1, 1, 1, 1};
    // Reading a missing file fills zeros and doesn't create the file.
    m_Store.ReadAll(all);
    for (float t : all)
        EXPECT_EQ(t, 0.0f);
    EXPECT_FALSE(QFile::exists(m_Store.FilePath()));
    // A record with timestamp 0 is left out of the mean.
    Record(eOPT_GAMMA, 0.4f, 2000);
    {
        QSettings settings(m_Store.FilePath(), QSettings::IniFormat);
        // Claims a second Gamma record that has a trend but no timestamp.
        settings.setValue(QStringLiteral("Gamma/amount"), 2);
        settings.setValue(QStringLiteral("Gamma/1/trend"), 90);
    }
    EXPECT_FLOAT_EQ(m_Store.Trend(QStringLiteral("Gamma")), 0.4f);
    EXPECT_TRUE(m_Store.Remove());
    EXPECT_FALSE(QFile::exists(m_Store.FilePath()));
    // Removing an absent file also counts as success.
    EXPECT_TRUE(m_Store.Remove());
}

TEST_F(OptimizerTrends, AFailedWriteIsReported)
{
    // The folder is a plain file: nothing can be written below it.
    const QString notAFolder = m_Dir.path() + QStringLiteral("/plain");
    QFile plain(notAFolder);
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    COptimizerTrendStore store(notAFolder, [] { return quint64(1000); });
    const bool on[eOPT_KINDS] = {true, false, false, false, false};
    const float trends[eOPT_KINDS] = {0.5f, 0, 0, 0, 0};
    EXPECT_FALSE(store.Append(on, trends));
    // Nothing was stored, so the trend reads as 0.
    EXPECT_EQ(store.Trend(QStringLiteral("DeNoise")), 0.0f);
}

TEST_F(OptimizerTrends, AFailedWriteKeepsTheOldFile)
{
    Record(eOPT_GAMMA, 0.3f, 1000);
    QFile file(m_Store.FilePath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();
    // A folder that cannot take the replacement file.
    QFile::setPermissions(m_Dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    bool on[eOPT_KINDS] = {false, true, false, false, false};
    const float trends[eOPT_KINDS] = {0, 0.9f, 0, 0, 0};
    const bool written = m_Store.Append(on, trends);
    QFile::setPermissions(m_Dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                            QFileDevice::ExeOwner);
    if (written)
        GTEST_SKIP() << "the folder stayed writable (running as root)";
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The old content must survive the failed replacement.
    EXPECT_EQ(file.readAll(), before);
}

// "optimizer.ini" as the current code writes it: Gamma 20 at 1000 and 40 at 2000,
// Sharpen -23 at 1500. Set NEVKO_WRITE_FIXTURES to write it again.
TEST(OptimizerTrendsFile, CommittedFileReadsBackRecordByRecord)
{
    const QString folder = buildpaths::InSource("/tests/data/optimizer");
    // The file lives in the source tree and is rewritten only when the variable is set; otherwise
    // the committed copy is read.
    if (qEnvironmentVariableIsSet("NEVKO_WRITE_FIXTURES")) {
        QFile::remove(folder + QStringLiteral("/optimizer.ini"));
        quint64 now = 1000;
        COptimizerTrendStore writer(folder, [&now] { return now; });
        bool on[eOPT_KINDS] = {false, true, false, false, false};
        float u[eOPT_KINDS] = {0, 0.2f, 0, 0, 0};
        ASSERT_TRUE(writer.Append(on, u));
        now = 1500;
        // u keeps earlier values; only the on flags decide what is written, so the second append
        // stores Sharpen alone and the third stores Gamma alone.
        on[eOPT_GAMMA] = false;
        on[eOPT_SHARPEN] = true;
        u[eOPT_SHARPEN] = -0.237f;
        ASSERT_TRUE(writer.Append(on, u));
        now = 2000;
        on[eOPT_GAMMA] = true;
        on[eOPT_SHARPEN] = false;
        u[eOPT_GAMMA] = 0.4f;
        ASSERT_TRUE(writer.Append(on, u));
    }
    QSettings raw(folder + QStringLiteral("/optimizer.ini"), QSettings::IniFormat);
    EXPECT_EQ(raw.value(QStringLiteral("Gamma/amount")).toInt(), 2);
    EXPECT_EQ(raw.value(QStringLiteral("Gamma/0/trend")).toInt(), 20);
    EXPECT_EQ(raw.value(QStringLiteral("Gamma/0/timestamp")).toUInt(), 1000u);
    EXPECT_EQ(raw.value(QStringLiteral("Gamma/1/trend")).toInt(), 40);
    EXPECT_EQ(raw.value(QStringLiteral("Gamma/1/timestamp")).toUInt(), 2000u);
    EXPECT_EQ(raw.value(QStringLiteral("Sharpen/amount")).toInt(), 1);
    EXPECT_EQ(raw.value(QStringLiteral("Sharpen/0/trend")).toInt(), -23);
    EXPECT_EQ(raw.value(QStringLiteral("Sharpen/0/timestamp")).toUInt(), 1500u);
    // Built without a clock, only reading; Gamma's two records match the two-record case of the
    // first test.
    COptimizerTrendStore store(folder);
    EXPECT_NEAR(store.Trend(QStringLiteral("Gamma")), 0.3462, 1e-4);
    EXPECT_FLOAT_EQ(store.Trend(QStringLiteral("Sharpen")), -0.23f);
}

}  // namespace
