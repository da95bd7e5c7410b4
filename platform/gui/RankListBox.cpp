/*
 * Wraps a list peer from the widget set as a toolkit control that works through the peer's list
 * model, bound once the base class has made the peer. The constructor routes the model's callbacks
 * to this control's handlers under the application's error guard, the beep to the widget set, and
 * selection and reorder changes to accessibility notifications; items and selection are read
 * straight from the model.
 */
#include "RankListBox.h"

#include "Application.h"
#include "RankListModel.h"
#include "WidgetSet.h"

TRankListBox::TRankListBox(TComponent* owner)
    : TWinControl(owner, WidgetSet().CreateListPeer()), FModel(*Peer().ListModel()) {
  FModel.OnClick = [this] {
    if (OnClick) Application().Guard(OnClick);
  };
  FModel.OnBeep = [] { WidgetSet().Beep(); };
  FModel.OnHover = [this](int row, TPoint pos) {
    // The model reports hover points in the peer's client coordinates; they reach OnPointerMove
    // converted to screen coordinates.
    if (OnPointerMove) Application().Guard([&] { OnPointerMove(row, Peer().ClientToScreen(pos)); });
  };
  FModel.OnLeave = [this] {
    if (OnPointerLeave) Application().Guard(OnPointerLeave);
  };
  FModel.OnShiftDrag = [this](bool dragging) {
    if (OnShiftDrag) Application().Guard([&] { OnShiftDrag(dragging); });
  };
  FModel.OnSelectionChange = [this](int previousRow) { AnnounceSelection(previousRow); };
  FModel.OnReorder = [this] { NotifyAccessible(TAccessibleEvent::Reorder); };
}

void TRankListBox::AnnounceSelection(int previousRow) {
  const int row = ItemIndex();
  // Clearing the selection from row 2 sends SelectionRemove for 2, then Focus with -1 while
  // focused, and no Selection event.
  if (row < 0 && previousRow >= 0) NotifyAccessible(TAccessibleEvent::SelectionRemove, previousRow);
  // With no entry selected the focus is on the list itself.
  if (Focused()) NotifyAccessible(TAccessibleEvent::Focus, row);
  if (row >= 0) NotifyAccessible(TAccessibleEvent::Selection, row);
}

int TRankListBox::AccessibleItemCount() const { return static_cast<int>(Items().size()); }

TAccessibleItem TRankListBox::AccessibleItem(int row) const {
  unsigned state = asSelectable | asFocusable;
  if (row == ItemIndex()) {
    state |= asSelected;
    if (Focused()) state |= asFocused;
  }
  if (!Showing()) state |= asInvisible;
  return {TAccessibleRole::ListItem, Items()[row], state};
}

void TRankListBox::SetFont(const TFont& font) { Peer().SetFont(font); }

void TRankListBox::AddItem(const std::string& text) { FModel.AddItem(text); }

const std::vector<std::string>& TRankListBox::Items() const { return FModel.Items(); }

int TRankListBox::ItemIndex() const { return FModel.SelectedRow(); }

std::string TRankListBox::SelectedText() const {
  const int row = ItemIndex();
  return row < 0 ? std::string() : FModel.Items()[row];
}
