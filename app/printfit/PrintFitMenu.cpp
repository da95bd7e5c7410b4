#include "PrintFitMenu.h"

#include <optional>

#include "app/office/OfficeTask.h"
#include "app/office/TemplateLaunch.h"
#include "app/printfit/CorrectionDialog.h"
#include "app/printfit/CorrectionStore.h"
#include "platform/gui/Application.h"
#include "platform/gui/PopupMenu.h"
#include "platform/gui/RankListBox.h"
#include "platform/printing/PrinterQuery.h"

TPrintFitMenu::TPrintFitMenu(TComponent* owner, TRankListBox& list, const std::string& articleCode,
                             std::function<void()> officeStarted)
    : TComponent(owner),
      FList(list),
      FArticleCode(articleCode),
      FOfficeStarted(std::move(officeStarted)),
      FMenu(new TPopupMenu(this)) {
  SetName("PrintFitMenu");
  FMenu->SetName("ArticleMenu");
  FMenu->AddItem("Пробный лист на обычной бумаге", [this] { PrintTestSheet(); });
  FMenu->AddItem("Поправка печати…", [this] { EditCorrection(); });
  FList.OnContextMenu = [this](TPoint screenPos) { FMenu->Popup(screenPos); };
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

void TPrintFitMenu::EditCorrection() {
  const std::optional<TDefaultPrinter> printer = PrinterQuery().DefaultPrinter();
  const std::string key = CorrectionPrinterKey(printer);
  const TPrintCorrection stored = LoadCorrection(key);
  TCorrectionDialog dialog(nullptr, printer ? printer->Name : "любой принтер", stored.RightTenthsMm,
                           stored.DownTenthsMm);
  dialog.OnAccept = [&key](int right, int down) { SaveCorrection(key, TPrintCorrection{right, down}); };
  dialog.ShowModal();
}
