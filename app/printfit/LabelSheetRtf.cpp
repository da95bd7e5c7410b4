// RTF of a label grid: a table of exact row heights and cell edges without padding, page margins
// where the grid starts; for the test sheet, lines and a text box placed on the page.
#include "app/printfit/LabelSheetRtf.h"

#include <cmath>

#include "app/MillimetreText.h"
#include "app/CorrectedLabelGrid.h"
#include "app/printfit/TestSheetLayout.h"
#include "platform/text/Utf8.h"

namespace {

int Twips(double mm) { return static_cast<int>(std::lround(mm * 1440 / 25.4)); }

// 1/100 mm in 12700 EMU per point: 1 mm = 36000 EMU.
const char* const HairlineEmu = "3175";  // 0.25 pt
const char* const MarkLineEmu = "9525";  // 0.75 pt

// ASCII as is, with RTF's three special characters escaped; everything else as a Unicode escape
// with '?' for readers that do not know it.
std::string Text(const std::string& utf8) {
  std::string out;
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
      out += "\\u" + std::to_string(static_cast<std::int16_t>(code)) + "?";
    } else {
      out += "?";
    }
  }
  return out;
}

std::string MillimetresOneDecimal(double mm) { return MillimetreText(static_cast<int>(std::lround(mm * 10)) * 10, 1); }

// Arial is on every Windows machine and maps to the metric-equal Liberation Sans elsewhere.
// Style 1 is the cells' text, style 2 the paragraph the word processor keeps after a table: hidden
// and 1 pt high, or a grid that fills the page would start a second one.
std::string DocumentStart(const TLabelArticle& article, const TLabelGrid& grid) {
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
         "{\\s1\\ql\\li113\\ri113\\sb0\\sa0\\f0\\fs20\\lang1049 \\sbasedon0\\snext1 Label Text;}"
         "{\\s2\\ql\\sb0\\sa0\\sl-20\\slmult0\\v\\f0\\fs2\\lang1049 \\sbasedon0\\snext2 Table Tail;}}\n"
         "{\\info{\\title Tavrelo " +
         std::string(article.Code) +
         "}}\n" + page + "\\viewkind1\\deftab708\\widowctrl\\noxlattoyen\\nolnhtadjtbl\n" + section;
}

const char* const TableTail = "\\pard\\plain\\s2\\ql\\sb0\\sa0\\sl-20\\slmult0\\v\\f0\\fs2\\lang1049\\par\n}\n";

// One row: exact height, no gap or padding, every cell edge relative to the grid's left side.
std::string Table(const TLabelGrid& grid) {
  std::string rtf;
  const int left = grid.ColumnEdgesTwips.front();
  const int width = grid.ColumnEdgesTwips.back() - left;
  for (int row = 0; row < grid.Rows; ++row) {
    rtf += "\\trowd\\trgaph0\\trleft0\\trkeep\\trrh-" +
           std::to_string(grid.RowEdgesTwips[row + 1] - grid.RowEdgesTwips[row]) +
           "\\trpaddl0\\trpaddr0\\trpaddt0\\trpaddb0\\trpaddfl3\\trpaddfr3\\trpaddft3\\trpaddfb3"
           "\\trftsWidth3\\trwWidth" +
           std::to_string(width) + "\\tblind0\\tblindtype3\n";
    for (int column = 0; column < grid.Columns; ++column) {
      rtf += "\\clvertalc\\clftsWidth3\\clwWidth" +
             std::to_string(grid.ColumnEdgesTwips[column + 1] - grid.ColumnEdgesTwips[column]) + "\\cellx" +
             std::to_string(grid.ColumnEdgesTwips[column + 1] - left) + "\n";
    }
    for (int column = 0; column < grid.Columns; ++column) {
      rtf += "\\pard\\plain\\intbl\\s1\\ql\\li113\\ri113\\sb0\\sa0\\f0\\fs20\\lang1049 \\cell\n";
    }
    rtf += "\\row\n";
  }
  return rtf;
}

// A drawing in front of the text, placed on the page, never inside the cell it is anchored in.
std::string Shape(int id, const TMmRect& box, const std::string& properties) {
  return "{\\shp{\\*\\shpinst\\shpleft" + std::to_string(Twips(box.Left)) + "\\shptop" +
         std::to_string(Twips(box.Top)) + "\\shpright" + std::to_string(Twips(box.Right)) + "\\shpbottom" +
         std::to_string(Twips(box.Bottom)) +
         "\\shpfhdr0\\shpbxpage\\shpbxignore\\shpbypage\\shpbyignore\\shpwr3\\shpwrk0\\shpfblwtxt0\\shpz" +
         std::to_string(id) + "\\shplid" + std::to_string(1024 + id) +
         "{\\sp{\\sn posrelh}{\\sv 1}}{\\sp{\\sn posrelv}{\\sv 1}}{\\sp{\\sn fLayoutInCell}{\\sv 0}}"
         "{\\sp{\\sn fBehindDocument}{\\sv 0}}" +
         properties + "}}\n";
}

std::string Line(int id, const TMmRect& line, const char* widthEmu) {
  return Shape(id, line,
               std::string("{\\sp{\\sn shapeType}{\\sv 20}}{\\sp{\\sn lineColor}{\\sv 0}}{\\sp{\\sn lineWidth}{\\sv ") +
                   widthEmu + "}}{\\sp{\\sn fLine}{\\sv 1}}");
}

