// The one loop that runs the window thread's messages: the program's, a dialog's and a menu's.
#pragma once

#include <functional>
#include <optional>

#include "Win32Api.h"

struct TMessageLoop {
  // Runs while this window is shown; null: until the program quits.
  HWND While = nullptr;
  // A menu takes the keys wherever the focus is.
  HWND KeysTo = nullptr;
  // After each message.
  std::function<void()> AfterEach;
};

// Runs until the loop's window is hidden (nothing) or the program quits (its exit code; a loop
// for a window posts the quit again, for the loop around it).
std::optional<int> RunMessageLoop(const TMessageLoop& loop);
