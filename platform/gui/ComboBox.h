// A drop-down list to choose one of its entries, native on each platform: the arrows, Alt+Down
// and typing the start of an entry work as the platform has them; the entries cannot be edited.
// While the list is closed, Return, Enter and Escape go on to its window, as Tab always does.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Control.h"
#include "Font.h"

class TComboBox : public TControl {
 public:
  explicit TComboBox(TComponent* owner);
  std::string ClassName() const override { return "TComboBox"; }

  const std::vector<std::string>& Items() const { return FItems; }
  // Replaces the entries; the chosen one stays chosen if it is among them, else none is.
  void SetItems(const std::vector<std::string>& items);
  // The chosen entry's index, -1 for none; one outside the entries chooses none.
  int ItemIndex() const;
  void SetItemIndex(int index);
  // The chosen entry, empty for none.
  std::string Text() const;
  const TFont& Font() const { return FFont; }
  void SetFont(const TFont& font);

  // The choice changed, by the user or by the program.
  std::function<void()> OnChange;

  void NativeChanged() override;
  std::string AccessibleValue() const override { return Text(); }
  // The entries, the chosen one selected.
  int AccessibleItemCount() const override { return static_cast<int>(FItems.size()); }
  TAccessibleItem AccessibleItem(int index) const override;

 protected:
  TAccessibleRole KindAccessibleRole() const override { return TAccessibleRole::ComboBox; }

 private:
  // Runs a change of the program's own, then says it once if the choice changed.
  void ChangeQuietly(const std::function<void()>& change);

  std::vector<std::string> FItems;
  TFont FFont;
  bool FQuiet = false;
};
