// A text field of several lines. The platform's own text entry edits the text: Return makes a new
// line, Tab moves the focus on, Escape and Ctrl with Return or Enter go on to the window (a
// dialog's cancel and default buttons). Lines end in "\n" here, whatever the platform keeps.
#pragma once

#include <functional>
#include <string>

#include "Control.h"
#include "Font.h"

class TMemo : public TControl {
 public:
  explicit TMemo(TComponent* owner);
  std::string ClassName() const override { return "TMemo"; }

  std::string Text() const;
  void SetText(const std::string& text);
  // The caret, in code points of Text() from its start; a line end is one.
  int CaretPosition() const;
  void SetCaretPosition(int position);
  // Puts `text` at the caret, over the selection if there is one, as typing it would; the caret
  // ends after it.
  void InsertAtCaret(const std::string& text);
  const TFont& Font() const { return FFont; }
  void SetFont(const TFont& font);

  // The text changed, by the user or by the program.
  std::function<void()> OnChange;

  void NativeChanged() override;
  std::string AccessibleValue() const override { return Text(); }
  unsigned AccessibleState() const override { return TControl::AccessibleState() | asMultiLine; }

 protected:
  TAccessibleRole KindAccessibleRole() const override { return TAccessibleRole::EditableText; }

 private:
  // Runs a change of the program's own, then says it once if the text changed.
  void ChangeQuietly(const std::function<void()>& change);

  TFont FFont;
  bool FQuiet = false;
};
