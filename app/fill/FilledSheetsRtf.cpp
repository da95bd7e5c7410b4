// Sheet after sheet, the shared label table; a page break before each after the first. A code below
// the text is a paragraph of its own under the text's; a code left of the text is the first cell of
// a table of one row nested in the label's cell, the text the second, so the label's cell keeps its
// edges whatever the code's width.
#include "app/fill/FilledSheetsRtf.h"

#include <optional>

#include "app/CorrectedLabelGrid.h"
#include "app/fill/TextFit.h"
#include "app/fill/codes/CodePicture.h"
#include "app/fill/codes/CodeValue.h"

namespace {

// The text's own line breaks become the cell's; every line as RTF text, a tab as the space it was
// measured as, other control characters left out.
void WriteCellText(std::ostream& out, const std::string& utf8) {
  bool first = true;
  std::string printable;
  for (std::string_view line : TextLines(utf8)) {
    if (!first) out << "\\line ";
    first = false;
    printable.clear();
    for (const char c : line)
      if (c == '\t') printable += ' ';
      else if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F) printable += c;
    out << RtfText(printable);
  }
}

// How many records the plan puts on labels: the last one's index and one, as records follow in order.
std::size_t RecordsOn(const TFillPlan& plan) {
  const int last = plan.Sheets() - 1;
  for (int label = plan.LabelsPerSheet(); last >= 0 && label >= 1; --label)
    if (const auto record = plan.RecordOn(last, label)) return *record + 1;
  return 0;
}

// The labels' codes: one layout for all, each record's picture made once for its copies.
class TCodeCells {
public:
  TCodeCells(const TLabelArticle& article, const TFillPlan& plan, const TFillCodes& codes)
      : Codes(codes), Layout(CheckFillCodes(article, codes.Code, RecordsOn(plan), codes.Value, *codes.Maker).Layout) {}

  TCodePlace Place() const { return Codes.Code.Place; }

  const std::string& Picture(std::size_t record) {
    if (record != Record) {
      const TCodeValue value = CheckCodeValue(Codes.Code.Symbology, Codes.Value(record), static_cast<int>(record + 1));
      if (!value.Valid()) throw TSymbolError(value.Error);
      Drawing = CodeDrawingOf(Codes.Maker->Make(Codes.Code.Symbology, value.Value), Layout);
      Rtf = CodePictureRtf(Drawing);
      Record = record;
    }
    return Rtf;
  }
  int PictureTwips() const { return CodeTwips(Drawing.Width); }

private:
  const TFillCodes& Codes;
  TCodeLayout Layout;
  std::optional<std::size_t> Record;
  TCodeDrawing Drawing;
  std::string Rtf;
};

std::string TextParagraph(const TLabelTextStyle& style) {
  return std::string("\\s1") + (style.Centred ? "\\qc" : "\\ql") + "\\sb0\\sa0\\f0\\fs" +
         std::to_string(style.HalfPoints) + "\\lang1049 ";
}

// Both readers take \clpadt for the left padding and \clpadl for the top.
constexpr const char* NoCellPadding =
    "\\clpadfl3\\clpadl0\\clpadft3\\clpadt0\\clpadfb3\\clpadb0\\clpadfr3\\clpadr0\\clftsWidth3";

// The label's cell, less its padding, as a row of two nested cells: the code, then the text. The
// paragraph the nested table needs after it in the label's cell is hidden and 1 pt high, as the
// table tail is.
void WriteCodeLeftOfText(std::ostream& out, const TLabelTextStyle& style, const std::string& text,
                         const std::string& picture, int pictureTwips, int contentTwips) {
  out << "\\pard\\plain\\intbl\\itap2\\ql\\sb0\\sa0\\f0\\fs2 " << picture << "\\nestcell\n"
      << "\\pard\\plain\\intbl\\itap2" << TextParagraph(style);
  WriteCellText(out, text);
  out << "\\nestcell\n{\\*\\nesttableprops\\trowd\\trgaph0\\trleft0\\trpaddl0\\trpaddr0\\trpaddt0\\trpaddb0"
         "\\trpaddfl3\\trpaddfr3\\trpaddft3\\trpaddfb3\n"
      << "\\clvertalc" << NoCellPadding << "\\clwWidth" << pictureTwips << "\\cellx" << pictureTwips << "\n"
      << "\\clvertalc" << NoCellPadding << "\\clwWidth" << contentTwips - pictureTwips
      << "\\cellx" << contentTwips << "\n\\nestrow}{\\nonesttables\\par}\n"
      << "\\pard\\plain\\intbl\\itap1\\s2\\ql\\sb0\\sa0\\sl-20\\slmult0\\v\\f0\\fs2\\lang1049 ";
}

}  // namespace

void WriteFilledSheets(std::ostream& out, const TLabelArticle& article, const TPrintCorrection& correction,
                       const TLabelTextStyle& style, const TFillPlan& plan, const TRecordText& text,
                       const TFillCodes* codes) {
  const TLabelGrid grid = CorrectedLabelGrid(article, correction);
  std::optional<TCodeCells> codeCells;
  if (codes) codeCells.emplace(article, plan, *codes);
  out << LabelDocumentStart(article, grid);
  for (int sheet = 0; sheet < plan.Sheets(); ++sheet) {
    if (sheet > 0) WriteLabelTableTail(out);
    WriteLabelTable(
        out, grid, style,
        [&](std::ostream& cell, int row, int column) {
          const auto record = plan.RecordOn(sheet, row * grid.Columns + column + 1);
          if (!record) return;
          if (!codeCells) {
            WriteCellText(cell, text(*record));
            return;
          }
          const std::string& picture = codeCells->Picture(*record);
          if (codeCells->Place() == TCodePlace::BelowText) {
            WriteCellText(cell, text(*record));
            cell << "\\par\\fs2 " << picture;
          } else {
            const int content = grid.ColumnEdgesTwips[column + 1] - grid.ColumnEdgesTwips[column] - 2 * TextInsetTwips;
            WriteCodeLeftOfText(cell, style, text(*record), picture, codeCells->PictureTwips(), content);
          }
        },
        sheet > 0);
  }
  WriteLabelDocumentEnd(out);
}
