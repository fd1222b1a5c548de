#include "gui/guiresources.h"

#include <QtGlobal>

// Outside any namespace, as Q_INIT_RESOURCE requires.
void InitGuiResources()
{
    static const bool done = [] {
        Q_INIT_RESOURCE(gui);
        return true;
    }();
    Q_UNUSED(done);
}
