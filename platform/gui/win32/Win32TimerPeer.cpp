/*
 * Delivers timer ticks through one message-only window made on first use. Start calls SetTimer
 * with the peer's address as the timer id, and WindowProc turns each WM_TIMER's id back into that
 * peer. The Running set holds a peer from Start until Stop, and the destructor calls Stop.
 */
#include "Win32TimerPeer.h"

#include <set>

#include "GuardedCall.h"
#include "MessageOnlyWindow.h"
#include "Win32Error.h"
#include "platform/gui/Timer.h"

namespace {

// The running timers; a tick already on its way for a stopped one is dropped.
std::set<TWin32TimerPeer*>& Running() {
  static std::set<TWin32TimerPeer*> running;
  return running;
}

HWND TimerWindow(WNDPROC procedure) {
  static const HWND window = CreateMessageOnlyWindow(L"TavreloPrintTimers", procedure);
  return window;
}

}  // namespace

void TWin32TimerPeer::Start(int milliseconds) {
  Checked(SetTimer(TimerWindow(&WindowProc), reinterpret_cast<UINT_PTR>(this), static_cast<UINT>(milliseconds), nullptr),
          "SetTimer");
  FActive = true;
  Running().insert(this);
}

void TWin32TimerPeer::Stop() {
  if (!FActive) return;
  FActive = false;
  Running().erase(this);
  KillTimer(TimerWindow(&WindowProc), reinterpret_cast<UINT_PTR>(this));
}

LRESULT CALLBACK TWin32TimerPeer::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return GuardedCall(
      [&]() -> LRESULT {
        if (message != WM_TIMER) return DefWindowProcW(window, message, wParam, lParam);
        auto* peer = reinterpret_cast<TWin32TimerPeer*>(wParam);
        // A tick already queued when Stop ran finds its peer gone from the set and is dropped, so
        // the pointer is not used after the peer is destroyed.
        if (Running().count(peer)) peer->FTimer.Tick();
        return 0;
      },
      LRESULT(0));
}
