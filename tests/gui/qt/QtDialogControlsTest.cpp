// The menu and the dialog box on Qt with real Qt input: the menu takes the keyboard and the
// pointer while it runs and closes on a press elsewhere; a text field types natively and leaves
// Return and Escape to its dialog, which runs modal until a result hides it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <functional>
#include <string>
#include <vector>

#include "platform/gui/BitBtn.h"
#include "platform/gui/Edit.h"
#include "platform/gui/Form.h"
#include "platform/gui/ModalForm.h"
#include "platform/gui/PopupMenu.h"
#include "platform/gui/qt/QtPeer.h"

namespace {

// A shown window with a menu of two items, recording the chosen ones.
struct TMenuWindow {
  TForm Form{nullptr};
  TPopupMenu* Menu = new TPopupMenu(&Form);
  std::vector<std::string> Chosen;

  TMenuWindow() {
    Form.SetClientSize(200, 100);
    Form.Show();
    Menu->AddItem("Первый", [this] { Chosen.push_back("first"); });
    Menu->AddItem("Второй", [this] { Chosen.push_back("second"); });
  }

  // Opens the menu; `user` acts on its widget once it runs.
  void Popup(const std::function<void(QWidget&)>& user) {
    bool ran = false;
    QTimer::singleShot(0, [&] {
      QWidget* popup = QApplication::activePopupWidget();
      EXPECT_EQ(QtWidget(*Menu), popup);
      if (popup) user(*popup);
      ran = true;
    });
    Menu->Popup(Form.Peer().ClientToScreen({20, 20}));
    EXPECT_TRUE(ran);
    EXPECT_FALSE(QtWidget(*Menu)->isVisible());
  }
};

}  // namespace

TEST(QtPopupMenu, KeysChooseAndEscapeCloses) {
  TMenuWindow window;
  window.Popup([](QWidget& popup) {
    QTest::keyClick(&popup, Qt::Key_Down);
    QTest::keyClick(&popup, Qt::Key_Down);
    QTest::keyClick(&popup, Qt::Key_Return);
  });
  window.Popup([](QWidget& popup) { QTest::keyClick(&popup, Qt::Key_Escape); });
  EXPECT_EQ(std::vector<std::string>{"second"}, window.Chosen);
}

TEST(QtPopupMenu, ThePointerChoosesAndAPressElsewhereCloses) {
  TMenuWindow window;
  window.Popup([&](QWidget& popup) {
    const TRect item = window.Menu->ItemRect(0);
    const QPoint centre((item.Left + item.Right) / 2, (item.Top + item.Bottom) / 2);
    QTest::mouseMove(&popup, centre);
    EXPECT_EQ(0, window.Menu->Highlighted());
    QTest::mouseClick(&popup, Qt::LeftButton, {}, centre);
  });
  window.Popup([](QWidget& popup) { QTest::mouseClick(&popup, Qt::LeftButton, {}, QPoint(-30, -30)); });
  EXPECT_EQ(std::vector<std::string>{"first"}, window.Chosen);
}

namespace {

struct TDialogWindow {
  TModalForm Form{nullptr};
  TEdit* Field = new TEdit(&Form);
  TBitBtn* Ok = new TBitBtn(&Form);
  TBitBtn* Cancel = new TBitBtn(&Form);

  TDialogWindow() {
    Form.SetClientSize(200, 80);
    for (TControl* control : std::initializer_list<TControl*>{Field, Ok, Cancel}) control->SetParent(&Form);
    Field->SetBounds(10, 10, 100, 23);
    Ok->SetBounds(10, 40, 60, 25);
    Cancel->SetBounds(80, 40, 60, 25);
    Field->SetTabOrder(0);
    Ok->SetTabOrder(1);
    Cancel->SetTabOrder(2);
    Ok->OnClick = [this] { Form.SetModalResult(TModalResult::Ok); };
    Cancel->OnClick = [this] { Form.SetModalResult(TModalResult::Cancel); };
    Form.SetDefaultButton(Ok);
    Form.SetCancelButton(Cancel);
    Form.OnShow = [this] {
      Field->SetFocus();
      Field->SelectAll();
    };
    Field->SetText("1,5");
  }

  TModalResult Run(const std::function<void(QLineEdit&)>& user) {
    QTimer::singleShot(0, [&] {
      EXPECT_EQ(QtWidget(Form), QApplication::activeModalWidget());
      auto* edit = qobject_cast<QLineEdit*>(QtWidget(*Field));
      ASSERT_NE(nullptr, edit);
      user(*edit);
    });
    return Form.ShowModal();
  }
};

}  // namespace

TEST(QtDialog, TypingReplacesTheSelectedTextAndReturnAndEscapeReachTheDialog) {
  TDialogWindow dialog;
  EXPECT_EQ(TModalResult::Ok, dialog.Run([](QLineEdit& edit) {
              EXPECT_EQ("1,5", edit.selectedText());
              QTest::keyClicks(&edit, "-0,5");
              QTest::keyClick(&edit, Qt::Key_Return);
            }));
  EXPECT_EQ("-0,5", dialog.Field->Text());
  EXPECT_FALSE(QtWidget(dialog.Form)->isVisible());

  EXPECT_EQ(TModalResult::Cancel, dialog.Run([](QLineEdit& edit) {
              QTest::keyClicks(&edit, "7");
              QTest::keyClick(&edit, Qt::Key_Escape);
            }));
  EXPECT_EQ("7", dialog.Field->Text());

  // Closing the window cancels.
  EXPECT_EQ(TModalResult::Cancel, dialog.Run([&](QLineEdit&) { QtWidget(dialog.Form)->close(); }));
  EXPECT_TRUE(QtWidget(dialog.Form)->windowFlags() & Qt::Dialog);
  EXPECT_EQ(Qt::ApplicationModal, QtWidget(dialog.Form)->windowModality());
}

// Opened over a window, the dialog is transient for that window, not only for the program: window
// managers keep it above its window and centre it there.
TEST(QtDialog, IsTransientForTheWindowItIsOpenedOver) {
  TForm owner(nullptr);
  owner.SetClientSize(200, 100);
  owner.Show();
  QWidget* ownerWidget = QtWidget(owner);
  ownerWidget->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(ownerWidget, 60000));
  TDialogWindow dialog;
  const QWindow* window = QtWidget(dialog.Form)->windowHandle();
  ASSERT_NE(nullptr, window);
  EXPECT_EQ(ownerWidget->windowHandle(), window->transientParent());
}
