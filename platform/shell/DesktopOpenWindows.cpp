// The shell's Open action, with its own error boxes turned off.
#include "DesktopOpen.h"

#include <windows.h>

#include <shellapi.h>

#include "platform/text/Utf16.h"

bool DesktopOpen(const std::string& address) {
  const std::u16string wide = ToUtf16(address);
  SHELLEXECUTEINFOW info{};
  info.cbSize = sizeof(info);
  info.fMask = SEE_MASK_FLAG_NO_UI | SEE_MASK_NOASYNC;
  info.lpVerb = L"open";
  info.lpFile = reinterpret_cast<const wchar_t*>(wide.c_str());
  info.nShow = SW_SHOWNORMAL;
  return ShellExecuteExW(&info) != FALSE;
}
