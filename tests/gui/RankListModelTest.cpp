// The reorderable list's behaviour without a toolkit: gesture sequences against order, selection
// and click notifications; the search text's reset; the drag's cursor and confinement.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/gui/RankListHarness.h"

namespace {

using namespace std::chrono_literals;

// Where the pointer is, relative to the rows in view.
enum class TPlace { Row, TopFrame, BottomFrame, FarAbove, FarBelow };

// One scripted step of a gesture. Kind decides which fields count: Key and Shift for a key, Text
// for typing, Row for the row pressed, Place with PlaceRow for where a drag or a release ends,
// Wait for the clock. Fields a step does not set keep their defaults, so -1 means no row.
struct TStep {
  enum class TKind { Key, Type, Click, Drag, Press, Release, Wait } Kind;
  TKey Key = TKey::Other;
  unsigned Shift = ssNone;
  std::string Text = {};
  int Row = -1;
  TPlace Place = TPlace::Row;
  int PlaceRow = -1;
  int ViaRow = -1;  // a row the pointer passes over before reaching the place
  // Added to the harness clock by Perform. Nothing sleeps.
  std::chrono::milliseconds Wait{0};
};

// Positional initialisation follows declaration order: Kind, then Key, then Shift. So ShiftKey
// sets ssShift and Key leaves ssNone.
TStep Key(TKey key) { return {TStep::TKind::Key, key}; }
TStep ShiftKey(TKey key) { return {TStep::TKind::Key, key, ssShift}; }
// Designated initialisers must name members in declaration order, so each helper lists only the
// fields its kind reads.
TStep Type(const char* text) { return {.Kind = TStep::TKind::Type, .Text = text}; }
TStep Click(int row) { return {.Kind = TStep::TKind::Click, .Row = row}; }
TStep CtrlClick(int row) { return {.Kind = TStep::TKind::Click, .Shift = ssCtrl, .Row = row}; }
TStep Wait(std::chrono::milliseconds ms) { return {.Kind = TStep::TKind::Wait, .Wait = ms}; }
// placeRow is read only when place is TPlace::Row. For the frames and the far places, PointAt
// ignores it.
TStep ShiftDrag(int row, TPlace place, int placeRow = -1) {
  return {.Kind = TStep::TKind::Drag, .Shift = ssShift, .Row = row, .Place = place, .PlaceRow = placeRow};
}
// With viaRow left at -1, Perform moves to the end point twice instead of passing over a row
// first.
TStep PlainDrag(int row, TPlace place, int placeRow = -1, int viaRow = -1) {
  return {.Kind = TStep::TKind::Drag, .Row = row, .Place = place, .PlaceRow = placeRow, .ViaRow = viaRow};
}
// A press and a release on their own, so that keys can come between them.
TStep PressOn(int row, unsigned shift) { return {.Kind = TStep::TKind::Press, .Shift = shift, .Row = row}; }
// Always ends over a row centre, because PointAt with TPlace::Row returns RowCentre(PlaceRow).
TStep ReleaseOver(int row, unsigned shift) {
  return {.Kind = TStep::TKind::Release, .Shift = shift, .Place = TPlace::Row, .PlaceRow = row};
}

// Every point shares the x of row 0's centre, so only the height varies. TopFrame is one pixel
// above Rows.Top and BottomFrame is at Rows.Bottom. The cases treat both as off the rows: a
// Shift-drag released there goes first or last. The far places are 400 pixels out, to test
// confinement.
TPoint PointAt(const TFakeListView& view, TPlace place, int row) {
  const int x = view.RowCentre(0).X;
  switch (place) {
    case TPlace::Row: return view.RowCentre(row);
    case TPlace::TopFrame: return {x, view.Rows.Top - 1};
    case TPlace::BottomFrame: return {x, view.Rows.Bottom};
    case TPlace::FarAbove: return {x, view.Rows.Top - 400};
    case TPlace::FarBelow: return {x, view.Rows.Bottom + 400};
  }
  // Reached only by a TPlace value outside the enumerators listed. It gives the function a return
  // on every path.
  return {};
}

// Mouse events as a backend delivers them: the modifiers of a move are not reported.
void Press(TRankListModel& model, TPoint pos, unsigned shift) {
  // The third field tells whether the button is down. It is true on a press and on the moves of a
  // drag, and false on a release and on a plain hover.
  model.MouseDown({pos, TMouseButton::Left, true, shift});
}
// A move carries no modifiers, so a Shift-drag must be known from its press alone.
void MoveTo(TRankListModel& model, TPoint pos) { model.MouseMove({pos, TMouseButton::None, true}); }
void Release(TRankListModel& model, TPoint pos, unsigned shift) {
  model.MouseUp({pos, TMouseButton::Left, false, shift});
}

// One key per character, as a keyboard types them.
void TypeText(TRankListModel& model, const std::string& text) {
  // Groups UTF-8 bytes into characters. A byte of the form 10xxxxxx (byte & 0xC0 == 0x80)
  // continues the character before it, so a two-byte letter such as "Ё" goes out as one key rather
  // than two.
  for (std::size_t start = 0; start < text.size();) {
    std::size_t end = start + 1;
    while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) ++end;
    const std::string character = text.substr(start, end - start);
    // A space is sent as TKey::Space and every other character as TKey::Other with its text, as a
    // backend would report them.
    model.KeyDown({character == " " ? TKey::Space : TKey::Other, character});
    start = end;
  }
}

