// Dark lines found on scan lines a quarter into every row and column (clear of the crosses),
// matched one to one with the outlines expected there.
#include "tools/OutlineMeasure.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "app/LabelGrid.h"
#include "app/printfit/TestSheetLayout.h"

namespace {

constexpr double MmPerInch = 25.4;
// Margin in millimetres around each mark area. Lines and expected positions closer than this to a
// hidden span are left out of both sides of the comparison.
constexpr double Clearance = 1;
// A line farther than this from its expected position is a failure. Smaller errors still count
// toward the worst error.
constexpr double MatchMm = 1;

struct TRun {
  int Start, End;  // pixels, end exclusive
};

// Finds maximal runs of pixels darker than mid-grey. A run reaching the far side ends exactly at
// length, which Check uses to spot lines cut by the page side.
std::vector<TRun> DarkRuns(int length, const std::function<std::uint8_t(int)>& pixel) {
  std::vector<TRun> runs;
  for (int i = 0; i < length;) {
    if (pixel(i) >= 128) {
      ++i;
      continue;
    }
    const int start = i;
    while (i < length && pixel(i) < 128) ++i;
    runs.push_back({start, i});
  }
  return runs;
}

struct TInterval {
  double From, To;
};

// Holds the page and dpi and writes into the caller's result through a reference, so it must not
// outlive that result.
class TScanner {
 public:
  TScanner(const TPgmImage& page, double dpi, TOutlineMeasurement& result) : FPage(page), FDpi(dpi), FResult(result) {}

  double Mm(double pixels) const { return pixels * MmPerInch / FDpi; }
  int Pixel(double mm, int size) const { return std::clamp(static_cast<int>(mm / MmPerInch * FDpi), 0, size - 1); }

  // The lines along one scan line against the expected positions, leaving out the hidden spans.
  void Check(bool horizontal, double atMm, const std::vector<double>& expectedMm,
             const std::vector<TInterval>& hidden, double pageMm, const std::string& line) {
    const int length = horizontal ? FPage.Width : FPage.Height;
    const int at = Pixel(atMm, horizontal ? FPage.Height : FPage.Width);
    const auto runs = DarkRuns(length, [&](int i) { return horizontal ? FPage.At(i, at) : FPage.At(at, i); });
    const auto isHidden = [&](double mm) {
      return std::any_of(hidden.begin(), hidden.end(),
                         [&](const TInterval& h) { return mm > h.From - Clearance && mm < h.To + Clearance; });
    };
    std::vector<double> found;
    for (const TRun& run : runs) {
      // A line on the page's side is cut in half there; its visible side is where it should be.
      double centre = Mm((run.Start + run.End) / 2.0);
      if (run.Start == 0) centre = 0;
      if (run.End == length) centre = pageMm;
      if (!isHidden(centre)) found.push_back(centre);
    }
    std::vector<double> expected;
    for (double mm : expectedMm)
      if (!isHidden(mm)) expected.push_back(mm);
    // Pairs are matched by order, so one extra or missing line would shift every later pair. A
    // count mismatch therefore fails the whole scan line instead.
    if (found.size() != expected.size()) {
      Fail(line + ": " + std::to_string(found.size()) + " lines, expected " + std::to_string(expected.size()));
      return;
    }
    for (std::size_t i = 0; i < expected.size(); ++i) {
      const double error = std::abs(found[i] - expected[i]);
      if (error > MatchMm) Fail(line + ": line at " + std::to_string(found[i]) + " mm");
      if (error > FResult.WorstErrorMm) {
        FResult.WorstErrorMm = error;
        FResult.WorstEdge = line + " edge " + std::to_string(i);
      }
      ++FResult.OutlinesChecked;
    }
  }

  bool Dark(double xMm, double yMm) const {
    return FPage.At(Pixel(xMm, FPage.Width), Pixel(yMm, FPage.Height)) < 128;
  }

  void Fail(const std::string& problem) {
    // Only the first problem is kept; later ones are dropped.
    if (FResult.Problem.empty()) FResult.Problem = problem;
  }

 private:
  const TPgmImage& FPage;
  double FDpi;
  TOutlineMeasurement& FResult;
};

}  // namespace

