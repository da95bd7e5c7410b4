#include "Win32Peer.h"

#include <algorithm>

#include "BackgroundWork.h"
#include "GdiPaintCanvas.h"
#include "GuardedCall.h"
#include "PixelSurface.h"
#include "Win32Accessible.h"
#include "Win32Convert.h"
#include "Win32Error.h"
#include "Win32Dpi.h"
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

// One back buffer shared by every window's painting, grown as needed. A device-independent one,
// as the captures are: text drawn on a display's bitmap can come out wider than it measures.
HDC BackBuffer(int width, int height) {
  static TPixelSurface buffer(width, height);
  if (width > buffer.Width() || height > buffer.Height())
    buffer.Resize(std::max(width, buffer.Width()), std::max(height, buffer.Height()));
  return buffer.DC();
}

// Visible, and enabled together with every window it lies in.
bool Usable(HWND window) {
  if (!IsWindow(window) || !IsWindowVisible(window)) return false;
  for (HWND w = window; w; w = (GetWindowLongW(w, GWL_STYLE) & WS_CHILD) ? GetParent(w) : nullptr)
    if (!IsWindowEnabled(w)) return false;
  return true;
}

bool Intersect(const TRect& a, const TRect& b) {
  return std::max(a.Left, b.Left) < std::min(a.Right, b.Right) && std::max(a.Top, b.Top) < std::min(a.Bottom, b.Bottom);
}

#ifndef WM_DPICHANGED
#define WM_DPICHANGED 0x02E0
#endif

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

TDeviceMap TWin32Peer::Map() const {
  // Every control maps on the grid of its window's logical origin, so that edges meet.
  TDeviceMap map;
  const TWin32Peer* peer = this;
  for (; peer && !peer->OwnsScale(); peer = peer->FParent)
    map.Origin = {map.Origin.X + peer->FBounds.Left, map.Origin.Y + peer->FBounds.Top};
  map.Scale = peer ? peer->FScale : SystemScale();
  return map;
}

TPoint TWin32Peer::DeviceOffsetFrom(const TWin32Peer* ancestor) const {
  const TDeviceMap own = Map();
  const TPoint origin = ancestor ? ancestor->Map().Origin : TPoint{};
  return {own.Scale.Edge(own.Origin.X) - own.Scale.Edge(origin.X), own.Scale.Edge(own.Origin.Y) - own.Scale.Edge(origin.Y)};
}

TPoint TWin32Peer::DeviceOffsetInHost() const { return DeviceOffsetFrom(Host()); }

TPoint TWin32Peer::DeviceOffsetInParent() const {
  if (!FParent) return {};
  return FParent->Map().Point({FBounds.Left, FBounds.Top});
}

TMouseEvent TWin32Peer::MouseEvent(UINT message, WPARAM wParam, LPARAM lParam) const {
  TMouseEvent event = MouseEventFromMessage(message, wParam, lParam, CurrentShiftState() & ssAlt);
  event.Pos = Map().Logical(event.Pos);
  return event;
}

TWin32Peer* TWin32Peer::TopLevel() {
  TWin32Peer* peer = this;
  while (peer->FParent) peer = peer->FParent;
  return peer;
}

void TWin32Peer::MarkChanged() {
  for (TWin32Peer* peer = this; peer; peer = peer->FParent) peer->FChanged = true;
}

