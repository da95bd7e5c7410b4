// When and where the sheet preview pops up over the article list: the tooltip rules, fed by a
// backend with the list's pointer, input, activation and timer events, free of any toolkit.
#pragma once

#include <chrono>
#include <optional>

#include "platform/graphics/Rect.h"

class TPreviewPopupModel {
 public:
  // Moments on one steady clock, from any fixed start.
  using TTime = std::chrono::milliseconds;

  struct TDelays {
    // How long the pointer rests on an entry before its preview shows (the tooltip delay).
    std::chrono::milliseconds Show{700};
    // After a preview was hidden by the pointer leaving the entries, the pointer needs to rest
    // only this long on an entry...
    std::chrono::milliseconds Reshow{20};
    // ...as long as it comes to one within this time of leaving.
    std::chrono::milliseconds Warm{2000};
    // While a preview shows, where the pointer is gets looked at this often: a leave that never
    // arrived (the window minimised, busy or covered meanwhile) must not keep it up.
    std::chrono::milliseconds Watch{250};
  };

  explicit TPreviewPopupModel(TDelays delays) : FDelays(delays) {}

  // The pointer is at `screenPos`, over list entry `row`, or over no entry (-1) or outside the
  // list. Only a change of position or row counts as movement: the rest starts over. While a
  // preview is shown, another entry's takes its place at once.
  void PointerMoved(int row, TPoint screenPos, TTime now);
  // The timer the backend arms for NextTick() has fired; `pointerOverList` says whether the pointer
  // is over the list now. Off it, a shown preview hides and a waiting one is dropped, as leaving
  // would have done.
  void Tick(TTime now, bool pointerOverList);

  // Any mouse button pressed, any key pressed, a wheel step: hide until the pointer moves again.
  void MousePressed() { Dismiss(); }
  void KeyPressed() { Dismiss(); }
  void WheelTurned() { Dismiss(); }

  // No preview while the window is inactive, a Shift-drag runs or the help page is open.
  void Deactivated();
  void Activated();
  void ShiftDragStarted();
  void ShiftDragEnded();
  void HelpPageOpened();
  void HelpPageClosed();

  bool Shown() const { return FShownRow >= 0; }
  // The row whose preview is shown, or -1.
  int ShownRow() const { return FShownRow; }
  // When Tick should be called next: when a waiting preview is due, or the next look at the
  // pointer while one shows.
  std::optional<TTime> NextTick() const;

  // Where a popup of `width` x `height` goes: below and right of the pointer where it came to
  // rest, else above it, else beside it, always inside `screen` (from its top-left corner when
  // larger than the screen) and off the pointer's hot spot whenever the screen leaves room. It
  // keeps off `avoid` (a button the user is about to press) by moving left of it where the
  // screen leaves room, over the pointer if it must: the popup lets input through, the button
  // would be hidden.
  TRect Placement(int width, int height, const TRect& screen, const TRect& avoid = {}) const;

 private:
  bool Blocked() const { return FInactive || FDragging || FHelpOpen; }
  TRect PlacementBesidePointer(int width, int height, const TRect& screen) const;
  void Hide();
  // Hides and cancels a waiting preview; the next one waits the full delay.
  void Dismiss();

  TDelays FDelays;
  int FShownRow = -1;
  TPoint FAnchor;
  int FPointerRow = -1;
  TPoint FPointer;
  int FPendingRow = -1;
  TTime FPendingAt{};
  TTime FWatchAt{};
  // Until when a newly rested-on entry shows after the short delay.
  std::optional<TTime> FWarmUntil;
  bool FInactive = false;
  bool FDragging = false;
  bool FHelpOpen = false;
};
