// The switch to the help page and back, driven tick by tick, and the support links.
#include <gtest/gtest.h>

#include <QTest>
#include <QWidget>

#include "app/Unit1.h"
#include "tests/app/QtWindowAccess.h"
#include "platform/shell/ShellOpen.h"

namespace {

// Builds and shows a fresh TForm1 for each test, driving its help panel by clicks and by ticking
// its timers by hand.
class HelpPage : public testing::Test {
 protected:
  void SetUp() override {
    form = std::make_unique<TForm1>(nullptr);
    form->Show();
  }
  // Clears any fake shell opener a test installed, so it cannot outlive that test.
  void TearDown() override { SetShellOpener(nullptr); }

  static void Click(TControl* control) { QTest::mouseClick(QtWidget(*control), Qt::LeftButton); }

  // The expected state of the main panel, the help panel and both timers after the step named in
  // After.
  struct TState {
    const char* After;
    bool MainVisible, MainEnabled, InfoVisible;
    TRect InfoBounds;
    TAlign InfoAlign;
    bool InEnabled, OutEnabled;
  };

  void Expect(const TState& s) {
    SCOPED_TRACE(s.After);
    EXPECT_EQ(s.MainVisible, form->pMain->Visible());
    EXPECT_EQ(s.MainEnabled, form->pMain->Enabled());
    EXPECT_EQ(s.InfoVisible, form->pInfo->Visible());
    EXPECT_EQ(s.InfoBounds, form->pInfo->BoundsRect());
    EXPECT_EQ(s.InfoAlign, form->pInfo->Align());
    EXPECT_EQ(s.InEnabled, form->TimerPanel_IN->Enabled());
    EXPECT_EQ(s.OutEnabled, form->TimerPanel_OUT->Enabled());
  }

  std::unique_ptr<TForm1> form;
};

// Design is the help panel's rectangle before its first opening; Whole is the rectangle it keeps
// after that opening.
const TRect Design = Bounds(0, 384, 481, 393);
const TRect Whole = Bounds(0, 0, 476, 409);

TEST_F(HelpPage, SwitchesThereAndBackOnePageAlwaysOnScreen) {
  Expect({"start", true, true, false, Design, TAlign::None, false, false});
  Click(form->RzBitBtn2);
  // The click only starts the switch: the help panel appears over a still-visible but disabled
  // main panel, and the opening timer is armed.
  Expect({"Справка", true, false, true, Design, TAlign::None, true, false});
  EXPECT_EQ(form->pInfo, form->Controls().back());  // on top of the main panel
  form->TimerPanel_IN->Tick();
  // A single opening tick completes the switch, hiding the main panel and aligning the help panel
  // to the client area.
  Expect({"opening tick", false, false, true, Whole, TAlign::Client, false, false});
  Click(form->RzBitBtn3);
  Expect({"Назад", false, false, true, Whole, TAlign::Client, false, true});
  form->TimerPanel_OUT->Tick();
  // Closing restores the main panel and drops the client alignment, but the panel keeps the Whole
  // rectangle.
  Expect({"closing tick", true, true, false, Whole, TAlign::None, false, false});
  // Later openings cover the window at once.
  Click(form->RzBitBtn2);
  Expect({"Справка again", true, false, true, Whole, TAlign::None, true, false});
}

TEST_F(HelpPage, MainPanelIsInertWhileThePageShowsAndUnchangedAfterwards) {
  TRankListWidget& list = ListWidget(*form);
  QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(list.item(3)).center());
  ASSERT_EQ("KT5104", form->SelectedArticleCode());

