// A control's peer: its window made (or none, for a windowless control), its place in the tree of
// controls, its bounds, visibility, stacking and the top-level window's frame, title and closing.
#include "Win32Peer.h"

#include <algorithm>

#include "Win32Accessible.h"
#include "Win32Convert.h"
#include "Win32Dpi.h"
#include "Win32Error.h"
#include "platform/gui/Application.h"
#include "platform/gui/Control.h"
#include "platform/gui/Form.h"

namespace {

const wchar_t* const ControlClass = L"TavreloPrintControl";
HICON topLevelIcon = nullptr;
std::vector<HWND> topLevelWindows;

void RegisterControlClass() {
  static const bool registered = [] {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.lpfnWndProc = DefWindowProcW;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.lpszClassName = ControlClass;
    return Checked(RegisterClassExW(&windowClass), "RegisterClassExW");
  }();
  (void)registered;
}

// Child windows wait here until the layer gives them their parent.
HWND ParkingWindow() {
  static const HWND parking = [] {
    RegisterControlClass();
    return Checked(CreateWindowExW(0, ControlClass, L"", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr,
                                   GetModuleHandleW(nullptr), nullptr),
                   "CreateWindowExW");
  }();
  return parking;
}

}  // namespace

TWin32Peer::TWin32Peer(TControl* control, const TPeerStyle& style) : FControl(control), FStyle(style) {
  if (style.TopLevel || style.Popup || style.AcceptsMouse) CreateOwnWindow();
}

void TWin32Peer::CreateOwnWindow() {
  RegisterControlClass();
  DWORD exStyle = 0;
  DWORD windowStyle = WS_CLIPCHILDREN;
  HWND parent = nullptr;
  if (FStyle.TopLevel && FStyle.Dialog) {
    // Owned by the window it was opened over, so that it stays above it.
    windowStyle |= WS_POPUP | WS_CAPTION | WS_SYSMENU;
    exStyle |= WS_EX_DLGMODALFRAME;
    parent = GetActiveWindow();
  } else if (FStyle.TopLevel) {
    windowStyle |= WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
  } else if (FStyle.Popup) {
    windowStyle |= WS_POPUP;
    exStyle |= WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE | WS_EX_TOPMOST;
    // A transparent layered window is passed over when input finds its window, on the first
    // press too (answering WM_NCHITTEST lost that press under Wine).
    if (!FStyle.AcceptsMouse) exStyle |= WS_EX_LAYERED | WS_EX_TRANSPARENT;
  } else {
    windowStyle |= WS_CHILD | WS_CLIPSIBLINGS;
    parent = ParkingWindow();
  }
  FWindow = Checked(CreateWindowExW(exStyle, ControlClass, L"", windowStyle, 0, 0, 0, 0, parent, nullptr,
                                    GetModuleHandleW(nullptr), nullptr),
                    "CreateWindowExW");
  SetWindowLongPtrW(FWindow, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  if (!SetWindowLongPtrW(FWindow, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&TWin32Peer::WindowProc))) {
    const EWin32Error error("SetWindowLongPtrW");
    DestroyWindow(FWindow);
    FWindow = nullptr;
    throw error;
  }
  // Layered, it shows nothing until told how: fully opaque, painted as any other window.
  if ((exStyle & WS_EX_LAYERED) && !SetLayeredWindowAttributes(FWindow, 0, 255, LWA_ALPHA)) {
    const EWin32Error error("SetLayeredWindowAttributes");
    DestroyWindow(FWindow);
    FWindow = nullptr;
    throw error;
  }
  if (OwnsScale()) FScale = WindowScale(FWindow);
  if (FStyle.TopLevel) {
    topLevelWindows.push_back(FWindow);
    if (topLevelIcon) {
      SendMessageW(FWindow, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(topLevelIcon));
      SendMessageW(FWindow, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(topLevelIcon));
    }
  }
}

