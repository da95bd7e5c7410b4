// The sheet preview through the main window: resting on an entry shows its sheet in a window of
// its own, the window's events hide it, and the list, the create button and the reflection work as
// they did without it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>
#include <QWidget>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <vector>

#include "app/Unit1.h"
#include "app/preview/ArticlePreview.h"
#include "app/preview/SheetPreview.h"
#include "platform/gui/HintWindow.h"
#include "platform/gui/WidgetSet.h"
#include "platform/gui/qt/QtConvert.h"
#include "tests/app/QtWindowAccess.h"
#include "app/printfit/CorrectionStore.h"
#include "app/preview/SheetCaption.h"
#include "tests/automation/FakeSoffice.h"
#include "tests/printing/FakePrinterQuery.h"

namespace {

using namespace std::chrono_literals;

const std::string KT5106Caption = std::string("KT5106 · 105 x 48 мм · 12 шт. на листе\n") + ContextMenuHint;

const TLabelArticle& Article(const char* code) {
  for (const TLabelArticle& article : LabelCatalogue)
    if (std::strcmp(article.Code, code) == 0) return article;
  throw std::invalid_argument(code);
}

std::vector<std::uint8_t> Pixels(const TBitmap& bitmap) {
  std::vector<std::uint8_t> bytes;
  for (int y = 0; y < bitmap.Height(); ++y)
    bytes.insert(bytes.end(), bitmap.ScanLine(y), bitmap.ScanLine(y) + 3 * bitmap.Width());
  return bytes;
}

class ArticlePreview : public testing::Test {
 protected:
  void SetUp() override {
    form = std::make_unique<TForm1>(nullptr);
    form->Show();
    preview = dynamic_cast<TArticlePreview*>(form->FindComponent("ArticlePreview"));
    ASSERT_NE(nullptr, preview);
    preview->Clock = [this] { return now; };
    // The offscreen platform moves no real pointer: the tests say where it is.
    preview->PointerOverList = [this] { return pointerOverList; };
  }

  TRankListWidget& List() const { return ListWidget(*form); }
  QPoint Centre(int row) const { return List().visualItemRect(List().item(row)).center(); }
  THintWindow& Popup() const { return preview->Popup(); }
  QWidget& PopupWidget() const { return *QtWidget(Popup()); }
  bool Shown() const { return Popup().Showing() && PopupWidget().isVisible(); }

  // The pointer comes to rest on `row`. Qt drops a move to where the pointer already is, even
  // from an earlier test's window: a pixel's nudge makes every call a move.
  void RestOn(int row) {
    static int moves = 0;
    List().scrollToItem(List().item(row));
    QTest::mouseMove(List().viewport(), Centre(row) + QPoint(++moves % 3, 0));
  }
  // Time passes and the preview's timer fires, as the event loop would deliver it.
  void Wait(std::chrono::milliseconds time) {
    now += time;
    preview->Timer().Tick();
  }
  void ShowPreviewOf(int row) {
    RestOn(row);
    Wait(std::chrono::milliseconds(WidgetSet().HintDelay()));
    ASSERT_TRUE(Shown()) << "row " << row;
  }

  // No printer unless a test says, and a store of the test's own.
  TFakePrinterQuery printer;
  std::string store = MakeTemporaryDirectory("preview-store");
  TScopedEnvironment config{"XDG_CONFIG_HOME", store};
  std::unique_ptr<TForm1> form;
  TArticlePreview* preview = nullptr;
  std::chrono::milliseconds now{100000};
  bool pointerOverList = true;

