#include "GdiPaintCanvas.h"

#include <algorithm>
#include <vector>

#include "PixelSurface.h"
#include "TextInk.h"
#include "Win32Convert.h"
#include "platform/graphics/Resample.h"

namespace {

UINT DrawTextFlags(unsigned format) {
  return format & tfCentredWrap ? DT_CENTER | DT_WORDBREAK | DT_NOPREFIX
                                : DT_LEFT | DT_TOP | DT_SINGLELINE | DT_NOPREFIX | DT_EXPANDTABS;
}

// The text's own rectangle in `room`: a wrapped paragraph centred both ways, a centred line down
// only, any other line at the top left.
TRect MeasureText(HDC dc, const TRect& room, const std::wstring& text, unsigned format) {
  RECT measured = ToWinRect(room);
  DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &measured, DrawTextFlags(format) | DT_CALCRECT);
  const int width = measured.right - measured.left;
  const int height = measured.bottom - measured.top;
  const int top = format & (tfCentredWrap | tfVCentre) ? room.Top + (room.Height() - height) / 2 : room.Top;
  const int left = format & tfCentredWrap ? room.Left + (room.Width() - width) / 2 : room.Left;
  return Bounds(left, top, width, height);
}

// Rows of 24-bit pixels, top to bottom, each padded to four bytes, drawn at (x, y) one to one.
void DrawRows(HDC dc, int x, int y, int width, int height, const std::uint8_t* rows) {
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(info.bmiHeader);
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 24;
  info.bmiHeader.biCompression = BI_RGB;
  SetDIBitsToDevice(dc, x, y, width, height, 0, 0, 0, height, rows, &info, DIB_RGB_COLORS);
}

// The logical rectangle that covers a device one.
TRect LogicalCover(const TDeviceMap& map, const TRect& device) {
  const TPoint topLeft = map.Logical({device.Left, device.Top});
  const TPoint last = map.Logical({device.Right - 1, device.Bottom - 1});
  return Rect(topLeft.X, topLeft.Y, std::max(topLeft.X, last.X + 1), std::max(topLeft.Y, last.Y + 1));
}

}  // namespace

void TGdiPaintCanvas::FillRect(const TRect& r, TColor color) {
  // ExtTextOut with an opaque rectangle fills with the background colour without a brush.
  const RECT box = ToWinRect(FMap.Area(r));
  SetBkColor(FDC, color);
  ExtTextOutW(FDC, 0, 0, ETO_OPAQUE, &box, nullptr, 0, nullptr);
}

void TGdiPaintCanvas::FrameRect(const TRect& r, TColor color) {
  if (r.IsEmpty()) return;
  FillRect(Rect(r.Left, r.Top, r.Right, r.Top + 1), color);
  FillRect(Rect(r.Left, r.Bottom - 1, r.Right, r.Bottom), color);
  FillRect(Rect(r.Left, r.Top, r.Left + 1, r.Bottom), color);
  FillRect(Rect(r.Right - 1, r.Top, r.Right, r.Bottom), color);
}

void TGdiPaintCanvas::FocusRect(const TRect& area, TColor color) {
  // Every other pixel along the outline, as the system's focus rectangle is dotted.
  const TRect r = FMap.Area(area);
  int step = 0;
  const auto dot = [&](int x, int y) {
    if (step++ % 2 == 0) SetPixelV(FDC, x, y, color);
  };
  for (int x = r.Left; x < r.Right; ++x) dot(x, r.Top);
  for (int y = r.Top + 1; y < r.Bottom; ++y) dot(r.Right - 1, y);
  for (int x = r.Right - 2; x >= r.Left; --x) dot(x, r.Bottom - 1);
  for (int y = r.Bottom - 2; y > r.Top; --y) dot(r.Left, y);
}

void TGdiPaintCanvas::SetPixel(int x, int y, TColor color) { FillRect(Rect(x, y, x + 1, y + 1), color); }

void TGdiPaintCanvas::DrawBitmap(int x, int y, const TBitmap& bitmap) {
  if (bitmap.Width() == 0 || bitmap.Height() == 0) return;
  const TRect box = FMap.Area(Bounds(x, y, bitmap.Width(), bitmap.Height()));
  if (box.Width() == bitmap.Width() && box.Height() == bitmap.Height()) {
    // The bitmap's rows are a top-down 24-bit DIB already: blue, green, red, padded to four bytes.
    DrawRows(FDC, box.Left, box.Top, bitmap.Width(), bitmap.Height(), bitmap.ScanLine(0));
    return;
  }
  if (box.IsEmpty()) return;
  const int stride = (box.Width() * 3 + 3) & ~3;
  std::vector<std::uint8_t> scaled(std::size_t(stride) * box.Height());
  ResamplePixels(bitmap.ScanLine(0), bitmap.Width(), bitmap.Height(), bitmap.Stride(), scaled.data(), box.Width(),
                 box.Height(), stride, 3);
  DrawRows(FDC, box.Left, box.Top, box.Width(), box.Height(), scaled.data());
}

