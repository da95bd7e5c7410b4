// The working directory from the system, named even when it has been deleted.
#include "platform/folders/WorkingFolder.h"

#include <cerrno>
#include <stdexcept>

#include "platform/text/SystemReason.h"
#include "platform/text/Utf16.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <linux/limits.h>
#include <unistd.h>
#endif

#ifndef _WIN32
namespace {

// The folder the process works in as the kernel still names it, without its " (deleted)" mark.
std::string WorkingDirectoryName() {
  std::string name(PATH_MAX, '\0');
  // readlink does not add a terminating NUL and returns the byte count, which the resize below
  // uses as the length.
  const ssize_t length = readlink("/proc/self/cwd", name.data(), name.size());
  if (length <= 0) return {};
  name.resize(static_cast<std::size_t>(length));
  const std::string deleted = " (deleted)";
  // The kernel appends " (deleted)" to the link once the folder is removed; stripping it leaves
  // the old path to show.
  if (name.ends_with(deleted)) name.resize(name.size() - deleted.size());
  return name;
}

// getcwd fails with ENOENT when the working folder was removed, which gets its own message; other
// errors carry ErrnoReason's text. Either message ends with the folder's name when /proc still
// gives one.
std::string WorkingDirectoryFailure(int error) {
  const std::string name = WorkingDirectoryName();
  const std::string where = name.empty() ? "" : ": " + name;
  switch (error) {
    case ENOENT:
      return "Рабочая папка программы удалена" + where;
    default:
      return "Не удалось определить рабочую папку программы (" + ErrnoReason(error) + ")" + where;
  }
}

}  // namespace
#endif

std::u16string CurrentDirectory() {
#ifdef _WIN32
  // Called with size 0, GetCurrentDirectoryW returns the needed size including the terminator; the
  // second call returns the length without it.
  std::wstring buffer(GetCurrentDirectoryW(0, nullptr), L'\0');
  const DWORD length = GetCurrentDirectoryW(static_cast<DWORD>(buffer.size()), buffer.data());
  if (length == 0)
    throw std::runtime_error("Не удалось определить рабочую папку программы (" + WindowsErrorReason(GetLastError()) +
                             ")");
  return std::u16string(buffer.begin(), buffer.begin() + length);
#else
  std::string buffer(256, '\0');
  // ERANGE means the buffer was too short, so the buffer doubles from 256 and the call repeats;
  // any other error throws.
  while (!getcwd(buffer.data(), buffer.size())) {
    if (errno != ERANGE) throw std::runtime_error(WorkingDirectoryFailure(errno));
    buffer.resize(buffer.size() * 2);
  }
  // getcwd NUL-terminates inside the buffer, so cutting at the first NUL drops the unused tail.
  buffer.resize(buffer.find('\0'));
  return ToUtf16(buffer);
#endif
}
