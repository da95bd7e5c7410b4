// A peer's input routing: its window's messages, mouse and keys translated for the layer and
// handed to the control or on to its parents, the pointer's cursor and whether it is over it.
#include "Win32Peer.h"

#include <string>

#include "BackgroundWork.h"
#include "GuardedCall.h"
#include "Win32Accessible.h"
#include "Win32Convert.h"
#include "platform/gui/Application.h"
#include "platform/gui/Control.h"

namespace {

#ifndef WM_DPICHANGED
// Defined only where the headers do not declare it, so that the switch in HandleMessage can handle
// the message.
#define WM_DPICHANGED 0x02E0
#endif

}  // namespace

// The hand only for the HandPoint style, else the arrow; WM_SETCURSOR shows it only over the
// client area and only while no background work runs.
HCURSOR TWin32Peer::Cursor() const {
  return LoadCursorW(nullptr, FStyle.Cursor == TCursor::HandPoint ? IDC_HAND : IDC_ARROW);
}

// False when there is no control; HandleKey offers the key to each peer from this one up and stops
// at the first that returns true.
bool TWin32Peer::DispatchKeyDown(const TKeyEvent& event) {
  bool taken = false;
  if (FControl) Application().Guard([&] { taken = FControl->KeyDown(event); });
  return taken;
}

bool TWin32Peer::DispatchKeyUp(const TKeyEvent& event) {
  bool taken = false;
  if (FControl) Application().Guard([&] { taken = FControl->KeyUp(event); });
  return taken;
}

// A move only notes that the pointer entered; moves are not passed to the control.
void TWin32Peer::HandleMouse(TMouseAction action, UINT message, WPARAM wParam, LPARAM lParam) {
  const TMouseEvent event = MouseEvent(message, wParam, lParam);
  if (action == TMouseAction::Move) {
    if (!FHovered) {
      FHovered = true;
      // WM_MOUSELEAVE clears FHovered, so the next move after leaving asks for the leave notice
      // again.
      TRACKMOUSEEVENT track{sizeof(track), TME_LEAVE, FWindow, 0};
      TrackMouseEvent(&track);
      if (FControl) Application().Guard([&] { FControl->MouseEnter(); });
    }
    return;
  }
  const bool press = action == TMouseAction::Press;
  if (press) {
    // Captured so that the release reaches this window even when the pointer has left it.
    SetCapture(FWindow);
    if (FStyle.Focusable) ::SetFocus(FWindow);
  } else if (!(wParam & (MK_LBUTTON | MK_RBUTTON | MK_MBUTTON))) {
    ReleaseCapture();
  }
  // An event the control does not take goes on to its parents, moved into their coordinates.
  TMouseEvent moved = event;
  // Each step adds the peer's own bounds, so the parent sees its own coordinates: a press at (5,5)
  // in a child placed at (10,20) reaches the parent at (15,25).
  for (TWin32Peer* peer = this; peer; peer = peer->FParent) {
    bool taken = false;
    if (peer->FControl)
      Application().Guard([&] { taken = press ? peer->FControl->MouseDown(moved) : peer->FControl->MouseUp(moved); });
    // The top-level window is the end of the walk, even when nothing takes the event.
    if (taken || peer->FStyle.TopLevel) return;
    moved.Pos = {moved.Pos.X + peer->FBounds.Left, moved.Pos.Y + peer->FBounds.Top};
  }
}

void TWin32Peer::HandleKey(UINT message, WPARAM wParam, LPARAM lParam) {
  // TranslateMessage has already queued the characters this key typed.
  std::wstring typed;
  MSG character;
  while (PeekMessageW(&character, FWindow, WM_CHAR, WM_CHAR, PM_REMOVE)) typed += static_cast<wchar_t>(character.wParam);
  const TKeyEvent event = KeyEventFromMessage(wParam, lParam, typed, CurrentShiftState());
  // Tab without Ctrl or Alt only moves the focus, backwards with Shift, and never reaches a
  // control; Tab's key-up is still dispatched.
  if (message == WM_KEYDOWN && event.Key == TKey::Tab && !(event.Shift & (ssCtrl | ssAlt))) {
    MoveFocus(!(event.Shift & ssShift));
    return;
  }
  for (TWin32Peer* peer = this; peer; peer = peer->FParent)
    if (message == WM_KEYDOWN ? peer->DispatchKeyDown(event) : peer->DispatchKeyUp(event)) return;
}

