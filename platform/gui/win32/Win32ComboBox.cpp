/*
 * Wraps the system's drop-down list in a layer peer. Items and selection go to the native window
 * through CB_ messages, and whether Return and Escape leave it depends on the list being open.
 */
#include "Win32ComboBox.h"

#include "Win32Convert.h"
#include "Win32Error.h"

TWin32ComboBoxPeer::TWin32ComboBoxPeer(TControl& control, const TPeerStyle& style)
    : TWin32NativePeer(control, style, L"COMBOBOX", WS_VSCROLL | CBS_DROPDOWNLIST, 0) {}

bool TWin32ComboBoxPeer::PassesOn(WPARAM key) const {
  if (key == VK_TAB) return true;
  return (key == VK_RETURN || key == VK_ESCAPE) && !SendMessageW(NativeWindow(), CB_GETDROPPEDSTATE, 0, 0);
}

void TWin32ComboBoxPeer::SetItems(const std::vector<std::string>& items) {
  // The list is cleared first, so each call replaces it. A failed add throws, and the items added
  // before it stay in the list.
  SendMessageW(NativeWindow(), CB_RESETCONTENT, 0, 0);
  for (const std::string& item : items) {
    const std::wstring text = Wide(item);
    const LRESULT added = SendMessageW(NativeWindow(), CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
    if (added == CB_ERR || added == CB_ERRSPACE) throw EWin32Error("CB_ADDSTRING");
  }
}

int TWin32ComboBoxPeer::ItemIndex() const {
  const LRESULT index = SendMessageW(NativeWindow(), CB_GETCURSEL, 0, 0);
  // CB_ERR means nothing is chosen, and it becomes -1.
  return index == CB_ERR ? -1 : static_cast<int>(index);
}

// Passing -1 clears the selection.
void TWin32ComboBoxPeer::SetItemIndex(int index) { SendMessageW(NativeWindow(), CB_SETCURSEL, index, 0); }
