// The multi-line field, the check box and the drop-down list on Qt with real Qt input, in a dialog
// run modally: typing gives the field its text, Return a new line, Ctrl+Return the dialog's default
// button; Tab moves the focus on; Space toggles the check box; keys choose in the list. Qt's
// accessibility reads their roles, names from their labels, checks and values; and the open-file
// dialog is Qt's, shown over its window and cancelled.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileDialog>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/gui/Application.h"
#include "platform/gui/ModalForm.h"
#include "platform/gui/qt/QtPeer.h"
#include "tests/support/InputControlsDialog.h"

namespace {

constexpr int Patience = 60000;

// The fill dialog's kind of layout, run modally on Qt.
struct TInputDialog : TInputControlsDialog {
  // Runs the dialog; `user` acts once it is the active modal window with the field focused.
  TModalResult Run(const std::function<void()>& user) {
    QTimer::singleShot(0, [&] {
      EXPECT_EQ(QtWidget(Form), QApplication::activeModalWidget());
      EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == QtWidget(*Memo); }, Patience));
      user();
      // A step that failed leaves the dialog open: end it so the test goes on.
      if (QtWidget(Form)->isVisible()) QTimer::singleShot(0, [&] { Form.SetModalResult(TModalResult::Cancel); });
    });
    return Form.ShowModal();
  }
};

QWidget* Focus() { return QApplication::focusWidget(); }

// Types `text` into `widget` a character at a time, as a keyboard layout that has them would;
// Qt's key helpers know only Latin keys.
void Type(QWidget* widget, const QString& text) {
  for (const QChar c : text) {
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
    QApplication::sendEvent(widget, &release);
  }
}

}  // namespace

TEST(QtMemo, TypesLinesAndLeavesCtrlReturnAndEscapeToTheDialog) {
  TInputDialog dialog;
  QWidget* memo = QtWidget(*dialog.Memo);
  ASSERT_NE(nullptr, qobject_cast<QPlainTextEdit*>(memo));
  EXPECT_EQ(TModalResult::Ok, dialog.Run([&] {
              Type(memo, "Кофе");
              QTest::keyClick(memo, Qt::Key_Return);
              QTest::keyClicks(memo, "{Sort}");
              QTest::keyClick(memo, Qt::Key_Enter);
              QTest::keyClicks(memo, "x");
              EXPECT_TRUE(QtWidget(dialog.Form)->isVisible()) << "Return made a line, it did not close the dialog";
              QTest::keyClick(memo, Qt::Key_Return, Qt::ControlModifier);
            }));
  EXPECT_EQ("Кофе\n{Sort}\nx", dialog.Memo->Text());
  EXPECT_FALSE(dialog.Heard.empty());
  EXPECT_EQ(std::vector<std::string>(dialog.Heard.size(), "text"), dialog.Heard);


  // Ctrl with the keypad's Enter too; Escape cancels. (A dialog shown a second time gets no
  // activation from the offscreen platform, so each runs in a new one.)
  TInputDialog second;
  EXPECT_EQ(TModalResult::Ok, second.Run([&] {
              QTest::keyClicks(QtWidget(*second.Memo), "a");
              QTest::keyClick(QtWidget(*second.Memo), Qt::Key_Enter, Qt::ControlModifier);
            }));
  EXPECT_EQ("a", second.Memo->Text());
  TInputDialog third;
  EXPECT_EQ(TModalResult::Cancel, third.Run([&] { QTest::keyClick(QtWidget(*third.Memo), Qt::Key_Escape); }));
}

// Tab goes through the controls in the dialog's order and types no tab character; Shift+Tab back.
TEST(QtInputControls, TabMovesTheFocusOnThroughTheDialog) {
  TInputDialog dialog;
  std::vector<QWidget*> visited;
  dialog.Run([&] {
    visited.push_back(Focus());
    for (int step = 0; step < 3; ++step) {
      QTest::keyClick(Focus(), Qt::Key_Tab);
      visited.push_back(Focus());
    }
    QTest::keyClick(Focus(), Qt::Key_Backtab, Qt::ShiftModifier);
    visited.push_back(Focus());
  });
  EXPECT_EQ((std::vector<QWidget*>{QtWidget(*dialog.Memo), QtWidget(*dialog.Header), QtWidget(*dialog.Sheet),
                                   QtWidget(*dialog.Ok), QtWidget(*dialog.Sheet)}),
            visited);
  EXPECT_EQ("", dialog.Memo->Text());
}

