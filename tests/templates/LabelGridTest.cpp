// Grid geometry of the label templates: whole labels, centred, every edge the nearest twip to
// its ideal position (so rounding never accumulates along a row or column).
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "app/Catalogue.h"
#include "app/LabelGrid.h"

namespace {

double TwipsFromMm(double mm) { return mm * 1440.0 / 25.4; }

void ExpectNearestTwips(const std::vector<int>& edges, double pageMm, double sizeMm, const char* code) {
  const double marginMm = (pageMm - sizeMm * (edges.size() - 1)) / 2;
  for (std::size_t i = 0; i < edges.size(); ++i)
    EXPECT_LE(std::abs(edges[i] - TwipsFromMm(marginMm + sizeMm * i)), 0.5) << code << " edge " << i;
}

}  // namespace

TEST(LabelGrid, EveryArticleIsAWholeCentredGridOfNearestTwipEdges) {
  for (const TLabelArticle& article : LabelCatalogue) {
    const TLabelGrid grid = LabelGridFor(article);
    const double widthMm = article.WidthHundredthsMm / 100.0, heightMm = article.HeightHundredthsMm / 100.0;
    EXPECT_EQ(static_cast<int>(std::floor(210.0 / widthMm)), grid.Columns) << article.Code;
    EXPECT_EQ(article.LabelsPerSheet, grid.Columns * grid.Rows) << article.Code;
    ASSERT_EQ(grid.Columns + 1u, grid.ColumnEdgesTwips.size()) << article.Code;
    ASSERT_EQ(grid.Rows + 1u, grid.RowEdgesTwips.size()) << article.Code;
    EXPECT_EQ(11906, grid.PageWidthTwips);
    EXPECT_EQ(16838, grid.PageHeightTwips);
    ExpectNearestTwips(grid.ColumnEdgesTwips, 210.0, widthMm, article.Code);
    ExpectNearestTwips(grid.RowEdgesTwips, 297.0, heightMm, article.Code);
    EXPECT_GE(grid.ColumnEdgesTwips.front(), 0) << article.Code;
    EXPECT_LE(grid.RowEdgesTwips.back(), grid.PageHeightTwips) << article.Code;
  }
}

TEST(LabelGrid, RejectsSheetsThatAreNotWholeRowsOnThePage) {
  const TLabelArticle invalid[] = {
      {"XX0001", 22000, 1000, 1},  // wider than the page
      {"XX0002", 7000, 1000, 10},  // 3 columns do not divide 10
      {"XX0003", 10500, 10000, 8}, // 4 rows of 100 mm exceed the page height
  };
  for (const TLabelArticle& article : invalid)
    EXPECT_THROW(LabelGridFor(article), std::invalid_argument) << article.Code;
}
