/*
 * Uses the hook's document when a hook is set and returns one; otherwise it uses the article's
 * shipped template.
 */
#include "app/FeatureHooks.h"

#include "app/ShippedTemplates.h"

std::u16string CreateDocumentPath(const TLabelArticle& article, const TFeatureHooks& hooks,
                                  const std::optional<std::string>& defaultPrinter) {
  if (hooks.CreateDocument)
    if (auto document = hooks.CreateDocument->DocumentFor(article, defaultPrinter)) return *document;
  return ShippedTemplatePath(article.Code);
}
