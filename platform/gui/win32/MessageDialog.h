// The message dialog as its shared rules lay it out (MessageDialogLayout.h), without an icon;
// modal to `owner`.
#pragma once

#include <string>

#include "Win32Api.h"

void ShowMessageDialog(HWND owner, const std::string& title, const std::string& text);
