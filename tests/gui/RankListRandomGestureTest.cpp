// Thousands of random gestures on the list's model, checked after each step against what must
// always hold: the entries stay the catalogue's, the selection is a row or none, a click
// notification names the entry the gesture clicked, and typing never clicks.
#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <random>

#include "tests/gui/RankListHarness.h"

namespace {

// A fixed seed makes every run take the same gestures, so a failure can be replayed. The test
// prints and records it.
constexpr unsigned Seed = 20261214;
constexpr int StepCount = 20000;

// The first six characters of an entry, the article code that click notifications carry; for
// example "KT5101" from "KT5101    |    (210 x 297)".
std::string CodeOf(const std::string& entry) { return entry.substr(0, 6); }

class TRandomGestures {
 public:
  explicit TRandomGestures(unsigned seed) : FRandom(seed) {}

  // Takes the items and the click count before the action, so the action's own checks and
  // CheckInvariants can compare against them. Pick(0, 8) chooses one of the nine actions with
  // equal chance.
  void Step() {
    const std::vector<std::string> before = FHarness.Model.Items();
    const std::size_t clicksBefore = FHarness.Clicks.size();
    switch (Pick(0, 8)) {
      case 0: Click(); break;
      case 1: Drag(ssNone, before); break;
      case 2: Drag(ssShift, before); break;
      case 3: NavigationKey(ssNone, before); break;
      case 4: NavigationKey(ssShift, before); break;
      case 5: Type(before); break;
      case 6: FHarness.Now += std::chrono::milliseconds(Pick(0, 2000)); break;
      case 7: Backspace(); break;
      case 8: Escape(); break;
    }
    CheckInvariants(clicksBefore);
  }

 private:
  // Inclusive at both ends. Every draw takes from the one FRandom, so the whole run depends only
  // on the seed.
  int Pick(int first, int last) { return std::uniform_int_distribution(first, last)(FRandom); }

  // A point on a row in view, in a frame, in the rows' area or far outside the list.
  TPoint AnyPoint() {
    // Three picks in four land within 9 pixels of a visible row's centre, which may fall on a
    // neighbouring row or a frame. One in four lands anywhere up to 500 pixels around the list.
    const TRect list = TFakeListView::List;
    if (Pick(0, 3) > 0) {
      const int row = FHarness.View.Top + Pick(0, FHarness.View.VisibleRows() - 1);
      return {Pick(list.Left, list.Right - 1), FHarness.View.RowCentre(row).Y + Pick(-9, 9)};
    }
    return {Pick(list.Left - 500, list.Right + 500), Pick(list.Top - 500, list.Bottom + 500)};
  }

  std::string EntryAt(TPoint pos) const {
    const int row = FHarness.View.RowAt(pos);
    return row < 0 ? "" : FHarness.Model.Items()[row];
  }

  void ExpectLastClick(const std::string& entry) {
    ASSERT_FALSE(FHarness.Clicks.empty());
    EXPECT_EQ(CodeOf(entry), FHarness.Clicks.back());
  }

  void Click() {
    const TPoint pos = AnyPoint();
    const std::string clicked = EntryAt(pos);
    const std::size_t clicksBefore = FHarness.Clicks.size();
    // One click in four carries Ctrl.
    const unsigned shift = Pick(0, 3) == 0 ? ssCtrl : ssNone;
    FHarness.Model.MouseDown({pos, TMouseButton::Left, true, shift});
    FHarness.Model.MouseUp({pos, TMouseButton::Left, false, shift});
    // A click off the rows must send no notification.
    if (clicked.empty()) {
      EXPECT_EQ(clicksBefore, FHarness.Clicks.size());
      return;
    }
    EXPECT_EQ(clicksBefore + 1, FHarness.Clicks.size());
    ExpectLastClick(clicked);
  }