  // The list is clicked while the main panel is disabled; the clicks must not move the selection.
  Click(form->RzBitBtn2);  // opening: main panel still visible, but disabled
  QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(list.item(7)).center());
  QTest::keyClick(&list, Qt::Key_Down);
  int helpClicks = 0;
  // The disabled help button must not fire even a handler replaced after the switch began.
  form->RzBitBtn2->OnClick = [&] { ++helpClicks; };
  Click(form->RzBitBtn2);
  EXPECT_EQ(0, helpClicks);
  EXPECT_EQ(3, form->RzRankListBox1->ItemIndex());
  form->TimerPanel_IN->Tick();

  Click(form->RzBitBtn3);
  // The second click while the closing timer is armed must not cause a second switch back.
  Click(form->RzBitBtn3);  // twice before the timer fires
  form->TimerPanel_OUT->Tick();
  EXPECT_FALSE(form->TimerPanel_OUT->Enabled());  // so it returns once
  EXPECT_TRUE(form->pMain->Visible());
  EXPECT_FALSE(form->pInfo->Visible());
  EXPECT_EQ(3, form->RzRankListBox1->ItemIndex());
  EXPECT_EQ("KT5104", form->SelectedArticleCode());
  EXPECT_TRUE(form->RzBitBtn1->Enabled());
}

TEST_F(HelpPage, ShowsTheTextsExactly) {
  // Labels are found by their component name; a wrong name would give a null pointer here.
  auto text = [&](const char* name) { return dynamic_cast<TLabel*>(form->FindComponent(name))->Caption(); };
  EXPECT_EQ("Программное обеспечение TavreloPrint предназначено для создания шаблонов ", text("RzLabel2"));
  EXPECT_EQ("2.    Нажмите кнопку \"Создать шаблон Word\".", text("RzLabel9"));
  EXPECT_EQ("ячеек используйте инструменты Microsoft Word \"выделить – копировать – вставить\"",
            text("RzLabel13"));
  EXPECT_EQ("Задать вопрос :", text("RzLabel15"));
  auto* line = dynamic_cast<TLabel*>(form->FindComponent("RzLabel18"));
  EXPECT_EQ(form->pInfo, line->Parent());
  EXPECT_EQ(28, line->Left());
  EXPECT_EQ(312, line->Top());
  EXPECT_EQ(13, line->Height());
  EXPECT_EQ(RGB(255, 255, 255), form->RzURLLabel1->Font().Color);
  EXPECT_TRUE(form->RzURLLabel2->Font().Underline);
  EXPECT_EQ(Qt::PointingHandCursor, QtWidget(*form->RzURLLabel1)->cursor().shape());
}

TEST_F(HelpPage, LinksAskTheDesktopToOpenTheirText) {
  std::vector<std::string> opened;
  SetShellOpener([&](const std::string& address) {
    opened.push_back(address);
    // Returning false stands for a failing desktop; the links must not react to that with anything
    // visible.
    return false;  // a failing desktop shows nothing
  });
  form->RzBitBtn2->Click();
  form->TimerPanel_IN->Tick();
  Click(form->RzURLLabel1);
  Click(form->RzURLLabel2);
  ASSERT_EQ(2u, opened.size());
  EXPECT_EQ(form->RzURLLabel1->Caption(), opened[0]);
  // The mail label's caption is bare, so "mailto:" is added before it is handed to the desktop.
  EXPECT_EQ("mailto:" + form->RzURLLabel2->Caption(), opened[1]);
}

// Only a bare address containing '@' gains "mailto:". An existing scheme, an '@' inside a web
// address and a scheme-less host are all left as they are.
TEST(DesktopAddress, MakesBareMailAddressesMailtoAndLeavesTheRest) {
  const std::pair<const char*, const char*> cases[] = {
      {"support@example.com", "mailto:support@example.com"},
      {"mailto:support@example.com", "mailto:support@example.com"},
      {"https://www.example.com/@team", "https://www.example.com/@team"},
      {"https://www.example.com/tavreloprint", "https://www.example.com/tavreloprint"},
      {"www.example.com", "www.example.com"},
  };
  for (const auto& [text, address] : cases) EXPECT_EQ(address, DesktopAddress(text)) << text;
}

}  // namespace
