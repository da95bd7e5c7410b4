// A list of records read from a data file, the source of the labels' texts: every value is UTF-8
// text as the file shows it. Readers give the rows as the file holds them; the user then says
// whether the first row names the columns, and `RecordsFrom` makes the records.
#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

// The rows of a file, before the first is taken for the columns' names or not.
struct TListRows {
  std::vector<std::vector<std::string>> Rows;
  // For each row, where it starts in the file, from 1: the text line or the sheet's row.
  std::vector<long> Lines;
  // The reader's guess, which the user may change.
  bool FirstRowNamesColumns = false;
  // How the file was read, for the line under its path: «кодировка Windows-1251, разделитель «;»»
  // for text, «лист «Лист1»» for a spreadsheet.
  std::string HowRead;
};

struct TRecordList {
  std::vector<std::string> Columns;
  // Each exactly as many values as Columns.
  std::vector<std::vector<std::string>> Records;
  // Where each record starts in the file, from 1.
  std::vector<long> Lines;
};

// A file that cannot be read as a list; what() is one Russian line that names the file and the
// place (line, sheet, cell) where the reading stopped.
class TListError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The reading was cancelled through its progress.
class TListCancelled : public std::exception {
 public:
  const char* what() const noexcept override { return "reading cancelled"; }
};

// Told now and then how far the reading is, from 0 to 1; returning false cancels it, and the
// reader then throws TListCancelled.
using TListProgress = std::function<bool(double done)>;

// «Файл «список.csv», строка 17», the beginning of a message about that line.
std::string FileLinePlace(const std::string& fileName, long line);

// Whether the first of these rows looks like the columns' names: each of its cells is filled,
// none repeats another, none looks like a number (or a date, a code, a phone number), and none of
// them is seen again in its column among the rows below. There must be rows below: a file of one
// row is one record.
bool FirstRowNamesColumnsGuess(const std::vector<std::vector<std::string>>& rows);

// The records of these rows. The columns are named by the first row, an empty name being
// «Столбец N», or, without names, «Столбец 1», «Столбец 2» … as many as the widest row has. A row
// shorter than the columns is padded with empty values; one longer throws TListError naming its
// line in `fileName`, unless what it has beyond them is empty.
TRecordList RecordsFrom(const TListRows& rows, bool firstRowNamesColumns, const std::string& fileName);
