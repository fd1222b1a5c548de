/*
 * Keeps the process-wide participant table and fans Save and Load out over it. Constructors fill a
 * slot and destructors clear it. Every table access, the whole fan-out included, holds one
 * recursive mutex, so a participant can query or change the table from inside SaveProject or
 * LoadProject on the same thread without deadlocking.
 */
#include "model/project.h"

#include <QSettings>

#include <mutex>
#include <new>

#include "kit/helperexceptions.h"

namespace
{
// A function-local static, so the mutex exists before any participant with static storage duration
// registers.
std::recursive_mutex& RegistryMutex()
{
    static std::recursive_mutex mutex;
    return mutex;
}

IProject* g_Participants[IProject::kMaxParticipants] = {};

// Sets a flag for the lifetime of the object, also when a participant throws.
class CFlagScope
{
public:
    explicit CFlagScope(bool& flag) : m_rFlag(flag) { m_rFlag = true; }
    ~CFlagScope() { m_rFlag = false; }
    CFlagScope(const CFlagScope&) = delete;
    CFlagScope& operator=(const CFlagScope&) = delete;

private:
    bool& m_rFlag;
};
}  // namespace

IProject::IProject(ERegistration registration)
{
    if (registration == eUnregistered)
        return;
    std::lock_guard<std::recursive_mutex> lock(RegistryMutex());
    // No check for an occupant: the older main series simply loses its slot, and its destructor
    // later finds nothing to clear.
    if (registration == eMainSeriesSlot) {
        g_Participants[kMainSeriesSlot] = this;
        return;
    }
    for (int i = 0; i < kMainSeriesSlot; ++i) {
        if (!g_Participants[i]) {
            g_Participants[i] = this;
            return;
        }
    }
}

IProject::~IProject()
{
    std::lock_guard<std::recursive_mutex> lock(RegistryMutex());
    for (IProject*& slot : g_Participants) {
        if (slot == this)
            slot = nullptr;
    }
}

bool IProject::IsRegistered() const
{
    std::lock_guard<std::recursive_mutex> lock(RegistryMutex());
    for (const IProject* slot : g_Participants) {
        if (slot == this)
            return true;
    }
    return false;
}

IProject* IProject::GetParticipant(int i)
{
    std::lock_guard<std::recursive_mutex> lock(RegistryMutex());
    return i >= 0 && i < kMaxParticipants ? g_Participants[i] : nullptr;
}

QVector<IProject::SFailure> IProject::Save(QSettings& settings, const QString& dataPath)
{
    return FanOut(true, settings, dataPath);
}

QVector<IProject::SFailure> IProject::Load(QSettings& settings, const QString& dataPath)
{
    return FanOut(false, settings, dataPath);
}

QVector<IProject::SFailure> IProject::FanOut(bool save, QSettings& settings,
                                            const QString& dataPath)
{
    std::lock_guard<std::recursive_mutex> lock(RegistryMutex());
    // The flag is cleared by the scope's destructor, also when an exception other than the two
    // caught below leaves FanOut.
    CFlagScope flag(save ? s_bSaving : s_bLoading);
    QVector<SFailure> failures;
    for (int i = 0; i < kMaxParticipants; ++i) {
        IProject* participant = g_Participants[i];
        if (!participant)
            continue;
        // The slot is set before the call so every failure path reports it.
        SFailure failure;
        failure.slot = i;
        try {
            if (save)
                participant->SaveProject(settings, dataPath);
            else
                participant->LoadProject(settings, dataPath);
            // Asked only after a call that returned; a thrown exception skips the query, and
            // posted then stays false.
            if (participant->ProjectFailed()) {
                failure.text = participant->ProjectFailureText();
                failure.posted = participant->ProjectFailurePosted();
                failures.append(failure);
            }
        } catch (const Helper::CExceptionIOFailure& e) {
            failure.text = QString::fromLatin1(e.what());
            failures.append(failure);
        } catch (const std::bad_alloc&) {
            failure.text = QStringLiteral("Out of memory");
            failures.append(failure);
        }
    }
    return failures;
}
