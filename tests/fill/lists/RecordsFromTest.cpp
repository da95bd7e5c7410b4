#include <gtest/gtest.h>

#include "app/fill/lists/RecordList.h"

namespace {

using TRows = std::vector<std::vector<std::string>>;

TListRows RowsOf(TRows rows) {
  TListRows list;
  for (std::size_t i = 0; i < rows.size(); ++i) list.Lines.push_back(static_cast<long>(2 * i + 1));
  list.Rows = std::move(rows);
  return list;
}

TEST(RecordsFrom, ColumnsAndPadding) {
  struct TCase {
    TRows Rows;
    bool Names;
    std::vector<std::string> Columns;
    TRows Records;
    std::vector<long> Lines;
  } cases[] = {
      {{{"Имя", "Цена"}, {"Чай", "100"}, {"Кофе"}}, true, {"Имя", "Цена"}, {{"Чай", "100"}, {"Кофе", ""}}, {3, 5}},
      // Unnamed columns are numbered by place.
      {{{"", "Цена", ""}, {"Чай", "100", "x"}}, true, {"Столбец 1", "Цена", "Столбец 3"}, {{"Чай", "100", "x"}}, {3}},
      // Empty values past the names are no values.
      {{{"Имя"}, {"Чай", "", ""}}, true, {"Имя"}, {{"Чай"}}, {3}},
      // Without names: as many columns as the widest row, the first row a record.
      {{{"Чай"}, {"Кофе", "250", ""}, {"Какао"}},
       false,
       {"Столбец 1", "Столбец 2"},
       {{"Чай", ""}, {"Кофе", "250"}, {"Какао", ""}},
       {1, 3, 5}},
      // Only the names.
      {{{"Имя", "Цена"}}, true, {"Имя", "Цена"}, {}, {}},
  };
  for (const TCase& c : cases) {
    const TRecordList list = RecordsFrom(RowsOf(c.Rows), c.Names, "x.csv");
    EXPECT_EQ(list.Columns, c.Columns);
    EXPECT_EQ(list.Records, c.Records);
    EXPECT_EQ(list.Lines, c.Lines);
  }
}

TEST(RecordsFrom, ARowLongerThanTheNamesIsAnErrorNamingItsLine) {
  try {
    RecordsFrom(RowsOf({{"Имя", "Цена"}, {"Чай", "100"}, {"Кофе", "250", "лишнее"}}), true, "список.csv");
    FAIL() << "no error";
  } catch (const TListError& error) {
    EXPECT_STREQ(error.what(), "Файл «список.csv», строка 5: значений больше, чем столбцов (3 вместо 2)");
  }
}

}  // namespace