TWin32Peer::~TWin32Peer() {
  DisconnectAccessibleObject(*this);
  if (FParent) {
    std::erase(FParent->FChildren, this);
    std::erase(FParent->FTabChain, this);
    FParent->MarkChanged();
    if (!FWindow && FVisible) FParent->InvalidateArea(FBounds);
  }
  // Children owned elsewhere outlive this control: their windows wait in the parking window.
  for (TWin32Peer* child : FChildren) {
    child->FParent = nullptr;
    if (child->FWindow) ::SetParent(child->FWindow, ParkingWindow());
  }
  if (FWindow) {
    SetWindowLongPtrW(FWindow, GWLP_USERDATA, 0);
    std::erase(topLevelWindows, FWindow);
    DestroyWindow(FWindow);
  }
}

TWin32Peer* TWin32Peer::FromWindow(HWND window) {
  if (!window) return nullptr;
  wchar_t name[64];
  if (!GetClassNameW(window, name, 64) || lstrcmpW(name, ControlClass) != 0) return nullptr;
  return reinterpret_cast<TWin32Peer*>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

void TWin32Peer::SetTopLevelIcon(HICON icon) {
  topLevelIcon = icon;
  for (HWND window : topLevelWindows) {
    SendMessageW(window, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon));
    SendMessageW(window, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(icon));
  }
}

TWin32Peer* TWin32Peer::Host() {
  TWin32Peer* peer = this;
  while (peer && !peer->FWindow) peer = peer->FParent;
  return peer;
}

const TWin32Peer* TWin32Peer::Host() const {
  const TWin32Peer* peer = this;
  while (peer && !peer->FWindow) peer = peer->FParent;
  return peer;
}

TWin32Peer* TWin32Peer::TopLevel() {
  TWin32Peer* peer = this;
  while (peer->FParent) peer = peer->FParent;
  return peer;
}

void TWin32Peer::SetParent(TControlPeer* parent) {
  auto* newParent = static_cast<TWin32Peer*>(parent);
  if (FParent) {
    std::erase(FParent->FChildren, this);
    std::erase(FParent->FTabChain, this);
    FParent->MarkChanged();
    if (!FWindow && FVisible) FParent->InvalidateArea(FBounds);
  }
  FParent = newParent;
  if (FParent) FParent->FChildren.push_back(this);
  if (FWindow && !FStyle.TopLevel && !FStyle.Popup) {
    TWin32Peer* host = FParent ? FParent->Host() : nullptr;
    ::SetParent(FWindow, host ? host->FWindow : ParkingWindow());
    SetBounds(FBounds);
  }
  MarkChanged();
  Invalidate();
}

void TWin32Peer::SetBounds(const TRect& bounds) {
  if (FStyle.TopLevel) {
    FBounds = Bounds(0, 0, bounds.Width(), bounds.Height());
    return;
  }
  const TRect old = FBounds;
  FBounds = bounds;
  MarkChanged();
  if (FStyle.Popup) {
    // A popup's position is a logical point of the screen.
    const POINT at = DeviceScreenPoint({bounds.Left, bounds.Top});
    SetWindowPos(FWindow, nullptr, at.x, at.y, FScale.Edge(bounds.Width()), FScale.Edge(bounds.Height()),
                 SWP_NOZORDER | SWP_NOACTIVATE);
  } else if (FWindow) {
    const TPoint offset = DeviceOffsetFrom(FParent ? FParent->Host() : nullptr);
    const TDeviceMap map = Map();
    SetWindowPos(FWindow, nullptr, offset.X, offset.Y, map.X(bounds.Width()), map.Y(bounds.Height()),
                 SWP_NOZORDER | SWP_NOACTIVATE);
  } else if (FParent && FVisible) {
    FParent->InvalidateArea(old);
    FParent->InvalidateArea(bounds);
  }
}

