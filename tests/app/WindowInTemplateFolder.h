// The main window shown with real Qt input in a temporary working folder whose Shablons hold
// KT5106's template, the boxes it shows recorded instead of shown.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QPoint>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/ListMenu.h"
#include "app/Unit1.h"
#include "platform/gui/Application.h"
#include "platform/gui/PopupMenu.h"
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

  // In the article list's open menu, moves the highlight down to the item captioned `caption` and
  // chooses it with Return; without such an item, a failure and Escape. False when no menu is open.
  bool ChooseInOpenMenu(const std::string& caption) {
    QWidget* menu = QApplication::activePopupWidget();
    if (!menu) return false;
    const TPopupMenu& items = dynamic_cast<TListMenu&>(*form->FindComponent("ListMenu")).Menu();
    const auto highlighted = [&items] {
      return items.Highlighted() >= 0 ? items.ItemCaption(items.Highlighted()) : std::string();
    };
    for (int i = 0; i < items.ItemCount() && highlighted() != caption; ++i) QTest::keyClick(menu, Qt::Key_Down);
    if (highlighted() != caption) {
      ADD_FAILURE() << "the menu has no item «" << caption << "»";
      QTest::keyClick(menu, Qt::Key_Escape);
      return true;
    }
    QTest::keyClick(menu, Qt::Key_Return);
    return true;
  }

  const std::string directory;
  std::vector<TBoxRequest> boxes;
  std::unique_ptr<TForm1> form;

 private:
  std::filesystem::path FOldDirectory;
};
