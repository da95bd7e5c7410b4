/*
 * Works out the segment with integer Bresenham steps between the box's inset corners, then paints
 * each pixel in the colour.
 */
#include "Line.h"

#include <cstdlib>

#include "PaintCanvas.h"
#include "WidgetSet.h"

namespace {
// Distance in pixels from the box's corners to the segment's ends.
const int Inset = 10;
}

TLine::TLine(TComponent* owner) : TControl(owner, TPeerStyle{.AcceptsMouse = false}) {}

void TLine::SetColor(TColor color) {
  FColor = color;
  Invalidate();
}

std::vector<std::pair<int, int>> TLine::SegmentPixels() const {
  // Bresenham, stopping before the end point as a one-pixel pen does.
  int x = Inset, y = Inset;
  const int x1 = Width() - Inset, y1 = Height() - Inset;
  const int dx = std::abs(x1 - x), dy = -std::abs(y1 - y);
  const int sx = x < x1 ? 1 : -1, sy = y < y1 ? 1 : -1;
  int error = dx + dy;
  std::vector<std::pair<int, int>> pixels;
  // Example: a 30x20 box runs from 10,10 to 20,10. With dx 10 and dy 0, every pass steps x only,
  // giving ten pixels. A 20x20 box gives none.
  while (x != x1 || y != y1) {
    pixels.emplace_back(x, y);
    const int twice = 2 * error;
    // When both tests pass in one step, the move is diagonal.
    if (twice >= dy) { error += dy; x += sx; }
    if (twice <= dx) { error += dx; y += sy; }
  }
  return pixels;
}

void TLine::Paint(TPaintCanvas& canvas) {
  for (const auto& [x, y] : SegmentPixels()) canvas.SetPixel(x, y, FColor);
}
