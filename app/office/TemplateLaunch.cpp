// The call sequence of the create-template button and of the test sheet.
#include "app/office/TemplateLaunch.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <stdexcept>

#include "app/Catalogue.h"
#include "app/printfit/CorrectionStore.h"
#include "app/printfit/RunTimeDocuments.h"
#include "platform/automation/AutomationError.h"
#include "platform/automation/AutomationObject.h"

namespace {

const TLabelArticle& Article(const std::string& code) {
  const auto found = std::find_if(LabelCatalogue.begin(), LabelCatalogue.end(),
                                  [&](const TLabelArticle& article) { return code == article.Code; });
  if (found == LabelCatalogue.end()) throw std::runtime_error("Нет артикула " + code + " в каталоге");
  return *found;
}

// The document's path is found only once the word processor runs and is visible, so whatever goes
// wrong there is shown with it on screen.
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

}  // namespace

bool LaunchWordTemplate(const std::string& articleCode, const std::string& printerKey) {
  return LaunchDocument([&] {
    const TPrintCorrection correction = LoadCorrection(printerKey);
    if (correction.IsZero()) return TemplatePath(CurrentDirectory(), articleCode);
    return CorrectedTemplateFile(Article(articleCode), correction).u16string();
  });
}

bool LaunchTestSheet(const std::string& articleCode) {
  return LaunchDocument([&] { return TestSheetFile(Article(articleCode)).u16string(); });
}
