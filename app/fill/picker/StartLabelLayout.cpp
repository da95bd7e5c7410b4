/*
 * Scales an article's sheet grid from twips to pixels to fit a given rectangle, and answers hit
 * tests and key moves on it. The constructor picks one scale fraction for both axes and centres
 * the page. It converts every column and row edge to an absolute pixel line with the same
 * rounding, so labels and page agree. `LabelRect` and `LabelAt` then only index or search those
 * edge lists, while the free functions work from a label number and a column count alone.
 */
#include "app/fill/picker/StartLabelLayout.h"

#include <algorithm>

#include "app/LabelGrid.h"

namespace {

// Pixel line `first` + the nearest whole number to twips × scale; half a pixel rounds up.
int Line(int first, int twips, long long scaleNumerator, long long scaleDenominator) {
  // Rounds half up using integers only: 3 twips at scale 1/2 gives (6+2)/4 = 2, so 1.5 becomes 2.
  return first + static_cast<int>((2 * twips * scaleNumerator + scaleDenominator) / (2 * scaleDenominator));
}

// The edge interval holding `x`: i where edges[i] <= x < edges[i + 1], the last edge counting in
// the last interval; -1 outside.
int IntervalOf(const std::vector<int>& edges, int x) {
  if (x < edges.front() || x > edges.back()) return -1;
  // upper_bound finds the first edge above x; min pulls a point on the last edge into the last
  // interval. With edges {0,10,20}, both x=10 and x=20 give 1.
  const auto above = std::upper_bound(edges.begin(), edges.end(), x);
  return std::min(static_cast<int>(above - edges.begin()) - 1, static_cast<int>(edges.size()) - 2);
}

}  // namespace

TStartLabelLayout::TStartLabelLayout(const TLabelArticle& article, const TRect& room) {
  const TLabelGrid grid = LabelGridFor(article);
  // The page spans (lines - 1) pixels between its outline's first and last pixel line.
  const long long roomWidth = std::max(1, room.Width() - 1);
  // Held at 1 so a room of 0 or 1 pixel never makes the scale zero or negative.
  const long long roomHeight = std::max(1, room.Height() - 1);
  // The smaller of roomWidth / pageWidth and roomHeight / pageHeight, as a fraction.
  long long numerator = roomWidth;
  long long denominator = grid.PageWidthTwips;
  // Compares roomHeight/pageHeight with roomWidth/pageWidth by cross-multiplying; the height's
  // fraction is used only when it is strictly smaller.
  if (roomHeight * grid.PageWidthTwips < roomWidth * grid.PageHeightTwips) {
    numerator = roomHeight;
    denominator = grid.PageHeightTwips;
  }
  const int width = Line(0, grid.PageWidthTwips, numerator, denominator);
  const int height = Line(0, grid.PageHeightTwips, numerator, denominator);
  // Spare pixels on the looser axis are split in two, with an odd one going right or down.
  const int left = room.Left + (static_cast<int>(roomWidth) - width) / 2;
  const int top = room.Top + (static_cast<int>(roomHeight) - height) / 2;
  // The far sides are one past the last pixel line, so both edge lines lie inside the outline.
  FPage = Rect(left, top, left + width + 1, top + height + 1);
  for (int twips : grid.ColumnEdgesTwips) FColumnEdges.push_back(Line(left, twips, numerator, denominator));
  for (int twips : grid.RowEdgesTwips) FRowEdges.push_back(Line(top, twips, numerator, denominator));
}

TRect TStartLabelLayout::LabelRect(int label) const {
  const TLabelPlace place = LabelPlace(label, Columns());
  // The 1-based place indexes its left or top edge at place−1 and its right or bottom edge at
  // place.
  return Rect(FColumnEdges[place.Column - 1], FRowEdges[place.Row - 1], FColumnEdges[place.Column] + 1,
              FRowEdges[place.Row] + 1);
}

int TStartLabelLayout::LabelAt(TPoint point) const {
  const int column = IntervalOf(FColumnEdges, point.X);
  const int row = IntervalOf(FRowEdges, point.Y);
  // Row-major numbering from 0-based indexes: row 1, column 2 of a 3-column sheet is 1×3+2+1 = 6.
  return column < 0 || row < 0 ? 0 : row * Columns() + column + 1;
}

// Label 5 in 2 columns is row 4/2+1 = 3, column 4%2+1 = 1.
TLabelPlace LabelPlace(int label, int columns) { return {(label - 1) / columns + 1, (label - 1) % columns + 1}; }

bool MovesStartLabel(TKey key) {
  switch (key) {
    case TKey::Left:
    case TKey::Right:
    case TKey::Up:
    case TKey::Down:
    case TKey::Home:
    case TKey::End:
      return true;
    default:
      return false;
  }
}

int MovedStartLabel(int start, TKey key, int columns, int count) {
  const TLabelPlace place = LabelPlace(start, columns);
  // Down stops at row count / columns: with 12 labels in 3 columns there are 4 rows, so label 11
  // stays.
  const int rows = count / columns;
  switch (key) {
    case TKey::Left: return place.Column > 1 ? start - 1 : start;
    case TKey::Right: return place.Column < columns ? start + 1 : start;
    case TKey::Up: return place.Row > 1 ? start - columns : start;
    case TKey::Down: return place.Row < rows ? start + columns : start;
    case TKey::Home: return 1;
    case TKey::End: return count;
    default: return start;
  }
}

std::string StartLabelText(int label, int columns) {
  const TLabelPlace place = LabelPlace(label, columns);
  return "Этикетка " + std::to_string(label) + ": ряд " + std::to_string(place.Row) + ", колонка " +
         std::to_string(place.Column);
}
