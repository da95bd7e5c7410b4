/*
 * Turns a reader's rows into records with named columns, and guesses whether the first row is a
 * header. `RecordsFrom` first fixes the column list, either from the first row or from the widest
 * filled row. It then cuts or pads each later row to that width and keeps each row's file line for
 * messages. `FirstRowNamesColumnsGuess` looks only at raw rows, so its answer can be worked out
 * before any records exist.
 */
#include "app/fill/lists/RecordList.h"

#include <algorithm>
#include <set>

namespace {

// Numbers, dates, codes and phone numbers: digits with signs, separators and spaces only.
bool LooksLikeNumber(const std::string& value) {
  const bool onlyNumberCharacters =
      value.find_first_not_of("0123456789+-.,/:() ") == std::string::npos;
  // Text made only of separators, such as «--», has no digit, so it is not a number; an empty
  // string isn't either.
  return onlyNumberCharacters && value.find_first_of("0123456789") != std::string::npos;
}

std::string ColumnName(std::size_t index) { return "Столбец " + std::to_string(index + 1); }

// The length without the empty values at the end.
std::size_t FilledLength(const std::vector<std::string>& row) {
  std::size_t length = row.size();
  while (length > 0 && row[length - 1].empty()) --length;
  return length;
}

}  // namespace

std::string FileLinePlace(const std::string& fileName, long line) {
  return "Файл «" + fileName + "», строка " + std::to_string(line);
}

bool FirstRowNamesColumnsGuess(const std::vector<std::vector<std::string>>& rows) {
  if (rows.size() < 2) return false;
  const std::vector<std::string>& first = rows.front();
  std::set<std::string> seen;
  for (const std::string& name : first) {
    // insert's second is false for a name already seen, so «Имя;Имя» is not taken for a header.
    if (name.empty() || LooksLikeNumber(name) || !seen.insert(name).second) return false;
  }
  for (std::size_t row = 1; row < rows.size(); ++row) {
    // Only columns that both rows have are compared. A name that reappears below in its own
    // column, such as «Да» over «Да», marks the first row as data too.
    for (std::size_t column = 0; column < std::min(first.size(), rows[row].size()); ++column) {
      if (rows[row][column] == first[column]) return false;
    }
  }
  return true;
}

TRecordList RecordsFrom(const TListRows& rows, bool firstRowNamesColumns, const std::string& fileName) {
  TRecordList list;
  std::size_t firstRecord = 0;
  if (firstRowNamesColumns && !rows.Rows.empty()) {
    const std::vector<std::string>& names = rows.Rows.front();
    // With names, the width is the first row's whole length, empty trailing names included; each
    // empty name gets «Столбец N» for its position.
    for (std::size_t i = 0; i < names.size(); ++i) list.Columns.push_back(names[i].empty() ? ColumnName(i) : names[i]);
    firstRecord = 1;
  } else {
    std::size_t width = 0;
    // Trailing empty values do not widen the list: the rows «a;b;;» and «c» give two columns, not
    // four.
    for (const auto& row : rows.Rows) width = std::max(width, FilledLength(row));
    for (std::size_t i = 0; i < width; ++i) list.Columns.push_back(ColumnName(i));
  }
  const std::size_t width = list.Columns.size();
  // When names come from the first row, Rows is not empty here, so this subtraction cannot wrap.
  list.Records.reserve(rows.Rows.size() - firstRecord);
  list.Lines.reserve(rows.Rows.size() - firstRecord);
  for (std::size_t i = firstRecord; i < rows.Rows.size(); ++i) {
    const std::vector<std::string>& row = rows.Rows[i];
    // Falls back to the row's 1-based index when the reader gave fewer line numbers than rows.
    const long line = i < rows.Lines.size() ? rows.Lines[i] : static_cast<long>(i + 1);
    const std::size_t length = FilledLength(row);
    // Only filled values past the width are an error. With two columns, «a;b;;» passes and «a;b;c»
    // throws, naming its line.
    if (length > width) {
      throw TListError(FileLinePlace(fileName, line) + ": значений больше, чем столбцов (" + std::to_string(length) + " вместо " +
                       std::to_string(width) + ")");
    }
    // Copies at most width values and then pads with empty strings, so each record has exactly
    // Columns.size() values.
    std::vector<std::string> record(row.begin(), row.begin() + static_cast<std::ptrdiff_t>(std::min(row.size(), width)));
    record.resize(width);
    list.Records.push_back(std::move(record));
    list.Lines.push_back(line);
  }
  return list;
}