  void TearDown() override {
    form.reset();
    std::filesystem::remove_all(store);
  }
};

TEST_F(ArticlePreview, RestingOnTheSixthEntryShowsTheSheetOfKT5106InAWindowOfItsOwn) {
  ASSERT_EQ(700, WidgetSet().HintDelay());
  RestOn(5);
  Wait(699ms);
  EXPECT_FALSE(Shown());
  Wait(1ms);
  ASSERT_TRUE(Shown());

  EXPECT_EQ(KT5106Caption, Popup().Caption());
  TBitmap expected;
  DrawSheetPreview(Article("KT5106"), expected, Popup().Color());
  EXPECT_EQ(Pixels(expected), Pixels(Popup().Picture()));

  // What the window paints: the sheet's pixels where the picture goes.
  const QImage painted = PopupWidget().grab().toImage();
  const TPoint origin = Popup().PictureOrigin();
  int differing = 0;
  for (int y = 0; y < expected.Height(); ++y)
    for (int x = 0; x < expected.Width(); ++x) {
      const std::uint8_t* p = expected.ScanLine(y) + 3 * x;
      differing += painted.pixelColor(origin.X + x, origin.Y + y) != QColor(p[2], p[1], p[0]);
    }
  EXPECT_EQ(0, differing);
  EXPECT_GT(painted.height(), origin.Y + expected.Height() + 8);  // room for the caption line

  // A borderless window that takes no activation, beside the pointer and off it, on the desktop.
  QWidget& window = PopupWidget();
  EXPECT_TRUE(window.isWindow());
  EXPECT_EQ(Qt::ToolTip, window.windowType());
  EXPECT_TRUE(window.testAttribute(Qt::WA_ShowWithoutActivating));
  EXPECT_TRUE(window.windowFlags() & Qt::WindowTransparentForInput) << "presses pass through it";
  const QRect placed = window.geometry();
  QWidget& button = *QtWidget(*form->RzBitBtn1);
  EXPECT_FALSE(placed.intersects(QRect(button.mapToGlobal(QPoint(0, 0)), button.size()))) << "over the create button";
  EXPECT_EQ(ToQRect(Popup().BoundsRect()), placed);
  const QPoint pointer = List().viewport()->mapToGlobal(Centre(5));
  EXPECT_FALSE(placed.contains(pointer));
  // Below the pointer, reaching to it across (moved left when the button would be under it).
  EXPECT_LT(std::abs(placed.top() - pointer.y()), 40);
  EXPECT_LE(placed.left(), pointer.x() + 40);
  EXPECT_GE(placed.right(), pointer.x() - 40);
  EXPECT_TRUE(ToQRect(WidgetSet().DesktopRect()).contains(placed));
  // The window's own controls are as they were.
  EXPECT_EQ(3u, form->Controls().size());
  EXPECT_EQ(nullptr, Popup().Parent());
}

TEST_F(ArticlePreview, AClickWithThePreviewOnScreenSelectsAsBeforeAndHidesIt) {
  ShowPreviewOf(5);
  QTest::mouseClick(List().viewport(), Qt::LeftButton, {}, Centre(5));
  EXPECT_FALSE(Shown());
  EXPECT_EQ("KT5106", form->SelectedArticleCode());
  EXPECT_EQ(5, form->RzRankListBox1->ItemIndex());
  EXPECT_TRUE(form->RzBitBtn1->Enabled());
  // Only a move after the press starts the wait again, and a full one.
  Wait(5s);
  EXPECT_FALSE(Shown());
  RestOn(6);
  Wait(699ms);
  EXPECT_FALSE(Shown());
  Wait(1ms);
  EXPECT_TRUE(Shown());
  EXPECT_EQ("KT5107", Popup().Caption().substr(0, 6));
  EXPECT_EQ("KT5106", form->SelectedArticleCode());
}

TEST_F(ArticlePreview, AShiftDragWithThePreviewOnScreenMovesTheEntryAsBefore) {
  ShowPreviewOf(5);
  QTest::mousePress(List().viewport(), Qt::LeftButton, Qt::ShiftModifier, Centre(5));
  EXPECT_FALSE(Shown());
  QTest::mouseMove(List().viewport(), Centre(7));
  QTest::mouseMove(List().viewport(), Centre(8));
  Wait(5s);
  EXPECT_FALSE(Shown());  // never during the drag
  QTest::mouseRelease(List().viewport(), Qt::LeftButton, Qt::ShiftModifier, Centre(8));
  EXPECT_EQ("KT5106", form->RzRankListBox1->Items()[8].substr(0, 6));
  EXPECT_EQ("KT5107", form->RzRankListBox1->Items()[5].substr(0, 6));
  EXPECT_EQ(8, form->RzRankListBox1->ItemIndex());
  EXPECT_EQ("KT5106", form->SelectedArticleCode());

  // The preview follows the entries to their new rows.
  ShowPreviewOf(8);
  EXPECT_EQ(KT5106Caption, Popup().Caption());
  ShowPreviewOf(5);
  EXPECT_EQ("KT5107", Popup().Caption().substr(0, 6));
}

TEST_F(ArticlePreview, TheCreateButtonWithThePreviewOnScreenStartsTheOfficeAsBefore) {
  const std::filesystem::path home = std::filesystem::current_path();
  const std::string directory = MakeTemporaryDirectory("preview");
  std::filesystem::create_directory(directory + "/Shablons");
  std::ofstream(directory + "/Shablons/KT5106.dot") << "template";
  std::filesystem::current_path(directory);
  {
    TFakeSoffice office;
    QTest::mouseClick(List().viewport(), Qt::LeftButton, {}, Centre(5));
    ShowPreviewOf(3);
    QTest::mouseClick(QtWidget(*form->RzBitBtn1), Qt::LeftButton);
    EXPECT_FALSE(Shown());
    EXPECT_TRUE(WindowSettled(*form));
    const auto calls = office.WaitForCalls(1);
    ASSERT_EQ(1u, calls.size());
    EXPECT_EQ((std::vector<std::string>{"-n", directory + "/Shablons/KT5106.dot"}), calls[0].Argv);
  }
  std::filesystem::current_path(home);
  std::filesystem::remove_all(directory);
}

TEST_F(ArticlePreview, TheReflectionIsPixelExactWithThePreviewOnScreen) {
  auto* picture = dynamic_cast<TImage*>(form->FindComponent("TImageTmirrorpMain"));
  ASSERT_NE(nullptr, picture);
  RestOn(11);
  form->Timer1->Tick();
  const std::vector<std::uint8_t> without = Pixels(picture->Bitmap());
  ASSERT_FALSE(without.empty());
  Wait(700ms);
  ASSERT_TRUE(Shown());
  QApplication::processEvents();
  form->Timer1->Tick();
  EXPECT_EQ(without, Pixels(picture->Bitmap()));
}

TEST_F(ArticlePreview, EveryInputAndLeavingTheEntriesHideIt) {
  struct TCase {
    const char* Name;
    std::function<void()> Act;
  };
  const TCase cases[] = {
      {"leaving the rows", [&] {
         QEvent leave(QEvent::Leave);
         QApplication::sendEvent(List().viewport(), &leave);
       }},
      {"a wheel step", [&] {
         const QPointF at = Centre(5);
         QWheelEvent wheel(at, List().viewport()->mapToGlobal(at), {}, {0, -120}, Qt::NoButton, Qt::NoModifier,
                           Qt::NoScrollPhase, false);
         QApplication::sendEvent(List().viewport(), &wheel);
       }},
      {"a key in the list", [&] { QTest::keyClick(&List(), Qt::Key_Down); }},
      {"a key on the help button", [&] { QTest::keyClick(QtWidget(*form->RzBitBtn2), Qt::Key_Shift); }},
      // It opens the list's menu, which the test closes as soon as it shows, however late.
      {"a right press in the list", [&] {
         QTimer closer;
         QObject::connect(&closer, &QTimer::timeout, [] {
           if (QWidget* menu = QApplication::activePopupWidget()) QTest::keyClick(menu, Qt::Key_Escape);
         });
         closer.start(10);
         QTest::mouseClick(List().viewport(), Qt::RightButton, {}, Centre(5));
         // The offscreen platform leaves the activation with the closed menu, where a display gives
         // it back to the window.
         QtWidget(*form)->activateWindow();
         ASSERT_TRUE(QTest::qWaitForWindowActive(QtWidget(*form), 60000));
       }},
      {"a press elsewhere in the window", [&] { QTest::mouseClick(QtWidget(*form->pMain), Qt::LeftButton, {}, {380, 150}); }},
      // A leave lost while the window was minimised or busy.
      {"the pointer found off the list", [&] {
         pointerOverList = false;
         Wait(250ms);
       }},
  };
  for (const TCase& step : cases) {
    SCOPED_TRACE(step.Name);
    pointerOverList = true;
    ShowPreviewOf(5);
    step.Act();
    EXPECT_FALSE(Shown());
    Wait(5s);
    EXPECT_FALSE(Shown());
  }
}

TEST_F(ArticlePreview, NothingShowsWhileTheWindowIsInactive) {
  QWidget* window = QtWidget(*form);
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window, 60000));
  ShowPreviewOf(5);

  QWidget other;
  other.show();
  other.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&other, 60000));
  EXPECT_FALSE(Shown());
  RestOn(6);
  Wait(5s);
  EXPECT_FALSE(Shown());

  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window, 60000));
  ShowPreviewOf(7);
  EXPECT_EQ("KT5108", Popup().Caption().substr(0, 6));
}

