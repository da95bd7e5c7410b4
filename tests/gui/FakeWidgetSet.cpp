/*
 * Stands in for a toolkit's peers for the shared layer's tests. Each control peer is linked to the
 * widget set's window-events log and to its own-change flag through pointers, so a test that flips
 * `PeersReportOwnChanges` changes how peers made earlier behave. The multi-line field's caret is
 * counted in UTF-8 code points, and the program's own changes reach the control only while that
 * flag is set.
 */
#include "FakeWidgetSet.h"

#include "platform/gui/Control.h"

// The style is recorded before the peer exists, so `Styles.back()` describes the control that was
// made last.
std::unique_ptr<TControlPeer> TFakeWidgetSet::CreatePeer(TControl& control, const TPeerStyle& style) {
  Styles.push_back(style);
  auto peer = std::make_unique<TFakePeer>();
  peer->EventsLog = &WindowEventsLog;
  peer->Control = &control;
  peer->ReportsOwnChanges = &PeersReportOwnChanges;
  return peer;
}

// Looks up the event's name by its enum value and adds the item only when it is non-negative,
// giving entries like "focus 3" or "reorder".
void TFakePeer::NotifyAccessible(TAccessibleEvent event, int item) {
  static const char* const Names[] = {"focus", "selection",   "selection-remove", "reorder",  "state",
                                      "name",  "description", "alert",            "popup-start", "popup-end", "value"};
  std::string text = Names[static_cast<int>(event)];
  if (item >= 0) text += " " + std::to_string(item);
  AccessibleEvents.push_back(text);
}

// For "Кофе\n{Сорт}!" with Caret 5, the lead bytes are at 0, 2, 4, 6, 8 and 9, so the loop stops
// at byte 9, the '{' after the line end.
void TFakePeer::InsertAtCaret(const std::string& text) {
  // The caret counts code points: the bytes that do not continue one.
  std::size_t at = 0;
  // `at` stops before the Caret-th lead byte, or at the end of the text when the caret lies past
  // its last code point.
  for (int passed = 0; at < EditText.size(); ++at) {
    if ((static_cast<unsigned char>(EditText[at]) & 0xC0) == 0x80) continue;
    if (passed++ == Caret) break;
  }
  // Inserting "{Цена} " there adds seven code points, which moves Caret from 5 to 12.
  EditText.insert(at, text);
  for (unsigned char byte : text)
    if ((byte & 0xC0) != 0x80) ++Caret;
  OwnChange();
}

std::unique_ptr<TTimerPeer> TFakeWidgetSet::CreateTimerPeer(TTimer&) {
  auto timer = std::make_unique<TFakeTimerPeer>();
  Timers.push_back(timer.get());
  return timer;
}

TFakeWidgetSet& FakeWidgets() { return static_cast<TFakeWidgetSet&>(WidgetSet()); }
