// What the dialog is told about a fill's codes before anything is written.
#include "app/fill/codes/FillCodes.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/fill/codes/FakeSymbolMaker.h"

namespace {

// The lookup is dereferenced unchecked, so the article codes used must exist in LabelCatalogue.
const TLabelArticle& Article(const char* code) { return *FindArticle(code); }

// The expected messages in record order; an empty list means the fill is accepted.
struct TCheckCase {
  const char* Name;
  TSymbology Symbology;
  std::vector<std::string> Values;
  std::vector<std::string> Errors;
};

// Records are numbered from 1 over all values, so a good record in between still takes a number.
// The fake maker throws for "REFUSE", and its reason follows the record prefix. The last case has
// seven bad records, but only the first five are expected to be named.
const TCheckCase CheckCases[] = {
    {"good values, 12 and 13 digits", TSymbology::Ean13, {"460700123456", "4607001234562", " 4006381333931 "}, {}},
    {"bad records named in order",
     TSymbology::Ean13,
     {"460700123456", "46070012345", "4607001234562", "4607001234567"},
     {"Запись 2: «46070012345» не код EAN-13: нужно 12 или 13 цифр",
      "Запись 4: в коде EAN-13 «4607001234567» неверная контрольная цифра, должна быть 2"}},
    {"a number the spreadsheet wrote in exponent form",
     TSymbology::Ean13,
     {"4607001234562", "4,60701E+12"},
     {"Запись 2: «4,60701E+12» — таблица записала код числом и потеряла его цифры; сохраните столбец как текст"}},
    {"an empty value", TSymbology::Code128, {"A1", ""}, {"Запись 2: нет значения для кода"}},
    {"Cyrillic in Code 128",
     TSymbology::Code128,
     {"ABC-1", "Молоко"},
     {"Запись 2: «Молоко» нельзя записать кодом Code 128: в нём только латиница, цифры и знаки; кириллицу — только "
      "QR-кодом"}},
    {"Cyrillic as QR", TSymbology::Qr, {"Молоко 3,2 %"}, {}},
    {"the library's refusal named", TSymbology::Qr, {"a", "REFUSE"}, {"Запись 2: слишком длинное значение"}},
    {"only the first bad records",
     TSymbology::Ean13,
     {"1", "2", "460700123456", "3", "4", "5", "6", "7"},
     {"Запись 1: «1» не код EAN-13: нужно 12 или 13 цифр", "Запись 2: «2» не код EAN-13: нужно 12 или 13 цифр",
      "Запись 4: «3» не код EAN-13: нужно 12 или 13 цифр", "Запись 5: «4» не код EAN-13: нужно 12 или 13 цифр",
      "Запись 6: «5» не код EAN-13: нужно 12 или 13 цифр"}},
};

TEST(CheckFillCodes, NamesEveryBadRecordUpToTheFirstFew) {
  const TFakeSymbolMaker maker;
  for (const TCheckCase& example : CheckCases) {
    SCOPED_TRACE(example.Name);
    // Values come through a callback by index together with a count; every case uses KT5106 with
    // the code below the text.
    const TFillCodeCheck check = CheckFillCodes(
        Article("KT5106"), {example.Symbology, TCodePlace::BelowText}, example.Values.size(),
        [&](std::size_t i) { return example.Values.at(i); }, maker);
    EXPECT_EQ(check.Errors, example.Errors);
  }
}

// Code 128 of 3 and of 12 characters: every label is laid out for the widest.
TEST(CheckFillCodes, LaysOutEveryLabelForTheWidestRecord) {
  const TFakeSymbolMaker maker;
  // The fake maker makes Code 128 11 modules a character plus 35, so the widest record here, 12
  // characters, gives 167 modules.
  const std::vector<std::string> values = {"ABC", "ABCDEFGHIJKL", "AB"};
  const TLabelArticle& article = Article("KT5106");
  const TFillCodeCheck check = CheckFillCodes(
      article, {TSymbology::Code128, TCodePlace::BelowText}, values.size(), [&](std::size_t i) { return values[i]; },
      maker);
  const int widest = 11 * 12 + 35;
  EXPECT_EQ(check.Layout.ModuleDots, 8);
  // The width adds 10 quiet modules on each side at 8 dots, and the bars are 15 % of the widest
  // symbol; both depend on the widest record alone.
  EXPECT_NEAR(check.Layout.WidthMm, (widest + 20) * 8 * PrinterDotMm, 1e-9);
  EXPECT_NEAR(check.Layout.BarHeightMm, 0.15 * widest * 8 * PrinterDotMm, 1e-9);
  EXPECT_EQ(check.Warning, "");
}

TEST(CheckFillCodes, WarnsWhereTheSmallestLabelCannotHoldTheStandard) {
  const TFakeSymbolMaker maker;
  // 38 x 21,2 mm: EAN-13 at 7 dots fills the width; of 18,2 mm the text keeps one 6 pt line
  // (2,43 mm), the digits 2,77, the bars the rest.
  const TFillCodeCheck check = CheckFillCodes(
      Article("KT5119"), {TSymbology::Ean13, TCodePlace::BelowText}, 1, [](std::size_t) { return "460700123456"; },
      maker);
  // A layout outside the standard leaves Errors empty and shows up only as the warning, which is
  // the layout's own warning copied.
  EXPECT_TRUE(check.Errors.empty());
  EXPECT_EQ(check.Layout.ModuleDots, 7);
  // 13 mm here against 12,4 in the layout test, because this check leaves the text 2,43 mm instead
  // of 3.
  EXPECT_EQ(check.Warning,
            "EAN-13 на этикетке 38 x 21,2 мм: высота штрихов 13 мм вместо 18,3 — сканер может не прочитать");
  EXPECT_EQ(check.Warning, check.Layout.Warning);
}

TEST(CheckFillCodes, TheTextKeepsWhatTheCodeLeaves) {
  const TFakeSymbolMaker maker;
  for (const TLabelArticle& article : LabelCatalogue) {
    SCOPED_TRACE(article.Code);
    // The text area of the label with no code, the reference for what the code takes away.
    const TLabelTextArea whole = LabelTextAreaOf(article);
    const auto value = [](std::size_t) { return "https://example.org/item?id=17"; };
    const TFillCodeCheck below = CheckFillCodes(article, {TSymbology::Qr, TCodePlace::BelowText}, 1, value, maker);
    EXPECT_NEAR(below.TextArea.WidthMm, whole.WidthMm, 1e-9);
    // Below the text, the code takes its height from the text area and leaves the width whole.
    EXPECT_NEAR(below.TextArea.HeightMm, whole.HeightMm - below.Layout.HeightMm, 1e-5);
    // At least the one line kept for it, at the smallest size.
    EXPECT_TRUE(TextFits("Чай", below.TextArea, SmallestHalfPoints));

    const TFillCodeCheck left = CheckFillCodes(article, {TSymbology::Qr, TCodePlace::LeftOfText}, 1, value, maker);
    // Left of the text, the code takes its width and leaves the height; the text must still keep
    // at least a third of the width.
    EXPECT_NEAR(left.TextArea.WidthMm, whole.WidthMm - left.Layout.WidthMm, 1e-9);
    EXPECT_NEAR(left.TextArea.HeightMm, whole.HeightMm, 1e-9);
    EXPECT_GE(left.TextArea.WidthMm, whole.WidthMm / 3 - 1e-9);
  }
}

}  // namespace
