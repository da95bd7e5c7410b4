// The document's structure as written; how the word processor reads it back is the read-back test's.
#include "app/fill/FilledSheetsRtf.h"

#include <gtest/gtest.h>

#include <sstream>

#include "app/LabelGrid.h"
#include "tests/fill/FilledSheetCells.h"
#include "tests/fill/codes/FakeSymbolMaker.h"

namespace {

// Finds an article in LabelCatalogue by its code and throws with the code if none matches, so a
// mistyped code fails the test.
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

// Writes the sheets into memory with record i's text taken from records, then splits out each
// label's cell and the page breaks; records.at throws if the plan asks for a record past the list.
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
  // Records(12, 11, 3, 2) gives six labels: 11 and 12 on the first sheet and 1 to 4 on the second,
  // so 24 cells and one page break.
  const TWritten written =
      Write(article, {true, 23}, TFillPlan::Records(12, 11, 3, 2), {"Один", "Два\t{x}\\\x01", "Три\nстроки"});
  ASSERT_EQ(written.Cells.size(), 24u);
  EXPECT_EQ(written.PageBreaks, 1);
  const std::string one = "\\u1054?\\u1076?\\u1080?\\u1085?";
  // The tab is written as a space, the braces and the backslash are escaped, and the \x01 byte is
  // dropped.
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
  // The style {true, 23} gives centred paragraphs at \fs23, and no left-aligned paragraph at that
  // size is written.
  EXPECT_NE(written.Rtf.find("\\intbl\\s1\\qc\\sb0\\sa0\\f0\\fs23\\lang1049"), std::string::npos);
  EXPECT_EQ(written.Rtf.find("\\ql\\sb0\\sa0\\f0\\fs23"), std::string::npos);
}

TEST(FilledSheetsRtfTest, EverySheetAWholeGrid) {
  const TLabelArticle& article = Article("KT5120");  // 68 labels
  const TLabelGrid grid = LabelGridFor(article);
  // Three full sheets of 68 give 204 cells and page breaks before sheets 2 and 3 only; each sheet
  // still writes all of the grid's rows.
  const TWritten written = Write(article, {}, TFillPlan::SameText(68, 1, 68 * 3), {"x"});
  EXPECT_EQ(written.Cells.size(), 68u * 3);
  EXPECT_EQ(written.PageBreaks, 2);
  std::size_t rows = 0;
  for (std::size_t at = written.Rtf.find("\\row\n"); at != std::string::npos; at = written.Rtf.find("\\row\n", at + 1))
    ++rows;
  EXPECT_EQ(rows, static_cast<std::size_t>(grid.Rows) * 3);
  // One page size and one set of margins: the sheets differ in their text only.
  EXPECT_EQ(written.Rtf.find("\\sect"), written.Rtf.rfind("\\sect"));
  // The outermost group is closed last, followed by a newline.
  EXPECT_EQ(written.Rtf.substr(written.Rtf.size() - 2), "}\n");
}

// The document's labels in order, each what its cell holds (a code's nested table included).
std::vector<std::string> OuterCells(const std::string& rtf) {
  std::vector<std::string> cells;
  std::size_t start = 0;
  // Splitting at "\cell\n" keeps a nested table's \nestcell marks inside their outer cell; the
  // first piece also carries everything written before the first cell.
  for (std::size_t end = rtf.find("\\cell\n"); end != std::string::npos; end = rtf.find("\\cell\n", start)) {
    cells.push_back(rtf.substr(start, end - start));
    start = end + 6;
  }
  return cells;
}

