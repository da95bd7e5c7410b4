// The main window shown with real Qt input in a temporary working folder whose Shablons hold
// KT5106's template, the boxes it shows recorded instead of shown.
#pragma once

#include <gtest/gtest.h>

#include <QPoint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/Unit1.h"
#include "platform/gui/Application.h"
#include "tests/app/QtWindowAccess.h"
#include "tests/automation/FakeSoffice.h"

class TWindowInTemplateFolder : public testing::Test {
 protected:
  explicit TWindowInTemplateFolder(const std::string& folderName)
      : directory(MakeTemporaryDirectory(folderName)) {}

  void SetUp() override {
    FOldDirectory = std::filesystem::current_path();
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

  TRankListWidget& List() const { return ListWidget(*form); }
  QPoint Centre(int row) const { return List().visualItemRect(List().item(row)).center(); }

  const std::string directory;
  std::vector<TBoxRequest> boxes;
  std::unique_ptr<TForm1> form;

 private:
  std::filesystem::path FOldDirectory;
};
