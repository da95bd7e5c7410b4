/*
 * Fills its whole client area with the brush colour; setting the colour repaints it.
 */
#include "Shape.h"

#include "PaintCanvas.h"
#include "WidgetSet.h"

// Mouse events pass to whatever lies below the shape.
TShape::TShape(TComponent* owner) : TControl(owner, TPeerStyle{.AcceptsMouse = false}) {}

void TShape::SetBrushColor(TColor color) {
  FBrushColor = color;
  Invalidate();
}

void TShape::Paint(TPaintCanvas& canvas) { canvas.FillRect(Rect(0, 0, Width(), Height()), FBrushColor); }
