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
