// The component layer's own rules, without a toolkit: titles and error texts, the guard, names,
// lines, timers, docking, stacking and tab order, the form's show event, the button's clicks.
#include <gtest/gtest.h>

#include <stdexcept>

#include "FakeWidgetSet.h"
#include "platform/gui/Application.h"
#include "platform/gui/BitBtn.h"
#include "platform/gui/Form.h"
#include "platform/gui/HintWindow.h"
#include "platform/gui/Label.h"
#include "platform/gui/Line.h"
#include "platform/gui/MessageDialogLayout.h"
#include "platform/gui/Panel.h"
#include "platform/gui/Timer.h"
#include "platform/gui/WidgetSet.h"
#include "tests/support/BoxRecorder.h"

// The title is the file name without its folder (split at / or \), cut at the first period, with
// every character after the first lowered: "TAVRELO.PRINT.EXE" keeps "TAVRELO" and becomes
// "Tavrelo".
TEST(ApplicationTitle, ComesFromTheProgramFileName) {
  const std::pair<const char*, const char*> cases[] = {
      {"/usr/bin/TavreloPrint", "Tavreloprint"},
      {"C:/Program Files/TavreloPrint.exe", "Tavreloprint"},
      {"/opt/tp/TAVRELO.PRINT.EXE", "Tavrelo"},
      {"/opt/tp/tavrelo", "tavrelo"},  // the first character is kept as it is
      {"/opt/tp/Печать.bin", "Печать"},
      {"C:\\Программы\\ПЕЧАТЬ ЭТИКЕТОК.EXE", "Печать этикеток"},  // Cyrillic is lowered too
  };
  for (const auto& [path, title] : cases) EXPECT_EQ(title, TApplication::TitleFromPath(path)) << path;
}

// The period is byte 0x2E, so "Dash -" (0x2D) gets none while "Slash /" (0x2F) gets one; a text
// already ending in a period gets no second one, and an empty text stays empty instead of becoming
// ".".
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

