#include "FakeWidgetSet.h"

#include "platform/gui/Control.h"

std::unique_ptr<TControlPeer> TFakeWidgetSet::CreatePeer(TControl&, const TPeerStyle& style) {
  Styles.push_back(style);
  auto peer = std::make_unique<TFakePeer>();
  peer->EventsLog = &WindowEventsLog;
  return peer;
}

std::unique_ptr<TTimerPeer> TFakeWidgetSet::CreateTimerPeer(TTimer&) {
  auto timer = std::make_unique<TFakeTimerPeer>();
  Timers.push_back(timer.get());
  return timer;
}
