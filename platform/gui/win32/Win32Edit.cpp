#include "Win32Edit.h"

#include "GuardedCall.h"
#include "Win32Accessible.h"
#include "Win32Convert.h"
#include "Win32Error.h"

namespace {
const wchar_t* const PeerProperty = L"TavreloPrintEditPeer";

bool PassedOn(WPARAM key) { return key == VK_RETURN || key == VK_ESCAPE || key == VK_TAB; }
}  // namespace

TWin32EditPeer::TWin32EditPeer(TControl& control, const TPeerStyle& style) : TWin32Peer(&control, style) {
  FEdit = Checked(CreateWindowExW(WS_EX_CLIENTEDGE, L"EDIT", L"", WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL, 0, 0, 0, 0,
                                  Window(), nullptr, GetModuleHandleW(nullptr), nullptr),
                  "CreateWindowExW");
  SetPropW(FEdit, PeerProperty, this);
  FEditProc = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrW(FEdit, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&TWin32EditPeer::EditProc)));
}

TWin32EditPeer::~TWin32EditPeer() {
  DestroyWindow(FEdit);
}

LRESULT CALLBACK TWin32EditPeer::EditProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* peer = static_cast<TWin32EditPeer*>(GetPropW(window, PeerProperty));
  if (!peer) return DefWindowProcW(window, message, wParam, lParam);
  if (message == WM_NCDESTROY) {
    // The last message: the field is the system's own again, and the peer is let go.
    RemovePropW(window, PeerProperty);
    SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(peer->FEditProc));
    return CallWindowProcW(peer->FEditProc, window, message, wParam, lParam);
  }
  return GuardedCall([&] { return peer->HandleEditMessage(message, wParam, lParam); }, LRESULT(0));
}

LRESULT TWin32EditPeer::HandleEditMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_KEYDOWN:
    case WM_KEYUP:
      // The control's own window hands them to the layer: the dialog's keys and the tab chain.
      if (PassedOn(wParam)) return SendMessageW(Window(), message, wParam, lParam);
      break;
    case WM_CHAR:
      // Their characters would only make the field beep.
      if (wParam == L'\r' || wParam == L'\x1b' || wParam == L'\t' || wParam == L'\n') return 0;
      break;
    case WM_GETOBJECT:
      // The field's object is the control's, named by its label; the field has no label window.
      if (static_cast<LONG>(lParam) == static_cast<LONG>(OBJID_CLIENT)) return AccessibleObjectResult(*this, wParam, lParam);
      break;
    default:
      break;
  }
  return CallWindowProcW(FEditProc, FEdit, message, wParam, lParam);
}

void TWin32EditPeer::SetBounds(const TRect& bounds) {
  TWin32Peer::SetBounds(bounds);
  // The field fills the control's window in the screen's pixels. Bounds are set again when the
  // density changes, and so is the font.
  RECT client{};
  GetClientRect(Window(), &client);
  MoveWindow(FEdit, 0, 0, client.right, client.bottom, TRUE);
  ApplyFont();
}

void TWin32EditPeer::SetEnabled(bool enabled) {
  TWin32Peer::SetEnabled(enabled);
  EnableWindow(FEdit, enabled);
}

void TWin32EditPeer::SetFocus() { ::SetFocus(FEdit); }

bool TWin32EditPeer::Focused() const {
  const HWND focus = GetFocus();
  return focus == FEdit || focus == Window();
}

void TWin32EditPeer::SetFont(const TFont& font) {
  FFont = font;
  ApplyFont();
}

void TWin32EditPeer::ApplyFont() {
  if (FFont) SendMessageW(FEdit, WM_SETFONT, reinterpret_cast<WPARAM>(FontHandle(*FFont, Map().Scale)), TRUE);
}

void TWin32EditPeer::SetText(const std::string& text) { SetWindowTextW(FEdit, Wide(text).c_str()); }

std::string TWin32EditPeer::Text() const {
  std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(FEdit)) + 1, L'\0');
  text.resize(static_cast<std::size_t>(GetWindowTextW(FEdit, text.data(), static_cast<int>(text.size()))));
  return Narrow(text);
}

void TWin32EditPeer::SelectAll() { SendMessageW(FEdit, EM_SETSEL, 0, -1); }

LRESULT TWin32EditPeer::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_SETFOCUS) {
    // The focus that reaches the control's window (Tab, the window's return) goes into the field,
    // its text selected as dialog boxes do, so that typing replaces it.
    const LRESULT result = TWin32Peer::HandleMessage(message, wParam, lParam);
    ::SetFocus(FEdit);
    SelectAll();
    return result;
  }
  return TWin32Peer::HandleMessage(message, wParam, lParam);
}
