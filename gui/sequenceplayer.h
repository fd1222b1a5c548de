// The sequence player: the images of the series one after the other, blended. For now
// the empty modal tool window with its title, shown through Show(), with its play
// parameters and sequence metric, which projects store and bring back; the player window
// itself arrives with its own work. GUI thread only.
#pragma once

#include <QSettings>
#include <QString>

#include "gui/kit/hdrdialogs.h"

class CSequencePlayer : public GUI::CDialog
{
    Q_OBJECT
public:
    // How the player runs through the series and how it shows it: what the user sets and a
    // project stores, with the speed range that follows from the number of images n. The
    // position moves by fSpeed / n per second.
    struct SPlayParam
    {
        enum EPlayMode { ePM_PINGPONG = 0, ePM_FORWARD = 1, ePM_BACKWARD = 2, ePM_NONE = 3 };
        static constexpr float fREFRESH_INTERVAL = 10.0f;  // player timer, milliseconds
        static constexpr float fIMAGE_INTERVAL = 50.0f;    // time between two pictures, ms
        static constexpr float fDEFAULT_WEIGHT_BLEND_REL = 0.75f;
        static constexpr float fSPEED_MIN = 0.2f;
        static constexpr float fSPEED_MAX = 500.0f;
        static constexpr EPlayMode eDEFAULT_MODE = ePM_PINGPONG;
        static constexpr bool bDEFAULT_IMAGE_BLEND = true;

        EPlayMode ePlayMode = ePM_NONE;
        bool bImageBlend = false;       // neighbouring images blended (else switched at 0.5)
        float fSpeed = 0.0f;            // about images per second
        float fDir = 0.0f;              // +1 forward, -1 backward, 0 standing
        float fSequencePosRel = 0.0f;   // position in the sequence, 0 first .. 1 last image
        float fWeightBlendRel = 0.0f;   // shading by the weight maps, 0..1
        float fSpeedMin = fSPEED_MIN;   // speed range and default for the image count
        float fSpeedMax = fSPEED_MAX;
        float fSpeedDefault = 0.0f;

        SPlayParam() { Reset(); }
        // Ping-pong, image blend on, speed 0, direction +1, position 0, weight blend 0.75,
        // range 0.2 .. 500.
        void Reset();
        // Blend on, default speed, weight blend 0.75, ping-pong; the position stays.
        void SetDefault();
        // Stores the mode and its direction (ping-pong keeps going the way it went).
        void SetPlayMode(EPlayMode mode);
        // Mode, blend, speed (within a hundredth of the range) and weight blend (within
        // 0.01) at their defaults; position and direction do not count.
        bool IsDefault() const;
        // The speed range for n images (n / 2.5 images per second by default); n <= 1 resets.
        void Init(int n);
        // Speed to a slider fraction 0..1 and back, linear over the range.
        float SpeedToPercent(float speed) const;
        float PercentToSpeed(float percent) const;
        // One play step of dt milliseconds with the metric's time factor: ping-pong turns at
        // the ends, the other modes jump to the other end.
        void Advance(float timeFactor, float dt);

        // "ePM_PINGPONG", "ePM_FORWARD", "ePM_BACKWARD" or "ePM_NONE"; FromString gives
        // ePM_NONE for any other text.
        static QString ToString(EPlayMode mode);
        static EPlayMode FromString(const QString& text);
        // The six "SequencePlayer/" keys of a project: written all, read from a fresh
        // record where present.
        void WriteProject(QSettings& settings) const;
        static SPlayParam ReadProject(QSettings& settings);
    };

    // The pair of neighbouring images for a position in the sequence and the blend weight
    // between them.
    struct SSequenceMetric
    {
        unsigned uiFirst = 0;
        unsigned uiSecond = 0;
        float fBlend = 0.0f;       // share of the second image
        float fTimeFactor = 0.0f;  // 0.001 / n
        int iSteps = 0;            // 255 n - 254 for n > 1, else 0
        int iCount = 0;            // images of the series the metric was made for

        SSequenceMetric() { Reset(); }
        void Reset();
        void Init(int n);
        void SetImageIdx(unsigned i);
        bool IsIdxValid(unsigned i) const { return int(i) < iCount; }
        bool IsValid() const { return uiFirst < uiSecond && IsIdxValid(uiFirst) && IsIdxValid(uiSecond); }
        // Pair and weight for a position 0..1; the end shows the last image fully.
        void Update(float position);
    };

    // Window title "Sequence Player".
    explicit CSequencePlayer(QWidget* parent = nullptr);
    // Records the modal run (Show runs it); shows nothing until the window's own work
    // arrives.
    int exec() override;

    const SPlayParam& GetPlayParam() const { return m_PlayParam; }
    void SetPlayParam(const SPlayParam& param) { m_PlayParam = param; }
    // Forgets the series' data and puts the default play record back.
    void Clear()
    {
        m_PlayParam.Reset();
        m_Metric.Reset();
    }
    const SSequenceMetric& GetMetric() const { return m_Metric; }

private:
    SPlayParam m_PlayParam;
    SSequenceMetric m_Metric;
};
