#include "LinkLabel.h"

#include <QMouseEvent>
#include <QWidget>

#include "platform/shell/ShellOpen.h"

TURLLabel::TURLLabel(TComponent* owner) : TLabel(owner) {
  Widget()->setAttribute(Qt::WA_TransparentForMouseEvents, false);
  Widget()->setCursor(Qt::PointingHandCursor);
  // Shown as already visited from the start, and the visited colour is white.
  TFont font = Font();
  font.Color = RGB(255, 255, 255);
  font.Underline = true;
  SetFont(font);
}

void TURLLabel::Click() { ShellOpen(DesktopAddress(Caption())); }

void TURLLabel::MouseRelease(QMouseEvent& event) {
  if (event.button() == Qt::LeftButton && Widget()->rect().contains(event.position().toPoint()))
    Click();
}
