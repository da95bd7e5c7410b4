#include "Win32Peer.h"

#include <algorithm>

#include "GdiPaintCanvas.h"
#include "Win32Accessible.h"
#include "Win32Convert.h"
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
    return RegisterClassExW(&windowClass) != 0;
  }();
  (void)registered;
}

// Child windows wait here until the layer gives them their parent.
HWND ParkingWindow() {
  static const HWND parking = [] {
    RegisterControlClass();
    return CreateWindowExW(0, ControlClass, L"", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr, GetModuleHandleW(nullptr),
                           nullptr);
  }();
  return parking;
}

// One back buffer shared by every window's painting, grown as needed. A device-independent one,
// as the captures are: text drawn on a display's bitmap can come out wider than it measures.
struct TBackBuffer {
  HDC DC = nullptr;
  HBITMAP Bitmap = nullptr;
  int Width = 0;
  int Height = 0;

  HDC For(int width, int height) {
    if (!DC) DC = CreateCompatibleDC(nullptr);
    if (width > Width || height > Height) {
      Width = std::max(width, Width);
      Height = std::max(height, Height);
      void* bits = nullptr;
      const HBITMAP fresh = CreatePixelBitmap(DC, Width, Height, &bits);
      SelectObject(DC, fresh);
      if (Bitmap) DeleteObject(Bitmap);
      Bitmap = fresh;
    }
    return DC;
  }
};

TBackBuffer& BackBuffer() {
  static TBackBuffer buffer;
  return buffer;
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

}  // namespace

TWin32Peer::TWin32Peer(TControl* control, const TPeerStyle& style) : FControl(control), FStyle(style) {
  if (style.TopLevel || style.Popup || style.AcceptsMouse) CreateOwnWindow();
}

