// Lists' bytes made in the tests: UTF-8 text in the encodings files come in.
#pragma once

#include <string>

#include "app/fill/lists/TextDecoding.h"
#include "platform/text/Utf16.h"

// Windows-1251 of ASCII, А..я, Ё, ё and №, the letters the fixtures use.
inline std::string InWindows1251(const std::string& utf8) {
  std::string out;
  const std::u16string units = ToUtf16(utf8);
  for (const char16_t unit : units) {
    if (unit < 0x80) out += static_cast<char>(unit);
    else if (unit >= 0x0410 && unit <= 0x044F) out += static_cast<char>(0xC0 + (unit - 0x0410));
    else if (unit == 0x0401) out += '\xA8';
    else if (unit == 0x0451) out += '\xB8';
    else if (unit == 0x2116) out += '\xB9';
    else throw std::logic_error("no Windows-1251 in the fixture's encoder");
  }
  return out;
}

inline std::string InUtf16(const std::string& utf8, bool littleEndian) {
  std::string out;
  for (const char16_t unit : ToUtf16(utf8)) {
    const char low = static_cast<char>(unit & 0xFF), high = static_cast<char>(unit >> 8);
    out += littleEndian ? low : high;
    out += littleEndian ? high : low;
  }
  return out;
}

// The bytes of `utf8` in `encoding`, with the byte order mark or without.
inline std::string Encoded(const std::string& utf8, TTextEncoding encoding, bool mark) {
  switch (encoding) {
    case TTextEncoding::Utf8:
      return (mark ? "\xEF\xBB\xBF" : "") + utf8;
    case TTextEncoding::Utf16LE:
      return (mark ? std::string("\xFF\xFE") : "") + InUtf16(utf8, true);
    case TTextEncoding::Utf16BE:
      return (mark ? std::string("\xFE\xFF") : "") + InUtf16(utf8, false);
    case TTextEncoding::Windows1251:
      return InWindows1251(utf8);
  }
  return {};
}
