// Asks the desktop to open a text (a web address or an e-mail address) with its Open action.
#pragma once

#include <functional>
#include <string>

// The address the desktop is handed for a link text: a bare e-mail address (an "@" and no
// scheme) becomes a mailto: address, since no desktop opens it otherwise; anything else as is.
std::string DesktopAddress(const std::string& text);

// Hands `address` to the desktop without waiting for it; false when that could not be started.
// Shows nothing either way.
bool ShellOpen(const std::string& address);

// Tests replace the opener; an empty function restores the desktop's.
void SetShellOpener(std::function<bool(const std::string&)> opener);