// Turns a step into model events. A Click is a press and a release at the same row centre with no
// move between, so it can never count as a drag.
void Perform(TListHarness& harness, const TStep& step) {
  TRankListModel& model = harness.Model;
  const TFakeListView& view = harness.View;
  switch (step.Kind) {
    case TStep::TKind::Key:
      // Key steps carry empty text, so they never add to the search text.
      model.KeyDown({step.Key, "", step.Shift});
      break;
    case TStep::TKind::Type:
      TypeText(model, step.Text);
      break;
    case TStep::TKind::Click:
      Press(model, view.RowCentre(step.Row), step.Shift);
      Release(model, view.RowCentre(step.Row), step.Shift);
      break;
    // A press, a move to the via point (or straight to the end), a move to the end, then a release
    // there. The two moves make sure the model sees at least one move of the drag before the
    // release, even with no via row.
    case TStep::TKind::Drag: {
      const TPoint end = PointAt(view, step.Place, step.PlaceRow);
      const TPoint via = step.ViaRow >= 0 ? view.RowCentre(step.ViaRow) : end;
      Press(model, view.RowCentre(step.Row), step.Shift);
      MoveTo(model, via);
      MoveTo(model, end);
      Release(model, end, step.Shift);
      break;
    }
    case TStep::TKind::Press:
      Press(model, view.RowCentre(step.Row), step.Shift);
      break;
    case TStep::TKind::Release:
      Release(model, PointAt(view, step.Place, step.PlaceRow), step.Shift);
      break;
    case TStep::TKind::Wait:
      // Only advances the harness's clock, which the model reads to decide whether the search text
      // has expired. No event is sent.
      harness.Now += step.Wait;
      break;
  }
}

// The state a gesture must leave behind. Order lists only the rows worth checking, and an empty
// Order means the catalogue order is unchanged. Clicks holds the codes of the click notifications
// in the order they were sent. Beeps counts failed searches.
struct TGestureCase {
  const char* Name;
  std::vector<TStep> Steps;
  std::vector<std::pair<int, const char*>> Order;  // rows whose entry differs or matters
  const char* Selected;                             // "" when no entry is selected
  std::vector<std::string> Clicks;
  int Beeps = 0;
};

}  // namespace

