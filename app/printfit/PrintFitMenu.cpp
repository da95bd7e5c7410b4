#include "PrintFitMenu.h"

#include <optional>

#include "app/PrinterWatch.h"
#include "app/office/OfficeTask.h"
#include "app/office/TemplateLaunch.h"
#include "app/printfit/CorrectionDialog.h"
#include "app/printfit/CorrectionStore.h"
#include "platform/gui/Application.h"
#include "platform/gui/PopupMenu.h"
#include "platform/gui/RankListBox.h"

TPrintFitMenu::TPrintFitMenu(TComponent* owner, TRankListBox& list, const std::string& articleCode,
                             TPrinterWatch& printers, std::function<void()> officeStarted)
    : TComponent(owner),
      FList(list),
      FArticleCode(articleCode),
      FPrinters(printers),
      FOfficeStarted(std::move(officeStarted)),
      FMenu(new TPopupMenu(this)) {
  SetName("PrintFitMenu");
  FMenu->SetName("ArticleMenu");
  FMenu->AddItem("Пробный лист на обычной бумаге", [this] { PrintTestSheet(); });
  FMenu->AddItem("Поправка печати…", [this] { EditCorrection(); });
  FList.OnContextMenu = [this](TPoint screenPos) {
    AskPrinter();
    FMenu->Popup(screenPos);
  };
}

TPrintFitMenu::~TPrintFitMenu() { FList.OnContextMenu = nullptr; }

void TPrintFitMenu::PrintTestSheet() {
  // As the create button: a busy word processor takes no second sheet.
  RunOfficeTask([articleCode = FArticleCode] { return LaunchTestSheet(articleCode); },
                [officeStarted = FOfficeStarted](bool started) {
                  if (!started)
                    Application().MessageDlg("Не могу запустить MS Word");
                  else if (officeStarted)
                    officeStarted();
                });
}

void TPrintFitMenu::AskPrinter() {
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
  const TPrintCorrection stored = LoadCorrection(key);
  TCorrectionDialog dialog(nullptr, printer.Name ? *printer.Name : "любой принтер", stored.RightTenthsMm,
                           stored.DownTenthsMm);
  dialog.OnAccept = [&key](int right, int down) { SaveCorrection(key, TPrintCorrection{right, down}); };
  dialog.ShowModal();
}