// Guard runs the handler once and turns the exception it throws into one box: the Stop icon, the
// application's title, the message with its period added and a single OK button.
TEST(ErrorGuard, ShowsTheStopBoxAndKeepsTheStateTheHandlerLeft) {
  TBoxRecorder recorder;
  // Set before Guard so the box's title can be checked against a known value.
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

// Work that may wait on another program: its outcome comes back through done, its failure to the
// error box, and no second one starts before the first has come back.
TEST(BackgroundWork, OneAtATimeWithItsFailureInTheErrorBox) {
  // The static_cast holds only because these tests run with the fake widget set installed; its
  // fields let the test hold background work and run it by hand.
  auto& widgets = static_cast<TFakeWidgetSet&>(WidgetSet());
  TBoxRecorder recorder;
  // Held, RunInBackground only queues the work and its completion as a pair in Background: first
  // runs the work, second delivers its outcome as the window thread would.
  widgets.HoldBackground = true;
  std::vector<std::string> steps;
  const auto run = [&](const std::string& name, bool fails) {
    return Application().RunInBackground(
        [&steps, name, fails] {
          steps.push_back(name + " works");
          if (fails) throw std::runtime_error("Файл шаблона не найден");
        },
        [&steps, name] { steps.push_back(name + " done"); });
  };
  EXPECT_TRUE(run("first", true));
  EXPECT_TRUE(Application().BackgroundBusy());
  // A refused start returns false and its work is never run, which is why "second works" is
  // missing from steps below.
  EXPECT_FALSE(run("second", false)) << "taken while the first still runs";
  ASSERT_EQ(1u, widgets.Background.size());
  widgets.Background[0].first();
  EXPECT_TRUE(recorder.Boxes.empty()) << "the failure waits for the window thread";
  // Only this second half clears the busy state and shows the failure; done is not called for
  // failed work, so "first done" never appears.
  widgets.Background[0].second();
  EXPECT_FALSE(Application().BackgroundBusy());
  ASSERT_EQ(1u, recorder.Boxes.size());
  EXPECT_EQ(TBoxRequest::TIcon::Stop, recorder.Boxes[0].Icon);
  EXPECT_EQ("Файл шаблона не найден.", recorder.Boxes[0].Text);

  // Not held, the fake runs work and completion straight through inside RunInBackground, so busy
  // is already off when it returns.
  widgets.HoldBackground = false;
  EXPECT_TRUE(run("third", false));
  EXPECT_FALSE(Application().BackgroundBusy());
  EXPECT_EQ((std::vector<std::string>{"first works", "third works", "third done"}), steps);
  // Cleared so the queued pair does not reach later tests that share the fake.
  widgets.Background.clear();
}

// What refuses presses while work runs learns of every turn of the busy state: at the start, and
// at the end whether the work came back, failed, or could not start at all.
TEST(BackgroundWork, WatchesSeeTheBusyStateTurnOnEveryPath) {
  auto& widgets = static_cast<TFakeWidgetSet&>(WidgetSet());
  TBoxRecorder recorder;
  struct TCase {
    const char* Name;
    bool WorkFails;
    bool StartFails;
    std::vector<bool> Seen;
  };
  const TCase cases[] = {
      {"done", false, false, {true, false}},
      {"the work fails", true, false, {true, false}},
      {"the start fails", false, true, {true, false}},
  };
  // Only the address of owner matters: it is the key UnwatchBackgroundBusy later uses to take this
  // watch back.
  int owner = 0;
  for (const TCase& c : cases) {
    std::vector<bool> seen;
    // The watch reads BackgroundBusy when called, so seen records the state after each turn, not
    // just a count of calls.
    Application().WatchBackgroundBusy(&owner, [&seen] { seen.push_back(Application().BackgroundBusy()); });
    widgets.HoldBackground = true;
    // With the start failing, RunInBackground throws; the expected {true, false} means busy was
    // turned on and off again before the exception left it.
    widgets.FailBackgroundStart = c.StartFails;
    const auto start = [&] {
      return Application().RunInBackground(
          [fails = c.WorkFails] {
            if (fails) throw std::runtime_error("Файл шаблона не найден");
          },
          [] {});
    };
    if (c.StartFails) {
      EXPECT_THROW(start(), std::runtime_error) << c.Name;
    } else {
      EXPECT_TRUE(start()) << c.Name;
      EXPECT_EQ(std::vector<bool>{true}, seen) << c.Name << ": busy as soon as it starts";
      ASSERT_EQ(1u, widgets.Background.size()) << c.Name;
      widgets.Background[0].first();
      widgets.Background[0].second();
    }
    // Every path ends with exactly two turns, on and then off.
    EXPECT_EQ(c.Seen, seen) << c.Name;
    EXPECT_FALSE(Application().BackgroundBusy()) << c.Name;
    // The watch and the fake's switches are reset each round so one case cannot leak into the
    // next.
    Application().UnwatchBackgroundBusy(&owner);
    widgets.Background.clear();
    widgets.HoldBackground = false;
    widgets.FailBackgroundStart = false;
  }
  // Taken back, a watch hears nothing more.
  int heard = 0;
  Application().WatchBackgroundBusy(&owner, [&heard] { ++heard; });
  Application().UnwatchBackgroundBusy(&owner);
  // Unheld, this work starts and ends within the call, which would give a live watch two calls.
  EXPECT_TRUE(Application().RunInBackground([] {}, [] {}));
  EXPECT_EQ(0, heard);
}

TEST(ErrorGuard, BoxesGoToTheWidgetSetWithTheTitleWhenNotIntercepted) {
  auto& widgets = static_cast<TFakeWidgetSet&>(WidgetSet());
  // No TBoxRecorder lives in this test, so both boxes fall through to the fake's Boxes list, in
  // the order they were raised.
  widgets.Boxes.clear();
  Application().SetTitle("Tavreloprint");
  Application().Guard([] { throw std::runtime_error("boom"); });
  // MessageDlg marks its box as no error and, unlike the guard, adds no period to its text.
  Application().MessageDlg("Не могу запустить MS Word");
  ASSERT_EQ(2u, widgets.Boxes.size());
  EXPECT_TRUE(widgets.Boxes[0].Error);
  EXPECT_EQ("boom.", widgets.Boxes[0].Text);
  EXPECT_FALSE(widgets.Boxes[1].Error);
  EXPECT_EQ("Tavreloprint", widgets.Boxes[1].Title);
  EXPECT_EQ("Не могу запустить MS Word", widgets.Boxes[1].Text);
}

// A clash throws EComponentError and leaves the second panel nameless; the same name under another
// owner is allowed, and FindComponent on the owner returns the panel holding it.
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
  // The pixels run from (10,10) toward (Width-10, Height-10) with that end left out: for 304 x 20
  // the end is (294,10), so the last pixel is (293,10) and there are 294 - 10 = 284; a 30 x 30
  // diagonal stops at (19,19) after 10.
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
    // An empty segment has no front or back to compare.
    if (c.Count == 0) continue;
    EXPECT_EQ(c.First, pixels.front());
    EXPECT_EQ(c.Last, pixels.back());
  }
}

