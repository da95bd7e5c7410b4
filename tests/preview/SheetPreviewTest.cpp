// The sheet preview read back from its pixels: a page outline at the A4 ratio, and every label's
// outline within a pixel of the template grid's edges scaled to the drawing.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "app/Catalogue.h"
#include "app/LabelGrid.h"
#include "app/preview/SheetPreview.h"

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
