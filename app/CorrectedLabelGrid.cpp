// The label grid moved by a print correction and cut at the paper.
#include "app/CorrectedLabelGrid.h"

#include <algorithm>

namespace {

// 1/10 mm = 20/200 mm.
constexpr long long HalfHundredthsPerTenth = 20;

// The correction is added before rounding: 1/10 mm is 20 units, so a shift of 15 adds 300. The
// clamp keeps the edge between 0 and the page side, which is twice the hundredths in 1/200 mm.
int MovedEdgeTwips(long long edge, int moveTenthsMm, int pageHundredthsMm) {
  return TwipsFromHalfHundredthsMm(
      std::clamp(edge + moveTenthsMm * HalfHundredthsPerTenth, 0LL, 2LL * pageHundredthsMm));
}

}  // namespace

// Takes its counts, page size and checks from the uncorrected grid, which throws on a bad article,
// then overwrites every edge.
TLabelGrid CorrectedLabelGrid(const TLabelArticle& article, const TPrintCorrection& correction) {
  TLabelGrid grid = LabelGridFor(article);
  for (int i = 0; i <= grid.Columns; ++i)
    grid.ColumnEdgesTwips[i] = MovedEdgeTwips(ColumnEdgeHalfHundredthsMm(article, i), correction.RightTenthsMm,
                                              A4WidthHundredthsMm);
  for (int i = 0; i <= grid.Rows; ++i)
    grid.RowEdgesTwips[i] =
        MovedEdgeTwips(RowEdgeHalfHundredthsMm(article, i), correction.DownTenthsMm, A4HeightHundredthsMm);
  return grid;
}
