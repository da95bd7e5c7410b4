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
