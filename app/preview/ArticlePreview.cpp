// Wiring of the sheet preview to the article list, the window and a timer.
#include "ArticlePreview.h"

#include <algorithm>

#include "app/Catalogue.h"
#include "app/FeatureHooks.h"
#include "app/PrinterWatch.h"
#include "app/preview/SheetCaption.h"
#include "app/preview/SheetPreview.h"
#include "platform/gui/Form.h"
#include "platform/gui/HintWindow.h"
#include "platform/gui/RankListBox.h"
#include "platform/gui/Timer.h"
#include "platform/gui/WidgetSet.h"

namespace {

// Only these two parts decide whether a shown sheet must be drawn again.
bool SamePrint(const TSheetPrint& a, const TSheetPrint& b) {
  return a.BlindMargins == b.BlindMargins && a.Correction == b.Correction;
}

// Only the show delay follows the platform's hint delay; the other delays keep the model's
// defaults.
TPreviewPopupModel::TDelays PlatformDelays() {
  TPreviewPopupModel::TDelays delays;
  delays.Show = std::chrono::milliseconds(WidgetSet().HintDelay());
  return delays;
}

}  // namespace

TArticlePreview::TArticlePreview(TForm& form, const TFeatureHooks& hooks, TRankListBox& list,
                                 const TControl& helpPage, const TControl& keepClear, TPrinterWatch& printers)
    : TComponent(&form),
      Clock([] {
        // A steady clock, so a change of the wall clock cannot move a waiting or shown preview.
        return std::chrono::duration_cast<std::chrono::milliseconds>(
            std::chrono::steady_clock::now().time_since_epoch());
      }),
      PointerOverList([&list] { return list.PointerInside(); }),
      FForm(form),
      FHooks(hooks),
      FList(list),
      FHelpPage(helpPage),
      FKeepClear(keepClear),
      FPrinters(printers),
      FModel(PlatformDelays()),
      FPopup(new THintWindow(this)),
      FTimer(new TTimer(this)) {
  SetName("ArticlePreview");
  FTimer->SetEnabled(false);
  FTimer->OnTimer = [this] { TimerFired(); };

  FList.OnPointerMove = [this](int row, TPoint screenPos) { PointerMoved(row, screenPos); };
  // A leave reports row -1 with an empty position.
  FList.OnPointerLeave = [this] {
    FollowHelpPage();
    FModel.PointerMoved(-1, {}, Clock());
    Update();
  };
  FList.OnShiftDrag = [this](bool dragging) {
    if (dragging)
      FModel.ShiftDragStarted();
    else
      FModel.ShiftDragEnded();
    Update();
  };
  FForm.OnInput = [this] {
    // Presses, keys and wheel steps all count alike: the preview goes until the pointer moves.
    FModel.MousePressed();
    Update();
  };
  FForm.OnActivate = [this] {
    FModel.Activated();
    Update();
  };
  FForm.OnDeactivate = [this] {
    FModel.Deactivated();
    Update();
  };
}

// The handlers capture this, so they are cleared to keep the list and the form from calling into a
// destroyed component.
TArticlePreview::~TArticlePreview() {
  FList.OnPointerMove = nullptr;
  FList.OnPointerLeave = nullptr;
  FList.OnShiftDrag = nullptr;
  FForm.OnInput = nullptr;
  FForm.OnActivate = nullptr;
  FForm.OnDeactivate = nullptr;
}

void TArticlePreview::PointerMoved(int row, TPoint screenPos) {
  FollowHelpPage();
  FModel.PointerMoved(row, screenPos, Clock());
  Update();
}

void TArticlePreview::TimerFired() {
  // A timer tick is one-shot: Update arms the timer again only if the rules name a next tick.
  FTimer->SetEnabled(false);
  FollowHelpPage();
  FModel.Tick(Clock(), PointerOverList());
  Update();
}

void TArticlePreview::FollowHelpPage() {
  const bool open = FHelpPage.Visible();
  // The help page's visibility is polled on each event, and only a change is passed to the rules.
  if (open == FHelpOpen) return;
  FHelpOpen = open;
  if (open)
    FModel.HelpPageOpened();
  else
    FModel.HelpPageClosed();
}

