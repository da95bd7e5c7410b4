#include "Timer.h"

#include <QTimer>

#include "Application.h"

TTimer::TTimer(TComponent* owner) : TComponent(owner), FTimer(std::make_unique<QTimer>()) {
  FTimer->setTimerType(Qt::CoarseTimer);
  QObject::connect(FTimer.get(), &QTimer::timeout, [this] { Tick(); });
  Update();
}

TTimer::~TTimer() = default;

void TTimer::SetInterval(int milliseconds) {
  if (milliseconds == FInterval) return;
  FInterval = milliseconds;
  if (FTimer->isActive()) FTimer->stop();
  Update();
}

void TTimer::SetEnabled(bool enabled) {
  if (enabled == FEnabled) return;
  FEnabled = enabled;
  Update();
}

void TTimer::Tick() {
  if (OnTimer) Application().Guard(OnTimer);
}

void TTimer::Update() {
  if (!FEnabled || FInterval <= 0)
    FTimer->stop();
  else if (!FTimer->isActive())
    FTimer->start(FInterval);
}
