// What the print correction's fields accept: millimetres from -10 to 10 in steps of 0.1, written
// with a decimal comma or point, and how a stored value is written back into a field.
#pragma once

#include <optional>
#include <string>

// The value of a field's text in tenths of a millimetre; nullopt when it is not an accepted one.
// Spaces around the number are ignored; the sign may be "+", "-" or "−"; "1,50" is 1,5 but
// "1,55" is not a step of 0,1.
std::optional<int> ParseCorrectionMm(const std::string& text);
// "1,5", "-0,5", "0", "10".
std::string FormatCorrectionMm(int tenthsMm);
// What a field with another text says beside it.
extern const char* const CorrectionInputHint;
