/*
 * A container that fills its whole area with its colour and repaints whenever that colour changes.
 */
#include "Panel.h"

#include "PaintCanvas.h"
#include "WidgetSet.h"

TPanel::TPanel(TComponent* owner) : TWinControl(owner, TPeerStyle{}) {}

void TPanel::SetColor(TColor color) {
  FColor = color;
  Invalidate();
}

void TPanel::Paint(TPaintCanvas& canvas) { canvas.FillRect(Rect(0, 0, Width(), Height()), FColor); }
