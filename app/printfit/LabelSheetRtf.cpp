// The corrected template is the shared label table, empty; the test sheet is lines and text boxes
// placed on the page.
#include "app/printfit/LabelSheetRtf.h"

#include <cmath>
#include <sstream>

#include "app/CorrectedLabelGrid.h"
#include "app/LabelTableRtf.h"
#include "app/MillimetreText.h"
#include "app/printfit/TestSheetLayout.h"

namespace {

int Twips(double mm) { return static_cast<int>(std::lround(mm * 1440 / 25.4)); }

// 1/100 mm in 12700 EMU per point: 1 mm = 36000 EMU.
const char* const HairlineEmu = "3175";  // 0.25 pt

std::string MillimetresOneDecimal(double mm) { return MillimetreText(static_cast<int>(std::lround(mm * 10)) * 10, 1); }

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
  return std::string("\\pard\\plain\\ql\\sb0\\sa60\\f0\\fs18\\lang1049") + (bold ? "\\b " : " ") + RtfText(utf8) +
         "\\par\n";
}

// Small text in a frameless, unfilled box, so it covers nothing.
std::string Caption(int id, const TMmRect& box, const std::string& utf8, bool centred) {
  return Shape(id, box,
               "{\\sp{\\sn shapeType}{\\sv 202}}{\\sp{\\sn fFilled}{\\sv 0}}{\\sp{\\sn fLine}{\\sv 0}}"
               "{\\sp{\\sn dxTextLeft}{\\sv 0}}{\\sp{\\sn dxTextRight}{\\sv 0}}"
               "{\\sp{\\sn dyTextTop}{\\sv 0}}{\\sp{\\sn dyTextBottom}{\\sv 0}}"
               "{\\shptxt \\pard\\plain" +
                   std::string(centred ? "\\qc" : "\\ql") + "\\sb0\\sa0\\f0\\fs12\\lang1049 " + RtfText(utf8) +
                   "\\par}");
}

std::string Tick(int index) { return index % 5 == 0 ? std::to_string(index) : ""; }
double TickLength(int index) { return index % 5 == 0 ? LongTickMm : ShortTickMm; }

// The mark, its vernier to the right and the caption above: read from the left paper edge.
std::string VerticalMark(int& id, const TMeasuringMark& mark) {
  const double x = mark.DistanceMm, y = mark.RulerEdgeMm;
  std::string rtf = Line(id++, {x, y - MarkLengthMm, x, y}, HairlineEmu);
  for (int k = 1; k <= VernierTicks; ++k) {
    const double at = x + k * VernierStepMm;
    rtf += Line(id++, {at, y - TickLength(k), at, y}, HairlineEmu);
    if (!Tick(k).empty())
      rtf += Caption(id++, {at - DigitBoxMm / 2, y - LongTickMm - DigitBoxMm, at + DigitBoxMm / 2, y - LongTickMm},
                     Tick(k), true);
  }
  return rtf + Caption(id++, {x + 1, y - MarkLengthMm, x + 1 + CaptionWidthMm, y - MarkLengthMm + CaptionHeightMm},
                       MillimetresOneDecimal(x) + " мм", false);
}

// The mark, its vernier below and the caption under the mark: read from the top paper edge.
std::string HorizontalMark(int& id, const TMeasuringMark& mark) {
  const double y = mark.DistanceMm, x = mark.RulerEdgeMm;
  std::string rtf = Line(id++, {x, y, x + MarkLengthMm, y}, HairlineEmu);
  for (int k = 1; k <= VernierTicks; ++k) {
    const double at = y + k * VernierStepMm;
    rtf += Line(id++, {x, at, x + TickLength(k), at}, HairlineEmu);
    if (!Tick(k).empty())
      rtf += Caption(id++, {x + LongTickMm + 0.3, at - DigitBoxMm / 2, x + LongTickMm + 0.3 + DigitBoxMm,
                            at + DigitBoxMm / 2},
                     Tick(k), false);
  }
  return rtf + Caption(id++,
                       {x + HorizontalCaptionLeftMm, y + 0.5, x + HorizontalCaptionLeftMm + CaptionWidthMm,
                        y + 0.5 + CaptionHeightMm},
                       MillimetresOneDecimal(y) + " мм", false);
}

