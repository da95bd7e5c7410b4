// The platform's own way to open an address with the desktop's Open action, without waiting and
// without showing anything when it fails.
#pragma once

#include <string>

// False when the opener could not be started.
bool DesktopOpen(const std::string& address);
