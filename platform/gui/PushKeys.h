// How a focused control that acts like a push button takes the keyboard: Return and Enter act on
// their press, Space on its release (the control shows itself pressed meanwhile), and a held key
// acts once, however long the keyboard repeats it.
#pragma once

#include "InputEvents.h"

class TPushKeys {
 public:
  enum class TStep {
    NotOurs,  // the key is not the control's
    Taken,    // the control's, with nothing to do (a repeat, a release without a press)
    Pressed,  // Space went down: show the press
    Act,      // click now (after Space: the press is over)
  };

  TStep KeyDown(const TKeyEvent& event) {
    switch (event.Key) {
      case TKey::Return:
      case TKey::Enter:
        return event.AutoRepeat ? TStep::Taken : TStep::Act;
      case TKey::Space:
        if (event.AutoRepeat) return TStep::Taken;
        FSpaceDown = true;
        return TStep::Pressed;
      default:
        return TStep::NotOurs;
    }
  }

  TStep KeyUp(const TKeyEvent& event) {
    if (event.Key != TKey::Space) return TStep::NotOurs;
    if (event.AutoRepeat || !FSpaceDown) return TStep::Taken;
    FSpaceDown = false;
    return TStep::Act;
  }

 private:
  bool FSpaceDown = false;
};
