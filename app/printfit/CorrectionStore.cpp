// The key the corrections are stored under.
#include "app/printfit/CorrectionStore.h"

std::string CorrectionPrinterKey(const std::optional<std::string>& printerName) {
  return printerName ? *printerName : "any printer";
}
