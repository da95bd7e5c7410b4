// The grid moved by a correction: exact to the twip from the ideal edges, cut at the paper.
#include <gtest/gtest.h>

#include <cmath>

#include "app/Catalogue.h"
#include "app/CorrectedLabelGrid.h"

namespace {

// 1440 twips per inch divided by 25.4 mm per inch is about 56.69 twips per mm.
constexpr double TwipsPerMm = 1440 / 25.4;

// Rounds half up from the exact value. For example, 5 mm is 283.46 twips and becomes 283, 210 mm
// becomes 11906, and 297 mm becomes 16838, the page sizes checked below.
int Twips(double mm) { return static_cast<int>(std::floor(mm * TwipsPerMm + 0.5)); }

}  // namespace

// An empty correction must leave every edge of every article where LabelGridFor puts it.
TEST(CorrectedLabelGrid, ZeroCorrectionIsTheShippedGrid) {
  for (const TLabelArticle& article : LabelCatalogue) {
    const TLabelGrid plain = LabelGridFor(article), corrected = CorrectedLabelGrid(article, {});
    EXPECT_EQ(corrected.ColumnEdgesTwips, plain.ColumnEdgesTwips) << article.Code;
    EXPECT_EQ(corrected.RowEdgesTwips, plain.RowEdgesTwips) << article.Code;
  }
}

TEST(CorrectedLabelGrid, EveryEdgeMovesByTheCorrectionAndStopsAtThePaper) {
  const TPrintCorrection corrections[] = {{15, -5}, {-100, 100}, {100, -100}, {1, 1}, {-3, 7}};
  for (const TLabelArticle& article : LabelCatalogue) {
    for (const TPrintCorrection& correction : corrections) {
      const TLabelGrid grid = CorrectedLabelGrid(article, correction);
      const std::string what = std::string(article.Code) + " " + CorrectionText(correction);
      ASSERT_EQ(grid.ColumnEdgesTwips.size(), static_cast<std::size_t>(grid.Columns + 1)) << what;
      for (int i = 0; i <= grid.Columns; ++i) {
        // Each edge is rebuilt from its ideal millimetres plus the correction in tenths (15 gives
        // 1.5 mm), clamped to the paper, then rounded once. The clamp comes before the rounding.
        const double mm = std::clamp(IdealColumnEdgeMm(article, i) + correction.RightTenthsMm / 10.0, 0.0, 210.0);
        EXPECT_EQ(grid.ColumnEdgesTwips[i], Twips(mm)) << what << " column edge " << i;
      }
      for (int i = 0; i <= grid.Rows; ++i) {
        const double mm = std::clamp(IdealRowEdgeMm(article, i) + correction.DownTenthsMm / 10.0, 0.0, 297.0);
        EXPECT_EQ(grid.RowEdgesTwips[i], Twips(mm)) << what << " row edge " << i;
      }
      EXPECT_EQ(grid.PageWidthTwips, 11906);
      EXPECT_EQ(grid.PageHeightTwips, 16838);
    }
  }
}

// The outer edges that the correction pushes past the paper are clamped to its border instead.
TEST(CorrectedLabelGrid, OuterLabelsAreCutAtThePaperNotPushedOff) {
  const TLabelArticle& fullPage = LabelCatalogue[0];    // 210 x 297, one label
  const TLabelArticle& twoRows = LabelCatalogue[1];     // 210 x 148.5, two rows filling the page
  // {50, 30} moves the first edges to 5 mm and 3 mm. The far edges would fall at 215 mm and 300
  // mm, so they stop at 11906 and 16838 twips.
  TLabelGrid grid = CorrectedLabelGrid(fullPage, {50, 30});
  EXPECT_EQ(grid.ColumnEdgesTwips, (std::vector<int>{Twips(5), 11906}));
  EXPECT_EQ(grid.RowEdgesTwips, (std::vector<int>{Twips(3), 16838}));

  grid = CorrectedLabelGrid(twoRows, {-100, -100});
  EXPECT_EQ(grid.ColumnEdgesTwips, (std::vector<int>{0, Twips(200)}));
  EXPECT_EQ(grid.RowEdgesTwips, (std::vector<int>{0, Twips(138.5), Twips(287)}));
  // The inner labels keep their exact size.
  grid = CorrectedLabelGrid(twoRows, {0, 100});
  // {0, 100} puts the row edges at 10, 158.5 and 307 mm, and the last is cut to 297. The first row
  // keeps 8986 − 567 = 8419 twips, the same as Twips(148.5).
  EXPECT_EQ(grid.RowEdgesTwips[1] - grid.RowEdgesTwips[0], Twips(148.5));
}
