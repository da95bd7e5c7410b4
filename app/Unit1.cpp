/*
 * Builds the main window in code: the main panel with the article list and create button, the
 * hidden help page and three timers. It then plugs in the preview, print-fit and fill features,
 * which share the window's printer watch, hooks and list menu. A list click records the chosen
 * article's code. The create button asks the printer watch for the default printer's name and,
 * only when that name is known, runs an office task that launches the document made for that
 * article, the hooks and the printer. UpdateCreateButton is the one place the button's enabled
 * state is set, and it is re-run after each change to what it reads.
 */
#include "Unit1.h"

#include "Artwork.h"
#include "Catalogue.h"
#include "app/office/OfficeExitWatch.h"
#include "Palette.h"
#include "app/ListMenu.h"
#include "app/PrinterWatch.h"
#include "app/office/DocumentLaunch.h"
#include "app/office/OfficeNotStarted.h"
#include "app/office/OfficeTask.h"
#include "app/fill/ui/Fill.h"
#include "app/preview/ArticlePreview.h"
#include "app/printfit/PrintFit.h"
#include "mirror/Mirror.h"
#include "platform/graphics/Bmp.h"
#include "platform/graphics/Jpeg.h"
#include "platform/gui/Application.h"

namespace {

const TFont HeaderFont{"Times New Roman", -16, true, false, Yellow};
const TFont ListFont{"Times New Roman", -16, false, false, 0};
const TFont CreateButtonFont{"Times New Roman", -16, true, false, 0};
const char* const LogoName = "Tavrelo — самоклеящиеся этикетки";

}  // namespace

TForm1::TForm1(TComponent* owner) : TForm(owner) {
  SetName("Form1");
  SetCaption("TavreloPrint ");
  SetClientSize(476, 409);
  SetColor(WindowColor);
  SetFont(TFont{});

  // The controls must exist before the features below, which are handed references to the list,
  // the help panel and the create button.
  CreateMainPanel();
  CreateHelpPage();
  CreateTimers();
  // The features, each with its line; they ask the printers through the window's watch.
  // The list's menu is the window's; the features add their items to it.
  Printers = new TPrinterWatch(this);
  // Made before TPrintFit and TFill, which add their items to it.
  auto* listMenu = new TListMenu(this, *RzRankListBox1, ArticleCode);
  new TArticlePreview(*this, Hooks, *RzRankListBox1, *pInfo, *RzBitBtn1, *Printers);
  new TPrintFit(this, Hooks, *listMenu, *Printers, WatchOfficeExits);
  new TFill(this, Hooks, *listMenu, *Printers, WatchOfficeExits);

  OnShow = [this] { FormShow(); };
  OnClose = [this] { FormClose(); };
  // After CreateMainPanel, because the mirror is built over pMain.
  FormCreate();
  // Registered last: the callback touches RzBitBtn1 and the flags, which are all set by now.
  Application().WatchBackgroundBusy(this, [this] { UpdateCreateButton(); });
}

TForm1::~TForm1() {
  // Unwatched first, so the busy callback cannot reach a form that is being torn down.
  Application().UnwatchBackgroundBusy(this);
  // FormClose nulls the mirror after deleting it, so running it here after OnClose has already run
  // deletes nothing twice.
  FormClose();
}

TPanel* TForm1::CreatePanel(const char* name, TWinControl* parent, const TRect& bounds) {
  auto* panel = Create<TPanel>(name, parent, bounds);
  panel->SetColor(PanelColor);
  return panel;
}

TBitBtn* TForm1::CreateButton(const char* name, TWinControl* parent, const TRect& bounds,
                              const char* caption, TColor hotTrack) {
  auto* button = Create<TBitBtn>(name, parent, bounds);
  button->SetCaption(caption);
  button->SetHotTrackColor(hotTrack);
  return button;
}

TTimer* TForm1::CreateTimer(const char* name, bool enabled, void (TForm1::*handler)()) {
  auto* timer = new TTimer(this);
  timer->SetName(name);
  timer->SetEnabled(enabled);
  // All three timers share this interval. Only Timer1 starts enabled, and it keeps the reflection
  // repainted; the panel timers are switched on one shot at a time.
  timer->SetInterval(20);
  // The member-function pointer is called on this form, so one helper serves all three handlers.
  timer->OnTimer = [this, handler] { (this->*handler)(); };
  return timer;
}

void TForm1::LoadLogo(TImage& image) {
  image.SetAccessibleName(LogoName);
  LoadJpeg(LogoJpeg().data(), LogoJpeg().size(), image.Bitmap());
  image.Invalidate();
}

