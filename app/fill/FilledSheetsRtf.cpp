// Sheet after sheet, the shared label table; a page break before each after the first.
#include "app/fill/FilledSheetsRtf.h"

#include "app/CorrectedLabelGrid.h"
#include "app/fill/TextFit.h"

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

}  // namespace

void WriteFilledSheets(std::ostream& out, const TLabelArticle& article, const TPrintCorrection& correction,
                       const TLabelTextStyle& style, const TFillPlan& plan, const TRecordText& text) {
  const TLabelGrid grid = CorrectedLabelGrid(article, correction);
  out << LabelDocumentStart(article, grid);
  for (int sheet = 0; sheet < plan.Sheets(); ++sheet) {
    if (sheet > 0) WriteLabelTableTail(out);
    WriteLabelTable(
        out, grid, style,
        [&](std::ostream& cell, int row, int column) {
          if (const auto record = plan.RecordOn(sheet, row * grid.Columns + column + 1))
            WriteCellText(cell, text(*record));
        },
        sheet > 0);
  }
  WriteLabelDocumentEnd(out);
}
