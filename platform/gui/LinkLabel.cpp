#include "LinkLabel.h"

#include "WidgetSet.h"
#include "platform/shell/ShellOpen.h"

TURLLabel::TURLLabel(TComponent* owner) : TLabel(owner, TPeerStyle{.Cursor = TCursor::HandPoint}) {
  // Shown as already visited from the start, and the visited colour is white.
  TFont font = Font();
  font.Color = RGB(255, 255, 255);
  font.Underline = true;
  SetFont(font);
}

void TURLLabel::Click() { ShellOpen(DesktopAddress(Caption())); }

bool TURLLabel::MouseDown(const TMouseEvent& event) { return event.Button == TMouseButton::Left; }

bool TURLLabel::MouseUp(const TMouseEvent& event) {
  if (event.Button != TMouseButton::Left) return false;
  if (Rect(0, 0, Width(), Height()).Contains(event.Pos)) Click();
  return true;
}
