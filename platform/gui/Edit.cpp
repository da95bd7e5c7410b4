/*
 * Text field whose text lives in the native peer; OnChange runs for user edits and, once, for
 * program edits.
 */
#include "Edit.h"

#include "ProgramChange.h"
#include "WidgetSet.h"

TEdit::TEdit(TComponent* owner) : TControl(owner, TPeerStyle{.Focusable = true, .TextEntry = true}) {
  Peer().SetFont(FFont);
}

std::string TEdit::Text() const { return Peer().Text(); }
void TEdit::SetText(const std::string& text) {
  const std::string before = Text();
  // NativeChanged stays silent while FQuiet is set; comparing afterwards fires OnChange only when
  // the text really changed.
  ChangeWithQuietFlag(FQuiet, [&] { Peer().SetText(text); });
  if (Text() != before && OnChange) OnChange();
}
void TEdit::SelectAll() { Peer().SelectAll(); }

void TEdit::SetFont(const TFont& font) {
  FFont = font;
  Peer().SetFont(font);
}

void TEdit::NativeChanged() {
  if (!FQuiet && OnChange) OnChange();
}
