// The send-back buttons of a plug-in hand-over, shared by the fusion dock and the
// post-processing dock: one button per host application and a cancel button for the
// filter kind of hand-over.
#pragma once

#include <QString>

class QWidget;

namespace HostExport
{

enum EButton { eLIGHTROOM = 0, ePHOTOSHOP, ePHOTOSHOPELEMENTS, eCANCEL, eBUTTON_COUNT };

// Whether the hand-over of host application and kind shows the button: a host's button for
// exactly its name ("Lightroom", "Photoshop", "Photoshop Elements"; case-sensitive), the
// cancel button for the kind "FILTER".
bool ShowsButton(EButton button, const QString& application, const QString& pluginType);

// Shows or hides the four buttons (in EButton order; null entries are skipped).
void ApplyToButtons(QWidget* const (&buttons)[eBUTTON_COUNT], const QString& application,
                    const QString& pluginType);

}  // namespace HostExport
