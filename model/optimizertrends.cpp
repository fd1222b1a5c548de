/*
 * Keeps the user's optimiser trends per kind in "optimizer.ini" inside a folder and reads back an
 * age-weighted mean. Append adds one numbered record per enabled kind under "<Kind>/<n>", holding
 * the trend times 100 as an integer plus a timestamp, and counts the records in "<Kind>/amount".
 * Trend reads the newest kRecordsRead records of a kind and weights each by its age relative to
 * the span between the newest and the oldest record read. The clock can be injected; it defaults
 * to UTC seconds. ReadAll gives one trend per kind, and Remove deletes the file.
 */
#include "model/optimizertrends.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QSettings>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

const char* const kKindNames[eOPT_KINDS] = {"DeNoise", "Gamma", "Contrast", "Color", "Sharpen"};

}  // namespace

COptimizerTrendStore::COptimizerTrendStore(const QString& folder, Clock clock)
    : m_sFolder(folder), m_Clock(std::move(clock))
{
    // A null clock falls back to UTC seconds, so m_Clock is always callable afterwards.
    if (!m_Clock)
        m_Clock = [] { return quint64(QDateTime::currentDateTimeUtc().toSecsSinceEpoch()); };
}

QString COptimizerTrendStore::KindName(int kind)
{
    // A kind outside 0..eOPT_KINDS-1 gives an empty name.
    return kind >= 0 && kind < eOPT_KINDS ? QLatin1String(kKindNames[kind]) : QString();
}

QString COptimizerTrendStore::FilePath() const
{
    QString path = m_sFolder;
    // A separator is added only when missing; an empty folder gives the bare relative
    // "optimizer.ini".
    if (!path.isEmpty() && !path.endsWith(QLatin1Char('/')) && !path.endsWith(QLatin1Char('\\')))
        path += QLatin1Char('/');
    return path + QStringLiteral("optimizer.ini");
}

bool COptimizerTrendStore::Append(const bool on[eOPT_KINDS], const float userTrend[eOPT_KINDS]) const
{
    // The clock's 64-bit seconds are truncated to 32-bit unsigned, the type that Trend reads back.
    const unsigned now = unsigned(m_Clock());
    QSettings settings(FilePath(), QSettings::IniFormat);
    for (int kind = 0; kind < eOPT_KINDS; ++kind) {
        if (!on[kind])
            continue;
        const QString group = KindName(kind);
        const QString amountKey = group + QStringLiteral("/amount");
        // Records are numbered 0..amount-1, so the new one takes index n: with amount 3 it is
        // written as "Gamma/3" and amount becomes 4.
        const int n = settings.contains(amountKey) ? settings.value(amountKey).toInt() : 0;
        settings.setValue(amountKey, n + 1);
        const QString prefix = group + QLatin1Char('/') + QString::number(n);
        const float scaled = userTrend[kind] * 100.0f;
        // int() truncates toward zero: a trend of 0.257 is stored as 25 and reads back as 0.25.
        settings.setValue(prefix + QStringLiteral("/trend"), int(scaled));
        settings.setValue(prefix + QStringLiteral("/timestamp"), now);
    }
    // sync writes the file and sets status(), which is how a failed write is detected.
    settings.sync();
    if (settings.status() != QSettings::NoError) {
        std::printf("Optimizer trends: %s could not be written, the previous file stays\n",
                    qPrintable(QDir::toNativeSeparators(FilePath())));
        std::fflush(stdout);
        return false;
    }
    return true;
}

float COptimizerTrendStore::Trend(const QString& kind) const
{
    QSettings settings(FilePath(), QSettings::IniFormat);
    float trends[kRecordsRead] = {};
    unsigned stamps[kRecordsRead] = {};
    const QString amountKey = kind + QStringLiteral("/amount");
    const int amount = settings.contains(amountKey) ? settings.value(amountKey).toInt() : 0;
    int k = 0;
    // Walks from the newest index downward, so trends[0] is the newest record; indices below 0 are
    // skipped when fewer than kRecordsRead records exist.
    for (int i = amount - 1; i >= amount - kRecordsRead; --i) {
        if (i < 0)
            continue;
        const QString prefix = kind + QLatin1Char('/') + QString::number(i);
        trends[k] = float(settings.value(prefix + QStringLiteral("/trend")).toInt()) * 0.01f;
        stamps[k] = unsigned(settings.value(prefix + QStringLiteral("/timestamp")).toLongLong());
        ++k;
    }
    if (amount <= 0 || k == 0)
        return 0.0f;
    const double newest = stamps[0];
    // The span is at least one second, so a single record or equal stamps cannot divide by zero.
    const double span = std::max(1.0, newest - double(stamps[k - 1]));
    double sum = 0.0, weights = 0.0;
    for (int j = 0; j < k; ++j) {
        // A record without a timestamp reads 0 and is left out of the mean.
        if (stamps[j] == 0)
            continue;
        // A record stamped after the newest one (a clock set back) counts as the newest:
        // a negative age would give an unbounded weight and a mean of NaN.
        const double age = std::max(0.0, newest - double(stamps[j]));
        // The newest record weighs 1 and the oldest read e^-1 ≈ 0.37. Trends 0.2 (newest) and 0.5
        // (oldest) give (0.2 + 0.5·0.368) / 1.368 ≈ 0.28.
        const double w = std::exp(-age / span);
        sum += double(trends[j]) * w;
        weights += w;
    }
    // Weights stay 0 only when every record was skipped; sum is then 0 as well, so 0 is returned.
    return float(weights > 0.0 ? sum / weights : sum);
}

void COptimizerTrendStore::ReadAll(float trends[eOPT_KINDS]) const
{
    for (int kind = 0; kind < eOPT_KINDS; ++kind)
        trends[kind] = Trend(KindName(kind));
}

bool COptimizerTrendStore::Remove() const
{
    const QString path = FilePath();
    // A missing file counts as removed.
    return !QFile::exists(path) || QFile::remove(path);
}
