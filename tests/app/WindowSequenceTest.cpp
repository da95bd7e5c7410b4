// The window as a user meets it: sequences of clicks, keys, minimise and restore, and the help
// page there and back, each checked for the create button's state, how many times it acted and
// which control has the keyboard focus.
#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QTest>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "app/Unit1.h"
#include "platform/gui/Application.h"
#include "tests/app/QtTimersDue.h"
#include "tests/app/QtWindowAccess.h"

namespace {

class TWindowUser {
 public:
  TWindowUser() {
    // No word processor can be found, so each action of the create button shows the dialog once.
    FOldPath = std::getenv("PATH");
    setenv("PATH", "/nonexistent", 1);
    Application().SetBoxInterceptor([this](const TBoxRequest& box) {
      if (box.Text.starts_with("Не могу запустить MS Word\n")) ++Actions;
    });
    Form.Show();
    QtWidget(Form)->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(QtWidget(Form), 60000));
  }
  ~TWindowUser() {
    Application().SetBoxInterceptor(nullptr);
    setenv("PATH", FOldPath.c_str(), 1);
  }

  void ClickRow(int row) {
    TRankListWidget& list = ListWidget(Form);
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(list.item(row)).center());
  }
  // An action that needs the default printer goes on once its name has come, and ends before the next.
  void Click(TControl* control) {
    QTest::mouseClick(QtWidget(*control), Qt::LeftButton);
    EXPECT_TRUE(WindowSettled(Form));
  }
  // Keys go where the focus is, as they do from a keyboard. A key's release reaches the control
  // a little later (a repeat is told from a real release by waiting for its press).
  void Key(Qt::Key key) {
    QTest::keyClick(QApplication::focusWidget(), key);
    RunTimersDueWithin(ReleaseWait);
    EXPECT_TRUE(WindowSettled(Form));
  }
  // What the keyboard sends while a key is held: one press, repeats, one release.
  void Hold(Qt::Key key, const char* text) {
    QWidget* target = QApplication::focusWidget();
    QTest::sendKeyEvent(QTest::Press, target, key, text, Qt::NoModifier);
    for (int i = 0; i < 15; ++i) {
      QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier, text, true);
      QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, text, true);
      QApplication::sendEvent(target, &up);
      QApplication::sendEvent(target, &down);
    }
    QTest::sendKeyEvent(QTest::Release, target, key, text, Qt::NoModifier);
    RunTimersDueWithin(ReleaseWait);
    EXPECT_TRUE(WindowSettled(Form));
  }
  void MinimiseAndRestore() {
    QWidget* window = QtWidget(Form);
    window->showMinimized();
    RunTimersDueWithin(20);
    window->showNormal();
    window->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(window, 60000));
  }

  // The name of the layer's control that has the focus, or "" for none.
  std::string FocusedName() const {
    for (QWidget* widget = QApplication::focusWidget(); widget; widget = widget->parentWidget())
      for (const TComponent* component : Form.Components())
        if (auto* control = dynamic_cast<const TControl*>(component); control && QtWidget(*control) == widget)
          return control->Name();
    return "";
  }

  TForm1 Form{nullptr};
  int Actions = 0;

 private:
  static constexpr int ReleaseWait = 100;
  std::string FOldPath;
};

struct TSequence {
  const char* Name;
  std::function<void(TWindowUser&)> Steps;
  bool CreateEnabled;
  int Actions;
  const char* Focused;
};

TEST(WindowSequences, KeepStateActOncePerPressAndMoveTheFocusWithThePage) {
  const TSequence sequences[] = {
      {"start", [](TWindowUser&) {}, false, 0, "RzRankListBox1"},
      {"minimise and restore after a click",
       [](TWindowUser& u) {
         u.ClickRow(5);
         u.MinimiseAndRestore();
         u.Click(u.Form.RzBitBtn1);
       },
       true, 1, "RzBitBtn1"},
      {"help and back by mouse",
       [](TWindowUser& u) {
         u.ClickRow(5);
         u.Click(u.Form.RzBitBtn2);
         EXPECT_EQ("RzBitBtn3", u.FocusedName());
         u.Form.TimerPanel_IN->Tick();
         u.Click(u.Form.RzBitBtn3);
         u.Form.TimerPanel_OUT->Tick();
       },
       true, 0, "RzBitBtn2"},
      {"help and back by keyboard",
       [](TWindowUser& u) {
         u.Key(Qt::Key_Down);  // the list has the focus from the start
         u.Key(Qt::Key_Tab);
         u.Key(Qt::Key_Tab);
         EXPECT_EQ("RzBitBtn2", u.FocusedName());
         u.Key(Qt::Key_Return);
         EXPECT_EQ("RzBitBtn3", u.FocusedName());
         u.Form.TimerPanel_IN->Tick();
         u.Key(Qt::Key_Space);
         u.Form.TimerPanel_OUT->Tick();
       },
       true, 0, "RzBitBtn2"},
      {"create button held down by Enter, then by Space",
       [](TWindowUser& u) {
         u.ClickRow(5);
         u.Key(Qt::Key_Tab);
         u.Hold(Qt::Key_Return, "\r");
         u.Hold(Qt::Key_Space, " ");
       },
       true, 2, "RzBitBtn1"},
  };
  for (const TSequence& sequence : sequences) {
    SCOPED_TRACE(sequence.Name);
    TWindowUser user;
    sequence.Steps(user);
    EXPECT_EQ(sequence.CreateEnabled, user.Form.RzBitBtn1->Enabled());
    EXPECT_EQ(sequence.Actions, user.Actions);
    EXPECT_EQ(sequence.Focused, user.FocusedName());
  }
}

}  // namespace
