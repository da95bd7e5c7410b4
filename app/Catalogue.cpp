/*
 * Holds the twenty label articles and turns each into the text the list shows. Lookups go either
 * by code or by that full text, both as a linear search over the table in its fixed order. The
 * entry text is built from MillimetreText with two decimals, padded so the numbers line up in
 * columns.
 */
#include "Catalogue.h"

#include <algorithm>

#include "app/MillimetreText.h"

// Sizes are in 1/100 mm: KT5103 is 105 x 148,5 mm, four to a sheet.
const std::array<TLabelArticle, 20> LabelCatalogue{{
    {"KT5101", 21000, 29700, 1},  {"KT5102", 21000, 14850, 2},  {"KT5103", 10500, 14850, 4},
    {"KT5104", 10500, 7400, 8},   {"KT5105", 10500, 5700, 10},  {"KT5106", 10500, 4800, 12},
    {"KT5107", 7000, 6770, 12},   {"KT5108", 10500, 4240, 14},  {"KT5109", 10500, 3700, 16},
    {"KT5110", 7000, 4240, 21},   {"KT5111", 7000, 3700, 24},   {"KT5112", 7000, 3150, 27},
    {"KT5113", 7000, 2970, 30},   {"KT5114", 7000, 2540, 33},   {"KT5115", 5250, 2970, 40},
    {"KT5116", 4850, 2540, 44},   {"KT5117", 7000, 1690, 51},   {"KT5118", 5250, 2120, 56},
    {"KT5119", 3800, 2120, 65},   {"KT5120", 4800, 1660, 68},
}};

namespace {

// Pads a five-character number with `shortPad` spaces, a six-character one with `longPad`.
std::string Aligned(const std::string& number, const char* shortPad, const char* longPad) {
  // Widths give "70,00" (five characters, two spaces before) or "105,00" (six, none), so both end
  // in the same column.
  return (number.size() >= 6 ? longPad : shortPad) + number;
}

}  // namespace

std::string CatalogueEntryText(const TLabelArticle& article) {
  const std::string separator = "    |    ";
  return std::string(article.Code) + separator + "(" +
         Aligned(MillimetreText(article.WidthHundredthsMm, 2), "  ", "") + " x" +
         Aligned(MillimetreText(article.HeightHundredthsMm, 2), "   ", " ") + ")" + separator +
         std::to_string(article.LabelsPerSheet);
}

const TLabelArticle* FindArticle(std::string_view code) {
  const auto found = std::find_if(LabelCatalogue.begin(), LabelCatalogue.end(),
                                  [&](const TLabelArticle& article) { return code == article.Code; });
  // The pointer is into the static table, so it stays valid for the program's life.
  return found == LabelCatalogue.end() ? nullptr : &*found;
}

const TLabelArticle* ArticleOfEntry(std::string_view entryText) {
  const auto found = std::find_if(LabelCatalogue.begin(), LabelCatalogue.end(), [&](const TLabelArticle& article) {
    // Rebuilds each article's text and compares it in full, so a match needs exactly the text
    // CatalogueEntryText gives now.
    return CatalogueEntryText(article) == entryText;
  });
  return found == LabelCatalogue.end() ? nullptr : &*found;
}
