// The corrections as the settings store's "print-correction" section, the value in its text form.
#include "app/printfit/CorrectionStore.h"

#include "platform/settings/SettingsStore.h"

namespace {

const TSettingsSection CorrectionSection{"поправку печати", "print-correction", "TavreloPrint print correction 1", 2,
                                         "Print correction"};

}  // namespace

std::string CorrectionPrinterKey(const std::optional<std::string>& printerName) {
  return printerName ? *printerName : "any printer";
}

// Absent gives a zero correction with no problem. Unreadable passes the store's problem through.
// Present text that ParseCorrectionText refuses gives a zero correction and a message that quotes
// the key and the text.
TStoredCorrection LoadStoredCorrection(const std::string& printerKey) {
  const TStoredSetting stored = ReadSetting(CorrectionSection, printerKey);
  switch (stored.State) {
    case TStoredSetting::TState::Absent:
      return {};
    case TStoredSetting::TState::Unreadable:
      return {{}, stored.Problem};
    case TStoredSetting::TState::Present:
      break;
  }
  if (const auto correction = ParseCorrectionText(stored.Text)) return {*correction, {}};
  return {{}, "для принтера «" + printerKey + "» записано «" + stored.Text +
                  "», а не два целых числа от -100 до 100 (десятые доли миллиметра)"};
}

// The problem is dropped here; callers that must tell the user why should call
// LoadStoredCorrection.
TPrintCorrection LoadCorrection(const std::string& printerKey) { return LoadStoredCorrection(printerKey).Value; }

void SaveCorrection(const std::string& printerKey, const TPrintCorrection& correction) {
  WriteSetting(CorrectionSection, printerKey, CorrectionText(correction));
}
