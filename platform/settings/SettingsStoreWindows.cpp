// The corrections as string values under HKCU\Software\TavreloPrint\Print correction, one per
// printer, named after it; one value is written at once, so a reader never sees half of it.
#include <windows.h>

#include <stdexcept>

#include "app/printfit/CorrectionStore.h"

namespace {

const wchar_t* const SettingsKey = L"Software\\TavreloPrint\\Print correction";

std::wstring Wide(const std::string& text) {
  if (text.empty()) return {};
  const int size = MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
  std::wstring out(static_cast<std::size_t>(size), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), out.data(), size);
  return out;
}

}  // namespace

TPrintCorrection LoadCorrection(const std::string& printerKey) {
  wchar_t value[64] = {};
  DWORD size = sizeof value - sizeof(wchar_t);
  DWORD type = 0;
  if (RegGetValueW(HKEY_CURRENT_USER, SettingsKey, Wide(printerKey).c_str(), RRF_RT_ANY, &type, value, &size) !=
          ERROR_SUCCESS ||
      type != REG_SZ)
    return {};
  std::string text;
  for (const wchar_t* c = value; *c; ++c) {
    if (*c > 0x7f) return {};
    text += static_cast<char>(*c);
  }
  return ParseCorrectionText(text).value_or(TPrintCorrection{});
}

void SaveCorrection(const std::string& printerKey, const TPrintCorrection& correction) {
  HKEY key = nullptr;
  LSTATUS status = RegCreateKeyExW(HKEY_CURRENT_USER, SettingsKey, 0, nullptr, 0, KEY_SET_VALUE, nullptr, &key,
                                   nullptr);
  if (status == ERROR_SUCCESS) {
    const std::wstring text = Wide(CorrectionText(correction));
    status = RegSetValueExW(key, Wide(printerKey).c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()),
                            static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t)));
    RegCloseKey(key);
  }
  if (status != ERROR_SUCCESS)
    throw std::runtime_error("Не удалось сохранить поправку печати в реестре (системная ошибка " +
                             std::to_string(status) + ")");
}