// Each case runs on a fresh harness, so no selection, order, search text or clock carries over
// from one case to the next.
TEST(RankListModel, GestureSequences) {
  // A worked example, "Shift+Home": the click on row 5 selects KT5106 and sends one click.
  // Shift+Home moves that entry to row 0 and pushes KT5101 to KT5105 down one place, so row 1
  // holds KT5101 and row 5 holds KT5105, while row 6 keeps KT5107. The move sends no second click.
  // The page-key case shows steps of 11 rows: 0 to 11 (KT5112), then clamped to 19, then back to 8
  // (KT5109).
  const std::vector<TGestureCase> cases = {
      {"arrow keys click at each step, starting from no selection",
       {Key(TKey::Down), Key(TKey::Down), Key(TKey::Down)},
       {},
       "KT5103",
       {"KT5101", "KT5102", "KT5103"}},
      {"Up, Left and Right step like arrows",
       {Click(4), Key(TKey::Up), Key(TKey::Left), Key(TKey::Right)},
       {},
       "KT5104",
       {"KT5105", "KT5104", "KT5103", "KT5104"}},
      {"End and Home", {Key(TKey::End), Key(TKey::Home)}, {}, "KT5101", {"KT5120", "KT5101"}},
      {"a plain key that cannot move the selection sends nothing",
       {Click(0), Key(TKey::Up), Key(TKey::Home)},
       {},
       "KT5101",
       {"KT5101"}},
      {"page keys step to the last row of a page",
       {Click(0), Key(TKey::PageDown), Key(TKey::PageDown), Key(TKey::PageUp)},
       {},
       "KT5109",
       {"KT5101", "KT5112", "KT5120", "KT5109"}},
      {"clicking the selected entry again clicks again",
       {Click(5), Click(5)},
       {},
       "KT5106",
       {"KT5106", "KT5106"}},
      {"a Ctrl+click on the selected entry keeps it selected",
       {Click(5), CtrlClick(5)},
       {},
       "KT5106",
       {"KT5106", "KT5106"}},
      {"Shift+Down after a click moves the entry without a click",
       {Click(5), ShiftKey(TKey::Down)},
       {{5, "KT5107"}, {6, "KT5106"}},
       "KT5106",
       {"KT5106"}},
      {"Shift+Up moves the entry up one place",
       {Click(5), ShiftKey(TKey::Up)},
       {{4, "KT5106"}, {5, "KT5105"}},
       "KT5106",
       {"KT5106"}},
      {"Shift+Home moves the entry to the first place",
       {Click(5), ShiftKey(TKey::Home)},
       {{0, "KT5106"}, {1, "KT5101"}, {5, "KT5105"}, {6, "KT5107"}},
       "KT5106",
       {"KT5106"}},
      {"Shift+End moves the entry to the last place",
       {Click(5), ShiftKey(TKey::End)},
       {{5, "KT5107"}, {18, "KT5120"}, {19, "KT5106"}},
       "KT5106",
       {"KT5106"}},
      {"Shift+Down and Shift+End with nothing selected do nothing",
       {ShiftKey(TKey::Down), ShiftKey(TKey::End)},
       {},
       "",
       {}},
      {"Shift+Up with nothing selected acts as Up", {ShiftKey(TKey::Up)}, {}, "KT5101", {"KT5101"}},
      {"Shift+Home with nothing selected acts as Home",
       {ShiftKey(TKey::Home)},
       {},
       "KT5101",
       {"KT5101"}},
      {"Shift moves at the ends change nothing",
       {Click(0), ShiftKey(TKey::Up), ShiftKey(TKey::Home), Key(TKey::End), ShiftKey(TKey::Down),
        ShiftKey(TKey::End)},
       {},
       "KT5120",
       {"KT5101", "KT5120"}},
      {"typing K highlights the first entry without a click",
       {Click(3), Type("K")},
       {},
       "KT5101",
       {"KT5104"}},
      {"Esc after typing leaves nothing selected, without a click",
       {Click(3), Type("K"), Key(TKey::Escape)},
       {},
       "",
       {"KT5104"}},
      {"the search text grows and ignores letter case", {Type("kT5115")}, {}, "KT5115", {}},
      {"no match beeps and keeps selection and search text",
       {Type("kt51"), Type("x"), Type("12")},
       {},
       "KT5112",
       {},
       1},
      {"Backspace searches again without a click",
       {Type("kt5112"), Key(TKey::Backspace)},
       {},
       "KT5110",
       {}},
      {"Backspace to an empty search text selects the first entry and clicks",
       {Type("kt512"), Key(TKey::Backspace), Key(TKey::Backspace), Key(TKey::Backspace),
        Key(TKey::Backspace), Key(TKey::Backspace)},
       {},
       "KT5101",
       {"KT5101"}},
      {"Backspace with no search text selects the first entry and clicks",
       {Key(TKey::End), Key(TKey::Backspace)},
       {},
       "KT5101",
       {"KT5120", "KT5101"}},
      {"the search text survives 1499 ms", {Type("kt511"), Wait(1499ms), Type("2")}, {}, "KT5112", {}},
      {"the search text is cleared after 1500 ms",
       {Type("kt511"), Wait(1500ms), Type("k")},
       {},
       "KT5101",
       {}},
      {"a mouse press clears the search text",
       {Type("kt511"), Click(2), Type("2")},
       {},
       "KT5103",
       {"KT5103"},
       1},
      {"Shift-drag down onto an entry",
       {ShiftDrag(2, TPlace::Row, 5)},
       {{2, "KT5104"}, {4, "KT5106"}, {5, "KT5103"}, {6, "KT5107"}},
       "KT5103",
       {"KT5103"}},
      {"Shift-drag up onto an entry",
       {ShiftDrag(7, TPlace::Row, 1)},
       {{0, "KT5101"}, {1, "KT5108"}, {2, "KT5102"}, {7, "KT5107"}, {8, "KT5109"}},
       "KT5108",
       {"KT5108"}},
      {"Shift-drag onto itself keeps the order",
       {ShiftDrag(3, TPlace::Row, 3)},
       {},
       "KT5104",
       {"KT5104"}},
      {"Shift-drag released above the entries goes first",
       {ShiftDrag(4, TPlace::TopFrame)},
       {{0, "KT5105"}, {1, "KT5101"}, {4, "KT5104"}, {5, "KT5106"}},
       "KT5105",
       {"KT5105"}},
      {"Shift-drag released below the entries goes last",
       {ShiftDrag(4, TPlace::BottomFrame)},
       {{4, "KT5106"}, {18, "KT5120"}, {19, "KT5105"}},
       "KT5105",
       {"KT5105"}},
      {"Shift-drag released far above the list is confined and goes first",
       {ShiftDrag(4, TPlace::FarAbove)},
       {{0, "KT5105"}, {1, "KT5101"}},
       "KT5105",
       {"KT5105"}},
      {"Shift-drag released far below the list is confined and goes last",
       {ShiftDrag(4, TPlace::FarBelow)},
       {{19, "KT5105"}, {18, "KT5120"}},
       "KT5105",
       {"KT5105"}},
      {"Shift-drag in a scrolled list to above the entries goes first",
       {Key(TKey::End), ShiftDrag(19, TPlace::TopFrame)},
       {{0, "KT5120"}, {1, "KT5101"}, {19, "KT5119"}},
       "KT5120",
       {"KT5120", "KT5120"}},
      {"a Shift+arrow move during a Shift-drag takes the entry off the drag",
       {PressOn(2, ssShift), ShiftKey(TKey::Down), ReleaseOver(10, ssShift)},
       {{2, "KT5104"}, {3, "KT5103"}},
       "KT5103",
       {"KT5103"}},
      {"a Shift-drag still drops its entry after keys moved another one past it",
       {PressOn(5, ssShift), Key(TKey::Up), ShiftKey(TKey::Down), ReleaseOver(10, ssShift)},
       {{4, "KT5105"}, {5, "KT5107"}, {9, "KT5111"}, {10, "KT5106"}, {11, "KT5112"}},
       "KT5106",
       {"KT5106", "KT5105"}},
      {"a Shift-drag still drops its entry after keys moved another one up past it",
       {PressOn(1, ssShift), Key(TKey::Down), ShiftKey(TKey::Up), ReleaseOver(10, ssShift)},
       {{1, "KT5103"}, {2, "KT5104"}, {9, "KT5111"}, {10, "KT5102"}, {11, "KT5112"}},
       "KT5102",
       {"KT5102", "KT5103"}},
      {"a drag without Shift moves nothing and records the entry under the pointer at release",
       {PlainDrag(2, TPlace::Row, 5)},
       {},
       "KT5106",
       {"KT5103", "KT5106"}},
      {"a drag without Shift back to the pressed entry clicks once",
       {PlainDrag(2, TPlace::Row, 2, 6)},
       {},
       "KT5103",
       {"KT5103"}},
      {"a drag without Shift released off the rows records the last entry passed",
       {PlainDrag(2, TPlace::FarBelow, -1, 5)},
       {},
       "KT5106",
       {"KT5103", "KT5106"}},
      {"a drag without Shift records the entry that keys moved under the pointer",
       {PressOn(2, ssNone), Type("kt5101"), ShiftKey(TKey::Down), ShiftKey(TKey::Down),
        ReleaseOver(2, ssNone)},
       {{0, "KT5102"}, {1, "KT5103"}, {2, "KT5101"}},
       "KT5101",
       {"KT5103", "KT5101"}},
  };

  for (const TGestureCase& gesture : cases) {
    // Names the case in any failure, because all the cases share this one loop.
    SCOPED_TRACE(gesture.Name);
    TListHarness harness;
    for (const TStep& step : gesture.Steps) Perform(harness, step);

    const std::vector<std::string> order = harness.Codes();
    // With no rows listed, the whole order must still be the catalogue's.
    if (gesture.Order.empty()) {
      EXPECT_EQ(CatalogueCodes(), order);
    } else {
      // Only the listed rows are compared. Rows not listed may hold any entry.
      for (const auto& [row, code] : gesture.Order) EXPECT_EQ(code, order[row]) << "row " << row;
      // Sorting both sides shows the result is a permutation of the catalogue, which the row
      // checks alone could not prove.
      std::vector<std::string> sorted = order;
      std::sort(sorted.begin(), sorted.end());
      EXPECT_EQ(CatalogueCodes(), sorted) << "a move lost or doubled an entry";
    }
    EXPECT_EQ(gesture.Selected, harness.SelectedCode());
    EXPECT_EQ(gesture.Clicks, harness.Clicks);
    EXPECT_EQ(gesture.Beeps, harness.Beeps);
    // After every gesture, the fake view must show the model's items and highlight its selected
    // row. The drag cursor must be gone, since every drag in the cases ends in a release.
    EXPECT_EQ(harness.Model.Items(), harness.View.Shown);
    EXPECT_EQ(harness.Model.SelectedRow(), harness.View.Highlighted);
    EXPECT_FALSE(harness.View.DragCursor);
  }
}

