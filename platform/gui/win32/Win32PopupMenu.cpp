/*
 * Runs a menu's window while it is shown. RunLoop holds the mouse capture and pumps messages until
 * the menu is hidden, and hides the menu itself when the capture is lost or the loop reports the
 * program ending. HandleMessage passes mouse actions and key presses to the control under the
 * application's guard, swallows key releases and characters, and leaves every other message to the
 * base peer.
 */
#include "Win32PopupMenu.h"

#include "MessageLoop.h"
#include "Win32Convert.h"
#include "platform/gui/Application.h"
#include "platform/gui/Control.h"

void TWin32MenuPeer::RunLoop() {
  const HWND window = Window();
  SetCapture(window);
  // Another program took the mouse: the menu closes, as menus do.
  const auto closed = RunMessageLoop(window, window, [&] {
    if (IsWindowVisible(window) && GetCapture() != window) Application().Guard([&] { Control()->Hide(); });
  });
  // The program is ending: the menu goes.
  if (closed) Application().Guard([&] { Control()->Hide(); });
  // The capture is checked first, so a capture that another window holds by now is left alone.
  if (GetCapture() == window) ReleaseCapture();
}

LRESULT TWin32MenuPeer::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  if (const TMouseAction action = MouseActionOfMessage(message); action != TMouseAction::None) {
    const TMouseEvent event = MouseEvent(message, wParam, lParam);
    TControl* control = Control();
    Application().Guard([&] {
      if (action == TMouseAction::Move)
        control->MouseMove(event);
      else if (action == TMouseAction::Press)
        control->MouseDown(event);
      else
        control->MouseUp(event);
    });
    return 0;
  }
  switch (message) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN: {
      const TKeyEvent event = KeyEventFromMessage(wParam, lParam, L"", CurrentShiftState());
      Application().Guard([&] { Control()->KeyDown(event); });
      return 0;
    }
    // Releases and characters are consumed here, so only key presses reach the control and none of
    // these reach TWin32Peer::HandleMessage.
    case WM_KEYUP:
    case WM_SYSKEYUP:
    case WM_CHAR:
    case WM_SYSCHAR:
      return 0;
    default:
      return TWin32Peer::HandleMessage(message, wParam, lParam);
  }
}
