// Composition of the sheet preview's caption.
#include "SheetCaption.h"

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

std::string SheetCaption(const TLabelArticle& article) {
  return std::string(article.Code) + " · " + Millimetres(article.WidthHundredthsMm) + " x " +
         Millimetres(article.HeightHundredthsMm) + " мм · " +
         std::to_string(article.LabelsPerSheet) + " шт. на листе";
}
