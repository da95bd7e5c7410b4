/*
 * Checks that TZintSymbolMaker turns values into the TSymbol the drawing code works from. Linear
 * codes get bar and space runs starting with a bar, QR gets a square grid of dark and light, and
 * each symbol carries its human-readable text. EAN-13 is compared module by module with a pattern
 * rebuilt here from the standard's tables. Code 128 is checked by decoding its symbol values and
 * checksum, and QR by its finder patterns, level bits and the version its size implies. The last
 * test checks that refusals come out as TSymbolError.
 */
#include "app/fill/codes/ZintSymbolMaker.h"

#include <gtest/gtest.h>

#include <map>
#include <numeric>

namespace {

// Modules as '1' (bar) and '0' (space) from runs that start with a bar.
std::string Pattern(const std::vector<int>& runs) {
  std::string pattern;
  for (std::size_t i = 0; i < runs.size(); ++i)
    pattern.append(static_cast<std::size_t>(runs[i]), i % 2 == 0 ? '1' : '0');
  return pattern;
}

// Swaps bars and spaces in a string of '1' and '0'.
std::string Complement(std::string bits) {
  for (char& bit : bits) bit = bit == '1' ? '0' : '1';
  return bits;
}

// The 95 modules of an EAN-13 built from the standard's tables: the first digit sets which of the
// left six digits use the L or the G set.
std::string Ean13Pattern(const std::string& digits) {
  const char* setL[] = {"0001101", "0011001", "0010011", "0111101", "0100011",
                        "0110001", "0101111", "0111011", "0110111", "0001011"};
  const char* parity[] = {"LLLLLL", "LLGLGG", "LLGGLG", "LLGGGL", "LGLLGG",
                          "LGGLLG", "LGGGLL", "LGLGLG", "LGLGGL", "LGGLGL"};
  // Start guard, six left digits, centre guard, six right digits and end guard make 3 + 42 + 5 +
  // 42 + 3 = 95 modules. Each left digit uses its L pattern or the reverse of its complement, as
  // the first digit's row in parity says. Right digits use the complement, and the first digit has
  // no bars of its own.
  std::string pattern = "101";
  for (int i = 1; i <= 6; ++i) {
    const std::string l = setL[digits[i] - '0'];
    const std::string r = Complement(l);
    pattern += parity[digits[0] - '0'][i - 1] == 'L' ? l : std::string(r.rbegin(), r.rend());
  }
  pattern += "01010";
  for (int i = 7; i <= 12; ++i) pattern += Complement(setL[digits[i] - '0']);
  return pattern + "101";
}

TEST(ZintSymbolMaker, Ean13IsTheStandardsPattern) {
  const TZintSymbolMaker maker;
  for (const std::string digits : {"4607001234562", "4006381333931", "9780201379624"}) {
    SCOPED_TRACE(digits);
    const TSymbol symbol = maker.Make(TSymbology::Ean13, digits);
    EXPECT_EQ(symbol.Width(), 95);
    const std::string pattern = Pattern(symbol.Runs);
    // The guards sit at modules 0, 45 and 92.
    EXPECT_EQ(pattern.substr(0, 3), "101");
    EXPECT_EQ(pattern.substr(45, 5), "01010");
    EXPECT_EQ(pattern.substr(92), "101");
    EXPECT_EQ(pattern, Ean13Pattern(digits));
    EXPECT_EQ(symbol.HumanText, digits);
  }
}

// Code 128 symbol values by their bar and space widths, the ones the cases below use.
const std::map<std::string, int> Code128Values = {
    {"212222", 0}, {"222122", 1}, {"111323", 33}, {"131123", 34}, {"131321", 35},
    {"211412", 103}, {"211214", 104}};

// Writes the runs as single-digit widths, which holds while no run is wider than 9 modules.
std::string Widths(const std::vector<int>& runs, std::size_t from, std::size_t count) {
  std::string widths;
  for (std::size_t i = from; i < from + count; ++i) widths += static_cast<char>('0' + runs[i]);
  return widths;
}

TEST(ZintSymbolMaker, Code128HasItsStartStopAndChecksum) {
  const TSymbol symbol = TZintSymbolMaker().Make(TSymbology::Code128, "ABC");
  // Start, three data characters and the checksum take 6 runs each, then the stop takes 7: 37 runs
  // and 68 modules.
  ASSERT_EQ(symbol.Runs.size(), 5 * 6 + 7u);
  EXPECT_EQ(symbol.Width(), 11 * 6 + 2);
  EXPECT_EQ(Widths(symbol.Runs, 30, 7), "2331112");
  std::vector<int> values;
  for (std::size_t i = 0; i < 5; ++i) {
    const auto found = Code128Values.find(Widths(symbol.Runs, i * 6, 6));
    ASSERT_NE(found, Code128Values.end()) << "symbol " << i << ": " << Widths(symbol.Runs, i * 6, 6);
    values.push_back(found->second);
  }
  // Either start value is accepted; the data and checksum are decoded with the widths table above.
  ASSERT_TRUE(values[0] == 103 || values[0] == 104) << values[0];
  EXPECT_EQ((std::vector<int>(values.begin() + 1, values.end() - 1)), (std::vector<int>{33, 34, 35}));
  // Checksum: the start value plus each data value times its position, modulo 103.
  EXPECT_EQ(values[4], (values[0] + 33 * 1 + 34 * 2 + 35 * 3) % 103);
  EXPECT_EQ(symbol.HumanText, "ABC");
}

// A finder is 7 × 7 modules, dark everywhere except the ring at distance 2 from its centre.
bool FinderAt(const TSymbol& symbol, int top, int left) {
  for (int row = 0; row < 7; ++row)
    for (int column = 0; column < 7; ++column) {
      const int ring = std::max(std::abs(row - 3), std::abs(column - 3));
      if (symbol.DarkAt(top + row, left + column) != (ring != 2)) return false;
    }
  return true;
}

TEST(ZintSymbolMaker, QrOfShortTextIsVersionOneAtLevelM) {
  const TSymbol symbol = TZintSymbolMaker().Make(TSymbology::Qr, "Hello");
  ASSERT_EQ(symbol.Size, 21);
  ASSERT_EQ(symbol.Dark.size(), 21u * 21u);
  EXPECT_EQ(symbol.Width(), 21);
  EXPECT_TRUE(FinderAt(symbol, 0, 0));
  EXPECT_TRUE(FinderAt(symbol, 0, 14));
  EXPECT_TRUE(FinderAt(symbol, 14, 0));
  // The fourth corner has no finder.
  EXPECT_FALSE(FinderAt(symbol, 14, 14));
  // The format's first two bits, masked by 10, name the level: M is 00.
  EXPECT_TRUE(symbol.DarkAt(8, 0));
  EXPECT_FALSE(symbol.DarkAt(8, 1));
  EXPECT_TRUE(symbol.HumanText.empty());

  // Level M holds 14 bytes in version 1, 26 in version 2.
  EXPECT_EQ(TZintSymbolMaker().Make(TSymbology::Qr, std::string(14, 'a')).Size, 21);
  EXPECT_EQ(TZintSymbolMaker().Make(TSymbology::Qr, std::string(15, 'a')).Size, 25);
}

TEST(ZintSymbolMaker, RefusalCarriesTheLibrarysReason) {
  // 17 digits is too long for EAN-13, and 8000 bytes is more than any QR version holds; both must
  // throw TSymbolError instead of returning a symbol.
  EXPECT_THROW(TZintSymbolMaker().Make(TSymbology::Ean13, "12345678901234567"), TSymbolError);
  EXPECT_THROW(TZintSymbolMaker().Make(TSymbology::Qr, std::string(8000, 'a')), TSymbolError);
}

} // namespace
