/*
 * Lays out, runs and draws a context menu. Items stack down from a Border-wide frame, so ItemRect,
 * ItemAt, Paint and Popup all sum HeightOf over the entries before. Popup sizes and places the
 * window, then waits in the widget set's modal loop. Meanwhile, mouse and key handlers move
 * FHighlighted and either set FChosen and hide the menu or just hide it. The chosen action runs
 * afterwards under Application().Guard. Screen readers see only the non-separator items, mapped
 * through AccessibleIndex and ItemOfAccessible.
 */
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
// A separator's height; its line is in the middle.
constexpr int SeparatorHeight = 7;

}  // namespace

TPopupMenu::TPopupMenu(TComponent* owner) : TControl(owner, TPeerStyle{.Popup = true, .Menu = true}) {
  // A popup waits hidden until it is called up.
  Hide();
}

void TPopupMenu::AddItem(const std::string& caption, std::function<void()> onClick) {
  FItems.push_back({caption, std::move(onClick)});
}

// Fields in order: empty caption, no action, enabled, separator.
void TPopupMenu::AddSeparator() { FItems.push_back({{}, nullptr, true, true}); }

void TPopupMenu::Clear() {
  FItems.clear();
  // Cleared so that no highlight points past the emptied list.
  FHighlighted = -1;
  Invalidate();
}

void TPopupMenu::SetItemEnabled(int index, bool enabled) {
  if (FItems[index].Enabled == enabled) return;
  FItems[index].Enabled = enabled;
  Invalidate();
}

// Height is kept negated, so an item is the text height plus 11 px; a Height of -12 gives 23.
int TPopupMenu::ItemHeight() const { return -FFont.Height + 11; }

int TPopupMenu::HeightOf(int index) const { return FItems[index].Separator ? SeparatorHeight : ItemHeight(); }

// Sums the heights of the entries above, starting under the top border; the rectangle spans the
// width inside the frame.
TRect TPopupMenu::ItemRect(int index) const {
  int top = Border;
  for (int i = 0; i < index; ++i) top += HeightOf(i);
  return Bounds(Border, top, Width() - 2 * Border, HeightOf(index));
}

int TPopupMenu::ItemAt(TPoint pos) const {
  for (int i = 0; i < ItemCount(); ++i)
    if (!FItems[i].Separator && ItemRect(i).Contains(pos)) return i;
  return -1;
}

int TPopupMenu::NextItem(int index, int step) const {
  const int count = ItemCount();
  for (int i = 1; i <= count; ++i) {
    // The second modulo keeps negative values in range. From -1 with step 1 it starts at 0; from 0
    // with step -1 over 5 entries it gives 4. The count steps visit every slot once, so all
    // separators or no entries give -1.
    const int next = ((index + step * i) % count + count) % count;
    if (!FItems[next].Separator) return next;
  }
  return -1;
}

void TPopupMenu::Popup(TPoint screenPos) {
  int textWidth = 0;
  for (const TItem& item : FItems) textWidth = std::max(textWidth, WidgetSet().TextWidth(FFont, item.Caption));
  // Example: 100 px of widest text gives 100 + 48 + 6 = 154 px.
  const int width = textWidth + 2 * TextIndent + 2 * Border;
  int height = 2 * Border;
  for (int i = 0; i < ItemCount(); ++i) height += HeightOf(i);
  // Where there is no room right of or below the point, the menu opens to its left or above it.
  const TRect desktop = WidgetSet().DesktopRect();
  int left = screenPos.X + width <= desktop.Right ? screenPos.X : screenPos.X - width;
  int top = screenPos.Y + height <= desktop.Bottom ? screenPos.Y : screenPos.Y - height;
  // The max keeps clamp's upper bound at or above its lower one, so a menu bigger than the desktop
  // is pinned to its left or top edge.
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
  // Cleared before the action runs, so the closed menu holds no highlight or choice.
  const int chosen = FChosen;
  FChosen = -1;
  FHighlighted = -1;
  // Choose never sets a disabled item; an item without an action only closes the menu.
  if (chosen >= 0 && FItems[chosen].OnClick) Application().Guard(FItems[chosen].OnClick);
}

void TPopupMenu::CloseUp() { Hide(); }

