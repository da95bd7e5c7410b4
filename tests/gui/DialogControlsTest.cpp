// The context menu's and the dialog box's rules on the fake widget set: keys and pointer in the
// menu, where it opens, when an item's action runs; Return, Enter and Escape in a dialog, closing
// it, and a text field's text and selection.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "FakeWidgetSet.h"
#include "platform/gui/BitBtn.h"
#include "platform/gui/Edit.h"
#include "platform/gui/ModalForm.h"
#include "platform/gui/PopupMenu.h"

namespace {

TKeyEvent Key(TKey key, unsigned shift = ssNone) { return {key, "", shift, false}; }

TMouseEvent Mouse(TPoint pos, TMouseButton button) { return {pos, button, button == TMouseButton::Left, ssNone}; }

TPoint Centre(const TRect& r) { return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2}; }

// A menu with two items that records which ran, and what the open menu saw while it ran.
struct TMenuHarness {
  TPopupMenu Menu{nullptr};
  std::vector<std::string> Ran;
  bool ShownWhileRunning = false;
  int HighlightedWhileRunning = -2;

  TMenuHarness() {
    Menu.AddItem("Первый пункт", [this] {
      // The action runs once the menu is gone.
      EXPECT_FALSE(Menu.Visible());
      Ran.push_back("first");
    });
    Menu.AddItem("Второй пункт", [this] { Ran.push_back("second"); });
  }
  ~TMenuHarness() { FakeWidgets().OnRunModal = nullptr; }

  // Opens the menu at `at`; `user` acts on it while it runs.
  void Run(const std::function<void(TPopupMenu&)>& user, TPoint at = {100, 100}) {
    FakeWidgets().OnRunModal = [&](TControl& window) {
      ASSERT_EQ(&Menu, &window);
      ShownWhileRunning = FakePeer(Menu).Visible;
      user(Menu);
      HighlightedWhileRunning = Menu.Highlighted();
    };
    Menu.Popup(at);
  }
};

}  // namespace

TEST(PopupMenu, KeysMoveTheHighlightRoundAndChooseOrClose) {
  struct TCase {
    const char* Name;
    std::vector<TKey> Keys;
    std::vector<std::string> Ran;
    bool StillOpen;
  };
  const TCase cases[] = {
      {"Down, Return: the first item", {TKey::Down, TKey::Return}, {"first"}, false},
      {"Down, Down, keypad Enter: the second", {TKey::Down, TKey::Down, TKey::Enter}, {"second"}, false},
      {"Down wraps round to the first", {TKey::Down, TKey::Down, TKey::Down, TKey::Space}, {"first"}, false},
      {"Up from nothing: the last", {TKey::Up, TKey::Return}, {"second"}, false},
      {"Up wraps round to the last", {TKey::Home, TKey::Up, TKey::Return}, {"second"}, false},
      {"End, Home", {TKey::End, TKey::Home, TKey::Return}, {"first"}, false},
      {"Return with nothing highlighted chooses nothing", {TKey::Return}, {}, true},
      {"Escape closes without choosing", {TKey::Down, TKey::Escape}, {}, false},
      {"other keys do nothing", {TKey::Tab, TKey::Other, TKey::Left}, {}, true},
  };
  for (const TCase& c : cases) {
    TMenuHarness harness;
    bool open = false;
    harness.Run([&](TPopupMenu& menu) {
      for (TKey key : c.Keys) EXPECT_TRUE(menu.KeyDown(Key(key))) << c.Name << ": a menu takes every key";
      open = menu.Visible();
    });
    EXPECT_TRUE(harness.ShownWhileRunning) << c.Name;
    EXPECT_EQ(c.Ran, harness.Ran) << c.Name;
    EXPECT_EQ(c.StillOpen, open) << c.Name;
    EXPECT_FALSE(harness.Menu.Visible()) << c.Name << ": hidden once Popup returns";
    EXPECT_FALSE(FakePeer(harness.Menu).Visible) << c.Name;
  }
}