TOutlineMeasurement MeasureTestSheet(const TLabelArticle& article, const TPgmImage& page, double dpi) {
  const TLabelGrid grid = LabelGridFor(article);
  const TTestSheetLayout layout = TestSheetLayoutFor(article);
  const TMmRect covers[] = {layout.Vertical.Area, layout.Horizontal.Area};
  std::vector<double> columns, rows;
  for (int i = 0; i <= grid.Columns; ++i) columns.push_back(IdealColumnEdgeMm(article, i));
  for (int i = 0; i <= grid.Rows; ++i) rows.push_back(IdealRowEdgeMm(article, i));

  TOutlineMeasurement result;
  TScanner scanner(page, dpi, result);
  for (int row = 0; row < grid.Rows; ++row) {
    // Scanning a quarter into the row keeps the scan off the cross at the label centre: a row from
    // 10 to 30 mm is scanned at 15 mm.
    const double y = rows[row] + (rows[row + 1] - rows[row]) / 4;
    std::vector<TInterval> hidden;
    for (const TMmRect& cover : covers)
      if (y > cover.Top - Clearance && y < cover.Bottom + Clearance) hidden.push_back({cover.Left, cover.Right});
    // Passing the page width lets a run touching the right side snap to the page's exact side.
    scanner.Check(true, y, columns, hidden, A4WidthHundredthsMm / 100.0, "row " + std::to_string(row));
  }
  for (int column = 0; column < grid.Columns; ++column) {
    const double x = columns[column] + (columns[column + 1] - columns[column]) / 4;
    std::vector<TInterval> hidden;
    for (const TMmRect& cover : covers)
      if (x > cover.Left - Clearance && x < cover.Right + Clearance) hidden.push_back({cover.Top, cover.Bottom});
    scanner.Check(false, x, rows, hidden, A4HeightHundredthsMm / 100.0, "column " + std::to_string(column));
  }

  // Every cross: dark along both arms, light just beyond their ends.
  for (int row = 0; row < grid.Rows; ++row) {
    for (int column = 0; column < grid.Columns; ++column) {
      const double x = (columns[column] + columns[column + 1]) / 2, y = (rows[row] + rows[row + 1]) / 2;
      // The checks sit half a millimetre inside and outside each arm's end. With 3 mm arms, dark
      // is required at 2.5 mm and light at 3.5 mm from the centre.
      const double arm = CrossArmMm - 0.5, beyond = CrossArmMm + 0.5;
      if (!scanner.Dark(x - arm, y) || !scanner.Dark(x + arm, y) || !scanner.Dark(x, y - arm) ||
          !scanner.Dark(x, y + arm) || scanner.Dark(x - beyond, y) || scanner.Dark(x + beyond, y) ||
          scanner.Dark(x, y - beyond) || scanner.Dark(x, y + beyond))
        scanner.Fail("cross of row " + std::to_string(row) + " column " + std::to_string(column));
      // Counted whether or not the cross passed, so the total here always equals rows × columns.
      ++result.CrossesChecked;
    }
  }

  // Each mark and its ticks, measured across the ticks just inside their ends, where every tick
  // and nothing else runs.
  const auto ticks = [&](const TMeasuringMark& mark, bool horizontal, const std::string& what) {
    // The scan line runs 1 mm off the ruler edge. It is 1 mm less for the vertical mark, read
    // horizontally, and 1 mm more for the horizontal mark, read vertically.
    const double across = horizontal ? mark.RulerEdgeMm - 1 : mark.RulerEdgeMm + 1;
    const int length = horizontal ? page.Width : page.Height;
    const int at = scanner.Pixel(across, horizontal ? page.Height : page.Width);
    std::vector<double> found;
    for (const TRun& run : DarkRuns(length, [&](int i) { return horizontal ? page.At(i, at) : page.At(at, i); })) {
      const double centre = scanner.Mm((run.Start + run.End) / 2.0);
      // Keeps runs from half a step before the mark to half a step past the last tick. With 1 mm
      // steps and 10 ticks, a mark at 50 mm accepts 49.5 to 60.5 mm.
      if (centre > mark.DistanceMm - VernierStepMm / 2 &&
          centre < mark.DistanceMm + (VernierTicks + 0.5) * VernierStepMm)
        found.push_back(centre);
    }
    // Expects the mark line itself plus one run per tick.
    if (found.size() != VernierTicks + 1) {
      scanner.Fail(what + ": " + std::to_string(found.size()) + " ticks");
      return;
    }
    // Tick k is expected k steps past the mark. k = 0 is the mark itself and is reported without a
    // tick number.
    for (int k = 0; k <= VernierTicks; ++k) {
      const double error = std::abs(found[k] - (mark.DistanceMm + k * VernierStepMm));
      if (error > result.WorstErrorMm) {
        result.WorstErrorMm = error;
        result.WorstEdge = what + (k == 0 ? "" : " tick " + std::to_string(k));
      }
    }
  };
  ticks(layout.Vertical, true, "vertical mark");
  ticks(layout.Horizontal, false, "horizontal mark");
  return result;
}
