#include "LinkLabel.h"

#include "PaintCanvas.h"
#include "WidgetSet.h"
#include "platform/shell/ShellOpen.h"

TURLLabel::TURLLabel(TComponent* owner) : TLabel(owner, TPeerStyle{.Focusable = true, .Cursor = TCursor::HandPoint}) {
  // Shown as already visited from the start, and the visited colour is white.
  TFont font = Font();
  font.Color = RGB(255, 255, 255);
  font.Underline = true;
  SetFont(font);
}

// Always shown as visited.
unsigned TURLLabel::AccessibleState() const { return TLabel::AccessibleState() | asLinked | asTraversed; }

std::string TURLLabel::AccessibleAction() const { return "Открыть"; }

void TURLLabel::Click() { ShellOpen(DesktopAddress(Caption())); }

bool TURLLabel::MouseDown(const TMouseEvent& event) { return event.Button == TMouseButton::Left; }

bool TURLLabel::MouseUp(const TMouseEvent& event) {
  if (event.Button != TMouseButton::Left) return false;
  if (Rect(0, 0, Width(), Height()).Contains(event.Pos)) Click();
  return true;
}

bool TURLLabel::KeyDown(const TKeyEvent& event) {
  switch (event.Key) {
    case TKey::Return:
    case TKey::Enter:
      // One address opened per press, however long the key is held.
      if (!event.AutoRepeat) Click();
      return true;
    case TKey::Space:
      if (!event.AutoRepeat) FSpaceDown = true;
      return true;
    default:
      return false;
  }
}

// Space opens on its release, as it presses a button.
bool TURLLabel::KeyUp(const TKeyEvent& event) {
  if (event.Key != TKey::Space) return false;
  if (event.AutoRepeat || !FSpaceDown) return true;
  FSpaceDown = false;
  Click();
  return true;
}

void TURLLabel::Paint(TPaintCanvas& canvas) {
  TLabel::Paint(canvas);
  if (Focused()) canvas.FocusRect(Rect(0, 0, Width(), Height()), Font().Color);
}
