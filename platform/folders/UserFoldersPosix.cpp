// The XDG folders, and the home folder they fall back on.
#include "platform/folders/UserFolders.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

namespace {

// $HOME, else the password database's entry.
std::filesystem::path HomeFolder() {
  const char* home = std::getenv("HOME");
  if (!home || home[0] != '/') {
    const passwd* user = getpwuid(getuid());
    home = user ? user->pw_dir : nullptr;
  }
  if (!home || home[0] != '/') return {};
  return home;
}

std::filesystem::path XdgFolder(const char* variable, const char* underHome) {
  if (const char* folder = std::getenv(variable); folder && folder[0] == '/') return folder;
  const std::filesystem::path home = HomeFolder();
  return home.empty() ? home : home / underHome;
}

}  // namespace

std::filesystem::path UserConfigFolder() { return XdgFolder("XDG_CONFIG_HOME", ".config"); }
std::filesystem::path UserCacheFolder() { return XdgFolder("XDG_CACHE_HOME", ".cache"); }
