/*
 * Mirrors the interval and enabled flag onto the peer through Update, which runs the peer only
 * while the timer is enabled with a positive interval.
 */
#include "Timer.h"

#include "Application.h"
#include "WidgetSet.h"

TTimer::TTimer(TComponent* owner) : TComponent(owner), FPeer(WidgetSet().CreateTimerPeer(*this)) { Update(); }

TTimer::~TTimer() = default;

void TTimer::SetInterval(int milliseconds) {
  if (milliseconds == FInterval) return;
  FInterval = milliseconds;
  // Stopping makes Update restart the peer at the new interval.
  FPeer->Stop();
  Update();
}

void TTimer::SetEnabled(bool enabled) {
  if (enabled == FEnabled) return;
  FEnabled = enabled;
  Update();
}

bool TTimer::Running() const { return FPeer->Active(); }

void TTimer::Tick() {
  if (OnTimer) Application().Guard(OnTimer);
}

void TTimer::Update() {
  if (!FEnabled || FInterval <= 0)
    FPeer->Stop();
  else if (!FPeer->Active())
    FPeer->Start(FInterval);
}
