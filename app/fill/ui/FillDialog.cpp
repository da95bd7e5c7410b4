/*
 * Builds the modal fill dialog for one article: the label text, a data file read in the
 * background, copies or a label count, alignment, font size, start label and a bar code, with a
 * preview drawn on the start-label picker. Each change of a choice goes through Changed, which
 * drops a pending check and calls UpdateSummary. UpdateSummary plans the fill from Choices and
 * keeps the plan for the picker's painting. Reading and checking are objects polled by one timer,
 * and FollowReading and FollowChecking take their outcomes on the window thread. Only a finished
 * check's job closes the dialog with Ok, and Memory gives what to remember.
 */
#include "app/fill/ui/FillDialog.h"

#include <algorithm>
#include <charconv>

#include "app/MillimetreText.h"
#include "app/fill/FillError.h"
#include "app/fill/FillSummary.h"
#include "app/fill/TextFit.h"
#include "app/fill/codes/CodeValue.h"
#include "app/fill/codes/ZintSymbolMaker.h"
#include "app/fill/ListFile.h"
#include "app/fill/ui/ListReading.h"
#include "app/fill/picker/StartLabelLayout.h"
#include "app/fill/picker/StartLabelPicker.h"
#include "platform/gui/Application.h"
#include "platform/gui/BitBtn.h"
#include "platform/gui/CheckBox.h"
#include "platform/gui/ComboBox.h"
#include "platform/gui/Edit.h"
#include "platform/gui/Label.h"
#include "platform/gui/Memo.h"
#include "platform/gui/OpenFileRequest.h"
#include "platform/gui/PaintCanvas.h"
#include "platform/gui/PopupMenu.h"
#include "platform/gui/Timer.h"
#include "platform/gui/WidgetSet.h"
#include "platform/text/Trimmed.h"

namespace {

// Used both for the problem line and for the read line when it reports a failed reading.
const TColor ProblemColor = RGB(192, 0, 0);
const TColor PreviewTextColor = RGB(48, 48, 48);
const TColor PreviewOnStartColor = RGB(255, 255, 255);
const TColor PreviewCodeBackColor = RGB(255, 255, 255);
// Low enough for a 768-pixel screen at 150 %, title bar included.
constexpr int DialogWidth = 672;
constexpr int DialogHeight = 476;
constexpr int Margin = 12;
constexpr int LeftWidth = 340;
constexpr int RightLeft = 372;
// 672 - 372 - 12 = 288 pixels for the picker and the right-hand column.
constexpr int RightWidth = DialogWidth - RightLeft - Margin;
constexpr int FieldLeft = 150;
constexpr int ButtonHeight = 27;

// A typed path is read once the typing rests this long.
constexpr int TypingRestMs = 500;
// A single timer at this interval serves both the reading and the checking.
constexpr int PollMs = 100;
// A reading that takes longer than this shows how far it is.
constexpr int ReadingQuietTicks = 1000 / PollMs;

// Index 1 means centred wherever the combo is read back.
const char* const Alignments[] = {"по левому краю", "по центру"};
// By TFillCodeKind.
const char* const CodeKinds[] = {"нет", "EAN-13", "Code 128", "QR-код"};
// Index 1 means left of the text, in Choices and in Memory.
const char* const CodePlaces[] = {"под текстом", "слева от текста"};
constexpr int CodeFieldLeft = RightLeft + 84;
// The code fields start at 372 + 84 = 456 and are 672 - 12 - 456 = 204 pixels wide.
constexpr int CodeFieldWidth = DialogWidth - Margin - CodeFieldLeft;

const TSymbolMaker& SymbolMaker() {
  // Made once, on first use, and shared: Choices hands out a pointer to it.
  static const TZintSymbolMaker maker;
  return maker;
}

TSymbology SymbologyOf(TFillCodeKind kind) {
  switch (kind) {
    case TFillCodeKind::Ean13:
      return TSymbology::Ean13;
    case TFillCodeKind::Code128:
      return TSymbology::Code128;
    // Reached by the QR kind. TFillCodeKind::None never gets here, as Choices calls this only for
    // an index above 0.
    default:
      return TSymbology::Qr;
  }
}
constexpr int SmallestPoints = 6;
// The font size combo lists "авто" at index 0, then index i for i - 1 + 6 points, so 10 pt is
// index 5 and 28 pt is index 23.
constexpr int LargestPoints = 28;

std::optional<long long> WholeNumber(const std::string& text) {
  const std::string_view digits = TrimmedWhitespace(text);
  long long value = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  // The whole trimmed text must be a number. " 7 " gives 7, while "7a", "" and a number too large
  // for long long give nullopt.
  if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  return value;
}

// Typed paths are compared and read without their surrounding whitespace.
std::string PathOf(const std::string& typed) { return std::string(TrimmedWhitespace(typed)); }

}  // namespace

std::string FillDialogCaption(const TLabelArticle& article) {
  return std::string("Заполнение этикеток — ") + article.Code + " (" + MillimetreText(article.WidthHundredthsMm, 0) +
         " x " + MillimetreText(article.HeightHundredthsMm, 0) + " мм, " + std::to_string(article.LabelsPerSheet) +
         " шт. на листе)";
}

