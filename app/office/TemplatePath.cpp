// The template path from the working directory and the article code.
#include "app/office/TemplatePath.h"

#include <cerrno>
#include <system_error>

#include "platform/automation/Utf16.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <unistd.h>
#endif

std::u16string CurrentDirectory() {
#ifdef _WIN32
  // With a zero size, GetCurrentDirectoryW returns the length the buffer needs, terminator
  // included. The second call returns the length without it, which trims the terminator off.
  std::wstring buffer(GetCurrentDirectoryW(0, nullptr), L'\0');
  const DWORD length = GetCurrentDirectoryW(static_cast<DWORD>(buffer.size()), buffer.data());
  if (length == 0) throw std::system_error(static_cast<int>(GetLastError()), std::system_category());
  return std::u16string(buffer.begin(), buffer.begin() + length);
#else
  std::string buffer(256, '\0');
  // While the buffer is too short, getcwd fails with ERANGE and the buffer doubles: 256, 512,
  // 1024, and so on. Any other error is thrown.
  while (!getcwd(buffer.data(), buffer.size())) {
    if (errno != ERANGE) throw std::system_error(errno, std::generic_category());
    buffer.resize(buffer.size() * 2);
  }
  // Cuts the string at the terminator that getcwd wrote.
  buffer.resize(buffer.find('\0'));
  return ToUtf16(buffer);
#endif
}

std::u16string TemplatePath(const std::u16string& directory, const std::string& articleCode) {
  return directory + PathSeparator + u"Shablons" + PathSeparator + ToUtf16(articleCode) + u".dot";
}
