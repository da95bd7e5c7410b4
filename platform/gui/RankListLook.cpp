#include "RankListLook.h"

#include "PaintCanvas.h"

void TRankListLook::PaintRow(TPaintCanvas& canvas, const TRect& row, const std::string& text, const TFont& font,
                             bool selected) {
  canvas.FillRect(row, selected ? HighlightColor : RowColor);
  TFont shown = font;
  shown.Color = selected ? HighlightTextColor : TextColor;
  const TRect room = Rect(row.Left + TextIndent, row.Top, row.Right, row.Bottom);
  const TRect used = canvas.TextBounds(room, text, shown, tfSingleLine);
  const int top = row.Top + (row.Height() - used.Height()) / 2;
  canvas.TextOut(Rect(room.Left, top, room.Right, top + used.Height()), text, shown, tfSingleLine);
}

void TRankListLook::PaintFrame(TPaintCanvas& canvas, const TRect& list, bool focused, bool hovered) {
  canvas.FrameRect(list, FrameColor(focused, hovered));
}