TFillDialog::TFillDialog(TComponent* owner, const TLabelArticle& article, const TFillMemory& memory,
                         const std::string& memoryProblem)
    : TModalForm(owner), FArticle(article), FRemembered(memory) {
  SetName("FillDialog");
  SetCaption(FillDialogCaption(article));
  SetClientSize(DialogWidth, DialogHeight);

  // Names each control, makes the dialog its parent and places it. The control is returned with
  // its own type, so the callers can go on setting it up.
  auto place = [this](auto* control, const char* name, int left, int top, int width, int height) {
    control->SetName(name);
    control->SetParent(this);
    control->SetBounds(left, top, width, height);
    return control;
  };
  auto label = [&](const char* name, const char* caption, int left, int top, int width) {
    auto* made = place(new TLabel(this), name, left, top, width, 16);
    made->SetCaption(caption);
    return made;
  };
  auto button = [&](const char* name, const char* caption, int left, int top, int width) {
    auto* made = place(new TBitBtn(this), name, left, top, width, ButtonHeight);
    made->SetCaption(caption);
    return made;
  };
  auto combo = [&](const char* name, TLabel* by, int left, int top, int width) {
    auto* made = place(new TComboBox(this), name, left, top, width, 24);
    // A combo given a label is announced by it. The count column combo, with none, gets an
    // accessible name instead.
    if (by) made->SetAccessibleLabel(by);
    return made;
  };

  TextLabel = label("TextLabel", "Текст на этикетке", Margin, 10, LeftWidth);
  TextMemo = place(new TMemo(this), "TextMemo", Margin, 28, LeftWidth, 76);
  TextMemo->SetAccessibleLabel(TextLabel);
  InsertFieldButton = button("InsertFieldButton", "Вставить поле", Margin, 110, 130);
  FieldMenu = new TPopupMenu(this);
  FieldMenu->SetName("FieldMenu");

  DataLabel = label("DataLabel", "Данные", Margin, 146, LeftWidth);
  DataEdit = place(new TEdit(this), "DataEdit", Margin, 164, LeftWidth - 92, 23);
  DataEdit->SetAccessibleLabel(DataLabel);
  ChooseButton = button("ChooseButton", "Выбрать…", Margin + LeftWidth - 84, 162, 84);
  ReadLine = label("ReadLine", "", Margin, 193, LeftWidth - 92);
  ReadLine->Hide();
  // The read line is the edit's accessible description. SetReadLine tells the edit each time that
  // line changes.
  DataEdit->SetAccessibleDescriber(ReadLine);
  StopReadingButton = button("StopReadingButton", "Прервать", Margin + LeftWidth - 84, 189, 84);
  StopReadingButton->Hide();
  HeaderCheck = place(new TCheckBox(this), "HeaderCheck", Margin, 216, LeftWidth, 20);
  HeaderCheck->SetCaption("Первая строка — названия столбцов");
  SheetLabel = label("SheetLabel", "Лист", Margin, 246, FieldLeft - 2 * Margin);
  SheetCombo = combo("SheetCombo", SheetLabel, FieldLeft, 242, Margin + LeftWidth - FieldLeft);

  CopiesLabel = label("CopiesLabel", "Копий каждой записи", Margin, 278, FieldLeft - 2 * Margin);
  CopiesEdit = place(new TEdit(this), "CopiesEdit", FieldLeft, 274, 64, 23);
  CopiesEdit->SetAccessibleLabel(CopiesLabel);
  CountColumnCheck = place(new TCheckBox(this), "CountColumnCheck", FieldLeft + 76, 275, 110, 20);
  CountColumnCheck->SetCaption("из столбца");
  CountColumnCombo = combo("CountColumnCombo", nullptr, FieldLeft, 302, Margin + LeftWidth - FieldLeft);
  CountColumnCombo->SetAccessibleName("Столбец с числом копий");

  AlignmentLabel = label("AlignmentLabel", "Выравнивание", Margin, 340, FieldLeft - 2 * Margin);
  AlignmentCombo = combo("AlignmentCombo", AlignmentLabel, FieldLeft, 336, Margin + LeftWidth - FieldLeft);
  AlignmentCombo->SetItems({Alignments[0], Alignments[1]});
  FontSizeLabel = label("FontSizeLabel", "Размер шрифта", Margin, 372, FieldLeft - 2 * Margin);
  FontSizeCombo = combo("FontSizeCombo", FontSizeLabel, FieldLeft, 368, 90);
  std::vector<std::string> sizes{"авто"};
  for (int points = SmallestPoints; points <= LargestPoints; ++points) sizes.push_back(std::to_string(points));
  FontSizeCombo->SetItems(sizes);

  StartLabel = label("StartLabel", "Начать с этикетки", RightLeft, 10, RightWidth);
  Picker = place(new TStartLabelPicker(this, article), "Picker", RightLeft, 28, RightWidth, 218);
  Picker->SetAccessibleLabel(StartLabel);
  // The picker asks for each label's content here while it paints, and PaintLabelPreview draws
  // from FPreview.
  Picker->PaintContent = [this](TPaintCanvas& canvas, const TRect& box, int label, bool onStart) {
    PaintLabelPreview(canvas, box, label, onStart);
  };
  StartLine = label("StartLine", "", RightLeft, 253, RightWidth - 122);
  NewSheetButton = button("NewSheetButton", "Новый лист", DialogWidth - Margin - 110, 250, 110);

  CodeLabel = label("CodeLabel", "Штрихкод", RightLeft, 298, CodeFieldLeft - RightLeft - 4);
  CodeCombo = combo("CodeCombo", CodeLabel, CodeFieldLeft, 294, CodeFieldWidth);
  CodeCombo->SetItems({CodeKinds[0], CodeKinds[1], CodeKinds[2], CodeKinds[3]});
  CodeSourceLabel = label("CodeSourceLabel", "значение", RightLeft, 330, CodeFieldLeft - RightLeft - 4);
  CodeColumnCombo = combo("CodeColumnCombo", CodeSourceLabel, CodeFieldLeft, 326, CodeFieldWidth);
  CodeTextEdit = place(new TEdit(this), "CodeTextEdit", CodeFieldLeft, 326, CodeFieldWidth, 23);
  CodeTextEdit->SetAccessibleLabel(CodeSourceLabel);
  CodePlaceLabel = label("CodePlaceLabel", "Место", RightLeft, 362, CodeFieldLeft - RightLeft - 4);
  CodePlaceCombo = combo("CodePlaceCombo", CodePlaceLabel, CodeFieldLeft, 358, CodeFieldWidth);
  CodePlaceCombo->SetItems({CodePlaces[0], CodePlaces[1]});

  ProblemLine = label("ProblemLine", "", Margin, 400, DialogWidth - 2 * Margin);
  TFont problemFont = ProblemLine->Font();
  problemFont.Color = ProblemColor;
  ProblemLine->SetFont(problemFont);
  ProblemLine->SetAccessibleRole(TAccessibleRole::Alert);
  ProblemLine->Hide();
  SummaryLine = label("SummaryLine", "", Margin, 420, DialogWidth - 2 * Margin);
  // On an even top, as every other button here: at a scale of 1,5 an odd one falls between screen
  // pixels and loses its top line.
  CreateButton = button("CreateButton", "Создать", DialogWidth - 2 * (88 + Margin), DialogHeight - 40, 88);
  // Both buttons sit 40 pixels above the bottom, at top 436, with Create at 472 and Cancel at 572.
  CancelButton = button("CancelButton", "Отмена", DialogWidth - (88 + Margin), DialogHeight - 40, 88);
  SetDefaultButton(CreateButton);
  SetCancelButton(CancelButton);

  int order = 0;
  // The tab order follows this list from top left to bottom right, so a control added to the
  // dialog must be put into it.
  for (TControl* control :
       std::initializer_list<TControl*>{TextMemo, InsertFieldButton, DataEdit, ChooseButton, StopReadingButton,
                                        HeaderCheck, SheetCombo, CopiesEdit, CountColumnCheck, CountColumnCombo,
                                        AlignmentCombo, FontSizeCombo, Picker, NewSheetButton, CodeCombo,
                                        CodeColumnCombo, CodeTextEdit, CodePlaceCombo, CreateButton, CancelButton})
    control->SetTabOrder(order++);

  FPollTimer = new TTimer(this);
  // Off until a reading or a checking exists: UpdatePolling turns it on and off.
  FPollTimer->SetEnabled(false);
  FPollTimer->SetInterval(PollMs);
  FPollTimer->OnTimer = [this] {
    FollowReading();
    FollowChecking();
  };
  FTypingTimer = new TTimer(this);
  FTypingTimer->SetEnabled(false);
  FTypingTimer->SetInterval(TypingRestMs);
  FTypingTimer->OnTimer = [this] {
    // A single shot: it stops itself before reading, so each rest in typing reads once.
    FTypingTimer->SetEnabled(false);
    ReadNamedFile();
  };

  // What was remembered, before the handlers: the program's own settings are no change of the user's.
  TextMemo->SetText(memory.Text);
  TextMemo->SetCaretPosition(static_cast<int>(memory.Text.size()));
  CopiesEdit->SetText(std::to_string(memory.Copies));
  AlignmentCombo->SetItemIndex(memory.Alignment == TFillAlignment::Centre ? 1 : 0);
  // A remembered 10 pt gives index 10 - 6 + 1 = 5.
  FontSizeCombo->SetItemIndex(memory.FontSizePoints ? *memory.FontSizePoints - SmallestPoints + 1 : 0);
  Picker->SetStart(memory.NextLabel);
  // The index is the TFillCodeKind value, in the order of CodeKinds.
  CodeCombo->SetItemIndex(static_cast<int>(memory.Code));
  CodeTextEdit->SetText(memory.CodeText);
  CodePlaceCombo->SetItemIndex(memory.CodeLeftOfText ? 1 : 0);
  // A remembered code means its place was already chosen once, so choosing a code kind keeps that
  // place.
  FCodePlaceChosen = memory.Code != TFillCodeKind::None;
  DataEdit->SetText(memory.DataFile);
  // With no data read yet, the caption switches to the label count. The remembered copies are then
  // replaced by the rest of the sheet from the start label.
  ShowDataMode();
  UpdateStartLine();

  TextMemo->OnChange = [this] { Changed(); };
  InsertFieldButton->OnClick = [this] { InsertFieldClick(); };
  DataEdit->OnChange = [this] { DataPathChanged(); };
  ChooseButton->OnClick = [this] { ChooseClick(); };
  StopReadingButton->OnClick = [this] {
    StopReading();
    SetReadLine("Чтение прервано.", false);
    DataEdit->SetFocus();
  };
  HeaderCheck->OnClick = [this] {
    // The same file is read again with the header choice given. Path stays empty, as File is
    // reused.
    if (FFile)
      StartReading({.Path = {},
                    .File = FFile,
                    .Sheet = static_cast<std::size_t>(std::max(SheetCombo->ItemIndex(), 0)),
                    .FirstRowNamesColumns = HeaderCheck->Checked()});
  };
  SheetCombo->OnChange = [this] {
    if (FFile && SheetCombo->ItemIndex() >= 0)
      StartReading({.Path = {},
                    .File = FFile,
                    .Sheet = static_cast<std::size_t>(SheetCombo->ItemIndex()),
                    .FirstRowNamesColumns = std::nullopt});
  };
  CopiesEdit->OnChange = [this] {
    // A count typed without data is kept when the start label changes. UpdateStartLine's own
    // SetText also lands here, which is why it clears the flag again afterwards.
    if (!FRecords) FCountTyped = true;
    Changed();
  };
  CountColumnCheck->OnClick = [this] {
    CountColumnCombo->SetEnabled(CountColumnCheck->Checked());
    // Checking the box with nothing selected picks the first column.
    if (CountColumnCheck->Checked() && CountColumnCombo->ItemIndex() < 0) CountColumnCombo->SetItemIndex(0);
    Changed();
  };
  CountColumnCombo->OnChange = [this] { Changed(); };
  AlignmentCombo->OnChange = [this] { Changed(); };
  FontSizeCombo->OnChange = [this] { Changed(); };
  Picker->OnChange = [this] {
    UpdateStartLine();
    Changed();
  };
  CodeCombo->OnChange = [this] {
    // A QR code stands by custom left of the text, a bar code under it, until the user says otherwise.
    if (!FCodePlaceChosen && CodeCombo->ItemIndex() > 0)
      CodePlaceCombo->SetItemIndex(CodeCombo->ItemIndex() == static_cast<int>(TFillCodeKind::Qr) ? 1 : 0);
    ShowCodeMode();
    Changed();
  };
  CodeColumnCombo->OnChange = [this] { Changed(); };
  CodeTextEdit->OnChange = [this] { Changed(); };
  CodePlaceCombo->OnChange = [this] {
    FCodePlaceChosen = true;
    Changed();
  };
  NewSheetButton->OnClick = [this] {
    Picker->NewSheet();
    Picker->SetFocus();
  };
  CreateButton->OnClick = [this] { CreateClick(); };
  CancelButton->OnClick = [this] { SetModalResult(TModalResult::Cancel); };

  // Starts reading the remembered file at once, so its records are ready when the dialog shows.
  ReadNamedFile();
  UpdateSummary();
  if (!memoryProblem.empty()) ShowProblem("Сохранённые настройки не прочитаны: " + memoryProblem + ".");
  OnShow = [this] { TextMemo->SetFocus(); };
}

