#include <gtest/gtest.h>

#include "app/Catalogue.h"

TEST(Catalogue, ComposesTheTwentyListEntries) {
  const char* expected[] = {
      "KT5101    |    (210,00 x 297,00)    |    1",   "KT5102    |    (210,00 x 148,50)    |    2",
      "KT5103    |    (105,00 x 148,50)    |    4",   "KT5104    |    (105,00 x   74,00)    |    8",
      "KT5105    |    (105,00 x   57,00)    |    10",  "KT5106    |    (105,00 x   48,00)    |    12",
      "KT5107    |    (  70,00 x   67,70)    |    12", "KT5108    |    (105,00 x   42,40)    |    14",
      "KT5109    |    (105,00 x   37,00)    |    16",  "KT5110    |    (  70,00 x   42,40)    |    21",
      "KT5111    |    (  70,00 x   37,00)    |    24", "KT5112    |    (  70,00 x   31,50)    |    27",
      "KT5113    |    (  70,00 x   29,70)    |    30", "KT5114    |    (  70,00 x   25,40)    |    33",
      "KT5115    |    (  52,50 x   29,70)    |    40", "KT5116    |    (  48,50 x   25,40)    |    44",
      "KT5117    |    (  70,00 x   16,90)    |    51", "KT5118    |    (  52,50 x   21,20)    |    56",
      "KT5119    |    (  38,00 x   21,20)    |    65", "KT5120    |    (  48,00 x   16,60)    |    68",
  };
  ASSERT_EQ(std::size(expected), LabelCatalogue.size());
  for (std::size_t i = 0; i < LabelCatalogue.size(); ++i) {
    EXPECT_EQ(expected[i], CatalogueEntryText(LabelCatalogue[i])) << "row " << i + 1;
    EXPECT_EQ(std::string(expected[i]).substr(0, 6), LabelCatalogue[i].Code);
  }
}

TEST(Catalogue, EveryArticleFillsWholeRowsOfItsSheet) {
  // The templates lay labels out as floor(210 / width) columns; every count must fill its rows.
  for (const TLabelArticle& article : LabelCatalogue) {
    const int columns = 21000 / article.WidthHundredthsMm;
    ASSERT_GT(columns, 0) << article.Code;
    EXPECT_EQ(0, article.LabelsPerSheet % columns) << article.Code;
  }
}
