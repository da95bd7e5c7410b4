/*
 * Chooses a code's module size and bar height so that it fits the label's room beside or below the
 * text, preferring a whole number of printer dots. When the result falls short of the symbology's
 * minimum module or bar height, it builds a warning. StandardOf supplies the quiet zones and
 * module limits, and the height helpers scale the bars and human-readable digits from the module.
 * CodeLayoutFor tries the candidate modules, then works out the room left for the text.
 */
#include "app/fill/codes/CodeLayout.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "app/MillimetreText.h"

namespace {

// The module aimed at stays below each code's largest, so only the least is kept.
struct TStandard {
  // Quiet zones are counted in modules. AimedDots is the widest module, in printer dots, that is
  // tried first.
  int QuietLeft;
  int QuietRight;
  double MinimumModuleMm;
  int AimedDots;
};

constexpr double EanNominalModuleMm = 0.33;
constexpr double EanNominalBarHeightMm = 22.85;
constexpr double EanNominalDigitsHeightMm = 3.08;
constexpr double Code128MinimumBarHeightMm = 6.35;
constexpr double Code128MinimumTextHeightMm = 2.5;

TStandard StandardOf(TSymbology symbology) {
  switch (symbology) {
    case TSymbology::Ean13: return {11, 7, 0.264, 8};
    case TSymbology::Code128: return {10, 10, 0.25, 8};
    case TSymbology::Qr: return {4, 4, 0.25, 12};
  }
  return {};
}

// The bars' full height for a module, and the least the standard lets them be shortened to.
double FullBarHeightMm(TSymbology symbology, double moduleMm, int symbolModules) {
  // EAN-13 scales its nominal 22.85 mm at 0.33 mm, so a 0.264 mm module gives 18.28 mm. The others
  // take 15 % of the symbol's width, and at least 6.35 mm.
  if (symbology == TSymbology::Ean13) return EanNominalBarHeightMm * moduleMm / EanNominalModuleMm;
  return std::max(0.15 * symbolModules * moduleMm, Code128MinimumBarHeightMm);
}
double MinimumBarHeightMm(TSymbology symbology, double moduleMm, int symbolModules) {
  // For EAN-13 the minimum is 80 % of nominal whatever the module. For the others it is the full
  // height, so any shortening warns.
  if (symbology == TSymbology::Ean13) return EanNominalBarHeightMm * 0.8;
  return FullBarHeightMm(symbology, moduleMm, symbolModules);
}
double HumanTextHeightMm(TSymbology symbology, double moduleMm) {
  if (symbology == TSymbology::Ean13) return EanNominalDigitsHeightMm * moduleMm / EanNominalModuleMm;
  return std::max(9 * moduleMm, Code128MinimumTextHeightMm);
}

// Tenths of a millimetre, as the warning shows a length: «12,4», «18,3».
std::string TenthsText(double mm) { return MillimetreText(static_cast<int>(std::lround(mm * 10 + 1e-9)) * 10, 0); }

// Thousandths, for a module: «0,264», «0,25».
std::string ThousandthsText(double mm) {
  const long thousandths = std::lround(mm * 1000);
  // Adding 1000 keeps leading zeros: 0.05 mm gives 50, then «1050», «050» and «05», so «0,05». 1.0
  // mm leaves an empty fraction and gives «1».
  std::string fraction = std::to_string(1000 + thousandths % 1000).substr(1);
  while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
  return std::to_string(thousandths / 1000) + (fraction.empty() ? "" : "," + fraction);
}

struct TAvailable {
  double Width;
  double Height;
};

} // namespace

