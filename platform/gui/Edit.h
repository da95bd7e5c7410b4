// A one-line text field. The platform's own text entry edits the text; the field passes Return,
// Enter, Escape and Tab on to its window.
#pragma once

#include <functional>
#include <string>

#include "Control.h"
#include "Font.h"

class TEdit : public TControl {
 public:
  explicit TEdit(TComponent* owner);
  std::string ClassName() const override { return "TEdit"; }

  std::string Text() const;
  void SetText(const std::string& text);
  // Selects the whole text, so that typing replaces it.
  void SelectAll();
  const TFont& Font() const { return FFont; }
  void SetFont(const TFont& font);

  // The text changed, by the user or by the program.
  std::function<void()> OnChange;

  void NativeChanged() override;
  std::string AccessibleValue() const override { return Text(); }

 protected:
  TAccessibleRole KindAccessibleRole() const override { return TAccessibleRole::EditableText; }

 private:
  TFont FFont;
  bool FQuiet = false;
};
