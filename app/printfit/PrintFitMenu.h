// The article list's context menu: a test sheet of the selected article on plain paper, and the
// print correction of the default printer, kept per printer.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/gui/Component.h"
#include "platform/printing/PrinterAnswers.h"

class TPopupMenu;
class TPrinterWatch;
class TRankListBox;

class TPrintFitMenu : public TComponent {
 public:
  // Opens where `list` asks for its context menu, for the article whose code `articleCode`
  // holds; `officeStarted` runs once the word processor has started for a test sheet. Takes the
  // list's OnContextMenu and gives it back when destroyed; the list, the code and `printers`
  // outlive this.
  TPrintFitMenu(TComponent* owner, TRankListBox& list, const std::string& articleCode, TPrinterWatch& printers,
                std::function<void()> officeStarted);
  ~TPrintFitMenu() override;
  std::string ClassName() const override { return "TPrintFitMenu"; }

  TPopupMenu& Menu() const { return *FMenu; }

  // The menu's items.
  void PrintTestSheet();
  // Opens the correction dialog of the default printer once its name is known; says so when it
  // cannot be known.
  void EditCorrection();

 private:
  // Asks for the default printer's name as the menu opens, so the dialog has it at once.
  void AskPrinter();
  void EditCorrectionOf(const TPrinterAnswers::TDefaultName& printer);
  static constexpr int TestSheetItem = 0;

  TRankListBox& FList;
  const std::string& FArticleCode;
  TPrinterWatch& FPrinters;
  // The answer to the last asking, once it came.
  std::optional<TPrinterAnswers::TDefaultName> FPrinter;
  std::uint64_t FAsking = 0;
  bool FAskPending = false;
  // The dialog was chosen before the answer came.
  bool FEditWhenAnswered = false;
  std::function<void()> FOfficeStarted;
  TPopupMenu* FMenu;
};
