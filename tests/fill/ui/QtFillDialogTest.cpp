// The fill dialog on Qt with real Qt input, as a keyboard user drives it: the focus starts in the
// text, every control is named for screen readers by its label, Tab goes in reading order; a typed
// or chosen path is read and said under it, «Вставить поле» inserts a column's field at the caret,
// the arrows move the start label; Esc gives no job, Ctrl+Enter the job; a field that names no
// column and a text cut by its label are said and keep the dialog; what it gave back comes back.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "app/Catalogue.h"
#include "app/fill/picker/FillMemory.h"
#include "app/fill/picker/StartLabelPicker.h"
#include "app/fill/ui/FillDialog.h"
#include "platform/gui/BitBtn.h"
#include "platform/gui/CheckBox.h"
#include "platform/gui/ComboBox.h"
#include "platform/gui/Edit.h"
#include "platform/gui/Label.h"
#include "platform/gui/Memo.h"
#include "platform/gui/PopupMenu.h"
#include "platform/gui/qt/QtPeer.h"
#include "tests/automation/ScopedEnvironment.h"
#include "tests/fill/lists/ListFixtures.h"
#include "tests/support/FileChooserRecorder.h"

namespace {

// Generous for a loaded machine; no duration is asserted.
constexpr int PatienceMs = 60000;
const std::string ReadTwoGoods = "2 записи, 3 столбца; кодировка Windows-1251, разделитель «;»";

const TLabelArticle& KT5106() { return *FindArticle("KT5106"); }  // 12 labels, 2 columns

// The control of the dialog that has the focus, by name; empty when none has.
std::string FocusedControl(const TFillDialog& dialog) {
  for (TComponent* component : dialog.Components())
    if (auto* control = dynamic_cast<TControl*>(component); control && control->Focused()) return control->Name();
  return "";
}

std::string AccessibleName(const TControl& control) {
  QAccessibleInterface* shown = QAccessible::queryAccessibleInterface(QtWidget(control));
  return shown ? shown->text(QAccessible::Name).toStdString() : "(none)";
}

// Keys go where the focus is, as a user's do. A focused button is pressed with Return, which acts on
// the key's press (Space acts on a release the backend holds back a moment).
QWidget& Focus() {
  QWidget* focused = QApplication::focusWidget();
  EXPECT_NE(focused, nullptr);
  return focused ? *focused : *QApplication::activeWindow();
}
void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) { QTest::keyClick(&Focus(), key, modifiers); }
// Each character as a key that types it, Cyrillic too (QTest's own typing takes ASCII only).
void Type(const std::string& text) {
  for (const QChar character : QString::fromStdString(text)) {
    QWidget* widget = &Focus();
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(character));
    QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(character));
    QApplication::sendEvent(widget, &press);
    QApplication::sendEvent(widget, &release);
  }
}
// Tab until the control named `name` has the focus; false when it never comes round.
bool TabTo(const TFillDialog& dialog, const std::string& name) {
  for (int i = 0; i < 30 && FocusedControl(dialog) != name; ++i) Press(Qt::Key_Tab);
  return FocusedControl(dialog) == name;
}

// Once a menu runs, `user` acts in it.
void WhenMenuOpens(const std::function<void(QWidget&)>& user) {
  auto* poll = new QTimer;
  poll->setInterval(10);
  QObject::connect(poll, &QTimer::timeout, [poll, user] {
    QWidget* menu = QApplication::activePopupWidget();
    if (!menu || !menu->isVisible()) return;
    poll->stop();
    poll->deleteLater();
    user(*menu);
  });
  poll->start();
}

class QtFillDialog : public testing::Test {
 protected:
  std::filesystem::path Folder =
      std::filesystem::temp_directory_path() / ("fill-dialog-" + std::to_string(QCoreApplication::applicationPid()));
  TScopedEnvironment Config{"XDG_CONFIG_HOME", (Folder / "config").string()};
  // Two goods as a Russian spreadsheet saves them: Windows-1251, «;».
  std::string Goods = (Folder / "товары.csv").string();

