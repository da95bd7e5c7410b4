// The list's context menu on the fake widget set with a private store and a fake default printer:
// its items, the dialog's title for the printer in use, that nothing is stored unless OK accepted
// both values, and that a failed save leaves the dialog open.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <thread>
#include <unistd.h>

#include "app/ListMenu.h"
#include "app/PrinterWatch.h"
#include "app/printfit/CorrectionDialog.h"
#include "app/printfit/CorrectionStore.h"
#include "app/printfit/PrintFitMenu.h"
#include "platform/gui/Application.h"
#include "platform/gui/BitBtn.h"
#include "platform/gui/Label.h"
#include "platform/gui/Edit.h"
#include "platform/gui/PopupMenu.h"
#include "platform/gui/RankListBox.h"
#include "platform/gui/Timer.h"
#include "tests/automation/ScopedEnvironment.h"
#include "tests/gui/FakeWidgetSet.h"
#include "tests/printing/FakePrinterQuery.h"

namespace {

TKeyEvent Key(TKey key) { return {key, "", ssNone, false}; }

void Retype(TEdit& edit, const std::string& text) {
  edit.SelectAll();
  FakePeer(edit).Type(text);
}

}  // namespace

namespace {

// The list's context menu with a private store and a fake default printer.
class PrintFitMenu : public testing::Test {
 protected:
  std::filesystem::path Folder = std::filesystem::path(testing::TempDir()) / ("menu-" + std::to_string(getpid()));
  TScopedEnvironment Config{"XDG_CONFIG_HOME", Folder.string()};
  TFakePrinterQuery Printer{TDefaultPrinter{"Office_Laser", std::nullopt}};
  TRankListBox List{nullptr};
  std::string Code = "KT5106";
  TPrinterWatch Printers{nullptr};
  TListMenu ListMenu{nullptr, List, Code};
  TPrintFitMenu Menu{nullptr, ListMenu, Printers, nullptr};
  std::vector<TBoxRequest> Boxes;

  void SetUp() override {
    std::filesystem::remove_all(Folder);
    Application().SetBoxInterceptor([this](const TBoxRequest& box) { Boxes.push_back(box); });
  }
  void TearDown() override {
    Application().SetBoxInterceptor(nullptr);
    FakeWidgets().OnRunModal = nullptr;
    std::filesystem::remove_all(Folder);
  }

  // Ticks the printers' timer, as the event loop would, until `done`; false when the deadline
  // passed first.
  bool TickUntil(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!done()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      if (Printers.Timer().Enabled()) Printers.Timer().Tick();
    }
    return true;
  }

  // Opens the dialog from the menu as the user would, and acts in it. With `answerFirst` the
  // printer's name has come while the menu was open; else it comes after the choice.
  void EditInDialog(const std::function<void(TCorrectionDialog&)>& user, bool answerFirst = false) {
    bool acted = false;
    FakeWidgets().OnRunModal = [&](TControl& window) {
      if (&window == &Menu.Menu()) {
        EXPECT_EQ("Пробный лист на обычной бумаге", Menu.Menu().ItemCaption(0));
        EXPECT_EQ("Поправка печати…", Menu.Menu().ItemCaption(1));
        if (answerFirst) {
          EXPECT_TRUE(TickUntil([&] { return !Printers.Timer().Enabled(); }));
        }
        Menu.Menu().KeyDown(Key(TKey::Down));
        Menu.Menu().KeyDown(Key(TKey::Down));
        Menu.Menu().KeyDown(Key(TKey::Return));
      } else {
        user(dynamic_cast<TCorrectionDialog&>(window));
        acted = true;
      }
    };
    ASSERT_TRUE(List.OnContextMenu);
    List.OnContextMenu({300, 200});
    // Opened at once when the name was there.
    EXPECT_EQ(answerFirst, acted);
    EXPECT_TRUE(TickUntil([&] { return acted; }));
    FakeWidgets().OnRunModal = nullptr;
  }
};

}  // namespace

