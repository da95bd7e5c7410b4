// The platform's dialog that chooses a file to open, on Win32: the common dialog box.
#pragma once

#include <optional>
#include <string>

#include "Win32Api.h"
#include "platform/gui/OpenFileRequest.h"

// Runs the dialog modal to `owner`: the chosen file's path, or none when cancelled.
std::optional<std::string> ChooseFileToOpen(HWND owner, const TOpenFileRequest& request);