// Each key is tried with and without Shift, because Shift changes what these keys do. A single
// beep from the "2" proves the key emptied the search text.
TEST(RankListModel, NavigationKeysEscAndMousePressesClearTheSearchText) {
  // After "kt511" a "2" would select KT5112; once the text is cleared, "2" alone matches nothing.
  const std::vector<TKey> keys = {TKey::Up,       TKey::Down,     TKey::Left, TKey::Right,
                                  TKey::PageUp,   TKey::PageDown, TKey::Home, TKey::End,
                                  TKey::Escape};
  for (const TKey key : keys) {
    for (const unsigned shift : {ssNone, ssShift}) {
      // The key is printed as its enumerator's number, because TKey has no stream operator here.
      SCOPED_TRACE(testing::Message() << "key " << static_cast<int>(key) << " shift " << shift);
      TListHarness harness;
      TypeText(harness.Model, "kt511");
      harness.Model.KeyDown({key, "", shift});
      TypeText(harness.Model, "2");
      EXPECT_EQ(1, harness.Beeps);
    }
  }
  // A press of another button, even off the rows, clears it too.
  TListHarness harness;
  TypeText(harness.Model, "kt511");
  // A right-button press off the rows. The fields not given keep their defaults.
  harness.Model.MouseDown({{-5, -5}, TMouseButton::Right});
  TypeText(harness.Model, "2");
  // One beep again means the press cleared "kt511", even though no row was hit.
  EXPECT_EQ(1, harness.Beeps);
}

