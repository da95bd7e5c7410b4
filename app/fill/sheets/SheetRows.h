// Gathers a sheet's cells, as both formats' readers find them, into the rows of a list: gaps
// filled with empty values, every row as wide as the widest, empty rows before the first value and
// after the last left out, so that a sheet's million repeated empty rows cost nothing.
#pragma once

#include <string>
#include <vector>

#include "app/fill/lists/RecordList.h"

enum class TCellKind { Text, NumberOrDate, Other };

class TSheetRows {
 public:
  // `place` starts the error of a sheet too big to be a list: «Файл «…», лист «…»».
  explicit TSheetRows(std::string place) : Place_(std::move(place)) {}
  // A value of the row being read, at its 0-based column; empty values need not be given.
  void Cell(long long column, std::string value, TCellKind kind);
  // Ends the row being read, which is the sheet's row `row` (from 1) and stands there `repeat`
  // times.
  void EndRow(long long row, long long repeat = 1);
  TListRows Finish(std::string howRead);

 private:
  std::string Place_;
  std::vector<std::pair<long long, std::string>> Current_;
  bool CurrentAllText_ = true;
  bool CurrentHasNumber_ = false;
  TListRows Rows_;
  std::size_t Width_ = 0;
  bool FirstAllText_ = false;
  bool LaterNumber_ = false;
};