TEST(PopupMenu, ThePointerHighlightsAndAReleaseOverAnItemChoosesIt) {
  {
    TMenuHarness harness;
    harness.Run([](TPopupMenu& menu) {
      const TPoint second = Centre(menu.ItemRect(1));
      menu.MouseMove(Mouse(second, TMouseButton::None));
      EXPECT_EQ(1, menu.Highlighted());
      menu.MouseLeave();
      EXPECT_EQ(-1, menu.Highlighted());
      // A release over the frame between nothing chooses nothing; one over an item does.
      menu.MouseUp(Mouse({1, 1}, TMouseButton::Left));
      EXPECT_TRUE(menu.Visible());
      menu.MouseUp(Mouse(second, TMouseButton::Right));
    });
    EXPECT_EQ(std::vector<std::string>{"second"}, harness.Ran);
  }
  {
    TMenuHarness harness;
    harness.Run([](TPopupMenu& menu) {
      // A press inside keeps the menu; one outside (negative coordinates too) closes it.
      menu.MouseDown(Mouse(Centre(menu.ItemRect(0)), TMouseButton::Left));
      EXPECT_TRUE(menu.Visible());
      menu.MouseDown(Mouse({-5, 10}, TMouseButton::Left));
      EXPECT_FALSE(menu.Visible());
    });
    EXPECT_TRUE(harness.Ran.empty());
  }
}

// A disabled item (the word processor busy) is highlighted but not chosen, by key or pointer, and
// the menu stays open; it reads as unavailable. Enabled again, it is chosen as before.
TEST(PopupMenu, ADisabledItemIsNotChosenAndSaysSo) {
  struct TCase {
    const char* Name;
    std::function<void(TPopupMenu&)> Choose;
  };
  const TCase cases[] = {
      {"Return", [](TPopupMenu& menu) { menu.KeyDown(Key(TKey::Down)); menu.KeyDown(Key(TKey::Return)); }},
      {"Space", [](TPopupMenu& menu) { menu.KeyDown(Key(TKey::Home)); menu.KeyDown(Key(TKey::Space)); }},
      {"release", [](TPopupMenu& menu) { menu.MouseUp(Mouse(Centre(menu.ItemRect(0)), TMouseButton::Left)); }},
  };
  for (const TCase& c : cases) {
    TMenuHarness harness;
    harness.Menu.SetItemEnabled(0, false);
    EXPECT_FALSE(harness.Menu.ItemEnabled(0));
    EXPECT_NE(0u, harness.Menu.AccessibleItem(0).State & asUnavailable) << c.Name;
    EXPECT_EQ(0u, harness.Menu.AccessibleItem(1).State & asUnavailable) << c.Name;
    bool open = false;
    harness.Run([&](TPopupMenu& menu) {
      c.Choose(menu);
      open = menu.Visible();
      menu.CloseUp();
    });
    EXPECT_TRUE(open) << c.Name;
    EXPECT_TRUE(harness.Ran.empty()) << c.Name;

    harness.Menu.SetItemEnabled(0, true);
    harness.Run(c.Choose);
    EXPECT_EQ(std::vector<std::string>{"first"}, harness.Ran) << c.Name;
  }
}

