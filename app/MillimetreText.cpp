/*
 * Splits the magnitude into whole millimetres and two fraction digits, trims trailing zeros down
 * to the minimum, and adds the sign separately, so -50 gives "-0,5" although the whole part is 0.
 */
#include "app/MillimetreText.h"

#include <cstdlib>

std::string MillimetreText(int hundredths, int minimumDecimals) {
  const int magnitude = std::abs(hundredths);
  std::string text = (hundredths < 0 ? "-" : "") + std::to_string(magnitude / 100);
  std::string fraction{static_cast<char>('0' + magnitude % 100 / 10), static_cast<char>('0' + magnitude % 10)};
  while (static_cast<int>(fraction.size()) > minimumDecimals && fraction.back() == '0') fraction.pop_back();
  if (!fraction.empty()) text += "," + fraction;
  return text;
}
