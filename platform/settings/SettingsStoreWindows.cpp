// A section as the string values under HKCU\Software\TavreloPrint\<key>, one per name; one value
// is written at once, so a reader never sees half of it. Values of another type are left alone.
#include <windows.h>

#include <stdexcept>

#include "platform/settings/SettingsStore.h"
#include "platform/text/SystemReason.h"
#include "platform/text/Utf16.h"

namespace {

// Each UTF-16 unit from ToUtf16 is copied into one wchar_t, which holds it unchanged because
// wchar_t is 16 bits on Windows.
std::wstring Wide(const std::string& text) {
  const std::u16string wide = ToUtf16(text);
  return std::wstring(wide.begin(), wide.end());
}

// The path is relative to HKEY_CURRENT_USER, and the reader and the writer both build it here, so
// they always meet on the same subkey.
std::wstring KeyPath(const TSettingsSection& section) { return L"Software\\TavreloPrint\\" + Wide(section.RegistryKey); }

// Used only for the problem text; a type not listed here shows as its number.
std::string TypeName(DWORD type) {
  switch (type) {
    case REG_EXPAND_SZ: return "REG_EXPAND_SZ";
    case REG_MULTI_SZ: return "REG_MULTI_SZ";
    case REG_BINARY: return "REG_BINARY";
    case REG_DWORD: return "REG_DWORD";
    case REG_QWORD: return "REG_QWORD";
    case REG_NONE: return "REG_NONE";
    default: return std::to_string(type);
  }
}

}  // namespace

// Two calls: the first asks for type and size only, so a value of another type is refused before
// any data is read, and the second reads the string itself.
TStoredSetting ReadSetting(const TSettingsSection& section, const std::string& name) {
  TStoredSetting setting;
  const std::wstring key = KeyPath(section);
  const std::wstring valueName = Wide(name);
  const std::string where = "HKCU\\Software\\TavreloPrint\\" + std::string(section.RegistryKey) + "\\" + name;
  auto unreadable = [&](const std::string& problem) {
    setting.State = TStoredSetting::TState::Unreadable;
    setting.Problem = "значение реестра " + where + " " + problem;
    return setting;
  };
  DWORD type = 0;
  DWORD size = 0;
  // RRF_RT_ANY lets any type through so it can be named; RRF_NOEXPAND keeps a REG_EXPAND_SZ value
  // unexpanded, so it comes back as its own type and is refused.
  LSTATUS status = RegGetValueW(HKEY_CURRENT_USER, key.c_str(), valueName.c_str(), RRF_RT_ANY | RRF_NOEXPAND,
                                &type, nullptr, &size);
  // A missing key or value is no error: the setting comes back as constructed, with no Problem.
  if (status == ERROR_FILE_NOT_FOUND || status == ERROR_PATH_NOT_FOUND) return setting;
  if (status != ERROR_SUCCESS) return unreadable("не читается: " + WindowsErrorReason(static_cast<unsigned long>(status)));
  if (type != REG_SZ) return unreadable("имеет тип " + TypeName(type) + ", а не строку (REG_SZ)");
  // size is in bytes; one unit more leaves room for a terminator, e.g. 10 bytes give 6 units, all
  // NUL to start with.
  std::wstring text(size / sizeof(wchar_t) + 1, L'\0');
  size = static_cast<DWORD>(text.size() * sizeof(wchar_t));
  // Only REG_SZ is accepted this time, so a value changed to another type between the two calls
  // fails here and is reported unreadable.
  status = RegGetValueW(HKEY_CURRENT_USER, key.c_str(), valueName.c_str(), RRF_RT_REG_SZ, nullptr, text.data(), &size);
  if (status != ERROR_SUCCESS) return unreadable("не читается: " + WindowsErrorReason(static_cast<unsigned long>(status)));
  // The first NUL ends the string, which drops the terminator and anything after an embedded NUL.
  text.resize(text.find(L'\0'));
  setting.State = TStoredSetting::TState::Present;
  setting.Text = ToUtf8(std::u16string(text.begin(), text.end()));
  return setting;
}

// Creates the key when it is missing, opened only to set values; the whole string goes in one
// RegSetValueExW call, and a failure of either step throws std::runtime_error naming
// section.Subject.
void WriteSetting(const TSettingsSection& section, const std::string& name, const std::string& value) {
  HKEY key = nullptr;
  LSTATUS status = RegCreateKeyExW(HKEY_CURRENT_USER, KeyPath(section).c_str(), 0, nullptr, 0, KEY_SET_VALUE, nullptr,
                                   &key, nullptr);
  if (status == ERROR_SUCCESS) {
    const std::wstring text = Wide(value);
    status = RegSetValueExW(key, Wide(name).c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()),
                            static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t)));
    // Closed before the status check, so the throw below leaves no open handle.
    RegCloseKey(key);
  }
  if (status != ERROR_SUCCESS)
    throw std::runtime_error(std::string("Не удалось сохранить ") + section.Subject + " в реестре: " +
                             WindowsErrorReason(static_cast<unsigned long>(status)));
}
