// What the correction's fields accept and how stored values are written into them.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "app/printfit/CorrectionInput.h"

// Each case pairs a text with the tenths that ParseCorrectionMm must return, or an empty optional
// where the text is refused. Accepted forms include a comma or point separator, the U+2212 minus,
// a leading plus, padding zeros and blanks around the number. Refused are values past ±10 mm,
// fractions finer than 0,1 (while "1,50" passes), a bare sign or separator, units, exponents, hex,
// inner spaces and doubled signs.
TEST(CorrectionInput, AcceptsTenthsOfAMillimetreFromMinusTenToTen) {
  struct TCase {
    const char* Text;
    std::optional<int> Tenths;
  };
  const TCase cases[] = {
      {"1,5", 15},     {"1.5", 15},     {"-0,5", -5},    {"−0,5", -5},  // U+2212, as typography writes it
      {"+2", 20},      {"0", 0},        {"-0", 0},       {",5", 5},       {"0.1", 1},
      {"10", 100},     {"-10", -100},   {"10,0", 100},   {"1,50", 15},    {"007", 70},
      {"  1,5 ", 15},  {"\t-3\t", -30}, {"\u00A02,5", 25},  // spaces around the number
      {"10,1", {}},    {"-10,1", {}},   {"11", {}},      {"100", {}},     {"99999999999999999999", {}},
      {"1,55", {}},    {"0,05", {}},    // steps of 0,1 only
      {"", {}},        {"   ", {}},      {"-", {}},       {",", {}},       {"5,", {}},
      {"abc", {}},     {"1,5мм", {}},   {"1e1", {}},     {"0x5", {}},
      {"1,2,3", {}},   {"1.2.3", {}},   {"1,2.3", {}},   // more than one decimal separator
      {"1 5", {}},     {"- 1", {}},     {"--1", {}},     {"+-1", {}},
  };
  // The text is quoted so that cases differing only in surrounding blanks can be told apart in a
  // failure.
  for (const TCase& c : cases) EXPECT_EQ(c.Tenths, ParseCorrectionMm(c.Text)) << "\"" << c.Text << "\"";
}

// A whole value is written with no ",0" and a fraction keeps its leading zero: -1 tenth becomes
// "-0,1". Parsing each text gives back its tenths.
TEST(CorrectionInput, WritesValuesWithADecimalCommaThatReadBackTheSame) {
  const std::pair<int, const char*> cases[] = {{0, "0"},      {15, "1,5"},  {-5, "-0,5"},
                                               {100, "10"},   {-100, "-10"}, {20, "2"}, {-1, "-0,1"}};
  for (const auto& [tenths, text] : cases) {
    EXPECT_EQ(text, FormatCorrectionMm(tenths));
    EXPECT_EQ(tenths, ParseCorrectionMm(text));
  }
}
