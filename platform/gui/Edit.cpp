#include "Edit.h"

#include "WidgetSet.h"

TEdit::TEdit(TComponent* owner) : TControl(owner, TPeerStyle{.Focusable = true, .TextEntry = true}) {
  Peer().SetFont(FFont);
}

std::string TEdit::Text() const { return Peer().Text(); }
void TEdit::SetText(const std::string& text) { Peer().SetText(text); }
void TEdit::SelectAll() { Peer().SelectAll(); }

void TEdit::SetFont(const TFont& font) {
  FFont = font;
  Peer().SetFont(font);
}
