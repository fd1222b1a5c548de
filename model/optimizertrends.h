#pragma once
// The optimiser's learned trends: the offsets the user chose away from the automatic value
// of each optimiser kind, kept per user in "optimizer.ini" (Qt INI format).
//
// One group per kind ("DeNoise", "Gamma", "Contrast", "Color", "Sharpen"); in a group,
// "amount" counts the records ever appended and record n holds "n/trend" (the user trend
// times 100, truncated toward zero) and "n/timestamp" (whole seconds since 1970, UTC).
// The learned trend of a kind is the mean of its 30 newest records, weighted by
// exp(-(newest time - record time) / span), span being the time between the newest and
// the oldest record read (at least 1 s); records without a timestamp do not count, and a
// record stamped after the newest one (a clock set back) weighs as the newest.
//
// The file is opened for each access. QSettings writes it through a temporary file that
// replaces the old one only when it is complete, so a failed write (reported, logged)
// leaves the previous file as it was. The clock is injectable for tests. Not thread-safe:
// the post-processing dock uses it on the GUI thread.

#include "model/postprocessing.h"

#include <QString>

#include <functional>

class COptimizerTrendStore
{
public:
    // Seconds since 1970-01-01 UTC.
    using Clock = std::function<quint64()>;

    // Records read per kind for the learned trend.
    static constexpr int kRecordsRead = 30;

    // folder: the per-user folder (with or without a trailing separator). A null clock
    // takes the system's UTC time.
    explicit COptimizerTrendStore(const QString& folder, Clock clock = Clock());

    // The group name of a kind (EOptimizerKind); empty outside 0..4.
    static QString KindName(int kind);
    // folder + "optimizer.ini".
    QString FilePath() const;

    // Appends one record, stamped with one clock reading, to the group of every kind
    // that is on (trend = truncation of userTrend * 100 in single precision); kinds that
    // are off are left untouched. False when the file could not be written (logged; the
    // old file stays).
    bool Append(const bool on[eOPT_KINDS], const float userTrend[eOPT_KINDS]) const;
    // The learned trend of one kind; 0 without file, group or records.
    float Trend(const QString& kind) const;
    // The learned trends of the five kinds, in kind order.
    void ReadAll(float trends[eOPT_KINDS]) const;
    // Deletes the file; true when it is gone (also when there was none).
    bool Remove() const;

private:
    QString m_sFolder;
    Clock m_Clock;
};
