// The sheets of an XLSX workbook: the workbook and its relations, the shared strings, the styles
// that make a number a date, and one worksheet streamed into rows.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "app/fill/lists/RecordList.h"

class TZipEntries;

// Whether the archive's main document is a workbook.
bool IsXlsx(TZipEntries& zip);
std::vector<std::string> XlsxSheetNames(TZipEntries& zip);
TListRows ReadXlsxRows(TZipEntries& zip, std::size_t sheetIndex, const TListProgress& progress);
