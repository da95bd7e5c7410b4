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
constexpr double Clearance = 1;
constexpr double MatchMm = 1;

struct TRun {
  int Start, End;  // pixels, end exclusive
};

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
    if (FResult.Problem.empty()) FResult.Problem = problem;
  }

 private:
  const TPgmImage& FPage;
  double FDpi;
  TOutlineMeasurement& FResult;
};

bool Inside(const TMmRect& rect, double x, double y, double margin) {
  return x > rect.Left - margin && x < rect.Right + margin && y > rect.Top - margin && y < rect.Bottom + margin;
}

}  // namespace

TOutlineMeasurement MeasureTestSheet(const TLabelArticle& article, const TPgmImage& page, double dpi) {
  const TLabelGrid grid = LabelGridFor(article);
  const TTestSheetLayout layout = TestSheetLayoutFor(article);
  const TMmRect covers[] = {layout.Legend, layout.VerticalMark, layout.HorizontalMark};
  std::vector<double> columns, rows;
  for (int i = 0; i <= grid.Columns; ++i) columns.push_back(IdealColumnEdgeMm(article, i));
  for (int i = 0; i <= grid.Rows; ++i) rows.push_back(IdealRowEdgeMm(article, i));

  TOutlineMeasurement result;
  TScanner scanner(page, dpi, result);
  for (int row = 0; row < grid.Rows; ++row) {
    const double y = rows[row] + (rows[row + 1] - rows[row]) / 4;
    std::vector<TInterval> hidden;
    for (const TMmRect& cover : covers)
      if (y > cover.Top - Clearance && y < cover.Bottom + Clearance) hidden.push_back({cover.Left, cover.Right});
    scanner.Check(true, y, columns, hidden, A4WidthHundredthsMm / 100.0, "row " + std::to_string(row));
  }
  for (int column = 0; column < grid.Columns; ++column) {
    const double x = columns[column] + (columns[column + 1] - columns[column]) / 4;
    std::vector<TInterval> hidden;
    for (const TMmRect& cover : covers)
      if (x > cover.Left - Clearance && x < cover.Right + Clearance) hidden.push_back({cover.Top, cover.Bottom});
    scanner.Check(false, x, rows, hidden, A4HeightHundredthsMm / 100.0, "column " + std::to_string(column));
  }

  // Each cross: dark along both arms, light just beyond their ends.
  for (int row = 0; row < grid.Rows; ++row) {
    for (int column = 0; column < grid.Columns; ++column) {
      const double x = (columns[column] + columns[column + 1]) / 2, y = (rows[row] + rows[row + 1]) / 2;
      if (std::any_of(std::begin(covers), std::end(covers),
                      [&](const TMmRect& cover) { return Inside(cover, x, y, CrossArmMm + Clearance); }))
        continue;
      const double arm = CrossArmMm - 0.5, beyond = CrossArmMm + 0.5;
      if (!scanner.Dark(x - arm, y) || !scanner.Dark(x + arm, y) || !scanner.Dark(x, y - arm) ||
          !scanner.Dark(x, y + arm) || scanner.Dark(x - beyond, y) || scanner.Dark(x + beyond, y) ||
          scanner.Dark(x, y - beyond) || scanner.Dark(x, y + beyond))
        scanner.Fail("cross of row " + std::to_string(row) + " column " + std::to_string(column));
      ++result.CrossesChecked;
    }
  }

  // The marks, each measured across its middle where nothing else runs.
  const auto markCentre = [&](bool horizontal, double atMm, double nearMm) {
    const int length = horizontal ? page.Width : page.Height;
    const int at = scanner.Pixel(atMm, horizontal ? page.Height : page.Width);
    double best = -1;
    for (const TRun& run : DarkRuns(length, [&](int i) { return horizontal ? page.At(i, at) : page.At(at, i); })) {
      const double centre = scanner.Mm((run.Start + run.End) / 2.0);
      if (std::abs(centre - nearMm) < std::abs(best - nearMm)) best = centre;
    }
    return best;
  };
  const double vertical = markCentre(true, (layout.VerticalMark.Top + layout.VerticalMark.Bottom) / 2 + 3,
                                     layout.VerticalMarkMm);
  const double horizontal = markCentre(false, (layout.HorizontalMark.Left + layout.HorizontalMark.Right) / 2 + 3,
                                       layout.HorizontalMarkMm);
  for (const auto& [what, found, ideal] : {std::tuple{"vertical mark", vertical, layout.VerticalMarkMm},
                                           std::tuple{"horizontal mark", horizontal, layout.HorizontalMarkMm}}) {
    const double error = std::abs(found - ideal);
    if (error > MatchMm) scanner.Fail(std::string(what) + " missing");
    if (error > result.WorstErrorMm) {
      result.WorstErrorMm = error;
      result.WorstEdge = what;
    }
  }
  return result;
}
