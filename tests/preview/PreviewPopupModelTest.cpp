// The preview popup's rules: event sequences from the list against what shows, and where the
// popup goes on the screen.
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "app/preview/PreviewPopupModel.h"

namespace {

using TTime = TPreviewPopupModel::TTime;
// The cases use 700 ms as the rest before a first preview, 20 ms as the delay while warm, and 2000
// ms as how long the model stays warm after a hide; e.g. after leaving at 900, resting from 2899
// shows at 2919, but resting from 2900 waits until 3600.
const TPreviewPopupModel::TDelays Delays{
    std::chrono::milliseconds(700), std::chrono::milliseconds(20), std::chrono::milliseconds(2000)};

// Move through HelpClose drive the model; the last two kinds only check it.
enum class TKind {
  Move,
  Tick,
  TickAway,
  Press,
  Key,
  Wheel,
  Deactivate,
  Activate,
  DragStart,
  DragEnd,
  HelpOpen,
  HelpClose,
  ExpectShown,
  ExpectNextTick
};

// Row is -1 for steps that need none, and the defaults let the event steps be written as bare
// constants.
struct TStep {
  TKind Kind;
  int Row = -1;  // Move: the entry under the pointer; ExpectShown: the shown row or -1
  int Time = 0;  // Move, Tick: the clock; ExpectNextTick: the moment, or -1 for none
  int X = 100;   // Move: the pointer's x; y follows the row
};

// Play turns the row into the pointer's y, row * 19, so moving to another row is always also a
// change of position.
TStep Move(int row, int time, int x = 100) { return {TKind::Move, row, time, x}; }
TStep Tick(int time) { return {TKind::Tick, -1, time}; }
// The timer fires and finds the pointer off the list, though no leave arrived.
TStep TickAway(int time) { return {TKind::TickAway, -1, time}; }
TStep Shown(int row) { return {TKind::ExpectShown, row}; }
TStep NextTick(int time) { return {TKind::ExpectNextTick, -1, time}; }
const TStep Press{TKind::Press}, Key{TKind::Key}, Wheel{TKind::Wheel},
    Deactivate{TKind::Deactivate}, Activate{TKind::Activate}, DragStart{TKind::DragStart},
    DragEnd{TKind::DragEnd}, HelpOpen{TKind::HelpOpen}, HelpClose{TKind::HelpClose};
// Expects Shown() to be false and ShownRow() to be -1.
const TStep Hidden = Shown(-1);

// Shows row 5 at time 700, pointer at (100, 5 * 19).
const std::vector<TStep> ShowFive{Move(5, 0), Tick(700), Shown(5)};

std::vector<TStep> After(const std::vector<TStep>& first, const std::vector<TStep>& then) {
  std::vector<TStep> all = first;
  all.insert(all.end(), then.begin(), then.end());
  return all;
}

// Replays the steps in order on one model. The checks use EXPECT, so a failure is reported with
// its step index and the replay goes on. Tick passes true when the pointer is over the list, and
// TickAway passes false.
void Play(TPreviewPopupModel& model, const std::vector<TStep>& steps, const std::string& name) {
  for (std::size_t i = 0; i < steps.size(); ++i) {
    const TStep& s = steps[i];
    switch (s.Kind) {
      case TKind::Move: model.PointerMoved(s.Row, TPoint{s.X, s.Row * 19}, TTime(s.Time)); break;
      case TKind::Tick: model.Tick(TTime(s.Time), true); break;
      case TKind::TickAway: model.Tick(TTime(s.Time), false); break;
      case TKind::Press: model.MousePressed(); break;
      case TKind::Key: model.KeyPressed(); break;
      case TKind::Wheel: model.WheelTurned(); break;
      case TKind::Deactivate: model.Deactivated(); break;
      case TKind::Activate: model.Activated(); break;
      case TKind::DragStart: model.ShiftDragStarted(); break;
      case TKind::DragEnd: model.ShiftDragEnded(); break;
      case TKind::HelpOpen: model.HelpPageOpened(); break;
      case TKind::HelpClose: model.HelpPageClosed(); break;
      case TKind::ExpectShown:
        EXPECT_EQ(s.Row >= 0, model.Shown()) << name << ", step " << i;
        EXPECT_EQ(s.Row, model.ShownRow()) << name << ", step " << i;
        break;
      case TKind::ExpectNextTick:
        // A step time of -1 expects no tick to be scheduled; any other time expects that exact
        // moment.
        EXPECT_EQ(s.Time >= 0 ? std::optional<TTime>(TTime(s.Time)) : std::nullopt,
                  model.NextTick())
            << name << ", step " << i;
        break;
    }
  }
}

// Where the popup must go once the pointer has rested at Rest on Screen.
struct TPlacementCase {
  const char* Name;
  TRect Screen;
  TPoint Rest;
  TRect Expected;
};

// A model whose popup has just shown for the pointer resting at `rest`.
TPreviewPopupModel ShownAfterRestAt(TPoint rest) {
  TPreviewPopupModel model(Delays);
  model.PointerMoved(0, rest, TTime(0));
  model.Tick(TTime(700), true);
  return model;
}

}  // namespace

