// Writes the flat ODF label template: page, table grid and the named paragraph styles.
#include "tools/FlatOdfTemplate.h"

#include <string>

#include "app/LabelGrid.h"

namespace {

// Points with two decimals represent every twip exactly (1 twip = 0.05 pt).
std::string Points(int twips) {
  // twips × 5 gives hundredths of a point, which are split into whole points and two digits. For
  // example, 567 twips gives 2835, i.e. 28.35pt, and 1 twip gives 0.05pt.
  const int hundredths = twips * 5;
  const int fraction = hundredths % 100;
  return std::to_string(hundredths / 100) + "." + char('0' + fraction / 10) + char('0' + fraction % 10) + "pt";
}

std::string Attribute(const char* name, const std::string& value) {
  // Each attribute carries its own leading space, so the pieces can be appended straight after an
  // element name.
  return std::string(" ") + name + "=\"" + value + "\"";
}

// Declares every namespace prefix that the later pieces use.
const char* const DocumentStart =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<office:document"
    " xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\""
    " xmlns:style=\"urn:oasis:names:tc:opendocument:xmlns:style:1.0\""
    " xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\""
    " xmlns:table=\"urn:oasis:names:tc:opendocument:xmlns:table:1.0\""
    " xmlns:fo=\"urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0\""
    " xmlns:svg=\"urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0\""
    " xmlns:meta=\"urn:oasis:names:tc:opendocument:xmlns:meta:1.0\""
    " xmlns:dc=\"http://purl.org/dc/elements/1.1/\""
    " office:version=\"1.3\" office:mimetype=\"application/vnd.oasis.opendocument.text\">\n";

// Fixed dates: the converter copies them into the template, and a clock there would make every
// regeneration differ from the committed files.
std::string Meta(const TLabelArticle& article) {
  // Only the title varies with the article: Tavrelo followed by its code.
  return std::string(" <office:meta>\n") +
         "  <meta:generator>TavreloPrint template generator</meta:generator>\n" +
         "  <dc:title>Tavrelo " + article.Code + "</dc:title>\n" +
         "  <meta:creation-date>2024-01-01T00:00:00</meta:creation-date>\n" +
         "  <dc:date>2024-01-01T00:00:00</dc:date>\n" +
         "  <meta:editing-cycles>1</meta:editing-cycles>\n" +
         "  <meta:editing-duration>PT0S</meta:editing-duration>\n" + " </office:meta>\n";
}

// Arial is on every Windows machine and maps to the metric-equal Liberation Sans elsewhere;
// both carry Cyrillic.
const char* const FontsAndStyles =
    " <office:font-face-decls>\n"
    "  <style:font-face style:name=\"Arial\" svg:font-family=\"Arial\""
    " style:font-family-generic=\"swiss\" style:font-pitch=\"variable\"/>\n"
    " </office:font-face-decls>\n"
    " <office:styles>\n"
    "  <style:default-style style:family=\"paragraph\">\n"
    "   <style:paragraph-properties fo:margin-top=\"0pt\" fo:margin-bottom=\"0pt\"/>\n"
    "   <style:text-properties style:font-name=\"Arial\" fo:font-size=\"10pt\""
    " fo:language=\"ru\" fo:country=\"RU\"/>\n"
    "  </style:default-style>\n"
    "  <style:style style:name=\"Standard\" style:family=\"paragraph\"/>\n"
    "  <style:style style:name=\"Label_20_Text\" style:display-name=\"Label Text\""
    " style:family=\"paragraph\" style:parent-style-name=\"Standard\">\n"
    "   <style:paragraph-properties fo:margin-left=\"2mm\" fo:margin-right=\"2mm\""
    " fo:margin-top=\"0pt\" fo:margin-bottom=\"0pt\" fo:text-indent=\"0pt\"/>\n"
    "  </style:style>\n"
    // The word processor always keeps a paragraph after a table; on a grid that fills the page it
    // would start a second page unless it takes no room.
    "  <style:style style:name=\"Table_20_Tail\" style:display-name=\"Table Tail\""
    " style:family=\"paragraph\" style:parent-style-name=\"Standard\">\n"
    "   <style:paragraph-properties fo:margin-top=\"0pt\" fo:margin-bottom=\"0pt\""
    " fo:line-height=\"100%\"/>\n"
    "   <style:text-properties fo:font-size=\"1pt\" text:display=\"none\"/>\n"
    "  </style:style>\n"
    " </office:styles>\n";

std::string PageLayout(const TLabelGrid& grid) {
  // The page margins are the grid's outer edges: left and top are the first edges, right and
  // bottom are the page size minus the last edges. A page width of 11906 twips with a last column
  // edge of 11339 gives a right margin of 567 twips, or 28.35pt.
  return std::string("  <style:page-layout style:name=\"LabelSheet\">\n") +
         "   <style:page-layout-properties" + Attribute("fo:page-width", Points(grid.PageWidthTwips)) +
         Attribute("fo:page-height", Points(grid.PageHeightTwips)) +
         " style:print-orientation=\"portrait\"" +
         Attribute("fo:margin-left", Points(grid.ColumnEdgesTwips.front())) +
         Attribute("fo:margin-right", Points(grid.PageWidthTwips - grid.ColumnEdgesTwips.back())) +
         Attribute("fo:margin-top", Points(grid.RowEdgesTwips.front())) +
         Attribute("fo:margin-bottom", Points(grid.PageHeightTwips - grid.RowEdgesTwips.back())) +
         "/>\n  </style:page-layout>\n";
}

std::string TableStyles(const TLabelGrid& grid) {
  // The table spans from the first to the last column edge. Each column and row is the gap between
  // consecutive edges, so each edge list needs one entry more than Columns or Rows.
  const int tableWidth = grid.ColumnEdgesTwips.back() - grid.ColumnEdgesTwips.front();
  std::string styles = "  <style:style style:name=\"Labels\" style:family=\"table\">\n"
                       "   <style:table-properties" +
                       Attribute("style:width", Points(tableWidth)) +
                       " table:align=\"left\" fo:margin-left=\"0pt\" fo:margin-top=\"0pt\""
                       " fo:margin-bottom=\"0pt\"/>\n  </style:style>\n";
  for (int i = 0; i < grid.Columns; ++i)
    styles += "  <style:style" + Attribute("style:name", "Labels.C" + std::to_string(i)) +
              " style:family=\"table-column\">\n   <style:table-column-properties" +
              Attribute("style:column-width",
                        Points(grid.ColumnEdgesTwips[i + 1] - grid.ColumnEdgesTwips[i])) +
              "/>\n  </style:style>\n";
  // Row heights come from the row edges, and keep-together stops a label row from splitting across
  // pages.
  for (int i = 0; i < grid.Rows; ++i)
    styles += "  <style:style" + Attribute("style:name", "Labels.R" + std::to_string(i)) +
              " style:family=\"table-row\">\n   <style:table-row-properties" +
              Attribute("style:row-height",
                        Points(grid.RowEdgesTwips[i + 1] - grid.RowEdgesTwips[i])) +
              " fo:keep-together=\"always\"/>\n  </style:style>\n";
  // Every cell shares one style with no padding or border, so cell edges sit on the grid edges;
  // CheckerboardCells replaces this style name cell by cell.
  styles += "  <style:style style:name=\"Labels.Cell\" style:family=\"table-cell\">\n"
            "   <style:table-cell-properties fo:padding=\"0pt\" fo:border=\"none\""
            " style:vertical-align=\"middle\"/>\n  </style:style>\n";
  return styles;
}

std::string Table(const TLabelGrid& grid) {
  // The style names used here must match those TableStyles writes: Labels, Labels.C<i>,
  // Labels.R<row> and Labels.Cell.
  std::string table = "   <table:table table:name=\"Labels\" table:style-name=\"Labels\">\n";
  for (int i = 0; i < grid.Columns; ++i)
    table += "    <table:table-column" +
             Attribute("table:style-name", "Labels.C" + std::to_string(i)) + "/>\n";
  for (int row = 0; row < grid.Rows; ++row) {
    table += "    <table:table-row" +
             Attribute("table:style-name", "Labels.R" + std::to_string(row)) + ">\n";
    // Every cell holds one empty Label Text paragraph, whose 2 mm side margins keep text off the
    // cell edges.
    for (int column = 0; column < grid.Columns; ++column)
      table += "     <table:table-cell table:style-name=\"Labels.Cell\""
               " office:value-type=\"string\"><text:p text:style-name=\"Label_20_Text\"/>"
               "</table:table-cell>\n";
    table += "    </table:table-row>\n";
  }
  return table + "   </table:table>\n";
}

}  // namespace

std::string FlatOdfTemplate(const TLabelArticle& article) {
  const TLabelGrid grid = LabelGridFor(article);
  // The automatic-styles section always holds the page layout and table styles, which gives
  // CheckerboardCells the end element it needs. The master page Standard applies LabelSheet, and
  // the hidden Table Tail paragraph follows the table.
  return DocumentStart + Meta(article) + FontsAndStyles + " <office:automatic-styles>\n" +
         PageLayout(grid) + TableStyles(grid) + " </office:automatic-styles>\n" +
         " <office:master-styles>\n"
         "  <style:master-page style:name=\"Standard\" style:page-layout-name=\"LabelSheet\"/>\n"
         " </office:master-styles>\n"
         " <office:body>\n  <office:text>\n" +
         Table(grid) + "   <text:p text:style-name=\"Table_20_Tail\"/>\n" +
         "  </office:text>\n </office:body>\n</office:document>\n";
}
