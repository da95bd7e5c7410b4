// The sheets of an ODS spreadsheet: the tables of its content.xml, one streamed into rows, the
// repeated rows and columns expanded only up to the last value.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "app/fill/lists/RecordList.h"

class TZipEntries;

// Whether the archive's mimetype entry says it is a spreadsheet (or its template).
bool IsOds(TZipEntries& zip);
std::vector<std::string> OdsSheetNames(TZipEntries& zip);
TListRows ReadOdsRows(TZipEntries& zip, std::size_t sheetIndex, const TListProgress& progress);
