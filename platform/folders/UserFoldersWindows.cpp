// The roaming and the local application data folders, as the environment names them.
#include "platform/folders/UserFolders.h"

#include <cstdlib>

namespace {

std::filesystem::path Folder(const wchar_t* variable) {
  const wchar_t* folder = _wgetenv(variable);
  if (!folder || !*folder) return {};
  std::filesystem::path path(folder);
  return path.is_absolute() ? path : std::filesystem::path();
}

}  // namespace

std::filesystem::path UserConfigFolder() { return Folder(L"APPDATA"); }
std::filesystem::path UserCacheFolder() { return Folder(L"LOCALAPPDATA"); }
