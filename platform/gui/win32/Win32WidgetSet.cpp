#include "Win32WidgetSet.h"

#include <cstdint>
#include <cstring>

#include "MessageDialog.h"
#include "RankListPeer.h"
#include "Win32Convert.h"
#include "Win32Peer.h"
#include "Win32TimerPeer.h"
#include "platform/gui/Form.h"

TWin32WidgetSet::TWin32WidgetSet() : FMeasureDC(CreateCompatibleDC(nullptr)) {
  // Text is measured on the colour surface it is painted on: glyphs hinted for a monochrome one
  // advance differently.
  void* bits = nullptr;
  FMeasureBitmap = CreatePixelBitmap(FMeasureDC, 1, 1, &bits);
  SelectObject(FMeasureDC, FMeasureBitmap);
}

TWin32WidgetSet::~TWin32WidgetSet() {
  DeleteDC(FMeasureDC);
  DeleteObject(FMeasureBitmap);
  if (FIcon) DestroyIcon(FIcon);
}

std::unique_ptr<TControlPeer> TWin32WidgetSet::CreatePeer(TControl& control, const TPeerStyle& style) {
  return std::make_unique<TWin32Peer>(&control, style);
}

std::unique_ptr<TControlPeer> TWin32WidgetSet::CreateListPeer() { return std::make_unique<TRankListPeer>(); }

std::unique_ptr<TTimerPeer> TWin32WidgetSet::CreateTimerPeer(TTimer& timer) {
  return std::make_unique<TWin32TimerPeer>(timer);
}

std::string TWin32WidgetSet::ProgramPath() const {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length < path.size()) {
      path.resize(length);
      return Narrow(path);
    }
    path.resize(path.size() * 2);
  }
}

HICON TWin32WidgetSet::IconFromPicture(const TPicture& picture) {
  BITMAPV5HEADER header{};
  header.bV5Size = sizeof(header);
  header.bV5Width = picture.Width;
  header.bV5Height = -picture.Height;
  header.bV5Planes = 1;
  header.bV5BitCount = 32;
  header.bV5Compression = BI_BITFIELDS;
  header.bV5RedMask = 0x00FF0000;
  header.bV5GreenMask = 0x0000FF00;
  header.bV5BlueMask = 0x000000FF;
  header.bV5AlphaMask = 0xFF000000;
  void* bits = nullptr;
  const HDC screen = GetDC(nullptr);
  const HBITMAP colour = CreateDIBSection(screen, reinterpret_cast<BITMAPINFO*>(&header), DIB_RGB_COLORS, &bits,
                                          nullptr, 0);
  ReleaseDC(nullptr, screen);
  if (!colour) return nullptr;
  std::memcpy(bits, picture.Pixels.data(), picture.Pixels.size());
  // The alpha channel decides; the mask is only required to be there.
  const HBITMAP mask = CreateBitmap(picture.Width, picture.Height, 1, 1, nullptr);
  ICONINFO info{TRUE, 0, 0, mask, colour};
  const HICON icon = CreateIconIndirect(&info);
  DeleteObject(mask);
  DeleteObject(colour);
  return icon;
}

void TWin32WidgetSet::SetProgramIcon(const TPicture& icon) {
  const HICON made = IconFromPicture(icon);
  if (!made) return;
  TWin32Peer::SetTopLevelIcon(made);
  if (FIcon) DestroyIcon(FIcon);
  FIcon = made;
}

TRect TWin32WidgetSet::DesktopRect() const {
  return Bounds(GetSystemMetrics(SM_XVIRTUALSCREEN), GetSystemMetrics(SM_YVIRTUALSCREEN),
                GetSystemMetrics(SM_CXVIRTUALSCREEN), GetSystemMetrics(SM_CYVIRTUALSCREEN));
}

int TWin32WidgetSet::TextWidth(const TFont& font, const std::string& text) const {
  const std::wstring wide = Wide(text);
  const HGDIOBJ old = SelectObject(FMeasureDC, FontHandle(font));
  RECT box{0, 0, 0, 0};
  const UINT flags = DT_SINGLELINE | DT_NOPREFIX | DT_EXPANDTABS;
  DrawTextW(FMeasureDC, wide.c_str(), static_cast<int>(wide.size()), &box, flags | DT_CALCRECT);
  // Glyphs placed at rounded positions can put the last one's ink a pixel or two past the
  // advance; a label as wide as its text must show all of it, so the ink is looked at too.
  const int advance = box.right - box.left;
  const int height = box.bottom - box.top;
  const int room = advance + height;
  void* bits = nullptr;
  const HBITMAP ink = room > 0 && height > 0 ? CreatePixelBitmap(FMeasureDC, room, height, &bits) : nullptr;
  int width = advance;
  if (ink) {
    const HGDIOBJ oldBitmap = SelectObject(FMeasureDC, ink);
    RECT area{0, 0, room, height};
    SetBkMode(FMeasureDC, TRANSPARENT);
    SetTextColor(FMeasureDC, RGB(255, 255, 255));
    DrawTextW(FMeasureDC, wide.c_str(), static_cast<int>(wide.size()), &area, flags);
    GdiFlush();
    const auto* pixels = static_cast<const std::uint32_t*>(bits);
    for (int y = 0; y < height; ++y)
      for (int x = room - 1; x >= width; --x)
        if (pixels[y * room + x] & 0xFFFFFF) {
          width = x + 1;
          break;
        }
    SelectObject(FMeasureDC, oldBitmap);
    DeleteObject(ink);
  }
  SelectObject(FMeasureDC, old);
  return width;
}

int TWin32WidgetSet::HintDelay() const {
  UINT delay = 400;
  SystemParametersInfoW(SPI_GETMOUSEHOVERTIME, 0, &delay, 0);
  return static_cast<int>(delay);
}

void TWin32WidgetSet::Beep() { MessageBeep(MB_OK); }

void TWin32WidgetSet::ErrorBox(const std::string& title, const std::string& text) {
  MessageBoxW(GetActiveWindow(), Wide(text).c_str(), Wide(title).c_str(), MB_ICONSTOP | MB_OK);
}

void TWin32WidgetSet::MessageDlg(const std::string& title, const std::string& text) {
  ShowMessageDialog(GetActiveWindow(), title, text);
}

namespace {

// A press, key or wheel step meant for a main window or any window inside it reaches its form
// before the control that receives it.
void NoteInput(const MSG& message) {
  switch (message.message) {
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
    case WM_MOUSEWHEEL:
      break;
    default:
      return;
  }
  if (TWin32Peer* root = TWin32Peer::FromWindow(GetAncestor(message.hwnd, GA_ROOT)))
    if (auto* form = dynamic_cast<TForm*>(root->Control())) form->DoInput();
}

}  // namespace

int TWin32WidgetSet::Run() {
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    NoteInput(message);
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return static_cast<int>(message.wParam);
}

bool PlatformDisplayUsable(const char*) { return true; }

std::unique_ptr<TWidgetSet> CreatePlatformWidgetSet(int&, char**) { return std::make_unique<TWin32WidgetSet>(); }
