#include "Panel.h"

#include <QPainter>

#include "ControlWidget.h"
#include "Font.h"

TPanel::TPanel(TComponent* owner) : TWinControl(owner, new TControlWidget(*this)) {}

void TPanel::SetColor(TColor color) {
  FColor = color;
  Invalidate();
}

void TPanel::Paint(QPainter& painter) { painter.fillRect(Widget()->rect(), ToQColor(FColor)); }
