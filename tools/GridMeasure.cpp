// Edge finding on scan lines through a rendered checkerboard grid.
#include "tools/GridMeasure.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "app/LabelGrid.h"

namespace {

constexpr double MmPerInch = 25.4;

// Three levels: the black cells, the grey cells and the white page.
int Level(std::uint8_t grey) { return grey < 64 ? 0 : grey < 192 ? 1 : 2; }

// Boundaries (in pixels from the start) where the level changes; outside the page counts as white,
// so a grid that reaches the page side still shows its outer edge there.
std::vector<int> Transitions(int length, const std::function<std::uint8_t(int)>& pixel) {
  std::vector<int> positions;
  // Starting from white means a dark pixel at position 0 already counts as an edge at 0.
  int previous = 2;
  // The extra step at i == length treats the position past the end as white, which closes a run
  // reaching the far side: ten black pixels give edges {0, 10}.
  for (int i = 0; i <= length; ++i) {
    const int level = i < length ? Level(pixel(i)) : 2;
    // A direct change from black to grey counts as one edge, so neighbouring checkerboard cells
    // are told apart with no white between them.
    if (level != previous) positions.push_back(i);
    previous = level;
  }
  return positions;
}

void Compare(TGridMeasurement& result, const std::vector<int>& found, int edges,
             const std::function<double(int)>& idealMm, double dpi, const std::string& line,
             const char* edgeKind) {
  // Only the first failing scan line's message is kept, because EdgesFound is true only before it.
  // A line with the wrong count adds nothing to the error figures.
  if (static_cast<int>(found.size()) != edges) {
    if (result.EdgesFound)
      result.Problem = line + ": " + std::to_string(found.size()) + " edges, expected " + std::to_string(edges);
    result.EdgesFound = false;
    return;
  }
  for (int i = 0; i < edges; ++i) {
    // Pixel position to millimetres: at 300 dpi, pixel 1181 is 1181 × 25.4 / 300 ≈ 99.99 mm.
    const double error = std::abs(found[i] * MmPerInch / dpi - idealMm(i));
    if (error > result.WorstErrorMm) {
      result.WorstErrorMm = error;
      result.WorstEdge = std::string(edgeKind) + " " + std::to_string(i) + " on " + line;
    }
  }
}

int Pixel(double mm, double dpi, int size) {
  // Truncates toward zero and caps at the last pixel, so a position on the page's far side still
  // falls inside the image.
  return std::min(static_cast<int>(mm / MmPerInch * dpi), size - 1);
}

}  // namespace

TGridMeasurement MeasureGrid(const TLabelArticle& article, const TPgmImage& page, double dpi) {
  const TLabelGrid grid = LabelGridFor(article);
  std::vector<double> columns, rows;
  for (int i = 0; i <= grid.Columns; ++i) columns.push_back(IdealColumnEdgeMm(article, i));
  for (int i = 0; i <= grid.Rows; ++i) rows.push_back(IdealRowEdgeMm(article, i));
  return MeasureGrid(columns, rows, page, dpi);
}

TGridMeasurement MeasureGrid(const std::vector<double>& columnEdgesMm, const std::vector<double>& rowEdgesMm,
                             const TPgmImage& page, double dpi) {
  TGridMeasurement result;
  const int columns = static_cast<int>(columnEdgesMm.size()) - 1, rows = static_cast<int>(rowEdgesMm.size()) - 1;
  for (int row = 0; row < rows; ++row) {
    // The scan runs through the middle of the row: edges at 10 and 30 mm at 300 dpi give 20 mm,
    // which is pixel 236.
    const int y = Pixel((rowEdgesMm[row] + rowEdgesMm[row + 1]) / 2, dpi, page.Height);
    Compare(result, Transitions(page.Width, [&](int x) { return page.At(x, y); }), columns + 1,
            [&](int i) { return columnEdgesMm[i]; }, dpi, "row " + std::to_string(row), "column edge");
  }
  for (int column = 0; column < columns; ++column) {
    const int x = Pixel((columnEdgesMm[column] + columnEdgesMm[column + 1]) / 2, dpi, page.Width);
    Compare(result, Transitions(page.Height, [&](int y) { return page.At(x, y); }), rows + 1,
            [&](int i) { return rowEdgesMm[i]; }, dpi, "column " + std::to_string(column), "row edge");
  }
  return result;
}

bool IsBlank(const TPgmImage& page) {
  // An image with no pixels counts as blank.
  for (std::uint8_t grey : page.Pixels)
    if (grey < 250) return false;
  return true;
}
