// The article list's menu that features share, on the fake widget set: each feature's items in its
// section, a separator only between sections, keys that pass it, items enabled by handle whatever
// came above them, what runs as it opens, and what goes with a feature.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/ListMenu.h"
#include "platform/gui/PopupMenu.h"
#include "platform/gui/RankListBox.h"
#include "tests/gui/FakeWidgetSet.h"

namespace {

// Only the key differs between presses: the text is empty, the shift state ssNone and the last
// field false, so the menu's keyboard handling sees nothing but the key.
TKeyEvent Key(TKey key) { return {key, "", ssNone, false}; }

// A feature that adds to the menu.
struct TFeature : TComponent {
  // Has no owner. The menu groups items and opening callbacks by the feature passed in, so
  // PrintFit and Fill count as two features with separate sections.
  TFeature() : TComponent(nullptr) {}
  std::string ClassName() const override { return "TFeature"; }
};

class ListMenu : public testing::Test {
 protected:
  TRankListBox List{nullptr};
  std::string Code = "KT5110";
  // Declared after List and Code, so both exist when the menu is built from them. Building the
  // menu sets List's OnContextMenu, which OpenAndPress relies on.
  TListMenu Menu{nullptr, List, Code};
  TFeature PrintFit;
  TFeature Fill;
  std::vector<std::string> Ran;
  // Holds the handle AddItem returns for the test sheet item, -1 until SetUp. Later tests use it
  // to reach that item after other items have shifted it.
  int TestSheet = -1;

  void SetUp() override {
    TestSheet = Menu.AddItem(PrintFit, TListMenuSection::PrintFit, "Пробный лист на обычной бумаге",
                             [this] { Ran.push_back("test sheet"); });
    Menu.AddItem(PrintFit, TListMenuSection::PrintFit, "Поправка печати…", [this] { Ran.push_back("correction"); });
  }
  // The hook set in OpenAndPress refers to this fixture and to the keys it was given, so it is
  // cleared before they go.
  void TearDown() override { FakeWidgets().OnRunModal = nullptr; }

  void AddFill() {
    Menu.AddItem(Fill, TListMenuSection::Fill, "Заполнить этикетки…", [this] { Ran.push_back("fill"); });
  }
  // Separators come out as "----", so an expected list shows exactly where a line falls.
  std::vector<std::string> Captions() const {
    std::vector<std::string> captions;
    for (int i = 0; i < Menu.Menu().ItemCount(); ++i)
      captions.push_back(Menu.Menu().IsSeparator(i) ? "----" : Menu.Menu().ItemCaption(i));
    return captions;
  }
  // Opens the menu from the list and presses `keys` in it.
  void OpenAndPress(const std::vector<TKey>& keys) {
    // The fake widget set calls this hook when the menu runs modally. The keys are pressed inside
    // that call, so the chosen item runs before OnContextMenu returns.
    FakeWidgets().OnRunModal = [&](TControl& window) {
      ASSERT_EQ(&window, &Menu.Menu());
      for (TKey key : keys) Menu.Menu().KeyDown(Key(key));
    };
    // Opening goes through the handler the menu set on the list, not through the menu directly;
    // the point passed is arbitrary.
    ASSERT_TRUE(List.OnContextMenu);
    List.OnContextMenu({300, 200});
  }
};

}  // namespace

// The trace: the first Down highlights index 0, the second index 1, and Return runs "correction".
// The menu's accessible name carries the article code given to the constructor.
TEST_F(ListMenu, PrintFitAloneHasItsTwoItemsAndNoLine) {
  EXPECT_EQ(Captions(), (std::vector<std::string>{"Пробный лист на обычной бумаге", "Поправка печати…"}));
  OpenAndPress({TKey::Down, TKey::Down, TKey::Return});
  EXPECT_EQ(Ran, std::vector<std::string>{"correction"});
  EXPECT_EQ(Menu.Menu().AccessibleName(), "Артикул KT5110");
}

