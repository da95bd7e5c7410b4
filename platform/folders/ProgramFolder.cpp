// The executable's folder: /proc/self/exe on Linux, the module's file name on Windows.
#include "platform/folders/ProgramFolder.h"

#ifdef _WIN32
#include <windows.h>

#include <string>
#endif

std::filesystem::path ExecutableFolder() {
#ifdef _WIN32
  std::wstring name(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = GetModuleFileNameW(nullptr, name.data(), static_cast<DWORD>(name.size()));
    if (length == 0) return {};
    // GetModuleFileNameW returns the full buffer size when it truncates, so a length equal to the
    // size doubles the buffer and retries; a length of 0 means failure.
    if (length < name.size()) {
      name.resize(length);
      break;
    }
    name.resize(name.size() * 2);
  }
  const std::filesystem::path executable(name);
#else
  std::error_code error;
  // /proc/self/exe is a link to the running executable; if it cannot be read, the folder is empty.
  const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return {};
#endif
  return executable.parent_path();
}
