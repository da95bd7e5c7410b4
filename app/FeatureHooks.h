// Where features plug into the main window beyond their own controls: each hook is a small
// interface that one feature offers and the window or another feature asks, empty while no
// feature offers it. A feature sets its hooks when it is made; what it puts there keeps no
// reference to its controls, so a call running in the background may outlive them.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "app/Catalogue.h"
#include "app/PrintCorrection.h"

class TCreateDocumentSource {
 public:
  virtual ~TCreateDocumentSource() = default;
  // The document the create button opens for `article` instead of its shipped template, or none,
  // for the default printer the press found (none: there is no printer). Asked off the window
  // thread once the word processor shows; throws std::runtime_error with the Russian text to show.
  virtual std::optional<std::u16string> DocumentFor(const TLabelArticle& article,
                                                    const std::optional<std::string>& defaultPrinter) const = 0;
};

class TPrintLanding {
 public:
  virtual ~TPrintLanding() = default;
  // How far from where the template puts it the print of the printer named `printer` lands on the
  // sheet (none: there is no printer). Never throws.
  virtual TPrintCorrection Shift(const std::optional<std::string>& printer) const = 0;
};

struct TFeatureHooks {
  std::shared_ptr<const TCreateDocumentSource> CreateDocument;
  std::shared_ptr<const TPrintLanding> PrintLanding;
};

// The file the create button opens for `article` with `defaultPrinter` the default: what `hooks`
// offers, else the shipped template.
std::u16string CreateDocumentPath(const TLabelArticle& article, const TFeatureHooks& hooks,
                                  const std::optional<std::string>& defaultPrinter);
