/*
 * Tests the label catalogue and the millimetre text it is written with. The twenty articles must
 * compose exactly the list entries shown, each entry beginning with its code. Each article's label
 * count must fill whole rows of columns across a 210 mm sheet. An entry's text and an article's
 * code must each lead back to the same article, while malformed text leads to none. Hundredths of
 * a millimetre must print with a decimal comma, trimming trailing zeros only down to the minimum
 * decimals asked for.
 */
#include <gtest/gtest.h>

#include "app/Catalogue.h"
#include "app/MillimetreText.h"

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
  // Asserted rather than expected, so that the loop below never reads past the end of the expected
  // rows.
  ASSERT_EQ(std::size(expected), LabelCatalogue.size());
  for (std::size_t i = 0; i < LabelCatalogue.size(); ++i) {
    // The streamed row number is counted from one, matching the article codes KT5101 to KT5120.
    EXPECT_EQ(expected[i], CatalogueEntryText(LabelCatalogue[i])) << "row " << i + 1;
    // The first six characters of each entry are the article's code.
    EXPECT_EQ(std::string(expected[i]).substr(0, 6), LabelCatalogue[i].Code);
  }
}

TEST(Catalogue, EveryArticleFillsWholeRowsOfItsSheet) {
  // The templates lay labels out as floor(210 / width) columns; every count must fill its rows.
  for (const TLabelArticle& article : LabelCatalogue) {
    // Widths are in hundredths of a millimetre, so 21000 is the 210 mm sheet. For example, KT5107
    // is 7000 wide, giving 3 columns, and its 12 labels fill 4 rows.
    const int columns = 21000 / article.WidthHundredthsMm;
    // Any width above 21000 would give zero columns, and the modulo below would then divide by
    // zero.
    ASSERT_GT(columns, 0) << article.Code;
    EXPECT_EQ(0, article.LabelsPerSheet % columns) << article.Code;
  }
}

TEST(Catalogue, AnEntrysTextAndACodeFindTheirArticle) {
  for (const TLabelArticle& article : LabelCatalogue) {
    EXPECT_EQ(&article, ArticleOfEntry(CatalogueEntryText(article))) << article.Code;
    EXPECT_EQ(&article, FindArticle(article.Code)) << article.Code;
  }
  // Each of these is rejected: an empty string, an entry cut after its code, lower case, a code
  // beyond the list and a code with an extra digit.
  for (const char* text : {"", "KT5106    |", "kt5106", "KT5121", "KT51060"}) {
    EXPECT_EQ(nullptr, ArticleOfEntry(text)) << text;
    EXPECT_EQ(nullptr, FindArticle(text)) << text;
  }
  // A code alone is not an entry's text.
  EXPECT_EQ(nullptr, ArticleOfEntry("KT5106"));
}

TEST(MillimetreText, ADecimalCommaAndOnlyTheDigitsAskedFor) {
  const struct {
    int Hundredths;
    int MinimumDecimals;
    const char* Text;
  } cases[] = {
      {10500, 0, "105"},  {10500, 1, "105,0"}, {10500, 2, "105,00"}, {5250, 0, "52,5"},  {5250, 2, "52,50"},
      {1690, 0, "16,9"},  {1234, 0, "12,34"},  {1234, 1, "12,34"},   {0, 0, "0"},       {5, 0, "0,05"},
      {-50, 0, "-0,5"},   {-1000, 0, "-10"},   {-1234, 2, "-12,34"},  {420, 1, "4,2"},
  };
  // The minimum only pads and never cuts. For example, 1234 with one decimal stays "12,34", while
  // 10500 with none drops both zeros to give "105".
  for (const auto& c : cases)
    EXPECT_EQ(c.Text, MillimetreText(c.Hundredths, c.MinimumDecimals)) << c.Hundredths << " " << c.MinimumDecimals;
}
