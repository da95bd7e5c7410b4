/*
 * Checks CheckCodeValue, which trims a cell and validates it for EAN-13, Code 128 or QR. It
 * returns either the value the symbol will carry or a Russian error that names the record.
 * Ean13CheckDigit is tested on its own. The case table covers trimming, completing and verifying
 * check digits, wrong lengths and characters, numbers a spreadsheet turned into exponent form,
 * non-Latin and control characters in Code 128, and empty cells; a separate test probes the QR
 * byte limit.
 */
#include "app/fill/codes/CodeValue.h"

#include <gtest/gtest.h>

namespace {

// Error must be empty for an accepted value and hold the full message for a refused one.
struct TValueCase {
  TSymbology Symbology;
  const char* Value;
  const char* Encoded; // what the symbol carries; null when the value is refused
  const char* Error;
};

// Leading and trailing spaces and a trailing \r are trimmed before checking, and errors quote the
// trimmed value; an inner space makes an EAN-13 invalid. Exponent forms, with a point or a comma
// and with or without a sign, get their own message before the digit-count rule, yet the same text
// is valid Code 128. Cyrillic and é in Code 128 both get the message that points to QR, while a
// tab gets the unprintable-character one.
const TValueCase ValueCases[] = {
    {TSymbology::Ean13, "460700123456", "4607001234562", ""},
    {TSymbology::Ean13, "4607001234562", "4607001234562", ""},
    {TSymbology::Ean13, " 4006381333931\r", "4006381333931", ""},
    {TSymbology::Ean13, "000000000000", "0000000000000", ""},
    {TSymbology::Ean13, "4607001234567", nullptr,
     "Запись 17: в коде EAN-13 «4607001234567» неверная контрольная цифра, должна быть 2"},
    {TSymbology::Ean13, "46070012345", nullptr, "Запись 17: «46070012345» не код EAN-13: нужно 12 или 13 цифр"},
    {TSymbology::Ean13, "46070012345620", nullptr, "Запись 17: «46070012345620» не код EAN-13: нужно 12 или 13 цифр"},
    {TSymbology::Ean13, "46070O1234562", nullptr, "Запись 17: «46070O1234562» не код EAN-13: нужно 12 или 13 цифр"},
    {TSymbology::Ean13, "4607 001234562", nullptr, "Запись 17: «4607 001234562» не код EAN-13: нужно 12 или 13 цифр"},
    {TSymbology::Ean13, "-460700123456", nullptr, "Запись 17: «-460700123456» не код EAN-13: нужно 12 или 13 цифр"},
    {TSymbology::Ean13, "4,60701E+12", nullptr,
     "Запись 17: «4,60701E+12» — таблица записала код числом и потеряла его цифры; сохраните столбец как текст"},
    {TSymbology::Ean13, "4.60701e12", nullptr,
     "Запись 17: «4.60701e12» — таблица записала код числом и потеряла его цифры; сохраните столбец как текст"},
    {TSymbology::Ean13, "4,60701E12", nullptr,
     "Запись 17: «4,60701E12» — таблица записала код числом и потеряла его цифры; сохраните столбец как текст"},
    {TSymbology::Ean13, " 4,60701 E+12 ", nullptr,
     "Запись 17: «4,60701 E+12» — таблица записала код числом и потеряла его цифры; сохраните столбец как текст"},
    {TSymbology::Ean13, "5E-3", nullptr,
     "Запись 17: «5E-3» — таблица записала код числом и потеряла его цифры; сохраните столбец как текст"},
    {TSymbology::Ean13, "", nullptr, "Запись 17: нет значения для кода"},
    {TSymbology::Ean13, "   ", nullptr, "Запись 17: нет значения для кода"},
    {TSymbology::Code128, "ABC-123/x y~", "ABC-123/x y~", ""},
    {TSymbology::Code128, "4,60701E+12", "4,60701E+12", ""},
    {TSymbology::Code128, "Молоко 1 л", nullptr,
     "Запись 17: «Молоко 1 л» нельзя записать кодом Code 128: в нём только латиница, цифры и знаки; кириллицу — "
     "только QR-кодом"},
    {TSymbology::Code128, "Caf\xc3\xa9", nullptr,
     "Запись 17: «Café» нельзя записать кодом Code 128: в нём только латиница, цифры и знаки; кириллицу — только "
     "QR-кодом"},
    {TSymbology::Code128, "A\tB", nullptr,
     "Запись 17: в значении для Code 128 есть непечатаемый знак; в нём только латиница, цифры и знаки"},
    {TSymbology::Code128, "", nullptr, "Запись 17: нет значения для кода"},
    {TSymbology::Qr, "https://example.org/item?id=5", "https://example.org/item?id=5", ""},
    {TSymbology::Qr, "Иванов И. И., +7 900 000-00-00", "Иванов И. И., +7 900 000-00-00", ""},
    {TSymbology::Qr, "", nullptr, "Запись 17: нет значения для кода"},
};

TEST(CheckCodeValue, EncodesWhatEachCodeTakesAndNamesTheRecordOtherwise) {
  for (const TValueCase& example : ValueCases) {
    SCOPED_TRACE(std::string(SymbologyName(example.Symbology)) + " «" + example.Value + "»");
    // Record 17 is passed in, so the error prefix shows the number comes from the caller.
    const TCodeValue checked = CheckCodeValue(example.Symbology, example.Value, 17);
    EXPECT_EQ(checked.Error, example.Error);
    EXPECT_EQ(checked.Valid(), example.Encoded != nullptr);
    if (example.Encoded) {
      EXPECT_EQ(checked.Value, example.Encoded);
    }
  }
}

TEST(CheckCodeValue, QrTakesUpToLevelMCapacityInBytes) {
  // A value of exactly the capacity is accepted and one byte more is refused, so the limit is
  // inclusive.
  const std::string full(QrLevelMCapacityBytes, 'a');
  EXPECT_TRUE(CheckCodeValue(TSymbology::Qr, full, 3).Valid());
  EXPECT_EQ(CheckCodeValue(TSymbology::Qr, full + "a", 3).Error, "Запись 3: текст для QR-кода длиннее 2331 байт");
  // Cyrillic letters are two bytes each.
  std::string cyrillic;
  // Half the capacity plus one two-byte letter goes one or two bytes past the limit, so the limit
  // counts UTF-8 bytes, not characters.
  for (std::size_t i = 0; i < QrLevelMCapacityBytes / 2 + 1; ++i) cyrillic += "ж";
  EXPECT_FALSE(CheckCodeValue(TSymbology::Qr, cyrillic, 3).Valid());
}

TEST(Ean13CheckDigit, MatchesPublishedCodes) {
  const std::pair<const char*, char> cases[] = {
      {"400638133393", '1'}, {"978020137962", '4'}, {"590123412345", '7'},
      {"000000000000", '0'}, {"460700123456", '2'}};
  // The check digit comes back as a character; twelve zeros give '0'.
  for (const auto& [digits, check] : cases) EXPECT_EQ(Ean13CheckDigit(digits), check) << digits;
}

} // namespace
