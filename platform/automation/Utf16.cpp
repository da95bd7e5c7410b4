// UTF-8 <-> UTF-16 with undecodable bytes carried as lone surrogates.
#include "platform/automation/Utf16.h"

#include <cstdint>

namespace {

// Length of the valid UTF-8 sequence at bytes[i], or 0 when it is not one.
std::size_t SequenceLength(const std::string& bytes, std::size_t i, char32_t& code) {
  // Bytes are read as unsigned, so values from 0x80 up compare correctly against the masks.
  auto at = [&](std::size_t k) { return static_cast<unsigned char>(bytes[k]); };
  const unsigned char lead = at(i);
  std::size_t length;
  char32_t min;
  if (lead < 0x80) {
    code = lead;
    return 1;
  } else if ((lead & 0xE0) == 0xC0) {
    // min is the smallest code that needs this many bytes. For example, C0 80 decodes to 0, which
    // is below 0x80, so it is rejected as overlong.
    length = 2, code = lead & 0x1F, min = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3, code = lead & 0x0F, min = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4, code = lead & 0x07, min = 0x10000;
  } else {
    return 0;
  }
  // A sequence cut off by the end of the string is invalid, so its lead byte is escaped on its
  // own.
  if (i + length > bytes.size()) return 0;
  for (std::size_t k = 1; k < length; ++k) {
    // Each continuation byte must have the form 10xxxxxx; its six low bits are shifted onto the
    // code.
    if ((at(i + k) & 0xC0) != 0x80) return 0;
    code = (code << 6) | (at(i + k) & 0x3F);
  }
  // Surrogate code points and values past 0x10FFFF are rejected, so only scalar values come out.
  const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
  if (code < min || code > 0x10FFFF || surrogate) return 0;
  return length;
}

// Picks the shortest form by range. For example, U+00E9 gives 0xC0|3 = C3, then 0x80|0x29 = A9.
void AppendUtf8(std::string& out, char32_t code) {
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (code >> 18));
    out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

}  // namespace

std::u16string ToUtf16(const std::string& bytes) {
  std::u16string out;
  out.reserve(bytes.size());
  for (std::size_t i = 0; i < bytes.size();) {
    char32_t code;
    const std::size_t length = SequenceLength(bytes, i, code);
    if (length == 0) {
      // Only bytes from 0x80 up can fail, because ASCII always decodes. Such a byte b therefore
      // lands in DC80–DCFF, and ToUtf8 turns it back into b; a stray 0xFF becomes U+DCFF.
      out += static_cast<char16_t>(0xDC00 | static_cast<unsigned char>(bytes[i]));
      ++i;
      continue;
    }
    // Supplementary codes become a surrogate pair. For example, U+1F600 minus 0x10000 is 0xF600,
    // giving high 0xD800|0x3D = D83D and low 0xDC00|0x200 = DE00.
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
    // A high surrogate is combined only with a low one that directly follows it; the pair advances
    // i by two.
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
