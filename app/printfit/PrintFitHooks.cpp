#include "app/printfit/PrintFitHooks.h"

#include "app/printfit/CorrectionStore.h"
#include "app/printfit/RunTimeDocuments.h"
#include "platform/text/Utf16.h"

std::optional<std::u16string> TCorrectedTemplates::DocumentFor(const TLabelArticle& article) const {
  const TPrintCorrection correction = LoadCorrection(CorrectionPrinterKey(PrinterQuery().DefaultPrinter()));
  if (correction.IsZero()) return std::nullopt;
  return PathToUtf16(CorrectedTemplateFile(article, correction));
}

TPrintCorrection TStoredPrintLanding::Shift(const std::optional<TDefaultPrinter>& printer) const {
  return LoadCorrection(CorrectionPrinterKey(printer));
}
