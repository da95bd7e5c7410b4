// Print-fit as it plugs into the main window: its items in the article list's menu, the corrected template for
// the create button and the print's landing for the preview, and the removal at start of the
// run-time documents nobody has used for a week.
#pragma once

#include <functional>
#include <string>
#include <thread>

#include "app/FeatureHooks.h"
#include "platform/gui/Component.h"

class TListMenu;
class TPrintFitMenu;
class TPrinterWatch;

class TPrintFit : public TComponent {
 public:
  // Sets `hooks`' create document and print landing; the rest as TPrintFitMenu.
  TPrintFit(TComponent* owner, TFeatureHooks& hooks, TListMenu& menu, TPrinterWatch& printers,
            std::function<void()> officeStarted);
  ~TPrintFit() override;
  std::string ClassName() const override { return "TPrintFit"; }

  TPrintFitMenu& Menu() const { return *FMenu; }

 private:
  TPrintFitMenu* FMenu;
  // The removal of old documents, off the window thread: a file may take long to answer.
  std::jthread FCleaning;
};