// A shown preview is checked every 250 ms (950, 1200, 1450). During a sweep a row shows only after
// the pointer rests on it, 700 ms cold or 20 ms warm after the last move (120 + 700 = 820, 840 +
// 20 = 860). A press, deactivation, a Shift-drag or the help page hides it, and showing again
// needs both the end of that condition and a new movement before the full delay.
TEST(PreviewPopupModel, ShowsAndHidesAsEventsArrive) {
  const struct {
    const char* Name;
    std::vector<TStep> Steps;
  } cases[] = {
      {"rests for the delay",
       {Move(5, 0), NextTick(700), Tick(699), Hidden, Tick(700), Shown(5), NextTick(950)}},
      {"a shown preview looks at the pointer again and again",
       After(ShowFive, {Tick(950), Shown(5), NextTick(1200), Tick(1200), NextTick(1450)})},
      {"the pointer found off the list hides it",
       After(ShowFive, {TickAway(950), Hidden, NextTick(-1), Tick(5000), Hidden})},
      {"a waiting preview is dropped when the pointer is found off the list",
       {Move(5, 0), TickAway(700), Hidden, NextTick(-1), Tick(1400), Hidden}},
      {"back on an entry after a leave found late, it shows again",
       After(ShowFive, {TickAway(950), Move(6, 1000), Tick(1020), Shown(6)})},
      {"nothing under the pointer", {Move(-1, 0), NextTick(-1), Tick(5000), Hidden}},
      {"movement in the entry starts the rest over",
       {Move(5, 0), Move(5, 300, 101), NextTick(1000), Tick(700), Hidden, Tick(1000), Shown(5)}},
      {"a repeated position is no movement", {Move(5, 0), Move(5, 300), Tick(700), Shown(5)}},
      {"leaving before the delay", {Move(5, 0), Move(-1, 100), NextTick(-1), Tick(700), Hidden}},
      {"another entry before the delay",
       {Move(5, 0), Move(6, 500), Tick(700), Hidden, Tick(1200), Shown(6)}},
      {"stays while the pointer moves in its entry",
       After(ShowFive, {Move(5, 900, 140), Tick(1600), Shown(5)})},
      {"leaving the entry hides", After(ShowFive, {Move(-1, 900), Hidden, Tick(5000), Hidden})},
      {"another entry replaces it at once, the pointer still watched",
       After(ShowFive, {Move(6, 900), Shown(6), NextTick(950)})},
      {"a sweep while shown changes it row by row, never hiding",
       After(ShowFive, {Move(6, 710), Shown(6), Move(7, 720), Shown(7), Move(7, 725, 104), Shown(7),
                        Move(8, 730), Shown(8), Move(-1, 740), Hidden})},
      {"a sweep shows nothing until the pointer rests",
       {Move(2, 0), Move(3, 30), Tick(700), Hidden, Move(4, 60), Move(5, 90), Move(6, 120), Tick(790), Hidden,
        NextTick(820), Tick(820), Shown(6)}},
      {"a sweep back in while warm shows nothing until the pointer rests",
       After(ShowFive, {Move(-1, 800), Move(3, 810), Tick(825), Hidden, Move(4, 825), Tick(840), Hidden,
                        Move(5, 840), NextTick(860), Tick(860), Shown(5), Move(6, 870), Shown(6)})},
      {"quick follow only while warm",
       After(ShowFive, {Move(-1, 900), Move(7, 2900), NextTick(3600), Tick(2920), Hidden,
                        Tick(3600), Shown(7)})},
      {"quick follow within the warm time",
       After(ShowFive, {Move(-1, 900), Move(7, 2899), Tick(2919), Shown(7)})},
      {"press hides and stays hidden at rest",
       After(ShowFive, {Press, Hidden, NextTick(-1), Tick(5000), Hidden})},
      {"after a press, movement and the full delay",
       After(ShowFive, {Press, Move(5, 1000, 105), Tick(1020), Hidden, Tick(1700), Shown(5)})},
      {"a press after a change hides; the next one waits the full delay",
       After(ShowFive, {Move(6, 800), Press, Tick(820), Hidden, Move(6, 900, 101), NextTick(1600),
                        Tick(920), Hidden, Tick(1600), Shown(6)})},
      {"key hides", After(ShowFive, {Key, Hidden, Tick(5000), Hidden})},
      {"wheel hides", After(ShowFive, {Wheel, Hidden, Tick(5000), Hidden})},
      {"key cancels a waiting preview", {Move(5, 0), Key, NextTick(-1), Tick(700), Hidden}},
      {"deactivation hides; nothing shows until active again and moved",
       After(ShowFive, {Deactivate, Hidden, Move(5, 800, 101), NextTick(-1), Tick(2000), Hidden,
                        Activate, Tick(3000), Hidden, Move(5, 3100, 102), Tick(3800), Shown(5)})},
      {"Shift-drag shows nothing until it ends and the pointer moves",
       {Move(5, 0), Press, DragStart, Move(6, 100), Move(7, 200), Tick(2000), Hidden, DragEnd,
        Tick(3000), Hidden, Move(7, 3100, 101), Tick(3800), Shown(7)}},
      {"Shift-drag cancels a waiting preview", {Move(5, 0), DragStart, Tick(700), Hidden}},
      {"help page shows nothing until closed and the pointer moves",
       {HelpOpen, Move(5, 0), Tick(1000), Hidden, HelpClose, Tick(2000), Hidden, Move(5, 2100, 101),
        Tick(2800), Shown(5)}},
      {"help page hides a shown preview", After(ShowFive, {HelpOpen, Hidden})},
      {"leaving waits for the pointer to come back",
       After(ShowFive, {Move(-1, 800), Move(6, 810), Move(-1, 815), Tick(830), Hidden, NextTick(-1)})},
  };
  // Each case starts from a fresh model, so no warmth or hiding carries over between cases.
  for (const auto& c : cases) {
    TPreviewPopupModel model(Delays);
    Play(model, c.Steps, c.Name);
  }
}

