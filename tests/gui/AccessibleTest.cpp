// What the shared controls tell assistive technology: roles, names and states by kind, the
// reading order and what stays out of the tree, and the list's announcements per gesture.
#include <gtest/gtest.h>

#include <algorithm>

#include "FakeWidgetSet.h"
#include "platform/gui/BitBtn.h"
#include "platform/gui/Edit.h"
#include "platform/gui/Form.h"
#include "platform/gui/HintWindow.h"
#include "platform/gui/Image.h"
#include "platform/gui/Label.h"
#include "platform/gui/Line.h"
#include "platform/gui/LinkLabel.h"
#include "platform/gui/Panel.h"
#include "platform/gui/PopupMenu.h"
#include "platform/gui/RankListBox.h"
#include "platform/gui/Shape.h"
#include "platform/shell/ShellOpen.h"

namespace {

template <typename T>
T* Make(TWinControl* parent, int left, int top, int width = 20, int height = 10) {
  auto* control = new T(parent);
  control->SetParent(parent);
  control->SetBounds(left, top, width, height);
  return control;
}

TKeyEvent Key(TKey key, const char* text = "", unsigned shift = ssNone) {
  TKeyEvent event;
  event.Key = key;
  event.Text = text;
  event.Shift = shift;
  return event;
}

}  // namespace

TEST(AccessibleTree, KindsGiveRolesCaptionsGiveNamesAndDecorationsStayOut) {
  TForm form(nullptr);
  form.SetCaption("Окно ");
  auto* page = Make<TPanel>(&form, 0, 0);
  page->SetBounds(0, 0, 200, 200);
  page->SetAccessibleName("Страница");
  Make<TShape>(page, 0, 0);
  Make<TLine>(page, 0, 0);
  // Created out of reading order: the tree reads top to bottom, then left to right.
  auto* button = Make<TBitBtn>(page, 100, 50);
  button->SetCaption("Нажми");
  button->SetEnabled(false);
  auto* link = Make<TURLLabel>(page, 10, 50);
  link->SetCaption("https://example.com");
  auto* label = Make<TLabel>(page, 10, 30);
  label->SetCaption("Текст ");
  auto* logo = Make<TImage>(page, 10, 0);
  logo->SetAccessibleName("Логотип");
  auto* effect = Make<TImage>(&form, 0, 300);
  effect->SetAccessibleRole(TAccessibleRole::Hidden);
  auto* hiddenPage = Make<TPanel>(&form, 0, 200);
  hiddenPage->Hide();
  form.Show();
  button->SetFocus();

  EXPECT_EQ(
      "window \"Окно \"\n"
      "  grouping \"Страница\"\n"
      "    graphic \"Логотип\"\n"
      "    static text \"Текст \"\n"
      "    link \"https://example.com\" [focusable linked]\n"
      "    push button \"Нажми\" [unavailable focusable focused]\n",
      AccessibleTreeText(form));
  EXPECT_EQ("Нажать", button->AccessibleAction());
  EXPECT_EQ("Открыть", link->AccessibleAction());
  EXPECT_EQ("", label->AccessibleAction());

  // A name set by the program wins over the caption; the disabled parent disables the child.
  button->SetAccessibleName("Другое имя");
  button->SetEnabled(true);
  page->SetEnabled(false);
  EXPECT_EQ("Другое имя", button->AccessibleName());
  EXPECT_TRUE(button->AccessibleState() & asUnavailable);
  page->Hide();
  EXPECT_TRUE(link->AccessibleState() & asInvisible);
  EXPECT_EQ("window \"Окно \"\n", AccessibleTreeText(form));
}

// A label beside its field starts a little lower than the field and is still read first; a
// control that only overlaps the line's height is a line of its own.
TEST(AccessibleTree, ALabelAndItsFieldAreOneLine) {
  TForm form(nullptr);
  form.SetCaption("Окно");
  auto* field = Make<TEdit>(&form, 150, 14, 80, 23);
  field->SetAccessibleName("Поле");
  auto* label = Make<TLabel>(&form, 12, 18, 130, 16);
  label->SetCaption("Подпись");
  auto* tall = Make<TImage>(&form, 250, 0, 40, 100);
  tall->SetAccessibleName("Высокая");
  auto* below = Make<TLabel>(&form, 0, 40, 100, 16);
  below->SetCaption("Ниже");
  form.Show();
  EXPECT_EQ(
      "window \"Окно\"\n"
      "  graphic \"Высокая\"\n"
      "  static text \"Подпись\"\n"
      "  editable text \"Поле\" [focusable]\n"
      "  static text \"Ниже\"\n",
      AccessibleTreeText(form));
}

