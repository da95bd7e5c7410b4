// The window against a print server that accepts connections and never answers, asked through
// the platform's own CUPS query: a key is answered while the preview's question hangs; the
// correction dialog and the create say they cannot tell the printer instead of taking another
// printer's correction, and a second press meanwhile makes nothing.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <chrono>
#include <filesystem>

#include "app/preview/ArticlePreview.h"
#include "app/printfit/CorrectionStore.h"
#include "platform/gui/HintWindow.h"
#include "tests/app/WindowInTemplateFolder.h"
#include "tests/automation/ScopedEnvironment.h"
#include "tests/printing/SilentPrintServer.h"

namespace {

using namespace std::chrono_literals;

const std::string Unknown = "Система печати не отвечает: не могу узнать, какой принтер выбран по умолчанию.";

class HungPrintServer : public TWindowInTemplateFolder {
 protected:
  HungPrintServer() : TWindowInTemplateFolder("hung-printer") {}

  bool BoxShown() { return QTest::qWaitFor([&] { return !boxes.empty(); }, 30000); }

  TSilentPrintServer server;
  // Only this server, and no default printer named on this side of it.
  TScopedEnvironment cups{"CUPS_SERVER", server.Address()};
  TScopedEnvironment home{"HOME", directory};
  TScopedEnvironment lpdest{"LPDEST", std::nullopt};
  TScopedEnvironment printerVariable{"PRINTER", std::nullopt};
  TScopedEnvironment config{"XDG_CONFIG_HOME", directory + "/config"};
};

TEST_F(HungPrintServer, AKeyIsAnsweredWhileThePreviewsQuestionHangs) {
  auto* preview = dynamic_cast<TArticlePreview*>(form->FindComponent("ArticlePreview"));
  ASSERT_NE(nullptr, preview);
  std::chrono::milliseconds now{100000};
  preview->Clock = [&] { return now; };
  preview->PointerOverList = [] { return true; };
  QTest::mouseClick(List().viewport(), Qt::LeftButton, {}, Centre(2));
  QTest::mouseMove(List().viewport(), Centre(5));
  now += 700ms;
  preview->Timer().Tick();
  ASSERT_TRUE(preview->Popup().Showing());
  ASSERT_TRUE(QTest::qWaitFor([&] { return server.Waiting() > 0; }, 20000));

  QTest::keyClick(&List(), Qt::Key_Down);
  EXPECT_EQ(3, List().currentRow());
  // The question the preview put is still unanswered: the key did not wait for it.
  EXPECT_GT(server.Waiting(), 0);
  EXPECT_TRUE(boxes.empty());
}

TEST_F(HungPrintServer, TheCorrectionDialogSaysItCannotTellThePrinterAndStoresNothing) {
  bool dialogSeen = false;
  QTimer::singleShot(0, [&] { EXPECT_TRUE(ChooseInOpenMenu("Поправка печати…")); });
  QTimer watch;
  QObject::connect(&watch, &QTimer::timeout, [&] {
    if (QWidget* dialog = QApplication::activeModalWidget()) {
      dialogSeen = true;
      dialog->close();
    }
  });
  watch.start(10);
  QTest::mouseClick(List().viewport(), Qt::RightButton, {}, Centre(5));
  ASSERT_TRUE(BoxShown());
  EXPECT_FALSE(dialogSeen);
  ASSERT_EQ(1u, boxes.size());
  EXPECT_EQ(0u, boxes[0].Text.find(Unknown)) << boxes[0].Text;
  EXPECT_FALSE(std::filesystem::exists(directory + "/config/TavreloPrint"));
}

TEST_F(HungPrintServer, TheCreateSaysItCannotTellThePrinterAndOpensNoDocument) {
  // Were it taken, "any printer"'s correction would move the document.
  SaveCorrection(CorrectionPrinterKey(std::nullopt), {15, -5});
  TFakeSoffice office;
  QTest::mouseClick(List().viewport(), Qt::LeftButton, {}, Centre(5));
  QTest::mouseClick(QtWidget(*form->RzBitBtn1), Qt::LeftButton);
  // The press waits for the printer's name as for a busy word processor: no second press meanwhile.
  EXPECT_FALSE(form->RzBitBtn1->Enabled());
  QTest::keyClick(QtWidget(*form->RzBitBtn1), Qt::Key_Space);
  ASSERT_TRUE(BoxShown());
  ASSERT_TRUE(WindowSettled(*form));
  EXPECT_TRUE(form->RzBitBtn1->Enabled());
  ASSERT_EQ(1u, boxes.size());
  EXPECT_EQ(0u, boxes[0].Text.find(Unknown)) << boxes[0].Text;
  EXPECT_NE(std::string::npos, boxes[0].Text.find("Шаблон не создан")) << boxes[0].Text;
  EXPECT_TRUE(office.Calls().empty());
}

}  // namespace
