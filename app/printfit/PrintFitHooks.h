// What print-fit offers the window and the other features: the corrected template a create opens
// while the default printer has a correction, and where the print lands.
#pragma once

#include "app/FeatureHooks.h"

class TCorrectedTemplates : public TCreateDocumentSource {
 public:
  // The grid moved by the printer's stored correction, written into the user's cache folder; none
  // while the correction is zero.
  std::optional<std::u16string> DocumentFor(const TLabelArticle& article,
                                            const std::optional<std::string>& defaultPrinter) const override;
};

class TStoredPrintLanding : public TPrintLanding {
 public:
  // The printer's stored correction.
  TPrintCorrection Shift(const std::optional<std::string>& printer) const override;
};