TEST(Timer, RunsOnlyEnabledWithAPositiveIntervalAndEnablingAgainDoesNotRestart) {
  TForm owner(nullptr);
  auto* timer = new TTimer(&owner);
  // The timer just made owns the fake's newest peer, so Timers.back() is its peer.
  auto& peer = *static_cast<TFakeWidgetSet&>(WidgetSet()).Timers.back();
  EXPECT_TRUE(peer.Running);  // enabled from the start, 1000 ms
  EXPECT_EQ(1000, peer.Interval);
  timer->SetInterval(20);
  EXPECT_EQ(20, peer.Interval);
  const int starts = peer.Starts;
  // Starts counts how often the peer was started; enabling an already enabled timer must leave it
  // unchanged.
  timer->SetEnabled(true);  // already enabled: the first tick stays due
  EXPECT_EQ(starts, peer.Starts);
  timer->SetEnabled(false);
  EXPECT_FALSE(timer->Running());
  // A zero interval keeps an enabled timer stopped; a positive interval alone starts it again,
  // with no new SetEnabled.
  timer->SetInterval(0);
  timer->SetEnabled(true);
  EXPECT_FALSE(timer->Running());  // no interval, no ticks
  timer->SetInterval(20);
  EXPECT_TRUE(timer->Running());

  int ticks = 0;
  timer->OnTimer = [&] {
    ++ticks;
    throw std::runtime_error("tick failed");  // shown, and the timer goes on
  };
  auto& widgets = static_cast<TFakeWidgetSet&>(WidgetSet());
  widgets.Boxes.clear();
  // Each throwing tick becomes its own error box, and the timer is still running after both.
  timer->Tick();
  timer->Tick();
  EXPECT_EQ(2, ticks);
  EXPECT_EQ(2u, widgets.Boxes.size());
  EXPECT_TRUE(timer->Running());
}

TEST(Docking, TopThenClientAndRightAnchors) {
  TForm form(nullptr);
  // The client area is 476 x 409 and the top panel takes 345 rows, leaving 409 - 345 = 64 for the
  // client-aligned page.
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
  // Anchored right, the band keeps its distance to the page's right edge: the page narrows from
  // 481 to 476 when docked, so the band goes from 1047 to 1042.
  band->SetAnchorRight(true);

  page->SetAlign(TAlign::Client);
  EXPECT_EQ(Bounds(0, 345, 476, 64), page->BoundsRect());
  // A hidden top panel gives up its room, so the client page takes the whole 476 x 409.
  top->Hide();
  EXPECT_EQ(Bounds(0, 0, 476, 409), page->BoundsRect());
  EXPECT_EQ(1042, band->Width());  // followed the page's right edge
  page->SetAlign(TAlign::None);
  top->Show();
  EXPECT_EQ(Bounds(0, 0, 476, 409), page->BoundsRect());  // undocking keeps the bounds
}

// Controls lists children back to front in creation order; BringToFront moves one to the end,
// SendToBack to the start, and deleting one removes it.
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

// The position is half the leftover room, rounded down: (1280-476)/2 = 402, (1024-354)/2 = 335,
// and on 3840 x 1080 the top is 671/2 = 335; a form wider than a 400 x 300 desktop gets 0, not a
// negative coordinate.
TEST(FormPosition, CentresOnTheDesktopAndNeverGoesNegative) {
  EXPECT_EQ((TPoint{402, 335}), TForm::CentredPosition(Rect(0, 0, 1280, 1024), 476, 354));
  EXPECT_EQ((TPoint{0, 0}), TForm::CentredPosition(Rect(0, 0, 400, 300), 476, 409));
  EXPECT_EQ((TPoint{1682, 335}), TForm::CentredPosition(Rect(0, 0, 3840, 1080), 476, 409));
}

