// Lengths in millimetres as the program writes them for people: a decimal comma, and at most two
// fraction digits.
#pragma once

#include <string>

// `hundredths` of a millimetre with at least `minimumDecimals` (0 to 2) fraction digits and no
// trailing zeros beyond them: (5250, 0) "52,5", (10500, 0) "105", (10500, 2) "105,00",
// (-50, 0) "-0,5".
std::string MillimetreText(int hundredths, int minimumDecimals);
