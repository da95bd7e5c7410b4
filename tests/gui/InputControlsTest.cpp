// The native input controls' rules on the fake widget set: the multi-line field, the check box
// and the drop-down list say each change of their value once, whoever made it and whether or not
// the platform reports the program's own changes; what screen readers are told of them; and the
// open-file dialog's seam, which tests answer instead of the user.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "FakeWidgetSet.h"
#include "platform/gui/BitBtn.h"
#include "platform/gui/CheckBox.h"
#include "platform/gui/ComboBox.h"
#include "platform/gui/Form.h"
#include "platform/gui/Label.h"
#include "platform/gui/Memo.h"
#include "platform/gui/ModalForm.h"
#include "tests/support/FileChooserRecorder.h"

namespace {

// Runs each test twice: with a platform that reports the program's own changes to the control
// (as Qt's signals do) and with one that does not (as Win32's messages mostly do not).
class InputControls : public testing::TestWithParam<bool> {
 protected:
  // Peers read the flag through a pointer, so setting it here also covers the controls each test
  // makes afterwards.
  void SetUp() override { FakeWidgets().PeersReportOwnChanges = GetParam(); }
  // Set back to the default so the plain TESTs in the same binary run without own-change reports.
  void TearDown() override { FakeWidgets().PeersReportOwnChanges = false; }
};

// testing::Bool runs each test once with false and once with true; the test names say which
// platform kind was used.
INSTANTIATE_TEST_SUITE_P(OwnChanges, InputControls, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) {
                           return info.param ? std::string("Reported") : std::string("Unreported");
                         });

// What the user does to a native control: its peer changes, then the platform says so.
void ByUser(const TControl& control, const std::function<void(TFakePeer&)>& change) {
  // The change is made with reporting off, so a peer setter cannot report it early. NativeChanged
  // then fires exactly once, as a platform does for any user change.
  const bool reports = FakeWidgets().PeersReportOwnChanges;
  FakeWidgets().PeersReportOwnChanges = false;
  change(FakePeer(control));
  FakeWidgets().PeersReportOwnChanges = reports;
  const_cast<TControl&>(control).NativeChanged();
}

// In the Reported run, SetText also calls NativeChanged from the peer, yet OnChange must still
// fire only once per change.
TEST_P(InputControls, TheMemoSaysEachChangeOfItsTextOnce) {
  // Counting styles before and after shows that the memo made exactly one peer and which style it
  // asked for.
  const std::size_t before = FakeWidgets().Styles.size();
  TMemo memo(nullptr);
  ASSERT_EQ(before + 1, FakeWidgets().Styles.size());
  EXPECT_TRUE(FakeWidgets().Styles.back().TextEntry);
  EXPECT_TRUE(FakeWidgets().Styles.back().MultiLine);
  EXPECT_TRUE(FakeWidgets().Styles.back().Focusable);
  int changes = 0;
  memo.OnChange = [&] { ++changes; };

  memo.SetText("Кофе\n{Сорт}");
  EXPECT_EQ("Кофе\n{Сорт}", memo.Text());
  EXPECT_EQ(1, changes);
  memo.SetText("Кофе\n{Сорт}");
  EXPECT_EQ(1, changes) << "the same text is no change";

  // Type appends "!" because nothing is selected, giving "Кофе\n{Сорт}!".
  ByUser(memo, [](TFakePeer& peer) { peer.Type("!"); });
  EXPECT_EQ(2, changes);

  // The caret counts code points, a line end one of them: 5 is the start of the second line.
  memo.SetCaretPosition(5);
  EXPECT_EQ(5, memo.CaretPosition());
  // The caret is at the second line's start, so the text goes in before "{Сорт}".
  memo.InsertAtCaret("{Цена} ");
  EXPECT_EQ("Кофе\n{Цена} {Сорт}!", memo.Text());
  // 5 + 7 code points of "{Цена} " = 12.
  EXPECT_EQ(12, memo.CaretPosition());
  EXPECT_EQ(3, changes);
  // Inserting nothing leaves the text as it was, so OnChange is not called.
  memo.InsertAtCaret("");
  EXPECT_EQ(3, changes);
}

TEST(Memo, IsAMultiLineFieldNamedByItsLabel) {
  TForm form(nullptr);
  auto* label = new TLabel(&form);
  label->SetParent(&form);
  label->SetBounds(10, 10, 120, 16);
  label->SetCaption("Текст на этикетке");
  auto* memo = new TMemo(&form);
  memo->SetParent(&form);
  memo->SetBounds(10, 30, 200, 80);
  // The memo's accessible name comes from the label's caption, and the name is passed on to the
  // peer.
  memo->SetAccessibleLabel(label);
  memo->SetText("Первая\nВторая");

  EXPECT_EQ(TAccessibleRole::EditableText, memo->AccessibleRole());
  EXPECT_TRUE(memo->AccessibleState() & asMultiLine);
  EXPECT_TRUE(memo->AccessibleState() & asFocusable);
  EXPECT_EQ("Текст на этикетке", memo->AccessibleName());
  EXPECT_EQ("Текст на этикетке", FakePeer(*memo).AccessibleName);
  EXPECT_EQ("Первая\nВторая", memo->AccessibleValue());
  // Disabling reaches both the native peer and the reported accessible state.
  memo->SetEnabled(false);
  EXPECT_FALSE(FakePeer(*memo).Enabled);
  EXPECT_TRUE(memo->AccessibleState() & asUnavailable);
}

