// Grid geometry of a label sheet: columns, rows and centred cell edges in twips.
#include "LabelGrid.h"

#include <stdexcept>
#include <string>

namespace {

// Whole labels that fit across 210 mm; zero when a label is wider than the page.
int ColumnCount(const TLabelArticle& article) {
  return A4WidthHundredthsMm / article.WidthHundredthsMm;
}

}  // namespace

// The free space in 1/100 mm equals half of it in 1/200 mm, which is the centring margin. KT5116:
// 4 x 48,5 mm leaves 16 mm, so edge 0 is 1600 units, 8 mm in.
long long ColumnEdgeHalfHundredthsMm(const TLabelArticle& article, int index) {
  const long long freeSpace =
      A4WidthHundredthsMm - static_cast<long long>(ColumnCount(article)) * article.WidthHundredthsMm;
  return freeSpace + 2LL * index * article.WidthHundredthsMm;
}

long long RowEdgeHalfHundredthsMm(const TLabelArticle& article, int index) {
  const int rows = article.LabelsPerSheet / ColumnCount(article);
  const long long freeSpace =
      A4HeightHundredthsMm - static_cast<long long>(rows) * article.HeightHundredthsMm;
  return freeSpace + 2LL * index * article.HeightHundredthsMm;
}

// Doubling and adding 127 before dividing by 254 rounds to the nearest twip: 1600 gives 115327 /
// 254 = 454, from about 453.5 exact.
int TwipsFromHalfHundredthsMm(long long halfHundredthsMm) {
  // twips = mm * 1440 / 25.4 = halfHundredths * 1440 / 5080 = halfHundredths * 36 / 127
  return static_cast<int>((halfHundredthsMm * 36 * 2 + 127) / (127 * 2));
}

TLabelGrid LabelGridFor(const TLabelArticle& article) {
  // A copy, so each message can be built with +.
  const std::string code = article.Code;
  if (article.WidthHundredthsMm <= 0 || article.HeightHundredthsMm <= 0 ||
      ColumnCount(article) == 0)
    throw std::invalid_argument(code + ": label wider than the page");
  const int columns = ColumnCount(article);
  // Labels must fill whole rows: 12 labels in 2 columns pass, 13 would not.
  if (article.LabelsPerSheet <= 0 || article.LabelsPerSheet % columns != 0)
    throw std::invalid_argument(code + ": labels do not fill whole rows");
  const int rows = article.LabelsPerSheet / columns;
  // Counted in long long, so the product cannot overflow int.
  if (static_cast<long long>(rows) * article.HeightHundredthsMm > A4HeightHundredthsMm)
    throw std::invalid_argument(code + ": labels taller than the page");

  // The page sides are doubled into 1/200 mm: 21000 becomes 42000, or 11906 twips.
  TLabelGrid grid{columns, rows, TwipsFromHalfHundredthsMm(2LL * A4WidthHundredthsMm),
                  TwipsFromHalfHundredthsMm(2LL * A4HeightHundredthsMm), {}, {}};
  for (int i = 0; i <= columns; ++i)
    grid.ColumnEdgesTwips.push_back(TwipsFromHalfHundredthsMm(ColumnEdgeHalfHundredthsMm(article, i)));
  for (int i = 0; i <= rows; ++i)
    grid.RowEdgesTwips.push_back(TwipsFromHalfHundredthsMm(RowEdgeHalfHundredthsMm(article, i)));
  return grid;
}

double IdealColumnEdgeMm(const TLabelArticle& article, int index) {
  return ColumnEdgeHalfHundredthsMm(article, index) / 200.0;
}

double IdealRowEdgeMm(const TLabelArticle& article, int index) {
  return RowEdgeHalfHundredthsMm(article, index) / 200.0;
}