TFillDialog::~TFillDialog() = default;

TFillMemory TFillDialog::Memory() const {
  // Starts from what was remembered, so what the dialog cannot show now is kept.
  TFillMemory memory = FRemembered;
  memory.Text = TextMemo->Text();
  memory.DataFile = PathOf(DataEdit->Text());
  // Copies are saved only from data mode and only within 1 to MaxCopies. Without data, the edit
  // holds a label count and the remembered copies stay.
  if (const auto copies = WholeNumber(CopiesEdit->Text()); FRecords && copies && *copies >= 1 && *copies <= MaxCopies)
    memory.Copies = static_cast<int>(*copies);
  // Without records the count column is saved empty, even if one was remembered.
  memory.CountColumn = FRecords && CountColumnCheck->Checked() ? CountColumnCombo->Text() : std::string();
  memory.Alignment = AlignmentCombo->ItemIndex() == 1 ? TFillAlignment::Centre : TFillAlignment::Left;
  memory.FontSizePoints = FontSizeCombo->ItemIndex() > 0
                              ? std::optional<int>(FontSizeCombo->ItemIndex() - 1 + SmallestPoints)
                              : std::nullopt;
  // The header choice is saved only when a file has been read, since the box means nothing
  // otherwise.
  if (FFile) memory.HeaderRow = HeaderCheck->Checked();
  memory.Code = static_cast<TFillCodeKind>(std::max(CodeCombo->ItemIndex(), 0));
  // A column chosen from records only, so a remembered code column survives a dialog closed
  // without data.
  if (FRecords) memory.CodeColumn = CodeColumnCombo->Text();
  memory.CodeText = CodeTextEdit->Text();
  memory.CodeLeftOfText = CodePlaceCombo->ItemIndex() == 1;
  return memory;
}