// Program changes are heard only as "change". A user's or screen reader's change is heard as
// "click" followed by "change", and each real change sends one "state" event.
TEST_P(InputControls, TheCheckBoxSaysEachChangeOnceAndTheUsersAsAClick) {
  const std::size_t before = FakeWidgets().Styles.size();
  TCheckBox box(nullptr);
  ASSERT_EQ(before + 1, FakeWidgets().Styles.size());
  EXPECT_TRUE(FakeWidgets().Styles.back().CheckBox);
  EXPECT_TRUE(FakeWidgets().Styles.back().Focusable);
  std::vector<std::string> heard;
  box.OnClick = [&] { heard.push_back("click " + std::to_string(box.Checked())); };
  box.OnChange = [&] { heard.push_back("change " + std::to_string(box.Checked())); };

  box.SetChecked(true);
  // Setting the same check again adds nothing to `heard`.
  box.SetChecked(true);
  // The user clears the box, which gives "click 0" then "change 0".
  ByUser(box, [](TFakePeer& peer) { peer.Check = false; });
  // The action toggles the box back on, which gives "click 1" then "change 1".
  box.DoAccessibleAction();
  EXPECT_EQ((std::vector<std::string>{"change 1", "click 0", "change 0", "click 1", "change 1"}), heard);
  EXPECT_EQ((std::vector<std::string>{"state", "state", "state"}), FakePeer(box).AccessibleEvents);

  // Disabled, a screen reader's action does nothing either.
  box.SetEnabled(false);
  box.DoAccessibleAction();
  // The disabled action left both the check and the five heard entries as they were.
  EXPECT_TRUE(box.Checked());
  EXPECT_EQ(5u, heard.size());
}

// The caption both labels the native box and names it for screen readers.
TEST(CheckBox, IsNamedByItsCaptionAndSaysWhetherItIsSet) {
  TCheckBox box(nullptr);
  box.SetCaption("Первая строка — названия столбцов");
  EXPECT_EQ("Первая строка — названия столбцов", FakePeer(box).Caption);
  EXPECT_EQ("Первая строка — названия столбцов", box.AccessibleName());
  EXPECT_EQ("Первая строка — названия столбцов", FakePeer(box).AccessibleName);
  EXPECT_EQ(TAccessibleRole::CheckBox, box.AccessibleRole());
  EXPECT_FALSE(box.AccessibleState() & asChecked);
  box.SetChecked(true);
  EXPECT_TRUE(box.AccessibleState() & asChecked);
  EXPECT_EQ("Переключить", box.AccessibleAction());
}

// The choice follows the chosen text, not its index. OnChange fires only when the index or text
// actually changes, and never twice in the Reported run.
TEST_P(InputControls, TheComboBoxKeepsItsChoiceAcrossNewEntriesAndSaysEachChangeOnce) {
  const std::size_t before = FakeWidgets().Styles.size();
  TComboBox combo(nullptr);
  ASSERT_EQ(before + 1, FakeWidgets().Styles.size());
  EXPECT_TRUE(FakeWidgets().Styles.back().ComboBox);
  EXPECT_TRUE(FakeWidgets().Styles.back().Focusable);
  std::vector<std::string> heard;
  combo.OnChange = [&] { heard.push_back(std::to_string(combo.ItemIndex()) + " " + combo.Text()); };

  struct TStep {
    const char* What;
    std::function<void()> Do;
    int Index;
    const char* Text;
    bool Heard;
  };
  // After "Итоги" is chosen at index 2, the entries "Итоги", "Лист1" move it to index 0, which
  // counts as heard. Keeping it at 0 is not heard, and dropping it resets the index to -1.
  const TStep steps[] = {
      {"entries, none chosen", [&] { combo.SetItems({"Лист1", "Лист2", "Итоги"}); }, -1, "", false},
      {"the program chooses", [&] { combo.SetItemIndex(1); }, 1, "Лист2", true},
      {"the same again", [&] { combo.SetItemIndex(1); }, 1, "Лист2", false},
      {"the user chooses", [&] { ByUser(combo, [](TFakePeer& peer) { peer.Index = 2; }); }, 2, "Итоги", true},
      {"new entries with the chosen one elsewhere",
       [&] { combo.SetItems({"Итоги", "Лист1"}); }, 0, "Итоги", true},
      {"new entries with the same one in the same place",
       [&] { combo.SetItems({"Итоги", "Лист3"}); }, 0, "Итоги", false},
      {"new entries without it", [&] { combo.SetItems({"Лист1", "Лист2"}); }, -1, "", true},
      {"an index outside the entries", [&] { combo.SetItemIndex(5); }, -1, "", false},
  };
  for (const TStep& step : steps) {
    const std::size_t heardBefore = heard.size();
    step.Do();
    EXPECT_EQ(step.Index, combo.ItemIndex()) << step.What;
    EXPECT_EQ(step.Text, combo.Text()) << step.What;
    EXPECT_EQ(step.Text, combo.AccessibleValue()) << step.What;
    EXPECT_EQ(step.Heard ? heardBefore + 1 : heardBefore, heard.size()) << step.What;
    // Guarded so that heard.back() is read only when this step added an entry.
    if (step.Heard && heard.size() > heardBefore) {
      EXPECT_EQ(std::to_string(step.Index) + " " + step.Text, heard.back()) << step.What;
    }
  }
  EXPECT_EQ((std::vector<std::string>{"Лист1", "Лист2"}), FakePeer(combo).Items);
  // There are four "value" events, one for each step marked as heard.
  EXPECT_EQ(4, std::count(FakePeer(combo).AccessibleEvents.begin(), FakePeer(combo).AccessibleEvents.end(),
                          std::string("value")));
}

