/*
 * Items are kept both in FItems and in the peer; the chosen index lives in the peer. Program
 * changes run through ChangeQuietly, which compares index and text before and after and raises
 * ValueChange and OnChange only on a difference. User choices arrive through NativeChanged.
 */
#include "ComboBox.h"

#include <algorithm>

#include "ProgramChange.h"
#include "WidgetSet.h"

TComboBox::TComboBox(TComponent* owner) : TControl(owner, TPeerStyle{.Focusable = true, .ComboBox = true}) {
  Peer().SetFont(FFont);
}

void TComboBox::SetItems(const std::vector<std::string>& items) {
  ChangeQuietly([&] {
    const std::string chosen = Text();
    const bool wasChosen = ItemIndex() >= 0;
    FItems = items;
    Peer().SetItems(items);
    const auto found = std::find(FItems.begin(), FItems.end(), chosen);
    // The choice follows its text: "b" chosen in ["a","b"] becomes index 0 in ["b","c"], and -1
    // when the text is gone.
    Peer().SetItemIndex(wasChosen && found != FItems.end() ? static_cast<int>(found - FItems.begin()) : -1);
  });
}

int TComboBox::ItemIndex() const { return Peer().ItemIndex(); }

void TComboBox::SetItemIndex(int index) {
  // Any index out of range clears the choice.
  if (index < -1 || index >= static_cast<int>(FItems.size())) index = -1;
  ChangeQuietly([&] { Peer().SetItemIndex(index); });
}

std::string TComboBox::Text() const {
  const int index = ItemIndex();
  return index >= 0 && index < static_cast<int>(FItems.size()) ? FItems[index] : std::string();
}

TAccessibleItem TComboBox::AccessibleItem(int index) const {
  if (index < 0 || index >= static_cast<int>(FItems.size())) return {};
  return {TAccessibleRole::ListItem, FItems[index], asSelectable | (index == ItemIndex() ? asSelected : asNone)};
}

void TComboBox::SetFont(const TFont& font) {
  FFont = font;
  Peer().SetFont(font);
}

void TComboBox::ChangeQuietly(const std::function<void()>& change) {
  const int before = ItemIndex();
  const std::string chosen = Text();
  ChangeWithQuietFlag(FQuiet, change);
  // Either change counts, such as the same index now naming a different entry after SetItems.
  if (ItemIndex() != before || Text() != chosen) {
    NotifyAccessible(TAccessibleEvent::ValueChange);
    if (OnChange) OnChange();
  }
}

void TComboBox::NativeChanged() {
  if (FQuiet) return;
  NotifyAccessible(TAccessibleEvent::ValueChange);
  if (OnChange) OnChange();
}
