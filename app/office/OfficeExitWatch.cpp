// The timer that feeds the child reaper while started programs are outstanding.
#include "app/office/OfficeExitWatch.h"

#include <stdexcept>
#include <string>

#include "platform/process/ChildReaper.h"
#include "platform/gui/Timer.h"

namespace {

void ReapEnded();

TTimer& ReapTimer() {
  // Owned by no window and never freed: a word processor may outlive the window, and the
  // timer must not outlive the toolkit by being destroyed at exit.
  static TTimer* const timer = [] {
    auto* reapTimer = new TTimer(nullptr);
    reapTimer->SetEnabled(false);
    reapTimer->SetInterval(100);
    reapTimer->OnTimer = ReapEnded;
    return reapTimer;
  }();
  return *timer;
}

void ReapEnded() {
  std::string failures;
  for (const TChildExit& ended : StartedChildren().Reap())
    if (!ended.Success()) {
      if (!failures.empty()) failures += '\n';
      failures += ended.FailureText();
    }
  ReapTimer().SetEnabled(StartedChildren().Outstanding() > 0);
  if (!failures.empty()) throw std::runtime_error(failures);
}

}  // namespace

void WatchOfficeExits() { ReapTimer().SetEnabled(StartedChildren().Outstanding() > 0); }