std::size_t Count(const std::string& text, const std::string& part) {
  std::size_t count = 0;
  // Advancing by one character counts overlapping matches too.
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

// A value as the metafile's characters carry it: its bytes in hexadecimal.
std::string Hex(const std::string& text) {
  static const char digits[] = "0123456789abcdef";
  std::string hex;
  // Each byte becomes two lowercase hex digits, the high nibble first.
  for (unsigned char c : text) hex += {digits[c >> 4], digits[c & 15]};
  return hex;
}

struct TCodedDocument {
  std::string Rtf;
  std::vector<std::string> Cells;
};

TCodedDocument WriteCoded(const TLabelArticle& article, TSymbology symbology, TCodePlace place,
                          const std::vector<std::string>& values, const TFillPlan& plan) {
  static const TFakeSymbolMaker maker;
  // The codes take record i's value from values and draw it with the fake maker, while the label
  // text is "Товар i".
  const TFillCodes codes{{symbology, place}, [&](std::size_t i) { return values.at(i); }, &maker};
  std::ostringstream out;
  WriteFilledSheets(out, article, {}, {false, 20}, plan, [](std::size_t i) { return "Товар " + std::to_string(i); },
                    &codes);
  return {out.str(), OuterCells(out.str())};
}

TEST(FilledSheetsRtfTest, WithoutCodesTheDocumentIsAsBefore) {
  const TLabelArticle& article = Article("KT5106");
  const TFillPlan plan = TFillPlan::Records(12, 3, 4, 2);
  const auto text = [](std::size_t i) { return "Товар " + std::to_string(i); };
  std::ostringstream plain, none;
  WriteFilledSheets(plain, article, {}, {}, plan, text);
  // Leaving the codes out and passing nullptr must give byte-identical documents with no picture
  // in them.
  WriteFilledSheets(none, article, {}, {}, plan, text, nullptr);
  EXPECT_EQ(plain.str(), none.str());
  EXPECT_EQ(plain.str().find("\\pict"), std::string::npos);
}

TEST(FilledSheetsRtfTest, EveryFilledLabelCarriesItsRecordsCodeBelowItsText) {
  const TLabelArticle& article = Article("KT5106");  // 12 labels
  const std::vector<std::string> values = {"R-1", "R-22", "R-333"};
  const TCodedDocument document =
      WriteCoded(article, TSymbology::Code128, TCodePlace::BelowText, values, TFillPlan::Records(12, 3, 3, 2));
  ASSERT_EQ(document.Cells.size(), 12u);
  for (std::size_t label = 0; label < 12; ++label) {
    SCOPED_TRACE(label + 1);
    const std::string& cell = document.Cells[label];
    const bool filled = label >= 2 && label < 8;
    EXPECT_EQ(Count(cell, "\\pict"), filled ? 1u : 0u);
    if (!filled) continue;
    // The text's paragraph, then the code's, in the text's alignment.
    EXPECT_NE(cell.find("\\u1058?\\u1086?\\u1074?\\u1072?\\u1088? " + std::to_string((label - 2) / 2) +
                        "\\par\\fs2 {\\pict\\wmetafile8"),
              std::string::npos);
    std::string joined = cell;
    // Newlines are removed before searching, since the hex may be split across lines.
    std::erase(joined, '\n');
    EXPECT_NE(joined.find(Hex(values[(label - 2) / 2])), std::string::npos);
  }
  // A code below the text needs no nested table, so no second nesting level appears.
  EXPECT_EQ(Count(document.Rtf, "\\itap2"), 0u);
}

TEST(FilledSheetsRtfTest, ACodeLeftOfTheTextIsANestedRowAsWideAsTheCellsText) {
  const TLabelArticle& article = Article("KT5119");  // 65 labels, 38 mm wide
  const TLabelGrid grid = LabelGridFor(article);
  const std::vector<std::string> values = {"https://example.org/1", "https://example.org/22", "Молоко"};
  const TCodedDocument document =
      WriteCoded(article, TSymbology::Qr, TCodePlace::LeftOfText, values, TFillPlan::Records(65, 64, 3, 1));
  ASSERT_EQ(document.Cells.size(), 65u * 2);
  for (std::size_t label = 0; label < document.Cells.size(); ++label) {
    SCOPED_TRACE(label + 1);
    const std::string& cell = document.Cells[label];
    const bool filled = label >= 63 && label < 66;
    EXPECT_EQ(Count(cell, "\\nestrow"), filled ? 1u : 0u);
    if (!filled) continue;
    const int column = static_cast<int>(label % grid.Columns);
    // The nested row's right edge is the column's width less the text inset on both sides, so code
    // and text together span exactly the cell's text area.
    const int content = grid.ColumnEdgesTwips[column + 1] - grid.ColumnEdgesTwips[column] - 2 * TextInsetTwips;
    EXPECT_EQ(Count(cell, "\\nestcell"), 2u);
    EXPECT_NE(cell.find("\\cellx" + std::to_string(content) + "\n\\nestrow"), std::string::npos);
    // The paragraph the nested table needs after it is the hidden one.
    EXPECT_EQ(cell.substr(cell.rfind("\\pard")),
              "\\pard\\plain\\intbl\\itap1\\s2\\ql\\sb0\\sa0\\sl-20\\slmult0\\v\\f0\\fs2\\lang1049 ");
  }
  // The second sheet starts on a page of its own.
  EXPECT_EQ(Count(document.Rtf, "\\pagebb"), 1u);
}

TEST(FilledSheetsRtfTest, AValueThatCannotBeDrawnStopsTheDocument) {
  // A value the EAN-13 maker refuses stops the whole write with TSymbolError; its message starts
  // with the record's 1-based number and the value in guillemets.
  const std::vector<std::string> values = {"460700123456", "4,60701E+12"};
  try {
    WriteCoded(Article("KT5106"), TSymbology::Ean13, TCodePlace::BelowText, values, TFillPlan::Records(12, 1, 2, 1));
    FAIL() << "no error";
  } catch (const TSymbolError& error) {
    EXPECT_EQ(std::string(error.what()).rfind("Запись 2: «4,60701E+12»", 0), 0u) << error.what();
  }
}

}  // namespace