void TArticlePreview::Update() {
  if (const auto due = FModel.NextTick()) {
    // At least 1 ms: a due time already past, such as due at 1000 with now at 1003, gives -3 and
    // still arms a prompt tick rather than a zero or negative interval.
    const auto wait = std::max<long long>(1, (*due - Clock()).count());
    FTimer->SetEnabled(false);
    FTimer->SetInterval(static_cast<int>(wait));
    FTimer->SetEnabled(true);
  } else {
    FTimer->SetEnabled(false);
  }

  // A row outside the list's items gives null, which hides the popup.
  const TLabelArticle* article = FModel.Shown() ? ArticleInRow(FModel.ShownRow()) : nullptr;
  if (!article) {
    FPopup->Hide();
    return;
  }
  // The same article still visible is left where it stands: it is neither drawn again nor moved.
  if (article != FDrawn || !FPopup->Visible()) ShowArticle(*article, false);
}

const TLabelArticle* TArticlePreview::ArticleInRow(int row) const {
  const auto& items = FList.Items();
  if (row < 0 || row >= static_cast<int>(items.size())) return nullptr;
  return ArticleOfEntry(items[row]);
}

TSheetPrint TArticlePreview::KnownSheetPrint() const {
  // Until a printer answer has come, the sheet is drawn with no margins and no correction.
  if (!FPrinter) return {};
  TSheetPrint print;
  // An inner nullopt means there is no default printer, so there are no margins to look up.
  if (*FPrinter)
    if (const auto margins = FPrinters.KnownMargins(**FPrinter)) print.BlindMargins = *margins;
  if (FHooks.PrintLanding) print.Correction = FHooks.PrintLanding->Shift(*FPrinter);
  return print;
}

void TArticlePreview::AskPrinter() {
  // An unknown answer changes nothing. Margins are asked only when not already known, and
  // FollowPrinter runs now and again when they arrive; it redraws only if the print changed.
  FPrinters.AskDefaultName(DefaultPrinterNameWait, [this](const TPrinterAnswers::TDefaultName& printer) {
    if (!printer.Known) return;
    FPrinter = printer.Name;
    if (printer.Name && !FPrinters.KnownMargins(*printer.Name))
      FPrinters.AskMargins(*printer.Name, [this] { FollowPrinter(); });
    FollowPrinter();
  });
}

void TArticlePreview::FollowPrinter() {
  // Redraws only while the popup still shows the drawn article and what is now known differs from
  // what it was drawn with.
  if (!FDrawn || !FPopup->Visible() || SamePrint(KnownSheetPrint(), FDrawnPrint)) return;
  ShowArticle(*FDrawn, true);
}

void TArticlePreview::ShowArticle(const TLabelArticle& article, bool redraw) {
  if (&article != FDrawn || !FPopup->Visible() || redraw) {
    const TSheetPrint print = KnownSheetPrint();
    DrawSheetPreview(article, FPopup->Picture(), FPopup->Color(), print);
    FPopup->SetCaption(SheetCaption(article, print));
    FPopup->FitContent();
    FDrawn = &article;
    FDrawnPrint = print;
    // The default printer and its correction may have changed since the last showing.
    if (!redraw) AskPrinter();
  }
  // The button's rectangle in screen coordinates. When it is hidden, an empty rectangle at the
  // origin is used, which Placement's overlap test never matches.
  const TPoint clearCorner = FKeepClear.Peer().ClientToScreen({0, 0});
  const TRect clear = FKeepClear.Showing()
                          ? Bounds(clearCorner.X, clearCorner.Y, FKeepClear.Width(), FKeepClear.Height())
                          : TRect{};
  const TRect place = FModel.Placement(FPopup->Width(), FPopup->Height(), WidgetSet().DesktopRect(), clear);
  FPopup->SetBounds(place.Left, place.Top, place.Width(), place.Height());
  FPopup->Show();
}
