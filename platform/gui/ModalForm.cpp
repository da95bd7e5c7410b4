/*
 * Runs a dialog. ShowModal clears the result, shows the form and waits in the widget set's modal
 * loop. Buttons, keys or closing set the result, and a dialog left without one ends as Cancel.
 */
#include "ModalForm.h"

#include "BitBtn.h"
#include "WidgetSet.h"

TModalForm::TModalForm(TComponent* owner) : TForm(owner, TPeerStyle{.TopLevel = true, .Dialog = true}) {
  // Closing the window counts as Cancel unless a result was already set.
  OnClose = [this] {
    if (FModalResult == TModalResult::None) FModalResult = TModalResult::Cancel;
  };
}

TModalResult TModalForm::ShowModal() {
  FModalResult = TModalResult::None;
  Show();
  WidgetSet().RunModal(*this);
  Hide();
  // A window closed by the user has no result of its own.
  if (FModalResult == TModalResult::None) FModalResult = TModalResult::Cancel;
  return FModalResult;
}

void TModalForm::SetModalResult(TModalResult result) {
  FModalResult = result;
  // Setting None leaves the window shown.
  if (result != TModalResult::None) Hide();
}

bool TModalForm::KeyDown(const TKeyEvent& event) {
  switch (event.Key) {
    case TKey::Return:
    case TKey::Enter:
      // A held key clicks the default button once, not on every auto-repeat.
      if (event.AutoRepeat) return true;
      if (FDefaultButton) FDefaultButton->Click();
      return true;
    case TKey::Escape:
      // Without a cancel button, Escape still ends the dialog with Cancel.
      if (FCancelButton)
        FCancelButton->Click();
      else
        SetModalResult(TModalResult::Cancel);
      return true;
    default:
      return false;
  }
}
