/*
 * Paints one row or the list's frame onto a canvas with the look's fixed colours and indent,
 * inside rectangles the caller supplies.
 */
#include "RankListLook.h"

#include "PaintCanvas.h"

void TRankListLook::PaintRow(TPaintCanvas& canvas, const TRect& row, const std::string& text, const TFont& font,
                             bool selected) {
  canvas.FillRect(row, selected ? HighlightColor : RowColor);
  // A copy, so the caller's font keeps its own colour.
  TFont shown = font;
  shown.Color = selected ? HighlightTextColor : TextColor;
  canvas.TextOut(Rect(row.Left + TextIndent, row.Top, row.Right, row.Bottom), text, shown, tfVCentre);
}

void TRankListLook::PaintFrame(TPaintCanvas& canvas, const TRect& list, bool focused, bool hovered) {
  canvas.FrameRect(list, FrameColor(focused, hovered));
}