void TFillDialog::ShowProblem(const std::string& text) {
  // Hidden before the new caption is shown, so the alert line is shown anew even when the text
  // repeats.
  ProblemLine->Hide();
  ProblemLine->SetCaption(text);
  ProblemLine->SetVisible(!text.empty());
}

void TFillDialog::SetReadLine(const std::string& text, bool problem) {
  TFont font = ReadLine->Font();
  font.Color = problem ? ProblemColor : TFont().Color;
  ReadLine->SetFont(font);
  ReadLine->SetCaption(text);
  // Empty, it would be a nameless thing for screen readers to stop at.
  ReadLine->SetVisible(!text.empty());
  DataEdit->AccessibleDescriptionChanged();
}

void TFillDialog::DataPathChanged() {
  // Each edit of the path drops the file, the records and their problem. A non-empty path is read
  // once the typing has rested 500 ms.
  StopReading();
  FFile.reset();
  FRecords.reset();
  FDataProblem.clear();
  SetReadLine("", false);
  FTypingTimer->SetEnabled(false);
  if (!PathOf(DataEdit->Text()).empty()) FTypingTimer->SetEnabled(true);
  ShowDataMode();
  Changed();
}

void TFillDialog::ChooseClick() {
  TOpenFileRequest request{
      .Title = "Данные для этикеток",
      .Filters = {{"Списки и таблицы (*.csv *.txt *.tsv *.xlsx *.ods)", {"*.csv", "*.txt", "*.tsv", "*.xlsx", "*.ods"}},
                  {"Все файлы", {"*.*"}}},
      .Folder = {},
  };
  // The folder of the file named now, if any.
  const std::u8string folder = std::filesystem::u8path(PathOf(DataEdit->Text())).parent_path().u8string();
  request.Folder.assign(folder.begin(), folder.end());
  const std::optional<std::string> chosen = Application().ChooseFileToOpen(*this, request);
  if (!chosen) return;
  DataEdit->SetText(*chosen);
  // Chosen, not typed: no need to wait for the typing to rest.
  FTypingTimer->SetEnabled(false);
  ReadNamedFile();
  DataEdit->SetFocus();
}

