// Print-fit's items in the article list's context menu: a test sheet of the selected article on
// plain paper, and the print correction of the default printer, kept per printer.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/gui/Component.h"
#include "platform/printing/PrinterAnswers.h"

class TListMenu;
class TPopupMenu;
class TPrinterWatch;

class TPrintFitMenu : public TComponent {
 public:
  // Adds its items to `menu`, for the article it names; `officeStarted` runs once the word
  // processor has started for a test sheet. Takes its items out when destroyed; `menu` and
  // `printers` outlive this.
  TPrintFitMenu(TComponent* owner, TListMenu& menu, TPrinterWatch& printers, std::function<void()> officeStarted);
  ~TPrintFitMenu() override;
  std::string ClassName() const override { return "TPrintFitMenu"; }

  TPopupMenu& Menu() const;

  // The menu's items.
  void PrintTestSheet();
  // Opens the correction dialog of the default printer once its name is known; says so when it
  // cannot be known.
  void EditCorrection();

 private:
  // Asks for the default printer's name as the menu opens, so the dialog has it at once.
  void AskPrinter();
  void EditCorrectionOf(const TPrinterAnswers::TDefaultName& printer);

  TListMenu& FListMenu;
  const std::string& FArticleCode;
  int FTestSheetItem;
  TPrinterWatch& FPrinters;
  // The answer to the last asking, once it came.
  std::optional<TPrinterAnswers::TDefaultName> FPrinter;
  std::uint64_t FAsking = 0;
  bool FAskPending = false;
  // The dialog was chosen before the answer came.
  bool FEditWhenAnswered = false;
  std::function<void()> FOfficeStarted;
};
