// The sheet preview read back from its pixels: a page outline at the A4 ratio, and every label's
// outline within a pixel of the template grid's edges scaled to the drawing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "app/Catalogue.h"
#include "app/LabelGrid.h"
#include "app/preview/SheetPreview.h"
#include "app/CorrectedLabelGrid.h"

namespace {

constexpr TColor Background = RGB(255, 255, 225);

TColor PixelAt(const TBitmap& bitmap, int x, int y) {
  const std::uint8_t* p = bitmap.ScanLine(y) + x * 3;
  return RGB(p[2], p[1], p[0]);
}

// Coordinates of the pixels of `colour` along row `y` (across) or column `x` (down).
std::vector<int> PixelsAcross(const TBitmap& bitmap, int y, TColor colour) {
  std::vector<int> found;
  for (int x = 0; x < bitmap.Width(); ++x)
    if (PixelAt(bitmap, x, y) == colour) found.push_back(x);
  return found;
}
std::vector<int> PixelsDown(const TBitmap& bitmap, int x, TColor colour) {
  std::vector<int> found;
  for (int y = 0; y < bitmap.Height(); ++y)
    if (PixelAt(bitmap, x, y) == colour) found.push_back(y);
  return found;
}

// The page as the first and last pixel lines that are not background, through the middle.
struct TFoundPage {
  int Left = -1, Top = -1, Right = -1, Bottom = -1;
};

TFoundPage FindPage(const TBitmap& bitmap) {
  TFoundPage page;
  for (int x = 0; x < bitmap.Width(); ++x) {
    if (PixelAt(bitmap, x, bitmap.Height() / 2) == Background) continue;
    if (page.Left < 0) page.Left = x;
    page.Right = x;
  }
  for (int y = 0; y < bitmap.Height(); ++y) {
    if (PixelAt(bitmap, bitmap.Width() / 2, y) == Background) continue;
    if (page.Top < 0) page.Top = y;
    page.Bottom = y;
  }
  return page;
}

// Lines found across the drawing against the grid's edges (twips) scaled from the page's origin.
void ExpectLinesAt(const std::vector<int>& found, const std::vector<int>& edgesTwips, int origin,
                   double pixelsPerTwip, const std::string& where) {
  ASSERT_EQ(edgesTwips.size(), found.size()) << where;
  for (std::size_t i = 0; i < found.size(); ++i)
    EXPECT_LE(std::abs(found[i] - (origin + edgesTwips[i] * pixelsPerTwip)), 1.0)
        << where << " edge " << i;
}

}  // namespace

TEST(SheetPreview, EveryArticleIsItsTemplateGridOnAnA4PageToScale) {
  for (const TLabelArticle& article : LabelCatalogue) {
    SCOPED_TRACE(article.Code);
    TBitmap bitmap;
    DrawSheetPreview(article, bitmap, Background);
    const TFoundPage page = FindPage(bitmap);

    // The page: white inside a one-pixel outline, background all round, 210:297 within a pixel.
    ASSERT_GT(page.Left, 0);
    ASSERT_GT(page.Top, 0);
    ASSERT_LT(page.Right, bitmap.Width() - 1);
    ASSERT_LT(page.Bottom, bitmap.Height() - 1);
    EXPECT_EQ(SheetPreviewPageWidth, page.Right - page.Left);
    EXPECT_LE(std::abs((page.Bottom - page.Top) - (page.Right - page.Left) * 297.0 / 210.0), 1.0);
    // Where a label runs along the sheet's edge its line covers the outline.
    auto isOutline = [&](int x, int y) {
      const TColor c = PixelAt(bitmap, x, y);
      return c == SheetPreviewOutlineColor || c == SheetPreviewLabelColor;
    };
    for (int x = page.Left; x <= page.Right; ++x)
      for (int y : {page.Top, page.Bottom})
        EXPECT_TRUE(isOutline(x, y)) << "outline at " << x << "," << y;
    for (int y = page.Top; y <= page.Bottom; ++y)
      for (int x : {page.Left, page.Right})
        EXPECT_TRUE(isOutline(x, y)) << "outline at " << x << "," << y;
    EXPECT_EQ(Background, PixelAt(bitmap, 0, 0));
    EXPECT_EQ(Background, PixelAt(bitmap, bitmap.Width() - 1, bitmap.Height() - 1));

    // The labels: through the middle of every row of labels the vertical label lines are exactly
    // the column edges, through the middle of every column the horizontal ones are the row edges,
    // and every label's centre is paper.
    const TLabelGrid grid = LabelGridFor(article);
    const double scale = double(SheetPreviewPageWidth) / grid.PageWidthTwips;
    auto middle = [&](const std::vector<int>& edges, int i, int origin) {
      return int(std::lround(origin + (edges[i] + edges[i + 1]) / 2.0 * scale));
    };
    for (int row = 0; row < grid.Rows; ++row) {
      const int y = middle(grid.RowEdgesTwips, row, page.Top);
      ExpectLinesAt(PixelsAcross(bitmap, y, SheetPreviewLabelColor), grid.ColumnEdgesTwips,
                    page.Left, scale, "label row " + std::to_string(row));
      for (int column = 0; column < grid.Columns; ++column)
        EXPECT_EQ(SheetPreviewPaperColor,
                  PixelAt(bitmap, middle(grid.ColumnEdgesTwips, column, page.Left), y))
            << "label " << row << "," << column;
    }
    for (int column = 0; column < grid.Columns; ++column) {
      const int x = middle(grid.ColumnEdgesTwips, column, page.Left);
      ExpectLinesAt(PixelsDown(bitmap, x, SheetPreviewLabelColor), grid.RowEdgesTwips, page.Top,
                    scale, "label column " + std::to_string(column));
    }
  }
}