// The test sheet needs the word processor: while it is busy the item is disabled, and it comes
// back when the work ends, however it ended; the correction needs none and stays.
TEST_F(PrintFitMenu, TheTestSheetIsRefusedVisiblyWhileTheWordProcessorIsBusy) {
  TFakeWidgetSet& widgets = FakeWidgets();
  for (const bool fails : {false, true}) {
    EXPECT_TRUE(Menu.Menu().ItemEnabled(0));
    widgets.HoldBackground = true;
    ASSERT_TRUE(Application().RunInBackground(
        [fails] {
          if (fails) throw std::runtime_error("Файл шаблона не найден");
        },
        [] {}));
    EXPECT_FALSE(Menu.Menu().ItemEnabled(0)) << fails;
    EXPECT_TRUE(Menu.Menu().ItemEnabled(1)) << fails;
    ASSERT_EQ(1u, widgets.Background.size());
    widgets.Background[0].first();
    widgets.Background[0].second();
    widgets.Background.clear();
    widgets.HoldBackground = false;
    EXPECT_TRUE(Menu.Menu().ItemEnabled(0)) << fails;
  }
}

TEST_F(PrintFitMenu, OkStoresForTheDefaultPrinterAndNothingElseStores) {
  std::string title;
  // Cancel, Escape, closing the window and an invalid value left by Escape store nothing.
  for (const auto& leave : std::vector<std::function<void(TCorrectionDialog&)>>{
           [](TCorrectionDialog& d) { d.CancelButton->Click(); },
           [](TCorrectionDialog& d) { d.KeyDown(Key(TKey::Escape)); },
           [](TCorrectionDialog& d) { FakePeer(d).Events->WindowClosed(); },
           [](TCorrectionDialog& d) {
             Retype(*d.RightEdit, "abc");
             d.OkButton->Click();
             d.KeyDown(Key(TKey::Escape));
           }}) {
    EditInDialog([&](TCorrectionDialog& d) {
      title = d.Caption();
      Retype(*d.RightEdit, "1,5");
      Retype(*d.DownEdit, "-0,5");
      leave(d);
    });
    EXPECT_TRUE(LoadCorrection("Office_Laser").IsZero());
    EXPECT_FALSE(std::filesystem::exists(Folder / "TavreloPrint"));
  }
  EXPECT_EQ("Поправка печати — Office_Laser", title);

  EditInDialog([](TCorrectionDialog& d) {
    Retype(*d.RightEdit, "1,5");
    Retype(*d.DownEdit, "-0,5");
    d.KeyDown(Key(TKey::Return));
  });
  EXPECT_EQ((TPrintCorrection{15, -5}), LoadCorrection("Office_Laser"));
  EXPECT_TRUE(LoadCorrection("any printer").IsZero());

  // The dialog opens with what is stored for the printer in use.
  EditInDialog([](TCorrectionDialog& d) {
    EXPECT_EQ("1,5", d.RightEdit->Text());
    EXPECT_EQ("-0,5", d.DownEdit->Text());
    d.KeyDown(Key(TKey::Escape));
  }, true);
}

TEST_F(PrintFitMenu, WithoutAPrinterTheTitleSaysAnyPrinterAndTheStoreKeyIsItsOwn) {
  Printer.Set(std::nullopt);
  EditInDialog([](TCorrectionDialog& d) {
    EXPECT_EQ("Поправка печати — любой принтер", d.Caption());
    Retype(*d.RightEdit, "-10");
    Retype(*d.DownEdit, "10");
    d.OkButton->Click();
  }, true);
  EXPECT_EQ((TPrintCorrection{-100, 100}), LoadCorrection("any printer"));
  EXPECT_TRUE(LoadCorrection("Office_Laser").IsZero());
}

