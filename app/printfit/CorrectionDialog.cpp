/*
 * Builds the print-correction dialog in code and checks its two fields on OK. The constructor lays
 * every control out from the fixed client size; a stored problem, when given, moves the fields and
 * buttons down by 26 pixels and may widen the dialog. OkButtonClick parses both fields, shows the
 * hint under each rejected one and refocuses the first rejected one. Only when both parse does it
 * call OnAccept, and only when that does not throw does it keep the values and close with OK.
 */
#include "CorrectionDialog.h"

#include <algorithm>
#include <exception>
#include <optional>

#include "app/printfit/CorrectionInput.h"
#include "platform/gui/Application.h"
#include "platform/gui/BitBtn.h"
#include "platform/gui/Edit.h"
#include "platform/gui/Label.h"

namespace {

const TColor ErrorColor = RGB(192, 0, 0);
constexpr int DialogWidth = 380;
constexpr int DialogHeight = 168;
constexpr int FieldLeft = 150;

}  // namespace

TCorrectionDialog::TCorrectionDialog(TComponent* owner, const std::string& printer, int rightTenthsMm,
                                     int downTenthsMm, const std::string& storedProblem)
    : TModalForm(owner), FRightTenthsMm(rightTenthsMm), FDownTenthsMm(downTenthsMm) {
  SetName("CorrectionDialog");
  SetCaption("Поправка печати — " + printer);

  // Bounds takes left, top, width and height, and TRect gives them back, so each control is named,
  // parented to the dialog and sized in one call.
  auto place = [this](TControl* control, const char* name, const TRect& bounds) {
    control->SetName(name);
    control->SetParent(this);
    control->SetBounds(bounds.Left, bounds.Top, bounds.Width(), bounds.Height());
  };
  // The line about an unreadable stored correction, when there is one, pushes the rest down and
  // widens the dialog to its length.
  StoredProblem = new TLabel(this);
  TFont problemFont = StoredProblem->Font();
  problemFont.Color = ErrorColor;
  StoredProblem->SetFont(problemFont);
  place(StoredProblem, "StoredProblem", Bounds(12, 12, DialogWidth - 24, 16));
  if (!storedProblem.empty())
    StoredProblem->SetCaption("Сохранённая поправка не прочитана: " + storedProblem + ". Поля начинаются с 0.");
  StoredProblem->SetVisible(!storedProblem.empty());
  const int shift = storedProblem.empty() ? 0 : 26;
  // The label's width is read after its caption is set, so a long problem text sets the dialog's
  // width, with 12 pixels on each side, and the width never drops below DialogWidth.
  const int width = std::max(DialogWidth, StoredProblem->Width() + 24);
  const int height = DialogHeight + shift;
  SetClientSize(width, height);

  // The error line sits 27 pixels under its edit, inside the 50-pixel step between the two fields'
  // tops (14 and 64), and spans `width`, so fields must be built after the width is fixed.
  auto field = [&](const char* labelName, const char* caption, TEdit*& edit, const char* editName, TLabel*& error,
                   const char* errorName, int top, int tenths) {
    auto* label = new TLabel(this);
    label->SetCaption(caption);
    place(label, labelName, Bounds(12, top + 4, FieldLeft - 20, 16));
    edit = new TEdit(this);
    place(edit, editName, Bounds(FieldLeft, top, 80, 23));
    edit->SetText(FormatCorrectionMm(tenths));
    edit->SetAccessibleName(caption);
    error = new TLabel(this);
    TFont font = error->Font();
    font.Color = ErrorColor;
    error->SetFont(font);
    place(error, errorName, Bounds(12, top + 27, width - 24, 16));
    error->Hide();
    error->SetAccessibleRole(TAccessibleRole::Alert);
    // The hidden error label is the edit's description, so a screen reader reads the hint together
    // with the field.
    edit->SetAccessibleDescriber(error);
  };
  field("RightLabel", "Сдвиг вправо, мм", RightEdit, "RightEdit", RightError, "RightError", 14 + shift,
        rightTenthsMm);
  field("DownLabel", "Сдвиг вниз, мм", DownEdit, "DownEdit", DownError, "DownError", 64 + shift,
        downTenthsMm);

  OkButton = new TBitBtn(this);
  OkButton->SetCaption("OK");
  // The buttons are right-aligned 39 pixels above the bottom: with width 380, OK starts at 180 and
  // Cancel at 280.
  place(OkButton, "OkButton", Bounds(width - 2 * (88 + 12), height - 39, 88, 27));
  OkButton->OnClick = [this] { OkButtonClick(); };
  CancelButton = new TBitBtn(this);
  CancelButton->SetCaption("Отмена");
  place(CancelButton, "CancelButton", Bounds(width - (88 + 12), height - 39, 88, 27));
  CancelButton->OnClick = [this] { SetModalResult(TModalResult::Cancel); };
  SetDefaultButton(OkButton);
  SetCancelButton(CancelButton);

  RightEdit->SetTabOrder(0);
  DownEdit->SetTabOrder(1);
  OkButton->SetTabOrder(2);
  CancelButton->SetTabOrder(3);
  OnShow = [this] {
    RightEdit->SetFocus();
    RightEdit->SelectAll();
  };
}

void TCorrectionDialog::OkButtonClick() {
  TEdit* firstWrong = nullptr;
  // Returns 0 for a rejected field, so both fields are always checked and both hints can show in
  // one click.
  auto check = [&](TEdit* edit, TLabel* error) {
    const std::optional<int> value = ParseCorrectionMm(edit->Text());
    // Shown anew at each refusal, so that a screen reader reads it again.
    error->Hide();
    error->SetCaption(value ? "" : CorrectionInputHint);
    error->SetVisible(!value);
    edit->AccessibleDescriptionChanged();
    // Only the first rejected field in checking order, right before down, gets the focus back.
    if (!value && !firstWrong) firstWrong = edit;
    return value.value_or(0);
  };
  const int right = check(RightEdit, RightError);
  const int down = check(DownEdit, DownError);
  if (firstWrong) {
    firstWrong->SetFocus();
    firstWrong->SelectAll();
    return;
  }
  // With no OnAccept the parsed values are kept directly.
  if (OnAccept) {
    try {
      OnAccept(right, down);
    } catch (const std::exception& error) {
      // The early return leaves the dialog open and FRightTenthsMm and FDownTenthsMm unchanged, so
      // the accessors still give the values it opened with.
      Application().ShowException(error.what());
      return;
    }
  }
  // The values are stored only after OnAccept succeeded, so they always match what was kept.
  FRightTenthsMm = right;
  FDownTenthsMm = down;
  SetModalResult(TModalResult::Ok);
}