  void Drag(unsigned shift, const std::vector<std::string>& before) {
    const TPoint start = AnyPoint();
    const std::string pressed = EntryAt(start);
    FHarness.Model.MouseDown({start, TMouseButton::Left, true, shift});
    // A plain drag's release clicks the last entry the pointer was over, so the test tracks that
    // entry across the moves.
    std::string passed = pressed;  // the last entry the pointer was over
    TPoint pos = start;
    for (int moves = Pick(1, 4); moves > 0; --moves) {
      pos = AnyPoint();
      if (!EntryAt(pos).empty()) passed = EntryAt(pos);
      // Cleared before each move, so a non-empty Pointer means this very move was put back into
      // the list.
      FHarness.View.Pointer.clear();
      FHarness.Model.MouseMove({pos, TMouseButton::None, true});
      // The pointer a Shift-drag takes outside the list is put back; the release comes from there.
      if (!FHarness.View.Pointer.empty()) pos = FHarness.View.Pointer.back();
      // Only a Shift-drag that started on an entry may hold the pointer.
      EXPECT_TRUE(FHarness.View.Pointer.empty() || (shift && !pressed.empty()));
    }
    FHarness.View.Pointer.clear();
    if (!EntryAt(pos).empty()) passed = EntryAt(pos);
    const TRect rows = TFakeListView::Rows;
    // Measured at the rows' left edge with the release's y, so the expected drop row depends on
    // height alone.
    const int rowAtRelease = FHarness.View.RowAt({rows.Left, pos.Y});
    FHarness.Model.MouseUp({pos, TMouseButton::Left, false, shift});
    EXPECT_FALSE(FHarness.View.DragCursor);
    if (pressed.empty()) {
      EXPECT_EQ(before, FHarness.Model.Items());
      return;
    }
    if (!shift) {
      EXPECT_EQ(before, FHarness.Model.Items());
      ExpectLastClick(passed);
      return;
    }
    ExpectLastClick(pressed);
    // The dragged entry lands where it was released; the others keep their order.
    const std::vector<std::string>& after = FHarness.Model.Items();
    const int last = static_cast<int>(after.size()) - 1;
    // Above the rows gives 0, below or otherwise off the rows gives the last row, else the row
    // under the release. For example, a y one above Rows.Top expects row 0.
    const int expected = pos.Y < rows.Top ? 0 : rowAtRelease < 0 ? last : rowAtRelease;
    EXPECT_EQ(pressed, after[expected]);
    std::vector<std::string> othersBefore = before, othersAfter = after;
    // Removing the dragged entry from both lists shows every other entry kept its order.
    std::erase(othersBefore, pressed);
    std::erase(othersAfter, pressed);
    EXPECT_EQ(othersBefore, othersAfter);
  }

  void NavigationKey(unsigned shift, const std::vector<std::string>& before) {
    static constexpr TKey Keys[] = {TKey::Up,   TKey::Down, TKey::Left,   TKey::Right,
                                    TKey::Home, TKey::End,  TKey::PageUp, TKey::PageDown};
    const int selectedBefore = FHarness.Model.SelectedRow();
    const std::string entryBefore = selectedBefore < 0 ? "" : before[selectedBefore];
    const std::size_t clicksBefore = FHarness.Clicks.size();
    FHarness.Model.KeyDown({Keys[Pick(0, 7)], "", shift});
    const std::vector<std::string>& after = FHarness.Model.Items();
    // Only a Shift move changes the order.
    if (after != before) {
      // A Shift move carries the selected entry along and is no click.
      ASSERT_GE(FHarness.Model.SelectedRow(), 0);
      EXPECT_EQ(entryBefore, after[FHarness.Model.SelectedRow()]);
      EXPECT_EQ(clicksBefore, FHarness.Clicks.size());
      return;
    }
    // Otherwise the key selects, and clicks exactly when the selection moved.
    const bool moved = FHarness.Model.SelectedRow() != selectedBefore;
    EXPECT_EQ(clicksBefore + (moved ? 1 : 0), FHarness.Clicks.size());
    if (moved) ExpectLastClick(after[FHarness.Model.SelectedRow()]);
  }

