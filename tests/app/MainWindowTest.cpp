// The main window as its user meets it: layout, start state, and what a click on the list does.
#include <gtest/gtest.h>

#include <QTest>
#include <QWidget>
#include <algorithm>
#include <future>

#include "app/Unit1.h"
#include "platform/gui/Application.h"
#include "platform/gui/WidgetSet.h"
#include "platform/gui/qt/QtPeer.h"
#include "tests/app/QtWindowAccess.h"

namespace {

// Each test gets a freshly built and shown window; the unique_ptr destroys it when the fixture
// goes.
class MainWindow : public testing::Test {
 protected:
  void SetUp() override {
    form = std::make_unique<TForm1>(nullptr);
    form->Show();
  }

  // The row is scrolled into view first; otherwise its rectangle could lie outside the viewport
  // and the click would miss it.
  void ClickRow(int row) {
    TRankListWidget& list = ListWidget(*form);
    list.scrollToItem(list.item(row));
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(list.item(row)).center());
  }

  // Sends the key straight to the list widget, wherever the focus is.
  void Press(Qt::Key key) { QTest::keyClick(&ListWidget(*form), key); }

  // The next widget that Tab would reach.
  static QWidget* NextTabStop(QWidget* widget) {
    // Walks Qt's focus chain, skipping widgets that do not accept Tab focus. If the walk comes
    // back to the start, no other tab stop exists and the widget itself is returned.
    QWidget* next = widget->nextInFocusChain();
    while (next != widget && !(next->focusPolicy() & Qt::TabFocus)) next = next->nextInFocusChain();
    return next;
  }

  std::unique_ptr<TForm1> form;
};

