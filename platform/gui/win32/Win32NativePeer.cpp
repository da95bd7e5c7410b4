/*
 * Hosts a system control window as a child of the control's own window and subclasses it. The
 * constructor stores the peer in a window property and installs NativeProc, which hands messages
 * to the virtual HandleNativeMessage. That handler sends the keys PassesOn names up to the
 * control's window, drops the characters Swallows names, answers accessibility requests, and
 * leaves everything else to the original procedure. On the parent side, HandleMessage passes focus
 * down, supplies background brushes, and turns the notifications ReportsChange accepts into the
 * control's NativeChanged.
 */
#include "Win32NativePeer.h"

#include "GuardedCall.h"
#include "Win32Accessible.h"
#include "Win32Convert.h"
#include "Win32Error.h"
#include "platform/gui/Control.h"
#include "platform/gui/Form.h"

namespace {
const wchar_t* const PeerProperty = L"TavreloPrintNativePeer";
}  // namespace

TWin32NativePeer::TWin32NativePeer(TControl& control, const TPeerStyle& style, const wchar_t* className,
                                   DWORD windowStyle, DWORD extendedStyle)
    : TWin32Peer(&control, style) {
  // The window is created at zero size; SetBounds gives it its size later.
  FNative = Checked(CreateWindowExW(extendedStyle, className, L"", WS_CHILD | WS_VISIBLE | windowStyle, 0, 0, 0, 0,
                                    Window(), nullptr, GetModuleHandleW(nullptr), nullptr),
                    "CreateWindowExW");
  // The property is set before the procedure is swapped, so NativeProc finds the peer from the
  // first message it receives.
  SetPropW(FNative, PeerProperty, this);
  FNativeProc = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrW(FNative, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&TWin32NativePeer::NativeProc)));
}

TWin32NativePeer::~TWin32NativePeer() {
  // Destroying the window delivers WM_NCDESTROY, which removes the property and restores the
  // original procedure.
  DestroyWindow(FNative);
  if (FBackBrush) DeleteObject(FBackBrush);
}

LRESULT CALLBACK TWin32NativePeer::NativeProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* peer = static_cast<TWin32NativePeer*>(GetPropW(window, PeerProperty));
  // A window whose property is gone gets default handling.
  if (!peer) return DefWindowProcW(window, message, wParam, lParam);
  if (message == WM_NCDESTROY) {
    // The last message: the window is the system's own again, and the peer is let go.
    RemovePropW(window, PeerProperty);
    SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(peer->FNativeProc));
    return CallWindowProcW(peer->FNativeProc, window, message, wParam, lParam);
  }
  // The handler is run through GuardedCall, with 0 passed as the fallback result.
  return GuardedCall([&] { return peer->HandleNativeMessage(message, wParam, lParam); }, LRESULT(0));
}

LRESULT TWin32NativePeer::CallNative(UINT message, WPARAM wParam, LPARAM lParam) {
  return CallWindowProcW(FNativeProc, FNative, message, wParam, lParam);
}

LRESULT TWin32NativePeer::HandleNativeMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_KEYDOWN:
    case WM_KEYUP:
      // The control's own window hands them to the layer: the dialog's keys and the tab chain.
      if (PassesOn(wParam)) return SendMessageW(Window(), message, wParam, lParam);
      break;
    case WM_CHAR:
      if (Swallows(wParam)) return 0;
      break;
    case WM_GETOBJECT:
      // The system window's object is the control's, named by its label, which it has no window of.
      if (static_cast<LONG>(lParam) == static_cast<LONG>(OBJID_CLIENT)) return AccessibleObjectResult(*this, wParam, lParam);
      break;
    default:
      break;
  }
  return CallNative(message, wParam, lParam);
}

std::wstring TWin32NativePeer::NativeText() const {
  // The buffer has room for the terminator, and the string is then cut to the count actually
  // copied.
  std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(FNative)) + 1, L'\0');
  text.resize(static_cast<std::size_t>(GetWindowTextW(FNative, text.data(), static_cast<int>(text.size()))));
  return text;
}

void TWin32NativePeer::SetBounds(const TRect& bounds) {
  TWin32Peer::SetBounds(bounds);
  // The system window fills the control's window in the screen's pixels. Bounds are set again when
  // the density changes, and so is the font.
  RECT client{};
  GetClientRect(Window(), &client);
  // NativeHeight lets a subclass make the system window taller than the control, as the drop-down
  // list does to hold its list.
  MoveWindow(FNative, 0, 0, client.right, NativeHeight(client.bottom), TRUE);
  ApplyFont();
}

void TWin32NativePeer::SetEnabled(bool enabled) {
  TWin32Peer::SetEnabled(enabled);
  EnableWindow(FNative, enabled);
}

void TWin32NativePeer::SetFocus() { ::SetFocus(FNative); }

bool TWin32NativePeer::Focused() const {
  const HWND focus = GetFocus();
  // Focus counts as here when it rests on either window, because the control's window passes it on
  // as it arrives.
  return focus == FNative || focus == Window();
}

void TWin32NativePeer::SetFont(const TFont& font) {
  FFont = font;
  ApplyFont();
}

HBRUSH TWin32NativePeer::BackBrush() {
  TColor color = RGB(240, 240, 240);
  // The first form up the parent chain gives the colour; without one, RGB(240,240,240) stays.
  for (const TControl* up = Control(); up; up = up->Parent())
    if (const auto* form = dynamic_cast<const TForm*>(up)) {
      color = form->Color();
      break;
    }
  // The brush is remade only when the colour changes. FBackColor keeps the colour HandleMessage
  // sets as the text background.
  if (!FBackBrush || color != FBackColor) {
    if (FBackBrush) DeleteObject(FBackBrush);
    FBackBrush = CreateSolidBrush(color);
    FBackColor = color;
  }
  return FBackBrush;
}

void TWin32NativePeer::ApplyFont() {
  // Nothing is sent until a font has been given. The handle comes from FontHandle's process-wide
  // cache at the window's density, so it is not deleted here.
  if (FFont) SendMessageW(FNative, WM_SETFONT, reinterpret_cast<WPARAM>(FontHandle(*FFont, Map().Scale)), TRUE);
}

LRESULT TWin32NativePeer::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_SETFOCUS) {
    // The focus that reaches the control's window (Tab, the window's return) goes into the system's.
    const LRESULT result = TWin32Peer::HandleMessage(message, wParam, lParam);
    ::SetFocus(FNative);
    // This runs after the native window has taken focus, so FocusTakenIn acts on the focused
    // field.
    FocusTakenIn();
    return result;
  }
  // This answers only for its own child: check boxes and disabled text fields ask with these
  // messages and get the form's colour.
  if ((message == WM_CTLCOLORSTATIC || message == WM_CTLCOLORBTN) && reinterpret_cast<HWND>(lParam) == FNative) {
    const HBRUSH brush = BackBrush();
    SetBkColor(reinterpret_cast<HDC>(wParam), FBackColor);
    return reinterpret_cast<LRESULT>(brush);
  }
  if (message == WM_COMMAND && reinterpret_cast<HWND>(lParam) == FNative) {
    // The notification code is in the high word. Each notification from the child is answered with
    // 0, whether it is reported or not.
    if (ReportsChange(HIWORD(wParam)) && Control()) Control()->NativeChanged();
    return 0;
  }
  return TWin32Peer::HandleMessage(message, wParam, lParam);
}
