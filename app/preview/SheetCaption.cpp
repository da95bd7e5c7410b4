// Composition of the sheet preview's caption.
#include "SheetCaption.h"

#include <cmath>

namespace {

std::string Millimetres(int hundredths) {
  std::string text = std::to_string(hundredths / 100);
  const int fraction = hundredths % 100;
  if (fraction == 0) return text;
  text += ',';
  text += static_cast<char>('0' + fraction / 10);
  if (fraction % 10 != 0) text += static_cast<char>('0' + fraction % 10);
  return text;
}

}  // namespace

std::string SheetCaption(const TLabelArticle& article, const TSheetPrint& print) {
  std::string caption = std::string(article.Code) + " · " + Millimetres(article.WidthHundredthsMm) + " x " +
         Millimetres(article.HeightHundredthsMm) + " мм · " +
         std::to_string(article.LabelsPerSheet) + " шт. на листе\n" + ContextMenuHint;
  if (const auto depth = UnprintedLabelDepthMm(article, print)) {
    const int tenths = static_cast<int>(std::lround(*depth * 10));
    caption += "\nкрая этикеток у края листа не пропечатаются (" + Millimetres(tenths * 10) + " мм)";
  }
  return caption;
}
