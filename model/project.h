// Project participants: every object that stores part of a project derives from IProject.
// Its constructor enters the object into a participant slot, its destructor takes it out
// again. When a project is saved or opened the main window calls IProject::Save / Load, which
// hand the project's settings file and the path of its data folder to every participant in
// slot order (the main series last, in slot 7).
//
// Threading: saving and loading run on the GUI thread. The slot table is guarded by a
// recursive mutex, so a series constructed on another thread (the batch window's) never
// races a save or load; such series stay unregistered anyway.
#pragma once

#include <QString>
#include <QVector>

class QSettings;

class IProject
{
public:
    // Number of participant slots; the last one is kept for the main exposure series.
    static constexpr int kMaxParticipants = 8;
    static constexpr int kMainSeriesSlot = kMaxParticipants - 1;

    // Where a new participant goes.
    enum ERegistration
    {
        eFirstFreeSlot,   // the lowest free slot below kMainSeriesSlot; none free: unregistered
        eMainSeriesSlot,  // slot kMainSeriesSlot; a newer main series takes it over
        eUnregistered     // never saved or loaded (a batch or browser window's own series)
    };

    explicit IProject(ERegistration registration = eFirstFreeSlot);
    virtual ~IProject();

    IProject(const IProject&) = delete;
    IProject& operator=(const IProject&) = delete;

    // True only while Save or Load runs. While loading, the main window leaves the
    // highlighted dock alone.
    static inline bool s_bSaving = false;
    static inline bool s_bLoading = false;

    // Writes the participant's keys into the settings and its files into dataPath.
    virtual void SaveProject(QSettings& settings, const QString& dataPath) const = 0;
    // Reads them back.
    virtual void LoadProject(QSettings& settings, const QString& dataPath) = 0;

    // Whether the participant's last SaveProject / LoadProject failed, with its reason.
    // A participant that posts its own error line answers ProjectFailurePosted() true so
    // the caller does not post it a second time.
    virtual bool ProjectFailed() const { return false; }
    virtual QString ProjectFailureText() const { return QString(); }
    virtual bool ProjectFailurePosted() const { return false; }

    // One participant that failed during a fan-out.
    struct SFailure
    {
        int slot = -1;
        QString text;         // the reason (participant's text or the exception's)
        bool posted = false;  // the participant has already posted it
    };

    // Call SaveProject / LoadProject of every registered participant in slot order. A failing
    // participant (its failure query, or a Helper::CExceptionIOFailure or std::bad_alloc it
    // throws) does not stop the others; the failures are returned, none on success.
    static QVector<SFailure> Save(QSettings& settings, const QString& dataPath);
    static QVector<SFailure> Load(QSettings& settings, const QString& dataPath);

    // Whether this object holds a participant slot.
    bool IsRegistered() const;
    // Participant in slot i (null for a free slot or an index outside the table).
    static IProject* GetParticipant(int i);

private:
    static QVector<SFailure> FanOut(bool save, QSettings& settings, const QString& dataPath);
};
