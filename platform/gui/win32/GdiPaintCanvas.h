// The layer's drawing calls painted with GDI on a device context whose origin and clipping the
// caller has set to the control's client area. Logical coordinates become the screen's pixels
// through `map`; text is laid out at the screen's size, pictures are scaled smoothly.
#pragma once

#include <string>

#include "Win32Api.h"
#include "platform/gui/DpiScale.h"
#include "platform/gui/PaintCanvas.h"

class TGdiPaintCanvas final : public TPaintCanvas {
 public:
  TGdiPaintCanvas(HDC dc, const TDeviceMap& map) : FDC(dc), FMap(map) {}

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
  void UnderlineInk(const TRect& r, const std::wstring& text, const TFont& font);

  HDC FDC;
  TDeviceMap FMap;
};
