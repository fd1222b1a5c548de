// Project participants: every object that stores part of a project derives from IProject.
// Its constructor enters the object into the first free of the participant slots, its
// destructor takes it out again. When a project is saved or opened the main window calls
// SaveProject / LoadProject of every participant in slot order with the project's
// settings file and the path of the project's data folder.
//
// Threading: participants are created, destroyed and called on the GUI thread (the batch
// window's worker thread for the series it owns); the slot table is not locked.
#pragma once

#include <QString>

class QSettings;

class IProject
{
public:
    // Number of participant slots. An object constructed while every slot is taken is
    // not registered (it still works, it is only left out of saving and loading).
    static constexpr int kMaxParticipants = 8;

    IProject()
    {
        for (int i = 0; i < kMaxParticipants; ++i) {
            if (!sm_pParticipants[i]) {
                sm_pParticipants[i] = this;
                break;
            }
        }
    }

    virtual ~IProject()
    {
        for (int i = 0; i < kMaxParticipants; ++i) {
            if (sm_pParticipants[i] == this)
                sm_pParticipants[i] = nullptr;
        }
    }

    // True while a project is being opened; the main window then leaves the highlighted
    // dock alone.
    static inline bool s_bLoading = false;

    IProject(const IProject&) = delete;
    IProject& operator=(const IProject&) = delete;

    // Writes the participant's keys into the settings and its files into dataPath.
    virtual void SaveProject(QSettings& settings, const QString& dataPath) const {}
    // Reads them back.
    virtual void LoadProject(QSettings& settings, const QString& dataPath) {}

    // Whether this object holds a participant slot.
    bool IsRegistered() const
    {
        for (int i = 0; i < kMaxParticipants; ++i) {
            if (sm_pParticipants[i] == this)
                return true;
        }
        return false;
    }

    // Participant in slot i (null for a free slot or an index outside the table).
    static IProject* GetParticipant(int i)
    {
        return i >= 0 && i < kMaxParticipants ? sm_pParticipants[i] : nullptr;
    }

private:
    static inline IProject* sm_pParticipants[kMaxParticipants] = {};
};
