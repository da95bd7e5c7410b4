// A dialog box: a window over the program's others that takes all input while it runs. Return
// and Enter click the default button (a focused button takes them itself), Escape clicks the
// cancel button; closing the window cancels.
#pragma once

#include "Form.h"

class TBitBtn;

enum class TModalResult { None, Ok, Cancel };

class TModalForm : public TForm {
 public:
  explicit TModalForm(TComponent* owner);
  std::string ClassName() const override { return "TModalForm"; }

  // Shows the window and runs it until a result is set or the window is closed, then hides it.
  TModalResult ShowModal();
  TModalResult ModalResult() const { return FModalResult; }
  // Ends ShowModal with `result`.
  void SetModalResult(TModalResult result);

  void SetDefaultButton(TBitBtn* button) { FDefaultButton = button; }
  const TBitBtn* DefaultButton() const { return FDefaultButton; }
  void SetCancelButton(TBitBtn* button) { FCancelButton = button; }

  bool KeyDown(const TKeyEvent& event) override;

 protected:
  TAccessibleRole KindAccessibleRole() const override { return TAccessibleRole::Dialog; }

 private:
  TModalResult FModalResult = TModalResult::None;
  TBitBtn* FDefaultButton = nullptr;
  TBitBtn* FCancelButton = nullptr;
};
