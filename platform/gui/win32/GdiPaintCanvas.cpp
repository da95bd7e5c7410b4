#include "GdiPaintCanvas.h"

#include <algorithm>

#include "PixelSurface.h"
#include "TextInk.h"
#include "Win32Convert.h"

namespace {

UINT DrawTextFlags(unsigned format) {
  return format & tfCentredWrap ? DT_CENTER | DT_WORDBREAK | DT_NOPREFIX
                                : DT_LEFT | DT_TOP | DT_SINGLELINE | DT_NOPREFIX | DT_EXPANDTABS;
}

// The wrapped text's own rectangle, centred in `room` both ways as a centred paragraph is.
TRect MeasureText(HDC dc, const TRect& room, const std::wstring& text, unsigned format) {
  RECT measured = ToWinRect(room);
  DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &measured, DrawTextFlags(format) | DT_CALCRECT);
  const int width = measured.right - measured.left;
  const int height = measured.bottom - measured.top;
  if (!(format & tfCentredWrap)) return Bounds(room.Left, room.Top, width, height);
  return Bounds(room.Left + (room.Width() - width) / 2, room.Top + (room.Height() - height) / 2, width, height);
}

}  // namespace

void TGdiPaintCanvas::FillRect(const TRect& r, TColor color) {
  // ExtTextOut with an opaque rectangle fills with the background colour without a brush.
  const RECT box = ToWinRect(r);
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

void TGdiPaintCanvas::FocusRect(const TRect& r, TColor color) {
  // Every other pixel along the outline, as the system's focus rectangle is dotted.
  int step = 0;
  const auto dot = [&](int x, int y) {
    if (step++ % 2 == 0) SetPixelV(FDC, x, y, color);
  };
  for (int x = r.Left; x < r.Right; ++x) dot(x, r.Top);
  for (int y = r.Top + 1; y < r.Bottom; ++y) dot(r.Right - 1, y);
  for (int x = r.Right - 2; x >= r.Left; --x) dot(x, r.Bottom - 1);
  for (int y = r.Bottom - 2; y > r.Top; --y) dot(r.Left, y);
}

void TGdiPaintCanvas::SetPixel(int x, int y, TColor color) { SetPixelV(FDC, x, y, color); }

void TGdiPaintCanvas::DrawBitmap(int x, int y, const TBitmap& bitmap) {
  if (bitmap.Width() == 0 || bitmap.Height() == 0) return;
  // The bitmap's rows are a top-down 24-bit DIB already: blue, green, red, padded to four bytes.
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(info.bmiHeader);
  info.bmiHeader.biWidth = bitmap.Width();
  info.bmiHeader.biHeight = -bitmap.Height();
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 24;
  info.bmiHeader.biCompression = BI_RGB;
  SetDIBitsToDevice(FDC, x, y, bitmap.Width(), bitmap.Height(), 0, 0, 0, bitmap.Height(), bitmap.ScanLine(0), &info,
                    DIB_RGB_COLORS);
}

void TGdiPaintCanvas::DrawPicture(int x, int y, const TPicture& picture, bool faded) {
  if (picture.Empty()) return;
  // AlphaBlend wants premultiplied pixels.
  TPixelSurface source(picture.Width, picture.Height);
  auto* out = static_cast<std::uint8_t*>(source.Bits());
  for (std::size_t i = 0; i < picture.Pixels.size(); i += 4) {
    const unsigned alpha = picture.Pixels[i + 3];
    for (int channel = 0; channel < 3; ++channel) out[i + channel] = std::uint8_t(picture.Pixels[i + channel] * alpha / 255);
    out[i + 3] = std::uint8_t(alpha);
  }
  const BLENDFUNCTION blend{AC_SRC_OVER, 0, BYTE(faded ? FadedAlpha : 255), AC_SRC_ALPHA};
  AlphaBlend(FDC, x, y, picture.Width, picture.Height, source.DC(), 0, 0, picture.Width, picture.Height, blend);
}

void TGdiPaintCanvas::TextOut(const TRect& r, const std::string& text, const TFont& font, unsigned format) {
  const std::wstring wide = Wide(text);
  const HGDIOBJ old = SelectObject(FDC, FontHandle(font));
  SetBkMode(FDC, TRANSPARENT);
  SetTextColor(FDC, font.Color);
  RECT box = ToWinRect(r);
  if (format & tfCentredWrap) {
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
  const int right = std::min(r.Right, r.Left + TextInkWidth(font, text));
  const RECT line{r.Left, top, right, top + thickness};
  const HBRUSH brush = CreateSolidBrush(font.Color);
  ::FillRect(FDC, &line, brush);
  DeleteObject(brush);
}

TRect TGdiPaintCanvas::TextBounds(const TRect& room, const std::string& text, const TFont& font, unsigned format) {
  const HGDIOBJ old = SelectObject(FDC, FontHandle(font));
  const TRect bounds = MeasureText(FDC, room, Wide(text), format);
  SelectObject(FDC, old);
  return bounds;
}