TEST(QtMemo, TheCaretCountsCodePointsAndInsertionTypesThere) {
  TInputDialog dialog;
  int changes = 0;
  dialog.Memo->OnChange = [&] { ++changes; };
  // A code point outside the basic plane is two of Qt's units.
  dialog.Memo->SetText("\xF0\x9F\x98\x80" "a\nb");
  dialog.Memo->SetCaretPosition(3);
  EXPECT_EQ(3, dialog.Memo->CaretPosition());
  dialog.Memo->InsertAtCaret("{Цена}\n");
  EXPECT_EQ("\xF0\x9F\x98\x80" "a\n{Цена}\nb", dialog.Memo->Text());
  EXPECT_EQ(10, dialog.Memo->CaretPosition());
  EXPECT_EQ(3, qobject_cast<QPlainTextEdit*>(QtWidget(*dialog.Memo))->blockCount());
  EXPECT_EQ(2, changes);
}

TEST(QtCheckBox, SpaceTogglesItAndReturnReachesTheDialog) {
  TInputDialog dialog;
  auto* box = qobject_cast<QCheckBox*>(QtWidget(*dialog.Header));
  ASSERT_NE(nullptr, box);
  EXPECT_EQ("Первая строка — названия столбцов", box->text().toStdString());
  EXPECT_EQ(TModalResult::Ok, dialog.Run([&] {
              QTest::keyClick(Focus(), Qt::Key_Tab);
              EXPECT_EQ(box, Focus());
              QTest::keyClick(box, Qt::Key_Space);
              EXPECT_TRUE(dialog.Header->Checked());
              QTest::keyClick(box, Qt::Key_Space);
              QTest::keyClick(box, Qt::Key_Space);
              QTest::keyClick(box, Qt::Key_Return);
            }));
  EXPECT_TRUE(dialog.Header->Checked());
  EXPECT_EQ((std::vector<std::string>{"click", "click", "click"}), dialog.Heard);

  // The program's change is no click, and a disabled box takes no input.
  dialog.Header->SetChecked(false);
  dialog.Header->SetEnabled(false);
  EXPECT_FALSE(box->isEnabled());
  QTest::mouseClick(box, Qt::LeftButton);
  EXPECT_FALSE(dialog.Header->Checked());
  EXPECT_EQ(3u, dialog.Heard.size());
}

TEST(QtComboBox, KeysChooseAndReturnReachesTheDialogOnceTheListIsClosed) {
  TInputDialog dialog;
  auto* combo = qobject_cast<QComboBox*>(QtWidget(*dialog.Sheet));
  ASSERT_NE(nullptr, combo);
  EXPECT_FALSE(combo->isEditable());
  EXPECT_EQ(3, combo->count());
  EXPECT_EQ(TModalResult::Ok, dialog.Run([&] {
              combo->setFocus();
              QTest::keyClick(combo, Qt::Key_Down);
              EXPECT_EQ(0, dialog.Sheet->ItemIndex());
              QTest::keyClick(combo, Qt::Key_Down);
              EXPECT_EQ("Лист2", dialog.Sheet->Text());
              // Typing the start of an entry chooses it.
              Type(combo, "И");
              EXPECT_EQ("Итоги", dialog.Sheet->Text());
              // Alt+Down opens the list; Up and Return choose in it and close it, the dialog stays.
              QTest::keyClick(combo, Qt::Key_Down, Qt::AltModifier);
              EXPECT_TRUE(QTest::qWaitFor([&] { return combo->view()->isVisible(); }, Patience));
              QTest::keyClick(combo->view(), Qt::Key_Up);
              QTest::keyClick(combo->view(), Qt::Key_Return);
              EXPECT_TRUE(QTest::qWaitFor([&] { return !combo->view()->isVisible(); }, Patience));
              EXPECT_EQ("Лист2", dialog.Sheet->Text());
              EXPECT_TRUE(QtWidget(dialog.Form)->isVisible());
              QTest::keyClick(combo, Qt::Key_Return);
            }));
  EXPECT_EQ((std::vector<std::string>{"sheet Лист1", "sheet Лист2", "sheet Итоги", "sheet Лист2"}), dialog.Heard);

  // New entries at run time; the chosen one stays chosen where it now stands.
  dialog.Sheet->SetItems({"Сводка", "Лист2"});
  EXPECT_EQ(2, combo->count());
  EXPECT_EQ(1, combo->currentIndex());
  EXPECT_EQ("Лист2", combo->currentText().toStdString());
}

