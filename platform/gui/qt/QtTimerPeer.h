// A layer timer's ticks from a QTimer.
#pragma once

#include <QTimer>

#include "platform/gui/WidgetSet.h"

class TQtTimerPeer final : public TTimerPeer {
 public:
  explicit TQtTimerPeer(TTimer& timer);

  // Starting a running QTimer restarts its interval; it repeats, so Tick follows each interval
  // until Stop.
  void Start(int milliseconds) override { FTimer.start(milliseconds); }
  void Stop() override { FTimer.stop(); }
  bool Active() const override { return FTimer.isActive(); }

 private:
  QTimer FTimer;
};
