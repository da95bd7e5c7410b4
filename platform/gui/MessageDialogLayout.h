// The message dialog's rules, which each backend draws: the text on one line while it fits in half
// the screen's width and wrapped at that width beyond, one "OK" button that is both the default
// and the cancel button, the dialog centred on the screen.
#pragma once

#include <algorithm>

#include "platform/graphics/Rect.h"

struct TMessageDialogLayout {
  static constexpr const char* Button = "OK";

  // Whether text `naturalWidth` wide on one line is wrapped on `screen`.
  static bool Wrapped(int naturalWidth, const TRect& screen) { return naturalWidth > screen.Width() / 2; }
  // The width of the text's box.
  static int TextWidth(int naturalWidth, const TRect& screen) { return std::min(naturalWidth, screen.Width() / 2); }
  // Where a dialog of `width` x `height` goes: centred, its corner kept on the screen.
  static TPoint Position(const TRect& screen, int width, int height) {
    return {screen.Left + std::max(0, (screen.Width() - width) / 2), screen.Top + std::max(0, (screen.Height() - height) / 2)};
  }
};
