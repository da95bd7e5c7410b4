// Typed text against list entries: UTF-8 decoded to code points, letter case ignored.
#pragma once

#include <string>
#include <string_view>

// Bytes that are not valid UTF-8 become U+FFFD each, so they match only themselves.
std::u32string DecodeUtf8(std::string_view text);

// Lower case for ASCII, Latin-1 and Cyrillic letters; other code points are returned unchanged.
char32_t FoldCase(char32_t code);

bool StartsWithCaseless(std::u32string_view text, std::u32string_view prefix);
