/*
 * Decides which send-back buttons a hand-over shows: ShowsButton tests the host name or plug-in
 * kind for each button, and ApplyToButtons casts each array index to EButton and sets that
 * widget's visibility from the answer.
 */
#include "gui/docks/hostexportbuttons.h"

#include <QWidget>

namespace HostExport
{

bool ShowsButton(EButton button, const QString& application, const QString& pluginType)
{
    switch (button) {
    case eLIGHTROOM:
        return application == QLatin1String("Lightroom");
    case ePHOTOSHOP:
        return application == QLatin1String("Photoshop");
    case ePHOTOSHOPELEMENTS:
        return application == QLatin1String("Photoshop Elements");
    case eCANCEL:
        return pluginType == QLatin1String("FILTER");
    // The count names no button, so it ends up hidden.
    case eBUTTON_COUNT:
        break;
    }
    return false;
}

void ApplyToButtons(QWidget* const (&buttons)[eBUTTON_COUNT], const QString& application,
                    const QString& pluginType)
{
    for (int i = 0; i < eBUTTON_COUNT; ++i)
        if (buttons[i])
            buttons[i]->setVisible(ShowsButton(EButton(i), application, pluginType));
}

}  // namespace HostExport
