// What the automation client checks before any server is involved: results that are no object.
#include <gtest/gtest.h>

#include "platform/automation/AutomationError.h"
#include "platform/automation/AutomationObject.h"

TEST(AutomationObject, ResultThatIsNoObjectIsATypeMismatch) {
  TVariant flag = TVariant::Bool(true);
  try {
    TAutomationObject::FromVariant(flag);
    FAIL();
  } catch (const TAutomationSysError& error) {
    EXPECT_EQ(error.Code(), Automation::TypeMismatch);
  }
}
