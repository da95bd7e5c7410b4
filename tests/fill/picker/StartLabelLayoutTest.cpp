// The picker's geometry and keys without drawing: the page fitted into its room, the label under
// a point, the moves of the start and the text that names it.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/Catalogue.h"
#include "app/LabelGrid.h"
#include "app/fill/picker/StartLabelLayout.h"

namespace {

const TLabelArticle& Article(const char* code) {
  const TLabelArticle* article = FindArticle(code);
  EXPECT_NE(article, nullptr) << code;
  return *article;
}

TPoint Centre(const TRect& r) { return {(r.Left + r.Right - 1) / 2, (r.Top + r.Bottom - 1) / 2}; }

}  // namespace

TEST(StartLabelLayout, ThePageFillsItsRoomOneWayKeepingTheSheetsProportions) {
  const std::vector<TRect> rooms{Rect(0, 0, 211, 298), Rect(10, 20, 410, 320), Rect(3, 3, 120, 600),
                                 Rect(0, 0, 1000, 50)};
  for (const TLabelArticle& article : LabelCatalogue) {
    for (const TRect& room : rooms) {
      const TStartLabelLayout layout(article, room);
      const TRect page = layout.PageRect();
      SCOPED_TRACE(std::string(article.Code) + " in " + std::to_string(room.Width()) + "x" +
                   std::to_string(room.Height()));
      EXPECT_GE(page.Left, room.Left);
      EXPECT_GE(page.Top, room.Top);
      EXPECT_LE(page.Right, room.Right);
      EXPECT_LE(page.Bottom, room.Bottom);
      // It touches the room on two opposite sides and is centred the other way.
      EXPECT_TRUE(page.Width() == room.Width() || page.Height() == room.Height());
      EXPECT_LE(std::abs((page.Left - room.Left) - (room.Right - page.Right)), 1);
      EXPECT_LE(std::abs((page.Top - room.Top) - (room.Bottom - page.Bottom)), 1);
      // A4's sides: 210 by 297, within the pixel each side is rounded to.
      const double ratio = static_cast<double>(page.Width() - 1) / (page.Height() - 1);
      EXPECT_NEAR(ratio, 210.0 / 297.0, 1.0 / (page.Height() - 1) + 1.0 / (page.Width() - 1));
    }
  }
}

TEST(StartLabelLayout, EveryLabelIsFoundAtItsCentreAndItsCornersAndNothingOutsideTheGrid) {
  for (const TLabelArticle& article : LabelCatalogue) {
    const TStartLabelLayout layout(article, Rect(0, 0, 421, 596));
    const TLabelGrid grid = LabelGridFor(article);
    ASSERT_EQ(layout.Count(), article.LabelsPerSheet) << article.Code;
    ASSERT_EQ(layout.Columns(), grid.Columns);
    for (int label = 1; label <= layout.Count(); ++label) {
      const TRect box = layout.LabelRect(label);
      EXPECT_EQ(layout.LabelAt(Centre(box)), label) << article.Code;
      // Inside its own lines, the first pixel past the top-left line and the last before the
      // bottom-right one are its own.
      EXPECT_EQ(layout.LabelAt({box.Left + 1, box.Top + 1}), label) << article.Code;
      EXPECT_EQ(layout.LabelAt({box.Right - 2, box.Bottom - 2}), label) << article.Code;
    }
    const TRect first = layout.LabelRect(1);
    const TRect last = layout.LabelRect(layout.Count());
    EXPECT_EQ(layout.LabelAt({first.Left - 1, first.Top + 1}), 0) << article.Code;
    EXPECT_EQ(layout.LabelAt({first.Left + 1, first.Top - 1}), 0) << article.Code;
    EXPECT_EQ(layout.LabelAt({last.Right, last.Bottom - 2}), 0) << article.Code;
    EXPECT_EQ(layout.LabelAt({last.Right - 2, last.Bottom}), 0) << article.Code;
  }
}

TEST(StartLabelLayout, NeighboursShareTheLineBetweenThem) {
  const TStartLabelLayout layout(Article("KT5110"), Rect(0, 0, 300, 400));  // 3 columns, 7 rows
  ASSERT_EQ(layout.Columns(), 3);
  EXPECT_EQ(layout.LabelRect(1).Right - 1, layout.LabelRect(2).Left);
  EXPECT_EQ(layout.LabelRect(1).Bottom - 1, layout.LabelRect(4).Top);
  // The shared line belongs to the label right of it and below it.
  EXPECT_EQ(layout.LabelAt({layout.LabelRect(2).Left, Centre(layout.LabelRect(2)).Y}), 2);
  EXPECT_EQ(layout.LabelAt({Centre(layout.LabelRect(4)).X, layout.LabelRect(4).Top}), 4);
}

TEST(StartLabelLayout, KeysMoveTheStartOneLabelAndStopAtTheSheetsEdges) {
  // 3 columns, 7 rows, 21 labels, as KT5110.
  struct TCase {
    int Start;
    TKey Key;
    int Moved;
  };
  const std::vector<TCase> cases{
      {5, TKey::Right, 6},  {5, TKey::Left, 4},   {5, TKey::Down, 8},    {5, TKey::Up, 2},
      {3, TKey::Right, 3},  {4, TKey::Left, 4},   {6, TKey::Right, 6},   {1, TKey::Up, 1},
      {20, TKey::Down, 20}, {19, TKey::Down, 19}, {18, TKey::Down, 21},  {21, TKey::Right, 21},
      {2, TKey::Up, 2},     {14, TKey::Home, 1},  {14, TKey::End, 21},   {14, TKey::PageDown, 14},
      {14, TKey::Tab, 14},  {1, TKey::Left, 1},   {21, TKey::End, 21},   {7, TKey::Down, 10},
  };
  for (const TCase& c : cases) {
    EXPECT_EQ(MovedStartLabel(c.Start, c.Key, 3, 21), c.Moved)
        << "from " << c.Start << " key " << static_cast<int>(c.Key);
    EXPECT_EQ(MovesStartLabel(c.Key), c.Key != TKey::PageDown && c.Key != TKey::Tab);
  }
  // One column: Left and Right stay, Up and Down move by one.
  EXPECT_EQ(MovedStartLabel(2, TKey::Right, 1, 4), 2);
  EXPECT_EQ(MovedStartLabel(2, TKey::Down, 1, 4), 3);
  EXPECT_EQ(MovedStartLabel(4, TKey::Down, 1, 4), 4);
}

TEST(StartLabelLayout, TheTextNamesTheLabelItsRowAndItsColumn) {
  struct TCase {
    int Label;
    int Columns;
    const char* Text;
  };
  const std::vector<TCase> cases{
      {1, 3, "Этикетка 1: ряд 1, колонка 1"},
      {5, 2, "Этикетка 5: ряд 3, колонка 1"},
      {6, 3, "Этикетка 6: ряд 2, колонка 3"},
      {21, 3, "Этикетка 21: ряд 7, колонка 3"},
      {40, 4, "Этикетка 40: ряд 10, колонка 4"},
      {3, 1, "Этикетка 3: ряд 3, колонка 1"},
  };
  for (const TCase& c : cases) EXPECT_EQ(StartLabelText(c.Label, c.Columns), c.Text);
}