TEST(PopupMenu, OpensAtThePointOrFlipsToStayOnTheDesktop) {
  // The fake desktop is 1024 x 768.
  struct TCase {
    TPoint At;
    bool Left, Up;  // opens to the left of / above the point
  };
  const TCase cases[] = {{{100, 100}, false, false}, {{1020, 100}, true, false}, {{100, 760}, false, true},
                         {{1023, 767}, true, true}};
  for (const TCase& c : cases) {
    TMenuHarness harness;
    harness.Run([](TPopupMenu&) {}, c.At);
    const TRect r = harness.Menu.BoundsRect();
    EXPECT_EQ(c.Left ? c.At.X - r.Width() : c.At.X, r.Left) << c.At.X << "," << c.At.Y;
    EXPECT_EQ(c.Up ? c.At.Y - r.Height() : c.At.Y, r.Top) << c.At.X << "," << c.At.Y;
    EXPECT_EQ(r, FakePeer(harness.Menu).Bounds);
    // Both items fit, one under the other, inside the menu.
    EXPECT_TRUE(harness.Menu.ItemRect(0).Bottom <= harness.Menu.ItemRect(1).Top);
    EXPECT_TRUE(harness.Menu.ItemRect(1).Bottom <= r.Height());
    EXPECT_GE(r.Width(), FakeWidgets().TextWidth({}, "Первый пункт"));
  }
}

TEST(PopupMenu, TellsAssistiveTechnologyItsItemsAndTheHighlightedOne) {
  TMenuHarness harness;
  EXPECT_EQ(TAccessibleRole::PopupMenu, harness.Menu.AccessibleRole());
  ASSERT_EQ(2, harness.Menu.AccessibleItemCount());
  harness.Run([](TPopupMenu& menu) {
    menu.KeyDown(Key(TKey::Up));
    const TAccessibleItem first = menu.AccessibleItem(0), second = menu.AccessibleItem(1);
    EXPECT_EQ(TAccessibleRole::MenuItem, first.Role);
    EXPECT_EQ("Первый пункт", first.Name);
    EXPECT_FALSE(first.State & asFocused);
    EXPECT_TRUE(second.State & asFocused);
    EXPECT_TRUE(second.State & asSelected);
    ASSERT_FALSE(FakePeer(menu).AccessibleEvents.empty());
    EXPECT_EQ("focus 1", FakePeer(menu).AccessibleEvents.back());
    menu.KeyDown(Key(TKey::Escape));
  });
}

// A separator (between two groups: first | second, third) is no item: the keys and the pointer
// pass it over, it is drawn as a line, and screen readers are told of the three items only.
TEST(PopupMenu, ASeparatorIsPassedOverAndNotAnItem) {
  struct TCase {
    const char* Name;
    std::vector<TKey> Keys;
    std::vector<std::string> Ran;
  };
  const TCase cases[] = {
      {"Down, Down passes the line", {TKey::Down, TKey::Down, TKey::Return}, {"second"}},
      {"Up from the second passes it back", {TKey::Down, TKey::Down, TKey::Up, TKey::Return}, {"first"}},
      {"Up from nothing: the last", {TKey::Up, TKey::Return}, {"third"}},
      {"Down round from the last", {TKey::End, TKey::Down, TKey::Return}, {"first"}},
  };
  for (const TCase& c : cases) {
    TMenuHarness harness;
    harness.Menu.Clear();
    harness.Menu.AddItem("Первый пункт", [&] { harness.Ran.push_back("first"); });
    harness.Menu.AddSeparator();
    harness.Menu.AddItem("Второй пункт", [&] { harness.Ran.push_back("second"); });
    harness.Menu.AddItem("Третий пункт", [&] { harness.Ran.push_back("third"); });
    ASSERT_EQ(4, harness.Menu.ItemCount());
    EXPECT_TRUE(harness.Menu.IsSeparator(1));
    harness.Run([&](TPopupMenu& menu) {
      for (TKey key : c.Keys) {
        menu.KeyDown(Key(key));
        EXPECT_NE(1, menu.Highlighted()) << c.Name;
      }
    });
    EXPECT_EQ(c.Ran, harness.Ran) << c.Name;
  }

  TMenuHarness harness;
  harness.Menu.Clear();
  harness.Menu.AddItem("Первый пункт", [&] { harness.Ran.push_back("first"); });
  harness.Menu.AddSeparator();
  harness.Menu.AddItem("Второй пункт", [&] { harness.Ran.push_back("second"); });
  harness.Run([&](TPopupMenu& menu) {
    // The line is thinner than an item, and under the pointer it highlights and chooses nothing.
    EXPECT_LT(menu.ItemRect(1).Height(), menu.ItemRect(0).Height());
    EXPECT_EQ(menu.ItemRect(0).Bottom, menu.ItemRect(1).Top);
    EXPECT_EQ(menu.ItemRect(1).Bottom, menu.ItemRect(2).Top);
    EXPECT_LE(menu.ItemRect(2).Bottom, menu.Height());
    const TPoint line = Centre(menu.ItemRect(1));
    EXPECT_EQ(-1, menu.ItemAt(line));
    menu.MouseMove(Mouse(line, TMouseButton::None));
    EXPECT_EQ(-1, menu.Highlighted());
    menu.MouseUp(Mouse(line, TMouseButton::Left));
    EXPECT_TRUE(menu.Visible());
    // Screen readers hear of the second item as the second.
    menu.KeyDown(Key(TKey::End));
    EXPECT_EQ("focus 1", FakePeer(menu).AccessibleEvents.back());
    menu.KeyDown(Key(TKey::Escape));
  });
  EXPECT_TRUE(harness.Ran.empty());
  ASSERT_EQ(2, harness.Menu.AccessibleItemCount());
  EXPECT_EQ("Первый пункт", harness.Menu.AccessibleItem(0).Name);
  EXPECT_EQ("Второй пункт", harness.Menu.AccessibleItem(1).Name);
}

