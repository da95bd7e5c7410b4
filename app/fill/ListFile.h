// A list file read from its path: its bytes once, then the rows of a text list or of one sheet of
// a spreadsheet, whichever the bytes hold.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include "app/fill/lists/RecordList.h"

// The file's name as the messages give it: its name alone, in UTF-8.
std::string ListFileName(const std::filesystem::path& path);

struct TListFile {
  std::string Name;
  std::string Bytes;
  // A spreadsheet's sheets, in the workbook's order; empty for a text list.
  std::vector<std::string> Sheets;
};

// Reads the file's bytes and, for a spreadsheet (a zip file), its sheets' names. A file that
// cannot be read throws TListError with the system's reason.
TListFile LoadListFile(const std::filesystem::path& path, const TListProgress& progress = {});

// The rows of a text list, or of the sheet `sheet` (from 0) of a spreadsheet. Throws TListError,
// or TListCancelled when `progress` says so.
TListRows ReadListRows(const TListFile& file, std::size_t sheet, const TListProgress& progress = {});

// Both at once, the first sheet of a spreadsheet; the reading is the first fifth of the progress.
TListRows ReadListFile(const std::filesystem::path& path, const TListProgress& progress = {});
