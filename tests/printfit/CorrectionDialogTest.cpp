// The correction dialog on the fake widget set: the title, the first field focused with its text
// selected, what OK, Return and an invalid value do.
#include <gtest/gtest.h>

#include <functional>

#include "app/printfit/CorrectionDialog.h"
#include "app/printfit/CorrectionInput.h"
#include "platform/gui/BitBtn.h"
#include "platform/gui/Edit.h"
#include "platform/gui/Label.h"
#include "tests/gui/FakeWidgetSet.h"

namespace {

TKeyEvent Key(TKey key) { return {key, "", ssNone, false}; }

void Retype(TEdit& edit, const std::string& text) {
  edit.SelectAll();
  FakePeer(edit).Type(text);
}

// Runs `user` while the dialog is open.
TModalResult RunDialog(TCorrectionDialog& dialog, const std::function<void(TCorrectionDialog&)>& user) {
  FakeWidgets().OnRunModal = [&](TControl&) { user(dialog); };
  const TModalResult result = dialog.ShowModal();
  FakeWidgets().OnRunModal = nullptr;
  return result;
}

}  // namespace

TEST(CorrectionDialog, OpensWithTheStoredValuesAndTheFirstFieldSelected) {
  TCorrectionDialog dialog(nullptr, "Office_Laser", 15, -5);
  EXPECT_EQ("Поправка печати — Office_Laser", dialog.Caption());
  RunDialog(dialog, [](TCorrectionDialog& d) {
    EXPECT_EQ("1,5", d.RightEdit->Text());
    EXPECT_EQ("-0,5", d.DownEdit->Text());
    EXPECT_TRUE(FakePeer(*d.RightEdit).HasFocus);
    EXPECT_TRUE(FakePeer(*d.RightEdit).AllSelected);
    EXPECT_FALSE(FakePeer(*d.DownEdit).HasFocus);
    EXPECT_FALSE(d.RightError->Visible());
    EXPECT_FALSE(d.DownError->Visible());
    // Typing replaces the selected value.
    FakePeer(*d.RightEdit).Type("2");
    d.KeyDown(Key(TKey::Return));
  });
  EXPECT_EQ(20, dialog.RightTenthsMm());
  EXPECT_EQ(-5, dialog.DownTenthsMm());
}

TEST(CorrectionDialog, AnInvalidValueKeepsItOpenAndSaysWhatIsAcceptedBesideThatField) {
  TCorrectionDialog dialog(nullptr, "P", 0, 0);
  const TModalResult result = RunDialog(dialog, [](TCorrectionDialog& d) {
    Retype(*d.RightEdit, "1,5");
    Retype(*d.DownEdit, "12");
    d.OkButton->Click();
    EXPECT_TRUE(d.Visible());
    EXPECT_FALSE(d.RightError->Visible());
    EXPECT_TRUE(d.DownError->Visible());
    EXPECT_EQ(CorrectionInputHint, d.DownError->Caption());
    // The error stands under its own field, and the wrong field gets the focus, selected.
    EXPECT_GT(d.DownError->Top(), d.DownEdit->Top());
    EXPECT_TRUE(FakePeer(*d.DownEdit).HasFocus);
    EXPECT_TRUE(FakePeer(*d.DownEdit).AllSelected);

    Retype(*d.RightEdit, "x");
    Retype(*d.DownEdit, "-0.5");
    d.KeyDown(Key(TKey::Enter));
    EXPECT_TRUE(d.Visible());
    EXPECT_TRUE(d.RightError->Visible());
    EXPECT_FALSE(d.DownError->Visible());

    Retype(*d.RightEdit, " 1.5 ");
    d.KeyDown(Key(TKey::Return));
  });
  EXPECT_EQ(TModalResult::Ok, result);
  EXPECT_EQ(15, dialog.RightTenthsMm());
  EXPECT_EQ(-5, dialog.DownTenthsMm());
}

TEST(CorrectionDialog, AStoredValueThatCannotBeReadIsSaidAboveTheFields) {
  TCorrectionDialog plain(nullptr, "P", 0, 0);
  EXPECT_FALSE(plain.StoredProblem->Visible());

  const std::string problem = "файл /home/u/.config/TavreloPrint/print-correction не в формате программы";
  TCorrectionDialog dialog(nullptr, "P", 0, 0, problem);
  EXPECT_TRUE(dialog.StoredProblem->Visible());
  EXPECT_EQ("Сохранённая поправка не прочитана: " + problem + ". Поля начинаются с 0.",
            dialog.StoredProblem->Caption());
  // The line is whole inside the dialog and above the fields, which keep their order below it.
  EXPECT_LE(dialog.StoredProblem->Left() + dialog.StoredProblem->Width(), dialog.ClientWidth());
  EXPECT_LE(dialog.StoredProblem->Top() + dialog.StoredProblem->Height(), dialog.RightEdit->Top());
  EXPECT_EQ(dialog.RightEdit->Top() - plain.RightEdit->Top(), dialog.OkButton->Top() - plain.OkButton->Top());
  EXPECT_LE(dialog.OkButton->Left() + dialog.OkButton->Width(), dialog.ClientWidth());
}