void TPopupMenu::Highlight(int index) {
  // Staying on one item neither repaints nor notifies screen readers.
  if (index == FHighlighted) return;
  FHighlighted = index;
  Invalidate();
  // Clearing is not announced; the menu itself then reports focus, going by AccessibleState.
  if (index >= 0) NotifyAccessible(TAccessibleEvent::Focus, AccessibleIndex(index));
}

// Counts the non-separators before `index`: for item, separator, item, index 2 gives 1.
int TPopupMenu::AccessibleIndex(int index) const {
  int shown = 0;
  for (int i = 0; i < index; ++i)
    if (!FItems[i].Separator) ++shown;
  return shown;
}

int TPopupMenu::AccessibleItemCount() const { return AccessibleIndex(ItemCount()); }

// The open menu has the keyboard; the highlighted item has it in its place.
unsigned TPopupMenu::AccessibleState() const {
  const unsigned state = TControl::AccessibleState() | asFocusable;
  // While an item is highlighted, focus is reported on that item instead of the menu.
  return Showing() && FHighlighted < 0 ? state | asFocused : state;
}

int TPopupMenu::ItemOfAccessible(int shown) const {
  int index = 0;
  while (FItems[index].Separator || AccessibleIndex(index) < shown) ++index;
  return index;
}

TAccessibleItem TPopupMenu::AccessibleItem(int shown) const {
  const int index = ItemOfAccessible(shown);
  const unsigned highlighted = index == FHighlighted ? asFocused | asSelected : asNone;
  const unsigned unavailable = FItems[index].Enabled ? asNone : asUnavailable;
  return {TAccessibleRole::MenuItem, FItems[index].Caption, asFocusable | asSelectable | highlighted | unavailable};
}

void TPopupMenu::Choose(int index) {
  // A press on a disabled item leaves the menu open, as a system menu does.
  if (!FItems[index].Enabled) return;
  // Popup reads FChosen once the menu has closed.
  FChosen = index;
  Hide();
}

void TPopupMenu::Paint(TPaintCanvas& canvas) {
  const TRect whole = Rect(0, 0, Width(), Height());
  canvas.FillRect(whole, FaceColor);
  canvas.FrameRect(whole, FrameColor);
  for (int i = 0; i < ItemCount(); ++i) {
    const TRect box = ItemRect(i);
    if (FItems[i].Separator) {
      const int middle = box.Top + box.Height() / 2;
      // A 1 px line across the middle, set in half an indent from each side.
      canvas.FillRect(Rect(box.Left + TextIndent / 2, middle, box.Right - TextIndent / 2, middle + 1), SeparatorColor);
      continue;
    }
    TFont font = FFont;
    if (!FItems[i].Enabled) font.Color = DisabledTextColor;
    if (i == FHighlighted) {
      canvas.FillRect(box, HighlightColor);
      // A disabled item keeps its grey text on the highlight.
      if (FItems[i].Enabled) font.Color = HighlightTextColor;
    }
    // A band 3 px taller than the font is centred in the item: with Height -12, a 15 px band in a
    // 23 px item starts 4 px down.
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
  // A press outside the menu's area closes it without choosing anything.
  if (!Rect(0, 0, Width(), Height()).Contains(event.Pos)) CloseUp();
  return true;
}

bool TPopupMenu::MouseUp(const TMouseEvent& event) {
  // Middle-button releases are swallowed without choosing.
  if (event.Button != TMouseButton::Left && event.Button != TMouseButton::Right) return true;
  if (const int item = ItemAt(event.Pos); item >= 0) Choose(item);
  return true;
}

bool TPopupMenu::KeyDown(const TKeyEvent& event) {
  switch (event.Key) {
    case TKey::Down:
      Highlight(NextItem(FHighlighted, 1));
      break;
    case TKey::Up:
      // Up with nothing highlighted steps back from 0, landing on the last item.
      Highlight(NextItem(FHighlighted < 0 ? 0 : FHighlighted, -1));
      break;
    case TKey::Home:
      Highlight(NextItem(-1, 1));
      break;
    case TKey::End:
      // End steps back from the first slot, so it lands on the last item.
      Highlight(NextItem(0, -1));
      break;
    case TKey::Return:
    case TKey::Enter:
    case TKey::Space:
      // With nothing highlighted, these keys do nothing.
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
