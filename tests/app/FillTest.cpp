// Filling the labels through the real window with real Qt input, by the keyboard alone, as a
// screen reader's user finds the controls (by their accessible names): the list's menu opens the
// fill dialog for the right-clicked article; a text with fields, a typed path to a Windows-1251
// list and the start label moved by arrows, then Ctrl+Enter, open exactly one document, whose
// labels hold the records from the start on; the next fill proposes the next free label; a code
// chosen from a column goes on every filled label; Esc writes and opens nothing, and so does a fill
// whose printer cannot be told.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "app/fill/picker/FillMemory.h"
#include "tests/app/WindowInTemplateFolder.h"
#include "tests/automation/ScopedEnvironment.h"
#include "tests/fill/FilledSheetCells.h"
#include "tests/fill/lists/ListFixtures.h"
#include "tests/printing/FakePrinterQuery.h"

namespace {

// Generous for a loaded machine; no duration is asserted.
constexpr int PatienceMs = 60000;

QAccessibleInterface* FocusedObject() {
  QWidget* focused = QApplication::focusWidget();
  return focused ? QAccessible::queryAccessibleInterface(focused) : nullptr;
}
std::string FocusedText(QAccessible::Text text) {
  QAccessibleInterface* focused = FocusedObject();
  return focused ? focused->text(text).toStdString() : "";
}
void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
  QTest::keyClick(QApplication::focusWidget(), key, modifiers);
}
// Each character as a key that types it, Cyrillic too (QTest's own typing takes ASCII only).
void Type(const std::string& text) {
  for (const QChar character : QString::fromStdString(text)) {
    QWidget* widget = QApplication::focusWidget();
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(character));
    QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(character));
    QApplication::sendEvent(widget, &press);
    QApplication::sendEvent(widget, &release);
  }
}
// Tab until the control a screen reader calls `name` has the focus; false when it never comes.
bool TabTo(const std::string& name) {
  for (int i = 0; i < 30 && FocusedText(QAccessible::Name) != name; ++i) Press(Qt::Key_Tab);
  return FocusedText(QAccessible::Name) == name;
}

class Fill : public TWindowInTemplateFolder {
 protected:
  Fill() : TWindowInTemplateFolder("fill") {}

  void SetUp() override {
    TWindowInTemplateFolder::SetUp();
    // Two goods as a Russian spreadsheet saves them.
    std::ofstream(goods, std::ios::binary) << InWindows1251("Название;Цена\r\nЧай;100\r\nКофе;250\r\n");
  }

  // Right-clicks list row `row`, chooses «Заполнить этикетки…», and `user` acts in the dialog once
  // it is up; the fill's document, if any, has been handed to the office on return.
  void FillFromMenu(int row, const std::function<void(QWidget&)>& user) {
    bool acted = false;
    auto* poll = new QTimer(QtWidget(*form));
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, [&, poll] {
      QWidget* dialog = QApplication::activeModalWidget();
      if (!dialog || !dialog->isVisible() || QApplication::activePopupWidget()) return;
      poll->stop();
      poll->deleteLater();
      QApplication::setActiveWindow(dialog);
      EXPECT_TRUE(QTest::qWaitForWindowActive(dialog));
      dialogTitle = dialog->windowTitle().toStdString();
      user(*dialog);
      acted = true;
      // «Создать» closes it once the choices are checked, off the window thread.
      if (!QTest::qWaitFor([dialog] { return !dialog->isVisible(); }, PatienceMs)) {
        ADD_FAILURE() << "the dialog stayed open";
        dialog->close();
      }
    });
    poll->start();
    QTimer::singleShot(0, [this] { EXPECT_TRUE(ChooseInOpenMenu("Заполнить этикетки…")); });
    QTest::mouseClick(List().viewport(), Qt::RightButton, {}, Centre(row));
    EXPECT_TRUE(acted) << "no dialog came up";
    EXPECT_TRUE(WindowSettled(*form));
  }

  std::vector<std::filesystem::path> CachedDocuments() const {
    std::vector<std::filesystem::path> documents;
    if (std::filesystem::exists(cache + "/TavreloPrint"))
      for (const auto& entry : std::filesystem::directory_iterator(cache + "/TavreloPrint"))
        documents.push_back(entry.path());
    return documents;
  }

  TFakePrinterQuery printer;
  std::string goods = directory + "/товары.csv";
  std::string cache = directory + "/cache";
  std::string dialogTitle;
  TScopedEnvironment config{"XDG_CONFIG_HOME", directory + "/config"};
  TScopedEnvironment cacheVariable{"XDG_CACHE_HOME", cache};
};

