#include "FakeWidgetSet.h"

#include "platform/gui/Control.h"

std::unique_ptr<TControlPeer> TFakeWidgetSet::CreatePeer(TControl&, const TPeerStyle& style) {
  Styles.push_back(style);
  auto peer = std::make_unique<TFakePeer>();
  peer->EventsLog = &WindowEventsLog;
  return peer;
}

void TFakePeer::NotifyAccessible(TAccessibleEvent event, int item) {
  static const char* const Names[] = {"focus", "selection",   "selection-remove", "reorder",  "state",
                                      "name",  "description", "alert",            "popup-start", "popup-end"};
  std::string text = Names[static_cast<int>(event)];
  if (item >= 0) text += " " + std::to_string(item);
  AccessibleEvents.push_back(text);
}

std::unique_ptr<TTimerPeer> TFakeWidgetSet::CreateTimerPeer(TTimer&) {
  auto timer = std::make_unique<TFakeTimerPeer>();
  Timers.push_back(timer.get());
  return timer;
}

TFakeWidgetSet& FakeWidgets() { return static_cast<TFakeWidgetSet&>(WidgetSet()); }
