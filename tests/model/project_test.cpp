// Project participants: slot table (the main series' own slot, the limit, freed slots reused,
// series of other windows left out) and the save / load fan-out with its flags and failures.
#include <gtest/gtest.h>

#include <QSettings>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>
#include <new>
#include <vector>

#include "kit/helperexceptions.h"
#include "model/exposureseries.h"
#include "model/project.h"

namespace
{

// What a participant does when it is saved or loaded.
enum class EBehaviour { eOk, eReportFailure, eThrowIOFailure, eThrowBadAlloc };

// Drives the process-wide participant registry through IProject. Test participants log each save
// or load with their name, then "!flag" unless the matching static flag is the only one set during
// the call, then the data path. After that they report or throw failures as their EBehaviour
// selects. The tests check slot assignment around kMainSeriesSlot, reuse of freed slots, and that
// Save and Load visit participants in slot order and return one SFailure per failing participant.
// Registration is global, so each test must destroy its participants before it returns; the first
// test checks that none are left over.
class CTestParticipant : public IProject
{
public:
    // Constructing the participant registers it in the lowest free slot, as the slot checks rely
    // on. log must outlive the participant.
    CTestParticipant(QStringList* log, QString name, EBehaviour behaviour = EBehaviour::eOk)
        : m_pLog(log), m_strName(std::move(name)), m_eBehaviour(behaviour)
    {
    }

    void SaveProject(QSettings&, const QString& dataPath) const override
    {
        // A normal save logs "save a data"; the same save with s_bLoading also set or s_bSaving
        // clear logs "save a !flag data".
        Act(QStringLiteral("save ") + m_strName + (s_bSaving && !s_bLoading ? "" : " !flag") +
            " " + dataPath);
    }
    void LoadProject(QSettings&, const QString& dataPath) override
    {
        Act(QStringLiteral("load ") + m_strName + (s_bLoading && !s_bSaving ? "" : " !flag") +
            " " + dataPath);
    }
    // Only eReportFailure fails through this query; the two throwing behaviours fail by exception.
    bool ProjectFailed() const override { return m_eBehaviour == EBehaviour::eReportFailure; }
    QString ProjectFailureText() const override { return m_strName + " failed"; }

private:
    // Logs before throwing, so a throwing participant still appears in the log and the fan-out
    // order stays visible.
    void Act(const QString& line) const
    {
        m_pLog->append(line);
        if (m_eBehaviour == EBehaviour::eThrowIOFailure)
            throw Helper::CExceptionIOFailure();
        if (m_eBehaviour == EBehaviour::eThrowBadAlloc)
            throw std::bad_alloc();
    }

    QStringList* m_pLog;
    QString m_strName;
    EBehaviour m_eBehaviour;
};

// Equals kMainSeriesSlot when no other participant is registered.
int FreeSlotsBelowSeries()
{
    int free = 0;
    for (int i = 0; i < IProject::kMainSeriesSlot; ++i)
        free += IProject::GetParticipant(i) ? 0 : 1;
    return free;
}

}  // namespace

TEST(Project, SeriesSlotIsKeptAndOtherParticipantsShareTheRest)
{
    ASSERT_EQ(FreeSlotsBelowSeries(), IProject::kMainSeriesSlot) << "leftover participants";
    QStringList log;
    CExposureSeries series(true);
    EXPECT_EQ(IProject::GetParticipant(IProject::kMainSeriesSlot), &series);

    std::vector<std::unique_ptr<CTestParticipant>> others;
    // One more than the slots below the series, so the last participant finds no free slot.
    for (int i = 0; i < IProject::kMainSeriesSlot + 1; ++i)
        others.push_back(std::make_unique<CTestParticipant>(&log, QString::number(i)));
    for (int i = 0; i < IProject::kMainSeriesSlot; ++i)
        EXPECT_EQ(IProject::GetParticipant(i), others[i].get()) << i;
    EXPECT_FALSE(others.back()->IsRegistered()) << "eighth other participant";

    // A freed slot goes to the next new participant, the lowest one first.
    others[5].reset();
    // Slots 5 and 2 are freed; the next new participant takes 2 and 5 stays empty.
    others[2].reset();
    CTestParticipant late(&log, QStringLiteral("late"));
    EXPECT_EQ(IProject::GetParticipant(2), &late);
    EXPECT_EQ(IProject::GetParticipant(5), nullptr);

    // Series of other windows never register, also while slots are free.
    CExposureSeries batchSeries(false);
    EXPECT_FALSE(batchSeries.IsRegistered());
    EXPECT_EQ(IProject::GetParticipant(IProject::kMainSeriesSlot), &series);
}