  void SetUp() override {
    std::filesystem::remove_all(Folder);
    std::filesystem::create_directories(Folder);
    std::ofstream(Goods, std::ios::binary) << InWindows1251("Название;Цена;Кол-во\r\nЧай;100;2\r\nКофе;250;1\r\n");
  }
  void TearDown() override { std::filesystem::remove_all(Folder); }

  // Shows the dialog modally; `user` acts in it once it is up, and must close it.
  static TModalResult Run(TFillDialog& dialog, const std::function<void()>& user) {
    bool ran = false;
    QTimer::singleShot(0, [&] {
      QWidget* window = QtWidget(dialog);
      QApplication::setActiveWindow(window);
      EXPECT_TRUE(QTest::qWaitForWindowActive(window));
      user();
      ran = true;
      // «Создать» closes it once the choices are checked, off the window thread; whatever failed
      // above, the dialog ends.
      if (!QTest::qWaitFor([&] { return !window->isVisible(); }, PatienceMs)) {
        ADD_FAILURE() << "the dialog stayed open";
        dialog.SetModalResult(TModalResult::Cancel);
      }
    });
    const TModalResult result = dialog.ShowModal();
    EXPECT_TRUE(ran);
    return result;
  }

  static bool ReadLineSays(const TFillDialog& dialog, const std::string& text) {
    return QTest::qWaitFor([&] { return dialog.ReadLine->Caption() == text; }, PatienceMs);
  }
  // Types the goods' path into «Данные» and waits until they have been read.
  void TypeGoods(TFillDialog& dialog) {
    ASSERT_TRUE(TabTo(dialog, "DataEdit"));
    Type(Goods);
    EXPECT_TRUE(ReadLineSays(dialog, ReadTwoGoods)) << dialog.ReadLine->Caption();
  }
};

TEST_F(QtFillDialog, ItOpensInTheTextAndNamesEveryControlByItsLabel) {
  TFillDialog dialog(nullptr, KT5106(), {});
  EXPECT_EQ(QtWidget(dialog)->windowTitle().toStdString(), "Заполнение этикеток — KT5106 (105 x 48 мм, 12 шт. на листе)");
  Run(dialog, [&] {
    EXPECT_EQ(FocusedControl(dialog), "TextMemo");
    EXPECT_EQ(QApplication::focusWidget(), QtWidget(*dialog.TextMemo));
    const std::vector<std::pair<const TControl*, std::string>> names = {
        {dialog.TextMemo, "Текст на этикетке"},
        {dialog.InsertFieldButton, "Вставить поле"},
        {dialog.DataEdit, "Данные"},
        {dialog.ChooseButton, "Выбрать…"},
        {dialog.HeaderCheck, "Первая строка — названия столбцов"},
        {dialog.CopiesEdit, "Сколько этикеток"},
        {dialog.AlignmentCombo, "Выравнивание"},
        {dialog.FontSizeCombo, "Размер шрифта"},
        {dialog.Picker, "Начать с этикетки"},
        {dialog.NewSheetButton, "Новый лист"},
        {dialog.CodeCombo, "Штрихкод"},
        {dialog.CodeTextEdit, "значение"},
        {dialog.CodePlaceCombo, "Место"},
        {dialog.CreateButton, "Создать"},
        {dialog.CancelButton, "Отмена"},
    };
    for (const auto& [control, name] : names) EXPECT_EQ(AccessibleName(*control), name) << control->Name();

    // With data the count is per record, and its column is offered.
    TypeGoods(dialog);
    EXPECT_EQ(AccessibleName(*dialog.CopiesEdit), "Копий каждой записи");
    EXPECT_EQ(AccessibleName(*dialog.CountColumnCheck), "из столбца");
    EXPECT_EQ(AccessibleName(*dialog.CountColumnCombo), "Столбец с числом копий");
    EXPECT_EQ(AccessibleName(*dialog.CodeColumnCombo), "из столбца");
    // The problem line is an alert, read out as it shows.
    QAccessibleInterface* problem = QAccessible::queryAccessibleInterface(QtWidget(*dialog.ProblemLine));
    ASSERT_NE(problem, nullptr);
    EXPECT_EQ(problem->role(), QAccessible::Notification);
    Press(Qt::Key_Escape);
  });
}

