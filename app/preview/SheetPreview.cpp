// Drawing of the sheet preview from the template grid.
#include "SheetPreview.h"

#include <algorithm>

#include "app/LabelGrid.h"
#include "app/CorrectedLabelGrid.h"

namespace {

// Nearest pixel line to a length in twips at the preview's one scale; half a pixel rounds up.
int PreviewPixels(int twips, int pageWidthTwips) {
  const long long numerator = 2LL * twips * SheetPreviewPageWidth + pageWidthTwips;
  return static_cast<int>(numerator / (2LL * pageWidthTwips));
}

// The one-pixel border of the rectangle whose outer lines are `left` to `right` and `top` to
// `bottom`, all inclusive.
void Frame(TCanvas& canvas, int left, int top, int right, int bottom) {
  canvas.FillRect(Rect(left, top, right + 1, top + 1));
  canvas.FillRect(Rect(left, bottom, right + 1, bottom + 1));
  canvas.FillRect(Rect(left, top, left + 1, bottom + 1));
  canvas.FillRect(Rect(right, top, right + 1, bottom + 1));
}

constexpr long double MmPerTwip = 25.4L / 1440;

}  // namespace

std::optional<long double> UnprintedLabelDepthMm(const TLabelArticle& article, const TSheetPrint& print) {
  if (!print.BlindMargins) return std::nullopt;
  const TPrinterMargins& blind = *print.BlindMargins;
  const TLabelGrid grid = CorrectedLabelGrid(article, print.Correction);
  // How far past each strip's inner line the labels begin (negative: they stop short of it).
  const long double depths[] = {
      blind.Left - grid.ColumnEdgesTwips.front() * MmPerTwip,
      blind.Right - (grid.PageWidthTwips - grid.ColumnEdgesTwips.back()) * MmPerTwip,
      blind.Top - grid.RowEdgesTwips.front() * MmPerTwip,
      blind.Bottom - (grid.PageHeightTwips - grid.RowEdgesTwips.back()) * MmPerTwip,
  };
  const long double deepest = *std::max_element(std::begin(depths), std::end(depths));
  // Less than the one twip an edge is rounded to is no loss.
  if (deepest <= MmPerTwip) return std::nullopt;
  return deepest;
}

void DrawSheetPreview(const TLabelArticle& article, TBitmap& bitmap, TColor background, const TSheetPrint& print) {
  const TLabelGrid grid = CorrectedLabelGrid(article, print.Correction);
  auto pixels = [&](int twips) { return PreviewPixels(twips, grid.PageWidthTwips); };
  const int pageRight = pixels(grid.PageWidthTwips);
  const int pageBottom = pixels(grid.PageHeightTwips);
  constexpr int m = SheetPreviewMargin;
  bitmap.SetSize(pageRight + 1 + 2 * m, pageBottom + 1 + 2 * m);

  TCanvas& canvas = bitmap.Canvas();
  canvas.SetBrushColor(background);
  canvas.FillRect(Rect(0, 0, bitmap.Width(), bitmap.Height()));
  canvas.SetBrushColor(SheetPreviewPaperColor);
  canvas.FillRect(Rect(m, m, m + pageRight + 1, m + pageBottom + 1));
  if (print.BlindMargins) {
    const TPrinterMargins& blind = *print.BlindMargins;
    auto mmPixels = [&](long double mm) { return pixels(static_cast<int>(mm / MmPerTwip + 0.5L)); };
    canvas.SetBrushColor(SheetPreviewBlindColor);
    canvas.FillRect(Rect(m, m, m + mmPixels(blind.Left) + 1, m + pageBottom + 1));
    canvas.FillRect(Rect(m + pageRight - mmPixels(blind.Right), m, m + pageRight + 1, m + pageBottom + 1));
    canvas.FillRect(Rect(m, m, m + pageRight + 1, m + mmPixels(blind.Top) + 1));
    canvas.FillRect(Rect(m, m + pageBottom - mmPixels(blind.Bottom), m + pageRight + 1, m + pageBottom + 1));
  }
  canvas.SetBrushColor(SheetPreviewOutlineColor);
  Frame(canvas, m, m, m + pageRight, m + pageBottom);

  canvas.SetBrushColor(SheetPreviewLabelColor);
  for (int row = 0; row < grid.Rows; ++row) {
    for (int column = 0; column < grid.Columns; ++column) {
      Frame(canvas, m + pixels(grid.ColumnEdgesTwips[column]), m + pixels(grid.RowEdgesTwips[row]),
            m + pixels(grid.ColumnEdgesTwips[column + 1]), m + pixels(grid.RowEdgesTwips[row + 1]));
    }
  }
}
