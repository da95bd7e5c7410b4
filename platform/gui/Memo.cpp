/*
 * Wraps the platform peer's text entry, which holds the text and the caret. A change the program
 * makes reports OnChange once by itself, while peer notices raised during that change are ignored.
 */
#include "Memo.h"

#include "ProgramChange.h"
#include "WidgetSet.h"

TMemo::TMemo(TComponent* owner)
    : TControl(owner, TPeerStyle{.Focusable = true, .TextEntry = true, .MultiLine = true}) {
  // Gives the peer the default font at once, so the text shows in the font that Font() reports.
  Peer().SetFont(FFont);
}

std::string TMemo::Text() const { return Peer().Text(); }
void TMemo::SetText(const std::string& text) {
  ChangeQuietly([&] { Peer().SetText(text); });
}

int TMemo::CaretPosition() const { return Peer().CaretPosition(); }
void TMemo::SetCaretPosition(int position) { Peer().SetCaretPosition(position); }

void TMemo::InsertAtCaret(const std::string& text) {
  ChangeQuietly([&] { Peer().InsertAtCaret(text); });
}

void TMemo::SetFont(const TFont& font) {
  FFont = font;
  Peer().SetFont(font);
}

// Compares the text before and after, so a change that leaves it the same raises nothing.
void TMemo::ChangeQuietly(const std::function<void()>& change) {
  const std::string before = Text();
  ChangeWithQuietFlag(FQuiet, change);
  if (Text() != before && OnChange) OnChange();
}

// Notices arriving while FQuiet is set are dropped, since ChangeQuietly reports those changes
// itself.
void TMemo::NativeChanged() {
  if (!FQuiet && OnChange) OnChange();
}
