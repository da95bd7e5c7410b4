// Test helper: what a top-level window of another process shows, read from the screen as a
// person sees it. Commands (the window found by its exact title):
//   wait <title> <seconds>        prints "client <width> <height> at <x> <y>" once it is shown
//   gone <title> <seconds>        succeeds once no such window is shown
//   pixel <title> <x> <y> [<red> <green> <blue> <seconds>]
//                                 prints the client pixel's "red green blue"; with a colour, once
//                                 it shows that colour, or the last one seen when it never does
//   dialog <title> [<seconds>]    prints the text of a dialog box with that title, once shown
//   close <title> [<seconds>]     asks the window to close, as its close button does; with a
//                                 time, waits that long for it to go and prints the milliseconds
//                                 it took
//   minimise <title> [<seconds>], restore <title> [<seconds>]
//                                 as the title bar's button and the taskbar do; with a time, once
//                                 the window is minimised or restored
//   popups <title> [<count> <seconds>]
//                                 prints how many borderless popups the window's program shows;
//                                 with a count, once it shows that many
//   popup-rects <title>           prints "<x> <y> <width> <height>" on the screen of each of them
//   menu-item <title> <caption> [<seconds>]
//                                 the item of that caption in the program's shown popup menu, as
//                                 a screen reader finds it, once it is available: prints its place
//                                 among the items (1 for the first; separators are no items)
//   rows <title> <top> <bottom> [<checksum> <seconds>]
//                                 prints a checksum of the client rows from top to bottom; with a
//                                 checksum, once they give it
//   cover <x> <y> <width> <height> <end file>
//                                 shows a window titled "window probe cover" over that part of
//                                 the screen until the file exists
//   reflection <title> <percent> <gap> <back colour> [<seconds>]
//                                 checks the rows under the main panel against the reflection
//                                 formula; prints "reflection rows <n> mismatched <m>"; with a
//                                 time, until they match
//   ink <title> <left> <top> <right> <bottom> <red> <green> <blue> [<seconds>]
//                                 prints "<width> <height>" of the box around that colour's
//                                 pixels inside the client rectangle; with a time, once there are
//                                 any
//   inkbox <title> <left> <top> <right> <bottom> <red> <green> <blue> [<seconds>]
//                                 the same box as "<left> <top> <right> <bottom>"
// A command given seconds looks again every tenth of a second until its condition holds or the
// time is up, and fails then. Screen pixels throughout, whatever the density: the probe is aware
// of it.
#include "platform/graphics/Color.h"
// The layer's colour type first: the Windows headers' RGB macro would rewrite it.
#include <windows.h>
#include <oleacc.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "mirror/Mirror.h"
#include "platform/graphics/Bitmap.h"
#include "platform/text/Utf16.h"

