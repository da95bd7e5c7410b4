// Lists saved as delimited text (CSV, TXT, TSV): fields separated by «;», «,» or a tab, quoted
// as in RFC 4180 (doubled quotes, line breaks inside quotes), lines ended by CRLF, LF or CR.
#pragma once

#include <string>
#include <string_view>

#include "app/fill/lists/RecordList.h"

// The rows of the file whose bytes these are; `fileName` is what the messages call it. Rows with
// no value at all (empty lines, «;;;») are left out: they would only be empty labels. A quote
// never closed, a lone UTF-16 surrogate or binary data throw TListError naming the line.
TListRows ReadDelimitedText(std::string_view bytes, const std::string& fileName,
                            const TListProgress& progress = {});
