// The sheet preview over the main window's article list: feeds the list's and the window's
// events to the popup rules, draws the hovered entry's sheet into a hint window and shows it
// beside the pointer. It adds nothing to the window itself; the hint is a window of its own.
#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>

#include "app/preview/PreviewPopupModel.h"
#include "app/preview/SheetPreview.h"
#include "platform/gui/Component.h"

class TControl;
class TForm;
class THintWindow;
class TPrinterWatch;
class TRankListBox;
class TTimer;
struct TFeatureHooks;
struct TLabelArticle;

class TArticlePreview : public TComponent {
 public:
  // Follows `list` in `form`; shows nothing while `helpPage` is visible and never over
  // `keepClear` (the button beside the list). Takes the list's pointer and Shift-drag
  // notifications and the form's OnInput, OnActivate and OnDeactivate, and gives them back when
  // destroyed. The default printer and its margins come through `printers`, where its print lands
  // from `hooks`: a sheet is drawn with what is known of them and drawn again when more comes. All
  // six must outlive this component (the form owning it does).
  TArticlePreview(TForm& form, const TFeatureHooks& hooks, TRankListBox& list, const TControl& helpPage,
                  const TControl& keepClear, TPrinterWatch& printers);
  ~TArticlePreview() override;
  std::string ClassName() const override { return "TArticlePreview"; }

  THintWindow& Popup() const { return *FPopup; }
  // Fires when a waiting preview is due.
  TTimer& Timer() const { return *FTimer; }
  // Monotonic time for the rules; replaceable so tests need not sleep.
  std::function<std::chrono::milliseconds()> Clock;
  // Whether the pointer is over the list now (asked while a preview waits or shows); replaceable
  // for tests that move no real pointer.
  std::function<bool()> PointerOverList;

 private:
  void PointerMoved(int row, TPoint screenPos);
  void TimerFired();
  // Tells the rules when the help page has come or gone since the last event.
  void FollowHelpPage();
  // Brings the popup and the timer in line with the rules after every event.
  void Update();
  // The article shown in list row `row`, or null.
  const TLabelArticle* ArticleInRow(int row) const;
  // Draws the article's sheet when it is not the one shown, or `redraw`, and places the popup.
  void ShowArticle(const TLabelArticle& article, bool redraw);
  // What is known now of the default printer: its margins and where its print lands.
  TSheetPrint KnownSheetPrint() const;
  // Asks which printer is the default now, and then its margins unless known.
  void AskPrinter();
  // Draws the shown sheet again when what is known of the printer has changed it.
  void FollowPrinter();

  TForm& FForm;
  const TFeatureHooks& FHooks;
  TRankListBox& FList;
  const TControl& FHelpPage;
  const TControl& FKeepClear;
  TPrinterWatch& FPrinters;
  TPreviewPopupModel FModel;
  THintWindow* FPopup;
  TTimer* FTimer;
  bool FHelpOpen = false;
  // The article the popup was last drawn for, and with what.
  const TLabelArticle* FDrawn = nullptr;
  TSheetPrint FDrawnPrint;
  // The default printer as last answered; the outer nullopt: no answer yet.
  std::optional<std::optional<std::string>> FPrinter;
};