// What reads the name from the native side (a window's text, a native field's own object) is
// handed it again whenever it may have changed; a name the program set stays.
TEST(AccessibleTree, ThePeerIsHandedTheNameOnEachChange) {
  TForm form(nullptr);
  auto* label = Make<TLabel>(&form, 0, 0);
  auto* button = Make<TBitBtn>(&form, 0, 20);
  auto* hint = new THintWindow(&form);
  auto* field = Make<TEdit>(&form, 0, 40);
  form.SetCaption("Окно");
  label->SetCaption("Текст");
  button->SetCaption("Кнопка");
  hint->SetCaption("Подсказка");
  field->SetAccessibleName("Поле");
  EXPECT_EQ("Окно", FakePeer(form).AccessibleName);
  EXPECT_EQ("Текст", FakePeer(*label).AccessibleName);
  EXPECT_EQ("Кнопка", FakePeer(*button).AccessibleName);
  EXPECT_EQ("Подсказка", FakePeer(*hint).AccessibleName);
  EXPECT_EQ("Поле", FakePeer(*field).AccessibleName);
  hint->SetCaption("Другая");
  EXPECT_EQ("Другая", FakePeer(*hint).AccessibleName);
  button->SetAccessibleName("Имя");
  button->SetCaption("Новая");
  EXPECT_EQ("Имя", FakePeer(*button).AccessibleName);
}

// A control named by another (a list by its header) takes that one's name, and its changes, unless
// it has its own; a field described by its error line has the line's text as its description
// while the line shows, and the line announces itself each time it shows.
TEST(AccessibleTree, LabelNamesAndAShownErrorLineDescribes) {
  TForm form(nullptr);
  form.SetCaption("Окно");
  auto* header = Make<TLabel>(&form, 0, 0, 100, 16);
  header->SetCaption("Артикул   Размеры");
  auto* list = Make<TRankListBox>(&form, 0, 20, 100, 50);
  list->SetAccessibleLabel(header);
  auto* field = Make<TEdit>(&form, 0, 80, 80, 23);
  field->SetAccessibleName("Сдвиг");
  auto* error = Make<TLabel>(&form, 0, 110, 200, 16);
  error->SetAccessibleRole(TAccessibleRole::Alert);
  error->SetCaption("Введите число");
  error->Hide();
  field->SetAccessibleDescriber(error);
  form.Show();

  EXPECT_EQ(header, list->AccessibleLabel());
  EXPECT_EQ("Артикул   Размеры", list->AccessibleName());
  EXPECT_EQ("Артикул   Размеры", FakePeer(*list).AccessibleName);
  EXPECT_EQ("", field->AccessibleDescription());

  struct TStep {
    const char* Name;
    bool Shown;
    std::string Description;
    std::vector<std::string> FieldEvents, ErrorEvents;
  };
  const TStep steps[] = {
      {"the line shows", true, "Введите число", {"description"}, {"alert"}},
      {"shown again after a hide", true, "Введите число", {"description"}, {"alert"}},
      {"the line goes", false, "", {"description"}, {}},
  };
  for (const TStep& step : steps) {
    FakePeer(*field).AccessibleEvents.clear();
    FakePeer(*error).AccessibleEvents.clear();
    error->Hide();
    error->SetVisible(step.Shown);
    field->AccessibleDescriptionChanged();
    EXPECT_EQ(step.Description, field->AccessibleDescription()) << step.Name;
    EXPECT_EQ(step.Description, FakePeer(*field).AccessibleDescription) << step.Name;
    EXPECT_EQ(step.FieldEvents, FakePeer(*field).AccessibleEvents) << step.Name;
    EXPECT_EQ(step.ErrorEvents, FakePeer(*error).AccessibleEvents) << step.Name;
  }
  error->Show();
  field->AccessibleDescriptionChanged();
  EXPECT_EQ(
      "window \"Окно\"\n"
      "  static text \"Артикул   Размеры\"\n"
      "  list \"Артикул   Размеры\" [focusable]\n"
      "  editable text \"Сдвиг\" description=\"Введите число\" [focusable]\n"
      "  alert \"Введите число\"\n",
      AccessibleTreeText(form));

  // The label's caption changes (a field renamed by the mode it is in): the platform is told the
  // labelled list's new name too.
  header->SetCaption("Артикул");
  EXPECT_EQ("Артикул", FakePeer(*list).AccessibleName);

  list->SetAccessibleName("Своё имя");
  EXPECT_EQ("Своё имя", list->AccessibleName());
}