  // The set mixes Latin and Cyrillic letters, digits, a space and punctuation. Random waits of up
  // to 2000 ms sometimes cross the search text's expiry.
  void Type(const std::vector<std::string>& before) {
    static const std::vector<std::string> Characters = {"k", "K", "t", "T", "5", "1", "0", "2",
                                                        "x", " ", "я", "Ё", "|", "("};
    const std::size_t clicksBefore = FHarness.Clicks.size();
    for (int count = Pick(1, 4); count > 0; --count) {
      FHarness.Model.KeyDown({TKey::Other, Characters[Pick(0, static_cast<int>(Characters.size()) - 1)]});
      if (Pick(0, 2) == 0) FHarness.Now += std::chrono::milliseconds(Pick(0, 2000));
    }
    EXPECT_EQ(clicksBefore, FHarness.Clicks.size()) << "typing clicked";
    EXPECT_EQ(before, FHarness.Model.Items());
  }

  void Backspace() {
    const std::size_t clicksBefore = FHarness.Clicks.size();
    FHarness.Model.KeyDown({TKey::Backspace, ""});
    // Backspace either sends nothing, or exactly one click with row 0 selected.
    if (FHarness.Clicks.size() == clicksBefore) return;
    EXPECT_EQ(clicksBefore + 1, FHarness.Clicks.size());
    EXPECT_EQ(0, FHarness.Model.SelectedRow());
    ExpectLastClick(FHarness.Model.Items()[0]);
  }

  void Escape() {
    const std::size_t clicksBefore = FHarness.Clicks.size();
    // Escape always clears the selection, whatever it was, and never clicks.
    FHarness.Model.KeyDown({TKey::Escape, ""});
    EXPECT_EQ(-1, FHarness.Model.SelectedRow());
    EXPECT_EQ(clicksBefore, FHarness.Clicks.size());
  }

  void CheckInvariants(std::size_t clicksBefore) {
    std::vector<std::string> sorted = FHarness.Model.Items();
    std::sort(sorted.begin(), sorted.end());
    // Built once and sorted, so it can be compared with the sorted items after every step.
    static const std::vector<std::string> catalogue = [] {
      std::vector<std::string> entries;
      for (const TLabelArticle& article : LabelCatalogue) entries.push_back(CatalogueEntryText(article));
      std::sort(entries.begin(), entries.end());
      return entries;
    }();
    EXPECT_EQ(catalogue, sorted) << "the entries are no longer the catalogue's";

    const int selected = FHarness.Model.SelectedRow();
    EXPECT_TRUE(selected >= -1 && selected < static_cast<int>(catalogue.size())) << selected;
    // The harness's ClicksWithoutSelection count must stay 0 throughout.
    EXPECT_EQ(0, FHarness.ClicksWithoutSelection);
    // Every notification in this step named the entry selected when it was sent; the last one,
    // if any, is a catalogue code.
    if (FHarness.Clicks.size() > clicksBefore) {
      const std::string& last = FHarness.Clicks.back();
      EXPECT_TRUE(std::any_of(catalogue.begin(), catalogue.end(),
                              [&](const std::string& entry) { return CodeOf(entry) == last; }));
    }

    // The view shows what the model holds, with the selected row in view.
    EXPECT_EQ(FHarness.Model.Items(), FHarness.View.Shown);
    EXPECT_EQ(selected, FHarness.View.Highlighted);
    // A selected row must lie between Top and the last visible row.
    if (selected >= 0) {
      EXPECT_LE(FHarness.View.Top, selected);
      EXPECT_LT(selected, FHarness.View.Top + FHarness.View.VisibleRows());
    }
  }

  TListHarness FHarness;
  std::mt19937 FRandom;
};

}  // namespace

TEST(RankListModel, RandomGesturesKeepTheInvariants) {
  std::cout << "random gesture seed " << Seed << "\n";
  RecordProperty("seed", static_cast<int>(Seed));
  TRandomGestures gestures(Seed);
  for (int step = 0; step < StepCount; ++step) {
    SCOPED_TRACE(testing::Message() << "seed " << Seed << ", step " << step);
    gestures.Step();
    // Stops at the first failing step, so later steps do not pile up failures and the trace names
    // the step that broke.
    if (HasFailure()) break;
  }
}
