// Typed text against list entries: UTF-8 decoding of broken input and letter case at the edges of
// the folded ranges.
#include <gtest/gtest.h>

#include "platform/gui/CaselessText.h"

TEST(CaselessText, DecodesUtf8AndReplacesEachBrokenByte) {
  const std::pair<const char*, std::u32string> cases[] = {
      {"Kt", U"Kt"},
      {"\xD0\xAF\xD1\x91", U"Яё"},
      {"\xF0\x9F\x98\x80!", U"\U0001F600!"},
      {"\xC0\x80", U"\uFFFD\uFFFD"},          // overlong
      {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},  // a surrogate
      {"\xE2\x82", U"\uFFFD\uFFFD"},          // cut short
      {"\xD0k", U"\uFFFDk"},                   // no continuation
      {"\xFF", U"\uFFFD"},
  };
  for (const auto& [bytes, codes] : cases) EXPECT_EQ(codes, DecodeUtf8(bytes)) << bytes;
}

TEST(CaselessText, FoldsCapitalsOfLatinAndCyrillicOnly) {
  const std::pair<char32_t, char32_t> cases[] = {
      {U'A', U'a'},   {U'Z', U'z'},   {U'a', U'a'},   {U'@', U'@'},   {U'[', U'['},
      {U'À', U'à'},   {U'Þ', U'þ'},   {U'×', U'×'},   {U'ß', U'ß'},   {U'Ѐ', U'ѐ'},
      {U'Ё', U'ё'},   {U'Џ', U'џ'},   {U'А', U'а'},   {U'Я', U'я'},   {U'я', U'я'},
      {U'Ѡ', U'ѡ'},   {U'ѡ', U'ѡ'},   {U'Ҁ', U'ҁ'},   {U'Ҋ', U'ҋ'},   {U'Ҿ', U'ҿ'},
      {U'Ӏ', U'ӏ'},   {U'Ӂ', U'ӂ'},   {U'Ӎ', U'ӎ'},   {U'Ӑ', U'ӑ'},   {U'Ӿ', U'ӿ'},
      {U'Ԁ', U'ԁ'},   {U'Ԯ', U'ԯ'},   {U'Ω', U'Ω'},   {U'1', U'1'},
  };
  for (const auto& [code, folded] : cases)
    EXPECT_EQ(static_cast<unsigned>(folded), static_cast<unsigned>(FoldCase(code)))
        << std::hex << static_cast<unsigned>(code);
}

// Codes of Latin letters typed with the Russian layout on: a Cyrillic letter stands for the Latin
// one it looks like or whose key it is on, never the other way round.
TEST(CaselessText, TypedCyrillicStandsForTheLatinLetterItLooksLikeOrIsTypedWith) {
  struct TCase {
    std::u32string_view Text;
    std::u32string_view Typed;
    bool Starts;
  };
  const TCase cases[] = {
      {U"KT5110", U"кт5110", true},   // look-alikes
      {U"KT5110", U"КТ5110", true},   // in capitals
      {U"KT5110", U"ле5110", true},   // the keys of K and T
      {U"KT5110", U"ЛЕ", true},
      {U"KT5110", U"лт", true},       // one of each
      {U"KT5110", U"kТ", true},
      {U"KT5110", U"кн", false},      // Н looks like H
      {U"KT5110", U"та", false},      // Т is not on the key of K
      {U"KT5110", U"к5", false},
      {U"KT5110", U"кт51100", false},  // longer than the text
      {U"Клей", U"кл", true},         // Cyrillic still matches itself
      {U"Клей", U"kl", false},        // and Latin letters do not stand for it
      {U"nothing", U"т", true},       // Т is on the key of N
      {U"Hx", U"нх", true},           // look-alikes beyond the codes' letters
      {U"", U"", true},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i)
    EXPECT_EQ(cases[i].Starts, StartsWithTyped(cases[i].Text, cases[i].Typed)) << "case " << i;
}
