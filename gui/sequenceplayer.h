// The sequence player: the images of the series one after the other, blended. For now
// the empty modal tool window with its title, shown through Show(), and its play parameter
// record, which projects store and bring back; the player itself arrives with its own
// work. GUI thread only.
#pragma once

#include <QString>

#include "gui/kit/hdrdialogs.h"

class CSequencePlayer : public GUI::CDialog
{
    Q_OBJECT
public:
    // How the player runs through the series and how it shows it.
    struct SPlayParam
    {
        enum EPlayMode { ePM_PINGPONG = 0, ePM_FORWARD = 1, ePM_BACKWARD = 2, ePM_NONE = 3 };
        EPlayMode ePlayMode = ePM_PINGPONG;
        bool bImageBlend = true;        // neighbouring images blended while playing
        float fSpeed = 1.0f;            // images per step
        float fDir = 1.0f;              // +1 forward, -1 backward, 0 standing
        float fSequencePosRel = 0.0f;   // position in the sequence, 0..1
        float fWeightBlendRel = 0.75f;  // weight of the neighbour blending, 0..1
        float fSpeedRange = 1.0f;       // the speed slider's upper end

        // "ePM_PINGPONG", "ePM_FORWARD", "ePM_BACKWARD" or "ePM_NONE"; FromString gives
        // ePM_NONE for any other text.
        static QString ToString(EPlayMode mode);
        static EPlayMode FromString(const QString& text);
    };

    // Window title "Sequence Player".
    explicit CSequencePlayer(QWidget* parent = nullptr);
    // Records the modal run (Show runs it); shows nothing until the window's own work
    // arrives.
    int exec() override;

    const SPlayParam& GetPlayParam() const { return m_PlayParam; }
    void SetPlayParam(const SPlayParam& param) { m_PlayParam = param; }
    // Forgets the series' data and puts the default play record back.
    void Clear() { m_PlayParam = SPlayParam(); }

private:
    SPlayParam m_PlayParam;
};
