// The print correction dialog: how far the print moves right and down on the sheet, in
// millimetres, for one printer. Return is OK and Escape is Cancel; the first field starts focused
// with its text selected. OK keeps the dialog open while a field holds no accepted value, saying
// beside that field what it accepts, and while the values cannot be kept, saying why in the
// error box.
#pragma once

#include <functional>
#include <string>

#include "platform/gui/ModalForm.h"

class TBitBtn;
class TEdit;
class TLabel;

class TCorrectionDialog : public TModalForm {
 public:
  // `printer` names the printer in the title line; the fields start at the given values. A
  // `storedProblem` (why the stored correction could not be read) is said in a line above them.
  TCorrectionDialog(TComponent* owner, const std::string& printer, int rightTenthsMm, int downTenthsMm,
                    const std::string& storedProblem = {});
  std::string ClassName() const override { return "TCorrectionDialog"; }

  // The accepted values, once OK closed the dialog.
  int RightTenthsMm() const { return FRightTenthsMm; }
  int DownTenthsMm() const { return FDownTenthsMm; }

  // Keeps accepted values before OK closes the dialog; what it throws is shown and the dialog
  // stays open with the values as typed.
  std::function<void(int rightTenthsMm, int downTenthsMm)> OnAccept;

  TLabel* StoredProblem;
  TEdit* RightEdit;
  TEdit* DownEdit;
  TLabel* RightError;
  TLabel* DownError;
  TBitBtn* OkButton;
  TBitBtn* CancelButton;

 private:
  void OkButtonClick();

  int FRightTenthsMm;
  int FDownTenthsMm;
};