TEST(Project, NewerMainSeriesTakesOverTheSeriesSlot)
{
    auto first = std::make_unique<CExposureSeries>(true);
    CExposureSeries second(true);
    EXPECT_EQ(IProject::GetParticipant(IProject::kMainSeriesSlot), &second);
    first.reset();  // the older series' end leaves the newer one in place
    EXPECT_EQ(IProject::GetParticipant(IProject::kMainSeriesSlot), &second);
}

TEST(Project, FanOutVisitsSlotsInOrderWithItsFlagAndCollectsFailures)
{
    QTemporaryDir dir;
    QSettings settings(dir.filePath("p.ini"), QSettings::IniFormat);
    QStringList log;
    {
        CTestParticipant a(&log, "a");
        CTestParticipant b(&log, "b", EBehaviour::eReportFailure);
        CTestParticipant c(&log, "c", EBehaviour::eThrowIOFailure);
        CTestParticipant d(&log, "d", EBehaviour::eThrowBadAlloc);
        CTestParticipant e(&log, "e");

        // Slots 0 to 4 hold a to e. b reports, c throws an IO failure and d throws bad_alloc, and
        // e is still saved, so failures do not stop the fan-out.
        const QVector<IProject::SFailure> saved = IProject::Save(settings, "data");
        EXPECT_FALSE(IProject::s_bSaving);
        EXPECT_EQ(log, QStringList({"save a data", "save b data", "save c data", "save d data",
                                    "save e data"}));
        ASSERT_EQ(saved.size(), 3);
        EXPECT_EQ(saved[0].slot, 1);
        EXPECT_EQ(saved[0].text, "b failed");
        // A failure reported through ProjectFailed is not posted by the participant itself.
        EXPECT_FALSE(saved[0].posted);
        EXPECT_EQ(saved[1].text, "Failure during IO process detected");
        EXPECT_EQ(saved[2].slot, 3);

        log.clear();
        const QVector<IProject::SFailure> loaded = IProject::Load(settings, "data2");
        EXPECT_FALSE(IProject::s_bLoading);
        EXPECT_EQ(log.size(), 5);
        EXPECT_EQ(log.first(), "load a data2");
        EXPECT_EQ(loaded.size(), 3);
    }
    log.clear();
    // All five participants left the scope above and unregistered, so nothing is visited.
    EXPECT_TRUE(IProject::Save(settings, "data").isEmpty()) << "no participant, no failure";
    EXPECT_TRUE(log.isEmpty());
}

TEST(Project, SeriesReportsItsOwnFailureAsPosted)
{
    QTemporaryDir dir;
    // Settings without any series keys: the series refuses to load and posts why.
    QSettings settings(dir.filePath("empty.ini"), QSettings::IniFormat);
    CExposureSeries series(true);
    // Only the series is registered, so its failure is the only one.
    const QVector<IProject::SFailure> failures = IProject::Load(settings, dir.path());
    ASSERT_EQ(failures.size(), 1);
    EXPECT_EQ(failures[0].slot, IProject::kMainSeriesSlot);
    EXPECT_TRUE(failures[0].posted);
    EXPECT_EQ(failures[0].text, series.LastProjectErrorText());
}
