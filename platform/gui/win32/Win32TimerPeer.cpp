#include "Win32TimerPeer.h"

#include <set>

#include "platform/gui/Timer.h"

namespace {

// The running timers; a tick already on its way for a stopped one is dropped.
std::set<TWin32TimerPeer*>& Running() {
  static std::set<TWin32TimerPeer*> running;
  return running;
}

HWND TimerWindow(WNDPROC procedure) {
  static const HWND window = [procedure] {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszClassName = L"TavreloPrintTimers";
    RegisterClassExW(&windowClass);
    return CreateWindowExW(0, windowClass.lpszClassName, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                           GetModuleHandleW(nullptr), nullptr);
  }();
  return window;
}

}  // namespace

void TWin32TimerPeer::Start(int milliseconds) {
  FActive = true;
  Running().insert(this);
  SetTimer(TimerWindow(&WindowProc), reinterpret_cast<UINT_PTR>(this), static_cast<UINT>(milliseconds), nullptr);
}

void TWin32TimerPeer::Stop() {
  if (!FActive) return;
  FActive = false;
  Running().erase(this);
  KillTimer(TimerWindow(&WindowProc), reinterpret_cast<UINT_PTR>(this));
}

LRESULT CALLBACK TWin32TimerPeer::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_TIMER) {
    auto* peer = reinterpret_cast<TWin32TimerPeer*>(wParam);
    if (Running().count(peer)) peer->FTimer.Tick();
    return 0;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}
