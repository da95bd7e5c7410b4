// The reorderable list without a toolkit: its items, its selection and every gesture, fed with
// neutral input events. A backend translates its input into these calls and shows what the model
// tells its view.
#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "platform/gui/InputEvents.h"
#include "platform/gui/RankListView.h"

class TRankListModel {
 public:
  explicit TRankListModel(TRankListView& view);
  TRankListModel(const TRankListModel&) = delete;
  TRankListModel& operator=(const TRankListModel&) = delete;

  void AddItem(const std::string& text);
  const std::vector<std::string>& Items() const { return FItems; }
  // The selected row, or -1.
  int SelectedRow() const { return FSelected; }

  // False when the key is not the list's, so that it goes on to the list's parent.
  bool KeyDown(const TKeyEvent& event);
  void MouseDown(const TMouseEvent& event);
  void MouseMove(const TMouseEvent& event);
  void MouseUp(const TMouseEvent& event);
  // The pointer left the rows (for the list itself or its scroll bar).
  void MouseLeave();

  // Sent when the user selects an entry with the mouse or moves the selection with the plain
  // navigation keys, and when Backspace empties the search text; always with an entry selected.
  std::function<void()> OnClick;
  // Sounds when a typed character matches no entry.
  std::function<void()> OnBeep;
  // For a hint over the list: the pointer moved with no gesture running, over `row` or over no
  // entry (-1), at `pos`; the pointer left the rows; a Shift-drag started (true) or ended (false).
  std::function<void(int row, TPoint pos)> OnHover;
  std::function<void()> OnLeave;
  std::function<void(bool dragging)> OnShiftDrag;
  // For assistive technology: the selected row changed (an entry moved with it included), from
  // `previousRow` (-1: none) to SelectedRow(); entries changed places.
  std::function<void(int previousRow)> OnSelectionChange;
  std::function<void()> OnReorder;
  // Monotonic time for the search text's reset; replaceable so tests need not sleep.
  std::function<std::chrono::milliseconds()> Clock;

 private:
  enum class TMouseGesture { None, Select, Drag };

  void Select(int row);
  void NotifyClick();
  // Plain Up/Down/Left/Right/PageUp/PageDown/Home/End: selects and notifies when it moved.
  void Navigate(TKey key);
  // Shift+Up/Down/Home/End; false when the key goes on as the plain key.
  bool MoveSelected(TKey key);
  void MoveRow(int from, int to);
  void Search(const std::u32string& typed);
  // The first row whose text begins with `text`, letter case ignored, or -1.
  int FirstRowStartingWith(const std::u32string& text) const;
  void Backspace();
  bool SearchTextExpired() const;
  void SelectRowUnderPointer(TPoint pos);
  TPoint ConfinedToList(TPoint pos) const;
  int DropRow(TPoint pos) const;
  void EndMouseGesture();

  TRankListView& FView;
  std::vector<std::string> FItems;
  int FSelected = -1;
  std::u32string FSearchText;
  std::chrono::milliseconds FLastTyped{0};
  TMouseGesture FGesture = TMouseGesture::None;
  // The entry a Shift-drag carries; -1 once a Shift key has moved it during the drag.
  int FDraggedRow = -1;
  // The entry of the last click notification, followed through moves.
  int FNotifiedRow = -1;
};
