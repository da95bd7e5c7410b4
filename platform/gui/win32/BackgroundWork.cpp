#include "BackgroundWork.h"

#include <memory>
#include <thread>

#include "Win32Api.h"
#include "platform/gui/Application.h"

namespace {

const wchar_t* const DeliveryClass = L"TavreloPrintBackgroundWork";
const UINT WorkDone = WM_APP + 1;

struct TJob {
  std::function<void()> Work;
  std::function<void()> Done;
};

int running = 0;  // touched on the window thread only

// The pointer takes its new shape at once, not at its next move.
void RefreshCursor() {
  POINT at;
  if (!GetCursorPos(&at)) return;
  const HWND under = WindowFromPoint(at);
  if (!under || GetWindowThreadProcessId(under, nullptr) != GetCurrentThreadId()) return;
  const LRESULT hit = SendMessageW(under, WM_NCHITTEST, 0, MAKELPARAM(at.x, at.y));
  SendMessageW(under, WM_SETCURSOR, reinterpret_cast<WPARAM>(under), MAKELPARAM(hit, WM_MOUSEMOVE));
}

LRESULT CALLBACK DeliveryProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message != WorkDone) return DefWindowProcW(window, message, wParam, lParam);
  const std::unique_ptr<TJob> job(reinterpret_cast<TJob*>(lParam));
  --running;
  RefreshCursor();
  Application().Guard(job->Done);
  return 0;
}

// A message-only window: modal loops (message boxes) deliver its messages too.
HWND DeliveryWindow() {
  static const HWND window = [] {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.lpfnWndProc = DeliveryProc;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszClassName = DeliveryClass;
    RegisterClassExW(&windowClass);
    return CreateWindowExW(0, DeliveryClass, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, GetModuleHandleW(nullptr),
                           nullptr);
  }();
  return window;
}

}  // namespace

void StartBackgroundWork(std::function<void()> work, std::function<void()> done) {
  const HWND window = DeliveryWindow();
  auto* job = new TJob{std::move(work), std::move(done)};
  try {
    // Not joined: a window closed meanwhile ends the program at once and leaves the work to itself.
    std::thread([job, window] {
      job->Work();
      if (!PostMessageW(window, WorkDone, 0, reinterpret_cast<LPARAM>(job))) delete job;
    }).detach();
  } catch (...) {
    delete job;
    throw;
  }
  ++running;
  RefreshCursor();
}

bool BackgroundWorkRunning() { return running > 0; }
