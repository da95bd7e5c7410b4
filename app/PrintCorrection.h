// How far the print must move to land on the labels, and its text form in the user's settings.
#pragma once

#include <optional>
#include <string>
#include <string_view>

struct TPrintCorrection {
  int RightTenthsMm = 0;  // positive: to the right
  int DownTenthsMm = 0;   // positive: down the page
  bool IsZero() const { return RightTenthsMm == 0 && DownTenthsMm == 0; }
  bool operator==(const TPrintCorrection&) const = default;
};

inline constexpr int CorrectionLimitTenthsMm = 100;

// "15 -5": right, then down, in tenths of a millimetre.
std::string CorrectionText(const TPrintCorrection& correction);
// The inverse; nullopt unless it is exactly that form with both values within the limit.
std::optional<TPrintCorrection> ParseCorrectionText(std::string_view text);
