#include "app/fill/sheets/SheetRows.h"

#include <algorithm>

namespace {

// A hundred thousand records of two hundred columns; more is a sheet laid out as something else,
// or values at the sheet's far corner, which padding would make gigabytes.
constexpr long long kMaxSheetCells = 20'000'000;

}  // namespace

void TSheetRows::Cell(long long column, std::string value, TCellKind kind) {
  if (value.empty()) return;
  if (kind != TCellKind::Text) CurrentAllText_ = false;
  if (kind == TCellKind::NumberOrDate) CurrentHasNumber_ = true;
  Current_.emplace_back(column, std::move(value));
}

void TSheetRows::EndRow(long long row, long long repeat) {
  if (Current_.empty()) return;
  std::vector<std::string> values;
  for (auto& [column, value] : Current_) {
    if (static_cast<std::size_t>(column) >= values.size()) values.resize(static_cast<std::size_t>(column) + 1);
    values[static_cast<std::size_t>(column)] = std::move(value);
  }
  Width_ = std::max(Width_, values.size());
  const long long gap = Rows_.Rows.empty() ? 0 : row - Rows_.Lines.back() - 1;
  if ((static_cast<long long>(Rows_.Rows.size()) + gap + repeat) * static_cast<long long>(Width_) > kMaxSheetCells)
    throw TListError(Place_ + ": лист слишком велик для списка, в нём больше 20 000 000 ячеек");
  if (Rows_.Rows.empty()) {
    FirstAllText_ = CurrentAllText_;
  } else {
    LaterNumber_ = LaterNumber_ || CurrentHasNumber_;
    // The empty rows between two that hold values stay, as the sheet has them.
    for (long long empty = Rows_.Lines.back() + 1; empty < row; ++empty) {
      Rows_.Rows.emplace_back();
      Rows_.Lines.push_back(static_cast<long>(empty));
    }
  }
  for (long long copy = 0; copy < repeat; ++copy) {
    Rows_.Rows.push_back(copy + 1 < repeat ? values : std::move(values));
    Rows_.Lines.push_back(static_cast<long>(row + copy));
  }
  Current_.clear();
  CurrentAllText_ = true;
  CurrentHasNumber_ = false;
}

TListRows TSheetRows::Finish(std::string howRead) {
  for (auto& row : Rows_.Rows) row.resize(Width_);
  // The first row names the columns when it is all text and a later one holds a number or a date,
  // as a list of goods with its codes, prices or dates under a header does.
  Rows_.FirstRowNamesColumns = FirstAllText_ && LaterNumber_;
  Rows_.HowRead = std::move(howRead);
  return std::move(Rows_);
}
