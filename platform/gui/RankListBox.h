// The list that lets its user reorder entries and find them by typing (see RankListModel.h).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Control.h"
#include "Font.h"

class TRankListModel;

class TRankListBox : public TWinControl {
 public:
  explicit TRankListBox(TComponent* owner);
  std::string ClassName() const override { return "TRankListBox"; }

  void SetFont(const TFont& font);
  void AddItem(const std::string& text);
  const std::vector<std::string>& Items() const;
  // The selected entry's row, or -1.
  int ItemIndex() const;
  std::string SelectedText() const;

  // The click notification; runs under the application's error guard.
  std::function<void()> OnClick;
  // For a hint over the list, each under the error guard: the pointer moved with no gesture
  // running, over entry `row` or over none (-1), at `screenPos`; it left the entries; a Shift-drag
  // started (true) or ended (false).
  std::function<void(int row, TPoint screenPos)> OnPointerMove;
  std::function<void()> OnPointerLeave;
  std::function<void(bool dragging)> OnShiftDrag;

  TRankListModel& Model() const { return FModel; }

  unsigned AccessibleState() const override { return TWinControl::AccessibleState() | asFocusable; }
  // The entries, named by their text; the selected one is focused while the list is.
  int AccessibleItemCount() const override;
  TAccessibleItem AccessibleItem(int row) const override;

 protected:
  TAccessibleRole KindAccessibleRole() const override { return TAccessibleRole::List; }

 private:
  void AnnounceSelection(int previousRow);

  TRankListModel& FModel;
};