// KeyDown returns whether the list took the key. Enter, Tab, control characters, Ctrl and Alt
// combinations and keys with no text are left for the parent. Printable text, even typed with
// Shift, is the list's.
TEST(RankListModel, KeysThatAreNotTheListsGoOnToItsParent) {
  struct TKeyCase {
    const char* Name;
    TKeyEvent Event;
    bool Taken;
  };
  const TKeyCase cases[] = {
      {"Tab", {TKey::Tab, "\t"}, false},
      {"Return", {TKey::Return, "\r"}, false},
      {"keypad Enter", {TKey::Enter, "\r"}, false},
      {"Ctrl+K", {TKey::Other, "\x0b", ssCtrl}, false},
      {"Alt+k", {TKey::Other, "k", ssAlt}, false},
      {"a key that types nothing", {TKey::Other, ""}, false},
      {"Delete, which types a control character", {TKey::Other, "\x7f"}, false},
      {"Shift+K types a capital", {TKey::Other, "K", ssShift}, true},
      {"Space types", {TKey::Space, " "}, true},
  };
  for (const TKeyCase& key : cases) {
    SCOPED_TRACE(key.Name);
    TListHarness harness;
    // Each key goes to a new harness, so an earlier key cannot change whether a later one is
    // taken.
    EXPECT_EQ(key.Taken, harness.Model.KeyDown(key.Event));
  }
}

