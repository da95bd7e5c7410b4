// The per-user folders the program keeps its files in, each with the program's own folder
// ("TavreloPrint") below it left to the caller.
#pragma once

#include <filesystem>

// Settings: $XDG_CONFIG_HOME, else ~/.config on Linux; %APPDATA% on Windows.
std::filesystem::path UserConfigFolder();
// Files the program can make again: $XDG_CACHE_HOME, else ~/.cache on Linux; %LOCALAPPDATA% on
// Windows.
std::filesystem::path UserCacheFolder();
// Each is empty when the system names no such folder: an XDG variable that is not an absolute
// path counts as unset, and a home folder must be absolute too.
