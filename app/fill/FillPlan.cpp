// The fill's arithmetic: labels, sheets and which record each label holds.
#include "app/fill/FillPlan.h"

#include <algorithm>
#include <stdexcept>

#include "app/fill/FillError.h"
#include "platform/text/Trimmed.h"

namespace {

// Copies must lie in 1 to MaxCopies; this throws std::invalid_argument, where CopiesFromColumn
// reports the same fault in the data as TFillError.
void CheckCopies(int copies) {
  if (copies < 1 || copies > MaxCopies) throw std::invalid_argument("copies out of range");
}

}  // namespace

std::vector<int> CopiesFromColumn(const TRecordList& list, std::size_t column) {
  std::vector<int> copies;
  copies.reserve(list.Records.size());
  const std::string& name = list.Columns.at(column);
  for (std::size_t i = 0; i < list.Records.size(); ++i) {
    const std::string_view value = TrimmedWhitespace(list.Records[i][column]);
    const std::string where = "Запись " + std::to_string(i + 1) + ": в столбце «" + name + "» ";
    if (value.empty()) throw TFillError(where + "пусто, а нужно число копий");
    if (!std::all_of(value.begin(), value.end(), [](char c) { return c >= '0' && c <= '9'; }))
      throw TFillError(where + "не число");
    // Leading zeros are dropped before the range test: «007» gives «7». «000» has no other digit,
    // so npos is clamped to the size and the empty rest is rejected as 0.
    const std::string_view digits = value.substr(std::min(value.find_first_not_of('0'), value.size()));
    // Testing the length first keeps stoi from overflowing on a long run of digits.
    if (digits.empty() || digits.size() > 3 || std::stoi(std::string(digits)) > MaxCopies)
      throw TFillError(where + "число копий не от 1 до " + std::to_string(MaxCopies));
    copies.push_back(std::stoi(std::string(digits)));
  }
  return copies;
}

TFillPlan::TFillPlan(int labelsPerSheet, int startLabel) : PerSheet(labelsPerSheet), Start(startLabel) {
  if (labelsPerSheet < 1 || startLabel < 1 || startLabel > labelsPerSheet)
    throw std::invalid_argument("start label outside the sheet");
}

TFillPlan TFillPlan::SameText(int labelsPerSheet, int startLabel, std::optional<long long> count) {
  TFillPlan plan(labelsPerSheet, startLabel);
  // By default the fill runs to the end of the first sheet: 10 labels a sheet, starting at label
  // 4, gives 7.
  plan.Total = count.value_or(labelsPerSheet - startLabel + 1);
  if (plan.Total < 1) throw std::invalid_argument("no labels");
  return plan;
}

TFillPlan TFillPlan::Records(int labelsPerSheet, int startLabel, std::size_t records, int copies) {
  CheckCopies(copies);
  if (records == 0) throw TFillError("В данных нет ни одной записи");
  TFillPlan plan(labelsPerSheet, startLabel);
  plan.WithRecords = true;
  plan.FixedCopies = copies;
  // Ends stays empty, so RecordOn divides by FixedCopies.
  plan.Total = static_cast<long long>(records) * copies;
  return plan;
}

TFillPlan TFillPlan::Records(int labelsPerSheet, int startLabel, const std::vector<int>& copies) {
  if (copies.empty()) throw TFillError("В данных нет ни одной записи");
  TFillPlan plan(labelsPerSheet, startLabel);
  plan.WithRecords = true;
  plan.Ends.reserve(copies.size());
  // Ends holds running totals: copies {2, 3, 1} give Ends {2, 5, 6} and Total 6.
  for (int count : copies) {
    CheckCopies(count);
    plan.Total += count;
    plan.Ends.push_back(plan.Total);
  }
  return plan;
}

// This is the ceiling of the skipped and filled labels over a sheet: 21 a sheet, start 5 and 306
// labels give (4 + 306 + 20) / 21 = 15.
int TFillPlan::Sheets() const { return static_cast<int>((Start - 1 + Total + PerSheet - 1) / PerSheet); }

// In the same example (4 + 306) % 21 = 16, so the next free label is 17. A remainder of 0 means
// the last sheet is full, which gives 1.
int TFillPlan::NextFreeLabel() const { return static_cast<int>((Start - 1 + Total) % PerSheet) + 1; }

std::optional<std::size_t> TFillPlan::RecordOn(int sheet, int label) const {
  // This is the label's 0-based position among the filled labels: sheet 0, label 5 and start 5
  // give 0.
  const long long filled = static_cast<long long>(sheet) * PerSheet + label - Start;
  if (label < 1 || label > PerSheet || filled < 0 || filled >= Total) return std::nullopt;
  if (!WithRecords) return 0;
  if (Ends.empty()) return static_cast<std::size_t>(filled / FixedCopies);
  // The record is found by the first end above the position: Ends {2, 5, 6} put position 2 on
  // record 1.
  return static_cast<std::size_t>(std::upper_bound(Ends.begin(), Ends.end(), filled) - Ends.begin());
}
