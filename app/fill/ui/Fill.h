// Filling the labels as it plugs into the main window: the first item of the article list's menu
// opens the fill dialog for the selected article; its document is written and opened as the
// create button opens a template, off the window thread, with the default printer's correction.
// What the dialog chose is remembered per article, and where the filled sheet ended once the
// document is open.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "app/FeatureHooks.h"
#include "platform/gui/Component.h"

class TListMenu;
class TPrinterWatch;
struct TFillJob;

class TFill : public TComponent {
 public:
  // Adds its item to `menu`; `officeStarted` runs once the word processor has started for a
  // document. `hooks`, `menu` and `printers` outlive this.
  TFill(TComponent* owner, const TFeatureHooks& hooks, TListMenu& menu, TPrinterWatch& printers,
        std::function<void()> officeStarted);
  ~TFill() override;
  std::string ClassName() const override { return "TFill"; }

  // The menu's item.
  void FillLabels();

 private:
  // Writes and opens the job's document once the default printer is known.
  void Open(const std::string& articleCode, std::shared_ptr<const TFillJob> job);

  const TFeatureHooks& FHooks;
  TListMenu& FListMenu;
  TPrinterWatch& FPrinters;
  int FItem;
  std::function<void()> FOfficeStarted;
};
