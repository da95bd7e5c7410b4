// The key the corrections are stored under.
#include "app/printfit/CorrectionStore.h"

std::string CorrectionPrinterKey(const std::optional<TDefaultPrinter>& printer) {
  return printer ? printer->Name : "any printer";
}