TEST_F(PrintFitMenu, APrinterThatDoesNotAnswerOpensNoDialogAndSaysSo) {
  Printer.Hold();
  bool dialogOpened = false;
  FakeWidgets().OnRunModal = [&](TControl& window) {
    if (&window != &Menu.Menu()) {
      dialogOpened = true;
      return;
    }
    Menu.Menu().KeyDown(Key(TKey::Down));
    Menu.Menu().KeyDown(Key(TKey::Down));
    Menu.Menu().KeyDown(Key(TKey::Return));
  };
  List.OnContextMenu({300, 200});
  ASSERT_TRUE(TickUntil([&] { return !Boxes.empty(); }));
  EXPECT_FALSE(dialogOpened);
  ASSERT_EQ(1u, Boxes.size());
  EXPECT_EQ(0u, Boxes[0].Text.find("Система печати не отвечает: не могу узнать, какой принтер выбран по умолчанию."))
      << Boxes[0].Text;
  EXPECT_FALSE(std::filesystem::exists(Folder / "TavreloPrint"));

  // Answering again, it opens the dialog of the printer it names.
  Printer.Release();
  EditInDialog([](TCorrectionDialog& d) {
    EXPECT_EQ("Поправка печати — Office_Laser", d.Caption());
    d.KeyDown(Key(TKey::Escape));
  });
  EXPECT_EQ(1u, Boxes.size());
}

TEST_F(PrintFitMenu, AFailedSaveSaysWhyAndKeepsTheDialogOpenWithTheTypedValues) {
  // A file where the store's folder should be.
  std::filesystem::create_directories(Folder);
  { std::ofstream(Folder / "TavreloPrint") << "not a folder"; }
  std::vector<TBoxRequest> boxes;
  Application().SetBoxInterceptor([&](const TBoxRequest& box) { boxes.push_back(box); });
  EditInDialog([&](TCorrectionDialog& d) {
    Retype(*d.RightEdit, "1,5");
    Retype(*d.DownEdit, "-0,5");
    d.KeyDown(Key(TKey::Return));
    ASSERT_EQ(1u, boxes.size());
    EXPECT_EQ(TBoxRequest::TIcon::Stop, boxes[0].Icon);
    EXPECT_TRUE(boxes[0].Text.starts_with("Не удалось сохранить поправку печати")) << boxes[0].Text;
    EXPECT_TRUE(d.Visible());
    EXPECT_EQ("1,5", d.RightEdit->Text());
    EXPECT_EQ("-0,5", d.DownEdit->Text());

    // Once the folder can be made, the same OK keeps the values and closes the dialog.
    std::filesystem::remove(Folder / "TavreloPrint");
    d.OkButton->Click();
    EXPECT_FALSE(d.Visible());
  });
  Application().SetBoxInterceptor(nullptr);
  EXPECT_EQ(1u, boxes.size());
  EXPECT_EQ((TPrintCorrection{15, -5}), LoadCorrection("Office_Laser"));
}

TEST_F(PrintFitMenu, AStoredCorrectionThatCannotBeReadIsNamedInTheDialogAndKeptAside) {
  const std::filesystem::path file = Folder / "TavreloPrint" / "print-correction";
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << "[General]\nOffice_Laser=15 -5\n";
  EditInDialog([&](TCorrectionDialog& d) {
    EXPECT_TRUE(d.StoredProblem->Visible());
    EXPECT_EQ("Сохранённая поправка не прочитана: файл " + file.string() +
                  " не в формате программы. Поля начинаются с 0.",
              d.StoredProblem->Caption());
    EXPECT_EQ("0", d.RightEdit->Text());
    Retype(*d.RightEdit, "1");
    d.OkButton->Click();
  });
  EXPECT_EQ((TPrintCorrection{10, 0}), LoadCorrection("Office_Laser"));
  EXPECT_TRUE(std::filesystem::exists(file.string() + ".unreadable"));
  EditInDialog([](TCorrectionDialog& d) {
    EXPECT_FALSE(d.StoredProblem->Visible());
    d.KeyDown(Key(TKey::Escape));
  });
}
