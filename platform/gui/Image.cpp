/*
 * Paints the bitmap at the control's origin, skipping it when it has no width or height.
 */
#include "Image.h"

#include "PaintCanvas.h"
#include "WidgetSet.h"

TImage::TImage(TComponent* owner) : TControl(owner, TPeerStyle{.AcceptsMouse = false}) {}

void TImage::Paint(TPaintCanvas& canvas) {
  if (FBitmap.Width() == 0 || FBitmap.Height() == 0) return;
  // Device-pixel bitmaps are shown one to one; the others are scaled as logical pixels.
  if (FDevicePixels)
    canvas.DrawDevicePixels(0, 0, FBitmap);
  else
    canvas.DrawBitmap(0, 0, FBitmap);
}
