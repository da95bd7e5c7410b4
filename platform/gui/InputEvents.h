// Keyboard and mouse input as every backend delivers it to the shared controls and models.
#pragma once

#include <string>

#include "platform/graphics/Rect.h"

enum class TKey {
  Other,
  Up,
  Down,
  Left,
  Right,
  Home,
  End,
  PageUp,
  PageDown,
  Escape,
  Backspace,
  Return,  // the main Enter key
  Enter,   // the keypad's Enter key
  Space,
  Tab,
  Menu,  // the context-menu key
  F10,
};

// Modifier keys held during an event; combine with |.
enum TShiftState : unsigned {
  ssNone = 0,
  ssShift = 1u << 0,
  ssCtrl = 1u << 1,
  ssAlt = 1u << 2,
  ssMeta = 1u << 3,
};

struct TKeyEvent {
  TKey Key = TKey::Other;
  // The text the key types, UTF-8; empty for keys that type nothing.
  std::string Text;
  unsigned Shift = ssNone;
  // Sent again by the keyboard's auto-repeat while the key is held.
  bool AutoRepeat = false;
};

enum class TMouseButton { None, Left, Right, Middle };

struct TMouseEvent {
  // In the receiving control's client coordinates.
  TPoint Pos;
  // The button that changed (press, release); None for a move.
  TMouseButton Button = TMouseButton::None;
  // Whether the left button is held (after the event, for a press or a release).
  bool LeftHeld = false;
  unsigned Shift = ssNone;
};
