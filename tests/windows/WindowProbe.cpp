// Test helper: what a top-level window of another process shows, read from the screen as a
// person sees it. Commands (the window found by its exact title):
//   wait <title> <seconds>        prints "client <width> <height> at <x> <y>" once it is shown
//   gone <title> <seconds>        succeeds once no such window is shown
//   pixel <title> <x> <y>         prints the client pixel's "red green blue"
//   dialog <title> [<seconds>]    prints the text of a dialog box with that title, once shown
//   close <title> [<seconds>]     asks the window to close, as its close button does; with a
//                                 time, waits that long for it to go and prints the milliseconds
//                                 it took
//   minimise <title>, restore <title>
//                                 as the title bar's button and the taskbar do
//   popups <title>                prints how many borderless popups the window's program shows
//   popup-rects <title>           prints "<x> <y> <width> <height>" on the screen of each of them
//   rows <title> <top> <bottom>   prints a checksum of the client rows from top to bottom
//   cover <x> <y> <width> <height> <milliseconds>
//                                 shows a window of its own over that part of the screen
//   reflection <title> <percent> <gap> <back colour>
//                                 checks the rows under the main panel against the reflection
//                                 formula; prints "reflection rows <n> mismatched <m>"
//   ink <title> <left> <top> <right> <bottom> <red> <green> <blue>
//                                 prints "<width> <height>" of the box around that colour's
//                                 pixels inside the client rectangle
//   inkbox <title> <left> <top> <right> <bottom> <red> <green> <blue>
//                                 the same box as "<left> <top> <right> <bottom>"
// Screen pixels throughout, whatever the density: the probe is aware of it.
#include "platform/graphics/Color.h"
// The layer's colour type first: the Windows headers' RGB macro would rewrite it.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "mirror/Mirror.h"
#include "platform/graphics/Bitmap.h"

