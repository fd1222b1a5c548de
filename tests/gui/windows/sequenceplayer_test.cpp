// The sequence player's play parameters and sequence metric: defaults, speed ranges, the
// position-to-images mapping, play steps at the ends, and the six project keys.
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>

#include "gui/windows/sequenceplayer.h"
#include "tests/shared/buildpaths.h"
#include "test_registry.h"

namespace {

using Param = CSequencePlayer::SPlayParam;
using Metric = CSequencePlayer::SSequenceMetric;

}  // namespace

class SequencePlayerRecordsTest : public QObject
{
    Q_OBJECT

private slots:
    void defaultsAndModes()
    {
        Param p;
        QCOMPARE(p.ePlayMode, Param::ePM_PINGPONG);
        QVERIFY(p.bImageBlend);
        QCOMPARE(p.fSpeed, 0.0f);
        QCOMPARE(p.fDir, 1.0f);
        QCOMPARE(p.fSequencePosRel, 0.0f);
        QCOMPARE(p.fWeightBlendRel, 0.75f);
        QVERIFY(p.IsDefault());
        // A ping-pong keeps the way it went; the other modes set their direction.
        p.SetPlayMode(Param::ePM_BACKWARD);
        QCOMPARE(p.fDir, -1.0f);
        p.SetPlayMode(Param::ePM_PINGPONG);
        QCOMPARE(p.fDir, -1.0f);
        p.SetPlayMode(Param::ePM_FORWARD);
        QCOMPARE(p.fDir, 1.0f);
        p.SetPlayMode(Param::ePM_NONE);
        QCOMPARE(p.fDir, 0.0f);

        QCOMPARE(Param::ToString(Param::ePM_FORWARD), QStringLiteral("ePM_FORWARD"));
        QCOMPARE(Param::ToString(Param::EPlayMode(7)), QStringLiteral("ePM_NONE"));
        QCOMPARE(Param::FromString(QStringLiteral("ePM_BACKWARD")), Param::ePM_BACKWARD);
        QCOMPARE(Param::FromString(QStringLiteral("epm_backward")), Param::ePM_NONE);
        QCOMPARE(Param::FromString(QStringLiteral("ePM_SIDEWAYS")), Param::ePM_NONE);
    }

    void speedRangesAndIsDefault()
    {
        struct SCase {
            int n;
            float min, max, def;
        };
        for (const SCase& c : {SCase{2, 0.2f, 5.0f, 0.8f}, SCase{10, 0.8f, 20.0f, 4.0f}, SCase{1000, 1.0f, 500.0f, 400.0f}}) {
            Param p;
            p.Init(c.n);
            QCOMPARE(p.fSpeedMin, c.min);
            QCOMPARE(p.fSpeedMax, c.max);
            QCOMPARE(p.fSpeedDefault, c.def);
            QCOMPARE(p.fSpeed, c.def);  // a speed below 0.2 takes the default
            QVERIFY(p.IsDefault());
        }
        Param p;
        p.fSpeed = 90.0f;
        p.Init(10);
        QCOMPARE(p.fSpeed, 20.0f);  // brought into the range
        p.Init(1);
        QCOMPARE(p.fSpeedMax, 500.0f);
        QCOMPARE(p.fSpeed, 0.0f);

        // Position and direction do not count; speed within a hundredth of the range
        // (0.192 for 10 images) and weight blend within 0.01 do.
        p.Init(10);
        p.fSequencePosRel = 0.6f;
        p.fDir = -1.0f;
        QVERIFY(p.IsDefault());
        p.fSpeed = 4.19f;
        QVERIFY(p.IsDefault());
        p.fSpeed = 4.2f;
        QVERIFY(!p.IsDefault());
        p.fSpeed = 4.0f;
        p.fWeightBlendRel = 0.7599f;
        QVERIFY(p.IsDefault());
        p.fWeightBlendRel = 0.7601f;
        QVERIFY(!p.IsDefault());
        p.SetDefault();
        QVERIFY(p.IsDefault());
        QCOMPARE(p.fSequencePosRel, 0.6f);  // the position stays

        QCOMPARE(p.SpeedToPercent(0.8f), 0.0f);
        QCOMPARE(p.SpeedToPercent(20.0f), 1.0f);
        QCOMPARE(p.SpeedToPercent(10.4f), 0.5f);
        QCOMPARE(p.PercentToSpeed(0.5f), 10.4f);
        QCOMPARE(p.PercentToSpeed(2.0f), 20.0f);
        p.fSpeedMax = p.fSpeedMin;
        QCOMPARE(p.SpeedToPercent(3.0f), 0.0f);
    }

