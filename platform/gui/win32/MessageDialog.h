// The message dialog: no icon, the text wrapped at half the screen's width, one OK button that is
// both the default and the cancel button, centred on the screen; modal to `owner`.
#pragma once

#include <string>

#include "Win32Api.h"

void ShowMessageDialog(HWND owner, const std::string& title, const std::string& text);
