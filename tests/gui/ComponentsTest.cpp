// The component layer's own rules: titles and error texts, the guard, names, lines, timers,
// docking and stacking order.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <stdexcept>

#include "platform/gui/Application.h"
#include "platform/gui/BitBtn.h"
#include "platform/gui/Form.h"
#include "platform/gui/Line.h"
#include "platform/gui/Panel.h"
#include "platform/gui/Timer.h"

namespace {

struct TBoxRecorder {
  std::vector<TBoxRequest> Boxes;
  TBoxRecorder() {
    Application().SetBoxInterceptor([this](const TBoxRequest& box) { Boxes.push_back(box); });
  }
  ~TBoxRecorder() { Application().SetBoxInterceptor(nullptr); }
};

}  // namespace

TEST(ApplicationTitle, ComesFromTheProgramFileName) {
  const std::pair<const char*, const char*> cases[] = {
      {"/usr/bin/TavreloPrint", "Tavreloprint"},
      {"C:/Program Files/TavreloPrint.exe", "Tavreloprint"},
      {"/opt/tp/TAVRELO.PRINT.EXE", "Tavrelo"},
      {"/opt/tp/tavrelo", "tavrelo"},  // the first character is kept as it is
      {"/opt/tp/Печать.bin", "Печать"},
  };
  for (const auto& [path, title] : cases) EXPECT_EQ(title, TApplication::TitleFromPath(path)) << path;
}

TEST(ErrorBox, AddsAPeriodOnlyAfterCharactersThatSortAfterIt) {
  const std::pair<const char*, const char*> cases[] = {
      {"File not found", "File not found."},
      {"Ends with a period.", "Ends with a period."},
      {"Closing bracket (x)", "Closing bracket (x)"},  // ")" sorts before "."
      {"Dash -", "Dash -"},
      {"Slash /", "Slash /."},
      {"Файл не найден", "Файл не найден."},  // UTF-8 bytes sort after "."
      {"", ""},
  };
  for (const auto& [message, shown] : cases) EXPECT_EQ(shown, TApplication::ErrorBoxText(message));
}

TEST(ErrorGuard, ShowsTheStopBoxAndKeepsTheStateTheHandlerLeft) {
  TBoxRecorder recorder;
  Application().SetTitle("Tavreloprint");
  int steps = 0;
  Application().Guard([&] {
    ++steps;
    throw std::runtime_error("Шаблон не найден");
  });
  EXPECT_EQ(1, steps);
  ASSERT_EQ(1u, recorder.Boxes.size());
  EXPECT_EQ(TBoxRequest::TIcon::Stop, recorder.Boxes[0].Icon);
  EXPECT_EQ("Tavreloprint", recorder.Boxes[0].Title);
  EXPECT_EQ("Шаблон не найден.", recorder.Boxes[0].Text);
  EXPECT_EQ(std::vector<std::string>{"OK"}, recorder.Boxes[0].Buttons);
}

TEST(ErrorGuard, CatchesExceptionsFromButtonClicksDeliveredByQt) {
  TBoxRecorder recorder;
  TForm form(nullptr);
  auto* button = new TBitBtn(&form);
  button->SetParent(&form);
  button->SetBounds(0, 0, 50, 20);
  button->OnClick = [] { throw std::runtime_error("boom"); };
  form.Show();
  QTest::mouseClick(button->Widget(), Qt::LeftButton);
  ASSERT_EQ(1u, recorder.Boxes.size());
  EXPECT_EQ("boom.", recorder.Boxes[0].Text);
}

TEST(ComponentNames, AreUniquePerOwner) {
  TForm owner(nullptr);
  auto* first = new TPanel(&owner);
  first->SetName("pMain");
  auto* second = new TPanel(&owner);
  EXPECT_THROW(second->SetName("pMain"), EComponentError);
  EXPECT_EQ("", second->Name());
  TForm otherOwner(nullptr);
  auto* elsewhere = new TPanel(&otherOwner);
  EXPECT_NO_THROW(elsewhere->SetName("pMain"));
  EXPECT_EQ(first, owner.FindComponent("pMain"));
  delete first;  // the name is free again once its holder is gone
  EXPECT_NO_THROW(second->SetName("pMain"));
}

