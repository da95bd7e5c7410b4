/*
 * Holds a label's caption and font and repaints when either changes. Each change widens the box
 * when the single-line text has grown past it.
 */
#include "Label.h"

#include "PaintCanvas.h"
#include "WidgetSet.h"

TLabel::TLabel(TComponent* owner) : TLabel(owner, TPeerStyle{.AcceptsMouse = false}) {}

TLabel::TLabel(TComponent* owner, const TPeerStyle& style) : TControl(owner, style) {}

void TLabel::SetCaption(const std::string& caption) {
  FCaption = caption;
  GrowToFit();
  Invalidate();
  // Screen readers take the caption as the name, so they are told it changed.
  AccessibleNameChanged();
}

void TLabel::SetFont(const TFont& font) {
  FFont = font;
  GrowToFit();
  Invalidate();
}

// Only ever widens: a box already wider than the text keeps its width. FitWidth, by contrast, sets
// the width to the text's exactly, even if that is narrower.
void TLabel::GrowToFit() {
  // A box laid out for another platform's font would cut the text's end off.
  const int width = WidgetSet().TextWidth(FFont, FCaption);
  if (width > Width()) SetBounds(Left(), Top(), width, Height());
}

void TLabel::Paint(TPaintCanvas& canvas) {
  canvas.TextOut(Rect(0, 0, Width(), Height()), FCaption, FFont, tfSingleLine);
}

void TLabel::FitWidth() { SetBounds(Left(), Top(), WidgetSet().TextWidth(FFont, FCaption), Height()); }