// Fill's section comes first even though it was added after PrintFit. Its separator is item 1 but
// is not exposed to accessibility, so there are 3 accessible items, and accessible item 1 is the
// test sheet.
TEST_F(ListMenu, AFeatureAboveComesFirstWithALineBeforePrintFitsItems) {
  AddFill();
  EXPECT_EQ(Captions(), (std::vector<std::string>{"Заполнить этикетки…", "----", "Пробный лист на обычной бумаге",
                                                  "Поправка печати…"}));
  ASSERT_EQ(Menu.Menu().AccessibleItemCount(), 3);
  EXPECT_EQ(Menu.Menu().AccessibleItem(1).Name, "Пробный лист на обычной бумаге");

  struct TCase {
    std::vector<TKey> Keys;
    const char* Chosen;
  };
  // One Down lands on index 0. Two Downs skip the separator at 1 and land on 2. Three reach 3. End
  // goes to 3, Up to 2, and the next Up skips 1 and lands on 0.
  const std::vector<TCase> cases{{{TKey::Down, TKey::Return}, "fill"},
                                 {{TKey::Down, TKey::Down, TKey::Return}, "test sheet"},
                                 {{TKey::Down, TKey::Down, TKey::Down, TKey::Return}, "correction"},
                                 {{TKey::End, TKey::Up, TKey::Up, TKey::Return}, "fill"}};
  for (const TCase& c : cases) {
    // Ran collects across openings, so it is emptied before each case.
    Ran.clear();
    OpenAndPress(c.Keys);
    EXPECT_EQ(Ran, std::vector<std::string>{c.Chosen});
  }
}

TEST_F(ListMenu, AnItemIsEnabledByItsHandleWhateverWasAddedAboveIt) {
  Menu.SetItemEnabled(TestSheet, false);
  EXPECT_FALSE(Menu.Menu().ItemEnabled(0));
  // The items are laid out again: 0 is Fill, 1 the separator, 2 the test sheet, 3 the correction.
  AddFill();
  // Laid out again, it keeps its state in its new place, and the handle follows it there.
  EXPECT_TRUE(Menu.Menu().ItemEnabled(0));
  EXPECT_FALSE(Menu.Menu().ItemEnabled(2));
  EXPECT_TRUE(Menu.Menu().ItemEnabled(3));
  Menu.SetItemEnabled(TestSheet, true);
  EXPECT_TRUE(Menu.Menu().ItemEnabled(2));
}

// Opening callbacks run in the order they were added and before the menu shows. Escape closes the
// menu without running any item.
TEST_F(ListMenu, EachFeatureHearsTheMenuOpenAndTakesItsItemsWhenItGoes) {
  std::vector<std::string> opened;
  Menu.AddOpening(PrintFit, [&] {
    opened.push_back("print-fit");
    EXPECT_FALSE(Menu.Menu().Visible()) << "before it shows";
  });
  Menu.AddOpening(Fill, [&] { opened.push_back("fill"); });
  AddFill();
  OpenAndPress({TKey::Escape});
  EXPECT_EQ(opened, (std::vector<std::string>{"print-fit", "fill"}));

  // Removing PrintFit takes its items, its opening callback and the separator, which no longer has
  // two sections to divide.
  Menu.Remove(PrintFit);
  EXPECT_EQ(Captions(), std::vector<std::string>{"Заполнить этикетки…"});
  opened.clear();
  OpenAndPress({TKey::Down, TKey::Return});
  EXPECT_EQ(opened, std::vector<std::string>{"fill"});
  EXPECT_EQ(Ran, std::vector<std::string>{"fill"});
}

// While the menu exists the list's handler is set. After it is destroyed the handler is empty, so
// a later right click cannot reach a destroyed menu.
TEST(ListMenuOwnership, GivesTheListsContextMenuBackWhenItGoes) {
  TRankListBox list(nullptr);
  const std::string code = "KT5101";
  {
    TListMenu menu(nullptr, list, code);
    EXPECT_TRUE(list.OnContextMenu);
  }
  EXPECT_FALSE(list.OnContextMenu);
}
