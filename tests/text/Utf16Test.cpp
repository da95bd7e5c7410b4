// The UTF-16 that automation calls and the Windows API carry: any bytes, valid UTF-8 or not, come
// back as they went.
#include <gtest/gtest.h>

#include "platform/text/Utf16.h"

TEST(Utf16, RoundTripsAnyBytes) {
  const std::string cases[] = {
      "plain", "Шаблоны ёЁ", "emoji \xF0\x9F\x98\x80", "bad \xFF\xFE byte", "truncated \xD0", "overlong \xC0\xAF",
      "encoded surrogate \xED\xA0\x80",
  };
  for (const std::string& bytes : cases) EXPECT_EQ(ToUtf8(ToUtf16(bytes)), bytes) << bytes;
  EXPECT_EQ(ToUtf16("Шаб"), u"Шаб");
  EXPECT_EQ(ToUtf16("\xF0\x9F\x98\x80"), u"\U0001F600");
}
