/*
 * Checks the label layout plan: which record's copy lands on each label of each sheet, how many
 * labels and sheets a fill takes, and which label the next fill starts from. Copies come either as
 * one count for every record or per record from a column. It also checks that out-of-range starts
 * and counts are refused, and how a copies column's text becomes numbers or messages that name the
 * record.
 */
#include "app/fill/FillPlan.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>

#include "app/fill/FillError.h"

namespace {

using TLabel = std::optional<std::size_t>;
constexpr std::nullopt_t Empty = std::nullopt;

// One expected lookup, with sheets counted from 0 and labels from 1; an empty Record means the
// label stays blank.
struct TOnLabel {
  int Sheet, Label;
  TLabel Record;
};

struct TPlanCase {
  const char* Name;
  TFillPlan Plan;
  long long Labels;
  int Sheets;
  // The label a following fill starts at; it wraps to 1 when the last sheet is used up to its end,
  // as in the full-sheet case.
  int NextFree;
  std::vector<TOnLabel> On;
};

TEST(FillPlanTest, LabelsSheetsAndRecords) {
  // Worked case: 153 records twice is 306 labels. Sheet 0 holds labels 5 to 21, 17 of them,
  // leaving 289 = 13 × 21 + 16. That gives 15 sheets and next free label 17, and label 21 of sheet
  // 0 is the 17th copy, record 8.
  const TPlanCase cases[] = {
      {"copies side by side after the start", TFillPlan::Records(21, 5, 3, 2), 6, 1, 11,
       {{0, 1, Empty}, {0, 4, Empty}, {0, 5, 0}, {0, 6, 0}, {0, 7, 1}, {0, 8, 1}, {0, 9, 2}, {0, 10, 2},
        {0, 11, Empty}, {0, 21, Empty}, {1, 1, Empty}}},
      {"a record's copies across the sheet's end", TFillPlan::Records(21, 20, 2, 2), 4, 2, 3,
       {{0, 19, Empty}, {0, 20, 0}, {0, 21, 0}, {1, 1, 1}, {1, 2, 1}, {1, 3, Empty}}},
      {"a full sheet: the next fill starts a new one", TFillPlan::Records(21, 1, 21, 1), 21, 1, 1,
       {{0, 1, 0}, {0, 21, 20}, {1, 1, Empty}}},
      {"the last label alone", TFillPlan::Records(21, 21, 1, 1), 1, 1, 1, {{0, 20, Empty}, {0, 21, 0}}},
      {"the example: 153 records twice from label 5", TFillPlan::Records(21, 5, 153, 2), 306, 15, 17,
       {{0, 5, 0}, {0, 6, 0}, {0, 21, 8}, {1, 1, 8}, {1, 2, 9}, {14, 16, 152}, {14, 17, Empty}}},
      {"copies from a column", TFillPlan::Records(10, 9, std::vector<int>{3, 1, 2}), 6, 2, 5,
       {{0, 8, Empty}, {0, 9, 0}, {0, 10, 0}, {1, 1, 0}, {1, 2, 1}, {1, 3, 2}, {1, 4, 2}, {1, 5, Empty}}},
      {"999 copies of one record", TFillPlan::Records(14, 1, std::vector<int>{999}), 999, 72, 6,
       {{71, 5, 0}, {71, 6, Empty}}},
      {"no data: the rest of the sheet", TFillPlan::SameText(21, 5), 17, 1, 1,
       {{0, 4, Empty}, {0, 5, 0}, {0, 21, 0}, {1, 1, Empty}}},
      {"no data: a count past the sheet", TFillPlan::SameText(21, 5, 30), 30, 2, 14,
       {{0, 5, 0}, {1, 13, 0}, {1, 14, Empty}}},
      {"one label per sheet", TFillPlan::Records(1, 1, 3, 2), 6, 6, 1, {{5, 1, 2}, {6, 1, Empty}}},
  };
  for (const TPlanCase& c : cases) {
    SCOPED_TRACE(c.Name);
    EXPECT_EQ(c.Plan.Labels(), c.Labels);
    EXPECT_EQ(c.Plan.Sheets(), c.Sheets);
    EXPECT_EQ(c.Plan.NextFreeLabel(), c.NextFree);
    for (const TOnLabel& on : c.On)
      EXPECT_EQ(c.Plan.RecordOn(on.Sheet, on.Label), on.Record) << "sheet " << on.Sheet << " label " << on.Label;
  }
}

// The copies sum to 19 labels starting at label 6 of 8-label sheets (3 + 8 + 8), so the walk spans
// exactly the plan's 3 sheets.
TEST(FillPlanTest, EveryFilledLabelInOrder) {
  // Walking the labels in order meets every record's copies once each, in the records' order.
  const std::vector<int> copies = {2, 1, 5, 3, 1, 7};
  const TFillPlan plan = TFillPlan::Records(8, 6, copies);
  std::vector<std::size_t> seen;
  for (int sheet = 0; sheet < plan.Sheets(); ++sheet)
    for (int label = 1; label <= 8; ++label)
      if (const TLabel record = plan.RecordOn(sheet, label)) seen.push_back(*record);
  std::vector<std::size_t> expected;
  for (std::size_t i = 0; i < copies.size(); ++i) expected.insert(expected.end(), copies[i], i);
  EXPECT_EQ(seen, expected);
}

// Start labels outside 1..21 and copy counts outside 1..999 are argument errors; having no records
// at all is a TFillError, the type CopiesFromColumn throws.
TEST(FillPlanTest, OutOfRangeChoicesAreRefused) {
  EXPECT_THROW(TFillPlan::Records(21, 0, 3, 1), std::invalid_argument);
  EXPECT_THROW(TFillPlan::Records(21, 22, 3, 1), std::invalid_argument);
  EXPECT_THROW(TFillPlan::Records(21, 1, 3, 0), std::invalid_argument);
  EXPECT_THROW(TFillPlan::Records(21, 1, 3, 1000), std::invalid_argument);
  EXPECT_THROW(TFillPlan::Records(21, 1, std::vector<int>{1, 0}), std::invalid_argument);
  EXPECT_THROW(TFillPlan::SameText(21, 1, 0), std::invalid_argument);
  EXPECT_THROW(TFillPlan::Records(21, 1, 0, 1), TFillError);
  EXPECT_THROW(TFillPlan::Records(21, 1, std::vector<int>{}), TFillError);
}

// Builds 20 records whose second column holds i % 4 + 1 copies (record 1 gets 2, record 20 gets
// 1), except record 17, which gets the given text; Lines gives each record line i + 1.
TRecordList ListWithCount(const std::string& seventeenth) {
  TRecordList list;
  list.Columns = {"Название", "Кол-во"};
  for (int i = 1; i <= 20; ++i) {
    list.Records.push_back({"Товар " + std::to_string(i), i == 17 ? seventeenth : std::to_string(i % 4 + 1)});
    list.Lines.push_back(i + 1);
  }
  return list;
}

TEST(FillPlanTest, CopiesFromAColumn) {
  const struct {
    const char* Value;
    int Copies;
  } good[] = {{"7", 7}, {" 7 ", 7}, {"007", 7}, {"1", 1}, {"999", 999}, {"0999", 999}};
  for (const auto& c : good) {
    const std::vector<int> copies = CopiesFromColumn(ListWithCount(c.Value), 1);
    ASSERT_EQ(copies.size(), 20u);
    EXPECT_EQ(copies[16], c.Copies) << c.Value;
    EXPECT_EQ(copies[0], 2);
    EXPECT_EQ(copies[19], 1);
  }
  const struct {
    const char* Value;
    const char* Message;
  } bad[] = {
      {"", "Запись 17: в столбце «Кол-во» пусто, а нужно число копий"},
      {"  ", "Запись 17: в столбце «Кол-во» пусто, а нужно число копий"},
      {"abc", "Запись 17: в столбце «Кол-во» не число"},
      {"2,5", "Запись 17: в столбце «Кол-во» не число"},
      {"-1", "Запись 17: в столбце «Кол-во» не число"},
      {"3 шт", "Запись 17: в столбце «Кол-во» не число"},
      {"0", "Запись 17: в столбце «Кол-во» число копий не от 1 до 999"},
      {"000", "Запись 17: в столбце «Кол-во» число копий не от 1 до 999"},
      {"1000", "Запись 17: в столбце «Кол-во» число копий не от 1 до 999"},
      {"99999999999999999999", "Запись 17: в столбце «Кол-во» число копий не от 1 до 999"},
  };
  // ADD_FAILURE instead of FAIL keeps the loop going, so every bad value is checked.
  for (const auto& c : bad) {
    try {
      CopiesFromColumn(ListWithCount(c.Value), 1);
      ADD_FAILURE() << "no error for «" << c.Value << "»";
    } catch (const TFillError& error) {
      EXPECT_EQ(std::string(error.what()), c.Message) << c.Value;
    }
  }
}

}  // namespace
