#include "Win32PopupMenu.h"

#include "Win32Convert.h"
#include "platform/gui/Application.h"
#include "platform/gui/Control.h"

namespace {

bool IsKeyMessage(UINT message) {
  return message == WM_KEYDOWN || message == WM_KEYUP || message == WM_SYSKEYDOWN || message == WM_SYSKEYUP ||
         message == WM_CHAR || message == WM_SYSCHAR;
}

}  // namespace

void TWin32MenuPeer::RunLoop() {
  const HWND window = Window();
  SetCapture(window);
  MSG message;
  while (IsWindowVisible(window)) {
    if (GetMessageW(&message, nullptr, 0, 0) <= 0) {
      // The program is ending: the menu goes, and the outer loop sees the quit too.
      PostQuitMessage(static_cast<int>(message.wParam));
      Application().Guard([&] { Control()->Hide(); });
      break;
    }
    // Keys go to the menu wherever the focus is.
    if (IsKeyMessage(message.message)) message.hwnd = window;
    DispatchMessageW(&message);
    // Another program took the mouse: the menu closes, as menus do.
    if (IsWindowVisible(window) && GetCapture() != window) Application().Guard([&] { Control()->Hide(); });
  }
  if (GetCapture() == window) ReleaseCapture();
}

LRESULT TWin32MenuPeer::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
    case WM_MBUTTONDOWN:
    case WM_MBUTTONUP: {
      const TMouseEvent event = MouseEventFromMessage(message, wParam, lParam, CurrentShiftState() & ssAlt);
      TControl* control = Control();
      Application().Guard([&] {
        if (message == WM_MOUSEMOVE)
          control->MouseMove(event);
        else if (message == WM_LBUTTONDOWN || message == WM_RBUTTONDOWN || message == WM_MBUTTONDOWN)
          control->MouseDown(event);
        else
          control->MouseUp(event);
      });
      return 0;
    }
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN: {
      const TKeyEvent event = KeyEventFromMessage(wParam, lParam, L"", CurrentShiftState());
      Application().Guard([&] { Control()->KeyDown(event); });
      return 0;
    }
    case WM_KEYUP:
    case WM_SYSKEYUP:
    case WM_CHAR:
    case WM_SYSCHAR:
      return 0;
    default:
      return TWin32Peer::HandleMessage(message, wParam, lParam);
  }
}
