/*
 * Adds the test sheet and print correction items to the article list's menu, for the article code
 * that menu holds. Each time the menu opens, it asks the printer watch for the default printer's
 * name and keeps the answer for that opening only. If the correction item is chosen before the
 * answer arrives, the answer opens the dialog itself. A counter tags each asking, so a late answer
 * to an earlier opening is dropped.
 */
#include "PrintFitMenu.h"

#include <optional>

#include "app/Catalogue.h"
#include "app/ListMenu.h"
#include "app/PrinterWatch.h"
#include "app/office/DocumentLaunch.h"
#include "app/office/OfficeNotStarted.h"
#include "app/office/OfficeTask.h"
#include "app/printfit/CorrectionDialog.h"
#include "app/printfit/CorrectionStore.h"
#include "app/printfit/RunTimeDocuments.h"
#include "platform/gui/Application.h"
#include "platform/gui/PopupMenu.h"
#include "platform/text/Utf16.h"

TPrintFitMenu::TPrintFitMenu(TComponent* owner, TListMenu& menu, TPrinterWatch& printers,
                             std::function<void()> officeStarted)
    : TComponent(owner),
      FListMenu(menu),
      FArticleCode(menu.ArticleCode()),
      FPrinters(printers),
      FOfficeStarted(std::move(officeStarted)) {
  SetName("PrintFitMenu");
  FTestSheetItem = FListMenu.AddItem(*this, TListMenuSection::PrintFit, "Пробный лист на обычной бумаге",
                                     [this] { PrintTestSheet(); });
  FListMenu.AddItem(*this, TListMenuSection::PrintFit, "Поправка печати…", [this] { EditCorrection(); });
  FListMenu.AddOpening(*this, [this] { AskPrinter(); });
  // The test sheet waits for the word processor: while it is busy the item says so by being disabled.
  const auto showBusy = [this] { FListMenu.SetItemEnabled(FTestSheetItem, !Application().BackgroundBusy()); };
  showBusy();
  // Paired with the unwatch in the destructor, so the callback never outlives this object.
  Application().WatchBackgroundBusy(this, showBusy);
}

TPrintFitMenu::~TPrintFitMenu() {
  Application().UnwatchBackgroundBusy(this);
  FListMenu.Remove(*this);
}

TPopupMenu& TPrintFitMenu::Menu() const { return FListMenu.Menu(); }

void TPrintFitMenu::PrintTestSheet() {
  // As the create button: a busy word processor takes no second sheet.
  const TLabelArticle* article = FindArticle(FArticleCode);
  // An article code with no catalogue entry leaves the item doing nothing.
  if (!article) return;
  // The sheet's file is written only when the launch calls the inner lambda for its path; the
  // second callback learns whether the word processor started.
  RunOfficeTask([article] { return LaunchDocument([article] { return PathToUtf16(TestSheetFile(*article)); }); },
                [officeStarted = FOfficeStarted](bool started) {
                  if (!started)
                    Application().MessageDlg(OfficeNotStartedText);
                  else if (officeStarted)
                    officeStarted();
                });
}

void TPrintFitMenu::AskPrinter() {
  // Clearing the last opening's answer and any waiting choice keeps a stale printer from reaching
  // the dialog.
  FPrinter.reset();
  FEditWhenAnswered = false;
  FAskPending = true;
  FPrinters.AskDefaultName(DefaultPrinterNameWait,
                           [this, asking = ++FAsking](const TPrinterAnswers::TDefaultName& printer) {
                             if (asking != FAsking) return;
                             FAskPending = false;
                             FPrinter = printer;
                             if (!FEditWhenAnswered) return;
                             FEditWhenAnswered = false;
                             EditCorrectionOf(printer);
                           });
}

void TPrintFitMenu::EditCorrection() {
  if (FPrinter) {
    // The answer belongs to this opening of the menu only.
    const TPrinterAnswers::TDefaultName printer = *FPrinter;
    FPrinter.reset();
    EditCorrectionOf(printer);
    return;
  }
  // An asking already out is not repeated; the flag makes its answer open the dialog.
  if (!FAskPending) AskPrinter();
  FEditWhenAnswered = true;
}

void TPrintFitMenu::EditCorrectionOf(const TPrinterAnswers::TDefaultName& printer) {
  if (!printer.Known) {
    Application().MessageDlg(std::string(PrinterUnknownText) +
                             " Поправку печати можно будет задать, когда система печати ответит.");
    return;
  }
  const std::string key = CorrectionPrinterKey(printer.Name);
  const TStoredCorrection stored = LoadStoredCorrection(key);
  // A printer answer without a name gets the correction stored for any printer.
  TCorrectionDialog dialog(nullptr, printer.Name ? *printer.Name : "любой принтер", stored.Value.RightTenthsMm,
                           stored.Value.DownTenthsMm, stored.Problem);
  // The handler holds key by reference, which lasts only while the modal dialog runs inside this
  // call.
  dialog.OnAccept = [&key](int right, int down) { SaveCorrection(key, TPrintCorrection{right, down}); };
  dialog.ShowModal();
}
