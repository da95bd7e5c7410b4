/*
 * Checks that PercentEscaped escapes only the bytes its predicate picks, as % and two upper-case
 * hex digits (';' becomes %3B), and that PercentUnescaped accepts lower case but gives nullopt for
 * a cut or non-hex escape.
 */
#include "platform/text/PercentEscape.h"

#include <gtest/gtest.h>

namespace {

bool PercentAndSemicolon(unsigned char c) { return c == '%' || c == ';'; }

TEST(PercentEscapeTest, EscapesOnlyWhatItIsToldAndReadsItBack) {
  const std::string text = "a;b%c d\xC3\xA9";
  const std::string escaped = PercentEscaped(text, PercentAndSemicolon);
  EXPECT_EQ(escaped, "a%3Bb%25c d\xC3\xA9");
  EXPECT_EQ(PercentUnescaped(escaped), text);
}

TEST(PercentEscapeTest, ReadsLowerCaseDigitsAndRefusesBrokenEscapes) {
  EXPECT_EQ(PercentUnescaped("%3b%0a"), std::string(";\n"));
  for (const char* broken : {"%", "%4", "ab%4", "%G1", "%1G", "%%"})
    EXPECT_EQ(PercentUnescaped(broken), std::nullopt) << broken;
}

}  // namespace