TEST(PopupMenu, IsAPopupThatTakesTheKeyboardAndStartsHidden) {
  const std::size_t before = FakeWidgets().Styles.size();
  TPopupMenu menu(nullptr);
  ASSERT_EQ(before + 1, FakeWidgets().Styles.size());
  EXPECT_TRUE(FakeWidgets().Styles.back().Popup);
  EXPECT_TRUE(FakeWidgets().Styles.back().Menu);
  EXPECT_FALSE(menu.Visible());
}

namespace {

// A dialog with a text field, OK and Cancel, as a program sets one up.
struct TDialogHarness {
  TModalForm Form{nullptr};
  TEdit* Field = new TEdit(&Form);
  TBitBtn* Ok = new TBitBtn(&Form);
  TBitBtn* Cancel = new TBitBtn(&Form);
  int OkClicks = 0;

  TDialogHarness() {
    for (TControl* control : std::initializer_list<TControl*>{Field, Ok, Cancel}) control->SetParent(&Form);
    Field->SetTabOrder(0);
    Ok->SetTabOrder(1);
    Cancel->SetTabOrder(2);
    Ok->OnClick = [this] {
      ++OkClicks;
      Form.SetModalResult(TModalResult::Ok);
    };
    Cancel->OnClick = [this] { Form.SetModalResult(TModalResult::Cancel); };
    Form.SetDefaultButton(Ok);
    Form.SetCancelButton(Cancel);
  }
  ~TDialogHarness() { FakeWidgets().OnRunModal = nullptr; }

  TModalResult Run(const std::function<void()>& user) {
    FakeWidgets().OnRunModal = [&](TControl& window) {
      EXPECT_EQ(&Form, &window);
      EXPECT_TRUE(FakePeer(Form).Visible);
      user();
    };
    return Form.ShowModal();
  }
};

}  // namespace

