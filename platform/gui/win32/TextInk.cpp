#include "TextInk.h"

#include <cstdint>
#include <map>
#include <tuple>

#include "Win32Convert.h"

namespace {

const UINT LineFlags = DT_SINGLELINE | DT_NOPREFIX | DT_EXPANDTABS;

int Measure(HDC dc, const std::wstring& text) {
  RECT box{0, 0, 0, 0};
  DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &box, LineFlags | DT_CALCRECT);
  const int advance = box.right - box.left;
  const int height = box.bottom - box.top;
  const int room = advance + height;
  if (room <= 0 || height <= 0) return advance;
  void* bits = nullptr;
  const HBITMAP ink = CreatePixelBitmap(dc, room, height, &bits);
  if (!ink) return advance;
  const HGDIOBJ oldBitmap = SelectObject(dc, ink);
  RECT area{0, 0, room, height};
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, RGB(255, 255, 255));
  DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &area, LineFlags);
  GdiFlush();
  int width = advance;
  const auto* pixels = static_cast<const std::uint32_t*>(bits);
  for (int y = 0; y < height; ++y)
    for (int x = room - 1; x >= width; --x)
      if (pixels[y * room + x] & 0xFFFFFF) {
        width = x + 1;
        break;
      }
  SelectObject(dc, oldBitmap);
  DeleteObject(ink);
  return width;
}

}  // namespace

int TextInkWidth(const TFont& font, const std::wstring& text) {
  using TKey = std::tuple<std::string, int, bool, bool, std::wstring>;
  static std::map<TKey, int> known;
  const TKey key{font.Name, font.Height, font.Bold, font.Underline, text};
  if (const auto found = known.find(key); found != known.end()) return found->second;
  // Measured on a colour surface, as text is painted: glyphs hinted for a monochrome one advance
  // differently.
  const HDC dc = CreateCompatibleDC(nullptr);
  void* bits = nullptr;
  const HBITMAP surface = CreatePixelBitmap(dc, 1, 1, &bits);
  const HGDIOBJ oldBitmap = SelectObject(dc, surface);
  const HGDIOBJ oldFont = SelectObject(dc, FontHandle(font));
  const int width = Measure(dc, text);
  SelectObject(dc, oldFont);
  SelectObject(dc, oldBitmap);
  DeleteObject(surface);
  DeleteDC(dc);
  known.emplace(key, width);
  return width;
}
