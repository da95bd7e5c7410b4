// The correction's stored text.
#include "app/PrintCorrection.h"

#include <charconv>
#include <cstdlib>

namespace {

// One decimal integer within the limit, consuming `text` up to `end`.
bool ParseTenths(const char* begin, const char* end, int& value) {
  // Empty halves and plus-signed halves both fail.
  if (begin == end || *begin == '+') return false;
  const auto [stop, error] = std::from_chars(begin, end, value);
  // stop == end rejects trailing characters such as "15x". The limit allows ±100 tenths, or ±10
  // mm.
  return error == std::errc() && stop == end && std::abs(value) <= CorrectionLimitTenthsMm;
}

}  // namespace

std::string CorrectionText(const TPrintCorrection& correction) {
  // Writes exactly the form ParseCorrectionText accepts.
  return std::to_string(correction.RightTenthsMm) + " " + std::to_string(correction.DownTenthsMm);
}

std::optional<TPrintCorrection> ParseCorrectionText(std::string_view text) {
  // Only the first space splits the text, so "15  -5" leaves " -5" for the second half, which
  // fails.
  const std::size_t space = text.find(' ');
  if (space == std::string_view::npos) return std::nullopt;
  TPrintCorrection correction;
  if (!ParseTenths(text.data(), text.data() + space, correction.RightTenthsMm) ||
      !ParseTenths(text.data() + space + 1, text.data() + text.size(), correction.DownTenthsMm))
    return std::nullopt;
  return correction;
}
