// The reorderable list's gestures: Shift moves, navigation, incremental search, mouse selection
// and the Shift-drag, and which of them count as a click.
#include "platform/gui/RankListModel.h"

#include <algorithm>

#include "platform/gui/CaselessText.h"

namespace {

// Typing "b" then "r" less than 1500 ms apart searches "br"; a pause of 1500 ms or more starts
// again from "r".
constexpr std::chrono::milliseconds SearchResetDelay{1500};

bool IsPrintable(const std::u32string& text) {
  // Rejects empty text, the codes below 0x20 and the range 0x7F to 0x9F, so control characters are
  // left to the parent.
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char32_t code) {
    return code >= 0x20 && !(code >= 0x7F && code <= 0x9F);
  });
}

// Where a row other than the moved one ends up after moving `from` to `to`.
int RowAfterMove(int row, int from, int to) {
  // Moving row 1 to 3 shifts rows 2 and 3 up to 1 and 2; moving 3 to 1 shifts rows 1 and 2 down to
  // 2 and 3; rows outside the span keep their place.
  if (from < to && row > from && row <= to) return row - 1;
  if (to < from && row >= to && row < from) return row + 1;
  return row;
}

}  // namespace

TRankListModel::TRankListModel(TRankListView& view)
    : Clock([] {
        return std::chrono::duration_cast<std::chrono::milliseconds>(
            std::chrono::steady_clock::now().time_since_epoch());
      }),
      FView(view) {}

void TRankListModel::AddItem(const std::string& text) {
  FItems.push_back(text);
  FView.ItemAdded(text);
}

bool TRankListModel::KeyDown(const TKeyEvent& event) {
  // Menu keys come first, so Shift+F10 is never taken as a navigation key or as typing.
  if (KeyContextMenu(event)) return true;
  const bool shift = event.Shift & ssShift;
  switch (event.Key) {
    case TKey::Up:
    case TKey::Down:
    case TKey::Home:
    case TKey::End:
      // With nothing selected, Shift+Down and Shift+End do nothing at all.
      if (shift && FSelected < 0 && (event.Key == TKey::Down || event.Key == TKey::End)) return true;
      FSearchText.clear();
      // When MoveSelected declines, the key acts as a plain key: Shift+Home with nothing selected
      // selects row 0 and notifies, and Shift+Up on row 0 changes nothing.
      if (shift && MoveSelected(event.Key)) return true;
      Navigate(event.Key);
      return true;
    case TKey::Left:
    case TKey::Right:
    case TKey::PageUp:
    case TKey::PageDown:
      FSearchText.clear();
      Navigate(event.Key);
      return true;
    case TKey::Escape:
      FSearchText.clear();
      Select(-1);
      return true;
    case TKey::Backspace:
      Backspace();
      return true;
    default:
      break;
  }
  // Chords with Ctrl, Alt or Meta return false and go on to the parent, even when they carry text.
  if (event.Shift & (ssCtrl | ssAlt | ssMeta)) return false;
  const std::u32string typed = DecodeUtf8(event.Text);
  if (!IsPrintable(typed)) return false;
  Search(typed);
  return true;
}

// From row 3 with 10 visible rows, PageDown aims at 3 + 9 = 12 and is clamped to the last row.
// With nothing selected, Up and Down land on row 0, and page steps count from row 0.
void TRankListModel::Navigate(TKey key) {
  const int rowCount = static_cast<int>(FItems.size());
  if (rowCount == 0) return;
  const int from = FSelected;
  const int start = std::max(from, 0);
  // A page step lands on the last row of the page, as list boxes do.
  const int pageStep = std::max(1, FView.VisibleRows() - 1);
  int to = 0;
  switch (key) {
    case TKey::Up:
    case TKey::Left:
      to = from < 0 ? 0 : from - 1;
      break;
    case TKey::Down:
    case TKey::Right:
      to = from < 0 ? 0 : from + 1;
      break;
    case TKey::PageUp:
      to = start - pageStep;
      break;
    case TKey::PageDown:
      to = start + pageStep;
      break;
    case TKey::End:
      to = rowCount - 1;
      break;
    default:  // Home
      to = 0;
      break;
  }
  to = std::clamp(to, 0, rowCount - 1);
  // No selection change and no click when the clamp leaves the row where it was.
  if (to == from) return;
  Select(to);
  NotifyClick();
}