void TFillDialog::ReadNamedFile() {
  const std::string path = PathOf(DataEdit->Text());
  if (path.empty()) return;
  // The remembered choice of the remembered file, else what the reading sees.
  StartReading({.Path = std::filesystem::u8path(path),
                .File = nullptr,
                .Sheet = 0,
                .FirstRowNamesColumns = path == FRemembered.DataFile ? FRemembered.HeaderRow : std::nullopt});
}

void TFillDialog::StartReading(const TListReading::TRequest& request) {
  // Only one reading at a time: a newer request replaces the older. The older outcome is never
  // taken, as FReading is reset.
  StopReading();
  FReading = std::make_unique<TListReading>(request);
  FReadingTicks = 0;
  FDataProblem.clear();
  // The records go at once, so the summary says the data are being read and Create waits.
  FRecords.reset();
  UpdatePolling();
  UpdateSummary();
}

void TFillDialog::StopReading() {
  if (!FReading) return;
  FReading.reset();
  UpdatePolling();
  // The focus leaves the stop button before it is hidden, so it never stays on a hidden control.
  if (StopReadingButton->Focused()) DataEdit->SetFocus();
  StopReadingButton->Hide();
}

void TFillDialog::FollowReading() {
  if (!FReading) return;
  std::optional<TListReading::TOutcome> outcome = FReading->TakeOutcome();
  if (!outcome) {
    // No outcome yet: after 10 quiet ticks, the line shows the share done, e.g. 0.42 as 42 %, and
    // the stop button appears.
    if (++FReadingTicks >= ReadingQuietTicks) {
      SetReadLine("Чтение… " + std::to_string(static_cast<int>(FReading->Done() * 100)) + " %", false);
      StopReadingButton->Show();
    }
    return;
  }
  StopReading();
  // The sheet list is refilled only for a new file object. Re-reading another sheet or header
  // choice keeps the user's selection.
  const bool sameFile = FFile && FFile == outcome->File;
  FFile = outcome->File;
  FRecords = outcome->Records;
  FDataProblem = outcome->Error;
  if (FFile && !sameFile) {
    SheetCombo->SetItems(FFile->Sheets);
    SheetCombo->SetItemIndex(static_cast<int>(outcome->Sheet));
  }
  // The reading says whether the first row is taken as column names, whether or not it was asked.
  HeaderCheck->SetChecked(outcome->FirstRowNamesColumns);
  if (FRecords)
    SetReadLine(RussianCount(static_cast<long long>(FRecords->Records.size()), "запись", "записи", "записей") + ", " +
                    RussianCount(static_cast<long long>(FRecords->Columns.size()), "столбец", "столбца", "столбцов") +
                    "; " + outcome->HowRead,
                false);
  else
    SetReadLine(FDataProblem, true);
  ShowDataMode();
  Changed();
  ShowProblem(FDataProblem);
}

