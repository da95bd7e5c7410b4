#include "Win32Convert.h"

#include <map>
#include <tuple>

#include "Win32Error.h"
#include "platform/text/Utf16.h"

std::wstring Wide(const std::string& text) {
  const std::u16string wide = ToUtf16(text);
  return {wide.begin(), wide.end()};
}

std::string Narrow(const std::wstring& text) { return ToUtf8(std::u16string(text.begin(), text.end())); }

HFONT FontHandle(const TFont& font, TDpiScale scale, int averageWidth) {
  using TKey = std::tuple<std::string, int, bool, bool, int>;
  static std::map<TKey, HFONT> fonts;
  const int height = scale.FontHeight(font.Height);
  const TKey key{font.Name, height, font.Bold, font.Underline, averageWidth};
  if (const auto found = fonts.find(key); found != fonts.end()) return found->second;
  // The Russian character set makes the mapper pick a face with Cyrillic glyphs when the named
  // face has none, whatever the system's code page.
  const HFONT handle = Checked(CreateFontW(height, averageWidth, 0, 0, font.Bold ? FW_BOLD : FW_NORMAL, FALSE, font.Underline, FALSE,
                                   RUSSIAN_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                                   DEFAULT_PITCH | FF_DONTCARE, Wide(font.Name).c_str()),
                              "CreateFontW");
  fonts.emplace(key, handle);
  return handle;
}

unsigned CurrentShiftState() {
  unsigned shift = ssNone;
  if (GetKeyState(VK_SHIFT) < 0) shift |= ssShift;
  if (GetKeyState(VK_CONTROL) < 0) shift |= ssCtrl;
  if (GetKeyState(VK_MENU) < 0) shift |= ssAlt;
  if (GetKeyState(VK_LWIN) < 0 || GetKeyState(VK_RWIN) < 0) shift |= ssMeta;
  return shift;
}

namespace {

// Bit 24 of a key message marks the extended keys: the keypad's Enter among them.
bool Extended(LPARAM flags) { return (flags >> 24) & 1; }
// Bit 30: the key was already down; on a press (bit 31 clear) that is the keyboard's auto-repeat.
// A release always has it set, and is never a repeat.
bool Repeated(LPARAM flags) { return ((flags >> 30) & 1) && !((flags >> 31) & 1); }

TKey KeyFromVirtualKey(WPARAM virtualKey, LPARAM flags) {
  switch (virtualKey) {
    case VK_UP: return TKey::Up;
    case VK_DOWN: return TKey::Down;
    case VK_LEFT: return TKey::Left;
    case VK_RIGHT: return TKey::Right;
    case VK_HOME: return TKey::Home;
    case VK_END: return TKey::End;
    case VK_PRIOR: return TKey::PageUp;
    case VK_NEXT: return TKey::PageDown;
    case VK_ESCAPE: return TKey::Escape;
    case VK_BACK: return TKey::Backspace;
    case VK_RETURN: return Extended(flags) ? TKey::Enter : TKey::Return;
    case VK_SPACE: return TKey::Space;
    case VK_TAB: return TKey::Tab;
    case VK_APPS: return TKey::Menu;
    case VK_F10: return TKey::F10;
    default: return TKey::Other;
  }
}

}  // namespace

TKeyEvent KeyEventFromMessage(WPARAM virtualKey, LPARAM flags, const std::wstring& typed, unsigned shift) {
  return {KeyFromVirtualKey(virtualKey, flags), Narrow(typed), shift, Repeated(flags)};
}

TMouseAction MouseActionOfMessage(UINT message) {
  switch (message) {
    case WM_MOUSEMOVE: return TMouseAction::Move;
    case WM_LBUTTONDOWN: case WM_RBUTTONDOWN: case WM_MBUTTONDOWN: return TMouseAction::Press;
    case WM_LBUTTONUP: case WM_RBUTTONUP: case WM_MBUTTONUP: return TMouseAction::Release;
    default: return TMouseAction::None;
  }
}

TMouseEvent MouseEventFromMessage(UINT message, WPARAM keys, LPARAM point, unsigned shift) {
  TMouseButton button = TMouseButton::None;
  switch (message) {
    case WM_LBUTTONDOWN: case WM_LBUTTONUP: button = TMouseButton::Left; break;
    case WM_RBUTTONDOWN: case WM_RBUTTONUP: button = TMouseButton::Right; break;
    case WM_MBUTTONDOWN: case WM_MBUTTONUP: button = TMouseButton::Middle; break;
    default: break;
  }
  // Client coordinates are signed: a captured pointer left or above the window is negative.
  const TPoint pos{static_cast<short>(LOWORD(point)), static_cast<short>(HIWORD(point))};
  unsigned held = shift & ~(ssShift | ssCtrl);
  if (keys & MK_SHIFT) held |= ssShift;
  if (keys & MK_CONTROL) held |= ssCtrl;
  return {pos, button, (keys & MK_LBUTTON) != 0, held};
}

HBITMAP CreatePixelBitmap(HDC dc, int width, int height, void** bits) {
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(info.bmiHeader);
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  return CreateDIBSection(dc, &info, DIB_RGB_COLORS, bits, nullptr, 0);
}