void TGdiPaintCanvas::DrawDevicePixels(int x, int y, const TBitmap& bitmap) {
  if (bitmap.Width() == 0 || bitmap.Height() == 0) return;
  DrawRows(FDC, FMap.X(x), FMap.Y(y), bitmap.Width(), bitmap.Height(), bitmap.ScanLine(0));
}

void TGdiPaintCanvas::DrawPicture(int x, int y, const TPicture& picture, bool faded) {
  if (picture.Empty()) return;
  const TRect box = FMap.Area(Bounds(x, y, picture.Width, picture.Height));
  if (box.IsEmpty()) return;
  // AlphaBlend wants premultiplied pixels, which are also the ones to interpolate between.
  std::vector<std::uint8_t> premultiplied(picture.Pixels.size());
  for (std::size_t i = 0; i < picture.Pixels.size(); i += 4) {
    const unsigned alpha = picture.Pixels[i + 3];
    for (int channel = 0; channel < 3; ++channel)
      premultiplied[i + channel] = std::uint8_t(picture.Pixels[i + channel] * alpha / 255);
    premultiplied[i + 3] = std::uint8_t(alpha);
  }
  TPixelSurface source(box.Width(), box.Height());
  ResamplePixels(premultiplied.data(), picture.Width, picture.Height, picture.Width * 4,
                 static_cast<std::uint8_t*>(source.Bits()), box.Width(), box.Height(), box.Width() * 4, 4);
  const BLENDFUNCTION blend{AC_SRC_OVER, 0, BYTE(faded ? FadedAlpha : 255), AC_SRC_ALPHA};
  AlphaBlend(FDC, box.Left, box.Top, box.Width(), box.Height(), source.DC(), 0, 0, box.Width(), box.Height(), blend);
}

void TGdiPaintCanvas::TextOut(const TRect& area, const std::string& text, const TFont& font, unsigned format) {
  const TRect r = FMap.Area(area);
  const std::wstring wide = Wide(text);
  // A line keeps to its box; a wrapped paragraph breaks where the device font needs it.
  const HFONT face = format & tfCentredWrap ? FontHandle(font, FMap.Scale) : FittedFont(font, wide, FMap.Scale, r.Width());
  const HGDIOBJ old = SelectObject(FDC, face);
  SetBkMode(FDC, TRANSPARENT);
  SetTextColor(FDC, font.Color);
  RECT box = ToWinRect(r);
  if (format & (tfCentredWrap | tfVCentre)) {
    // DrawText centres lines across but not the block down: start it where it is centred.
    const TRect block = MeasureText(FDC, r, wide, format);
    box.top = block.Top;
    box.bottom = block.Bottom;
  }
  DrawTextW(FDC, wide.c_str(), static_cast<int>(wide.size()), &box, DrawTextFlags(format));
  if (font.Underline && !(format & tfCentredWrap)) UnderlineInk(r, wide, font);
  SelectObject(FDC, old);
}

void TGdiPaintCanvas::UnderlineInk(const TRect& r, const std::wstring& text, const TFont& font) {
  // GDI underlines the advance only; a last glyph whose ink reaches further stands past its end.
  OUTLINETEXTMETRICW metrics{};
  metrics.otmSize = sizeof(metrics);
  if (!GetOutlineTextMetricsW(FDC, sizeof(metrics), &metrics)) return;
  const int baseline = r.Top + metrics.otmTextMetrics.tmAscent;
  const int top = baseline - metrics.otmsUnderscorePosition;
  const int thickness = std::max(1, static_cast<int>(metrics.otmsUnderscoreSize));
  const int right = std::min(r.Right, r.Left + TextInkWidth(font, text, FMap.Scale));
  const RECT line{r.Left, top, right, top + thickness};
  const HBRUSH brush = CreateSolidBrush(font.Color);
  ::FillRect(FDC, &line, brush);
  DeleteObject(brush);
}

TRect TGdiPaintCanvas::TextBounds(const TRect& room, const std::string& text, const TFont& font, unsigned format) {
  const HGDIOBJ old = SelectObject(FDC, FontHandle(font, FMap.Scale));
  const TRect bounds = MeasureText(FDC, FMap.Area(room), Wide(text), format);
  SelectObject(FDC, old);
  return LogicalCover(FMap, bounds);
}
