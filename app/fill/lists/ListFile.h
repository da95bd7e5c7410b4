// A list file read from its path.
#pragma once

#include <filesystem>
#include <string>

#include "app/fill/lists/RecordList.h"

// The file's name as the messages give it: its name alone, in UTF-8.
std::string ListFileName(const std::filesystem::path& path);

// Reads the file's bytes, once, and its rows from them. A file that cannot be read throws
// TListError with the system's reason; a spreadsheet (a zip file) is not read here yet.
TListRows ReadListFile(const std::filesystem::path& path, const TListProgress& progress = {});
