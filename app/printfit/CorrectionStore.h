// The print correction the user set for each printer, kept per user: a file under
// $XDG_CONFIG_HOME/TavreloPrint/ on Linux, HKCU\Software\TavreloPrint on Windows.
#pragma once

#include <optional>
#include <string>

#include "app/printfit/PrintCorrection.h"
// The printer's name, or "any printer" when there is no printer at all.
std::string CorrectionPrinterKey(const std::optional<std::string>& printerName);

// Zero when nothing is stored for the key or what is stored is damaged or not ours; never throws.
TPrintCorrection LoadCorrection(const std::string& printerKey);

// Replaces the key's correction, keeping the others; readers see the old or the new settings,
// never a part. Throws std::runtime_error with the Russian text to show when it cannot.
void SaveCorrection(const std::string& printerKey, const TPrintCorrection& correction);