void TWin32Peer::SetVisible(bool visible) {
  if (visible == FVisible && !(visible && FStyle.TopLevel && !FPlaced)) return;
  FVisible = visible;
  MarkChanged();
  if (!visible && FHovered) {
    FHovered = false;
    if (FControl) Application().Guard([&] { FControl->MouseLeave(); });
  }
  if (FWindow) {
    if (visible && FStyle.TopLevel) PlaceOnFirstShow();
    ShowWindow(FWindow, !visible ? SW_HIDE : FStyle.Popup ? SW_SHOWNOACTIVATE : SW_SHOW);
    if (!visible) PassFocusOn();
  } else if (FParent) {
    FParent->InvalidateArea(FBounds);
  }
}

void TWin32Peer::PlaceOnFirstShow() {
  if (FPlaced) return;
  FPlaced = true;
  RECT frame;
  GetWindowRect(FWindow, &frame);
  // The desktop is logical: so is the frame's size it is centred with, rounded up.
  const TDpiScale screen = SystemScale();
  const TPoint position = TForm::FirstShowPosition(screen.Logical(frame.right - frame.left - 1) + 1,
                                                   screen.Logical(frame.bottom - frame.top - 1) + 1);
  const POINT at = DeviceScreenPoint(position);
  SetWindowPos(FWindow, nullptr, at.x, at.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void TWin32Peer::SetEnabled(bool enabled) {
  FEnabled = enabled;
  if (FWindow) EnableWindow(FWindow, enabled);
  if (!enabled) PassFocusOn();
  // Children show their parent's disabled state too.
  MarkChanged();
  Invalidate();
  if (FWindow) RedrawWindow(FWindow, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);
}

void TWin32Peer::BringToFront() {
  if (FParent) {
    std::erase(FParent->FChildren, this);
    FParent->FChildren.push_back(this);
    FParent->MarkChanged();
  }
  if (FWindow && !FStyle.TopLevel)
    SetWindowPos(FWindow, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  Invalidate();
}

void TWin32Peer::SendToBack() {
  if (FParent) {
    std::erase(FParent->FChildren, this);
    FParent->FChildren.insert(FParent->FChildren.begin(), this);
    FParent->MarkChanged();
  }
  if (FWindow && !FStyle.TopLevel)
    SetWindowPos(FWindow, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  Invalidate();
}

void TWin32Peer::SetCaption(const std::string& caption) {
  if (FWindow) SetWindowTextW(FWindow, Wide(caption).c_str());
}

void TWin32Peer::SetAccessibleName(const std::string& name) {
  // For tools that read window texts. A title bar shows its text: there the caption stays. The
  // other windows paint themselves and show none.
  if (FWindow && !(GetWindowLongW(FWindow, GWL_STYLE) & WS_CAPTION)) SetWindowTextW(FWindow, Wide(name).c_str());
}

void TWin32Peer::SetClientSize(int width, int height) {
  FBounds = Bounds(0, 0, width, height);
  const RECT frame = FrameForClient(FScale.Edge(width), FScale.Edge(height), FWindow, FScale);
  SetWindowPos(FWindow, nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  MarkChanged();
}

void TWin32Peer::Close() {
  if (FWindow) PostMessageW(FWindow, WM_CLOSE, 0, 0);
}

void TWin32Peer::HandleClose() {
  // A window that reports nothing is shown and hidden by the layer alone.
  if (!FWindowEvents) return;
  // Its dialogs close with it (cancelled), so that closing the main window always ends the program.
  const std::vector<HWND> windows = topLevelWindows;
  for (HWND owned : windows)
    if (owned != FWindow && GetWindow(owned, GW_OWNER) == FWindow && IsWindowVisible(owned))
      SendMessageW(owned, WM_CLOSE, 0, 0);
  FWindowEvents->WindowClosed();
  ShowWindow(FWindow, SW_HIDE);
  FVisible = false;
  const bool anyShown = std::any_of(topLevelWindows.begin(), topLevelWindows.end(),
                                    [](HWND window) { return IsWindowVisible(window); });
  if (!anyShown) PostQuitMessage(0);
}

void TWin32Peer::NotifyAccessible(TAccessibleEvent event, int item) { RaiseAccessibleEvent(*this, event, item); }