void TFillDialog::ShowDataMode() {
  // Records mean data mode, and a file without records means a read that failed or gave no
  // records.
  const bool withData = FRecords != nullptr;
  const bool withFile = FFile != nullptr;
  HeaderCheck->SetEnabled(withFile);
  SheetLabel->SetVisible(withFile && FFile->Sheets.size() > 1);
  SheetCombo->SetVisible(SheetLabel->Visible());
  InsertFieldButton->SetEnabled(withData);
  CountColumnCheck->SetVisible(withData);
  CountColumnCombo->SetVisible(withData);
  const std::string copiesCaption = withData ? "Копий каждой записи" : "Сколько этикеток";
  // The caption tells which mode was shown before, so the copies and the label count are reset
  // only when the mode really changes.
  if (CopiesLabel->Caption() != copiesCaption) {
    CopiesLabel->SetCaption(copiesCaption);
    if (withData) {
      // Entering data mode shows the remembered copies instead of the label count that was there.
      CopiesEdit->SetText(std::to_string(FRemembered.Copies));
    } else {
      FCountTyped = false;
      UpdateStartLine();
    }
  }
  if (withData) {
    const int chosen = CountColumnCombo->ItemIndex();
    // The column chosen so far is kept, else the remembered one. A name not among the new columns
    // leaves nothing selected.
    const std::string chosenName = chosen >= 0 ? CountColumnCombo->Text() : FRemembered.CountColumn;
    CountColumnCombo->SetItems(FRecords->Columns);
    const auto found = std::find(FRecords->Columns.begin(), FRecords->Columns.end(), chosenName);
    const bool known = found != FRecords->Columns.end();
    CountColumnCombo->SetItemIndex(known ? static_cast<int>(found - FRecords->Columns.begin()) : -1);
    // With a prior choice the box keeps its state, and with none it is checked only when the
    // remembered column is found, e.g. a remembered "Кол-во" among the columns.
    CountColumnCheck->SetChecked(known && (chosen >= 0 ? CountColumnCheck->Checked() : true));
    CountColumnCombo->SetEnabled(CountColumnCheck->Checked());
    // The code column is matched the same way, by name against the new columns.
    const std::string codeColumn = CodeColumnCombo->ItemIndex() >= 0 ? CodeColumnCombo->Text() : FRemembered.CodeColumn;
    CodeColumnCombo->SetItems(FRecords->Columns);
    const auto codeFound = std::find(FRecords->Columns.begin(), FRecords->Columns.end(), codeColumn);
    CodeColumnCombo->SetItemIndex(
        codeFound != FRecords->Columns.end() ? static_cast<int>(codeFound - FRecords->Columns.begin()) : -1);
  }
  ShowCodeMode();
}

void TFillDialog::ShowCodeMode() {
  // Index 0 is "нет": without a code, the source and the place are disabled.
  const bool code = CodeCombo->ItemIndex() > 0;
  const bool withData = FRecords != nullptr;
  CodeSourceLabel->SetCaption(withData ? "из столбца" : "значение");
  CodeColumnCombo->SetVisible(withData);
  CodeTextEdit->SetVisible(!withData);
  CodeColumnCombo->SetEnabled(code);
  CodeTextEdit->SetEnabled(code);
  CodePlaceCombo->SetEnabled(code);
}

void TFillDialog::UpdateStartLine() {
  // Caption from the start label and the picker's columns.
  StartLine->SetCaption(StartLabelText(Picker->Start(), Picker->Columns()));
  // Without data the count is by default the rest of the sheet from the start.
  if (!FRecords && !FCountTyped) {
    // With 24 labels a sheet and start label 5, the count becomes 24 - 5 + 1 = 20.
    CopiesEdit->SetText(std::to_string(FArticle.LabelsPerSheet - Picker->Start() + 1));
    // The SetText above went through CopiesEdit's OnChange, which marked the count as typed; this
    // undoes that.
    FCountTyped = false;
  }
}

void TFillDialog::MakePreviewCodes() {
  // Only a plan with a code gets previews.
  if (!FPreview->Code) return;
  std::vector<int> labels;
  std::vector<std::size_t> records;
  // Only the first sheet is previewed: each label of it that carries a record is paired with that
  // record.
  for (int label = 1; label <= FArticle.LabelsPerSheet; ++label)
    if (const auto record = FPreview->Plan.RecordOn(0, label)) {
      labels.push_back(label);
      records.push_back(*record);
    }
  // The value of the i-th record on the sheet, as the plan gives it for the code.
  const auto value = [this, &records](std::size_t i) { return FPreview->CodeValueOf(records[i]); };
  // Laid out as the document lays the codes of these records out; a value that cannot be drawn is
  // left out here and named at «Создать».
  const TFillCodeCheck check = CheckFillCodes(FArticle, *FPreview->Code, records.size(), value, *FPreview->Maker);
  for (std::size_t i = 0; i < records.size(); ++i) {
    // Records are numbered from 1 in what the check reports, hence + 1.
    const TCodeValue checked = CheckCodeValue(FPreview->Code->Symbology, value(i), static_cast<int>(records[i] + 1));
    // A value that fails the check is skipped, and its label shows text alone.
    if (!checked.Valid()) continue;
    try {
      FPreviewCodes[labels[i]] =
          CodeDrawingOf(FPreview->Maker->Make(FPreview->Code->Symbology, checked.Value), check.Layout);
    } catch (const TSymbolError&) {
    }
  }
}

