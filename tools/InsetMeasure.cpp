/*
 * Measures, in each grid cell at least 8 mm each way, the distance from the cell's left edge to
 * its leftmost pixel darker than mid-grey. Twip edges become clamped pixel bounds. The nearest and
 * farthest insets and the first cell without ink are gathered in one TInsetMeasurement.
 */
#include "tools/InsetMeasure.h"

#include <algorithm>

namespace {

constexpr double MmPerInch = 25.4;
constexpr double SmallestCellMm = 8;

}  // namespace

TInsetMeasurement MeasureTextInset(const TLabelGrid& grid, const TPgmImage& page, double dpi) {
  // There are 1440 twips to the inch, so 2835 twips at 300 dpi is pixel 590. The clamp allows size
  // itself because these bounds are exclusive.
  const auto pixel = [&](int twips, int size) { return std::clamp(static_cast<int>(twips / 1440.0 * dpi), 0, size); };
  const auto mm = [&](double pixels) { return pixels * MmPerInch / dpi; };
  TInsetMeasurement result;
  for (int row = 0; row < grid.Rows; ++row) {
    const int top = pixel(grid.RowEdgesTwips[row], page.Height);
    const int bottom = pixel(grid.RowEdgesTwips[row + 1], page.Height);
    for (int column = 0; column < grid.Columns; ++column) {
      const int left = pixel(grid.ColumnEdgesTwips[column], page.Width);
      const int right = pixel(grid.ColumnEdgesTwips[column + 1], page.Width);
      if (mm(right - left) < SmallestCellMm || mm(bottom - top) < SmallestCellMm) continue;
      // Each dark pixel narrows the search to the pixels left of it, so first ends at the leftmost
      // ink in the cell.
      int first = right;
      for (int y = top; y < bottom; ++y)
        for (int x = left; x < first; ++x)
          if (page.At(x, y) < 128) first = x;
      if (first == right) {
        if (result.Problem.empty())
          result.Problem = "no text in row " + std::to_string(row) + " column " + std::to_string(column);
        continue;
      }
      // Measured from the unrounded edge, so truncating the left pixel bound does not shift the
      // inset.
      const double inset = mm(first - grid.ColumnEdgesTwips[column] / 1440.0 * dpi);
      result.NearestMm = result.CellsChecked == 0 ? inset : std::min(result.NearestMm, inset);
      result.FarthestMm = result.CellsChecked == 0 ? inset : std::max(result.FarthestMm, inset);
      ++result.CellsChecked;
    }
  }
  return result;
}