TEST(SheetPreview, RedrawingIntoAUsedBitmapLeavesNothingOfThePreviousSheet) {
  const TLabelArticle& first = LabelCatalogue.back();
  const TLabelArticle& second = LabelCatalogue.front();
  TBitmap reused, fresh;
  DrawSheetPreview(first, reused, RGB(1, 2, 3));
  DrawSheetPreview(second, reused, Background);
  DrawSheetPreview(second, fresh, Background);
  ASSERT_EQ(fresh.Width(), reused.Width());
  ASSERT_EQ(fresh.Height(), reused.Height());
  for (int y = 0; y < fresh.Height(); ++y)
    ASSERT_EQ(0, std::memcmp(fresh.ScanLine(y), reused.ScanLine(y), std::size_t(fresh.Width()) * 3))
        << "row " << y;
}

TEST(SheetPreview, TheBlindMarginsAreAGreyBandAndTheLabelsAreWhereTheCorrectedPrintLands) {
  // KT5106: two columns across the whole width, rows 4,5 mm clear of the top and the bottom.
  const TLabelArticle& article = LabelCatalogue[5];
  TSheetPrint print;
  print.BlindMargins = TPrinterMargins{5, 10, 15, 20};
  print.Correction = {100, -50};  // 10 mm right, 5 mm up
  TBitmap bitmap;
  DrawSheetPreview(article, bitmap, Background, print);
  const TFoundPage page = FindPage(bitmap);
  const double pixelsPerMm = double(SheetPreviewPageWidth) / 210;

  // Along a line through the page's middle, the band runs from each edge as deep as its margin.
  auto bandAcross = [&](int y) { return PixelsAcross(bitmap, y, SheetPreviewBlindColor); };
  auto bandDown = [&](int x) { return PixelsDown(bitmap, x, SheetPreviewBlindColor); };
  const int middleY = (page.Top + page.Bottom) / 2 + 3;
  const int middleX = (page.Left + page.Right) / 2 + 3;
  auto depth = [](const std::vector<int>& band, auto inside) {
    return static_cast<int>(std::count_if(band.begin(), band.end(), inside));
  };
  const std::vector<int> across = bandAcross(middleY);
  const std::vector<int> down = bandDown(middleX);
  struct TEdge {
    const char* Name;
    int Pixels;
    double Mm;
  };
  const TEdge edges[] = {
      {"left", depth(across, [&](int x) { return x < middleX; }), 5},
      {"right", depth(across, [&](int x) { return x > middleX; }), 15},
      {"top", depth(down, [&](int y) { return y < middleY; }), 10},
      {"bottom", depth(down, [&](int y) { return y > middleY; }), 20},
  };
  // Outline and label lines cover a pixel or two of each band.
  for (const TEdge& edge : edges) EXPECT_NEAR(edge.Mm * pixelsPerMm, edge.Pixels, 2.5) << edge.Name;

  // Without margins there is no band; the labels move with the correction exactly as the grid
  // handed to the word processor does.
  print.BlindMargins.reset();
  DrawSheetPreview(article, bitmap, Background, print);
  EXPECT_TRUE(bandAcross(middleY).empty());
  const TLabelGrid grid = CorrectedLabelGrid(article, print.Correction);
  const double scale = double(SheetPreviewPageWidth) / grid.PageWidthTwips;
  const int y = int(std::lround(page.Top + (grid.RowEdgesTwips[0] + grid.RowEdgesTwips[1]) / 2.0 * scale));
  ExpectLinesAt(PixelsAcross(bitmap, y, SheetPreviewLabelColor), grid.ColumnEdgesTwips, page.Left, scale,
                "moved columns");
  const int x = int(std::lround(page.Left + (grid.ColumnEdgesTwips[0] + grid.ColumnEdgesTwips[1]) / 2.0 * scale));
  ExpectLinesAt(PixelsDown(bitmap, x, SheetPreviewLabelColor), grid.RowEdgesTwips, page.Top, scale, "moved rows");
  EXPECT_LT(grid.RowEdgesTwips[0], LabelGridFor(article).RowEdgesTwips[0]);
}
