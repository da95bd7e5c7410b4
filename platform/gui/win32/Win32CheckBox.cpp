/*
 * Wraps the system's automatic check box in a layer peer, reaching the native button through its
 * window text and BM_ messages.
 */
#include "Win32CheckBox.h"

#include "Win32Convert.h"

TWin32CheckBoxPeer::TWin32CheckBoxPeer(TControl& control, const TPeerStyle& style)
    : TWin32NativePeer(control, style, L"BUTTON", BS_AUTOCHECKBOX, 0) {}

void TWin32CheckBoxPeer::SetCaption(const std::string& caption) {
  SetWindowTextW(NativeWindow(), Wide(caption).c_str());
}

// Only BST_CHECKED reads as true; any other state reads as false.
bool TWin32CheckBoxPeer::BoxChecked() const {
  return SendMessageW(NativeWindow(), BM_GETCHECK, 0, 0) == BST_CHECKED;
}

void TWin32CheckBoxPeer::SetBoxChecked(bool checked) {
  SendMessageW(NativeWindow(), BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
}