void TFillDialog::PaintLabelPreview(TPaintCanvas& canvas, const TRect& box, int label, bool onStart) const {
  if (!FPreview) return;
  const std::optional<std::size_t> record = FPreview->Plan.RecordOn(0, label);
  if (!record) return;
  // A thumbnail: small type, the lines as the label starts them, cut at the label's edges.
  TFont font;
  font.Name = "Arial";
  // The font height is negative and given in pixels. A 40-pixel box gives 40 / 5 = 8, kept between
  // 6 and 9.
  font.Height = -std::clamp(box.Height() / 5, 6, 9);
  font.Color = onStart ? PreviewOnStartColor : PreviewTextColor;
  TRect room = Rect(box.Left + 2, box.Top + 1, box.Right - 2, box.Bottom - 1);
  // A label with a code gets it drawn first, and the text fills only the room left over.
  if (const auto code = FPreviewCodes.find(label); code != FPreviewCodes.end())
    room = PaintCodePreview(canvas, box, code->second, FPreview->Code->Place, room);
  const std::string text = FPreview->TextOf(*record);
  if (FPreview->Style.Centred) {
    canvas.TextOut(room, text, font, tfCentredWrap);
    return;
  }
  int top = room.Top;
  for (const std::string_view line : TextLines(text)) {
    // Stops before a line whose bottom would pass the room's bottom, e.g. 8-pixel lines in 30
    // pixels give three lines.
    if (top - font.Height > room.Bottom) break;
    canvas.TextOut(Rect(room.Left, top, room.Right, room.Bottom), std::string(line), font, tfSingleLine);
    top -= font.Height;
  }
}

TRect TFillDialog::PaintCodePreview(TPaintCanvas& canvas, const TRect& box, const TCodeDrawing& drawing,
                                    TCodePlace place, const TRect& room) const {
  // Pixels per code unit: the label's width on screen over its width on paper.
  const double scale = box.Width() / (FArticle.WidthHundredthsMm / 100.0) * CodeUnitMm;
  // Each at least 1 pixel, so even a tiny code leaves a mark.
  const int width = std::max(1, static_cast<int>(drawing.Width * scale));
  const int height = std::max(1, static_cast<int>(drawing.Height * scale));
  // The text inset converted from twips to inches, millimetres, code units and then pixels.
  const int inset = static_cast<int>(TextInsetTwips / 1440.0 * 25.4 / CodeUnitMm * scale);
  const int left = box.Left + inset;
  // Below the text it sits 1 pixel above the bottom edge. Otherwise it is centred in height.
  const int top = place == TCodePlace::BelowText ? box.Bottom - height - 1 : box.Top + (box.Height() - height) / 2;
  canvas.FillRect(Rect(left, top, left + width, top + height), PreviewCodeBackColor);
  const auto x = [&](int units) { return left + static_cast<int>(units * scale); };
  const auto y = [&](int units) { return top + static_cast<int>(units * scale); };
  for (const TCodeBar& bar : drawing.Bars)
    canvas.FillRect(Rect(x(bar.Left), y(bar.Top), std::max(x(bar.Right), x(bar.Left) + 1), std::max(y(bar.Bottom), y(bar.Top) + 1)),
                    PreviewTextColor);
  // The text's room is what lies above the code, or to the right of it with a 2-pixel gap.
  return place == TCodePlace::BelowText ? Rect(room.Left, room.Top, room.Right, top)
                                        : Rect(left + width + 2, room.Top, room.Right, room.Bottom);
}

void TFillDialog::InsertFieldClick() {
  if (!FRecords) return;
  // The menu is rebuilt each time from the current columns.
  FieldMenu->Clear();
  bool inserted = false;
  for (const std::string& column : FRecords->Columns)
    FieldMenu->AddItem(column, [this, column, &inserted] {
      // A column is inserted as its name in braces at the caret.
      TextMemo->InsertAtCaret("{" + column + "}");
      inserted = true;
    });
  // The text has the focus while the menu is open, so the focus comes back to it, where the user
  // goes on typing around the field, also where the toolkit gives it back after the menu has gone.
  TextMemo->SetFocus();
  FieldMenu->Popup(InsertFieldButton->Peer().ClientToScreen(TPoint{0, InsertFieldButton->Height()}));
  if (inserted) TextMemo->SetFocus();
}

