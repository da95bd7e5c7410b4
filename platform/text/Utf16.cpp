// UTF-8 <-> UTF-16 with undecodable bytes carried as lone surrogates.
#include "platform/text/Utf16.h"

#include <cstdint>

#include "platform/text/Utf8.h"

// Each byte yields at most one unit (a four-byte sequence gives two), so reserving bytes.size() is
// enough. A byte that starts no valid sequence becomes 0xDC00 | byte, e.g. 0xFF gives U+DCFF, and
// decoding goes on at the next byte; ASCII bytes always decode, so escapes stay in U+DC80..U+DCFF.
std::u16string ToUtf16(const std::string& bytes) {
  std::u16string out;
  out.reserve(bytes.size());
  for (std::size_t i = 0; i < bytes.size();) {
    char32_t code;
    const std::size_t length = Utf8SequenceLength(std::string_view(bytes).substr(i), code);
    if (length == 0) {
      out += static_cast<char16_t>(0xDC00 | static_cast<unsigned char>(bytes[i]));
      ++i;
      continue;
    }
    // Past U+FFFF the code point is split into a pair: U+1F600 less 0x10000 is 0xF600, giving
    // 0xD83D then 0xDE00.
    if (code >= 0x10000) {
      code -= 0x10000;
      out += static_cast<char16_t>(0xD800 | (code >> 10));
      out += static_cast<char16_t>(0xDC00 | (code & 0x3FF));
    } else {
      out += static_cast<char16_t>(code);
    }
    i += length;
  }
  return out;
}

std::string ToUtf8(const std::u16string& text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char16_t unit = text[i];
    const bool high = unit >= 0xD800 && unit <= 0xDBFF;
    if (high && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
      AppendUtf8(out, 0x10000 + ((char32_t(unit) - 0xD800) << 10) + (text[i + 1] - 0xDC00));
      ++i;
    } else if (unit >= 0xDC80 && unit <= 0xDCFF) {
      out += static_cast<char>(unit & 0xFF);
    } else {
      // A lone surrogate outside the escape range has no UTF-8 form.
      AppendUtf8(out, (unit >= 0xD800 && unit <= 0xDFFF) ? 0xFFFD : unit);
    }
  }
  return out;
}

#ifdef _WIN32
std::string ToUtf8(const std::wstring& text) { return ToUtf8(std::u16string(text.begin(), text.end())); }
#endif

// On Windows the native wide string is copied unit for unit; elsewhere the native bytes go through
// ToUtf16, so undecodable ones survive.
std::u16string PathToUtf16(const std::filesystem::path& path) {
#ifdef _WIN32
  return std::u16string(path.native().begin(), path.native().end());
#else
  return ToUtf16(path.native());
#endif
}

std::filesystem::path PathFromUtf16(const std::u16string& text) {
#ifdef _WIN32
  return std::filesystem::path(std::wstring(text.begin(), text.end()));
#else
  return std::filesystem::path(ToUtf8(text));
#endif
}
