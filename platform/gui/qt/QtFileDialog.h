// The platform's dialog that chooses a file to open, on Qt.
#pragma once

#include <optional>
#include <string>

#include "platform/gui/OpenFileRequest.h"

class QWidget;

// Runs the dialog modal to `owner`: the chosen file's path, or none when cancelled.
std::optional<std::string> ChooseFileToOpen(QWidget* owner, const TOpenFileRequest& request);