// A link is a visited link only once the desktop has opened its address.
TEST(AccessibleLink, IsVisitedOnlyOnceOpened) {
  struct TCase {
    const char* Name;
    std::vector<bool> Opens;  // what the desktop answers to each click
    bool Visited;
    std::size_t StateEvents;
  };
  const TCase cases[] = {
      {"never clicked", {}, false, 0},
      {"the desktop failed", {false}, false, 0},
      {"opened", {true}, true, 1},
      {"failed, then opened", {false, true}, true, 1},
      {"opened twice", {true, true}, true, 1},
  };
  for (const TCase& c : cases) {
    TForm form(nullptr);
    auto* link = Make<TURLLabel>(&form, 0, 0);
    link->SetCaption("https://example.com");
    form.Show();
    std::size_t click = 0;
    SetShellOpener([&](const std::string&) { return c.Opens[click]; });
    for (click = 0; click < c.Opens.size(); ++click) link->Click();
    SetShellOpener(nullptr);
    EXPECT_EQ(c.Visited, bool(link->AccessibleState() & asTraversed)) << c.Name;
    EXPECT_TRUE(link->AccessibleState() & asLinked) << c.Name;
    EXPECT_EQ(c.StateEvents, std::size_t(std::count(FakePeer(*link).AccessibleEvents.begin(),
                                                     FakePeer(*link).AccessibleEvents.end(), "state")))
        << c.Name;
  }
}

// The menu announces its opening and its closing, and holds the focus itself until an item is
// highlighted.
TEST(AccessibleMenu, AnnouncesItsStartAndEndAndHoldsTheFocusUntilAnItemIs) {
  TPopupMenu menu(nullptr);
  menu.SetAccessibleName("Меню");
  menu.AddItem("Первый", [] {});
  menu.AddItem("Второй", [] {});
  std::vector<std::string> whileOpen;
  unsigned stateAtStart = 0, stateOnItem = 0;
  FakeWidgets().OnRunModal = [&](TControl&) {
    stateAtStart = menu.AccessibleState();
    whileOpen = FakePeer(menu).AccessibleEvents;
    menu.KeyDown(Key(TKey::Down));
    stateOnItem = menu.AccessibleState();
    menu.KeyDown(Key(TKey::Escape));
  };
  menu.Popup({10, 10});
  FakeWidgets().OnRunModal = nullptr;
  EXPECT_EQ(std::vector<std::string>{"popup-start"}, whileOpen);
  EXPECT_EQ((std::vector<std::string>{"popup-start", "focus 0", "popup-end"}), FakePeer(menu).AccessibleEvents);
  EXPECT_TRUE(stateAtStart & asFocused);
  EXPECT_FALSE(stateOnItem & asFocused);
  EXPECT_TRUE(menu.AccessibleItem(0).State & asFocusable);
  EXPECT_EQ("Меню", menu.AccessibleName());
}

// A screen reader finds each item where it is drawn, past the separators it is not told of.
TEST(AccessibleMenu, PlacesEachItemWhereItIsDrawn) {
  TPopupMenu menu(nullptr);
  menu.AddItem("Первый", [] {});
  menu.AddSeparator();
  menu.AddItem("Второй", [] {});
  ASSERT_EQ(2, menu.AccessibleItemCount());
  EXPECT_EQ(menu.ItemRect(0), menu.AccessibleItemRect(0));
  EXPECT_EQ(menu.ItemRect(2), menu.AccessibleItemRect(1));
  EXPECT_GT(menu.AccessibleItemRect(1).Top, menu.AccessibleItemRect(0).Bottom);
}

TEST(AccessibleTree, ActionsDoWhatAClickDoes) {
  TForm form(nullptr);
  auto* button = Make<TBitBtn>(&form, 0, 0);
  int clicks = 0;
  button->OnClick = [&] { ++clicks; };
  form.Show();
  button->DoAccessibleAction();
  EXPECT_EQ(1, clicks);
  button->SetEnabled(false);
  button->DoAccessibleAction();
  EXPECT_EQ(1, clicks);
}

