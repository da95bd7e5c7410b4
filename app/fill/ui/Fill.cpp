/*
 * Plugs filling into the main window. A menu item, enabled while the application is not busy in
 * the background, opens TFillDialog for the selected article. FillLabels saves the dialog's
 * choices at once. Open then asks for the default printer's name, writes the RTF document and
 * launches it through RunOfficeTask. Only once the word processor has started is the label where
 * the next fill begins saved.
 */
#include "app/fill/ui/Fill.h"

#include <stdexcept>

#include "app/Catalogue.h"
#include "app/ListMenu.h"
#include "app/PrinterWatch.h"
#include "app/RunTimeFolder.h"
#include "app/fill/FillJob.h"
#include "app/fill/picker/FillMemory.h"
#include "app/fill/ui/FillDialog.h"
#include "app/office/DocumentLaunch.h"
#include "app/office/OfficeNotStarted.h"
#include "app/office/OfficeTask.h"
#include "platform/gui/Application.h"
#include "platform/text/Utf16.h"

namespace {

// A failed save is shown and not passed on, so the filling goes on without it.
void Remember(const std::string& articleCode, const TFillMemory& memory) {
  try {
    SaveFillMemory(articleCode, memory);
  } catch (const std::runtime_error& error) {
    Application().MessageDlg(std::string("Настройки заполнения не сохранены: ") + error.what());
  }
}

}  // namespace

TFill::TFill(TComponent* owner, const TFeatureHooks& hooks, TListMenu& menu, TPrinterWatch& printers,
             std::function<void()> officeStarted)
    : TComponent(owner), FHooks(hooks), FListMenu(menu), FPrinters(printers), FOfficeStarted(std::move(officeStarted)) {
  SetName("Fill");
  FItem = FListMenu.AddItem(*this, TListMenuSection::Fill, "Заполнить этикетки…", [this] { FillLabels(); });
  // A busy word processor takes no second document: the item says so by being disabled.
  const auto showBusy = [this] { FListMenu.SetItemEnabled(FItem, !Application().BackgroundBusy()); };
  showBusy();
  // Runs now for the state at start, then at each change of the busy state. The destructor ends
  // the watch by the same key.
  Application().WatchBackgroundBusy(this, showBusy);
}

TFill::~TFill() {
  Application().UnwatchBackgroundBusy(this);
  FListMenu.Remove(*this);
}

void TFill::FillLabels() {
  const std::string code = FListMenu.ArticleCode();
  const TLabelArticle* article = FindArticle(code);
  // An article not in the catalogue opens no dialog.
  if (!article) return;
  const TStoredFillMemory stored = LoadFillMemory(code);
  TFillDialog dialog(nullptr, *article, stored.Value, stored.Problem);
  if (dialog.ShowModal() != TModalResult::Ok || !dialog.Job()) return;
  // The choices now; where the sheet ends only once the document is open, as labels of a
  // document never made are not used.
  TFillMemory memory = dialog.Memory();
  memory.NextLabel = stored.Value.NextLabel;
  Remember(code, memory);
  Open(code, dialog.Job());
}

void TFill::Open(const std::string& articleCode, std::shared_ptr<const TFillJob> job) {
  // The document carries the default printer's own correction, never another's: without its name,
  // no document.
  FPrinters.AskDefaultName(DefaultPrinterNameWait, [this, articleCode, job](const TPrinterAnswers::TDefaultName& printer) {
    if (!printer.Known) {
      Application().MessageDlg(std::string(PrinterUnknownText) +
                               " Документ не создан, чтобы не взять поправку печати другого принтера.");
      return;
    }
    // Without a PrintLanding hook, the document gets a default TPrintCorrection.
    const TPrintCorrection correction = FHooks.PrintLanding ? FHooks.PrintLanding->Shift(printer.Name) : TPrintCorrection{};
    RunOfficeTask(
        [articleCode, job, correction] {
          return LaunchDocument([&] {
            return PathToUtf16(WriteNewRunTimeDocument(articleCode + "-fill", ".rtf", [&](std::ostream& out) {
              WriteFillDocument(out, *job, correction);
            }));
          });
        },
        [articleCode, job, officeStarted = FOfficeStarted](bool started) {
          if (!started) {
            Application().MessageDlg(OfficeNotStartedText);
            return;
          }
          // Loaded again instead of reusing the earlier copy. Only NextLabel changes, and whatever
          // is stored for the article by then is kept.
          TFillMemory memory = LoadFillMemory(articleCode).Value;
          memory.NextLabel = job->Plan.NextFreeLabel();
          Remember(articleCode, memory);
          // Copied into the lambda by value, so this does not go through the TFill object.
          if (officeStarted) officeStarted();
        });
  });
}
