// The supported-camera table: count, ends, the makers in first-appearance order, the run
// sizes, and how an entry is split into maker and shown name.

#include "model/cameralist.h"

#include <gtest/gtest.h>

#include <QMap>

#include <algorithm>
#include <vector>

namespace {

// Number of entries of each maker, counted by the entry's own first word.
QMap<QString, int> CameraRunSizes(const QStringList& models)
{
    QMap<QString, int> sizes;
    for (const QString& model : models)
        ++sizes[model.section(QLatin1Char(' '), 0, 0)];
    return sizes;
}

}  // namespace

TEST(CameraList, HoldsTheModelsInTableOrder)
{
    const QStringList models = SupportedCameraModels();
    ASSERT_EQ(models.size(), 1020);
    EXPECT_EQ(models.front(), QStringLiteral("AgfaPhoto DC-833m"));
    EXPECT_EQ(models.back(), QStringLiteral("Xiaomi RedMi Note3 Pro"));
    // Not sorted inside a run.
    EXPECT_LT(models.indexOf(QStringLiteral("Canon PowerShot A50")), models.indexOf(QStringLiteral("Canon PowerShot A410")));
    EXPECT_LT(models.indexOf(QStringLiteral("Canon EOS 80D")), models.indexOf(QStringLiteral("Canon EOS 200D")));
    // No duplicates, also ignoring letter case; every entry has a blank and printable ASCII.
    QStringList lower;
    for (const QString& model : models) {
        lower << model.toLower();
        EXPECT_TRUE(model.contains(QLatin1Char(' '))) << model.toStdString();
        for (QChar ch : model)
            EXPECT_TRUE(ch.unicode() >= 32 && ch.unicode() < 127) << model.toStdString();
    }
    lower.removeDuplicates();
    EXPECT_EQ(lower.size(), 1020);
    EXPECT_EQ(CameraModelLiteral(-1), nullptr);
    EXPECT_EQ(CameraModelLiteral(1020), nullptr);
}

TEST(CameraList, MakersFollowFirstAppearanceNotTheAlphabet)
{
    const QStringList producers = CameraProducers(SupportedCameraModels());
    ASSERT_EQ(producers.size(), 70);
    EXPECT_EQ(producers.front(), QStringLiteral("AgfaPhoto"));
    EXPECT_EQ(producers.at(1), QStringLiteral("Alcatel"));
    EXPECT_EQ(producers.at(7), QStringLiteral("Canon"));
    // Two pairs the alphabet would swap.
    EXPECT_EQ(producers.indexOf(QStringLiteral("Ikonoskop")), producers.indexOf(QStringLiteral("ISG")) + 1);
    EXPECT_LT(producers.indexOf(QStringLiteral("Lenovo")), producers.indexOf(QStringLiteral("Leica")));
    const QStringList tail = producers.mid(62);
    EXPECT_EQ(tail, (QStringList{"Sony", "STV680", "PtGrey", "JaiPulnix", "SVS", "Yi", "YUNEEC", "Xiaomi"}));
    // Makers named by the first word of a longer name.
    EXPECT_TRUE(producers.contains(QStringLiteral("Digital")));
    EXPECT_TRUE(producers.contains(QStringLiteral("Konica")));
}

TEST(CameraList, RunSizes)
{
    const QStringList models = SupportedCameraModels();
    const QMap<QString, int> sizes = CameraRunSizes(models);
    ASSERT_EQ(sizes.size(), 70);
    std::vector<int> counts(sizes.begin(), sizes.end());
    std::sort(counts.rbegin(), counts.rend());
    EXPECT_EQ(std::vector<int>(counts.begin(), counts.begin() + 6), (std::vector<int>{138, 91, 91, 80, 72, 69}));
    EXPECT_EQ(std::count(counts.begin(), counts.end(), 1), 28);
    EXPECT_EQ(sizes.value("Canon"), 138);
    EXPECT_EQ(sizes.value("Sony"), 80);
    // Each maker's entries stand together as one run.
    QStringList seen;
    QString last;
    for (const QString& model : models) {
        const QString producer = CameraProducerOf(model);
        if (producer != last) {
            EXPECT_FALSE(seen.contains(producer)) << producer.toStdString();
            seen << producer;
            last = producer;
        }
    }
}

TEST(CameraList, MakerAndShownName)
{
    struct SCase {
        const char* entry;
        const char* producer;
        const char* shown;
    };
    const SCase cases[] = {
        {"Canon EOS 5D", "Canon", "EOS 5D"},
        // A comma belongs to the model name.
        {"Ricoh GXR, GXR P10", "Ricoh", "GXR, GXR P10"},
        {"Digital Bolex D16M", "Digital", "Bolex D16M"},
        {"Pentax *ist DS2", "Pentax", "*ist DS2"},
        // The maker's text is removed wherever it stands, letter case ignored.
        {"Abc x abc y", "Abc", "x y"},
        {"NoBlank", "NoBlank", "NoBlank"},
    };
    for (const SCase& c : cases) {
        EXPECT_EQ(CameraProducerOf(QString::fromLatin1(c.entry)), QString::fromLatin1(c.producer)) << c.entry;
        EXPECT_EQ(CameraModelShownName(QString::fromLatin1(c.entry)), QString::fromLatin1(c.shown)) << c.entry;
    }
    const QStringList models = SupportedCameraModels();
    EXPECT_TRUE(models.contains(QStringLiteral("Ricoh GXR, GXR P10")));
    EXPECT_EQ(models.filter(QStringLiteral("Ricoh GXR,")).size(), 4);
    // Makers that differ only in letter case share one entry, written as first met.
    EXPECT_EQ(CameraProducers({"Yi M1", "YI M2", "YUNEEC CGO3"}), (QStringList{"Yi", "YUNEEC"}));
}