bool TWin32Peer::PointerInside() const {
  POINT at;
  // A windowless control, or one in a minimised window, never counts as under the pointer.
  if (!FWindow || !GetCursorPos(&at) || IsIconic(GetAncestor(FWindow, GA_ROOT))) return false;
  // A popup that lets input through is passed over: the window found is the one below it.
  const HWND under = WindowFromPoint(at);
  return under == FWindow || IsChild(FWindow, under);
}

LRESULT TWin32Peer::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  if (const TMouseAction action = MouseActionOfMessage(message); action != TMouseAction::None) {
    HandleMouse(action, message, wParam, lParam);
    return 0;
  }
  switch (message) {
    case WM_ERASEBKGND:
      // Reporting the background as erased keeps the system from filling it before WM_PAINT paints
      // it.
      return 1;
    case WM_PAINT:
      Paint();
      return 0;
    case WM_MOUSELEAVE:
      FHovered = false;
      if (FControl) Application().Guard([&] { FControl->MouseLeave(); });
      return 0;
    case WM_MOUSEWHEEL: {
      // The wheel turns what lies under the pointer, not what has the focus.
      POINT screen{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
      const HWND under = WindowFromPoint(screen);
      // Sent on only to a window of this layer; when the window found is this one, the message is
      // dropped, so it cannot loop.
      if (under && under != FWindow && FromWindow(under)) return SendMessageW(under, message, wParam, lParam);
      return 0;
    }
    case WM_SETCURSOR:
      if (LOWORD(lParam) == HTCLIENT) {
        SetCursor(BackgroundWorkRunning() ? LoadCursorW(nullptr, IDC_APPSTARTING) : Cursor());
        return TRUE;
      }
      break;
    case WM_KEYDOWN:
    case WM_KEYUP:
      HandleKey(message, wParam, lParam);
      return 0;
    case WM_SYSKEYDOWN:
      // F10 is a system key; Shift+F10 asks for a context menu.
      if (wParam == VK_F10) {
        // Handled as an ordinary key-down so that the control sees F10 and Shift+F10; other system
        // keys go to DefWindowProcW.
        HandleKey(WM_KEYDOWN, wParam, lParam);
        return 0;
      }
      break;
    case WM_SETFOCUS:
      FocusArrived();
      return 0;
    case WM_KILLFOCUS:
      Invalidate();
      return 0;
    case WM_MOUSEACTIVATE:
      // A click does not activate a popup.
      if (FStyle.Popup) return MA_NOACTIVATE;
      break;
    case WM_ACTIVATE:
      if (FWindowEvents) FWindowEvents->WindowActivated(LOWORD(wParam) != WA_INACTIVE);
      break;
    case WM_CLOSE:
      HandleClose();
      return 0;
    case WM_DPICHANGED:
      if (OwnsScale()) {
        // The window takes the rectangle the system suggests first; Rescale then sizes the client
        // area again at the new density in LOWORD(wParam).
        const RECT* suggested = reinterpret_cast<const RECT*>(lParam);
        SetWindowPos(FWindow, nullptr, suggested->left, suggested->top, suggested->right - suggested->left,
                     suggested->bottom - suggested->top, SWP_NOZORDER | SWP_NOACTIVATE);
        Rescale({LOWORD(wParam)});
        return 0;
      }
      break;
    case WM_GETOBJECT:
      return AccessibleObjectResult(*this, wParam, lParam);
    default:
      break;
  }
  return DefWindowProcW(FWindow, message, wParam, lParam);
}

LRESULT CALLBACK TWin32Peer::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  // Null before CreateOwnWindow stores the peer and after the destructor clears it; those messages
  // get only the default handling.
  auto* peer = reinterpret_cast<TWin32Peer*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (!peer) return DefWindowProcW(window, message, wParam, lParam);
  return GuardedCall([&] { return peer->HandleMessage(message, wParam, lParam); }, LRESULT(0));
}
