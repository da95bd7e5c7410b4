// Link label: white underlined text with a hand cursor; a click, Enter or Space asks the desktop
// to open the label's text, and once it has, the label is a visited link. It takes the keyboard
// focus and then shows a focus frame.
#pragma once

#include <string>

#include "Label.h"
#include "PushKeys.h"

class TURLLabel : public TLabel {
 public:
  explicit TURLLabel(TComponent* owner);
  std::string ClassName() const override { return "TURLLabel"; }

  void Click();

  bool MouseDown(const TMouseEvent& event) override;
  bool MouseUp(const TMouseEvent& event) override;
  bool KeyDown(const TKeyEvent& event) override;
  bool KeyUp(const TKeyEvent& event) override;
  void Paint(TPaintCanvas& canvas) override;

  unsigned AccessibleState() const override;
  std::string AccessibleAction() const override;
  void DoAccessibleAction() override { Click(); }

 protected:
  TAccessibleRole KindAccessibleRole() const override { return TAccessibleRole::Link; }

 private:
  TPushKeys FKeys;
  bool FOpened = false;
};
