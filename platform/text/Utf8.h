// Reading and writing UTF-8 one code point at a time, for the conversions and comparisons that
// need the code points of a byte string.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Length of the valid UTF-8 sequence at the start of `text`, with its code point in `code`; 0 when
// it is not one (a stray or missing continuation byte, an overlong form, a surrogate, a code
// point past U+10FFFF, or an empty text).
std::size_t Utf8SequenceLength(std::string_view text, char32_t& code);

// Appends the UTF-8 form of `code`, which must be a code point outside the surrogates.
void AppendUtf8(std::string& out, char32_t code);
