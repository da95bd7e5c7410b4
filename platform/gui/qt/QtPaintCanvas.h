// The layer's drawing calls painted with a QPainter.
#pragma once

#include "platform/gui/PaintCanvas.h"

class QPainter;

// Draws onto a QPainter that it only references, so the painter must outlive the canvas and be
// active while its methods are called.
class TQtPaintCanvas final : public TPaintCanvas {
 public:
  explicit TQtPaintCanvas(QPainter& painter) : FPainter(painter) {}

  void FillRect(const TRect& r, TColor color) override;
  void FrameRect(const TRect& r, TColor color) override;
  void FocusRect(const TRect& r, TColor color) override;
  void SetPixel(int x, int y, TColor color) override;
  void DrawBitmap(int x, int y, const TBitmap& bitmap) override;
  void DrawDevicePixels(int x, int y, const TBitmap& bitmap) override;
  void DrawPicture(int x, int y, const TPicture& picture, bool faded) override;
  void TextOut(const TRect& r, const std::string& text, const TFont& font, unsigned format) override;
  TRect TextBounds(const TRect& room, const std::string& text, const TFont& font, unsigned format) override;

 private:
  // Drawing calls change this painter's pen, font and render hints and leave them changed; only
  // opacity is put back.
  QPainter& FPainter;
};
