/*
 * Runs the given work on one shared TBackgroundThread and brings its completion back to the window
 * thread. The worker sets an atomic flag and posts to a message-only window, while a timer on that
 * window polls the same flag in case the post is lost. Deliver then stops the timer, clears the
 * state and runs the stored `done` callback under the application's guard. `running` and
 * `pendingDone` are touched only on the window thread; `workReturned` is the one value that
 * crosses threads.
 */
#include "BackgroundWork.h"

#include <atomic>

#include "MessageOnlyWindow.h"
#include "Win32Api.h"
#include "Win32Error.h"
#include "platform/gui/Application.h"
#include "platform/gui/BackgroundThread.h"

namespace {

const UINT WorkReturned = WM_APP + 1;
// Should the post of the outcome fail (a full queue), the window thread still finds it.
const UINT_PTR ReturnCheck = 1;
const UINT ReturnCheckMilliseconds = 250;

TBackgroundThread& Worker() {
  static TBackgroundThread worker;
  return worker;
}

std::atomic<bool> workReturned{false};
// Touched on the window thread only.
bool running = false;
std::function<void()> pendingDone;

// The pointer takes its new shape at once, not at its next move.
void RefreshCursor() {
  POINT at;
  if (!GetCursorPos(&at)) return;
  const HWND under = WindowFromPoint(at);
  // Only this thread's windows are asked, so both sends run their window procedures here directly.
  if (!under || GetWindowThreadProcessId(under, nullptr) != GetCurrentThreadId()) return;
  // The hit-test code goes in the low word, as the system sends it on a mouse move, so the window
  // picks the cursor for the part under the pointer.
  const LRESULT hit = SendMessageW(under, WM_NCHITTEST, 0, MAKELPARAM(at.x, at.y));
  SendMessageW(under, WM_SETCURSOR, reinterpret_cast<WPARAM>(under), MAKELPARAM(hit, WM_MOUSEMOVE));
}

void Deliver(HWND window) {
  // A post and a timer tick can both arrive for one run; the flags let only the first one deliver,
  // and a tick before the work returns does nothing.
  if (!running || !workReturned) return;
  running = false;
  workReturned = false;
  KillTimer(window, ReturnCheck);
  RefreshCursor();
  // The state is cleared before `done` runs, so `done` may start new work of its own.
  const std::function<void()> done = std::move(pendingDone);
  pendingDone = nullptr;
  done();
}

LRESULT CALLBACK DeliveryProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  const bool returned = message == WorkReturned || (message == WM_TIMER && wParam == ReturnCheck);
  if (!returned) return DefWindowProcW(window, message, wParam, lParam);
  Application().Guard([window] { Deliver(window); });
  return 0;
}

HWND DeliveryWindow() {
  static const HWND window = CreateMessageOnlyWindow(L"TavreloPrintBackgroundWork", DeliveryProc);
  return window;
}

}  // namespace

void StartBackgroundWork(std::function<void()> work, std::function<void()> done) {
  const HWND window = DeliveryWindow();
  // The timer starts before the thread, so an outcome whose post fails is still picked up within
  // 250 ms.
  Checked(SetTimer(window, ReturnCheck, ReturnCheckMilliseconds, nullptr), "SetTimer");
  try {
    Worker().Start(std::move(work), [window] {
      workReturned = true;
      PostMessageW(window, WorkReturned, 0, 0);
    });
  } catch (...) {
    KillTimer(window, ReturnCheck);
    throw;
  }
  // Set after Start; `done` can only be delivered from a later window-thread message, never before
  // these lines run.
  pendingDone = std::move(done);
  running = true;
  RefreshCursor();
}

bool BackgroundWorkRunning() { return running; }

bool EndBackgroundWork() { return Worker().Finish(BackgroundWorkCloseWait); }
