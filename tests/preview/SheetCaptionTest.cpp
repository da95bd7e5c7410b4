// The line under the sheet preview: code, size with a decimal comma where it has a fraction, count.
#include <gtest/gtest.h>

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
  for (const auto& c : cases) EXPECT_EQ(c.Expected, SheetCaption(c.Article)) << c.Article.Code;
}
