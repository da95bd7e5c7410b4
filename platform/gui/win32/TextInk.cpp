/*
 * Finds how far GDI's drawing of one line of text really reaches, and picks a narrower version of
 * the same font when that ink overflows the width it was given. Measure gets the advance from
 * DrawText, then draws the text in white on a surface widened by the line height and scans it for
 * the rightmost lit pixel. TextInkWidth keeps each result in a function-static map keyed by font,
 * DPI and text. FittedFont uses it and also caches the average character width it settles on for
 * each width.
 */
#include "TextInk.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <tuple>

#include "PixelSurface.h"
#include "Win32Convert.h"

namespace {

const UINT LineFlags = DT_SINGLELINE | DT_NOPREFIX | DT_EXPANDTABS;

// Measured on colour surfaces, as text is painted: glyphs hinted for a monochrome one advance
// differently.
int Measure(HFONT font, const std::wstring& text) {
  RECT box{0, 0, 0, 0};
  {
    TPixelSurface measure(1, 1);
    const HGDIOBJ old = SelectObject(measure.DC(), font);
    // DT_CALCRECT on a 1x1 surface gives the advance and the line height without drawing anything.
    DrawTextW(measure.DC(), text.c_str(), static_cast<int>(text.size()), &box, LineFlags | DT_CALCRECT);
    SelectObject(measure.DC(), old);
  }
  const int advance = box.right - box.left;
  const int height = box.bottom - box.top;
  // Extra room the size of the line height catches ink that overhangs past the advance.
  const int room = advance + height;
  // Empty text, or a line with no height, keeps its advance.
  if (room <= 0 || height <= 0) return advance;
  TPixelSurface ink(room, height);
  const HGDIOBJ old = SelectObject(ink.DC(), font);
  RECT area{0, 0, room, height};
  SetBkMode(ink.DC(), TRANSPARENT);
  SetTextColor(ink.DC(), RGB(255, 255, 255));
  DrawTextW(ink.DC(), text.c_str(), static_cast<int>(text.size()), &area, LineFlags);
  // Flushes GDI so the pending drawing is in the bits before they are read.
  GdiFlush();
  SelectObject(ink.DC(), old);
  int width = advance;
  const auto* pixels = static_cast<const std::uint32_t*>(ink.Bits());
  // Each row is scanned from the right only down to the widest ink found so far, ignoring the top
  // byte: with an advance of 40 and a lit pixel at x = 41, the width becomes 42.
  for (int y = 0; y < height; ++y)
    for (int x = room - 1; x >= width; --x)
      if (pixels[y * room + x] & 0xFFFFFF) {
        width = x + 1;
        break;
      }
  return width;
}

}  // namespace

int TextInkWidth(const TFont& font, const std::wstring& text, TDpiScale scale) {
  using TKey = std::tuple<std::string, int, bool, bool, int, std::wstring>;
  static std::map<TKey, int> known;
  const TKey key{font.Name, font.Height, font.Bold, font.Underline, scale.Dpi, text};
  if (const auto found = known.find(key); found != known.end()) return found->second;
  const int width = Measure(FontHandle(font, scale), text);
  known.emplace(key, width);
  return width;
}

HFONT FittedFont(const TFont& font, const std::wstring& text, TDpiScale scale, int width) {
  const HFONT own = FontHandle(font, scale);
  const int ink = TextInkWidth(font, text, scale);
  // Text that already fits, or a width of zero or less, keeps the font as it is.
  if (ink <= width || width <= 0) return own;
  using TKey = std::tuple<std::string, int, bool, bool, int, std::wstring, int>;
  static std::map<TKey, int> narrowed;
  const TKey key{font.Name, font.Height, font.Bold, font.Underline, scale.Dpi, text, width};
  auto found = narrowed.find(key);
  if (found == narrowed.end()) {
    TEXTMETRICW metrics{};
    {
      TPixelSurface surface(1, 1);
      const HGDIOBJ old = SelectObject(surface.DC(), own);
      GetTextMetricsW(surface.DC(), &metrics);
      SelectObject(surface.DC(), old);
    }
    // In proportion first, then a pixel narrower at a time until the ink fits.
    int average = std::max(1, static_cast<int>(metrics.tmAveCharWidth * width / ink));
    while (average > 1 && Measure(FontHandle(font, scale, average), text) > width) --average;
    // The first guess scales the average width by width over ink, for example 8 * 100 / 104 = 7.
    // The loop only stops narrowing at 1.
    found = narrowed.emplace(key, average).first;
  }
  return FontHandle(font, scale, found->second);
}
