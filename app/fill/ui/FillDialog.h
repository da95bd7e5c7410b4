// The fill dialog: the text on the labels, the data file its fields come from, the copies, the
// start label on the sheet, the alignment and the size, and what the fill will make. The data file
// is read off the window thread, with its progress shown and a cancel, once it is chosen or a
// typed path rests for a moment. «Создать» (also Ctrl+Enter) checks everything, also off the
// window thread, and closes the dialog with the job; texts cut by their labels are said first, and
// a second press goes on.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "app/Catalogue.h"
#include "app/fill/FillJob.h"
#include "app/fill/codes/CodePicture.h"
#include "app/fill/picker/FillMemory.h"
#include "app/fill/ui/JobChecking.h"
#include "app/fill/ui/ListReading.h"
#include "platform/gui/ModalForm.h"

class TBitBtn;
class TCheckBox;
class TComboBox;
class TEdit;
class TLabel;
class TMemo;
class TPopupMenu;
class TStartLabelPicker;
class TTimer;

// «Заполнение этикеток — KT5106 (105 x 48 мм, 12 шт. на листе)».
std::string FillDialogCaption(const TLabelArticle& article);

class TFillDialog : public TModalForm {
 public:
  // Starts from what `memory` kept of the article; a `memoryProblem` (why it could not be read)
  // is said in the problem line.
  TFillDialog(TComponent* owner, const TLabelArticle& article, const TFillMemory& memory,
              const std::string& memoryProblem = {});
  ~TFillDialog() override;
  std::string ClassName() const override { return "TFillDialog"; }

  // Once «Создать» closed the dialog: what to write, and what to remember of the choices (the
  // next free label as it was: the caller knows when the labels are used).
  std::shared_ptr<const TFillJob> Job() const { return FJob; }
  TFillMemory Memory() const;

  TLabel* TextLabel;
  TMemo* TextMemo;
  TBitBtn* InsertFieldButton;
  TLabel* DataLabel;
  TEdit* DataEdit;
  TBitBtn* ChooseButton;
  TLabel* ReadLine;
  TBitBtn* StopReadingButton;
  TCheckBox* HeaderCheck;
  TLabel* SheetLabel;
  TComboBox* SheetCombo;
  TLabel* CopiesLabel;
  TEdit* CopiesEdit;
  TCheckBox* CountColumnCheck;
  TComboBox* CountColumnCombo;
  TLabel* AlignmentLabel;
  TComboBox* AlignmentCombo;
  TLabel* FontSizeLabel;
  TComboBox* FontSizeCombo;
  TLabel* StartLabel;
  TStartLabelPicker* Picker;
  TLabel* StartLine;
  TBitBtn* NewSheetButton;
  TLabel* CodeLabel;
  TComboBox* CodeCombo;
  TLabel* CodeSourceLabel;
  TComboBox* CodeColumnCombo;
  TEdit* CodeTextEdit;
  TLabel* CodePlaceLabel;
  TComboBox* CodePlaceCombo;
  TLabel* ProblemLine;
  TLabel* SummaryLine;
  TBitBtn* CreateButton;
  TBitBtn* CancelButton;
  TPopupMenu* FieldMenu;

 private:
  void CreateClick();
  void ChooseClick();
  void InsertFieldClick();
  void DataPathChanged();
  void StartReading(const TListReading::TRequest& request);
  // The file named in the data field, from the start.
  void ReadNamedFile();
  void FollowReading();
  void StopReading();
  void FollowChecking();
  // The poll runs exactly while a reading or a checking does.
  void UpdatePolling();
  // The controls that depend on whether there are data and which columns they have.
  void ShowDataMode();
  // The code's controls, as a code is chosen and as there are data or not.
  void ShowCodeMode();
  // The codes of the first sheet's labels, drawn for the picture.
  void MakePreviewCodes();
  // Any choice changed: the summary is made again and a warning given must be given again.
  void Changed();
  void UpdateSummary();
  void UpdateStartLine();
  // The first sheet's labels in the picker, from the plan the summary was made of.
  void PaintLabelPreview(TPaintCanvas& canvas, const TRect& box, int label, bool onStart) const;
  // Draws a code into the label's box and gives back what of `room` it leaves the text.
  TRect PaintCodePreview(TPaintCanvas& canvas, const TRect& box, const TCodeDrawing& drawing, TCodePlace place,
                         const TRect& room) const;
  TFillChoices Choices() const;
  // Shown anew each time, so that screen readers read it again; empty hides it.
  void ShowProblem(const std::string& text);
  void SetReadLine(const std::string& text, bool problem);
  // «Создать» makes nothing of these choices, for `why`.
  void Refuse(const std::string& why);

  const TLabelArticle& FArticle;
  TFillMemory FRemembered;
  std::unique_ptr<TListReading> FReading;
  // The reading started long enough ago that its progress is shown.
  int FReadingTicks = 0;
  std::unique_ptr<TJobChecking> FChecking;
  TTimer* FPollTimer;
  TTimer* FTypingTimer;
  std::shared_ptr<const TListFile> FFile;
  std::shared_ptr<const TRecordList> FRecords;
  // Why the data file could not be used, while it cannot.
  std::string FDataProblem;
  // Without data the count follows the start label until the user types one.
  bool FCountTyped = false;
  // The warnings of this state of the choices were shown: the next press goes on.
  bool FWarned = false;
  std::shared_ptr<const TFillJob> FJob;
  // The plan of the choices as they stand, while they make one, and its first sheet's codes by label.
  std::optional<TFillJob> FPreview;
  std::map<int, TCodeDrawing> FPreviewCodes;
  // The user chose where the code stands: a new kind of code no longer moves it.
  bool FCodePlaceChosen = false;
};
