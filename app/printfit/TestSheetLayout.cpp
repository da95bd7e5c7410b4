// The marks' places: the first whole-millimetre spots, nearest the paper's top left, where each
// mark's area lies inside one label, a millimetre clear of its outline and of its cross.
#include "app/printfit/TestSheetLayout.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

#include "app/LabelGrid.h"

namespace {

constexpr double Clearance = 1;
constexpr double Ink = 0.5;  // a line's half width and a little more
constexpr double Apart = 4;  // between the two marks' areas, so each reads as its own

bool Overlap(const TMmRect& a, const TMmRect& b) {
  return a.Left < b.Right && b.Left < a.Right && a.Top < b.Bottom && b.Top < a.Bottom;
}

TMmRect Widened(const TMmRect& r, double by) { return {r.Left - by, r.Top - by, r.Right + by, r.Bottom + by}; }

// Inside one label, clear of its edges and its cross.
bool Clear(const TLabelArticle& article, const TLabelGrid& grid, const TMmRect& area) {
  for (int row = 0; row < grid.Rows; ++row)
    for (int column = 0; column < grid.Columns; ++column) {
      const double left = IdealColumnEdgeMm(article, column), right = IdealColumnEdgeMm(article, column + 1);
      const double top = IdealRowEdgeMm(article, row), bottom = IdealRowEdgeMm(article, row + 1);
      if (area.Left < left + Clearance || area.Right > right - Clearance || area.Top < top + Clearance ||
          area.Bottom > bottom - Clearance)
        continue;
      const double x = (left + right) / 2, y = (top + bottom) / 2;
      const double reach = CrossArmMm + Clearance;
      return !Overlap(area, {x - reach, y - reach, x + reach, y + reach});
    }
  return false;
}

// The vertical mark at x, its ticks ending at y, to its right, the caption above them; the
// ruler lies below.
TMeasuringMark VerticalAt(double x, double y) {
  const double right = std::max(x + 1 + CaptionWidthMm, x + VernierTicks * VernierStepMm + DigitBoxMm / 2);
  return {x, y, {x - Ink, y - MarkLengthMm - Ink, right + Ink, y + Ink}};
}

// The horizontal mark at y, its ticks ending at x, below it, the caption under the mark above the
// ticks' labels; the ruler lies to the left.
TMeasuringMark HorizontalAt(double y, double x) {
  const double right = std::max(x + MarkLengthMm, x + HorizontalCaptionLeftMm + CaptionWidthMm);
  return {y, x, {x - Ink, y - Ink, right + Ink, y + VernierTicks * VernierStepMm + DigitBoxMm / 2 + Ink}};
}

}  // namespace

TTestSheetLayout TestSheetLayoutFor(const TLabelArticle& article) {
  const TLabelGrid grid = LabelGridFor(article);
  std::optional<TMeasuringMark> vertical, horizontal;
  for (double x = 20; x <= 80 && !vertical; ++x)
    for (double y = 30; y <= 200 && !vertical; y += 0.5)
      if (Clear(article, grid, VerticalAt(x, y).Area)) vertical = VerticalAt(x, y);
  for (double y = 20; y <= 80 && vertical && !horizontal; ++y)
    for (double x = 30; x <= 180 && !horizontal; x += 0.5)
      if (const TMeasuringMark mark = HorizontalAt(y, x);
          Clear(article, grid, mark.Area) && !Overlap(mark.Area, Widened(vertical->Area, Apart)))
        horizontal = mark;
  if (!vertical || !horizontal) throw std::logic_error("no room for the test sheet's marks");
  return {*vertical, *horizontal};
}