bool TRankListModel::MoveSelected(TKey key) {
  const int from = FSelected;
  if (from < 0) return false;
  const int rowCount = static_cast<int>(FItems.size());
  int to = from;
  switch (key) {
    case TKey::Up:
      to = from - 1;
      break;
    case TKey::Down:
      to = from + 1;
      break;
    case TKey::Home:
      to = 0;
      break;
    case TKey::End:
      to = rowCount - 1;
      break;
    default:
      break;
  }
  // Moves off either end or onto the same row are refused, and KeyDown then treats the key as
  // plain navigation.
  if (to < 0 || to >= rowCount || to == from) return false;
  MoveRow(from, to);
  return true;
}

void TRankListModel::MoveRow(int from, int to) {
  if (from != to) {
    const auto first = FItems.begin();
    if (from < to)
      std::rotate(first + from, first + from + 1, first + to + 1);
    else
      std::rotate(first + to, first + from, first + from + 1);
    // The view and OnReorder hear of the move before the tracked rows are adjusted, and Select
    // runs last so OnSelectionChange sees the new order.
    FView.ItemMoved(from, to);
    if (OnReorder) OnReorder();
    // A Shift-drag whose entry was moved by keys is dropped as moved; the last notified entry is
    // followed to its new row.
    FDraggedRow = FDraggedRow == from ? -1 : RowAfterMove(FDraggedRow, from, to);
    FNotifiedRow = FNotifiedRow == from ? to : RowAfterMove(FNotifiedRow, from, to);
  }
  // Runs for from == to too, so a drop on the entry's own row still selects and shows it.
  Select(to);
}

void TRankListModel::Select(int row) {
  const int previous = FSelected;
  FSelected = row;
  // The view is told and scrolled even when the row is unchanged; OnSelectionChange fires only on
  // a real change and gets the previous row.
  FView.ShowSelection(row);
  if (row >= 0) FView.ScrollIntoView(row);
  if (row != previous && OnSelectionChange) OnSelectionChange(previous);
}

void TRankListModel::NotifyClick() {
  if (FSelected < 0) return;
  // MouseUp compares against this row so that one press and release over the same entry sends one
  // click.
  FNotifiedRow = FSelected;
  if (OnClick) OnClick();
}

// Last typed at 10000 ms and now 11500 ms: expired, so the next character starts a new search.
bool TRankListModel::SearchTextExpired() const { return Clock() - FLastTyped >= SearchResetDelay; }

void TRankListModel::Search(const std::u32string& typed) {
  if (SearchTextExpired()) FSearchText.clear();
  FLastTyped = Clock();
  const std::u32string candidate = FSearchText + typed;
  const int row = FirstRowStartingWith(candidate);
  // On no match the search text stays as it was but the typing time is renewed, so "ab" followed
  // by an unmatched "x" beeps and keeps "ab".
  if (row < 0) {
    if (OnBeep) OnBeep();
    return;
  }
  FSearchText = candidate;
  // Selection by typing sends no click notification.
  Select(row);
}

int TRankListModel::FirstRowStartingWith(const std::u32string& text) const {
  for (std::size_t row = 0; row < FItems.size(); ++row)
    if (StartsWithTyped(DecodeUtf8(FItems[row]), text)) return static_cast<int>(row);
  return -1;
}

void TRankListModel::Backspace() {
  // A Backspace after the pause clears the text first, so it lands on row 0.
  if (SearchTextExpired()) FSearchText.clear();
  FLastTyped = Clock();
  if (!FSearchText.empty()) FSearchText.pop_back();
  if (FItems.empty()) return;
  // An empty search text, even one that was already empty, selects row 0 and notifies.
  if (FSearchText.empty()) {
    Select(0);
    NotifyClick();
    return;
  }
  // A prefix of a text that matched always matches again.
  if (const int row = FirstRowStartingWith(FSearchText); row >= 0) Select(row);
}

bool TRankListModel::KeyContextMenu(const TKeyEvent& event) {
  // The Menu key with no Ctrl, Alt or Meta (Shift allowed), or F10 with Shift and no other
  // modifier.
  const bool asks = (event.Key == TKey::Menu && !(event.Shift & (ssCtrl | ssAlt | ssMeta))) ||
                    (event.Key == TKey::F10 && (event.Shift & (ssShift | ssCtrl | ssAlt | ssMeta)) == ssShift);
  if (!asks) return false;
  FSearchText.clear();
  // The key is taken even when no menu can open, so it does not reach the parent.
  if (FSelected < 0 || !OnContextMenu) return true;
  FView.ScrollIntoView(FSelected);
  // The view tells rows by point only: the selected row's lines are found down the rows' area.
  const TRect rows = FView.RowsRect();
  int first = -1;
  int last = -1;
  for (int y = rows.Top; y < rows.Bottom; ++y)
    if (FView.RowAt({rows.Left, y}) == FSelected) {
      if (first < 0) first = y;
      last = y;
    }
  // If no line of the rows' area shows the selected row, the menu opens at the top of the rows.
  if (first < 0) first = last = rows.Top;
  OnContextMenu({rows.Left + (rows.Width() / 4), (first + last) / 2});
  return true;
}

