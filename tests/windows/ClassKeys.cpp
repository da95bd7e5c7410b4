// Writes and removes the class keys under HKEY_LOCAL_MACHINE\Software\Classes.
#include "tests/windows/ClassKeys.h"

#include <stdexcept>

namespace {

// Creates the key under HKEY_LOCAL_MACHINE, along with any missing parents, or opens it if it
// already exists. It then writes the key's unnamed default value as REG_SZ. The size includes the
// terminating null, so "ab" is written as 6 bytes. A create failure throws, which stops the
// constructor.
void SetDefaultValue(const std::wstring& key, const std::wstring& value) {
  HKEY handle;
  if (RegCreateKeyExW(HKEY_LOCAL_MACHINE, key.c_str(), 0, nullptr, 0, KEY_WRITE, nullptr, &handle, nullptr) != ERROR_SUCCESS)
    throw std::runtime_error("cannot create a class key");
  RegSetValueExW(handle, nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                 static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t)));
  RegCloseKey(handle);
}

// 64 characters is enough for the braced text form of a GUID and its terminator.
std::wstring ClassIdText(const CLSID& classId) {
  wchar_t text[64];
  StringFromGUID2(classId, text, 64);
  return text;
}

}  // namespace

// Maps the ProgID to the class and the class's default value back to the ProgID. LocalServer32 is
// written only when a command is given.
TClassKeys::TClassKeys(std::wstring progId, const CLSID& classId, const std::wstring& localServerCommand)
    : FProgIdKey(L"Software\\Classes\\" + progId), FClassKey(L"Software\\Classes\\CLSID\\" + ClassIdText(classId)) {
  SetDefaultValue(FProgIdKey + L"\\CLSID", ClassIdText(classId));
  SetDefaultValue(FClassKey, progId);
  if (!localServerCommand.empty()) SetDefaultValue(FClassKey + L"\\LocalServer32", localServerCommand);
}

// RegDeleteTreeW empties a key but leaves the key itself, so RegDeleteKeyW follows to remove it;
// results are ignored.
TClassKeys::~TClassKeys() {
  RegDeleteTreeW(HKEY_LOCAL_MACHINE, FProgIdKey.c_str());
  RegDeleteKeyW(HKEY_LOCAL_MACHINE, FProgIdKey.c_str());
  RegDeleteTreeW(HKEY_LOCAL_MACHINE, FClassKey.c_str());
  RegDeleteKeyW(HKEY_LOCAL_MACHINE, FClassKey.c_str());
}