namespace {

HWND FindShown(const std::wstring& title, const wchar_t* windowClass = nullptr) {
  struct TSearch {
    const std::wstring* Title;
    const wchar_t* Class;
    HWND Found;
  } search{&title, windowClass, nullptr};
  EnumWindows(
      [](HWND window, LPARAM data) -> BOOL {
        auto* s = reinterpret_cast<TSearch*>(data);
        wchar_t text[256];
        wchar_t name[64];
        GetWindowTextW(window, text, 256);
        GetClassNameW(window, name, 64);
        if (IsWindowVisible(window) && *s->Title == text && (!s->Class || lstrcmpW(name, s->Class) == 0)) {
          s->Found = window;
          return FALSE;
        }
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&search));
  return search.Found;
}

// The client area as the screen shows it, bottom-up rows of the layer's 24-bit bitmap.
void ReadClient(HWND window, TBitmap& target) {
  RECT client;
  GetClientRect(window, &client);
  POINT origin{0, 0};
  ClientToScreen(window, &origin);
  target.SetSize(client.right, client.bottom);
  const HDC screen = GetDC(nullptr);
  const HDC memory = CreateCompatibleDC(screen);
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(info.bmiHeader);
  info.bmiHeader.biWidth = client.right;
  info.bmiHeader.biHeight = -client.bottom;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 24;
  void* bits = nullptr;
  const HBITMAP section = CreateDIBSection(memory, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  const HGDIOBJ old = SelectObject(memory, section);
  BitBlt(memory, 0, 0, client.right, client.bottom, screen, origin.x, origin.y, SRCCOPY);
  GdiFlush();
  const int stride = (client.right * 3 + 3) & ~3;
  for (int y = 0; y < client.bottom; ++y)
    std::copy_n(static_cast<const std::uint8_t*>(bits) + y * stride, client.right * 3, target.ScanLine(y));
  SelectObject(memory, old);
  DeleteObject(section);
  DeleteDC(memory);
  ReleaseDC(nullptr, screen);
}

// The rows under a panel that fills the client's width from its top, as the reflection of its
// bottom `percent` with the gradient mask, `gap` rows below it; the panel's height is where the
// window's background colour begins in the left column.
int CheckReflection(HWND window, int percent, int gap, TColor back) {
  TBitmap shown;
  ReadClient(window, shown);
  int panelHeight = 0;
  const auto isBack = [&](int y) {
    const std::uint8_t* p = shown.ScanLine(y);
    return p[0] == GetBValue(back) && p[1] == GetGValue(back) && p[2] == GetRValue(back);
  };
  while (panelHeight < shown.Height() && !isBack(panelHeight)) ++panelHeight;
  TBitmap panel;
  panel.SetSize(shown.Width(), panelHeight);
  panel.Canvas().CopyRect(Rect(0, 0, shown.Width(), panelHeight), shown.Canvas(), Rect(0, 0, shown.Width(), panelHeight));
  TBitmap strip, picture, mask;
  CopyBottomStrip(panel.Canvas(), percent, strip);
  FlipVertical(strip);
  picture.SetSize(shown.Width(), strip.Height());
  picture.Canvas().SetBrushColor(back);
  picture.Canvas().FillRect(picture.Canvas().ClipRect());
  FillGradient(mask, Rect(0, 0, picture.Width(), picture.Height()), RGB(128, 128, 128), RGB(0, 0, 0), true);
  BlendWithMask(strip, picture, mask, 0, 0);
  int mismatched = 0;
  for (int y = 0; y < picture.Height(); ++y) {
    const int row = panelHeight + gap + y;
    if (row >= shown.Height() || std::memcmp(picture.ScanLine(y), shown.ScanLine(row), picture.Width() * 3) != 0)
      ++mismatched;
  }
  std::printf("reflection rows %d mismatched %d under a panel %d high\n", picture.Height(), mismatched, panelHeight);
  return picture.Height() > 0 && mismatched == 0 ? 0 : 1;
}

int PrintInk(HWND window, const TRect& area, std::uint8_t red, std::uint8_t green, std::uint8_t blue, bool box) {
  TBitmap shown;
  ReadClient(window, shown);
  TRect ink{area.Right, area.Bottom, area.Left, area.Top};
  for (int y = std::max(0, area.Top); y < std::min(area.Bottom, shown.Height()); ++y)
    for (int x = std::max(0, area.Left); x < std::min(area.Right, shown.Width()); ++x) {
      const std::uint8_t* p = shown.ScanLine(y) + x * 3;
      if (p[0] != blue || p[1] != green || p[2] != red) continue;
      ink = Rect(std::min(ink.Left, x), std::min(ink.Top, y), std::max(ink.Right, x + 1), std::max(ink.Bottom, y + 1));
    }
  if (ink.IsEmpty()) return 1;
  if (box)
    std::printf("%d %d %d %d\n", ink.Left, ink.Top, ink.Right, ink.Bottom);
  else
    std::printf("%d %d\n", ink.Width(), ink.Height());
  return 0;
}

std::wstring DialogText(HWND dialog) {
  std::wstring text;
  for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    wchar_t name[32];
    GetClassNameW(child, name, 32);
    if (lstrcmpiW(name, L"Static") != 0) continue;
    wchar_t buffer[1024];
    GetWindowTextW(child, buffer, 1024);
    text += buffer;
  }
  return text;
}

void PrintUtf8(const std::wstring& text) {
  const int size = WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, nullptr, 0, nullptr, nullptr);
  std::string bytes(size, '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, bytes.data(), size, nullptr, nullptr);
  std::printf("%s\n", bytes.c_str());
}

// A plain topmost window over part of the screen, for as long as asked.
int Cover(int x, int y, int width, int height, int milliseconds) {
  const HWND cover = CreateWindowExW(WS_EX_TOPMOST | WS_EX_TOOLWINDOW, L"STATIC", L"", WS_POPUP | WS_VISIBLE, x, y, width,
                                     height, nullptr, nullptr, nullptr, nullptr);
  if (!cover) return 1;
  const DWORD end = GetTickCount() + milliseconds;
  while (GetTickCount() < end) {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
    Sleep(10);
  }
  DestroyWindow(cover);
  return 0;
}

// Shown top-level windows without a caption in the process of `window`; with `print`, where each is.
int ShownPopups(HWND window, bool print = false) {
  struct TCount {
    DWORD Process;
    int Popups;
    bool Print;
  } count{0, 0, print};
  GetWindowThreadProcessId(window, &count.Process);
  EnumWindows(
      [](HWND candidate, LPARAM data) -> BOOL {
        auto* c = reinterpret_cast<TCount*>(data);
        DWORD process = 0;
        GetWindowThreadProcessId(candidate, &process);
        const LONG style = GetWindowLongW(candidate, GWL_STYLE);
        if (process == c->Process && IsWindowVisible(candidate) && (style & WS_POPUP) && !(style & WS_CAPTION)) {
          ++c->Popups;
          RECT r;
          if (c->Print && GetWindowRect(candidate, &r))
            std::printf("%ld %ld %ld %ld\n", r.left, r.top, r.right - r.left, r.bottom - r.top);
        }
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&count));
  return count.Popups;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc < 3) return 2;
  SetProcessDPIAware();
  if (std::wstring(argv[1]) == L"cover" && argc > 6)
    return Cover(_wtoi(argv[2]), _wtoi(argv[3]), _wtoi(argv[4]), _wtoi(argv[5]), _wtoi(argv[6]));
  const std::wstring command = argv[1];
  const std::wstring title = argv[2];
  if (command == L"wait" || command == L"gone") {
    const int tenths = argc > 3 ? _wtoi(argv[3]) * 10 : 100;
    for (int i = 0; i < tenths; ++i) {
      const HWND window = FindShown(title);
      if (command == L"gone" && !window) return 0;
      if (command == L"wait" && window) {
        Sleep(300);  // the first frames
        RECT client;
        GetClientRect(window, &client);
        POINT origin{0, 0};
        ClientToScreen(window, &origin);
        std::printf("client %ld %ld at %ld %ld\n", client.right, client.bottom, origin.x, origin.y);
        return 0;
      }
      Sleep(100);
    }
    return 1;
  }
  if (command == L"dialog") {
    HWND dialog = FindShown(title, L"#32770");
    for (int i = argc > 3 ? _wtoi(argv[3]) * 10 : 50; !dialog && i > 0; --i) {
      Sleep(100);
      dialog = FindShown(title, L"#32770");
    }
    if (!dialog) return 1;
    PrintUtf8(DialogText(dialog));
    return 0;
  }
  const HWND window = FindShown(title);
  if (!window) return 1;
  if (command == L"close") {
    const ULONGLONG asked = GetTickCount64();
    if (!PostMessageW(window, WM_CLOSE, 0, 0)) return 1;
    if (argc < 4) return 0;
    const ULONGLONG deadline = asked + 1000 * _wtoi(argv[3]);
    while (IsWindow(window) && IsWindowVisible(window) && GetTickCount64() < deadline) Sleep(10);
    if (IsWindow(window) && IsWindowVisible(window)) return 1;
    std::printf("%llu\n", GetTickCount64() - asked);
    return 0;
  }
  if (command == L"minimise") return PostMessageW(window, WM_SYSCOMMAND, SC_MINIMIZE, 0) ? 0 : 1;
  if (command == L"restore") return PostMessageW(window, WM_SYSCOMMAND, SC_RESTORE, 0) ? 0 : 1;
  if (command == L"popups") {
    std::printf("%d\n", ShownPopups(window));
    return 0;
  }
  if (command == L"popup-rects") {
    ShownPopups(window, true);
    return 0;
  }
  if (command == L"rows" && argc > 4) {
    TBitmap shown;
    ReadClient(window, shown);
    const int top = _wtoi(argv[3]), bottom = _wtoi(argv[4]);
    if (top < 0 || bottom > shown.Height() || top >= bottom) return 1;
    // FNV-1a over the rows' pixels.
    std::uint32_t sum = 2166136261u;
    for (int y = top; y < bottom; ++y)
      for (int i = 0; i < shown.Width() * 3; ++i) sum = (sum ^ shown.ScanLine(y)[i]) * 16777619u;
    std::printf("%08x\n", static_cast<unsigned>(sum));
    return 0;
  }
  if (command == L"pixel" && argc > 4) {
    TBitmap shown;
    ReadClient(window, shown);
    const int x = _wtoi(argv[3]), y = _wtoi(argv[4]);
    if (x < 0 || y < 0 || x >= shown.Width() || y >= shown.Height()) return 1;
    const std::uint8_t* p = shown.ScanLine(y) + x * 3;
    std::printf("%d %d %d\n", p[2], p[1], p[0]);
    return 0;
  }
  if ((command == L"ink" || command == L"inkbox") && argc > 9)
    return PrintInk(window, Rect(_wtoi(argv[3]), _wtoi(argv[4]), _wtoi(argv[5]), _wtoi(argv[6])),
                    std::uint8_t(_wtoi(argv[7])), std::uint8_t(_wtoi(argv[8])), std::uint8_t(_wtoi(argv[9])),
                    command == L"inkbox");
  if (command == L"reflection" && argc > 5)
    return CheckReflection(window, _wtoi(argv[3]), _wtoi(argv[4]), static_cast<TColor>(std::wcstoul(argv[5], nullptr, 0)));
  return 2;
}
