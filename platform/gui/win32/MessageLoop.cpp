#include "MessageLoop.h"

#include "Win32Peer.h"
#include "platform/gui/Application.h"

namespace {

bool IsKeyMessage(UINT message) {
  return message == WM_KEYDOWN || message == WM_KEYUP || message == WM_SYSKEYDOWN || message == WM_SYSKEYUP ||
         message == WM_CHAR || message == WM_SYSCHAR;
}

// A press, key or wheel step meant for a main window or any window inside it reaches its form
// before the control that receives it.
void NoteInput(const MSG& message) {
  switch (message.message) {
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
    case WM_MOUSEWHEEL:
      break;
    default:
      return;
  }
  if (TWin32Peer* root = TWin32Peer::FromWindow(GetAncestor(message.hwnd, GA_ROOT)))
    if (TWindowEvents* events = root->WindowEvents()) Application().Guard([&] { events->WindowInput(); });
}

}  // namespace

std::optional<int> RunMessageLoop(HWND whileShown, HWND keysTo, const std::function<void()>& afterEach) {
  MSG message;
  while (!whileShown || IsWindowVisible(whileShown)) {
    if (GetMessageW(&message, nullptr, 0, 0) <= 0) {
      const int code = static_cast<int>(message.wParam);
      if (whileShown) PostQuitMessage(code);
      return code;
    }
    if (keysTo && IsKeyMessage(message.message)) message.hwnd = keysTo;
    NoteInput(message);
    TranslateMessage(&message);
    DispatchMessageW(&message);
    if (afterEach) afterEach();
  }
  return std::nullopt;
}