// What a ruler reads when the print lands 0.4 mm short of the mark, as the example.
std::string Example(double markMm) {
  const double measured = markMm - 0.4;
  return std::to_string(static_cast<int>(measured)) + " мм и штрих " +
         std::to_string(static_cast<int>(std::lround((measured - static_cast<int>(measured)) * 10))) +
         " — измерено " + MillimetresOneDecimal(measured) + " мм, сдвиг 0,4 мм";
}

// The second page: the instructions, so that the first hides no outline and no cross.
std::string Instructions(const TLabelArticle& article, const TTestSheetLayout& layout) {
  const std::string x = MillimetresOneDecimal(layout.Vertical.DistanceMm);
  const std::string y = MillimetresOneDecimal(layout.Horizontal.DistanceMm);
  return "\\pard\\plain\\ql\\pagebb\\sb0\\sa60\\f0\\fs18\\lang1049\\b " +
         RtfText("Пробный лист " + std::string(article.Code) + ": этикетки " +
              MillimetreText(article.WidthHundredthsMm, 2) + " x " + MillimetreText(article.HeightHundredthsMm, 2) + " мм, " +
              std::to_string(article.LabelsPerSheet) + " на листе") +
         "\\par\n" +
         Paragraph("1. Напечатайте первую страницу на обычной бумаге в масштабе 100 %: в окне печати выберите "
                   "«без масштабирования» или масштаб «100 %», не «по размеру страницы». Эта страница — "
                   "инструкция, печатать её не обязательно.") +
         Paragraph("2. На просвет: положите лист на лист этикеток, совместив края листов. Контуры должны лечь "
                   "на края этикеток, крестики — на их середины. Насколько этикетки правее и ниже напечатанных "
                   "контуров, настолько печать нужно сдвинуть вправо и вниз (левее и выше — сдвиг со знаком "
                   "минус).") +
         Paragraph("3. Точнее, до 0,1 мм, — линейкой, без листа этикеток. Вертикальная метка подписана «" + x +
                   " мм». Положите линейку вдоль нижних концов штрихов рядом с ней, ноль линейки — точно на "
                   "левом краю листа. Целые миллиметры — последнее деление линейки перед меткой; десятые — "
                   "номер штриха справа от метки (от 0 до 10, подписаны 5 и 10), который точнее всех совпал с "
                   "делением линейки. Сдвиг вправо = " + x + " мм минус измеренное (например, " +
                   Example(layout.Vertical.DistanceMm) + " вправо).") +
         Paragraph("Горизонтальная метка подписана «" + y + " мм»: так же линейкой от верхнего края листа, "
                   "вдоль левых концов штрихов под меткой. Сдвиг вниз = " + y + " мм минус измеренное.") +
         Paragraph("4. Введите сдвиг в «Поправка печати…» (правая кнопка мыши на артикуле в списке). Поправка "
                   "хранится для принтера по умолчанию.");
}

std::string Drawings(const TLabelArticle& article, const TTestSheetLayout& layout) {
  const TLabelGrid grid = LabelGridFor(article);
  std::string rtf;
  int id = 1;
  rtf += VerticalMark(id, layout.Vertical);
  rtf += HorizontalMark(id, layout.Horizontal);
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
  return rtf;
}

}  // namespace

std::string CorrectedTemplateRtf(const TLabelArticle& article, const TPrintCorrection& correction) {
  const TLabelGrid grid = CorrectedLabelGrid(article, correction);
  std::ostringstream rtf;
  rtf << LabelDocumentStart(article, grid);
  WriteLabelTable(rtf, grid, {}, {});
  WriteLabelDocumentEnd(rtf);
  return rtf.str();
}

// Drawn lines, not a table: a word processor may add cell borders to the rows' heights, and it
// may not draw objects anchored in a cell. The first page's one paragraph holds them all and
// prints nothing; the instructions follow on a page of their own.
std::string TestSheetRtf(const TLabelArticle& article) {
  TLabelGrid page = LabelGridFor(article);
  constexpr int Margin = 1134;  // 2 cm
  page.ColumnEdgesTwips = {Margin, page.PageWidthTwips - Margin};
  page.RowEdgesTwips = {Margin, page.PageHeightTwips - Margin};
  const TTestSheetLayout layout = TestSheetLayoutFor(article);
  return LabelDocumentStart(article, page) + "\\pard\\plain\\ql\\sb0\\sa0\\f0\\fs20\\lang1049 " +
         Drawings(article, layout) + "\\par\n" + Instructions(article, layout) + "}\n";
}
