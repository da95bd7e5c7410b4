/*
 * Turns the correction fields' text into tenths of a millimetre and back. Parsing trims spaces,
 * tabs and no-break spaces and takes an optional sign. It then reads whole digits, then an
 * optional comma or point with at least one digit after it, and refuses any text left over. The
 * limit is checked while the whole digits are read and again on the final value.
 */
#include "CorrectionInput.h"

#include "app/MillimetreText.h"
#include "app/PrintCorrection.h"

#include <cstdlib>
#include <string_view>

const char* const CorrectionInputHint = "Число от −10 до 10 с шагом 0,1, например 1,5 или -0,5";

namespace {

// Compared as UTF-8 byte strings; the no-break space is two bytes.
constexpr std::string_view Spaces[] = {" ", "\t", "\u00A0"};
constexpr std::string_view Minus = "\u2212";

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Drops the spaces at either end of `text`.
std::string_view Trimmed(std::string_view text) {
  // Repeats until a pass cuts nothing, so mixed runs such as a tab after a space are trimmed too.
  for (bool cut = true; cut;) {
    cut = false;
    for (std::string_view space : Spaces) {
      if (text.starts_with(space)) text.remove_prefix(space.size()), cut = true;
      if (text.ends_with(space)) text.remove_suffix(space.size()), cut = true;
    }
  }
  return text;
}

}  // namespace

std::optional<int> ParseCorrectionMm(const std::string& input) {
  std::string_view text = Trimmed(input);
  bool negative = false;
  if (text.starts_with('+')) {
    text.remove_prefix(1);
  } else if (text.starts_with('-')) {
    text.remove_prefix(1);
    negative = true;
  } else if (text.starts_with(Minus)) {
    text.remove_prefix(Minus.size());
    negative = true;
  }

  std::size_t i = 0;
  long whole = 0;
  int digits = 0;
  for (; i < text.size() && IsDigit(text[i]); ++i, ++digits) {
    whole = whole * 10 + (text[i] - '0');
    // Checked at each digit so that a long run of digits never overflows `whole`.
    if (whole > CorrectionLimitTenthsMm / 10) return std::nullopt;  // too large, however it goes on
  }
  int tenths = 0;
  if (i < text.size() && (text[i] == ',' || text[i] == '.')) {
    ++i;
    int fractionDigits = 0;
    for (; i < text.size() && IsDigit(text[i]); ++i, ++fractionDigits) {
      // Only the first decimal can be other than 0: the steps are tenths.
      if (fractionDigits == 0)
        tenths = text[i] - '0';
      else if (text[i] != '0')
        return std::nullopt;
    }
    // "1," is refused: a separator needs a digit after it.
    if (fractionDigits == 0) return std::nullopt;
    digits += fractionDigits;
  }
  // `digits` counts both parts, so ",5" gives 5 tenths, while an empty text or a bare sign is
  // refused.
  if (i != text.size() || digits == 0) return std::nullopt;

  // Example: "−1,50" gives whole 1 and tenths 5, and the trailing 0 is allowed, so the value is 15
  // and the result is -15.
  const long value = whole * 10 + tenths;
  if (value > CorrectionLimitTenthsMm) return std::nullopt;
  return static_cast<int>(negative ? -value : value);
}

// MillimetreText is given hundredths, hence the times 10: 15 tenths becomes 150.
std::string FormatCorrectionMm(int tenthsMm) { return MillimetreText(tenthsMm * 10, 0); }
