// How the reorderable list looks on every backend: rows of one height with the text on white or
// highlighted, and a flat one-pixel frame, black while the list has the focus or the pointer,
// else the button-shadow grey. The backends paint rows and frame with these; the scroll bar and
// the scrolling are theirs.
#pragma once

#include <string>

#include "Font.h"
#include "platform/graphics/Color.h"
#include "platform/graphics/Rect.h"

class TPaintCanvas;

class TRankListLook {
 public:
  static constexpr int ItemHeight = 19;
  static constexpr TColor RowColor = RGB(255, 255, 255);
  static constexpr TColor TextColor = RGB(0, 0, 0);
  static constexpr TColor HighlightColor = RGB(0, 120, 215);
  static constexpr TColor HighlightTextColor = RGB(255, 255, 255);
  static constexpr TColor FocusFrameColor = RGB(0, 0, 0);
  static constexpr TColor IdleFrameColor = RGB(160, 160, 160);  // the system's button-shadow colour
  // Between a row's left edge and its text.
  static constexpr int TextIndent = 2;

  static TColor FrameColor(bool focused, bool hovered) { return focused || hovered ? FocusFrameColor : IdleFrameColor; }
  // One row in `row`: its text on one line, left and vertically centred.
  static void PaintRow(TPaintCanvas& canvas, const TRect& row, const std::string& text, const TFont& font,
                       bool selected);
  // The frame on the border pixels of `list`.
  static void PaintFrame(TPaintCanvas& canvas, const TRect& list, bool focused, bool hovered);
};