namespace {

// oleacc's import library resolves IID_IAccessible to an import thunk, not the identifier.
const IID AccessibleIid = {0x618736e0, 0x3c3d, 0x11cf, {0x81, 0x0c, 0x00, 0xaa, 0x00, 0x38, 0x9b, 0x71}};

// Runs `attempt` once, then again every tenth of a second while it fails and the seconds last.
template <typename TAttempt>
bool Until(int seconds, TAttempt attempt) {
  const ULONGLONG deadline = GetTickCount64() + 1000ull * std::max(seconds, 0);
  while (!attempt()) {
    if (GetTickCount64() >= deadline) return false;
    Sleep(100);
  }
  return true;
}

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
std::string CheckReflection(HWND window, int percent, int gap, TColor back, bool& matched) {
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
  matched = picture.Height() > 0 && mismatched == 0;
  return "reflection rows " + std::to_string(picture.Height()) + " mismatched " + std::to_string(mismatched) +
         " under a panel " + std::to_string(panelHeight) + " high";
}

// The box around that colour's pixels, empty when there are none.
TRect InkBox(HWND window, const TRect& area, std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
  TBitmap shown;
  ReadClient(window, shown);
  TRect ink{area.Right, area.Bottom, area.Left, area.Top};
  for (int y = std::max(0, area.Top); y < std::min(area.Bottom, shown.Height()); ++y)
    for (int x = std::max(0, area.Left); x < std::min(area.Right, shown.Width()); ++x) {
      const std::uint8_t* p = shown.ScanLine(y) + x * 3;
      if (p[0] != blue || p[1] != green || p[2] != red) continue;
      ink = Rect(std::min(ink.Left, x), std::min(ink.Top, y), std::max(ink.Right, x + 1), std::max(ink.Bottom, y + 1));
    }
  return ink;
}

std::string PixelAt(HWND window, int x, int y) {
  TBitmap shown;
  ReadClient(window, shown);
  if (x < 0 || y < 0 || x >= shown.Width() || y >= shown.Height()) return "outside";
  const std::uint8_t* p = shown.ScanLine(y) + x * 3;
  return std::to_string(p[2]) + " " + std::to_string(p[1]) + " " + std::to_string(p[0]);
}

// FNV-1a over the pixels of the client rows from top to bottom; empty outside the client.
std::string RowsChecksum(HWND window, int top, int bottom) {
  TBitmap shown;
  ReadClient(window, shown);
  if (top < 0 || bottom > shown.Height() || top >= bottom) return "";
  std::uint32_t sum = 2166136261u;
  for (int y = top; y < bottom; ++y)
    for (int i = 0; i < shown.Width() * 3; ++i) sum = (sum ^ shown.ScanLine(y)[i]) * 16777619u;
  char text[9];
  std::snprintf(text, sizeof text, "%08x", static_cast<unsigned>(sum));
  return text;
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

void PrintUtf8(const std::wstring& text) { std::printf("%s\n", ToUtf8(text).c_str()); }

// A plain topmost window over part of the screen until the end file exists (ten minutes at most,
// should it never come).
int Cover(int x, int y, int width, int height, const wchar_t* endFile) {
  const HWND cover = CreateWindowExW(WS_EX_TOPMOST | WS_EX_TOOLWINDOW, L"STATIC", L"window probe cover",
                                     WS_POPUP | WS_VISIBLE, x, y, width, height, nullptr, nullptr, nullptr, nullptr);
  if (!cover) return 1;
  const ULONGLONG deadline = GetTickCount64() + 600000;
  while (GetFileAttributesW(endFile) == INVALID_FILE_ATTRIBUTES && GetTickCount64() < deadline) {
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

VARIANT ChildId(long id) {
  VARIANT v;
  VariantInit(&v);
  v.vt = VT_I4;
  v.lVal = id;
  return v;
}

long RoleOf(IAccessible* object, long id) {
  VARIANT role;
  VariantInit(&role);
  return object->get_accRole(ChildId(id), &role) == S_OK && role.vt == VT_I4 ? role.lVal : 0;
}

std::wstring NameOf(IAccessible* object, long id) {
  BSTR text = nullptr;
  std::wstring name;
  if (object->get_accName(ChildId(id), &text) == S_OK && text) name = text;
  SysFreeString(text);
  return name;
}

// Looks through the items of a menu's object for `caption`; an item may be an object of its own or
// a simple element of the menu.
bool FindInMenu(IAccessible* menu, const std::wstring& caption, int& found) {
  long count = 0;
  if (menu->get_accChildCount(&count) != S_OK) return false;
  int number = 0;
  for (long id = 1; id <= count; ++id) {
    IDispatch* dispatch = nullptr;
    IAccessible* child = nullptr;
    if (menu->get_accChild(ChildId(id), &dispatch) == S_OK && dispatch)
      dispatch->QueryInterface(AccessibleIid, reinterpret_cast<void**>(&child));
    if (dispatch) dispatch->Release();
    IAccessible* holder = child ? child : menu;
    const long childId = child ? CHILDID_SELF : id;
    const bool item = RoleOf(holder, childId) == ROLE_SYSTEM_MENUITEM;
    VARIANT state;
    VariantInit(&state);
    const bool available = holder->get_accState(ChildId(childId), &state) == S_OK && state.vt == VT_I4 &&
                           !(state.lVal & STATE_SYSTEM_UNAVAILABLE);
    const bool matched = item && available && NameOf(holder, childId) == caption;
    if (child) child->Release();
    number += item;
    if (matched) {
      found = number;
      return true;
    }
  }
  return false;
}

// The item of `caption` in a shown popup menu of the program of `window`.
bool FindMenuItem(HWND window, const std::wstring& caption, int& found) {
  struct TSearch {
    DWORD Process;
    const std::wstring* Caption;
    int* Found;
    bool Matched;
  } search{0, &caption, &found, false};
  GetWindowThreadProcessId(window, &search.Process);
  EnumWindows(
      [](HWND candidate, LPARAM data) -> BOOL {
        auto* s = reinterpret_cast<TSearch*>(data);
        DWORD process = 0;
        GetWindowThreadProcessId(candidate, &process);
        if (process != s->Process || !IsWindowVisible(candidate)) return TRUE;
        IAccessible* menu = nullptr;
        if (AccessibleObjectFromWindow(candidate, static_cast<DWORD>(OBJID_CLIENT), AccessibleIid,
                                       reinterpret_cast<void**>(&menu)) != S_OK || !menu)
          return TRUE;
        s->Matched = RoleOf(menu, CHILDID_SELF) == ROLE_SYSTEM_MENUPOPUP && FindInMenu(menu, *s->Caption, *s->Found);
        menu->Release();
        return !s->Matched;
      },
      reinterpret_cast<LPARAM>(&search));
  return search.Matched;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc < 3) return 2;
  SetProcessDPIAware();
  if (std::wstring(argv[1]) == L"cover" && argc > 6)
    return Cover(_wtoi(argv[2]), _wtoi(argv[3]), _wtoi(argv[4]), _wtoi(argv[5]), argv[6]);
  const std::wstring command = argv[1];
  const std::wstring title = argv[2];
  const int seconds = argc > 3 ? _wtoi(argv[3]) : 10;
  if (command == L"gone") return Until(seconds, [&] { return !FindShown(title); }) ? 0 : 1;
  if (command == L"wait") {
    HWND window = nullptr;
    if (!Until(seconds, [&] { return (window = FindShown(title)) != nullptr; })) return 1;
    RECT client;
    GetClientRect(window, &client);
    POINT origin{0, 0};
    ClientToScreen(window, &origin);
    std::printf("client %ld %ld at %ld %ld\n", client.right, client.bottom, origin.x, origin.y);
    return 0;
  }
  if (command == L"dialog") {
    HWND dialog = nullptr;
    if (!Until(argc > 3 ? seconds : 5, [&] { return (dialog = FindShown(title, L"#32770")) != nullptr; })) return 1;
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
  // The optional argument at `index`: what to wait for, or the seconds to wait.
  const auto optional = [&](int index) { return argc > index ? std::wstring(argv[index]) : std::wstring(); };
  const auto secondsAt = [&](int index) { return argc > index ? _wtoi(argv[index]) : 0; };
  if (command == L"minimise" || command == L"restore") {
    const bool minimise = command == L"minimise";
    if (!PostMessageW(window, WM_SYSCOMMAND, minimise ? SC_MINIMIZE : SC_RESTORE, 0)) return 1;
    return argc < 4 || Until(secondsAt(3), [&] { return (IsIconic(window) != FALSE) == minimise; }) ? 0 : 1;
  }
  const auto narrow = [](const std::wstring& text) { return std::string(text.begin(), text.end()); };
  if (command == L"popups") {
    const std::wstring wanted = optional(3);
    int shown = 0;
    const bool held = Until(secondsAt(4), [&] {
      shown = ShownPopups(window);
      return wanted.empty() || shown == _wtoi(wanted.c_str());
    });
    std::printf("%d\n", shown);
    return held ? 0 : 1;
  }
  if (command == L"popup-rects") {
    ShownPopups(window, true);
    return 0;
  }
  if (command == L"menu-item" && argc > 3) {
    CoInitialize(nullptr);
    int item = 0;
    const bool found = Until(secondsAt(4), [&] { return FindMenuItem(window, argv[3], item); });
    CoUninitialize();
    if (!found) return 1;
    std::printf("%d\n", item);
    return 0;
  }
  if (command == L"rows" && argc > 4) {
    const std::string wanted = narrow(optional(5));
    std::string sum;
    const bool held = Until(secondsAt(6), [&] {
      sum = RowsChecksum(window, _wtoi(argv[3]), _wtoi(argv[4]));
      return !sum.empty() && (wanted.empty() || sum == wanted);
    });
    if (sum.empty()) return 1;
    std::printf("%s\n", sum.c_str());
    return held ? 0 : 1;
  }
  if (command == L"pixel" && argc > 4) {
    const std::string wanted = argc > 7 ? narrow(optional(5) + L" " + optional(6) + L" " + optional(7)) : "";
    std::string seen;
    const bool held = Until(secondsAt(8), [&] {
      seen = PixelAt(window, _wtoi(argv[3]), _wtoi(argv[4]));
      return seen != "outside" && (wanted.empty() || seen == wanted);
    });
    if (seen == "outside") return 1;
    std::printf("%s\n", seen.c_str());
    return held ? 0 : 1;
  }
  if ((command == L"ink" || command == L"inkbox") && argc > 9) {
    const TRect area = Rect(_wtoi(argv[3]), _wtoi(argv[4]), _wtoi(argv[5]), _wtoi(argv[6]));
    TRect ink;
    if (!Until(secondsAt(10), [&] {
          ink = InkBox(window, area, std::uint8_t(_wtoi(argv[7])), std::uint8_t(_wtoi(argv[8])), std::uint8_t(_wtoi(argv[9])));
          return !ink.IsEmpty();
        }))
      return 1;
    if (command == L"inkbox")
      std::printf("%d %d %d %d\n", ink.Left, ink.Top, ink.Right, ink.Bottom);
    else
      std::printf("%d %d\n", ink.Width(), ink.Height());
    return 0;
  }
  if (command == L"reflection" && argc > 5) {
    const auto back = static_cast<TColor>(std::wcstoul(argv[5], nullptr, 0));
    bool matched = false;
    std::string said;
    Until(secondsAt(6), [&] {
      said = CheckReflection(window, _wtoi(argv[3]), _wtoi(argv[4]), back, matched);
      return matched;
    });
    std::printf("%s\n", said.c_str());
    return matched ? 0 : 1;
  }
  return 2;
}
