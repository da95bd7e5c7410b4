// The layer's reorderable list box: the Qt list widget and its model behind the component API.
#include "RankListBox.h"

#include "Application.h"
#include "RankListWidget.h"

TRankListBox::TRankListBox(TComponent* owner)
    : TWinControl(owner, new TRankListWidget), FList(static_cast<TRankListWidget&>(*Widget())) {
  FList.Model().OnClick = [this] {
    if (OnClick) Application().Guard(OnClick);
  };
}

void TRankListBox::SetFont(const TFont& font) { FList.setFont(ToQFont(font)); }

void TRankListBox::AddItem(const std::string& text) { FList.Model().AddItem(text); }

std::vector<std::string> TRankListBox::Items() const { return FList.Model().Items(); }

int TRankListBox::ItemIndex() const { return FList.Model().SelectedRow(); }

std::string TRankListBox::SelectedText() const {
  const int row = ItemIndex();
  return row < 0 ? std::string() : FList.Model().Items()[row];
}
