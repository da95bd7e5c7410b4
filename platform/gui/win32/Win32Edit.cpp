#include "Win32Edit.h"

#include "Win32Convert.h"

TWin32EditPeer::TWin32EditPeer(TControl& control, const TPeerStyle& style)
    : TWin32NativePeer(control, style, L"EDIT", ES_AUTOHSCROLL, WS_EX_CLIENTEDGE) {}

void TWin32EditPeer::SetText(const std::string& text) { SetWindowTextW(EditWindow(), Wide(text).c_str()); }

std::string TWin32EditPeer::Text() const { return Narrow(NativeText()); }

void TWin32EditPeer::SelectAll() { SendMessageW(EditWindow(), EM_SETSEL, 0, -1); }
