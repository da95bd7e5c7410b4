// The call sequence of the create-template button.
#include "app/office/TemplateLaunch.h"

#include <optional>

#include "platform/automation/AutomationError.h"
#include "platform/automation/AutomationObject.h"

bool LaunchWordTemplate(const std::string& articleCode) {
  std::optional<TAutomationObject> word;
  try {
    word = TAutomationObject::Create(u"Word.Application");
  } catch (const TAutomationError&) {
    return false;
  }
  word->PutProperty(u"Visible", true);
  const std::u16string path = TemplatePath(CurrentDirectory(), articleCode);
  TAutomationObject documents = TAutomationObject::FromVariant(word->Get(u"Documents"));
  documents.CallMethod(u"Add", path);
  return true;
}
