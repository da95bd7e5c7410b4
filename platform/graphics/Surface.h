// Anything a stretch copy can read from: a bitmap's canvas or a control's drawn surface.
#pragma once

#include <cstddef>
#include <cstdint>

#include "Rect.h"

// Pixels of a read area: pixel (x, y) of the area starts at Bits + y * Stride + x * BytesPerPixel
// and holds blue, green, red (a fourth byte, if any, is ignored).
struct TPixelView {
  const std::uint8_t* Bits = nullptr;
  std::ptrdiff_t Stride = 0;
  int BytesPerPixel = 3;
};

class TSurface {
 public:
  virtual ~TSurface() = default;
  // The part that can be drawn on and read: (0, 0, width, height) for a bitmap, the visible
  // part of the client area for a control (empty when it is hidden).
  virtual TRect ClipRect() const = 0;
  // The pixels of `area`, which lies inside ClipRect(); valid until the next call.
  virtual TPixelView Read(const TRect& area) = 0;
};
