// The call sequence of the create-template button and of any other document the program opens.
#include "app/office/DocumentLaunch.h"

#include <optional>

#include "platform/automation/AutomationError.h"
#include "platform/automation/AutomationObject.h"

bool LaunchDocument(const std::function<std::u16string()>& documentPath) {
  std::optional<TAutomationObject> word;
  try {
    word = TAutomationObject::Create(u"Word.Application");
  } catch (const TAutomationError&) {
    return false;
  }
  word->PutProperty(u"Visible", true);
  const std::u16string path = documentPath();
  TAutomationObject documents = TAutomationObject::FromVariant(word->Get(u"Documents"));
  documents.CallMethod(u"Add", path);
  return true;
}
