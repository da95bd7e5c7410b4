// Microsoft Active Accessibility for the controls of this layer: an IAccessible per control,
// windowed or not, with the role, name, state, value, items and action the shared layer gives
// (Accessible.h), handed out through WM_GETOBJECT, and the WinEvents of its announcements.
// UI Automation clients reach it through the system's bridge from MSAA.
#pragma once

#include "Win32Api.h"
#include "platform/gui/Accessible.h"

class TWin32Peer;

// The answer to WM_GETOBJECT in `peer`'s window: the control's object for the client area,
// otherwise what DefWindowProc answers.
LRESULT AccessibleObjectResult(TWin32Peer& peer, WPARAM wParam, LPARAM lParam);
// Raises the WinEvent of a change of the control `peer` shows; `item` as in TControl.
void RaiseAccessibleEvent(TWin32Peer& peer, TAccessibleEvent event, int item);
// The focus came to `peer`'s window: says which of its items has it, when one does.
void AnnounceFocusedItem(TWin32Peer& peer);
// The peer goes: clients still holding its object get errors from now on.
void DisconnectAccessibleObject(TWin32Peer& peer);
