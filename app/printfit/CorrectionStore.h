// The print correction the user set for each printer, kept per user in the settings store: a file
// under $XDG_CONFIG_HOME/TavreloPrint/ on Linux, HKCU\Software\TavreloPrint on Windows.
#pragma once

#include <optional>
#include <string>

#include "app/PrintCorrection.h"

// The printer's name, or "any printer" when there is no printer at all.
std::string CorrectionPrinterKey(const std::optional<std::string>& printerName);

struct TStoredCorrection {
  TPrintCorrection Value;  // zero when nothing is stored or it cannot be read
  // Empty, or why a stored correction could not be read, in Russian: where it is and what is wrong.
  std::string Problem;
};

// Never throws.
TStoredCorrection LoadStoredCorrection(const std::string& printerKey);
TPrintCorrection LoadCorrection(const std::string& printerKey);

// Replaces the key's correction, keeping the others; readers see the old or the new settings,
// never a part. Throws std::runtime_error with the Russian text to show when it cannot.
void SaveCorrection(const std::string& printerKey, const TPrintCorrection& correction);
