// The create button through the window: the office program is handed the clicked article's
// template under the working directory, or the user is told it cannot be started.
#include <gtest/gtest.h>

#include <QTest>
#include <filesystem>
#include <unistd.h>

#include "tests/app/QtTimersDue.h"
#include "tests/app/WindowInTemplateFolder.h"
#include "tests/printing/FakePrinterQuery.h"

namespace {

class CreateTemplate : public TWindowInTemplateFolder {
 protected:
  // Spaces, Cyrillic and shell characters in the working directory reach the office as they are.
  CreateTemplate() : TWindowInTemplateFolder("Этикетки $HOME; 'a' \"b\" `c` & d") {}

  void ClickRowAndPress(int row) {
    QTest::mouseClick(List().viewport(), Qt::LeftButton, {}, Centre(row));
    QTest::mouseClick(QtWidget(*form->RzBitBtn1), Qt::LeftButton);
    EXPECT_TRUE(WindowSettled(*form));
  }

  TFakePrinterQuery printer;
};

TEST_F(CreateTemplate, HandsTheClickedArticlesTemplateToTheOffice) {
  TFakeSoffice office;
  ClickRowAndPress(5);
  const auto calls = office.WaitForCalls(1);
  ASSERT_EQ(1u, calls.size());
  EXPECT_EQ((std::vector<std::string>{"-n", directory + "/Shablons/KT5106.dot"}), calls[0].Argv);
  EXPECT_TRUE(boxes.empty());
}

TEST_F(CreateTemplate, AMissingTemplateShowsTheErrorBoxAndStartsNothing) {
  TFakeSoffice office;
  ClickRowAndPress(6);  // KT5107 has no template in this folder
  ASSERT_EQ(1u, boxes.size());
  EXPECT_EQ(TBoxRequest::TIcon::Stop, boxes[0].Icon);
  EXPECT_NE(std::string::npos, boxes[0].Text.find("KT5107.dot"));
  EXPECT_TRUE(office.Calls().empty());
  EXPECT_TRUE(form->RzBitBtn1->Enabled());  // the user may try again
}

TEST_F(CreateTemplate, NoOfficeProgramShowsTheMessageDialog) {
  const std::string empty = MakeTemporaryDirectory("no-office");
  TScopedEnvironment path("PATH", empty);
  ClickRowAndPress(5);
  ASSERT_EQ(1u, boxes.size());
  EXPECT_EQ(TBoxRequest::TIcon::None, boxes[0].Icon);
  // The first line as on Windows; the second says what a Linux user installs.
  EXPECT_EQ(
      "Не могу запустить MS Word\n"
      "Нужен LibreOffice Writer: установите пакет libreoffice-writer",
      boxes[0].Text);
  EXPECT_EQ(Application().Title(), boxes[0].Title);
  EXPECT_EQ("KT5106", form->SelectedArticleCode());
  std::filesystem::remove_all(empty);
}

// The started word processor's end as the user sees it: a failure is the error box with its
// status, a clean exit or a program still running says nothing; an ended one is never a zombie.
TEST_F(CreateTemplate, AnUnsuccessfulEndOfTheOfficeIsShownWithItsStatus) {
  using TEnding = TFakeSoffice::TEnding;
  struct Case {
    TEnding Ending;
    bool Hangs;
    std::string Box;  // empty: no box
  };
  for (const Case& c : {Case{TEnding::ExitsWithOne, false, "LibreOffice Writer завершился с ошибкой: код возврата 1."},
                        Case{TEnding::KillsItself, false, "LibreOffice Writer аварийно завершился: сигнал 9 (SIGKILL)"},
                        Case{TEnding::Success, false, ""}, Case{TEnding::Success, true, ""}}) {
    boxes.clear();
    TFakeSoffice office(c.Hangs, c.Ending);
    ClickRowAndPress(5);
    const auto calls = office.WaitForCalls(1);
    ASSERT_EQ(1u, calls.size());
    const std::string gone = "/proc/" + std::to_string(calls[0].Pid);
    if (c.Hangs) {
      RunTimersDueWithin(500);  // the exit watch's ticks while it runs
      EXPECT_TRUE(boxes.empty()) << "a running office was reported";
      EXPECT_TRUE(std::filesystem::exists(gone));
      office.ReleaseHeld();
    }
    EXPECT_TRUE(QTest::qWaitFor([&] { return !std::filesystem::exists(gone); }, 20000)) << "not reaped";
    RunTimersDueWithin(250);  // ticks after the reap must not add a box
    if (c.Box.empty()) {
      EXPECT_TRUE(boxes.empty()) << boxes.front().Text;
    } else {
      ASSERT_EQ(1u, boxes.size()) << c.Box;
      EXPECT_EQ(TBoxRequest::TIcon::Stop, boxes[0].Icon);
      EXPECT_EQ(c.Box, boxes[0].Text);
    }
  }
}

}  // namespace
