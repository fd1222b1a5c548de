/*
 * Converts play modes to and from the names a project stores, and builds the player dialog titled
 * "Sequence Player", whose modal run is recorded rather than shown.
 */
#include "gui/sequenceplayer.h"

#include "gui/placeholdercalls.h"

namespace {

const char* const kPlayModeNames[] = {"ePM_PINGPONG", "ePM_FORWARD", "ePM_BACKWARD", "ePM_NONE"};

}  // namespace

QString CSequencePlayer::SPlayParam::ToString(EPlayMode mode)
{
    // Any value outside 0..3 is written as "ePM_NONE", so the table lookup never leaves the four
    // names.
    const int index = mode >= ePM_PINGPONG && mode <= ePM_NONE ? mode : ePM_NONE;
    return QString::fromLatin1(kPlayModeNames[index]);
}

CSequencePlayer::SPlayParam::EPlayMode CSequencePlayer::SPlayParam::FromString(const QString& text)
{
    // The match is exact and case-sensitive; the first equal name wins.
    for (int i = ePM_PINGPONG; i <= ePM_NONE; ++i)
        if (text == QLatin1String(kPlayModeNames[i]))
            return static_cast<EPlayMode>(i);
    return ePM_NONE;
}

CSequencePlayer::CSequencePlayer(QWidget* parent) : GUI::CDialog(parent)
{
    setWindowTitle(tr("Sequence Player"));
    // The window's content arrives with its own work.
}

int CSequencePlayer::exec()
{
    return RecordPlaceholderExec(QStringLiteral("CSequencePlayer"));
}
