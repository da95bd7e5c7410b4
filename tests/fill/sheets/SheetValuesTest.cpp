/*
 * Checks the spreadsheet value helpers one group per test: numbers shown in the General format
 * with a decimal comma, numbers read with a dot whatever the locale, serial dates, ISO dates,
 * which number formats count as dates, and A1 cell names both ways.
 */
#include "app/fill/sheets/SheetValues.h"

#include <gtest/gtest.h>

#include <cmath>

// At most fifteen significant digits are shown, so 0.1 + 0.2 shows as 0,3 and 2/3 ends in 667.
// 1e15 and 0.000015 turn to exponent form, while 15-digit integers and 0.0001 stay plain.
TEST(SheetValues, NumbersInTheGeneralFormat) {
  const struct {
    double Value;
    const char* Shown;
  } cases[] = {
      {4607001234567, "4607001234567"},
      {0.1, "0,1"},
      {0.1 + 0.2, "0,3"},
      {-12.5, "-12,5"},
      {-0.0, "0"},
      {3, "3"},
      {123456789012345, "123456789012345"},
      {1e15, "1E+15"},
      {1.5e20, "1,5E+20"},
      {0.0001, "0,0001"},
      {0.000015, "1,5E-05"},
      {2.0 / 3.0, "0,666666666666667"},
  };
  for (const auto& c : cases) EXPECT_EQ(GeneralNumber(c.Value), c.Shown) << c.Value;
}

TEST(SheetValues, NumbersReadWithoutTheLocale) {
  EXPECT_EQ(ParseNumber("0.1"), 0.1);
  EXPECT_EQ(ParseNumber(" 4607001234567 "), 4607001234567.0);
  EXPECT_EQ(ParseNumber("1.0000000000000001E-3"), 1.0000000000000001E-3);
  EXPECT_EQ(ParseNumber("+7"), 7.0);
  // Each of these gives an empty result: empty text, a comma decimal, trailing letters, nan, a
  // value past the double range and a doubled sign.
  for (const char* bad : {"", "0,1", "12abc", "nan", "1e999", "--1"}) EXPECT_FALSE(ParseNumber(bad)) << bad;
}

// In the 1900 system serial 60 is the fictitious 29.02.1900, so 61 is 1 March. The 1904 system
// starts at 0 and runs 1462 days behind, so 45000 and 43538 are the same day. A fraction of a day
// is dropped.
TEST(SheetValues, SerialDatesOfBothSystems) {
  const struct {
    double Serial;
    bool Date1904;
    const char* Shown;
  } cases[] = {
      {1, false, "01.01.1900"},   {59, false, "28.02.1900"}, {60, false, "29.02.1900"},
      {61, false, "01.03.1900"},  {45000, false, "15.03.2023"}, {45000.75, false, "15.03.2023"},
      {2958465, false, "31.12.9999"}, {0, true, "01.01.1904"}, {43538, true, "15.03.2023"},
  };
  for (const auto& c : cases) EXPECT_EQ(SerialDate(c.Serial, c.Date1904), c.Shown) << c.Serial;
  EXPECT_FALSE(SerialDate(0, false));
  EXPECT_FALSE(SerialDate(-1, true));
  EXPECT_FALSE(SerialDate(2958466, false));
  EXPECT_FALSE(SerialDate(NAN, false));
}

TEST(SheetValues, IsoDates) {
  EXPECT_EQ(IsoDate("2024-03-05"), "05.03.2024");
  EXPECT_EQ(IsoDate("1999-12-31T23:59:00"), "31.12.1999");
  for (const char* bad : {"2024-02-30", "2024-13-01", "2024-3-5", "05.03.2024", "2024-03-05 10:00", ""})
    EXPECT_FALSE(IsoDate(bad)) << bad;
}

TEST(SheetValues, DateFormats) {
  // Built-in format ids count as dates only in their date ranges; codes count by their day, month
  // or year letters, but minutes beside hours or seconds, escapes and quoted text do not.
  for (int id : {14, 17, 22, 45, 47}) EXPECT_TRUE(IsDateFormat(id)) << id;
  for (int id : {0, 1, 13, 23, 44, 48, 49}) EXPECT_FALSE(IsDateFormat(id)) << id;
  for (const char* code : {"dd/mm/yyyy", "DD.MM.YYYY", "[$-419]d mmmm yyyy", "mmm-yy", "yyyy", "mm/dd"})
    EXPECT_TRUE(IsDateFormat(code)) << code;
  for (const char* code : {"General", "0.00", "#,##0\\ \"руб.\"", "\"day\" 0", "h:mm", "[h]:mm:ss", "mm:ss",
                           "0.00E+00", "[Red]0", "\\d0", "_(* #,##0_)", "@"})
    EXPECT_FALSE(IsDateFormat(code)) << code;
}

// Columns count from 0 and rows from 1, in bijective base 26: 25 is Z, 26 is AA, 701 is ZZ and 702
// is AAA.
TEST(SheetValues, CellNames) {
  const struct {
    long long Column, Row;
    const char* Name;
  } cases[] = {{0, 1, "A1"}, {25, 7, "Z7"}, {26, 2, "AA2"}, {701, 3, "ZZ3"}, {702, 4, "AAA4"}, {16383, 1048576, "XFD1048576"}};
  for (const auto& c : cases) {
    EXPECT_EQ(CellName(c.Column, c.Row), c.Name);
    const auto parsed = ParseCellName(c.Name);
    ASSERT_TRUE(parsed) << c.Name;
    EXPECT_EQ(parsed->Column, c.Column);
    EXPECT_EQ(parsed->Row, c.Row);
  }
  for (const char* bad : {"", "A", "12", "A0", "A1B", "1A"}) EXPECT_FALSE(ParseCellName(bad)) << bad;
}
