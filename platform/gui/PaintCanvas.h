// What the shared controls draw with; each backend paints these calls with its toolkit.
#pragma once

#include <string>

#include "Font.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Color.h"
#include "platform/graphics/Picture.h"
#include "platform/graphics/Rect.h"

// How text is placed in its rectangle; combine with |.
enum TTextFormat : unsigned {
  tfSingleLine = 0,      // left, top, one line
  tfCentredWrap = 1u << 0,  // centred both ways, wrapped at word boundaries
  // One line, left, centred down on the screen's own pixels: rows of a height that maps to a
  // fraction of a pixel keep their text in the same place each.
  tfVCentre = 1u << 1,
};

// The opacity of a faded picture, out of 255: about a third.
constexpr int FadedAlpha = 89;

class TPaintCanvas {
 public:
  virtual ~TPaintCanvas() = default;

  virtual void FillRect(const TRect& r, TColor color) = 0;
  // One-pixel outline on the rectangle's own border pixels.
  virtual void FrameRect(const TRect& r, TColor color) = 0;
  // The dotted outline a focused control shows.
  virtual void FocusRect(const TRect& r, TColor color) = 0;
  virtual void SetPixel(int x, int y, TColor color) = 0;
  // Logical pixels: on a denser screen the bitmap is scaled up smoothly.
  virtual void DrawBitmap(int x, int y, const TBitmap& bitmap) = 0;
  // The bitmap holds the screen's own pixels (as a capture does): shown one to one.
  virtual void DrawDevicePixels(int x, int y, const TBitmap& bitmap) { DrawBitmap(x, y, bitmap); }
  // A picture with transparency; a faded one is drawn at FadedAlpha of its opacity.
  virtual void DrawPicture(int x, int y, const TPicture& picture, bool faded) = 0;
  virtual void TextOut(const TRect& r, const std::string& text, const TFont& font, unsigned format) = 0;
  // The rectangle TextOut would cover inside `room`.
  virtual TRect TextBounds(const TRect& room, const std::string& text, const TFont& font, unsigned format) = 0;
};