TEST(RankListModel, SearchIgnoresLetterCaseInCyrillicAndCountsCharactersNotBytes) {
  // A bare model with its own items instead of the harness's catalogue. The clock is fixed at
  // 100000 ms, so the search text never expires between keys.
  TFakeListView view;
  TRankListModel model(view);
  int beeps = 0;
  model.OnBeep = [&] { ++beeps; };
  model.Clock = [] { return std::chrono::milliseconds(100000); };
  // The rows are 0 to 6 in the order added.
  for (const char* item : {"apple", "Этаж", "Эхо", "ёлка", "Ёж", "Ӂ", "Île"}) model.AddItem(item);

  // The first entry whose start matches, ignoring case, wins. For example, "Ё" selects row 3
  // ("ёлка") before row 4 ("Ёж"), while "ЁЖ" reaches row 4.
  const std::pair<const char*, int> searches[] = {
      {"эх", 2}, {"ЁЖ", 4}, {"Ё", 3}, {"ӂ", 5}, {"îLE", 6}, {"APP", 0}};
  for (const auto& [typed, row] : searches) {
    SCOPED_TRACE(typed);
    // Escape empties the search text, so each search starts from nothing.
    model.KeyDown({TKey::Escape, ""});
    TypeText(model, typed);
    EXPECT_EQ(row, model.SelectedRow());
  }
  EXPECT_EQ(0, beeps);

  // Backspace takes "х" back whole: "э" finds the first entry beginning with it.
  model.KeyDown({TKey::Escape, ""});
  TypeText(model, "эх");
  // Backspace removes both bytes of "х", leaving "э", whose first match is row 1 ("Этаж") rather
  // than row 2.
  model.KeyDown({TKey::Backspace, ""});
  EXPECT_EQ(1, model.SelectedRow());

  // Bytes that are not UTF-8 match nothing.
  model.KeyDown({TKey::Escape, ""});
  // A lone byte that is not a whole UTF-8 character matches no entry. The selection Escape cleared
  // stays at -1, and the failure beeps once.
  model.KeyDown({TKey::Other, "\xD0"});
  EXPECT_EQ(-1, model.SelectedRow());
  EXPECT_EQ(1, beeps);
}

// The articles' codes typed with the Russian layout on select them, as typed with the Latin one.
TEST(RankListModel, SearchFindsLatinCodesTypedInCyrillic) {
  TFakeListView view;
  TRankListModel model(view);
  int beeps = 0;
  model.OnBeep = [&] { ++beeps; };
  model.Clock = [] { return std::chrono::milliseconds(100000); };
  // Rows 0 to 2 start with Latin codes. Row 3 is a Cyrillic word.
  for (const char* item : {"KT5101    |    (210 x 297)", "KT5109    |    (105 x 37)", "KT5110    |    (70 x 42)", "Клей"})
    model.AddItem(item);

  const struct {
    const char* Typed;
    int Row;
    int Beeps;
  } cases[] = {
      {"кт5110", 2, 0}, {"КТ5110", 2, 0}, {"ле5110", 2, 0}, {"лт51", 0, 0},
      {"кл", 3, 0},     {"кт5111", 2, 1}, {"кн", 0, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Typed);
    model.KeyDown({TKey::Escape, ""});
    // Reset after the Escape, so each case counts only its own beeps.
    beeps = 0;
    TypeText(model, c.Typed);
    EXPECT_EQ(c.Row, model.SelectedRow());
    EXPECT_EQ(c.Beeps, beeps);
  }
}

