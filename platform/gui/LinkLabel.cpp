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

// The visited colour shows from the start, but a screen reader is told "visited" only once the
// address has been opened.
unsigned TURLLabel::AccessibleState() const {
  return TLabel::AccessibleState() | asLinked | (FOpened ? asTraversed : asNone);
}

std::string TURLLabel::AccessibleAction() const { return "Открыть"; }

void TURLLabel::Click() {
  if (!ShellOpen(DesktopAddress(Caption())) || FOpened) return;
  FOpened = true;
  NotifyAccessible(TAccessibleEvent::StateChange);
}

bool TURLLabel::MouseDown(const TMouseEvent& event) { return event.Button == TMouseButton::Left; }

bool TURLLabel::MouseUp(const TMouseEvent& event) {
  if (event.Button != TMouseButton::Left) return false;
  if (Rect(0, 0, Width(), Height()).Contains(event.Pos)) Click();
  return true;
}

// One address opened per press, however long the key is held; Space opens on its release.
bool TURLLabel::KeyDown(const TKeyEvent& event) {
  const TPushKeys::TStep step = FKeys.KeyDown(event);
  if (step == TPushKeys::TStep::Act) Click();
  return step != TPushKeys::TStep::NotOurs;
}

bool TURLLabel::KeyUp(const TKeyEvent& event) {
  const TPushKeys::TStep step = FKeys.KeyUp(event);
  if (step == TPushKeys::TStep::Act) Click();
  return step != TPushKeys::TStep::NotOurs;
}

void TURLLabel::Paint(TPaintCanvas& canvas) {
  TLabel::Paint(canvas);
  if (Focused()) canvas.FocusRect(Rect(0, 0, Width(), Height()), Font().Color);
}