TEST_F(QtFillDialog, TabGoesThroughTheControlsInReadingOrder) {
  TFillDialog dialog(nullptr, KT5106(), {});
  const auto round = [&] {
    std::vector<std::string> order{FocusedControl(dialog)};
    for (int i = 0; i < 20; ++i) {
      Press(Qt::Key_Tab);
      if (FocusedControl(dialog) == order.front()) break;
      order.push_back(FocusedControl(dialog));
    }
    return order;
  };
  Run(dialog, [&] {
    // Without data: what needs columns is disabled or hidden, and passed over.
    EXPECT_EQ(round(), (std::vector<std::string>{"TextMemo", "DataEdit", "ChooseButton", "CopiesEdit", "AlignmentCombo",
                                                 "FontSizeCombo", "Picker", "NewSheetButton", "CodeCombo",
                                                 "CreateButton", "CancelButton"}));
    TypeGoods(dialog);
    ASSERT_TRUE(TabTo(dialog, "TextMemo"));
    EXPECT_EQ(round(), (std::vector<std::string>{"TextMemo", "InsertFieldButton", "DataEdit", "ChooseButton",
                                                 "HeaderCheck", "CopiesEdit", "CountColumnCheck", "AlignmentCombo",
                                                 "FontSizeCombo", "Picker", "NewSheetButton", "CodeCombo",
                                                 "CreateButton", "CancelButton"}));
    Press(Qt::Key_Escape);
  });
}

TEST_F(QtFillDialog, AFieldGoesInAtTheCaretTheStartMovesByArrowsAndCtrlEnterGivesTheJob) {
  TFillDialog dialog(nullptr, KT5106(), {});
  const TModalResult result = Run(dialog, [&] {
    TypeGoods(dialog);
    ASSERT_TRUE(TabTo(dialog, "TextMemo"));
    Type(" — {Цена} ₽");
    Press(Qt::Key_Home);
    // «Вставить поле» by the keyboard: its menu offers the columns; Down and Return take the first.
    ASSERT_TRUE(TabTo(dialog, "InsertFieldButton"));
    std::vector<std::string> offered;
    WhenMenuOpens([&](QWidget& menu) {
      EXPECT_EQ(&menu, QtWidget(*dialog.FieldMenu));
      for (int i = 0; i < dialog.FieldMenu->ItemCount(); ++i) offered.push_back(dialog.FieldMenu->ItemCaption(i));
      QTest::keyClick(&menu, Qt::Key_Down);
      QTest::keyClick(&menu, Qt::Key_Return);
    });
    Press(Qt::Key_Return);
    EXPECT_EQ(offered, (std::vector<std::string>{"Название", "Цена", "Кол-во"}));
    // Back in the text, right after the field, once the window system has given the dialog back.
    EXPECT_TRUE(QTest::qWaitForWindowActive(QtWidget(dialog)));
    EXPECT_EQ(FocusedControl(dialog), "TextMemo");
    Type(":");
    EXPECT_EQ(dialog.TextMemo->Text(), "{Название}: — {Цена} ₽");

    // The start: one label per arrow, Down a row down.
    ASSERT_TRUE(TabTo(dialog, "Picker"));
    EXPECT_EQ(dialog.Picker->Start(), 1);
    Press(Qt::Key_Right);
    Press(Qt::Key_Down);
    Press(Qt::Key_Down);
    EXPECT_EQ(dialog.Picker->Start(), 6);
    Press(Qt::Key_Left);
    EXPECT_EQ(dialog.Picker->Start(), 5);
    EXPECT_EQ(dialog.StartLine->Caption(), "Этикетка 5: ряд 3, колонка 1");
    EXPECT_EQ(dialog.SummaryLine->Caption(), "2 записи × 1 копия = 2 этикетки, 1 лист, с этикетки № 5");

    // Ctrl+Enter from the text, where Enter alone makes a line.
    ASSERT_TRUE(TabTo(dialog, "TextMemo"));
    Press(Qt::Key_End);
    Press(Qt::Key_Return);
    Type("арт. {Кол-во}");
    EXPECT_TRUE(QtWidget(dialog)->isVisible());
    Press(Qt::Key_Return, Qt::ControlModifier);
  });
  ASSERT_EQ(result, TModalResult::Ok);
  const auto job = dialog.Job();
  ASSERT_TRUE(job);
  EXPECT_EQ(job->Plan.StartLabel(), 5);
  EXPECT_EQ(job->Plan.Labels(), 2);
  EXPECT_EQ(job->TextOf(0), "Чай: — 100 ₽\nарт. 2");
  EXPECT_EQ(job->TextOf(1), "Кофе: — 250 ₽\nарт. 1");
}

