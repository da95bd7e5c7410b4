// The message dialog's object for MSAA: a dialog named by its title whose parts, the text and
// the button, are read through it. Wine's standard object for a dialog says only "client".
#pragma once

#include "Win32Api.h"

// The answer to WM_GETOBJECT in the dialog: its object for the client area, otherwise 0 (the
// standard object).
LRESULT MessageDialogObjectResult(HWND dialog, HWND text, HWND button, WPARAM wParam, LPARAM lParam);
