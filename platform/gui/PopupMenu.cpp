#include "PopupMenu.h"

#include <algorithm>

#include "Application.h"
#include "PaintCanvas.h"
#include "WidgetSet.h"

namespace {

// Room left and right of an item's text, and inside the frame above the first item and below
// the last.
constexpr int TextIndent = 24;
constexpr int Border = 3;

}  // namespace

TPopupMenu::TPopupMenu(TComponent* owner) : TControl(owner, TPeerStyle{.Popup = true, .Menu = true}) {
  // A popup waits hidden until it is called up.
  Hide();
}

void TPopupMenu::AddItem(const std::string& caption, std::function<void()> onClick) {
  FItems.push_back({caption, std::move(onClick)});
}

void TPopupMenu::SetItemEnabled(int index, bool enabled) {
  if (FItems[index].Enabled == enabled) return;
  FItems[index].Enabled = enabled;
  Invalidate();
}

int TPopupMenu::ItemHeight() const { return -FFont.Height + 11; }

TRect TPopupMenu::ItemRect(int index) const {
  return Bounds(Border, Border + index * ItemHeight(), Width() - 2 * Border, ItemHeight());
}

int TPopupMenu::ItemAt(TPoint pos) const {
  for (int i = 0; i < ItemCount(); ++i)
    if (ItemRect(i).Contains(pos)) return i;
  return -1;
}

void TPopupMenu::Popup(TPoint screenPos) {
  int textWidth = 0;
  for (const TItem& item : FItems) textWidth = std::max(textWidth, WidgetSet().TextWidth(FFont, item.Caption));
  const int width = textWidth + 2 * TextIndent + 2 * Border;
  const int height = ItemCount() * ItemHeight() + 2 * Border;
  // Where there is no room right of or below the point, the menu opens to its left or above it.
  const TRect desktop = WidgetSet().DesktopRect();
  int left = screenPos.X + width <= desktop.Right ? screenPos.X : screenPos.X - width;
  int top = screenPos.Y + height <= desktop.Bottom ? screenPos.Y : screenPos.Y - height;
  left = std::clamp(left, desktop.Left, std::max(desktop.Left, desktop.Right - width));
  top = std::clamp(top, desktop.Top, std::max(desktop.Top, desktop.Bottom - height));
  SetBounds(left, top, width, height);

  FHighlighted = -1;
  FChosen = -1;
  Show();
  NotifyAccessible(TAccessibleEvent::PopupStart);
  WidgetSet().RunModal(*this);
  Hide();
  NotifyAccessible(TAccessibleEvent::PopupEnd);
  const int chosen = FChosen;
  FChosen = -1;
  FHighlighted = -1;
  if (chosen >= 0 && FItems[chosen].OnClick) Application().Guard(FItems[chosen].OnClick);
}

void TPopupMenu::CloseUp() { Hide(); }

void TPopupMenu::Highlight(int index) {
  if (index == FHighlighted) return;
  FHighlighted = index;
  Invalidate();
  if (index >= 0) NotifyAccessible(TAccessibleEvent::Focus, index);
}

// The open menu has the keyboard; the highlighted item has it in its place.
unsigned TPopupMenu::AccessibleState() const {
  const unsigned state = TControl::AccessibleState() | asFocusable;
  return Showing() && FHighlighted < 0 ? state | asFocused : state;
}

TAccessibleItem TPopupMenu::AccessibleItem(int index) const {
  const unsigned highlighted = index == FHighlighted ? asFocused | asSelected : asNone;
  const unsigned unavailable = FItems[index].Enabled ? asNone : asUnavailable;
  return {TAccessibleRole::MenuItem, FItems[index].Caption, asFocusable | asSelectable | highlighted | unavailable};
}

void TPopupMenu::Choose(int index) {
  // A press on a disabled item leaves the menu open, as a system menu does.
  if (!FItems[index].Enabled) return;
  FChosen = index;
  Hide();
}

void TPopupMenu::Paint(TPaintCanvas& canvas) {
  const TRect whole = Rect(0, 0, Width(), Height());
  canvas.FillRect(whole, FaceColor);
  canvas.FrameRect(whole, FrameColor);
  for (int i = 0; i < ItemCount(); ++i) {
    const TRect box = ItemRect(i);
    TFont font = FFont;
    if (!FItems[i].Enabled) font.Color = DisabledTextColor;
    if (i == FHighlighted) {
      canvas.FillRect(box, HighlightColor);
      if (FItems[i].Enabled) font.Color = HighlightTextColor;
    }
    const int textHeight = -FFont.Height + 3;
    const int textTop = box.Top + (box.Height() - textHeight) / 2;
    canvas.TextOut(Rect(box.Left + TextIndent, textTop, box.Right - TextIndent / 2, textTop + textHeight),
                   FItems[i].Caption, font, tfSingleLine);
  }
}

void TPopupMenu::MouseLeave() { Highlight(-1); }

bool TPopupMenu::MouseMove(const TMouseEvent& event) {
  Highlight(ItemAt(event.Pos));
  return true;
}

bool TPopupMenu::MouseDown(const TMouseEvent& event) {
  if (!Rect(0, 0, Width(), Height()).Contains(event.Pos)) CloseUp();
  return true;
}

bool TPopupMenu::MouseUp(const TMouseEvent& event) {
  if (event.Button != TMouseButton::Left && event.Button != TMouseButton::Right) return true;
  if (const int item = ItemAt(event.Pos); item >= 0) Choose(item);
  return true;
}

bool TPopupMenu::KeyDown(const TKeyEvent& event) {
  const int count = ItemCount();
  switch (event.Key) {
    case TKey::Down:
      if (count > 0) Highlight(FHighlighted < 0 ? 0 : (FHighlighted + 1) % count);
      break;
    case TKey::Up:
      if (count > 0) Highlight(FHighlighted < 0 ? count - 1 : (FHighlighted + count - 1) % count);
      break;
    case TKey::Home:
      if (count > 0) Highlight(0);
      break;
    case TKey::End:
      if (count > 0) Highlight(count - 1);
      break;
    case TKey::Return:
    case TKey::Enter:
    case TKey::Space:
      if (FHighlighted >= 0) Choose(FHighlighted);
      break;
    case TKey::Escape:
    case TKey::Menu:
      CloseUp();
      break;
    default:
      break;
  }
  // Nothing reaches the window under a menu while it is open.
  return true;
}
