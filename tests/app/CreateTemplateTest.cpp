// The create button through the window: the office program is handed the clicked article's
// template under the working directory, or the user is told it cannot be started.
#include <gtest/gtest.h>

#include <QTest>
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "app/Unit1.h"
#include "platform/gui/Application.h"
#include "tests/app/QtWindowAccess.h"
#include "tests/automation/FakeSoffice.h"

namespace {

class CreateTemplate : public testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::path home = std::filesystem::current_path();
    FOldDirectory = home;
    // Spaces, Cyrillic and shell characters in the working directory reach the office as they are.
    directory = MakeTemporaryDirectory("Этикетки $HOME; 'a' \"b\" `c` & d");
    std::filesystem::create_directory(directory + "/Shablons");
    std::ofstream(directory + "/Shablons/KT5106.dot") << "template";
    std::filesystem::current_path(directory);
    Application().SetBoxInterceptor([this](const TBoxRequest& box) { boxes.push_back(box); });
    form = std::make_unique<TForm1>(nullptr);
    form->Show();
  }
  void TearDown() override {
    form.reset();
    Application().SetBoxInterceptor(nullptr);
    std::filesystem::current_path(FOldDirectory);
    std::filesystem::remove_all(directory);
  }

  void ClickRowAndPress(int row) {
    TRankListWidget& list = ListWidget(*form);
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(list.item(row)).center());
    QTest::mouseClick(QtWidget(*form->RzBitBtn1), Qt::LeftButton);
  }

  std::string directory;
  std::vector<TBoxRequest> boxes;
  std::unique_ptr<TForm1> form;

 private:
  std::filesystem::path FOldDirectory;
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
  EXPECT_EQ("Не могу запустить MS Word", boxes[0].Text);
  EXPECT_EQ(Application().Title(), boxes[0].Title);
  EXPECT_EQ("KT5106", form->SelectedArticleCode());
  std::filesystem::remove_all(empty);
}

}  // namespace
