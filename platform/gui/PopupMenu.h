// A context menu: a borderless window of its own at a screen point that lists its items one under
// another, groups of them parted by separator lines. Up and Down move the highlight round the
// items, Home and End go to the first and the last, Return, Enter and Space choose the highlighted
// item and Escape closes the menu. The item under the pointer is highlighted, a release of either
// button over it chooses it, and a press outside the menu closes it. The chosen item's action runs
// once the menu has closed. A separator is no item: the keys and the pointer pass it over, and
// screen readers are not told of it.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Control.h"
#include "Font.h"
#include "platform/graphics/Color.h"

class TPopupMenu : public TControl {
 public:
  static constexpr TColor FaceColor = RGB(250, 250, 250);
  static constexpr TColor FrameColor = RGB(118, 118, 118);
  static constexpr TColor HighlightColor = RGB(0, 84, 166);
  static constexpr TColor HighlightTextColor = RGB(255, 255, 255);
  static constexpr TColor DisabledTextColor = RGB(109, 109, 109);
  static constexpr TColor SeparatorColor = RGB(204, 204, 204);

  explicit TPopupMenu(TComponent* owner);
  std::string ClassName() const override { return "TPopupMenu"; }

  void AddItem(const std::string& caption, std::function<void()> onClick);
  // A line under the items added so far.
  void AddSeparator();
  // Removes every item and separator.
  void Clear();
  // Items and separators, each counting as one; a separator's caption is empty.
  int ItemCount() const { return static_cast<int>(FItems.size()); }
  bool IsSeparator(int index) const { return FItems[index].Separator; }
  const std::string& ItemCaption(int index) const { return FItems[index].Caption; }
  // A disabled item is shown greyed and can be highlighted but not chosen.
  void SetItemEnabled(int index, bool enabled);
  bool ItemEnabled(int index) const { return FItems[index].Enabled; }
  // The highlighted item, or -1.
  int Highlighted() const { return FHighlighted; }
  const TFont& Font() const { return FFont; }

  // Shows the menu with its top-left corner at `screenPos` (flipped and moved to stay on the
  // desktop), runs it until it closes, then runs the chosen item's action, if any.
  void Popup(TPoint screenPos);
  // Closes the menu without choosing.
  void CloseUp();

  // The item at a point of the menu, or -1; an item's rectangle.
  int ItemAt(TPoint pos) const;
  TRect ItemRect(int index) const;

  void Paint(TPaintCanvas& canvas) override;
  void MouseLeave() override;
  bool MouseMove(const TMouseEvent& event) override;
  bool MouseDown(const TMouseEvent& event) override;
  bool MouseUp(const TMouseEvent& event) override;
  bool KeyDown(const TKeyEvent& event) override;

  unsigned AccessibleState() const override;
  // The items without the separators.
  int AccessibleItemCount() const override;
  TAccessibleItem AccessibleItem(int index) const override;
  TRect AccessibleItemRect(int index) const override { return ItemRect(ItemOfAccessible(index)); }

 protected:
  TAccessibleRole KindAccessibleRole() const override { return TAccessibleRole::PopupMenu; }

 private:
  struct TItem {
    std::string Caption;
    std::function<void()> OnClick;
    bool Enabled = true;
    bool Separator = false;
  };

  void Highlight(int index);
  void Choose(int index);
  int ItemHeight() const;
  int HeightOf(int index) const;
  // The next item (not a separator) from `index` in `step`'s direction, round the menu; -1 when
  // there is none.
  int NextItem(int index, int step) const;
  // The item's index among the items screen readers are told of.
  int AccessibleIndex(int index) const;
  // The item screen readers are told of as `shown`.
  int ItemOfAccessible(int shown) const;

  std::vector<TItem> FItems;
  TFont FFont;
  int FHighlighted = -1;
  int FChosen = -1;
};