// (1024-476)/2 = 274 and (768-409)/2 = 179 after rounding down.
TEST(FormPosition, FirstShowCentresOnTheWidgetSetsDesktop) {
  // The fake desktop is 1024 x 768.
  EXPECT_EQ((TPoint{274, 179}), TForm::FirstShowPosition(476, 409));
}

// Half the 1024-pixel screen is 512: a natural width up to 512 stays one line at that width,
// anything wider wraps to exactly 512.
TEST(MessageDialogLayout, OneLineWhileItFitsInHalfTheScreenThenWrappedThereAndCentred) {
  const TRect screen = Rect(0, 0, 1024, 768);
  struct TCase {
    int Natural;
    bool Wrapped;
    int Width;
  };
  const TCase cases[] = {{150, false, 150}, {512, false, 512}, {513, true, 512}, {2000, true, 512}};
  for (const TCase& c : cases) {
    EXPECT_EQ(c.Wrapped, TMessageDialogLayout::Wrapped(c.Natural, screen)) << c.Natural;
    EXPECT_EQ(c.Width, TMessageDialogLayout::TextWidth(c.Natural, screen)) << c.Natural;
  }
  // Centred, (1024-200)/2 = 412 and (768-100)/2 = 334; a dialog larger than its screen goes to
  // that screen's top left, here (1280,0).
  EXPECT_EQ((TPoint{412, 334}), TMessageDialogLayout::Position(screen, 200, 100));
  EXPECT_EQ((TPoint{1280, 0}), TMessageDialogLayout::Position(Rect(1280, 0, 2304, 768), 1100, 900));
}

TEST(WindowEvents, TheFormHearsItsWindowUntilItGoesAndAHintHearsNothing) {
  auto& widgets = static_cast<TFakeWidgetSet&>(WidgetSet());
  widgets.WindowEventsLog.clear();
  TBoxRecorder recorder;
  std::vector<std::string> heard;
  {
    // The form lives only in this block so it is destroyed before the log is checked.
    TForm form(nullptr);
    THintWindow hint(&form);
    // The form's peer reports to the form itself; the hint window's peer has no receiver.
    TWindowEvents* events = FakePeer(form).Events;
    ASSERT_EQ(static_cast<TWindowEvents*>(&form), events);
    EXPECT_EQ(nullptr, FakePeer(hint).Events);
    form.OnActivate = [&] { heard.push_back("activate"); };
    form.OnDeactivate = [&] { heard.push_back("deactivate"); };
    form.OnInput = [&] { heard.push_back("input"); };
    // The throwing close handler is caught and shown as a box, and every event still arrives in
    // order.
    form.OnClose = [&] {
      heard.push_back("close");
      throw std::runtime_error("close failed");
    };
    events->WindowActivated(true);
    events->WindowInput();
    events->WindowActivated(false);
    events->WindowClosed();
  }
  EXPECT_EQ((std::vector<std::string>{"activate", "input", "deactivate", "close"}), heard);
  ASSERT_EQ(1u, recorder.Boxes.size());
  EXPECT_EQ("close failed.", recorder.Boxes[0].Text);
  // The window is told to stop reporting before the form is gone.
  ASSERT_EQ(2u, widgets.WindowEventsLog.size());
  EXPECT_EQ(nullptr, widgets.WindowEventsLog.back());
}

// Run returns 1 with an error box when making the main window throws; otherwise it returns the
// event loop's result.
TEST(ApplicationRun, MakesTheMainWindowUnderTheGuardAndRunsOnlyWhenItWasMade) {
  TBoxRecorder recorder;
  EXPECT_EQ(1, Application().Run([] { throw std::runtime_error("no window"); }));
  ASSERT_EQ(1u, recorder.Boxes.size());
  EXPECT_EQ("no window.", recorder.Boxes[0].Text);
  bool made = false;
  EXPECT_EQ(0, Application().Run([&] { made = true; }));  // the fake event loop returns 0
  EXPECT_TRUE(made);
  EXPECT_EQ(1u, recorder.Boxes.size());
}