TEST_F(QtFillDialog, EscapeGivesNoJobAndAnUnknownFieldOrACutTextKeepsTheDialog) {
  TFillDialog cancelled(nullptr, KT5106(), {});
  EXPECT_EQ(Run(cancelled, [&] {
              Type("Чай");
              Press(Qt::Key_Escape);
            }),
            TModalResult::Cancel);
  EXPECT_FALSE(cancelled.Job());

  TFillDialog unknown(nullptr, KT5106(), {});
  EXPECT_EQ(Run(unknown, [&] {
              TypeGoods(unknown);
              ASSERT_TRUE(TabTo(unknown, "TextMemo"));
              Type("{Название} {Цвет}");
              Press(Qt::Key_Return, Qt::ControlModifier);
              EXPECT_TRUE(QTest::qWaitFor([&] { return unknown.ProblemLine->Visible(); }, PatienceMs));
              EXPECT_EQ(unknown.ProblemLine->Caption(), "Поле {Цвет}: в данных нет столбца «Цвет»");
              EXPECT_TRUE(QtWidget(unknown)->isVisible());
              Press(Qt::Key_Escape);
            }),
            TModalResult::Cancel);
  EXPECT_FALSE(unknown.Job());

  // A text far too long for a label: said first, made on the second press.
  TFillDialog cut(nullptr, KT5106(), {});
  std::string longText;
  for (int i = 0; i < 120; ++i) longText += "очень длинный текст ";
  EXPECT_EQ(Run(cut, [&] {
              cut.TextMemo->SetText(longText);
              Press(Qt::Key_Return, Qt::ControlModifier);
              EXPECT_TRUE(QTest::qWaitFor([&] { return cut.ProblemLine->Visible(); }, PatienceMs));
              EXPECT_TRUE(QtWidget(cut)->isVisible()) << "the first press made a document despite the warning";
              EXPECT_EQ(cut.ProblemLine->Caption(),
                        "Текст не помещается на этикетку: он будет обрезан Нажмите «Создать» ещё раз, чтобы создать "
                        "документ всё равно.");
              ASSERT_TRUE(TabTo(cut, "CreateButton"));
              Press(Qt::Key_Return);
            }),
            TModalResult::Ok);
  ASSERT_TRUE(cut.Job());
  EXPECT_EQ(cut.Job()->Warnings, std::vector<std::string>{"Текст не помещается на этикетку: он будет обрезан"});
}