// The list's entries as items, and what each gesture announces: the focus and the selection
// move with every change of the selected entry, and only with one.
TEST(AccessibleList, AnnouncesFocusAndSelectionOnEachChange) {
  const TKeyEvent down = Key(TKey::Down), up = Key(TKey::Up), end = Key(TKey::End), esc = Key(TKey::Escape);
  const TKeyEvent shiftDown = Key(TKey::Down, "", ssShift), shiftHome = Key(TKey::Home, "", ssShift);
  const TKeyEvent typeM = Key(TKey::Other, "m"), typeQ = Key(TKey::Other, "q"), backspace = Key(TKey::Backspace);
  struct TCase {
    const char* Name;
    std::vector<TKeyEvent> Before;  // not recorded
    std::vector<TKeyEvent> Keys;
    std::vector<std::string> Events;
    bool Focused = true;
    int ClickRow = -1;  // a click on this row instead of keys
  };
  const TCase cases[] = {
      {"first down", {}, {down}, {"focus 0", "selection 0"}},
      {"down", {down}, {down}, {"focus 1", "selection 1"}},
      {"up at the top", {down}, {up}, {}},
      {"end", {down}, {end}, {"focus 3", "selection 3"}},
      {"typing", {}, {typeM}, {"focus 2", "selection 2"}},
      {"typing the selected entry again", {}, {typeM, typeM}, {"focus 2", "selection 2"}},
      {"typing what matches nothing", {down}, {typeQ}, {}},
      {"backspace to the first entry", {end, typeM}, {backspace, backspace}, {"focus 0", "selection 0"}},
      {"shift+down moves the entry", {down}, {shiftDown}, {"reorder", "focus 1", "selection 1"}},
      {"shift+home", {end}, {shiftHome}, {"reorder", "focus 0", "selection 0"}},
      {"shift+down with nothing selected", {}, {shiftDown}, {}},
      {"escape", {down, down}, {esc}, {"selection-remove 1", "focus"}},
      {"escape with nothing selected", {}, {esc}, {}},
      {"unfocused list: no focus event", {}, {down}, {"selection 0"}, false},
      {"click", {}, {}, {"focus 2", "selection 2"}, true, 2},
      {"click on the selected entry", {down, down}, {}, {}, true, 1},
  };
  for (const TCase& c : cases) {
    TForm form(nullptr);
    auto* list = new TRankListBox(&form);
    list->SetParent(&form);
    list->SetBounds(0, 0, 100, 100);
    for (const char* text : {"KT5101", "KT5102", "MX1", "MX2"}) list->AddItem(text);
    form.Show();
    if (c.Focused) list->SetFocus();
    for (const TKeyEvent& key : c.Before) list->Model().KeyDown(key);
    auto& events = FakePeer(*list).AccessibleEvents;
    events.clear();
    for (const TKeyEvent& key : c.Keys) list->Model().KeyDown(key);
    if (c.ClickRow >= 0) {
      TMouseEvent press;
      press.Pos = {5, c.ClickRow * TFakeListPeer::RowHeight + 5};
      press.Button = TMouseButton::Left;
      press.LeftHeld = true;
      list->Model().MouseDown(press);
      TMouseEvent release = press;
      release.LeftHeld = false;
      list->Model().MouseUp(release);
    }
    EXPECT_EQ(c.Events, events) << c.Name;

    // Every entry is an item named by its text; only the selected one is selected, and focused
    // while the list has the focus.
    ASSERT_EQ(4, list->AccessibleItemCount()) << c.Name;
    for (int row = 0; row < 4; ++row) {
      const TAccessibleItem item = list->AccessibleItem(row);
      EXPECT_EQ(list->Items()[row], item.Name) << c.Name;
      const bool selected = row == list->ItemIndex();
      EXPECT_EQ(selected, bool(item.State & asSelected)) << c.Name << " row " << row;
      EXPECT_EQ(selected && c.Focused, bool(item.State & asFocused)) << c.Name << " row " << row;
    }
  }
}

TEST(AccessibleList, AMovedEntryKeepsItsNameAtItsNewRow) {
  TForm form(nullptr);
  auto* list = new TRankListBox(&form);
  list->SetParent(&form);
  for (const char* text : {"KT5101", "KT5102", "KT5103"}) list->AddItem(text);
  form.Show();
  list->SetFocus();
  list->Model().KeyDown(Key(TKey::Down));
  list->Model().KeyDown(Key(TKey::End, "", ssShift));
  EXPECT_EQ("KT5101", list->AccessibleItem(2).Name);
  EXPECT_EQ("KT5102", list->AccessibleItem(0).Name);
  EXPECT_TRUE(list->AccessibleItem(2).State & asFocused);
}