TEST(Line, DrawsFromTenPixelsInToTenPixelsInExcludingTheEnd) {
  TForm form(nullptr);
  auto* line = new TLine(&form);
  struct TCase {
    int Width, Height;
    std::pair<int, int> First, Last;
    std::size_t Count;
  };
  const TCase cases[] = {
      {304, 20, {10, 10}, {293, 10}, 284},  // horizontal: (4,90)..(288,90) at box (-6,80)
      {20, 40, {10, 10}, {10, 29}, 20},     // vertical
      {30, 30, {10, 10}, {19, 19}, 10},     // diagonal
      {20, 20, {10, 10}, {10, 10}, 0},      // start equals end: nothing
  };
  for (const TCase& c : cases) {
    line->SetBounds(0, 0, c.Width, c.Height);
    const auto pixels = line->SegmentPixels();
    ASSERT_EQ(c.Count, pixels.size()) << c.Width << "x" << c.Height;
    if (c.Count == 0) continue;
    EXPECT_EQ(c.First, pixels.front());
    EXPECT_EQ(c.Last, pixels.back());
  }
}

TEST(Timer, EnablingARunningTimerDoesNotRestartIt) {
  TForm owner(nullptr);
  auto* timer = new TTimer(&owner);
  int ticks = 0;
  timer->OnTimer = [&] { ++ticks; };
  timer->SetInterval(60);
  QTest::qWait(40);
  timer->SetEnabled(true);  // already enabled: the first tick stays due at 60 ms
  QTest::qWait(40);
  EXPECT_GE(ticks, 1);
  timer->SetEnabled(false);
  const int stopped = ticks;
  QTest::qWait(100);
  EXPECT_EQ(stopped, ticks);
}

TEST(Docking, TopThenClientAndRightAnchors) {
  TForm form(nullptr);
  form.SetClientSize(476, 409);
  auto* top = new TPanel(&form);
  top->SetParent(&form);
  top->SetBounds(0, 0, 476, 345);
  top->SetAlign(TAlign::Top);
  auto* page = new TPanel(&form);
  page->SetParent(&form);
  page->SetBounds(0, 384, 481, 393);
  auto* band = new TPanel(&form);
  band->SetParent(page);
  band->SetBounds(-86, 8, 1047, 41);
  band->SetAnchorRight(true);

  page->SetAlign(TAlign::Client);
  EXPECT_EQ(Bounds(0, 345, 476, 64), page->BoundsRect());
  top->Hide();
  EXPECT_EQ(Bounds(0, 0, 476, 409), page->BoundsRect());
  EXPECT_EQ(1042, band->Width());  // followed the page's right edge
  page->SetAlign(TAlign::None);
  top->Show();
  EXPECT_EQ(Bounds(0, 0, 476, 409), page->BoundsRect());  // undocking keeps the bounds
}

TEST(StackingOrder, FollowsCreationAndMovesToFrontOrBack) {
  TForm form(nullptr);
  auto make = [&](const char* name) {
    auto* panel = new TPanel(&form);
    panel->SetName(name);
    panel->SetParent(&form);
    return panel;
  };
  TPanel* a = make("a");
  TPanel* b = make("b");
  TPanel* c = make("c");
  EXPECT_EQ((std::vector<TControl*>{a, b, c}), form.Controls());
  a->BringToFront();
  EXPECT_EQ((std::vector<TControl*>{b, c, a}), form.Controls());
  c->SendToBack();
  EXPECT_EQ((std::vector<TControl*>{c, b, a}), form.Controls());
  delete b;
  EXPECT_EQ((std::vector<TControl*>{c, a}), form.Controls());
}

TEST(FormPosition, CentresOnTheDesktopAndNeverGoesNegative) {
  EXPECT_EQ(QPoint(402, 335), TForm::CentredPosition(QRect(0, 0, 1280, 1024), QSize(476, 354)));
  EXPECT_EQ(QPoint(0, 0), TForm::CentredPosition(QRect(0, 0, 400, 300), QSize(476, 409)));
  EXPECT_EQ(QPoint(1682, 335), TForm::CentredPosition(QRect(0, 0, 3840, 1080), QSize(476, 409)));
}
