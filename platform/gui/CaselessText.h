// Typed text against list entries: UTF-8 decoded to code points, letter case ignored.
#pragma once

#include <string>
#include <string_view>

// Bytes that are not valid UTF-8 become U+FFFD each, so they match only themselves.
std::u32string DecodeUtf8(std::string_view text);

// Lower case for ASCII, Latin-1 and Cyrillic letters; other code points are returned unchanged.
char32_t FoldCase(char32_t code);

bool StartsWithCaseless(std::u32string_view text, std::u32string_view prefix);

// Whether `text` starts with what was typed, letter case ignored. A Cyrillic letter typed where the
// text has a Latin one also counts when it looks like it (К for K) or sits on its key in the
// Russian layout (Л on K): codes of Latin letters are typed without switching the layout.
bool StartsWithTyped(std::u32string_view text, std::u32string_view typed);