// On the 1024 x 768 screen the popup goes 2 right and 20 below the rest point, so (300, 200) gives
// (302, 220). Past the right edge it is pushed to 1024 - 170 = 854. Without room below, it goes
// above with its bottom 4 above the pointer: 600 - 4 - 260 = 336. When neither fits, it sits
// beside the pointer, 16 to the right (316) or to the left (1000 - 16 - 170 = 814).
TEST(PreviewPopupModel, PlacesThePopupBesideWherePointerRestedInsideTheScreen) {
  const TRect screen = Rect(0, 0, 1024, 768);
  const TPlacementCase cases[] = {
      {"below and right", screen, {300, 200}, Bounds(302, 220, 170, 260)},
      {"pushed left at the right edge", screen, {1000, 200}, Bounds(854, 220, 170, 260)},
      {"above near the bottom", screen, {300, 600}, Bounds(302, 336, 170, 260)},
      {"above and left in the corner", screen, {1020, 760}, Bounds(854, 496, 170, 260)},
      {"beside when neither above nor below fits",
       Rect(0, 0, 1024, 300),
       {300, 150},
       Bounds(316, 20, 170, 260)},
      {"beside on the left at the right edge",
       Rect(0, 0, 1024, 300),
       {1000, 150},
       Bounds(814, 20, 170, 260)},
      {"on a screen that does not start at 0",
       Rect(1024, -100, 2048, 668),
       {2040, -90},
       Bounds(1878, -70, 170, 260)},
      {"from the corner when larger than the screen",
       Rect(0, 0, 100, 100),
       {50, 50},
       Bounds(0, 0, 170, 260)},
  };
  for (const auto& c : cases) {
    TPreviewPopupModel model = ShownAfterRestAt(c.Rest);
    // The popup stays where it first showed while the pointer moves on in the entry.
    model.PointerMoved(0, TPoint{c.Rest.X + 7, c.Rest.Y + 1}, TTime(800));
    ASSERT_TRUE(model.Shown()) << c.Name;
    const TRect placed = model.Placement(170, 260, c.Screen);
    EXPECT_EQ(c.Expected, placed) << c.Name;
    // The on-screen and off-pointer checks apply only when the popup fits the screen; a larger
    // popup goes to the screen's corner.
    if (placed.Width() <= c.Screen.Width() && placed.Height() <= c.Screen.Height()) {
      EXPECT_TRUE(placed.Left >= c.Screen.Left && placed.Right <= c.Screen.Right &&
                  placed.Top >= c.Screen.Top && placed.Bottom <= c.Screen.Bottom)
          << c.Name;
      EXPECT_FALSE(placed.Contains(c.Rest)) << c.Name;
    }
  }
}