TEST(ModalForm, ReturnEnterAndEscapeClickTheDefaultAndCancelButtons) {
  struct TCase {
    const char* Name;
    TKeyEvent Key;
    TModalResult Result;
  };
  const TCase cases[] = {
      {"Return", Key(TKey::Return), TModalResult::Ok},
      {"keypad Enter", Key(TKey::Enter), TModalResult::Ok},
      {"Escape", Key(TKey::Escape), TModalResult::Cancel},
  };
  for (const TCase& c : cases) {
    TDialogHarness dialog;
    // Keys the field does not take reach the window, as the backends pass them on.
    EXPECT_EQ(c.Result, dialog.Run([&] { EXPECT_TRUE(dialog.Form.KeyDown(c.Key)); })) << c.Name;
    EXPECT_FALSE(dialog.Form.Visible()) << c.Name;
    EXPECT_FALSE(FakePeer(dialog.Form).Visible) << c.Name;
  }
  TDialogHarness dialog;
  // An auto-repeated Return does not click again, and other keys are not the window's.
  EXPECT_EQ(TModalResult::Cancel, dialog.Run([&] {
              EXPECT_TRUE(dialog.Form.KeyDown({TKey::Return, "", ssNone, true}));
              EXPECT_FALSE(dialog.Form.KeyDown(Key(TKey::Tab)));
              EXPECT_FALSE(dialog.Form.KeyDown(Key(TKey::Other)));
              dialog.Form.KeyDown(Key(TKey::Escape));
            }));
  EXPECT_EQ(0, dialog.OkClicks);
}

TEST(ModalForm, ClosingTheWindowCancelsAndAResultEndsTheRun) {
  TDialogHarness dialog;
  EXPECT_EQ(TModalResult::Cancel, dialog.Run([&] { FakePeer(dialog.Form).Events->WindowClosed(); }));
  // A result set while it runs hides the window: the run ends with it.
  EXPECT_EQ(TModalResult::Ok, dialog.Run([&] {
              dialog.Ok->Click();
              EXPECT_FALSE(FakePeer(dialog.Form).Visible);
            }));
  // A handler that leaves the result unset keeps the window open.
  dialog.Ok->OnClick = [] {};
  EXPECT_EQ(TModalResult::Cancel, dialog.Run([&] {
              dialog.Form.KeyDown(Key(TKey::Return));
              EXPECT_TRUE(dialog.Form.Visible());
              FakePeer(dialog.Form).Events->WindowClosed();
            }));
}

TEST(ModalForm, IsADialogWindow) {
  const std::size_t before = FakeWidgets().Styles.size();
  TModalForm form(nullptr);
  ASSERT_EQ(before + 1, FakeWidgets().Styles.size());
  EXPECT_TRUE(FakeWidgets().Styles.back().TopLevel);
  EXPECT_TRUE(FakeWidgets().Styles.back().Dialog);
  EXPECT_FALSE(form.Visible());
  EXPECT_EQ(TAccessibleRole::Dialog, form.AccessibleRole());
}

// A screen reader says which button Return presses.
TEST(ModalForm, TheDefaultButtonIsTheAccessibleDefault) {
  TDialogHarness dialog;
  EXPECT_TRUE(dialog.Ok->AccessibleState() & asDefault);
  EXPECT_FALSE(dialog.Cancel->AccessibleState() & asDefault);
  dialog.Form.SetDefaultButton(dialog.Cancel);
  EXPECT_FALSE(dialog.Ok->AccessibleState() & asDefault);
  EXPECT_TRUE(dialog.Cancel->AccessibleState() & asDefault);
}

TEST(Edit, KeepsItsTextInTheNativeFieldAndSelectsAllOfIt) {
  const std::size_t before = FakeWidgets().Styles.size();
  TEdit field(nullptr);
  ASSERT_EQ(before + 1, FakeWidgets().Styles.size());
  EXPECT_TRUE(FakeWidgets().Styles.back().TextEntry);
  EXPECT_TRUE(FakeWidgets().Styles.back().Focusable);
  field.SetText("1,5");
  EXPECT_EQ("1,5", FakePeer(field).EditText);
  FakePeer(field).Type("2");
  EXPECT_EQ("1,52", field.Text());
  field.SelectAll();
  FakePeer(field).Type("-0,5");
  EXPECT_EQ("-0,5", field.Text());
  EXPECT_EQ(TAccessibleRole::EditableText, field.AccessibleRole());
  EXPECT_EQ("-0,5", field.AccessibleValue());
}