TEST_F(MainWindow, HasTheFixedLayout) {
  EXPECT_EQ("TavreloPrint ", form->Caption());
  QWidget* window = QtWidget(*form);
  EXPECT_EQ(QSize(476, 409), window->size());
  // Equal minimum and maximum sizes make the window impossible to resize; only minimising remains.
  EXPECT_EQ(window->minimumSize(), window->maximumSize());
  EXPECT_FALSE(window->windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_TRUE(window->windowFlags() & Qt::WindowMinimizeButtonHint);
  EXPECT_EQ(TColor(10506243), form->Color());
  EXPECT_EQ(TColor(10506240), form->pMain->Color());

  struct TPlace {
    const char* Name;
    TControl* Parent;
    TRect Bounds;
  };
  // The header's box grows where this platform's font sets its text wider.
  const int headerWidth = std::max(267, WidgetSet().TextWidth(form->RzLabel1->Font(), form->RzLabel1->Caption()));
  EXPECT_LE(9 + headerWidth, 287) << "the header's text ends inside the frame's last line";
  const TPlace places[] = {
      {"pMain", form.get(), Bounds(0, 0, 476, 345)},
      {"Shape1", form->pMain, Bounds(0, 8, 479, 41)},
      {"RzLabel1", form->pMain, Bounds(9, 91, headerWidth, 19)},
      {"RzLine1", form->pMain, Bounds(-6, 80, 304, 20)},
      {"RzLine2", form->pMain, Bounds(-6, 81, 20, 40)},
      {"RzLine5", form->pMain, Bounds(71, 81, 20, 40)},
      {"RzLine4", form->pMain, Bounds(219, 81, 20, 40)},
      {"RzLine3", form->pMain, Bounds(277, 81, 20, 40)},
      {"Image1", form->pMain, Bounds(147, 8, 206, 73)},
      {"RzRankListBox1", form->pMain, Bounds(4, 111, 285, 235)},
      {"RzBitBtn1", form->pMain, Bounds(293, 272, 180, 73)},
      {"RzBitBtn2", form->pMain, Bounds(414, 16, 57, 25)},
  };
  // Each control is looked up by its name, so a renamed, reparenting or moved control fails with
  // that name in the message.
  for (const TPlace& place : places) {
    // The pointer is null when the name is missing or the component is not a control; ASSERT ends
    // the test there.
    auto* control = dynamic_cast<TControl*>(form->FindComponent(place.Name));
    ASSERT_NE(nullptr, control) << place.Name;
    EXPECT_EQ(place.Parent, control->Parent()) << place.Name;
    EXPECT_EQ(place.Bounds, control->BoundsRect()) << place.Name;
  }
  EXPECT_EQ("Артикул        Размеры (мм)          К-во", form->RzLabel1->Caption());
  EXPECT_EQ("Создать шаблон Word", form->RzBitBtn1->Caption());
  EXPECT_EQ("Справка", form->RzBitBtn2->Caption());
  EXPECT_EQ(200, form->Image1->Bitmap().Width());
  EXPECT_EQ(67, form->Image1->Bitmap().Height());
  // Tab order: the list, then the create button, then the help button.
  EXPECT_EQ(QtWidget(*form->RzBitBtn1), NextTabStop(QtWidget(*form->RzRankListBox1)));
  EXPECT_EQ(QtWidget(*form->RzBitBtn2), NextTabStop(QtWidget(*form->RzBitBtn1)));
}

// With no row chosen, the index is -1 and the code is empty, although the list already holds its
// 20 entries.
TEST_F(MainWindow, StartsWithNothingSelectedAndTheCreateButtonDisabled) {
  EXPECT_FALSE(form->RzBitBtn1->Enabled());
  EXPECT_TRUE(form->RzBitBtn2->Enabled());
  EXPECT_EQ(-1, form->RzRankListBox1->ItemIndex());
  EXPECT_EQ("", form->SelectedArticleCode());
  EXPECT_EQ(20u, form->RzRankListBox1->Items().size());
  EXPECT_EQ("KT5101    |    (210,00 x 297,00)    |    1", form->RzRankListBox1->Items().front());
}

// Row n holds code KT51 followed by n + 1 in two digits: row 5 gives KT5106, Down then gives row 6
// (KT5107), and End gives row 19 (KT5120). A second click on the same row keeps the selection
// rather than toggling it.
TEST_F(MainWindow, ClickingAnEntryRecordsItsCodeAndEnablesTheButton) {
  ClickRow(5);
  EXPECT_EQ("KT5106", form->SelectedArticleCode());
  EXPECT_TRUE(form->RzBitBtn1->Enabled());
  ClickRow(5);  // the same entry again
  EXPECT_EQ("KT5106", form->SelectedArticleCode());
  EXPECT_TRUE(form->RzBitBtn1->Enabled());
  Press(Qt::Key_Down);
  EXPECT_EQ("KT5107", form->SelectedArticleCode());
  Press(Qt::Key_End);
  EXPECT_EQ("KT5120", form->SelectedArticleCode());
  ClickRow(0);
  EXPECT_EQ("KT5101", form->SelectedArticleCode());
}

// While the word processor is busy the create button is disabled, so a press is visibly refused;
// it comes back when the work ends, and a list click meanwhile does not bring it back early.
TEST_F(MainWindow, TheCreateButtonIsDisabledWhileTheWordProcessorIsBusy) {
  ClickRow(5);
  ASSERT_TRUE(form->RzBitBtn1->Enabled());
  std::promise<void> release;
  std::shared_future<void> released = release.get_future().share();
  // The background work blocks on the shared future, so the application stays busy until
  // set_value. The future is copied into the lambda, so the wait does not depend on this scope.
  ASSERT_TRUE(Application().RunInBackground([released] { released.wait(); }, [] {}));
  EXPECT_FALSE(form->RzBitBtn1->Enabled());
  // Both the control's own state and the Qt widget behind it are checked, so the two cannot drift
  // apart.
  EXPECT_FALSE(QtWidget(*form->RzBitBtn1)->isEnabled());
  ClickRow(6);
  EXPECT_EQ("KT5107", form->SelectedArticleCode());
  EXPECT_FALSE(form->RzBitBtn1->Enabled());
  release.set_value();
  // qWaitFor runs the event loop while polling for up to 20000 ms, so the completion can be
  // handled on the window thread and re-enable the button.
  EXPECT_TRUE(QTest::qWaitFor([&] { return form->RzBitBtn1->Enabled(); }, 20000));
  EXPECT_TRUE(QtWidget(*form->RzBitBtn1)->isEnabled());
}

TEST_F(MainWindow, TypingHighlightsWithoutChangingTheCodeOrTheButton) {
  // Typing "K" highlights row 0 by keyboard search, but only a click or a move records a code.
  QTest::keyClicks(&ListWidget(*form), "K");
  EXPECT_EQ(0, form->RzRankListBox1->ItemIndex());
  EXPECT_EQ("", form->SelectedArticleCode());
  EXPECT_FALSE(form->RzBitBtn1->Enabled());
  Press(Qt::Key_Escape);
  EXPECT_EQ(-1, form->RzRankListBox1->ItemIndex());
  EXPECT_FALSE(form->RzBitBtn1->Enabled());
}

// Shift+Down moves the index to row 3, while both the recorded code and the selected text stay on
// row 2's KT5103.
TEST_F(MainWindow, ShiftMovesKeepTheCodeOfTheClickedEntry) {
  ClickRow(2);
  QTest::keyClick(&ListWidget(*form), Qt::Key_Down, Qt::ShiftModifier);
  EXPECT_EQ("KT5103", form->SelectedArticleCode());
  EXPECT_EQ(3, form->RzRankListBox1->ItemIndex());
  EXPECT_EQ("KT5103", form->RzRankListBox1->SelectedText().substr(0, 6));
}

// Pressing on row 2 and releasing on row 5 records row 5; the row where the press started does not
// count.
TEST_F(MainWindow, ADragWithoutShiftRecordsTheEntryUnderThePointerAtRelease) {
  TRankListWidget& list = ListWidget(*form);
  const auto centre = [&list](int row) { return list.visualItemRect(list.item(row)).center(); };
  QTest::mousePress(list.viewport(), Qt::LeftButton, {}, centre(2));
  QTest::mouseMove(list.viewport(), centre(5));
  QTest::mouseRelease(list.viewport(), Qt::LeftButton, {}, centre(5));
  EXPECT_EQ("KT5106", form->SelectedArticleCode());
  EXPECT_EQ(5, form->RzRankListBox1->ItemIndex());
  EXPECT_TRUE(form->RzBitBtn1->Enabled());
}

}  // namespace

namespace {

// The reflection sits at top 347, just below pMain, which ends at 345. It is the form's first
// control until Close removes it along with Reflection().
TEST_F(MainWindow, ReflectsTheMainPanelBelowItUntilClosed) {
  auto* picture = dynamic_cast<TControl*>(form->FindComponent("TImageTmirrorpMain"));
  ASSERT_NE(nullptr, picture);
  EXPECT_EQ(Bounds(0, 347, 476, 52), picture->BoundsRect());
  EXPECT_EQ((std::vector<TControl*>{picture, form->pMain, form->pInfo}), form->Controls());
  form->Timer1->Tick();

  form->Close();
  EXPECT_EQ(nullptr, form->FindComponent("TImageTmirrorpMain"));
  EXPECT_EQ(nullptr, form->Reflection());
  form->Timer1->Tick();  // a tick that was already due renders nothing
  EXPECT_EQ((std::vector<TControl*>{form->pMain, form->pInfo}), form->Controls());
}

}  // namespace
