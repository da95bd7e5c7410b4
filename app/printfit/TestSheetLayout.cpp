// Mark distances chosen clear of the article's grid, and the legend beside the vertical mark.
#include "app/printfit/TestSheetLayout.h"

#include <cmath>
#include <functional>

#include "app/LabelGrid.h"

namespace {

constexpr double Clearance = 4;
constexpr double CandidatesMm[] = {30, 25, 35, 20, 40};
constexpr double LegendTopsMm[] = {105, 190};
constexpr double LegendWidthMm = 125, LegendHeightMm = 75;

// The first candidate clear of every edge and of every centre between two edges.
double ClearDistance(int edges, const std::function<double(int)>& edgeMm) {
  for (double candidate : CandidatesMm) {
    bool clear = true;
    for (int i = 0; i < edges && clear; ++i) {
      clear = std::abs(candidate - edgeMm(i)) >= Clearance;
      if (clear && i + 1 < edges) clear = std::abs(candidate - (edgeMm(i) + edgeMm(i + 1)) / 2) >= Clearance;
    }
    if (clear) return candidate;
  }
  return CandidatesMm[0];
}

// The legend's top: mid-page unless that hides every cross (a sheet of one or two labels).
double LegendTop(const TLabelArticle& article, const TLabelGrid& grid, double left) {
  for (double top : LegendTopsMm) {
    for (int row = 0; row < grid.Rows; ++row)
      for (int column = 0; column < grid.Columns; ++column) {
        const double x = (IdealColumnEdgeMm(article, column) + IdealColumnEdgeMm(article, column + 1)) / 2;
        const double y = (IdealRowEdgeMm(article, row) + IdealRowEdgeMm(article, row + 1)) / 2;
        if (x + CrossArmMm < left || x - CrossArmMm > left + LegendWidthMm || y + CrossArmMm < top ||
            y - CrossArmMm > top + LegendHeightMm)
          return top;
      }
  }
  return LegendTopsMm[0];
}

}  // namespace

TTestSheetLayout TestSheetLayoutFor(const TLabelArticle& article) {
  const TLabelGrid grid = LabelGridFor(article);
  const double x =
      ClearDistance(grid.Columns + 1, [&](int i) { return IdealColumnEdgeMm(article, i); });
  const double y = ClearDistance(grid.Rows + 1, [&](int i) { return IdealRowEdgeMm(article, i); });
  const double top = LegendTop(article, grid, x + 6);
  return TTestSheetLayout{x,
                          y,
                          {x, top + 25, x, top + 55},
                          {95, y, 125, y},
                          {x + 6, top, x + 6 + LegendWidthMm, top + LegendHeightMm}};
}