void TForm1::CreateMainPanel() {
  pMain = CreatePanel("pMain", this, Bounds(0, 0, 476, 345));
  pMain->SetAlign(TAlign::Top);
  pMain->SetAccessibleName("Главная страница");

  Shape1 = Create<TShape>("Shape1", pMain, Bounds(0, 8, 479, 41));
  Shape1->SetAnchorRight(true);
  Shape1->SetBrushColor(BandColor);

  RzLabel1 = Create<TLabel>("RzLabel1", pMain, Bounds(9, 91, 267, 19));
  RzLabel1->SetCaption("Артикул        Размеры (мм)          К-во");
  RzLabel1->SetFont(HeaderFont);

  struct TLinePlace {
    TLine** Field;
    const char* Name;
    TRect Box;
  };
  // Each entry writes the created line into its field through a pointer to that field, then
  // colours it yellow.
  for (const TLinePlace& place : {TLinePlace{&RzLine1, "RzLine1", Bounds(-6, 80, 304, 20)},
                                  TLinePlace{&RzLine2, "RzLine2", Bounds(-6, 81, 20, 40)},
                                  TLinePlace{&RzLine5, "RzLine5", Bounds(71, 81, 20, 40)},
                                  TLinePlace{&RzLine4, "RzLine4", Bounds(219, 81, 20, 40)},
                                  TLinePlace{&RzLine3, "RzLine3", Bounds(277, 81, 20, 40)}}) {
    *place.Field = Create<TLine>(place.Name, pMain, place.Box);
    (*place.Field)->SetColor(Yellow);
  }

  Image1 = Create<TImage>("Image1", pMain, Bounds(147, 8, 206, 73));
  LoadLogo(*Image1);

  RzRankListBox1 = Create<TRankListBox>("RzRankListBox1", pMain, Bounds(4, 111, 285, 235));
  RzRankListBox1->SetTabOrder(0);
  RzRankListBox1->SetFont(ListFont);
  RzRankListBox1->SetAccessibleLabel(RzLabel1);
  // Entries follow the catalogue's order; a click maps the entry's text back to its article
  // through ArticleOfEntry.
  for (const TLabelArticle& article : LabelCatalogue)
    RzRankListBox1->AddItem(CatalogueEntryText(article));
  RzRankListBox1->OnClick = [this] { RzRankListBox1Click(); };

  RzBitBtn1 = CreateButton("RzBitBtn1", pMain, Bounds(293, 272, 180, 73), "Создать шаблон Word", Navy);
  RzBitBtn1->SetFont(CreateButtonFont);
  RzBitBtn1->SetGlyph(LoadBmp(ButtonBmp().data(), ButtonBmp().size()));
  RzBitBtn1->SetTabOrder(1);
  RzBitBtn1->OnClick = [this] { RzBitBtn1Click(); };

  RzBitBtn2 = CreateButton("RzBitBtn2", pMain, Bounds(414, 16, 57, 25), "Справка", HelpButtonHotTrack);
  RzBitBtn2->SetTabOrder(2);
  RzBitBtn2->OnClick = [this] { RzBitBtn2Click(); };
}

void TForm1::CreateTimers() {
  Timer1 = CreateTimer("Timer1", true, &TForm1::Timer1Timer);
  TimerPanel_IN = CreateTimer("TimerPanel_IN", false, &TForm1::TimerPanel_INTimer);
  TimerPanel_OUT = CreateTimer("TimerPanel_OUT", false, &TForm1::TimerPanel_OUTTimer);
}

void TForm1::FormCreate() {
  SetDoubleBuffered(true);
  PanelMirror = new TMirror(WindowColor, pMain, true, 15, 2);
}

void TForm1::FormShow() {
  // Reset on every show, so the button stays disabled until the list is clicked again.
  ArticleChosen = false;
  UpdateCreateButton();
}

void TForm1::UpdateCreateButton() {
  const bool enable = ArticleChosen && !CreateAsksPrinter && !Application().BackgroundBusy();
  // A keyboard user who pressed the button gets it back: the list holds the focus while the press
  // waits for the printer or the call runs, so that no key meanwhile reaches the next button, and
  // returns it when they end.
  if (!enable && RzBitBtn1->Focused()) {
    CreateFocusParked = true;
    RzRankListBox1->SetFocus();
  }
  RzBitBtn1->SetEnabled(enable);
  if (enable && CreateFocusParked) {
    CreateFocusParked = false;
    // Focus is handed back only if the list still holds it; if the user has moved on meanwhile,
    // nothing is taken from them.
    if (RzRankListBox1->Focused()) RzBitBtn1->SetFocus();
  }
}

void TForm1::FormClose() {
  delete PanelMirror;
  PanelMirror = nullptr;
}

void TForm1::Timer1Timer() {
  // The timer can still fire after FormClose has deleted the mirror, so the null check is needed.
  if (PanelMirror) PanelMirror->Render();
}

void TForm1::RzRankListBox1Click() {
  const TLabelArticle* article = ArticleOfEntry(RzRankListBox1->SelectedText());
  // An entry with no article leaves the code empty, yet ArticleChosen becomes true and the button
  // enables; a press then does nothing if FindArticle finds no article for it.
  ArticleCode = article ? article->Code : "";
  ArticleChosen = true;
  UpdateCreateButton();
}

void TForm1::RzBitBtn1Click() {
  const TLabelArticle* article = FindArticle(ArticleCode);
  // A second press while the printer question is pending is ignored, as is a press with no article
  // found.
  if (!article || CreateAsksPrinter) return;
  CreateAsksPrinter = true;
  // The flag is set before the update, so the button is disabled before the question goes out.
  UpdateCreateButton();
  // The document carries the default printer's own correction, never another's: without its name,
  // no document.
  Printers->AskDefaultName(DefaultPrinterNameWait, [this, article](const TPrinterAnswers::TDefaultName& printer) {
    // Cleared before either branch, so the button can come back whether or not the name is known.
    CreateAsksPrinter = false;
    if (!printer.Known) {
      // Updated before the modal message, so the button is already enabled again while the dialog
      // is up.
      UpdateCreateButton();
      Application().MessageDlg(std::string(PrinterUnknownText) +
                               " Шаблон не создан, чтобы не взять поправку печати другого принтера.");
      return;
    }
    // The button is disabled while the word processor is busy; a press that came before still counts once.
    RunOfficeTask(
        [article, hooks = Hooks, printer = printer.Name] {
          return LaunchDocument([&] { return CreateDocumentPath(*article, hooks, printer); });
        },
        [](bool started) {
          if (!started)
            Application().MessageDlg(OfficeNotStartedText);
          else
            WatchOfficeExits();
        });
    // The running call keeps the button disabled; without one it takes presses again.
    UpdateCreateButton();
  });
}