// A 1024 x 768 screen at 144 dots per inch is 683 x 512 logical pixels: a 338 x 396 popup of the
// list's rows beside the centred window stays on it and off the button.
TEST(PreviewPopupModel, KeepsOnALogicalScreenAndOffTheButtonAt144Dpi) {
  // The popup's right edge meets the button's left edge, 396 - 338 = 58. The first case ends at
  // the screen bottom, 116 + 396 = 512, and the last is held at the top, 0.
  const TRect screen = Rect(0, 0, 683, 512);
  const TRect button = Bounds(396, 334, 180, 73);
  // Neither below nor above the pointer has room: left of the button, over the pointer, whose
  // input the popup lets through.
  const std::pair<TPoint, TRect> cases[] = {
      {{203, 392}, Bounds(58, 116, 338, 396)},
      {{203, 278}, Bounds(58, 80, 338, 396)},
      {{203, 183}, Bounds(58, 0, 338, 396)},
  };
  for (const auto& [rest, expected] : cases) {
    // Placement takes the button as a fourth argument, and each case is placed from a freshly
    // shown model.
    EXPECT_EQ(expected, ShownAfterRestAt(rest).Placement(338, 396, screen, button)) << rest.Y;
  }
}

// The create button beside the list, as on a 1024 x 768 screen: the popup keeps off it.
TEST(PreviewPopupModel, KeepsOffTheButtonBesideTheList) {
  // The button spans x 567 to 747 and y 451 to 524. A popup that would overlap it moves left to
  // end at its left edge, 567 - 170 = 397, unless that would leave the screen: on a screen
  // starting at 500 it stays at 526.
  const TRect screen = Rect(0, 0, 1024, 768);
  const TRect button = Bounds(567, 451, 180, 73);
  const TPlacementCase cases[] = {
      {"moved left of the button", screen, {524, 379}, Bounds(397, 399, 170, 260)},
      {"above the pointer, moved left", screen, {524, 600}, Bounds(397, 336, 170, 260)},
      {"clear of the button already", screen, {300, 200}, Bounds(302, 220, 170, 260)},
      {"no room left of it on the screen", Rect(500, 0, 1524, 768), {524, 379}, Bounds(526, 399, 170, 260)},
  };
  for (const auto& c : cases) {
    TPreviewPopupModel model = ShownAfterRestAt(c.Rest);
    const TRect placed = model.Placement(170, 260, c.Screen, button);
    EXPECT_EQ(c.Expected, placed) << c.Name;
    EXPECT_FALSE(placed.Contains(c.Rest)) << c.Name;
  }
}