// A Shift press on an entry shows the drag cursor. Each move outside the list puts the pointer
// back onto the list's nearest corner, and the fake view records that in Pointer. The move to row
// 6, inside the list, records nothing.
TEST(RankListModel, ShiftDragShowsTheDragCursorAndHoldsThePointerInTheList) {
  TListHarness harness;
  TRankListModel& model = harness.Model;
  const TFakeListView& view = harness.View;

  Press(model, view.RowCentre(2), ssShift);
  EXPECT_TRUE(view.DragCursor);
  MoveTo(model, {-300, -300});
  MoveTo(model, view.RowCentre(6));
  MoveTo(model, {1000, 1000});
  const std::vector<TPoint> heldAt = {{0, 0}, {284, 234}};
  // Only the two outside moves were put back, to (0, 0) and (284, 234).
  EXPECT_EQ(heldAt, view.Pointer);
  Release(model, {1000, 1000}, ssShift);
  EXPECT_FALSE(view.DragCursor);
  // The release far below the list drops KT5103 last, at row 19.
  EXPECT_EQ("KT5103", harness.CodeAt(19));

  // A plain press neither shows the cursor nor holds the pointer.
  Press(model, view.RowCentre(2), ssNone);
  EXPECT_FALSE(view.DragCursor);
  MoveTo(model, {-300, -300});
  // Pointer still holds only the two earlier put-backs, so the plain drag's move outside the list
  // was left alone.
  EXPECT_EQ(heldAt, view.Pointer);
  Release(model, {-300, -300}, ssNone);
}

// A move that reports the button up ends the drag. The release that follows neither moves the
// entry nor clicks again, so only the press's click on KT5103 remains.
TEST(RankListModel, ADragWhoseReleaseWentElsewhereEndsWithoutADrop) {
  // The click may open a box that takes the release; the next move arrives with no button held.
  for (const unsigned shift : {ssNone, ssShift}) {
    SCOPED_TRACE(shift);
    TListHarness harness;
    TRankListModel& model = harness.Model;
    const TFakeListView& view = harness.View;
    Press(model, view.RowCentre(2), shift);
    // The third field is false: the button is already up when this move arrives.
    model.MouseMove({view.RowCentre(8), TMouseButton::None, false});
    EXPECT_FALSE(view.DragCursor);
    Release(model, view.RowCentre(8), shift);
    EXPECT_EQ(CatalogueCodes(), harness.Codes());
    EXPECT_EQ("KT5103", harness.SelectedCode());
    EXPECT_EQ(std::vector<std::string>{"KT5103"}, harness.Clicks);
  }
}

namespace {

// What the list tells a hint over it, in order: "hover R", "leave", "drag on", "drag off".
struct THintLog {
  // Each callback appends one string, so the order of Events is the order of the calls.
  std::vector<std::string> Events;
  // One point per hover event, in the same order as the hover entries in Events.
  std::vector<TPoint> HoverPoints;

  // Replaces the model's hover, leave and Shift-drag handlers. They capture this, so the log must
  // stay where it is for as long as the model may call them.
  explicit THintLog(TRankListModel& model) {
    model.OnHover = [this](int row, TPoint pos) {
      Events.push_back("hover " + std::to_string(row));
      HoverPoints.push_back(pos);
    };
    model.OnLeave = [this] { Events.push_back("leave"); };
    model.OnShiftDrag = [this](bool dragging) { Events.push_back(dragging ? "drag on" : "drag off"); };
  }
};

// A move with the button up: the only kind of move that counts as hovering.
void HoverAt(TRankListModel& model, TPoint pos) { model.MouseMove({pos, TMouseButton::None, false}); }

}  // namespace

