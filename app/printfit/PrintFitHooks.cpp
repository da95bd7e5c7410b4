/*
 * Both hooks read the stored correction again on each call, keyed by printer name. A create gets a
 * corrected template file only while the correction is nonzero.
 */
#include "app/printfit/PrintFitHooks.h"

#include "app/printfit/CorrectionStore.h"
#include "app/printfit/RunTimeDocuments.h"
#include "platform/text/Utf16.h"

std::optional<std::u16string> TCorrectedTemplates::DocumentFor(const TLabelArticle& article,
                                                               const std::optional<std::string>& defaultPrinter) const {
  // LoadCorrection gives zero for an unreadable setting, so a bad stored value means no corrected
  // document.
  const TPrintCorrection correction = LoadCorrection(CorrectionPrinterKey(defaultPrinter));
  if (correction.IsZero()) return std::nullopt;
  return PathToUtf16(CorrectedTemplateFile(article, correction));
}

TPrintCorrection TStoredPrintLanding::Shift(const std::optional<std::string>& printer) const {
  return LoadCorrection(CorrectionPrinterKey(printer));
}
