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
    if (OnPointerMove) Application().Guard([&] { OnPointerMove(row, Peer().ClientToScreen(pos)); });
  };
  FModel.OnLeave = [this] {
    if (OnPointerLeave) Application().Guard(OnPointerLeave);
  };
  FModel.OnContextMenu = [this](TPoint pos) {
    if (OnContextMenu) Application().Guard([&] { OnContextMenu(Peer().ClientToScreen(pos)); });
  };
  FModel.OnShiftDrag = [this](bool dragging) {
    if (OnShiftDrag) Application().Guard([&] { OnShiftDrag(dragging); });
  };
}

void TRankListBox::SetFont(const TFont& font) { Peer().SetFont(font); }

void TRankListBox::AddItem(const std::string& text) { FModel.AddItem(text); }

const std::vector<std::string>& TRankListBox::Items() const { return FModel.Items(); }

int TRankListBox::ItemIndex() const { return FModel.SelectedRow(); }

std::string TRankListBox::SelectedText() const {
  const int row = ItemIndex();
  return row < 0 ? std::string() : FModel.Items()[row];
}
