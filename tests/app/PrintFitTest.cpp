// The list's context menu through the real window with real Qt input: the right click selects as
// a click does; «Поправка печати…» stores what the dialog accepts for the default printer, and the
// create button then hands the office a document whose grid moved; a zero correction gives the
// article's template again; the test sheet opens a document.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <filesystem>

#include "app/printfit/CorrectionStore.h"
#include "tests/app/WindowInTemplateFolder.h"
#include "tests/automation/ScopedEnvironment.h"
#include "tests/printing/FakePrinterQuery.h"

namespace {

const std::string TestSheet = "Пробный лист на обычной бумаге";
const std::string Correction = "Поправка печати…";

class PrintFit : public TWindowInTemplateFolder {
 protected:
  PrintFit() : TWindowInTemplateFolder("printfit") {}

  // Right-clicks list row `row`, moves the highlight down to the item captioned `caption` and
  // presses Return, then, for the correction dialog, `dialog` acts in it.
  void ChooseFromMenu(int row, const std::string& caption, const std::function<void(QWidget&)>& dialog = {}) {
    bool menuSeen = false;
    QTimer::singleShot(0, [&] {
      if (dialog) WhenDialogShows(dialog);
      menuSeen = ChooseInOpenMenu(caption);
    });
    QTest::mouseClick(List().viewport(), Qt::RightButton, {}, Centre(row));
    EXPECT_TRUE(menuSeen);
    // The dialog opens once the default printer's name has come; the test sheet's call ends.
    EXPECT_TRUE(WindowSettled(*form));
  }
  // The press asks the printer, then opens the document away from the window thread.
  void PressCreate() {
    QTest::mouseClick(QtWidget(*form->RzBitBtn1), Qt::LeftButton);
    EXPECT_TRUE(WindowSettled(*form));
  }

  // Acts in the dialog once it has come up in its own loop.
  void WhenDialogShows(const std::function<void(QWidget&)>& dialog) {
    auto* poll = new QTimer(form.get() ? QtWidget(*form) : nullptr);
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, [this, poll, dialog] {
      QWidget* window = QApplication::activeModalWidget();
      if (!window || !window->isVisible()) return;
      poll->stop();
      poll->deleteLater();
      dialogTitle = window->windowTitle().toStdString();
      dialog(*window);
    });
    poll->start();
  }

  static void EnterCorrection(QWidget& dialog, const char* right, const char* down) {
    const QList<QLineEdit*> fields = dialog.findChildren<QLineEdit*>();
    ASSERT_EQ(2, fields.size());
    // The first field has the focus with its text selected: typing replaces it.
    EXPECT_EQ(fields[0], dialog.focusWidget());
    EXPECT_EQ(fields[0]->text(), fields[0]->selectedText());
    QTest::keyClicks(fields[0], right);
    fields[1]->selectAll();
    QTest::keyClicks(fields[1], down);
    QTest::keyClick(fields[1], Qt::Key_Return);
  }

  std::string dialogTitle;
  TScopedEnvironment config{"XDG_CONFIG_HOME", directory + "/config"};
};

TEST_F(PrintFit, TheRightClickSelectsAsAClickAndTheCorrectionMovesTheCreatedDocument) {
  TFakePrinterQuery printer(TDefaultPrinter{"Office_Laser", TPrinterMargins{4, 4, 4, 4}});
  TFakeSoffice office;
  ASSERT_FALSE(form->RzBitBtn1->Enabled());

  ChooseFromMenu(5, Correction, [](QWidget& dialog) { EnterCorrection(dialog, "1,5", "-0,5"); });
  EXPECT_EQ("KT5106", form->SelectedArticleCode());
  EXPECT_TRUE(form->RzBitBtn1->Enabled());
  EXPECT_EQ("Поправка печати — Office_Laser", dialogTitle);
  EXPECT_EQ((TPrintCorrection{15, -5}), LoadCorrection("Office_Laser"));

  PressCreate();
  auto calls = office.WaitForCalls(1);
  ASSERT_EQ(1u, calls.size());
  ASSERT_EQ(2u, calls[0].Argv.size());
  EXPECT_EQ("-n", calls[0].Argv[0]);
  const std::string corrected = calls[0].Argv[1];
  EXPECT_NE(directory + "/Shablons/KT5106.dot", corrected);
  EXPECT_TRUE(std::filesystem::exists(corrected)) << corrected;

  // Back to zero: the article's own template again.
  ChooseFromMenu(5, Correction, [](QWidget& dialog) { EnterCorrection(dialog, "0", "0"); });
  EXPECT_TRUE(LoadCorrection("Office_Laser").IsZero());
  PressCreate();
  calls = office.WaitForCalls(2);
  ASSERT_EQ(2u, calls.size());
  const bool templateHanded = calls[0].Argv.back() == directory + "/Shablons/KT5106.dot" ||
                              calls[1].Argv.back() == directory + "/Shablons/KT5106.dot";
  EXPECT_TRUE(templateHanded);
  EXPECT_TRUE(boxes.empty());
}

TEST_F(PrintFit, EscapeAndAnInvalidValueStoreNothing) {
  TFakePrinterQuery printer;  // no printer: the title says so
  ChooseFromMenu(2, Correction, [](QWidget& dialog) {
    const QList<QLineEdit*> fields = dialog.findChildren<QLineEdit*>();
    ASSERT_EQ(2, fields.size());
    QTest::keyClicks(fields[0], "12");
    QTest::keyClick(fields[0], Qt::Key_Return);
    EXPECT_TRUE(dialog.isVisible()) << "an out-of-range value closed the dialog";
    QTest::keyClick(fields[0], Qt::Key_Escape);
  });
  EXPECT_EQ("Поправка печати — любой принтер", dialogTitle);
  EXPECT_EQ("KT5103", form->SelectedArticleCode());
  EXPECT_TRUE(LoadCorrection("any printer").IsZero());
  EXPECT_FALSE(std::filesystem::exists(directory + "/config/TavreloPrint"));
}

TEST_F(PrintFit, TheTestSheetOpensADocument) {
  TFakePrinterQuery printer;
  TFakeSoffice office;
  ChooseFromMenu(5, TestSheet);
  const auto calls = office.WaitForCalls(1);
  ASSERT_EQ(1u, calls.size());
  EXPECT_EQ("-n", calls[0].Argv.front());
  EXPECT_TRUE(std::filesystem::exists(calls[0].Argv.back())) << calls[0].Argv.back();
  EXPECT_TRUE(boxes.empty());
}

TEST_F(PrintFit, TheTestSheetWithoutAnOfficeShowsTheCreateButtonsMessage) {
  TFakePrinterQuery printer;
  const std::string empty = MakeTemporaryDirectory("no-office");
  TScopedEnvironment path("PATH", empty);
  ChooseFromMenu(5, TestSheet);
  ASSERT_EQ(1u, boxes.size()) << boxes.back().Text;
  EXPECT_EQ(
      "Не могу запустить MS Word\n"
      "Нужен LibreOffice Writer: установите пакет libreoffice-writer",
      boxes[0].Text);
  std::filesystem::remove_all(empty);
}

}  // namespace
