// What the automation client checks before any server is involved: results that are no object,
// and the UTF-16 strings every call carries.
#include <gtest/gtest.h>

#include "platform/automation/AutomationError.h"
#include "platform/automation/AutomationObject.h"
#include "platform/text/Utf16.h"

TEST(AutomationObject, ResultThatIsNoObjectIsATypeMismatch) {
  TVariant flag = TVariant::Bool(true);
  try {
    TAutomationObject::FromVariant(flag);
    FAIL();
  } catch (const TAutomationSysError& error) {
    EXPECT_EQ(error.Code(), Automation::TypeMismatch);
  }
}

TEST(Utf16, RoundTripsAnyBytes) {
  const std::string cases[] = {
      "plain", "Шаблоны ёЁ", "emoji \xF0\x9F\x98\x80", "bad \xFF\xFE byte", "truncated \xD0", "overlong \xC0\xAF",
      "encoded surrogate \xED\xA0\x80",
  };
  for (const std::string& bytes : cases) EXPECT_EQ(ToUtf8(ToUtf16(bytes)), bytes) << bytes;
  EXPECT_EQ(ToUtf16("Шаб"), u"Шаб");
  EXPECT_EQ(ToUtf16("\xF0\x9F\x98\x80"), u"\U0001F600");
}
