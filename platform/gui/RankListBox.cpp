#include "RankListBox.h"

#include "Application.h"
#include "RankListWidget.h"

TRankListBox::TRankListBox(TComponent* owner)
    : TWinControl(owner, new TRankListWidget), FList(static_cast<TRankListWidget&>(*Widget())) {
  FList.OnClick = [this] {
    if (OnClick) Application().Guard(OnClick);
  };
}

void TRankListBox::SetFont(const TFont& font) { FList.setFont(ToQFont(font)); }

void TRankListBox::AddItem(const std::string& text) { FList.addItem(QString::fromStdString(text)); }

std::vector<std::string> TRankListBox::Items() const {
  std::vector<std::string> items;
  for (int row = 0; row < FList.count(); ++row) items.push_back(FList.item(row)->text().toStdString());
  return items;
}

int TRankListBox::ItemIndex() const { return FList.SelectedRow(); }

std::string TRankListBox::SelectedText() const {
  const int row = ItemIndex();
  return row < 0 ? std::string() : FList.item(row)->text().toStdString();
}
