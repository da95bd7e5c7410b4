// The fill's summary line with its numbers' Russian plural forms.
#include "app/fill/FillSummary.h"

// A last two digits of 11 to 14 take the many form first (111 этикеток). After that a last digit
// of 1 takes one (21 запись), 2 to 4 take few, and the rest, 0 included, take many.
std::string RussianCount(long long number, std::string_view one, std::string_view few, std::string_view many) {
  const long long lastTwo = number % 100, last = number % 10;
  const std::string_view noun =
      lastTwo >= 11 && lastTwo <= 14 ? many : last == 1 ? one : last >= 2 && last <= 4 ? few : many;
  return std::to_string(number) + " " + std::string(noun);
}

namespace {

// Labels come first, then sheets, then the start label: «306 этикеток, 15 листов, с этикетки № 5».
std::string Result(const TFillPlan& plan) {
  return RussianCount(plan.Labels(), "этикетка", "этикетки", "этикеток") + ", " +
         RussianCount(plan.Sheets(), "лист", "листа", "листов") + ", с этикетки № " +
         std::to_string(plan.StartLabel());
}

std::string Records(std::size_t records) {
  return RussianCount(static_cast<long long>(records), "запись", "записи", "записей");
}

}  // namespace

// The copies noun follows its count too: 2 gives «2 копии».
std::string FillSummary(const TFillPlan& plan, std::size_t records, int copies) {
  return Records(records) + " × " + RussianCount(copies, "копия", "копии", "копий") + " = " + Result(plan);
}

std::string FillSummary(const TFillPlan& plan, std::size_t records, std::string_view copiesColumn) {
  return Records(records) + ", копии из столбца «" + std::string(copiesColumn) + "» = " + Result(plan);
}

std::string FillSummary(const TFillPlan& plan) { return Result(plan); }
