// RTF of a label grid: a table of exact row heights and cell edges, page margins where the grid
// starts.
#include "app/LabelTableRtf.h"

#include <charconv>
#include <cstdint>

#include "platform/text/Utf8.h"

std::string RtfText(const std::string& utf8) {
  std::string out;
  out.reserve(utf8.size() * 2);
  std::string_view rest = utf8;
  while (!rest.empty()) {
    char32_t code = U'?';
    std::size_t length = Utf8SequenceLength(rest, code);
    if (length == 0) length = 1, code = U'?';
    rest.remove_prefix(length);
    if (code == '\\' || code == '{' || code == '}') {
      out += '\\';
      out += static_cast<char>(code);
    } else if (code < 0x80) {
      out += static_cast<char>(code);
    } else if (code <= 0xFFFF) {
      char digits[8];
      const auto end = std::to_chars(digits, digits + sizeof digits, static_cast<std::int16_t>(code)).ptr;
      out += "\\u";
      out.append(digits, end);
      out += '?';
    } else {
      out += "?";
    }
  }
  return out;
}

// Style 1 is the cells' text, style 2 the paragraph the word processor keeps after a table: hidden
// and 1 pt high, or a grid that fills the page would start a second one.
std::string LabelDocumentStart(const TLabelArticle& article, const TLabelGrid& grid) {
  const int left = grid.ColumnEdgesTwips.front(), right = grid.PageWidthTwips - grid.ColumnEdgesTwips.back();
  const int top = grid.RowEdgesTwips.front(), bottom = grid.PageHeightTwips - grid.RowEdgesTwips.back();
  const std::string page = "\\paperw" + std::to_string(grid.PageWidthTwips) + "\\paperh" +
                           std::to_string(grid.PageHeightTwips) + "\\margl" + std::to_string(left) + "\\margr" +
                           std::to_string(right) + "\\margt" + std::to_string(top) + "\\margb" +
                           std::to_string(bottom);
  const std::string section = "\\sectd\\sbknone\\pgwsxn" + std::to_string(grid.PageWidthTwips) + "\\pghsxn" +
                              std::to_string(grid.PageHeightTwips) + "\\marglsxn" + std::to_string(left) +
                              "\\margrsxn" + std::to_string(right) + "\\margtsxn" + std::to_string(top) +
                              "\\margbsxn" + std::to_string(bottom) + "\\headery0\\footery0\n";
  return "{\\rtf1\\ansi\\ansicpg1251\\deff0\\deflang1049\\uc1\n"
         "{\\fonttbl{\\f0\\fswiss\\fcharset204\\fprq2 Arial;}}\n"
         "{\\colortbl;\\red0\\green0\\blue0;}\n"
         "{\\stylesheet{\\ql\\sb0\\sa0\\f0\\fs20\\lang1049 \\snext0 Normal;}"
         "{\\s1\\ql\\sb0\\sa0\\f0\\fs20\\lang1049 \\sbasedon0\\snext1 Label Text;}"
         "{\\s2\\ql\\sb0\\sa0\\sl-20\\slmult0\\v\\f0\\fs2\\lang1049 \\sbasedon0\\snext2 Table Tail;}}\n"
         "{\\info{\\title Tavrelo " +
         std::string(article.Code) +
         "}}\n" + page + "\\viewkind1\\deftab708\\widowctrl\\noxlattoyen\\nolnhtadjtbl\n" + section;
}

// One row: exact height, no gap, every cell edge relative to the grid's left side. The 2 mm text
// inset is the cells' padding, not the paragraphs' indent, which one reader drops in tables; both
// readers take \clpadt for the left padding (and \clpadl for the top).
void WriteLabelTable(std::ostream& out, const TLabelGrid& grid, const TLabelTextStyle& style,
                     const TLabelCellWriter& cell, bool firstOnNewPage) {
  const int left = grid.ColumnEdgesTwips.front();
  const int width = grid.ColumnEdgesTwips.back() - left;
  const std::string paragraph = std::string("\\pard\\plain\\intbl\\s1") + (style.Centred ? "\\qc" : "\\ql") +
                                "\\sb0\\sa0\\f0\\fs" + std::to_string(style.HalfPoints) + "\\lang1049";
  for (int row = 0; row < grid.Rows; ++row) {
    out << "\\trowd\\trgaph0\\trleft0\\trkeep\\trrh-" << grid.RowEdgesTwips[row + 1] - grid.RowEdgesTwips[row]
        << "\\trpaddl0\\trpaddr0\\trpaddt0\\trpaddb0\\trpaddfl3\\trpaddfr3\\trpaddft3\\trpaddfb3"
           "\\trftsWidth3\\trwWidth"
        << width << "\\tblind0\\tblindtype3\n";
    for (int column = 0; column < grid.Columns; ++column) {
      out << "\\clvertalc\\clpadft3\\clpadt" << TextInsetTwips << "\\clpadfr3\\clpadr" << TextInsetTwips
          << "\\clftsWidth3\\clwWidth" << grid.ColumnEdgesTwips[column + 1] - grid.ColumnEdgesTwips[column]
          << "\\cellx" << grid.ColumnEdgesTwips[column + 1] - left << "\n";
    }
    for (int column = 0; column < grid.Columns; ++column) {
      out << paragraph << (firstOnNewPage && row == 0 && column == 0 ? "\\pagebb " : " ");
      if (cell) cell(out, row, column);
      out << "\\cell\n";
    }
    out << "\\row\n";
  }
}

void WriteLabelTableTail(std::ostream& out) {
  out << "\\pard\\plain\\s2\\ql\\sb0\\sa0\\sl-20\\slmult0\\v\\f0\\fs2\\lang1049\\par\n";
}

void WriteLabelDocumentEnd(std::ostream& out) {
  WriteLabelTableTail(out);
  out << "}\n";
}