void TWin32Peer::InvalidateArea(const TRect& area) {
  TWin32Peer* host = Host();
  if (!host) return;
  const TPoint offset = DeviceOffsetInHost();
  const TRect device = Map().Area(area);
  const RECT box = ToWinRect(Rect(device.Left + offset.X, device.Top + offset.Y, device.Right + offset.X,
                                  device.Bottom + offset.Y));
  InvalidateRect(host->FWindow, &box, FALSE);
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
    // A popup's position is on the screen already; only its size is logical.
    SetWindowPos(FWindow, nullptr, bounds.Left, bounds.Top, FScale.Edge(bounds.Width()), FScale.Edge(bounds.Height()),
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
  const TPoint position = TForm::FirstShowPosition(frame.right - frame.left, frame.bottom - frame.top);
  SetWindowPos(FWindow, nullptr, position.X, position.Y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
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

void TWin32Peer::Invalidate() {
  MarkChanged();
  if (FWindow)
    InvalidateRect(FWindow, nullptr, FALSE);
  else if (FParent && FVisible)
    FParent->InvalidateArea(FBounds);
}

void TWin32Peer::SetFocus() {
  if (FWindow) ::SetFocus(FWindow);
}

bool TWin32Peer::Focused() const { return FWindow && GetFocus() == FWindow; }

void TWin32Peer::SetTabOrder(const std::vector<TControlPeer*>& chain) {
  FTabChain.clear();
  for (TControlPeer* peer : chain) FTabChain.push_back(static_cast<TWin32Peer*>(peer));
}

TPoint TWin32Peer::ClientToScreen(TPoint point) const {
  const TPoint offset = DeviceOffsetInHost();
  const TPoint device = Map().Point(point);
  POINT screen{device.X + offset.X, device.Y + offset.Y};
  if (const TWin32Peer* host = Host()) ::ClientToScreen(host->FWindow, &screen);
  return {screen.x, screen.y};
}

bool TWin32Peer::PointerInside() const {
  POINT at;
  if (!FWindow || !GetCursorPos(&at) || IsIconic(GetAncestor(FWindow, GA_ROOT))) return false;
  // A popup that lets input through is passed over: the window found is the one below it.
  const HWND under = WindowFromPoint(at);
  return under == FWindow || IsChild(FWindow, under);
}

bool TWin32Peer::Unchanged(const TRect& area) const {
  return FCapture && !FChanged && area == FCapturedArea;
}

TPixelView TWin32Peer::Capture(const TRect& area) {
  const int width = std::max(1, area.Width());
  const int height = std::max(1, area.Height());
  if (!FCapture) {
    FCapture = std::make_unique<TPixelSurface>(width, height);
    FChanged = true;
  } else if (width != FCapture->Width() || height != FCapture->Height()) {
    FCapture->Resize(width, height);
    FChanged = true;
  }
  if (FChanged || area != FCapturedArea) {
    PaintTree(FCapture->DC(), {-area.Left, -area.Top}, true);
    GdiFlush();
    FCapturedArea = area;
    FChanged = false;
  }
  return {static_cast<const std::uint8_t*>(FCapture->Bits()), width * 4, 4};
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

void TWin32Peer::Rescale(TDpiScale scale) {
  FScale = scale;
  // The frame grows with the density, so the client area is sized again.
  if (FStyle.TopLevel) SetClientSize(FBounds.Width(), FBounds.Height());
  if (FStyle.Popup) SetBounds(FBounds);
  PlaceChildWindows();
  RedrawWindow(FWindow, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);
}

void TWin32Peer::PlaceChildWindows() {
  // Every capture inside is stale: its pixels are of the old density.
  FChanged = true;
  for (TWin32Peer* child : FChildren) {
    if (child->FWindow && !child->OwnsScale()) child->SetBounds(child->FBounds);
    child->PlaceChildWindows();
  }
}

void TWin32Peer::Close() {
  if (FWindow) PostMessageW(FWindow, WM_CLOSE, 0, 0);
}

void TWin32Peer::PaintTree(HDC dc, TPoint origin, bool windowedToo) {
  const int saved = SaveDC(dc);
  SetViewportOrgEx(dc, origin.X, origin.Y, nullptr);
  const TDeviceMap map = Map();
  const TRect size = map.Area(ClientRect());
  IntersectClipRect(dc, 0, 0, size.Right, size.Bottom);
  RECT clip;
  if (GetClipBox(dc, &clip) != NULLREGION) {
    PaintSelf(dc);
    const TRect visible = FromWinRect(clip);
    for (TWin32Peer* child : FChildren) {
      const TRect area = map.Area(child->FBounds);
      if (child->FVisible && (windowedToo || !child->FWindow) && Intersect(area, visible))
        child->PaintTree(dc, {origin.X + area.Left, origin.Y + area.Top}, windowedToo);
    }
  }
  RestoreDC(dc, saved);
}

void TWin32Peer::PaintSelf(HDC dc) {
  if (!FControl) return;
  TGdiPaintCanvas canvas(dc, Map());
  Application().Guard([&] { FControl->Paint(canvas); });
}

namespace {

// BeginPaint's pair: EndPaint runs also when painting fails, or the window would ask again at once.
struct TPaintSession {
  HWND Window;
  PAINTSTRUCT Paint{};
  HDC DC;
  explicit TPaintSession(HWND window) : Window(window), DC(BeginPaint(window, &Paint)) {}
  ~TPaintSession() { EndPaint(Window, &Paint); }
  TPaintSession(const TPaintSession&) = delete;
  TPaintSession& operator=(const TPaintSession&) = delete;
};

}  // namespace

void TWin32Peer::Paint() {
  TPaintSession paint(FWindow);
  const HDC dc = paint.DC;
  const TRect area = FromWinRect(paint.Paint.rcPaint);
  if (!area.IsEmpty()) {
    const HDC buffer = BackBuffer(area.Width(), area.Height());
    // The buffer holds the painted area only, so the tree is drawn shifted by its corner.
    const int saved = SaveDC(buffer);
    IntersectClipRect(buffer, 0, 0, area.Width(), area.Height());
    // A child window shows its parent through the parts it leaves unpainted (a label's text).
    if (FParent && !FStyle.TopLevel && !FStyle.Popup) {
      const TPoint offset = DeviceOffsetInParent();
      FParent->PaintTree(buffer, {-area.Left - offset.X, -area.Top - offset.Y}, false);
    }
    PaintTree(buffer, {-area.Left, -area.Top}, false);
    RestoreDC(buffer, saved);
    BitBlt(dc, area.Left, area.Top, area.Width(), area.Height(), buffer, 0, 0, SRCCOPY);
  }
}

HCURSOR TWin32Peer::Cursor() const {
  return LoadCursorW(nullptr, FStyle.Cursor == TCursor::HandPoint ? IDC_HAND : IDC_ARROW);
}

bool TWin32Peer::DispatchKeyDown(const TKeyEvent& event) {
  bool taken = false;
  if (FControl) Application().Guard([&] { taken = FControl->KeyDown(event); });
  return taken;
}

bool TWin32Peer::DispatchKeyUp(const TKeyEvent& event) {
  bool taken = false;
  if (FControl) Application().Guard([&] { taken = FControl->KeyUp(event); });
  return taken;
}

void TWin32Peer::HandleMouse(UINT message, WPARAM wParam, LPARAM lParam) {
  const TMouseEvent event = MouseEvent(message, wParam, lParam);
  if (message == WM_MOUSEMOVE) {
    if (!FHovered) {
      FHovered = true;
      TRACKMOUSEEVENT track{sizeof(track), TME_LEAVE, FWindow, 0};
      TrackMouseEvent(&track);
      if (FControl) Application().Guard([&] { FControl->MouseEnter(); });
    }
    return;
  }
  const bool press = message == WM_LBUTTONDOWN || message == WM_RBUTTONDOWN || message == WM_MBUTTONDOWN;
  if (press) {
    SetCapture(FWindow);
    if (FStyle.Focusable) ::SetFocus(FWindow);
  } else if (!(wParam & (MK_LBUTTON | MK_RBUTTON | MK_MBUTTON))) {
    ReleaseCapture();
  }
  // An event the control does not take goes on to its parents, moved into their coordinates.
  TMouseEvent moved = event;
  for (TWin32Peer* peer = this; peer; peer = peer->FParent) {
    bool taken = false;
    if (peer->FControl)
      Application().Guard([&] { taken = press ? peer->FControl->MouseDown(moved) : peer->FControl->MouseUp(moved); });
    if (taken || peer->FStyle.TopLevel) return;
    moved.Pos = {moved.Pos.X + peer->FBounds.Left, moved.Pos.Y + peer->FBounds.Top};
  }
}

void TWin32Peer::HandleKey(UINT message, WPARAM wParam, LPARAM lParam) {
  // TranslateMessage has already queued the characters this key typed.
  std::wstring typed;
  MSG character;
  while (PeekMessageW(&character, FWindow, WM_CHAR, WM_CHAR, PM_REMOVE)) typed += static_cast<wchar_t>(character.wParam);
  const TKeyEvent event = KeyEventFromMessage(wParam, lParam, typed, CurrentShiftState());
  if (message == WM_KEYDOWN && event.Key == TKey::Tab && !(event.Shift & (ssCtrl | ssAlt))) {
    MoveFocus(!(event.Shift & ssShift));
    return;
  }
  for (TWin32Peer* peer = this; peer; peer = peer->FParent)
    if (message == WM_KEYDOWN ? peer->DispatchKeyDown(event) : peer->DispatchKeyUp(event)) return;
}

void TWin32Peer::CollectTabStops(std::vector<TWin32Peer*>& stops) {
  for (TWin32Peer* child : FTabChain) {
    if (!child->FVisible || !child->FEnabled) continue;
    if (child->FStyle.Focusable && child->FWindow) stops.push_back(child);
    child->CollectTabStops(stops);
  }
}

void TWin32Peer::MoveFocus(bool forward) {
  std::vector<TWin32Peer*> stops;
  TopLevel()->CollectTabStops(stops);
  if (stops.empty()) return;
  const auto at = std::find(stops.begin(), stops.end(), this);
  std::size_t index = 0;
  if (at != stops.end()) {
    const std::size_t here = static_cast<std::size_t>(at - stops.begin());
    index = forward ? (here + 1) % stops.size() : (here + stops.size() - 1) % stops.size();
  }
  ::SetFocus(stops[index]->FWindow);
}

void TWin32Peer::PassFocusOn() {
  if (FStyle.TopLevel || !FWindow) return;
  const HWND focus = GetFocus();
  if (!focus || (focus != FWindow && !IsChild(FWindow, focus))) return;
  // Keys must not go on reaching a control that cannot be seen or used.
  TWin32Peer* top = TopLevel();
  std::vector<TWin32Peer*> stops;
  top->CollectTabStops(stops);
  for (TWin32Peer* stop : stops)
    if (stop->FWindow != FWindow && !IsChild(FWindow, stop->FWindow) && Usable(stop->FWindow)) {
      ::SetFocus(stop->FWindow);
      return;
    }
  top->FLastFocus = nullptr;
  ::SetFocus(top->FWindow);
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

LRESULT TWin32Peer::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_ERASEBKGND:
      return 1;
    case WM_PAINT:
      Paint();
      return 0;
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
    case WM_MBUTTONDOWN:
    case WM_MBUTTONUP:
      HandleMouse(message, wParam, lParam);
      return 0;
    case WM_MOUSELEAVE:
      FHovered = false;
      if (FControl) Application().Guard([&] { FControl->MouseLeave(); });
      return 0;
    case WM_MOUSEWHEEL: {
      // The wheel turns what lies under the pointer, not what has the focus.
      POINT screen{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
      const HWND under = WindowFromPoint(screen);
      if (under && under != FWindow && FromWindow(under)) return SendMessageW(under, message, wParam, lParam);
      return 0;
    }
    case WM_SETCURSOR:
      if (LOWORD(lParam) == HTCLIENT) {
        SetCursor(BackgroundWorkRunning() ? LoadCursorW(nullptr, IDC_APPSTARTING) : Cursor());
        return TRUE;
      }
      break;
    case WM_KEYDOWN:
    case WM_KEYUP:
      HandleKey(message, wParam, lParam);
      return 0;
    case WM_SYSKEYDOWN:
      // F10 is a system key; Shift+F10 asks for a context menu.
      if (wParam == VK_F10) {
        HandleKey(WM_KEYDOWN, wParam, lParam);
        return 0;
      }
      break;
    case WM_SETFOCUS:
      if (FStyle.TopLevel) {
        // The focus returns to the control that had it, or goes to the first tab stop.
        if (FLastFocus && Usable(FLastFocus)) {
          ::SetFocus(FLastFocus);
        } else {
          std::vector<TWin32Peer*> stops;
          CollectTabStops(stops);
          if (!stops.empty()) ::SetFocus(stops.front()->FWindow);
        }
      } else {
        TopLevel()->FLastFocus = FWindow;
        Invalidate();
        AnnounceFocusedItem(*this);
      }
      return 0;
    case WM_KILLFOCUS:
      Invalidate();
      return 0;
    case WM_MOUSEACTIVATE:
      if (FStyle.Popup) return MA_NOACTIVATE;
      break;
    case WM_ACTIVATE:
      if (FWindowEvents) FWindowEvents->WindowActivated(LOWORD(wParam) != WA_INACTIVE);
      break;
    case WM_CLOSE:
      HandleClose();
      return 0;
    case WM_DPICHANGED:
      if (OwnsScale()) {
        const RECT* suggested = reinterpret_cast<const RECT*>(lParam);
        SetWindowPos(FWindow, nullptr, suggested->left, suggested->top, suggested->right - suggested->left,
                     suggested->bottom - suggested->top, SWP_NOZORDER | SWP_NOACTIVATE);
        Rescale({LOWORD(wParam)});
        return 0;
      }
      break;
    case WM_GETOBJECT:
      return AccessibleObjectResult(*this, wParam, lParam);
    default:
      break;
  }
  return DefWindowProcW(FWindow, message, wParam, lParam);
}

LRESULT CALLBACK TWin32Peer::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* peer = reinterpret_cast<TWin32Peer*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (!peer) return DefWindowProcW(window, message, wParam, lParam);
  return GuardedCall([&] { return peer->HandleMessage(message, wParam, lParam); }, LRESULT(0));
}

void TWin32Peer::NotifyAccessible(TAccessibleEvent event, int item) { RaiseAccessibleEvent(*this, event, item); }