TCodeLayout CodeLayoutFor(const TLabelArticle& label, TSymbology symbology, TCodePlace place, int symbolModules,
                          double textRoomMm, double sideMarginMm) {
  const TStandard standard = StandardOf(symbology);
  const double roomWidth = std::max(0.0, label.WidthHundredthsMm / 100.0 - 2 * sideMarginMm);
  const double roomHeight = std::max(0.0, label.HeightHundredthsMm / 100.0 - 2 * LabelTextMarginMm);
  // The text's room is taken off only the side where the text sits.
  const TAvailable available{std::max(0.0, roomWidth - (place == TCodePlace::LeftOfText ? textRoomMm : 0)),
                             std::max(0.0, roomHeight - (place == TCodePlace::BelowText ? textRoomMm : 0))};
  const bool linear = symbology != TSymbology::Qr;
  // Quiet zones count in the width: a 95-module EAN-13 spans 95 + 11 + 7 = 113 modules.
  const int modulesAcross = symbolModules + standard.QuietLeft + standard.QuietRight;
  const auto widthAt = [&](double module) { return modulesAcross * module; };
  const auto fullHeightAt = [&](double module) {
    return linear ? FullBarHeightMm(symbology, module, symbolModules) + HumanTextHeightMm(symbology, module)
                  : widthAt(module);
  };
  // A QR code is square, so the smaller side bounds it.
  const double widestModule = (linear ? available.Width : std::min(available.Width, available.Height)) / modulesAcross;

  // Whole dots within the standard, largest first; the first that fits whole, else the first that
  // fits across (shortened bars read better on wider modules).
  std::vector<int> wholeDots;
  // Candidates run from AimedDots down to the standard's minimum, and only those no wider than the
  // room are kept.
  for (int dots = standard.AimedDots; dots * PrinterDotMm >= standard.MinimumModuleMm - 1e-9; --dots)
    if (dots * PrinterDotMm <= widestModule + 1e-9) wholeDots.push_back(dots);
  TCodeLayout layout;
  const auto fitting = std::find_if(wholeDots.begin(), wholeDots.end(), [&](int dots) {
    return fullHeightAt(dots * PrinterDotMm) <= available.Height + 1e-9;
  });
  // A whole-dot module that fits in full wins. Failing that, the widest whole-dot module is used
  // with shortened bars. Next comes the exact widest module if it meets the minimum. Last come
  // whole dots below the minimum, or the raw width when not even one dot fits.
  if (fitting != wholeDots.end()) {
    layout.ModuleDots = *fitting;
  } else if (!wholeDots.empty()) {
    layout.ModuleDots = wholeDots.front();
  } else if (widestModule >= standard.MinimumModuleMm) {
    layout.ModuleMm = widestModule; // between whole dots, still within the standard
  } else {
    layout.ModuleDots = static_cast<int>(std::floor(widestModule / PrinterDotMm + 1e-9));
    if (layout.ModuleDots == 0) layout.ModuleMm = widestModule;
  }
  if (layout.ModuleDots > 0) layout.ModuleMm = layout.ModuleDots * PrinterDotMm;

  const double module = layout.ModuleMm;
  layout.WidthMm = widthAt(module);
  layout.QuietLeftMm = standard.QuietLeft * module;
  std::vector<std::string> faults;
  if (module < standard.MinimumModuleMm - 1e-9)
    faults.push_back("модуль " + ThousandthsText(module) + " мм вместо " +
                     ThousandthsText(standard.MinimumModuleMm));
  if (linear) {
    layout.HumanTextHeightMm = HumanTextHeightMm(symbology, module);
    // The bars shrink to leave room for the digits, but never below zero.
    layout.BarHeightMm = std::max(0.0, std::min(FullBarHeightMm(symbology, module, symbolModules),
                                                available.Height - layout.HumanTextHeightMm));
    layout.HeightMm = layout.BarHeightMm + layout.HumanTextHeightMm;
    const double least = MinimumBarHeightMm(symbology, module, symbolModules);
    if (layout.BarHeightMm < least - 1e-9)
      faults.push_back("высота штрихов " + TenthsText(layout.BarHeightMm) + " мм вместо " + TenthsText(least));
  } else {
    layout.HeightMm = layout.WidthMm;
  }
  // The text gets what the code leaves beside a left code or under a lower one; the other
  // direction keeps the whole room.
  layout.TextRoomWidthMm = place == TCodePlace::LeftOfText ? std::max(0.0, roomWidth - layout.WidthMm) : roomWidth;
  layout.TextRoomHeightMm = place == TCodePlace::BelowText ? std::max(0.0, roomHeight - layout.HeightMm) : roomHeight;

  if (!faults.empty()) {
    layout.Warning = std::string(SymbologyName(symbology)) + " на этикетке " +
                     MillimetreText(label.WidthHundredthsMm, 0) + " x " + MillimetreText(label.HeightHundredthsMm, 0) +
                     " мм: ";
    for (std::size_t i = 0; i < faults.size(); ++i) layout.Warning += (i ? ", " : "") + faults[i];
    layout.Warning += " — сканер может не прочитать";
  }
  return layout;
}