    void metricOfThreeImages()
    {
        Metric m;
        m.Init(3);
        QCOMPARE(m.iSteps, 511);
        QCOMPARE(m.fTimeFactor, 0.001f / 3.0f);
        struct SCase {
            float position;
            unsigned first, second;
            float blend;
        };
        for (const SCase& c : {SCase{0.0f, 0, 1, 0.0f}, SCase{0.5f, 1, 2, 0.0f}, SCase{0.75f, 1, 2, 128.0f / 256.0f},
                               SCase{1.0f, 1, 2, 1.0f}, SCase{0.25f, 0, 1, 127.0f / 256.0f}, SCase{-1.0f, 0, 1, 0.0f}}) {
            m.Update(c.position);
            QVERIFY2(m.uiFirst == c.first && m.uiSecond == c.second && m.fBlend == c.blend,
                     qPrintable(QStringLiteral("%1: %2 %3 %4").arg(c.position).arg(m.uiFirst).arg(m.uiSecond).arg(m.fBlend)));
            QVERIFY(m.IsValid());
        }
        // Without a sequence nothing is valid and nothing moves.
        Metric none;
        none.Init(1);
        none.Update(0.5f);
        QCOMPARE(none.iSteps, 0);
        QVERIFY(!none.IsValid());
    }

    void playStepsAtTheEnds()
    {
        Metric m;
        m.Init(10);
        Param p;
        p.Init(10);  // ping-pong at 4 images per second
        p.fSequencePosRel = 0.99f;
        p.Advance(m.fTimeFactor, 50.0f);  // 0.99 + 4 * 0.0001 * 50 = 1.01
        QCOMPARE(p.fDir, -1.0f);
        QCOMPARE(p.fSequencePosRel, 1.0f);
        p.Advance(m.fTimeFactor, 50.0f);
        QVERIFY(std::fabs(p.fSequencePosRel - 0.98f) < 1e-6f);

        // Forward passes the end to 0, backward the start to 1; a zero direction stands.
        struct SCase {
            Param::EPlayMode mode;
            float dir, from, want;
        };
        for (const SCase& c : {SCase{Param::ePM_FORWARD, 1.0f, 0.99f, 0.0f}, SCase{Param::ePM_BACKWARD, -1.0f, 0.01f, 1.0f},
                               SCase{Param::ePM_PINGPONG, -1.0f, 0.01f, 0.0f}, SCase{Param::ePM_NONE, 0.0f, 0.5f, 0.5f},
                               SCase{Param::ePM_NONE, 1.0f, 0.99f, 0.0f}}) {
            Param q;
            q.Init(10);
            q.ePlayMode = c.mode;
            q.fDir = c.dir;
            q.fSequencePosRel = c.from;
            q.Advance(m.fTimeFactor, 50.0f);
            QVERIFY2(std::fabs(q.fSequencePosRel - c.want) < 1e-6f, qPrintable(QString::number(q.fSequencePosRel)));
        }
    }

    void projectKeys()
    {
        // The committed file written by this code, read key by key and written back the same.
        QSettings fixture(buildpaths::InSource("/tests/gui/data/sequenceplayer_project.ini"), QSettings::IniFormat);
        const Param read = Param::ReadProject(fixture);
        QCOMPARE(read.ePlayMode, Param::ePM_BACKWARD);
        QVERIFY(!read.bImageBlend);
        QCOMPARE(read.fSpeed, 2.5f);
        QCOMPARE(read.fDir, -1.0f);
        QCOMPARE(read.fSequencePosRel, 0.25f);
        QCOMPARE(read.fWeightBlendRel, 0.5f);
        QCOMPARE(read.fSpeedMax, 500.0f);  // the fresh range until the player is shown
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("p.ini"));
        {
            QSettings written(path, QSettings::IniFormat);
            read.WriteProject(written);
        }
        QFile a(buildpaths::InSource("/tests/gui/data/sequenceplayer_project.ini")), b(path);
        QVERIFY(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
        QCOMPARE(b.readAll(), a.readAll());

        // A project without the keys: the defaults; shown with 6 images, the default speed.
        QSettings empty(dir.filePath(QStringLiteral("empty.ini")), QSettings::IniFormat);
        Param fresh = Param::ReadProject(empty);
        QCOMPARE(fresh.ePlayMode, Param::ePM_PINGPONG);
        QVERIFY(fresh.bImageBlend);
        QCOMPARE(fresh.fWeightBlendRel, 0.75f);
        QCOMPARE(fresh.fSequencePosRel, 0.0f);
        fresh.Init(6);
        QCOMPARE(fresh.fSpeed, 2.4f);
    }
};

NEVKO_REGISTER_QTEST(SequencePlayerRecordsTest)
#include "sequenceplayer_test.moc"