// OnShow fires on the change from hidden to visible only: a Show while visible adds nothing, Hide
// then Show adds one.
TEST(FormShow, RunsWhenTheWindowBecomesVisibleOnly) {
  TForm form(nullptr);
  int shows = 0;
  form.OnShow = [&] { ++shows; };
  EXPECT_FALSE(form.Showing());
  form.Show();
  form.Show();  // already visible: a restore from the task bar is no show either
  EXPECT_EQ(1, shows);
  EXPECT_TRUE(form.Showing());
  form.Hide();
  form.Show();
  EXPECT_EQ(2, shows);
}

// Each restack reaches the control's peer as one "back" or "front" entry, and a child's peer is
// parented to the form's peer.
TEST(StackingOrder, ReachesThePeers) {
  TForm form(nullptr);
  auto* a = new TPanel(&form);
  a->SetParent(&form);
  auto* b = new TPanel(&form);
  b->SetParent(&form);
  b->SendToBack();
  a->BringToFront();
  EXPECT_EQ((std::vector<std::string>{"back"}), FakePeer(*b).Restacks);
  EXPECT_EQ((std::vector<std::string>{"front"}), FakePeer(*a).Restacks);
  EXPECT_EQ(&FakePeer(form), FakePeer(*a).Parent);
}

// Children with a tab order come first by that order (0, 1, 2), then the rest in stacking order:
// unchained was made before the panel, so it precedes it.
TEST(TabOrder, ChainsTheOrderedChildrenFirstThenTheRestInStackingOrder) {
  TForm form(nullptr);
  auto make = [&](int order) {
    auto* button = new TBitBtn(&form);
    button->SetParent(&form);
    if (order >= 0) button->SetTabOrder(order);
    return button;
  };
  TBitBtn* unchained = make(-1);
  TBitBtn* third = make(2);
  TBitBtn* first = make(0);
  auto* panel = new TPanel(&form);
  panel->SetParent(&form);
  TBitBtn* second = make(1);
  new TPanel(&form);  // not on the form
  EXPECT_EQ((std::vector<TControlPeer*>{&first->Peer(), &second->Peer(), &third->Peer(), &unchained->Peer(),
                                        &panel->Peer()}),
            FakePeer(form).TabChain);
  // Now unchained stacks after the panel, and deleting third drops it from the chain, giving
  // first, second, panel, unchained.
  unchained->BringToFront();
  delete third;
  EXPECT_EQ((std::vector<TControlPeer*>{&first->Peer(), &second->Peer(), &panel->Peer(), &unchained->Peer()}),
            FakePeer(form).TabChain);
}

// Showing needs the control and every parent visible, while Visible is its own flag; likewise
// Enabled stays its own flag and EffectivelyEnabled turns false under a disabled parent.
TEST(Visibility, ShowingNeedsEveryParentAndEnabledFollowsParents) {
  TForm form(nullptr);
  auto* page = new TPanel(&form);
  page->SetParent(&form);
  auto* button = new TBitBtn(&form);
  button->SetParent(page);
  form.Show();
  EXPECT_TRUE(button->Showing());
  page->Hide();
  EXPECT_FALSE(button->Showing());
  EXPECT_TRUE(button->Visible());
  page->Show();
  page->SetEnabled(false);
  EXPECT_TRUE(button->Enabled());
  EXPECT_FALSE(button->EffectivelyEnabled());
  auto* orphan = new TPanel(&form);
  EXPECT_FALSE(orphan->Showing());  // no parent: nowhere on screen
  EXPECT_FALSE(FakePeer(*orphan).Visible);
}

TEST(LabelWidth, FitsTheCaptionAsTheWidgetSetMeasuresIt) {
  TForm form(nullptr);
  auto* label = new TLabel(&form);
  label->SetBounds(8, 88, 0, 13);
  label->SetCaption("Справка");  // 14 bytes
  // FitWidth sets the width to 14 bytes at 6 pixels each, 84, keeping position and height.
  label->FitWidth();
  EXPECT_EQ(Bounds(8, 88, 84, 13), label->BoundsRect());
}

