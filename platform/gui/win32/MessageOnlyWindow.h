// A hidden message-only window of a class of its own: what posts and timers are delivered to.
// Modal loops (message boxes, menus, dialogs) dispatch its messages too.
#pragma once

#include "Win32Api.h"

// Registers `className` with `procedure` and makes its one window; throws EWin32Error when either
// fails.
HWND CreateMessageOnlyWindow(const wchar_t* className, WNDPROC procedure);
