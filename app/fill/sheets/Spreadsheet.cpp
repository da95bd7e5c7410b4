/*
 * Takes a spreadsheet's bytes, checks that they start like a zip archive, opens it and passes it
 * to the ODS or XLSX reader according to what the archive holds. ODS is tested first by its
 * mimetype entry, then XLSX by its workbook part; any other archive is an error naming the file.
 */
#include "app/fill/sheets/Spreadsheet.h"

#include "app/fill/sheets/OdsReader.h"
#include "app/fill/sheets/XlsxReader.h"
#include "app/fill/sheets/ZipEntries.h"

namespace {

enum class TFormat { Xlsx, Ods };

TFormat FormatOf(TZipEntries& zip) {
  if (IsOds(zip)) return TFormat::Ods;
  if (IsXlsx(zip)) return TFormat::Xlsx;
  throw TListError("Файл «" + zip.FileName() + "»: это архив, но не таблица XLSX или ODS");
}

// Every zip starts with a local file header, or with the end record when it is empty.
void CheckZip(std::string_view bytes, const std::string& fileName) {
  if (bytes.empty()) throw TListError("Файл «" + fileName + "» пуст");
  // Both a local file header and the end record begin with these two bytes; anything else is not
  // an archive.
  if (bytes.substr(0, 2) != "PK")
    throw TListError("Файл «" + fileName + "»: это не таблица XLSX или ODS");
}

}  // namespace

std::vector<std::string> SpreadsheetSheetNames(std::string_view bytes, const std::string& fileName) {
  CheckZip(bytes, fileName);
  TZipEntries zip(bytes, fileName);
  const auto names = FormatOf(zip) == TFormat::Ods ? OdsSheetNames(zip) : XlsxSheetNames(zip);
  // A workbook that lists no sheets is an error here, not an empty choice.
  if (names.empty()) throw TListError("Файл «" + fileName + "»: в таблице нет листов");
  return names;
}

TListRows ReadSpreadsheetRows(std::string_view bytes, std::size_t sheetIndex, const std::string& fileName,
                              const TListProgress& progress) {
  CheckZip(bytes, fileName);
  TZipEntries zip(bytes, fileName);
  // The format is found again on each call; nothing is kept between listing names and reading
  // rows.
  return FormatOf(zip) == TFormat::Ods ? ReadOdsRows(zip, sheetIndex, progress)
                                              : ReadXlsxRows(zip, sheetIndex, progress);
}