TEST(ComboBox, IsAComboBoxNamedByItsLabel) {
  TForm form(nullptr);
  auto* label = new TLabel(&form);
  label->SetParent(&form);
  label->SetBounds(10, 10, 60, 16);
  label->SetCaption("Лист");
  auto* combo = new TComboBox(&form);
  combo->SetParent(&form);
  combo->SetBounds(80, 8, 120, 23);
  // The label names the combo box in the same way it names the memo.
  combo->SetAccessibleLabel(label);
  EXPECT_EQ(TAccessibleRole::ComboBox, combo->AccessibleRole());
  EXPECT_EQ("Лист", combo->AccessibleName());
  EXPECT_EQ("Лист", FakePeer(*combo).AccessibleName);
  // The label reads before the list beside it.
  form.Show();
  // Reading order puts the label before the combo box it names.
  EXPECT_EQ((std::vector<TControl*>{label, combo}), AccessibleChildren(form));
}

// Ctrl+Return, which the multi-line field passes on, clicks the default button as Return does.
TEST(ModalForm, CtrlWithReturnOrEnterClicksTheDefaultButton) {
  // Each key gets a fresh form, so `clicks` starts at zero for both.
  for (TKey key : {TKey::Return, TKey::Enter}) {
    TModalForm form(nullptr);
    auto* ok = new TBitBtn(&form);
    ok->SetParent(&form);
    int clicks = 0;
    ok->OnClick = [&] { ++clicks; };
    form.SetDefaultButton(ok);
    // KeyDown returns true when it handles Ctrl with Return or Enter, and it clicks the default
    // button once.
    EXPECT_TRUE(form.KeyDown({key, "", ssCtrl, false}));
    EXPECT_EQ(1, clicks);
  }
}

TEST(OpenFileDialog, ATestAnswersForTheUserAndTheDialogIsNotShown) {
  TForm form(nullptr);
  const TOpenFileRequest request{"Данные для этикеток",
                                 {{"Списки (*.csv *.txt *.tsv *.xlsx *.ods)", {"*.csv", "*.txt", "*.tsv", "*.xlsx", "*.ods"}},
                                  {"Все файлы (*.*)", {"*.*"}}},
                                 "/home/user/Документы"};
  const std::size_t shownBefore = FakeWidgets().FileRequests.size();
  {
    // While the recorder is alive, it answers the requests in order: first a path, then nullopt,
    // which stands for a cancelled dialog.
    TFileChooserRecorder chooser;
    chooser.Answers = {std::string("/home/user/Документы/кофе.csv"), std::nullopt};
    EXPECT_EQ(std::optional<std::string>("/home/user/Документы/кофе.csv"),
              Application().ChooseFileToOpen(form, request));
    EXPECT_EQ(std::nullopt, Application().ChooseFileToOpen(form, request));
    ASSERT_EQ(2u, chooser.Requests.size());
    EXPECT_EQ("Данные для этикеток", chooser.Requests[0].Title);
    EXPECT_EQ("/home/user/Документы", chooser.Requests[0].Folder);
    ASSERT_EQ(2u, chooser.Requests[0].Filters.size());
    EXPECT_EQ("Все файлы (*.*)", chooser.Requests[0].Filters[1].Name);
    // The widget set recorded no request, so its dialog was never asked.
    EXPECT_EQ(shownBefore, FakeWidgets().FileRequests.size());
  }
  // Without one, the widget set's dialog is asked.
  EXPECT_EQ(std::nullopt, Application().ChooseFileToOpen(form, request));
  // With the recorder gone, the fake widget set gets the request, keeps it and cancels.
  ASSERT_EQ(shownBefore + 1, FakeWidgets().FileRequests.size());
  EXPECT_EQ("Списки (*.csv *.txt *.tsv *.xlsx *.ods)", FakeWidgets().FileRequests.back().Filters[0].Name);
}

}  // namespace
