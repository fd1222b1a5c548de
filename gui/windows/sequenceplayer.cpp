/*
 * Implements the sequence player's two value records. SPlayParam holds the user's play settings:
 * Init derives the speed range from the image count, Advance moves the relative position on each
 * timer step using the metric's time factor, and WriteProject and ReadProject carry the record
 * through a project's "SequencePlayer" group, with the mode stored as text. SSequenceMetric turns
 * a relative position into a pair of neighbouring image indices and a blend weight, using 255
 * steps per gap between images. Init must run with the image count before Update changes anything.
 */
#include "gui/windows/sequenceplayer.h"

#include <algorithm>
#include <cmath>

namespace {

// Indexed by the EPlayMode value, so the order must follow the enum; these texts are what projects
// store.
const char* const kPlayModeNames[] = {"ePM_PINGPONG", "ePM_FORWARD", "ePM_BACKWARD", "ePM_NONE"};

}  // namespace

using SPlayParam = CSequencePlayer::SPlayParam;
using SSequenceMetric = CSequencePlayer::SSequenceMetric;

void SPlayParam::Reset()
{
    fSpeedMin = fSPEED_MIN;
    fSpeedMax = fSPEED_MAX;
    // fSpeedDefault is zeroed before SetDefault, so a reset record has speed 0 until Init sets a
    // range; SetPlayMode then sees fDir 0 and picks +1 for ping-pong.
    fSpeedDefault = 0.0f;
    ePlayMode = ePM_NONE;
    bImageBlend = false;
    fSpeed = fDir = fSequencePosRel = fWeightBlendRel = 0.0f;
    SetDefault();
}

void SPlayParam::SetDefault()
{
    bImageBlend = bDEFAULT_IMAGE_BLEND;
    fSpeed = fSpeedDefault;
    fWeightBlendRel = fDEFAULT_WEIGHT_BLEND_REL;
    SetPlayMode(eDEFAULT_MODE);
}

void SPlayParam::SetPlayMode(EPlayMode mode)
{
    ePlayMode = mode;
    switch (mode) {
    case ePM_FORWARD: fDir = 1.0f; break;
    case ePM_BACKWARD: fDir = -1.0f; break;
    // Ping-pong keeps the current direction, and a standing record (0) starts forward.
    case ePM_PINGPONG: fDir = fDir >= 0.0f ? 1.0f : -1.0f; break;
    default: fDir = 0.0f; break;
    }
}

bool SPlayParam::IsDefault() const
{
    // The speed tolerance is 1% of the range. For 5 images (range 0.4 .. 10), the speed may differ
    // from the default 2 by up to 0.096.
    return ePlayMode == ePM_PINGPONG && bImageBlend &&
           std::fabs(fSpeed - fSpeedDefault) <= (fSpeedMax - fSpeedMin) * 0.01f &&
           std::fabs(fWeightBlendRel - fDEFAULT_WEIGHT_BLEND_REL) <= 0.01f;
}

void SPlayParam::Init(int n)
{
    if (n <= 1) {
        Reset();
        return;
    }
    // For n = 5: a = 2, giving range 0.4 .. 10 and default 2. The maximum never drops below 5 and
    // never exceeds 500.
    const float a = float(n) / 2.5f;
    fSpeedMin = std::clamp(0.2f * a, fSPEED_MIN, 1.0f);
    fSpeedMax = std::clamp(5.0f * a, 5.0f, fSPEED_MAX);
    fSpeedDefault = std::clamp(a, fSpeedMin, fSpeedMax);
    // A speed below 0.2, such as the 0 of a reset record, takes the new default; any other speed
    // is kept but pulled into the new range.
    if (fSpeed < 0.2f)
        fSpeed = fSpeedDefault;
    fSpeed = std::clamp(fSpeed, fSpeedMin, fSpeedMax);
}

float SPlayParam::SpeedToPercent(float speed) const
{
    const float span = fSpeedMax - fSpeedMin;
    // The negated test also catches a NaN span, so a zero, inverted or NaN range gives 0.
    if (!(span > 0.0f))
        return 0.0f;
    return std::clamp((std::clamp(speed, fSpeedMin, fSpeedMax) - fSpeedMin) / span, 0.0f, 1.0f);
}

float SPlayParam::PercentToSpeed(float percent) const
{
    const float speed = fSpeedMin + (fSpeedMax - fSpeedMin) * std::clamp(percent, 0.0f, 1.0f);
    // The max keeps the clamp's bounds ordered, which std::clamp requires, even if the range were
    // inverted.
    return std::clamp(speed, fSpeedMin, std::max(fSpeedMin, fSpeedMax));
}

