// The list that lets its user reorder entries and find them by typing (see RankListModel.h).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Control.h"
#include "Font.h"

class TRankListWidget;

class TRankListBox : public TWinControl {
 public:
  explicit TRankListBox(TComponent* owner);
  std::string ClassName() const override { return "TRankListBox"; }

  void SetFont(const TFont& font);
  void AddItem(const std::string& text);
  std::vector<std::string> Items() const;
  // The selected entry's row, or -1.
  int ItemIndex() const;
  std::string SelectedText() const;

  // The click notification; runs under the application's error guard.
  std::function<void()> OnClick;

  TRankListWidget& List() const { return FList; }

 private:
  TRankListWidget& FList;
};
