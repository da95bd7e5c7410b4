// UTF-8 decoding and the simple case folding used by the list's incremental search.
#include "platform/gui/CaselessText.h"

#include <algorithm>

#include "platform/text/Utf8.h"

namespace {

constexpr char32_t Replacement = 0xFFFD;

bool Between(char32_t code, char32_t first, char32_t last) { return code >= first && code <= last; }

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string codes;
  codes.reserve(text.size());
  while (!text.empty()) {
    char32_t code;
    const std::size_t length = Utf8SequenceLength(text, code);
    codes += length == 0 ? Replacement : code;
    text.remove_prefix(std::max<std::size_t>(length, 1));
  }
  return codes;
}

char32_t FoldCase(char32_t code) {
  if (Between(code, U'A', U'Z')) return code + 0x20;
  if (Between(code, 0xC0, 0xDE) && code != 0xD7) return code + 0x20;  // À..Þ without ×
  if (Between(code, 0x410, 0x42F)) return code + 0x20;                 // А..Я
  if (Between(code, 0x400, 0x40F)) return code + 0x50;                 // Ѐ..Џ, Ё among them
  if (code == 0x4C0) return 0x4CF;                                     // Ӏ
  // The rest of Cyrillic pairs capital and small letter as neighbours.
  const bool capitalEven = Between(code, 0x460, 0x481) || Between(code, 0x48A, 0x4BF) ||
                           Between(code, 0x4D0, 0x52F);
  if (capitalEven && code % 2 == 0) return code + 1;
  if (Between(code, 0x4C1, 0x4CE) && code % 2 == 1) return code + 1;
  return code;
}

bool StartsWithCaseless(std::u32string_view text, std::u32string_view prefix) {
  return prefix.size() <= text.size() &&
         std::equal(prefix.begin(), prefix.end(), text.begin(),
                    [](char32_t a, char32_t b) { return FoldCase(a) == FoldCase(b); });
}
