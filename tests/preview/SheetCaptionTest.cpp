// The lines under the sheet preview: code, size with a decimal comma where it has a fraction,
// count, and the right click's hint.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "app/Catalogue.h"
#include "app/preview/SheetCaption.h"

TEST(SheetCaption, CodeSizeAndCountWithOnlyTheFractionDigitsNeeded) {
  const struct {
    TLabelArticle Article;
    const char* Expected;
  } cases[] = {
      {LabelCatalogue[0], "KT5101 · 210 x 297 мм · 1 шт. на листе"},
      {LabelCatalogue[1], "KT5102 · 210 x 148,5 мм · 2 шт. на листе"},
      {LabelCatalogue[5], "KT5106 · 105 x 48 мм · 12 шт. на листе"},
      {LabelCatalogue[14], "KT5115 · 52,5 x 29,7 мм · 40 шт. на листе"},
      {LabelCatalogue[15], "KT5116 · 48,5 x 25,4 мм · 44 шт. на листе"},
      {LabelCatalogue[19], "KT5120 · 48 x 16,6 мм · 68 шт. на листе"},
      {{"XX0001", 1205, 3333, 2}, "XX0001 · 12,05 x 33,33 мм · 2 шт. на листе"},
      {{"XX0002", 99, 100, 1}, "XX0002 · 0,99 x 1 мм · 1 шт. на листе"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(std::string(c.Expected) + "\n" + ContextMenuHint, SheetCaption(c.Article)) << c.Article.Code;
}

TEST(SheetCaption, SaysHowDeepTheLabelsReachIntoTheStripsThePrinterCannotPrint) {
  const TLabelArticle& fullPage = LabelCatalogue[0];  // one label, the whole sheet
  const TLabelArticle& twoColumns = LabelCatalogue[5];  // 105 x 48: across the width, 4,5 mm top and bottom
  const std::string note = "\nкрая этикеток у края листа не пропечатаются (";
  struct TCase {
    const TLabelArticle& Article;
    std::optional<TPrinterMargins> Margins;
    TPrintCorrection Correction;
    const char* Added;  // after the usual line; "" for none
  };
  const TCase cases[] = {
      {fullPage, std::nullopt, {}, ""},  // margins not known: nothing to say
      {fullPage, TPrinterMargins{4.2L, 4.2L, 4.2L, 4.2L}, {}, "4,2 мм)"},
      {fullPage, TPrinterMargins{3, 6.35L, 3, 3}, {}, "6,4 мм)"},  // the deepest
      {twoColumns, TPrinterMargins{0, 4, 0, 4}, {}, ""},  // the rows stay clear of 4 mm
      {twoColumns, TPrinterMargins{0, 4, 0, 4}, {0, -10}, "0,5 мм)"},  // moved 1 mm up: 3,5 mm clear
      {twoColumns, TPrinterMargins{3, 4, 3, 4}, {}, "3 мм)"},  // the columns touch the sides
      {twoColumns, TPrinterMargins{0, 0, 0, 0}, {}, ""},
  };
  for (const TCase& c : cases) {
    const std::string caption = SheetCaption(c.Article, {c.Margins, c.Correction});
    const std::string plain = SheetCaption(c.Article);
    ASSERT_EQ(0u, caption.rfind(plain, 0)) << caption;
    const std::string added = caption.substr(plain.size());
    EXPECT_EQ(std::string(*c.Added ? note + c.Added : ""), added) << c.Article.Code;
  }
}
