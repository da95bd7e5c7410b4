#include "Shape.h"

#include <QPainter>

#include "ControlWidget.h"
#include "Font.h"

TShape::TShape(TComponent* owner) : TControl(owner, new TControlWidget(*this)) {
  Widget()->setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TShape::SetBrushColor(TColor color) {
  FBrushColor = color;
  Invalidate();
}

void TShape::Paint(QPainter& painter) { painter.fillRect(Widget()->rect(), ToQColor(FBrushColor)); }