void TRankListModel::MouseDown(const TMouseEvent& event) {
  FSearchText.clear();
  // A gesture left running by a release that never arrived ends here before the new press.
  EndMouseGesture();
  if (event.Button != TMouseButton::Left && event.Button != TMouseButton::Right) return;
  const int pressed = FView.RowAt(event.Pos);
  if (pressed < 0) return;
  Select(pressed);
  if (event.Button == TMouseButton::Right) {
    // Selects as a click does; the menu opens on the release.
    NotifyClick();
    return;
  }
  if (event.Shift & ssShift) {
    FGesture = TMouseGesture::Drag;
    FDraggedRow = pressed;
    FView.ShowDragCursor(true);
    if (OnShiftDrag) OnShiftDrag(true);
  } else {
    FGesture = TMouseGesture::Select;
  }
  NotifyClick();
}

void TRankListModel::MouseMove(const TMouseEvent& event) {
  if (FGesture != TMouseGesture::None && !event.LeftHeld)
    EndMouseGesture();  // the release went elsewhere, e.g. to a box opened by the click
  if (FGesture == TMouseGesture::None) {
    if (OnHover) OnHover(FView.RowAt(event.Pos), event.Pos);
    return;
  }
  if (FGesture == TMouseGesture::Select) {
    SelectRowUnderPointer(event.Pos);
    return;
  }
  // A drag reorders nothing while it runs; the pointer is only kept inside the list, and the move
  // happens on release.
  const TPoint confined = ConfinedToList(event.Pos);
  if (confined != event.Pos) FView.PutPointer(confined);
}

void TRankListModel::MouseUp(const TMouseEvent& event) {
  if (event.Button == TMouseButton::Right) {
    // The menu opens only when the right button comes up over the selected entry.
    if (FSelected >= 0 && FView.RowAt(event.Pos) == FSelected && OnContextMenu) OnContextMenu(event.Pos);
    return;
  }
  if (event.Button != TMouseButton::Left || FGesture == TMouseGesture::None) return;
  const TMouseGesture gesture = FGesture;
  const int dragged = FDraggedRow;
  // The gesture and dragged row are read first because ending the gesture resets them.
  EndMouseGesture();
  if (gesture == TMouseGesture::Select) {
    // The press already sent the click for its own entry.
    SelectRowUnderPointer(event.Pos);
    // Dragging a plain press onto another entry sends one more click for that entry.
    if (FSelected != FNotifiedRow) NotifyClick();
    return;
  }
  // -1 when Shift and a key moved the dragged entry during the drag.
  if (dragged < 0) return;
  MoveRow(dragged, DropRow(ConfinedToList(event.Pos)));
}

void TRankListModel::SelectRowUnderPointer(TPoint pos) {
  const int row = FView.RowAt(pos);
  if (row >= 0 && row != FSelected) Select(row);
}

TPoint TRankListModel::ConfinedToList(TPoint pos) const {
  const TRect list = FView.ListRect();
  // Right and Bottom are treated as just outside the list, so the point stays on its last column
  // and row.
  return {std::clamp(pos.X, list.Left, list.Right - 1), std::clamp(pos.Y, list.Top, list.Bottom - 1)};
}

int TRankListModel::DropRow(TPoint pos) const {
  // Only the height counts: the row is looked up at the rows' left edge, so a drop beside the
  // scroll bar still finds its row.
  const TRect rows = FView.RowsRect();
  if (pos.Y < rows.Top) return 0;
  if (pos.Y < rows.Bottom) {
    if (const int row = FView.RowAt({rows.Left, pos.Y}); row >= 0) return row;
  }
  // Below the rows, or below the last entry when there are fewer entries than lines, the drop goes
  // to the last row.
  return static_cast<int>(FItems.size()) - 1;
}

void TRankListModel::MouseLeave() {
  if (OnLeave) OnLeave();
}

void TRankListModel::EndMouseGesture() {
  // A drag also restores the cursor and reports its end; with no gesture running only the state is
  // reset.
  if (FGesture == TMouseGesture::Drag) {
    FView.ShowDragCursor(false);
    if (OnShiftDrag) OnShiftDrag(false);
  }
  FGesture = TMouseGesture::None;
  FDraggedRow = -1;
}