void TWin32Peer::CreateOwnWindow() {
  RegisterControlClass();
  DWORD exStyle = 0;
  DWORD windowStyle = WS_CLIPCHILDREN;
  HWND parent = nullptr;
  if (FStyle.TopLevel) {
    windowStyle |= WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
  } else if (FStyle.Popup) {
    windowStyle |= WS_POPUP;
    exStyle |= WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE | WS_EX_TOPMOST;
  } else {
    windowStyle |= WS_CHILD | WS_CLIPSIBLINGS;
    parent = ParkingWindow();
  }
  FWindow = CreateWindowExW(exStyle, ControlClass, L"", windowStyle, 0, 0, 0, 0, parent, nullptr,
                            GetModuleHandleW(nullptr), nullptr);
  SetWindowLongPtrW(FWindow, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  SetWindowLongPtrW(FWindow, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&TWin32Peer::WindowProc));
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
  if (FCaptureBitmap) DeleteObject(FCaptureBitmap);
  if (FCaptureDC) DeleteDC(FCaptureDC);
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

TPoint TWin32Peer::OffsetInHost() const {
  TPoint offset;
  for (const TWin32Peer* peer = this; peer && !peer->FWindow; peer = peer->FParent)
    offset = {offset.X + peer->FBounds.Left, offset.Y + peer->FBounds.Top};
  return offset;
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
  const TPoint offset = OffsetInHost();
  const RECT box = ToWinRect(Bounds(area.Left + offset.X, area.Top + offset.Y, area.Width(), area.Height()));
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
  if (FWindow) {
    const TPoint offset = FParent ? FParent->OffsetInHost() : TPoint{};
    SetWindowPos(FWindow, nullptr, bounds.Left + offset.X, bounds.Top + offset.Y, bounds.Width(), bounds.Height(),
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
  const TRect desktop = Bounds(GetSystemMetrics(SM_XVIRTUALSCREEN), GetSystemMetrics(SM_YVIRTUALSCREEN),
                               GetSystemMetrics(SM_CXVIRTUALSCREEN), GetSystemMetrics(SM_CYVIRTUALSCREEN));
  const TPoint position =
      TForm::CentredPosition(desktop, frame.right - frame.left, frame.bottom - frame.top);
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
  const TWin32Peer* peer = this;
  TPoint offset;
  while (peer && !peer->FWindow) {
    offset = {offset.X + peer->FBounds.Left, offset.Y + peer->FBounds.Top};
    peer = peer->FParent;
  }
  POINT screen{point.X + offset.X, point.Y + offset.Y};
  if (peer) ::ClientToScreen(peer->FWindow, &screen);
  return {screen.x, screen.y};
}

bool TWin32Peer::Unchanged(const TRect& area) const {
  return FCaptureBits && !FChanged && area == FCapturedArea;
}

TPixelView TWin32Peer::Capture(const TRect& area) {
  const int stride = area.Width() * 4;
  if (!FCaptureBits || area.Width() != FCapturedArea.Width() || area.Height() != FCapturedArea.Height()) {
    if (FCaptureBitmap) DeleteObject(FCaptureBitmap);
    if (!FCaptureDC) FCaptureDC = CreateCompatibleDC(nullptr);
    FCaptureBitmap = CreatePixelBitmap(FCaptureDC, std::max(1, area.Width()), std::max(1, area.Height()), &FCaptureBits);
    SelectObject(FCaptureDC, FCaptureBitmap);
    FChanged = true;
  }
  if (FChanged || area != FCapturedArea) {
    PaintTree(FCaptureDC, {-area.Left, -area.Top}, true);
    GdiFlush();
    FCapturedArea = area;
    FChanged = false;
  }
  return {static_cast<const std::uint8_t*>(FCaptureBits), stride, 4};
}

void TWin32Peer::SetCaption(const std::string& caption) {
  if (FWindow) SetWindowTextW(FWindow, Wide(caption).c_str());
}

void TWin32Peer::SetClientSize(int width, int height) {
  FBounds = Bounds(0, 0, width, height);
  RECT frame{0, 0, width, height};
  AdjustWindowRectEx(&frame, static_cast<DWORD>(GetWindowLongW(FWindow, GWL_STYLE)), FALSE,
                     static_cast<DWORD>(GetWindowLongW(FWindow, GWL_EXSTYLE)));
  SetWindowPos(FWindow, nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  MarkChanged();
}

void TWin32Peer::Close() {
  if (FWindow) PostMessageW(FWindow, WM_CLOSE, 0, 0);
}

void TWin32Peer::PaintTree(HDC dc, TPoint origin, bool windowedToo) {
  const int saved = SaveDC(dc);
  SetViewportOrgEx(dc, origin.X, origin.Y, nullptr);
  IntersectClipRect(dc, 0, 0, FBounds.Width(), FBounds.Height());
  RECT clip;
  if (GetClipBox(dc, &clip) != NULLREGION) {
    PaintSelf(dc);
    const TRect visible = FromWinRect(clip);
    for (TWin32Peer* child : FChildren)
      if (child->FVisible && (windowedToo || !child->FWindow) && Intersect(child->FBounds, visible))
        child->PaintTree(dc, {origin.X + child->FBounds.Left, origin.Y + child->FBounds.Top}, windowedToo);
  }
  RestoreDC(dc, saved);
}

void TWin32Peer::PaintSelf(HDC dc) {
  if (!FControl) return;
  TGdiPaintCanvas canvas(dc);
  Application().Guard([&] { FControl->Paint(canvas); });
}

void TWin32Peer::Paint() {
  PAINTSTRUCT paint;
  const HDC dc = BeginPaint(FWindow, &paint);
  const TRect area = FromWinRect(paint.rcPaint);
  if (!area.IsEmpty()) {
    const HDC buffer = BackBuffer().For(area.Width(), area.Height());
    // The buffer holds the painted area only, so the tree is drawn shifted by its corner.
    const int saved = SaveDC(buffer);
    IntersectClipRect(buffer, 0, 0, area.Width(), area.Height());
    // A child window shows its parent through the parts it leaves unpainted (a label's text).
    if (FParent && !FStyle.TopLevel && !FStyle.Popup)
      FParent->PaintTree(buffer, {-area.Left - FBounds.Left, -area.Top - FBounds.Top}, false);
    PaintTree(buffer, {-area.Left, -area.Top}, false);
    RestoreDC(buffer, saved);
    BitBlt(dc, area.Left, area.Top, area.Width(), area.Height(), buffer, 0, 0, SRCCOPY);
  }
  EndPaint(FWindow, &paint);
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
  const TMouseEvent event = MouseEventFromMessage(message, wParam, lParam, CurrentShiftState() & ssAlt);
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
  // Every focusable control is a stop, as on the other backend: the chained ones first in their
  // order, then the rest in stacking order.
  std::vector<TWin32Peer*> ordered = FTabChain;
  for (TWin32Peer* child : FChildren)
    if (std::find(ordered.begin(), ordered.end(), child) == ordered.end()) ordered.push_back(child);
  for (TWin32Peer* child : ordered) {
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
  if (FControl) static_cast<TForm*>(FControl)->DoClose();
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
        SetCursor(Cursor());
        return TRUE;
      }
      break;
    case WM_KEYDOWN:
    case WM_KEYUP:
      HandleKey(message, wParam, lParam);
      return 0;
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
      if (auto* form = dynamic_cast<TForm*>(FControl)) form->DoActivation(LOWORD(wParam) != WA_INACTIVE);
      break;
    case WM_CLOSE:
      HandleClose();
      return 0;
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
  return peer->HandleMessage(message, wParam, lParam);
}

void TWin32Peer::NotifyAccessible(TAccessibleEvent event, int item) { RaiseAccessibleEvent(*this, event, item); }
