#include "app/FeatureHooks.h"

#include "app/ShippedTemplates.h"

std::u16string CreateDocumentPath(const TLabelArticle& article, const TFeatureHooks& hooks) {
  if (hooks.CreateDocument)
    if (auto document = hooks.CreateDocument->DocumentFor(article)) return *document;
  return ShippedTemplatePath(article.Code);
}