TEST(QtInputControls, QtsAccessibilityReadsTheirRolesNamesChecksAndValues) {
  TInputDialog dialog;
  dialog.Memo->SetText("Кофе\n{Сорт}");
  dialog.Sheet->SetItemIndex(1);
  QAccessibleInterface* memo = QAccessible::queryAccessibleInterface(QtWidget(*dialog.Memo));
  QAccessibleInterface* box = QAccessible::queryAccessibleInterface(QtWidget(*dialog.Header));
  QAccessibleInterface* combo = QAccessible::queryAccessibleInterface(QtWidget(*dialog.Sheet));
  ASSERT_TRUE(memo && box && combo);

  EXPECT_EQ(QAccessible::EditableText, memo->role());
  EXPECT_TRUE(memo->state().multiLine);
  EXPECT_TRUE(memo->state().editable);
  EXPECT_EQ("Текст на этикетке", memo->text(QAccessible::Name).toStdString());
  ASSERT_NE(nullptr, memo->textInterface());
  EXPECT_EQ("Кофе\n{Сорт}", memo->textInterface()->text(0, memo->textInterface()->characterCount()).toStdString());

  EXPECT_EQ(QAccessible::CheckBox, box->role());
  EXPECT_EQ("Первая строка — названия столбцов", box->text(QAccessible::Name).toStdString());
  EXPECT_TRUE(box->state().checkable);
  EXPECT_FALSE(box->state().checked);
  dialog.Header->SetChecked(true);
  EXPECT_TRUE(box->state().checked);

  EXPECT_EQ(QAccessible::ComboBox, combo->role());
  EXPECT_EQ("Лист", combo->text(QAccessible::Name).toStdString());
  EXPECT_EQ("Лист2", combo->text(QAccessible::Value).toStdString());
  // Its entries, the chosen one selected; and the label it is labelled by.
  ASSERT_EQ(3, combo->childCount());
  EXPECT_EQ("Итоги", combo->child(2)->text(QAccessible::Name).toStdString());
  EXPECT_TRUE(combo->child(1)->state().selected);
  EXPECT_FALSE(combo->child(0)->state().selected);
  const auto labels = combo->relations(QAccessible::Label);
  ASSERT_EQ(1, labels.size());
  EXPECT_EQ(QtWidget(*dialog.SheetLabel), labels[0].first->object());

  // A label's new text renames what it labels.
  dialog.SheetLabel->SetCaption("Лист книги");
  EXPECT_EQ("Лист книги", combo->text(QAccessible::Name).toStdString());

  dialog.Memo->SetEnabled(false);
  EXPECT_TRUE(memo->state().disabled);
}

// Qt's own dialog, over the window it was opened from, with the title and filters asked for;
// cancelled, it chooses nothing.
TEST(QtOpenFileDialog, ShowsOverItsWindowAndCancelledChoosesNothing) {
  TModalForm owner(nullptr);
  owner.SetClientSize(200, 100);
  owner.Show();
  const TOpenFileRequest request{"Данные для этикеток",
                                 {{"Списки (*.csv *.txt *.tsv *.xlsx *.ods)", {"*.csv", "*.txt", "*.tsv", "*.xlsx", "*.ods"}},
                                  {"Все файлы (*.*)", {"*.*"}}},
                                 QDir::tempPath().toStdString()};
  QFileDialog* seen = nullptr;
  QWidget* parent = nullptr;
  QString title;
  QStringList filters;
  QString folder;
  QTimer poll;
  QDeadlineTimer deadline(Patience);
  QObject::connect(&poll, &QTimer::timeout, [&] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (!dialog) {
      if (deadline.hasExpired()) {
        poll.stop();
        ADD_FAILURE() << "no file dialog showed";
      }
      return;
    }
    poll.stop();
    seen = dialog;
    parent = dialog->parentWidget();
    title = dialog->windowTitle();
    filters = dialog->nameFilters();
    folder = dialog->directory().absolutePath();
    dialog->reject();
  });
  poll.start(20);
  EXPECT_EQ(std::nullopt, Application().ChooseFileToOpen(owner, request));
  ASSERT_NE(nullptr, seen);
  EXPECT_EQ(QtWidget(owner), parent);
  EXPECT_EQ("Данные для этикеток", title.toStdString());
  ASSERT_EQ(2, filters.size());
  EXPECT_TRUE(filters[0].startsWith("Списки (*.csv *.txt *.tsv *.xlsx *.ods)"));
  EXPECT_TRUE(filters[1].endsWith("(*)")) << filters[1].toStdString();
  EXPECT_EQ(QDir(QDir::tempPath()).absolutePath(), folder);
}
