// Text with chosen bytes written as %XX (two upper-case hex digits), for the stored formats in
// which those bytes would end a field, a name or a line.
#pragma once

#include <optional>
#include <string>

// `text` with '%' and each byte `escapes` picks written as %XX; `escapes` must pick '%'.
std::string PercentEscaped(const std::string& text, bool (*escapes)(unsigned char));

// The text back from its escaped form, any %XX read; none when a '%' is not followed by two hex
// digits.
std::optional<std::string> PercentUnescaped(const std::string& text);