void SPlayParam::Advance(float timeFactor, float dt)
{
    // Example: speed 2, 5 images (time factor 0.0002), dt 10 ms, forward. The position moves by
    // 0.004 per tick, which is 0.4 per second.
    float p = fSequencePosRel + fSpeed * timeFactor * dt * fDir;
    // Past an end, ping-pong only reverses the direction, and the clamp below pins the position to
    // that end; forward and backward jump to the opposite end instead.
    if (p > 1.0f) {
        if (ePlayMode == ePM_PINGPONG)
            fDir = -1.0f;
        else
            p = 0.0f;
    } else if (p < 0.0f) {
        if (ePlayMode == ePM_PINGPONG)
            fDir = 1.0f;
        else
            p = 1.0f;
    }
    fSequencePosRel = std::clamp(p, 0.0f, 1.0f);
}

void SPlayParam::WriteProject(QSettings& settings) const
{
    settings.beginGroup(QStringLiteral("SequencePlayer"));
    settings.setValue(QStringLiteral("ePlayMode"), ToString(ePlayMode));
    settings.setValue(QStringLiteral("bImageBlend"), bImageBlend);
    settings.setValue(QStringLiteral("fSpeed"), QVariant(fSpeed));
    settings.setValue(QStringLiteral("fDir"), QVariant(fDir));
    settings.setValue(QStringLiteral("fSequencePosRel"), QVariant(fSequencePosRel));
    settings.setValue(QStringLiteral("fWeightBlendRel"), QVariant(fWeightBlendRel));
    settings.endGroup();
}

SPlayParam SPlayParam::ReadProject(QSettings& settings)
{
    SPlayParam param;
    settings.beginGroup(QStringLiteral("SequencePlayer"));
    // An absent mode keeps the fresh record's ePM_NONE, as an unknown text does; the speed range
    // is not stored, so the result carries the reset range until Init runs.
    if (settings.contains(QStringLiteral("ePlayMode")))
        param.ePlayMode = FromString(settings.value(QStringLiteral("ePlayMode")).toString());
    param.bImageBlend = settings.value(QStringLiteral("bImageBlend"), param.bImageBlend).toBool();
    param.fSpeed = settings.value(QStringLiteral("fSpeed"), param.fSpeed).toFloat();
    param.fDir = settings.value(QStringLiteral("fDir"), param.fDir).toFloat();
    param.fSequencePosRel = settings.value(QStringLiteral("fSequencePosRel"), param.fSequencePosRel).toFloat();
    param.fWeightBlendRel = settings.value(QStringLiteral("fWeightBlendRel"), param.fWeightBlendRel).toFloat();
    settings.endGroup();
    return param;
}

void SSequenceMetric::Reset()
{
    uiFirst = uiSecond = 0;
    fBlend = 0.0f;
    fTimeFactor = 0.0f;
    iSteps = 0;
    iCount = 0;
}

void SSequenceMetric::Init(int n)
{
    Reset();
    if (n > 1) {
        iCount = n;
        fTimeFactor = 0.001f / float(n);
        // For n = 3, iSteps = 511. Steps 0..254 pair images 0 and 1, steps 255..509 pair images 1
        // and 2, and steps 510..511 fall past the last pair.
        iSteps = 255 * n - 254;
    }
}

void SSequenceMetric::SetImageIdx(unsigned i)
{
    // Both indices are clamped to the last image, so at the last index the pair collapses to one
    // image and IsValid fails. With no images, both indices become 0.
    const unsigned last = iCount > 0 ? unsigned(iCount - 1) : 0u;
    uiFirst = std::min(i, last);
    uiSecond = std::min(i + 1, last);
}

void SSequenceMetric::Update(float position)
{
    // Without Init for two or more images, the previous pair and weight stay.
    if (iCount < 2 || iSteps == 0)
        return;
    const int s = std::clamp(int(float(iSteps) * position), 0, iSteps);
    const unsigned i = unsigned(s / 255);
    SetImageIdx(i);
    if (uiFirst < uiSecond) {
        // Example: n = 3, position 0.4. Then s = 204, i = 0, the pair is 0 and 1, and the blend is
        // 204/256 ≈ 0.80. Dividing by 256 keeps the blend below 1 inside a gap.
        fBlend = float(s - 255 * int(i)) / 256.0f;
    } else {
        // Past the last pair (position 1: s = 511, i = 2), the pair falls back to the last two
        // images and shows the second one fully.
        SetImageIdx(unsigned(iCount - 2));
        fBlend = 1.0f;
    }
}

QString CSequencePlayer::SPlayParam::ToString(EPlayMode mode)
{
    // Out-of-range values are written as "ePM_NONE" instead of reading past the table.
    const int index = mode >= ePM_PINGPONG && mode <= ePM_NONE ? mode : ePM_NONE;
    return QString::fromLatin1(kPlayModeNames[index]);
}

CSequencePlayer::SPlayParam::EPlayMode CSequencePlayer::SPlayParam::FromString(const QString& text)
{
    for (int i = ePM_PINGPONG; i <= ePM_NONE; ++i)
        if (text == QLatin1String(kPlayModeNames[i]))
            return static_cast<EPlayMode>(i);
    return ePM_NONE;
}