TFillChoices TFillDialog::Choices() const {
  TFillChoices choices;
  choices.Text = TextMemo->Text();
  // The records are shared with the plan and not copied.
  choices.Records = FRecords;
  choices.StartLabel = Picker->Start();
  choices.Centred = AlignmentCombo->ItemIndex() == 1;
  // Index 5 gives 5 - 1 + 6 = 10 points.
  if (FontSizeCombo->ItemIndex() > 0) choices.FontSizePoints = FontSizeCombo->ItemIndex() - 1 + SmallestPoints;
  if (CodeCombo->ItemIndex() > 0) {
    choices.Code = TFillCode{.Symbology = SymbologyOf(static_cast<TFillCodeKind>(CodeCombo->ItemIndex())),
                             .Place = CodePlaceCombo->ItemIndex() == 1 ? TCodePlace::LeftOfText : TCodePlace::BelowText};
    choices.Maker = &SymbolMaker();
    if (FRecords)
      choices.CodeColumn = CodeColumnCombo->ItemIndex() >= 0 ? static_cast<std::size_t>(CodeColumnCombo->ItemIndex())
                                                              : FRecords->Columns.size();
    else
      choices.CodeText = CodeTextEdit->Text();
  }
  const std::optional<long long> number = WholeNumber(CopiesEdit->Text());
  if (FRecords) {
    if (CountColumnCheck->Checked()) {
      choices.CountColumn = static_cast<std::size_t>(std::max(CountColumnCombo->ItemIndex(), 0));
      // The same stand for no column selected applies to the count column.
      if (CountColumnCombo->ItemIndex() < 0) choices.CountColumn = FRecords->Columns.size();
    } else {
      // Copies outside 1 to MaxCopies refuse the choices with the field's name.
      if (!number || *number < 1 || *number > MaxCopies)
        throw TFillError("Копий каждой записи: число от 1 до " + std::to_string(MaxCopies) + ".");
      choices.Copies = static_cast<int>(*number);
    }
  } else {
    // Without data only a non-number is refused here. The text names MaxSameTextLabels as the
    // limit.
    if (!number) throw TFillError("Сколько этикеток: число от 1 до " + std::to_string(MaxSameTextLabels) + ".");
    choices.Labels = *number;
  }
  return choices;
}

void TFillDialog::Refuse(const std::string& why) {
  // Said once, in the line screen readers announce.
  SummaryLine->SetCaption("");
  // The summary is cleared, so the reason is not said twice.
  ShowProblem(why);
}

// Runs while either a reading or a checking needs polling.
void TFillDialog::UpdatePolling() { FPollTimer->SetEnabled(FReading || FChecking); }

void TFillDialog::Changed() {
  // A change makes warnings shown before count again, so they are shown anew before a document is
  // made.
  FWarned = false;
  // A checking of other choices is of no use, and what was said of them is no longer true.
  FChecking.reset();
  UpdatePolling();
  ShowProblem("");
  UpdateSummary();
}

void TFillDialog::UpdateSummary() {
  // The preview is dropped first and the picker repainted, so a label never shows a plan older
  // than the choices.
  FPreview.reset();
  FPreviewCodes.clear();
  Picker->Invalidate();
  if (FReading) {
    SummaryLine->SetCaption("Данные читаются…");
    return;
  }
  if (!FDataProblem.empty()) {
    SummaryLine->SetCaption("Данные не прочитаны.");
    return;
  }
  // A path whose reading has not started yet, while the typing rests, gets no summary.
  if (!PathOf(DataEdit->Text()).empty() && !FRecords) {
    SummaryLine->SetCaption("");
    return;
  }
  try {
    // A refusal from Choices or PlanFill becomes the summary line instead of a preview.
    FPreview = PlanFill(FArticle, Choices());
    SummaryLine->SetCaption(FPreview->Summary);
    MakePreviewCodes();
  } catch (const TFillError& error) {
    SummaryLine->SetCaption(error.what());
  }
}

void TFillDialog::CreateClick() {
  // Create waits while data are being read. Nothing is taken from a half-read file.
  if (FReading) {
    ShowProblem("Данные ещё читаются: подождите или нажмите «Прервать».");
    return;
  }
  if (!PathOf(DataEdit->Text()).empty() && !FRecords) {
    if (FTypingTimer->Enabled()) {
      // A path typed a moment ago: read it now, the press is taken again once it is read.
      FTypingTimer->OnTimer();
      ShowProblem("Данные ещё читаются: нажмите «Создать», когда они прочитаются.");
      return;
    }
    ShowProblem(FDataProblem.empty() ? "Данные не прочитаны." : FDataProblem);
    DataEdit->SetFocus();
    return;
  }
  // A second press while checking does nothing.
  if (FChecking) return;
  try {
    // Choices can refuse at once, before any checking starts.
    FChecking = std::make_unique<TJobChecking>(FArticle, Choices());
  } catch (const TFillError& error) {
    Refuse(error.what());
    return;
  }
  UpdatePolling();
}

void TFillDialog::FollowChecking() {
  if (!FChecking) return;
  std::optional<TJobChecking::TOutcome> outcome = FChecking->TakeOutcome();
  if (!outcome) return;
  FChecking.reset();
  UpdatePolling();
  // A check without a job gives its error as the refusal.
  if (!outcome->Job) {
    Refuse(outcome->Error);
    return;
  }
  // Warnings stop the first press only. A second press with unchanged choices, FWarned still true,
  // takes the job as it is.
  if (!outcome->Job->Warnings.empty() && !FWarned) {
    std::string text;
    for (const std::string& warning : outcome->Job->Warnings) text += warning + " ";
    ShowProblem(text + "Нажмите «Создать» ещё раз, чтобы создать документ всё равно.");
    FWarned = true;
    return;
  }
  FJob = outcome->Job;
  // Ok is set only here, with FJob set just before.
  SetModalResult(TModalResult::Ok);
}
