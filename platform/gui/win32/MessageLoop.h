// The one loop that runs the window thread's messages: the program's, a dialog's and a menu's.
#pragma once

#include <functional>
#include <optional>

#include "Win32Api.h"

// Runs until `whileShown` is hidden (nothing) or the program quits (its exit code; a loop for a
// window posts the quit again, for the loop around it); with no window, until the program quits.
// A menu, `keysTo`, takes the keys wherever the focus is; `afterEach` runs after each message.
std::optional<int> RunMessageLoop(HWND whileShown = nullptr, HWND keysTo = nullptr,
                                  const std::function<void()>& afterEach = {});
