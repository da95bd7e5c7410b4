// The document's structure as written; how the word processor reads it back is the read-back test's.
#include "app/fill/FilledSheetsRtf.h"

#include <gtest/gtest.h>

#include <sstream>

#include "app/LabelGrid.h"
#include "tests/fill/FilledSheetCells.h"

namespace {

const TLabelArticle& Article(const char* code) {
  for (const TLabelArticle& article : LabelCatalogue)
    if (std::string(article.Code) == code) return article;
  throw std::runtime_error(code);
}

// The cells' texts in the order written, and how many sheets break a page.
struct TWritten {
  std::vector<std::string> Cells;
  int PageBreaks = 0;
  std::string Rtf;
};

TWritten Write(const TLabelArticle& article, const TLabelTextStyle& style, const TFillPlan& plan,
               const std::vector<std::string>& records) {
  std::ostringstream out;
  WriteFilledSheets(out, article, {}, style, plan, [&](std::size_t i) { return records.at(i); });
  const TFilledSheetCells cells = FilledSheetCells(out.str());
  TWritten written{cells.Cells, cells.PageBreaks, out.str()};
  return written;
}

TEST(FilledSheetsRtfTest, RecordsInTheirCells) {
  const TLabelArticle& article = Article("KT5106");  // 12 labels, 2 columns
  const TWritten written =
      Write(article, {true, 23}, TFillPlan::Records(12, 11, 3, 2), {"Один", "Два\t{x}\\\x01", "Три\nстроки"});
  ASSERT_EQ(written.Cells.size(), 24u);
  EXPECT_EQ(written.PageBreaks, 1);
  const std::string one = "\\u1054?\\u1076?\\u1080?\\u1085?";
  const std::string two = "\\u1044?\\u1074?\\u1072? \\{x\\}\\\\";
  const std::string three = "\\u1058?\\u1088?\\u1080?\\line \\u1089?\\u1090?\\u1088?\\u1086?\\u1082?\\u1080?";
  for (int i = 0; i < 10; ++i) EXPECT_EQ(written.Cells[i], "") << i;
  EXPECT_EQ(written.Cells[10], one);
  EXPECT_EQ(written.Cells[11], one);
  EXPECT_EQ(written.Cells[12], two);
  EXPECT_EQ(written.Cells[13], two);
  EXPECT_EQ(written.Cells[14], three);
  EXPECT_EQ(written.Cells[15], three);
  for (int i = 16; i < 24; ++i) EXPECT_EQ(written.Cells[i], "") << i;
  // As the black-box tests read the cells back.
  EXPECT_EQ(CellText(written.Cells[10]), "Один");
  EXPECT_EQ(CellText(written.Cells[12]), "Два {x}\\");
  EXPECT_EQ(CellText(written.Cells[14]), "Три\nстроки");
  EXPECT_NE(written.Rtf.find("\\intbl\\s1\\qc\\sb0\\sa0\\f0\\fs23\\lang1049"), std::string::npos);
  EXPECT_EQ(written.Rtf.find("\\ql\\sb0\\sa0\\f0\\fs23"), std::string::npos);
}

TEST(FilledSheetsRtfTest, EverySheetAWholeGrid) {
  const TLabelArticle& article = Article("KT5120");  // 68 labels
  const TLabelGrid grid = LabelGridFor(article);
  const TWritten written = Write(article, {}, TFillPlan::SameText(68, 1, 68 * 3), {"x"});
  EXPECT_EQ(written.Cells.size(), 68u * 3);
  EXPECT_EQ(written.PageBreaks, 2);
  std::size_t rows = 0;
  for (std::size_t at = written.Rtf.find("\\row\n"); at != std::string::npos; at = written.Rtf.find("\\row\n", at + 1))
    ++rows;
  EXPECT_EQ(rows, static_cast<std::size_t>(grid.Rows) * 3);
  // One page size and one set of margins: the sheets differ in their text only.
  EXPECT_EQ(written.Rtf.find("\\sect"), written.Rtf.rfind("\\sect"));
  EXPECT_EQ(written.Rtf.substr(written.Rtf.size() - 2), "}\n");
}

}  // namespace