// The fake widget set measures 6 pixels a byte.
TEST(LabelWidth, GrowsToATextWiderThanItsBoxAndKeepsABoxTheTextFits) {
  struct TCase {
    int BoxWidth;
    const char* Caption;
    int Width;
  };
  // SetCaption only grows the box: 20 grows to 84 for "Справка", 84 stays, and "К-во", 7 bytes or
  // 42 pixels, leaves 267 alone.
  for (const TCase& c : {TCase{20, "Справка", 84}, TCase{84, "Справка", 84}, TCase{267, "К-во", 267}, TCase{0, "", 0}}) {
    TForm form(nullptr);
    auto* label = new TLabel(&form);
    label->SetBounds(9, 91, c.BoxWidth, 19);
    label->SetCaption(c.Caption);
    EXPECT_EQ(Bounds(9, 91, c.Width, 19), label->BoundsRect()) << c.BoxWidth << " " << c.Caption;
  }
  // A longer caption grows the box again; a shorter one leaves the grown box as it is.
  TForm form(nullptr);
  auto* label = new TLabel(&form);
  label->SetBounds(0, 0, 10, 13);
  label->SetCaption("abc");
  EXPECT_EQ(18, label->Width());
  label->SetCaption("abcdef");
  EXPECT_EQ(36, label->Width());
  // "a" measures 6 pixels, under 36, so the box keeps 36.
  label->SetCaption("a");
  EXPECT_EQ(36, label->Width());
}

// Keys reaching the focused button, and how many clicks each sequence makes.
TEST(ButtonKeys, OnePressOneClick) {
  struct TCase {
    const char* Name;
    std::vector<std::pair<bool, TKeyEvent>> Keys;  // true: down, false: up
    int Clicks;
  };
  // The fields are the key, its text, the shift state and whether it is an auto-repeat.
  const TKeyEvent enter{TKey::Return, ""}, enterRepeat{TKey::Return, "", ssNone, true};
  const TKeyEvent space{TKey::Space, " "}, spaceRepeat{TKey::Space, " ", ssNone, true};
  const TKeyEvent keypadEnter{TKey::Enter, ""};
  // Return and keypad Enter click on the press, Space on the release, and repeats in between add
  // nothing.
  const TCase cases[] = {
      {"enter", {{true, enter}, {false, enter}}, 1},
      {"keypad enter", {{true, keypadEnter}}, 1},
      {"enter held", {{true, enter}, {false, enterRepeat}, {true, enterRepeat}, {true, enterRepeat}, {false, enter}}, 1},
      {"space clicks on release", {{true, space}}, 0},
      {"space", {{true, space}, {false, space}}, 1},
      {"space held", {{true, space}, {false, spaceRepeat}, {true, spaceRepeat}, {false, spaceRepeat}, {true, spaceRepeat},
                      {false, space}}, 1},
      {"two presses", {{true, enter}, {false, enter}, {true, space}, {false, space}}, 2},
      {"release without press", {{false, space}}, 0},
  };
  for (const TCase& c : cases) {
    TForm form(nullptr);
    auto* button = new TBitBtn(&form);
    button->SetParent(&form);
    int clicks = 0;
    button->OnClick = [&] { ++clicks; };
    // Each case drives a fresh button, so no press carries over between cases.
    for (const auto& [down, key] : c.Keys) down ? button->KeyDown(key) : button->KeyUp(key);
    EXPECT_EQ(c.Clicks, clicks) << c.Name;
  }
}

TEST(ButtonClicks, ADisabledButtonOrParentTakesNone) {
  TForm form(nullptr);
  auto* page = new TPanel(&form);
  page->SetParent(&form);
  auto* button = new TBitBtn(&form);
  button->SetParent(page);
  button->SetBounds(0, 0, 50, 20);
  int clicks = 0;
  button->OnClick = [&] { ++clicks; };
  // A click needs press and release inside the 50 x 20 button: (5,5) is inside, (60,5) past its
  // right edge.
  const TMouseEvent press{{5, 5}, TMouseButton::Left, true}, release{{5, 5}, TMouseButton::Left, false};
  const TMouseEvent releaseOutside{{60, 5}, TMouseButton::Left, false};
  button->MouseDown(press);
  button->MouseUp(release);
  button->MouseDown(press);
  button->MouseUp(releaseOutside);  // dragged off before release
  // Click() itself is refused while the parent or the button is disabled, so of four attempts only
  // the first press and release counts.
  page->SetEnabled(false);
  button->Click();
  page->SetEnabled(true);
  button->SetEnabled(false);
  button->Click();
  EXPECT_EQ(1, clicks);
}