TEST_F(QtFillDialog, AChosenFileIsRead) {
  TFileChooserRecorder chooser;
  chooser.Answers.push_back(Goods);
  TFillDialog dialog(nullptr, KT5106(), {});
  Run(dialog, [&] {
    ASSERT_TRUE(TabTo(dialog, "ChooseButton"));
    Press(Qt::Key_Return);
    EXPECT_EQ(dialog.DataEdit->Text(), Goods);
    EXPECT_TRUE(ReadLineSays(dialog, ReadTwoGoods)) << dialog.ReadLine->Caption();
    EXPECT_EQ(FocusedControl(dialog), "DataEdit");
    // The next choice starts in the file's folder.
    Press(Qt::Key_Tab);
    Press(Qt::Key_Return);
    Press(Qt::Key_Escape);
  });
  ASSERT_EQ(chooser.Requests.size(), 2u);
  EXPECT_EQ(chooser.Requests[0].Title, "Данные для этикеток");
  ASSERT_FALSE(chooser.Requests[0].Filters.empty());
  const auto& patterns = chooser.Requests[0].Filters[0].Patterns;
  for (const char* pattern : {"*.csv", "*.txt", "*.tsv", "*.xlsx", "*.ods"})
    EXPECT_NE(std::find(patterns.begin(), patterns.end(), pattern), patterns.end()) << pattern;
  EXPECT_EQ(chooser.Requests[1].Folder, Folder.string());
  // A cancelled choice keeps the file.
  EXPECT_EQ(dialog.DataEdit->Text(), Goods);
}

TEST_F(QtFillDialog, WhatItGaveBackComesBack) {
  TFillMemory remembered;
  {
    TFillDialog dialog(nullptr, KT5106(), {});
    ASSERT_EQ(Run(dialog, [&] {
                TypeGoods(dialog);
                ASSERT_TRUE(TabTo(dialog, "TextMemo"));
                Type("{Название}");
                dialog.AlignmentCombo->SetItemIndex(1);
                dialog.FontSizeCombo->SetItemIndex(1 + 12 - 6);
                ASSERT_TRUE(TabTo(dialog, "CopiesEdit"));
                QTest::keyClick(&Focus(), Qt::Key_A, Qt::ControlModifier);
                Type("3");
                Press(Qt::Key_Return, Qt::ControlModifier);
              }),
              TModalResult::Ok);
    remembered = dialog.Memory();
  }
  EXPECT_EQ(remembered.Text, "{Название}");
  EXPECT_EQ(remembered.DataFile, Goods);
  EXPECT_EQ(remembered.Copies, 3);
  EXPECT_EQ(remembered.Alignment, TFillAlignment::Centre);
  EXPECT_EQ(remembered.FontSizePoints, 12);
  EXPECT_EQ(remembered.HeaderRow, true);
  remembered.NextLabel = 7;
  SaveFillMemory("KT5106", remembered);

  const TStoredFillMemory stored = LoadFillMemory("KT5106");
  EXPECT_EQ(stored.Problem, "");
  TFillDialog again(nullptr, KT5106(), stored.Value, stored.Problem);
  Run(again, [&] {
    EXPECT_EQ(again.TextMemo->Text(), "{Название}");
    EXPECT_EQ(again.DataEdit->Text(), Goods);
    EXPECT_TRUE(ReadLineSays(again, ReadTwoGoods)) << again.ReadLine->Caption();
    EXPECT_TRUE(again.HeaderCheck->Checked());
    EXPECT_EQ(again.CopiesEdit->Text(), "3");
    EXPECT_EQ(again.AlignmentCombo->Text(), "по центру");
    EXPECT_EQ(again.FontSizeCombo->Text(), "12");
    EXPECT_EQ(again.Picker->Start(), 7);
    EXPECT_EQ(again.StartLine->Caption(), "Этикетка 7: ряд 4, колонка 1");
    EXPECT_EQ(again.SummaryLine->Caption(), "2 записи × 3 копии = 6 этикеток, 1 лист, с этикетки № 7");
    // The caret at the text's end: typing goes on after it.
    EXPECT_EQ(FocusedControl(again), "TextMemo");
    Type(" шт.");
    EXPECT_EQ(again.TextMemo->Text(), "{Название} шт.");
    Press(Qt::Key_Escape);
  });
}

}  // namespace