std::string Paragraph(const std::string& utf8, bool bold = false) {
  return std::string("\\pard\\plain\\ql\\sb0\\sa60\\f0\\fs18\\lang1049") + (bold ? "\\b " : " ") + Text(utf8) +
         "\\par\n";
}

std::string Legend(int id, const TLabelArticle& article, const TTestSheetLayout& layout) {
  const std::string x = MillimetresOneDecimal(layout.VerticalMarkMm);
  const std::string y = MillimetresOneDecimal(layout.HorizontalMarkMm);
  const std::string text =
      Paragraph("Пробный лист " + std::string(article.Code) + ": этикетки " +
                    MillimetreText(article.WidthHundredthsMm, 2) + " x " + MillimetreText(article.HeightHundredthsMm, 2) +
                    " мм, " + std::to_string(article.LabelsPerSheet) + " на листе",
                true) +
      Paragraph("1. Напечатайте этот лист на обычной бумаге в масштабе 100 % (в окне печати выберите "
                "«Фактический размер», без подгонки по размеру страницы).") +
      Paragraph("2. Положите его на лист этикеток, совместив края листов, и посмотрите на просвет: "
                "контуры должны лечь на края этикеток, крестики — на их середины. Насколько этикетки "
                "правее и ниже напечатанных контуров, настолько печать нужно сдвинуть вправо и вниз "
                "(левее и выше — сдвиг со знаком минус).") +
      Paragraph("3. То же без листа этикеток, линейкой с точностью до 0,5 мм: от левого края листа до "
                "вертикальной метки слева должно быть " + x + " мм. Сдвиг вправо = " + x +
                " мм минус измеренное (измерено " + MillimetresOneDecimal(layout.VerticalMarkMm - 1.5) +
                " мм: сдвиг вправо 1,5 мм). От верхнего края листа до горизонтальной метки вверху должно "
                "быть " + y + " мм. Сдвиг вниз = " + y + " мм минус измеренное.") +
      Paragraph("4. Введите сдвиг в «Поправка печати…» (правая кнопка мыши на артикуле в списке). "
                "Поправка хранится для принтера по умолчанию.");
  return Shape(id, layout.Legend,
               "{\\sp{\\sn shapeType}{\\sv 202}}{\\sp{\\sn fFilled}{\\sv 1}}{\\sp{\\sn fillColor}{\\sv 16777215}}"
               "{\\sp{\\sn fLine}{\\sv 1}}{\\sp{\\sn lineColor}{\\sv 0}}{\\sp{\\sn lineWidth}{\\sv 6350}}"
               "{\\sp{\\sn dxTextLeft}{\\sv 108000}}{\\sp{\\sn dxTextRight}{\\sv 108000}}"
               "{\\sp{\\sn dyTextTop}{\\sv 72000}}{\\sp{\\sn dyTextBottom}{\\sv 72000}}"
               "{\\shptxt " + text + "}");
}

std::string Drawings(const TLabelArticle& article) {
  const TLabelGrid grid = LabelGridFor(article);
  const TTestSheetLayout layout = TestSheetLayoutFor(article);
  std::string rtf;
  int id = 1;
  rtf += Line(id++, layout.VerticalMark, MarkLineEmu);
  rtf += Line(id++, layout.HorizontalMark, MarkLineEmu);
  const double left = IdealColumnEdgeMm(article, 0), right = IdealColumnEdgeMm(article, grid.Columns);
  const double top = IdealRowEdgeMm(article, 0), bottom = IdealRowEdgeMm(article, grid.Rows);
  for (int column = 0; column <= grid.Columns; ++column) {
    const double x = IdealColumnEdgeMm(article, column);
    rtf += Line(id++, {x, top, x, bottom}, HairlineEmu);
  }
  for (int row = 0; row <= grid.Rows; ++row) {
    const double y = IdealRowEdgeMm(article, row);
    rtf += Line(id++, {left, y, right, y}, HairlineEmu);
  }
  for (int row = 0; row < grid.Rows; ++row) {
    const double y = (IdealRowEdgeMm(article, row) + IdealRowEdgeMm(article, row + 1)) / 2;
    for (int column = 0; column < grid.Columns; ++column) {
      const double x = (IdealColumnEdgeMm(article, column) + IdealColumnEdgeMm(article, column + 1)) / 2;
      rtf += Line(id++, {x - CrossArmMm, y, x + CrossArmMm, y}, HairlineEmu);
      rtf += Line(id++, {x, y - CrossArmMm, x, y + CrossArmMm}, HairlineEmu);
    }
  }
  // In front of the lines it covers.
  return rtf + Legend(id, article, layout);
}

}  // namespace

std::string CorrectedTemplateRtf(const TLabelArticle& article, const TPrintCorrection& correction) {
  const TLabelGrid grid = CorrectedLabelGrid(article, correction);
  return DocumentStart(article, grid) + Table(grid) + TableTail;
}

// Drawn lines, not a table: a word processor may add cell borders to the rows' heights, and it
// may not draw objects anchored in a cell. One paragraph holds them all; it prints nothing.
std::string TestSheetRtf(const TLabelArticle& article) {
  TLabelGrid page = LabelGridFor(article);
  constexpr int Margin = 567;  // 1 cm
  page.ColumnEdgesTwips = {Margin, page.PageWidthTwips - Margin};
  page.RowEdgesTwips = {Margin, page.PageHeightTwips - Margin};
  return DocumentStart(article, page) + "\\pard\\plain\\ql\\sb0\\sa0\\f0\\fs20\\lang1049 " +
         Drawings(article) + "\\par\n}\n";
}
