// A spreadsheet file, XLSX or ODS, read from its bytes into the rows of a list; which of the two
// it is comes from the archive's content, not from the file's name. `fileName` is the name the
// errors give the file («Файл «список.xlsx»: архив повреждён»).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "app/fill/lists/RecordList.h"

// The sheets' names, in the workbook's order. Throws TListError.
std::vector<std::string> SpreadsheetSheetNames(std::string_view bytes, const std::string& fileName);

// The rows of the sheet `sheetIndex` (from 0) as the spreadsheet shows its values: numbers in the
// general format with a decimal comma, dates as ДД.ММ.ГГГГ, merged and empty cells empty; HowRead
// is «лист «<name>»». Throws TListError, or TListCancelled when `progress` says so.
TListRows ReadSpreadsheetRows(std::string_view bytes, std::size_t sheetIndex, const std::string& fileName,
                              const TListProgress& progress = {});
