// Composition of the sheet preview's caption.
#include "SheetCaption.h"

#include <cmath>

#include "app/MillimetreText.h"

std::string SheetCaption(const TLabelArticle& article, const TSheetPrint& print) {
  std::string caption = std::string(article.Code) + " · " + MillimetreText(article.WidthHundredthsMm, 0) + " x " +
         MillimetreText(article.HeightHundredthsMm, 0) + " мм · " +
         std::to_string(article.LabelsPerSheet) + " шт. на листе\n" + ContextMenuHint;
  // No second line when UnprintedLabelDepthMm gives none.
  if (const auto depth = UnprintedLabelDepthMm(article, print)) {
    // Rounded to the tenth and passed back as hundredths: a depth of 4.23 mm gives 42 tenths, so
    // 420, shown as "4,2".
    const int tenths = static_cast<int>(std::lround(*depth * 10));
    caption += "\nкрая этикеток у края листа не пропечатаются (" + MillimetreText(tenths * 10, 0) + " мм)";
  }
  return caption;
}
