// Icons named by theme name, with the bundled fallback theme "nevko" behind them.
//
// The windows name their button pictures by theme name. Desktops whose icon theme lacks
// such a name, and sessions without any theme (offscreen, no desktop), get the pictures
// bundled in the resources under ":/icons/nevko/<size>x<size>/<name>.png".
#pragma once

#include <QIcon>
#include <QString>

// Sets up the bundled theme once per process: loads the runtime's resources, adds
// ":/icons" to the theme search paths, makes "nevko" the fallback theme and, where no
// theme is set at all, the theme itself. Later calls do nothing; safe from any thread.
void NevkoInitIconTheme();

// The current theme's icon called name; where the theme has none, the bundled picture
// of that name (32 and 64 pixels, whichever exist); a null icon when neither exists.
// Runs NevkoInitIconTheme() first. Like every QIcon, make it on the GUI thread.
// Resources of higher layers (the widget kit) must be loaded by their owner first.
QIcon NevkoThemeIcon(const QString& name);
