// A check box with its caption, native on each platform: a click or Space toggles it, as the
// platform does; Return, Enter, Escape and Tab go on to its window.
#pragma once

#include <functional>
#include <string>

#include "Control.h"
#include "Font.h"

class TCheckBox : public TControl {
 public:
  explicit TCheckBox(TComponent* owner);
  std::string ClassName() const override { return "TCheckBox"; }

  const std::string& Caption() const { return FCaption; }
  void SetCaption(const std::string& caption);
  bool Checked() const;
  void SetChecked(bool checked);
  const TFont& Font() const { return FFont; }
  void SetFont(const TFont& font);

  // The user toggled it (a click, Space, a screen reader's action).
  std::function<void()> OnClick;
  // The check changed, by the user or by the program.
  std::function<void()> OnChange;

  void NativeChanged() override;
  unsigned AccessibleState() const override;
  std::string AccessibleAction() const override { return "Переключить"; }
  void DoAccessibleAction() override;

 protected:
  TAccessibleRole KindAccessibleRole() const override { return TAccessibleRole::CheckBox; }
  std::string AccessibleCaption() const override { return FCaption; }

 private:
  void SetCheckedQuietly(bool checked);
  // Announces the change and runs the handlers: OnClick only for the user's.
  void Changed(bool byUser);

  std::string FCaption;
  TFont FFont;
  bool FQuiet = false;
};
