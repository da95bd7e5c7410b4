// UTF-8 decoding and the simple case folding used by the list's incremental search.
#include "platform/gui/CaselessText.h"

#include <algorithm>
#include <iterator>

#include "platform/text/Utf8.h"

namespace {

constexpr char32_t Replacement = 0xFFFD;

bool Between(char32_t code, char32_t first, char32_t last) { return code >= first && code <= last; }

// A small Cyrillic letter, the Latin one it looks like in capitals (or none), and the Latin letter
// on its key in the Russian layout.
struct TStandIn {
  char32_t Cyrillic;
  char32_t LooksLike;
  char32_t OnKeyOf;
};

constexpr TStandIn StandIns[] = {
    {U'а', U'a', U'f'}, {U'б', 0, 0},      {U'в', U'b', U'd'}, {U'г', 0, U'u'},    {U'д', 0, U'l'},
    {U'е', U'e', U't'}, {U'ж', 0, 0},      {U'з', 0, U'p'},    {U'и', 0, U'b'},    {U'й', 0, U'q'},
    {U'к', U'k', U'r'}, {U'л', 0, U'k'},   {U'м', U'm', U'v'}, {U'н', U'h', U'y'}, {U'о', U'o', U'j'},
    {U'п', 0, U'g'},    {U'р', U'p', U'h'}, {U'с', U'c', U'c'}, {U'т', U't', U'n'}, {U'у', U'y', U'e'},
    {U'ф', 0, U'a'},    {U'х', U'x', 0},   {U'ц', 0, U'w'},    {U'ч', 0, U'x'},    {U'ш', 0, U'i'},
    {U'щ', 0, U'o'},    {U'ъ', 0, 0},      {U'ы', 0, U's'},    {U'ь', 0, U'm'},    {U'э', 0, 0},
    {U'ю', 0, 0},       {U'я', 0, U'z'},
};
static_assert(std::size(StandIns) == U'я' - U'а' + 1);

bool TypedFor(char32_t typed, char32_t shown) {
  const char32_t t = FoldCase(typed), s = FoldCase(shown);
  if (t == s) return true;
  if (!Between(t, U'а', U'я') || !Between(s, U'a', U'z')) return false;
  const TStandIn& standIn = StandIns[t - U'а'];
  return standIn.LooksLike == s || standIn.OnKeyOf == s;
}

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

bool StartsWithTyped(std::u32string_view text, std::u32string_view typed) {
  return typed.size() <= text.size() && std::equal(typed.begin(), typed.end(), text.begin(), TypedFor);
}