TEST_F(ArticlePreview, TheHelpPageHidesItAndShowsAgainAfterGoingBack) {
  ShowPreviewOf(5);
  QTest::mouseClick(QtWidget(*form->RzBitBtn2), Qt::LeftButton);
  EXPECT_FALSE(Shown());
  form->TimerPanel_IN->Tick();
  ASSERT_TRUE(form->pInfo->Showing());
  ASSERT_FALSE(form->pMain->Showing());
  Wait(5s);
  EXPECT_FALSE(Shown());

  QTest::mouseClick(QtWidget(*form->RzBitBtn3), Qt::LeftButton);
  form->TimerPanel_OUT->Tick();
  ASSERT_TRUE(form->pMain->Showing());
  ShowPreviewOf(9);
  EXPECT_EQ("KT5110", Popup().Caption().substr(0, 6));
}

}  // namespace

namespace {

TEST_F(ArticlePreview, ShowsThePrintersBlindMarginsAndWhereTheCorrectedPrintLandsOnceThePrinterAnswers) {
  const TPrinterMargins margins{4.2L, 4.2L, 4.2L, 6};
  printer.Set(TDefaultPrinter{"Office_Laser", margins});
  SaveCorrection("Office_Laser", {15, -5});
  printer.Hold();
  ShowPreviewOf(0);  // KT5101: one label, the whole sheet
  // Drawn at once with nothing known of the printer, and again when it answers.
  EXPECT_EQ(SheetCaption(Article("KT5101")), Popup().Caption());
  printer.Release();
  const TSheetPrint print{margins, {15, -5}};
  EXPECT_TRUE(QTest::qWaitFor([&] { return Popup().Caption() == SheetCaption(Article("KT5101"), print); }, 20000))
      << Popup().Caption();
  // Moved 0,5 mm up, the label's bottom edge is 0,5 mm clear of the paper's: the bottom strip
  // still takes 5,5 mm of it, the deepest.
  EXPECT_NE(std::string::npos, Popup().Caption().find("\nкрая этикеток у края листа не пропечатаются (5,5 мм)"));
  TBitmap expected;
  DrawSheetPreview(Article("KT5101"), expected, Popup().Color(), print);
  EXPECT_EQ(Pixels(expected), Pixels(Popup().Picture()));
  // Room for both lines of the caption under the picture.
  EXPECT_GT(Popup().Height(), Popup().PictureOrigin().Y + expected.Height() + 2 * 15);

  // The next showing follows a changed default printer, which has no correction.
  QTest::mouseClick(List().viewport(), Qt::LeftButton, {}, Centre(0));
  printer.Set(TDefaultPrinter{"Home_Inkjet", std::nullopt});
  ShowPreviewOf(0);
  EXPECT_TRUE(QTest::qWaitFor([&] { return Popup().Caption() == SheetCaption(Article("KT5101")); }, 20000))
      << Popup().Caption();
  DrawSheetPreview(Article("KT5101"), expected, Popup().Color());
  EXPECT_EQ(Pixels(expected), Pixels(Popup().Picture()));
}

}  // namespace
