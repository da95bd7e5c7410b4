/*
 * Writes the bytes a caller's predicate picks as %XX and reads them back. PercentUnescaped decodes
 * any %XX in either hex case, not only those PercentEscaped wrote, and fails the whole text on one
 * bad escape.
 */
#include "platform/text/PercentEscape.h"

#include <cstdio>

namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

}  // namespace

std::string PercentEscaped(const std::string& text, bool (*escapes)(unsigned char)) {
  std::string out;
  for (const char c : text) {
    if (escapes(static_cast<unsigned char>(c))) {
      char code[4];
      // code holds '%', two digits and the terminator; a tab, 0x09, becomes "%09".
      std::snprintf(code, sizeof code, "%%%02X", static_cast<unsigned char>(c));
      out += code;
    } else {
      out += c;
    }
  }
  return out;
}

std::optional<std::string> PercentUnescaped(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '%') {
      out += text[i];
      continue;
    }
    // A '%' needs two more bytes after it: "ab%4" fails, as does a trailing '%'.
    if (i + 2 >= text.size()) return std::nullopt;
    const int high = HexDigit(text[i + 1]);
    const int low = HexDigit(text[i + 2]);
    if (high < 0 || low < 0) return std::nullopt;
    out += static_cast<char>(high * 16 + low);
    i += 2;
  }
  return out;
}