// The expected log, traced: a hover over row 5, then the frame reports row -1, then "leave". The
// plain drag reports nothing. The Shift-drag is bracketed by "drag on" and "drag off". Hovering
// afterwards gives "hover 7". The last Shift press gives "drag on", and the button-up move both
// ends the drag and reports "hover 9".
TEST(RankListModel, TellsAHintWhereThePointerRestsAndWhenAShiftDragRuns) {
  TListHarness harness;
  TRankListModel& model = harness.Model;
  const TFakeListView& view = harness.View;
  THintLog log(model);

  HoverAt(model, view.RowCentre(5));
  HoverAt(model, {view.Rows.Left + 3, view.Rows.Top - 1});  // the frame holds no entry
  model.MouseLeave();
  // Moves of a plain drag and of a Shift-drag are gestures, not hovering.
  Press(model, view.RowCentre(2), ssNone);
  MoveTo(model, view.RowCentre(4));
  Release(model, view.RowCentre(4), ssNone);
  Press(model, view.RowCentre(2), ssShift);
  MoveTo(model, view.RowCentre(7));
  Release(model, view.RowCentre(7), ssShift);
  HoverAt(model, view.RowCentre(7));
  // A Shift-drag whose release went elsewhere ends with the move that finds the button up.
  Press(model, view.RowCentre(1), ssShift);
  HoverAt(model, view.RowCentre(9));

  const std::vector<std::string> expected = {"hover 5", "hover -1", "leave",   "drag on",
                                             "drag off", "hover 7",  "drag on", "drag off", "hover 9"};
  EXPECT_EQ(expected, log.Events);
  EXPECT_EQ(view.RowCentre(5), log.HoverPoints.front());
  EXPECT_EQ(view.RowCentre(9), log.HoverPoints.back());
  // KT5103 was dragged from row 2 to row 7.
  EXPECT_EQ("KT5103", harness.CodeAt(7));  // the drag itself moved the entry as before
}

TEST(RankListModel, AsksForTheSelectedEntrysContextMenu) {
  TListHarness harness;
  TRankListModel& model = harness.Model;
  TFakeListView& view = harness.View;
  std::vector<TPoint> asked;
  model.OnContextMenu = [&](TPoint pos) { asked.push_back(pos); };
  // Sends one right-button event, a press or a release, at the given point with no modifiers.
  auto right = [&](bool press, TPoint pos) {
    const TMouseEvent event{pos, TMouseButton::Right, false, ssNone};
    if (press)
      model.MouseDown(event);
    else
      model.MouseUp(event);
  };

  // Keys with nothing selected ask for nothing, and are still the list's.
  EXPECT_TRUE(model.KeyDown({TKey::Menu, "", ssNone, false}));
  EXPECT_TRUE(asked.empty());

  // The right press selects as a click does; its release over the entry asks for the menu there.
  right(true, view.RowCentre(5));
  EXPECT_EQ(std::vector<std::string>{"KT5106"}, harness.Clicks);
  EXPECT_TRUE(asked.empty());
  right(false, view.RowCentre(5));
  ASSERT_EQ(1u, asked.size());
  EXPECT_EQ(view.RowCentre(5), asked[0]);

  // A release over another entry, or off the entries, asks for nothing.
  right(true, view.RowCentre(2));
  right(false, view.RowCentre(3));
  right(true, view.RowCentre(2));
  right(false, {view.Rows.Left + 3, view.Rows.Top - 1});
  EXPECT_EQ(1u, asked.size());
  EXPECT_EQ((std::vector<std::string>{"KT5106", "KT5103", "KT5103"}), harness.Clicks);

  // The menu key and Shift+F10 ask for it beside the selected entry, scrolled into view first;
  // F10 alone and Ctrl+Shift+F10 are not the list's.
  model.KeyDown({TKey::End, "", ssNone, false});
  view.Top = 0;
  EXPECT_TRUE(model.KeyDown({TKey::Menu, "", ssNone, false}));
  EXPECT_TRUE(model.KeyDown({TKey::F10, "", ssShift, false}));
  EXPECT_FALSE(model.KeyDown({TKey::F10, "", ssNone, false}));
  EXPECT_FALSE(model.KeyDown({TKey::F10, "", ssShift | ssCtrl, false}));
  ASSERT_EQ(3u, asked.size());
  // RowAt on the asked point finds row 19, so the point lies beside the selected entry after the
  // scroll.
  EXPECT_EQ(19, view.RowAt(asked[1]));
  // Both the menu key and Shift+F10 ask at the same point.
  EXPECT_EQ(asked[1], asked[2]);
  EXPECT_EQ("KT5120", harness.SelectedCode());
}
