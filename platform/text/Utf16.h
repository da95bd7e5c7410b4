// Conversion between the byte strings of the program and the UTF-16 strings of automation.
#pragma once

#include <string>

// Bytes that are not valid UTF-8 (a file name on Linux may hold any) travel as lone low
// surrogates U+DC80..U+DCFF and come back as the same bytes, so a path survives the round trip.
std::u16string ToUtf16(const std::string& bytes);
std::string ToUtf8(const std::u16string& text);