TEST_F(Fill, TheKeyboardFillsTheSheetFromTheStartLabelAndTheNextFillProposesTheNextFree) {
  TFakeSoffice office;
  FillFromMenu(5, [&](QWidget&) {
    EXPECT_EQ(FocusedText(QAccessible::Name), "Текст на этикетке");
    Type("{Название} — {Цена} ₽");
    ASSERT_TRUE(TabTo("Данные"));
    Type(goods);
    // What was read describes the field.
    EXPECT_TRUE(QTest::qWaitFor(
        [] { return FocusedText(QAccessible::Description) == "2 записи, 2 столбца; кодировка Windows-1251, разделитель «;»"; },
        PatienceMs))
        << FocusedText(QAccessible::Description);
    ASSERT_TRUE(TabTo("Начать с этикетки"));
    Press(Qt::Key_Down);
    Press(Qt::Key_Down);
    EXPECT_EQ(FocusedText(QAccessible::Value), "Этикетка 5: ряд 3, колонка 1");
    ASSERT_TRUE(TabTo("Текст на этикетке"));
    Press(Qt::Key_Return, Qt::ControlModifier);
  });
  EXPECT_EQ(dialogTitle, "Заполнение этикеток — KT5106 (105 x 48 мм, 12 шт. на листе)");
  EXPECT_EQ(form->SelectedArticleCode(), "KT5106");

  const auto calls = office.WaitForCalls(1);
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(office.Calls().size(), 1u) << "one press, one document";
  ASSERT_EQ(calls[0].Argv.size(), 2u);
  EXPECT_EQ(calls[0].Argv[0], "-n");
  const std::filesystem::path document = calls[0].Argv[1];
  EXPECT_EQ(document.parent_path(), std::filesystem::path(cache + "/TavreloPrint"));
  std::ostringstream rtf;
  rtf << std::ifstream(document, std::ios::binary).rdbuf();
  const TFilledSheetCells sheet = FilledSheetCells(rtf.str());
  EXPECT_EQ(sheet.PageBreaks, 0);
  ASSERT_EQ(sheet.Cells.size(), 12u);
  for (std::size_t label = 1; label <= 12; ++label) {
    const std::string expected = label == 5 ? "Чай — 100 ₽" : label == 6 ? "Кофе — 250 ₽" : "";
    EXPECT_EQ(CellText(sheet.Cells[label - 1]), expected) << "label " << label;
  }
  EXPECT_TRUE(boxes.empty());

  // The next fill of the article starts after the labels used, with the same text and file; Esc
  // then writes and opens nothing more.
  FillFromMenu(5, [&](QWidget&) {
    EXPECT_EQ(FocusedText(QAccessible::Name), "Текст на этикетке");
    auto* text = qobject_cast<QPlainTextEdit*>(QApplication::focusWidget());
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->toPlainText().toStdString(), "{Название} — {Цена} ₽");
    ASSERT_TRUE(TabTo("Начать с этикетки"));
    EXPECT_EQ(FocusedText(QAccessible::Value), "Этикетка 7: ряд 4, колонка 1");
    ASSERT_TRUE(TabTo("Данные"));
    EXPECT_EQ(FocusedText(QAccessible::Value), goods);
    Press(Qt::Key_Escape);
  });
  EXPECT_EQ(office.Calls().size(), 1u);
  EXPECT_EQ(CachedDocuments().size(), 1u);
}

TEST_F(Fill, EscapeWritesAndOpensNothing) {
  TFakeSoffice office;
  FillFromMenu(5, [&](QWidget&) {
    Type("Чай");
    ASSERT_TRUE(TabTo("Данные"));
    Type(goods);
    EXPECT_TRUE(QTest::qWaitFor([] { return !FocusedText(QAccessible::Description).empty(); }, PatienceMs));
    Press(Qt::Key_Escape);
  });
  EXPECT_TRUE(office.Calls().empty());
  EXPECT_TRUE(CachedDocuments().empty());
  // Nothing chosen is remembered either.
  EXPECT_FALSE(std::filesystem::exists(directory + "/config/TavreloPrint"));
  EXPECT_TRUE(boxes.empty());
}

// A QR code from a column, chosen by the keyboard in the closed lists: one code on each filled
// label, none on the others.
TEST_F(Fill, TheKeyboardPutsACodeFromAColumnOnEveryFilledLabel) {
  TFakeSoffice office;
  FillFromMenu(5, [&](QWidget&) {
    Type("{Название}");
    ASSERT_TRUE(TabTo("Данные"));
    Type(goods);
    EXPECT_TRUE(QTest::qWaitFor([] { return !FocusedText(QAccessible::Description).empty(); }, PatienceMs));
    ASSERT_TRUE(TabTo("Штрихкод"));
    for (int i = 0; i < 3; ++i) Press(Qt::Key_Down);
    EXPECT_EQ(FocusedText(QAccessible::Value), "QR-код");
    ASSERT_TRUE(TabTo("из столбца"));
    Press(Qt::Key_Down);
    Press(Qt::Key_Down);
    EXPECT_EQ(FocusedText(QAccessible::Value), "Цена");
    Press(Qt::Key_Return, Qt::ControlModifier);
  });
  const auto calls = office.WaitForCalls(1);
  ASSERT_EQ(calls.size(), 1u);
  ASSERT_EQ(calls[0].Argv.size(), 2u);
  std::ostringstream rtf;
  rtf << std::ifstream(calls[0].Argv[1], std::ios::binary).rdbuf();
  std::size_t pictures = 0;
  for (std::size_t at = rtf.str().find("\\wmetafile8"); at != std::string::npos;
       at = rtf.str().find("\\wmetafile8", at + 1))
    ++pictures;
  EXPECT_EQ(pictures, 2u) << "one code for each of the two records";
  EXPECT_TRUE(boxes.empty());
}

// Without the default printer's name the document would take no correction or another printer's:
// nothing is written or opened, the user is told, and the labels count as unused.
TEST_F(Fill, WithoutThePrintersNameNothingIsMadeAndTheLabelsStayFree) {
  TFakeSoffice office;
  printer.SetFailing(true);
  FillFromMenu(5, [&](QWidget&) {
    Type("Чай");
    Press(Qt::Key_Return, Qt::ControlModifier);
  });
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_NE(boxes[0].Text.find("Документ не создан"), std::string::npos) << boxes[0].Text;
  EXPECT_TRUE(office.Calls().empty());
  EXPECT_TRUE(CachedDocuments().empty());
  // The choices are kept; where the next fill starts is not moved.
  const TStoredFillMemory kept = LoadFillMemory("KT5106");
  EXPECT_EQ(kept.Value.Text, "Чай");
  EXPECT_EQ(kept.Value.NextLabel, 1);
}

}  // namespace
