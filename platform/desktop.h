// Desktop services: the web browser and default viewer, and the operating-system name for
// logs and crash messages. Qt Core only.
#pragma once

#include <QString>
#include <functional>

namespace nevko::platform {

// Opens an address (http, https or file) with the desktop's default program: the browser
// for web pages, the default viewer for a local file. Runs "xdg-open" detached with the
// address as its one argument (no shell). Returns false when the address is empty or has
// another scheme, or the opener cannot be started. With a recorder set (tests), the
// recorder gets the address instead and its result is returned.
bool openUrl(const QString& address);

// Test hook: from now on openUrl hands the address to recorder and starts nothing; an
// empty function restores the real opener.
void setOpenUrlRecorder(std::function<bool(const QString&)> recorder);

// The operating-system text of the start-up log and the crash message: the system's
// product name and version (for example "Debian GNU/Linux 12 (bookworm)") followed by
// " (x64 Client)".
QString operatingSystemText();

// The system's product name and version alone (for example "Debian GNU/Linux 12 (bookworm)").
QString operatingSystemName();

// The system's version number alone (for example "12"), logged beside the text.
QString operatingSystemVersion();

}  // namespace nevko::platform
