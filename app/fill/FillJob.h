// The dialog's choices checked and made into what the filled document is written from: the
// records' texts, which label gets which, the text's size, and what the user must hear before
// anything is written.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "app/Catalogue.h"
#include "app/LabelTableRtf.h"
#include "app/PrintCorrection.h"
#include "app/fill/FieldTemplate.h"
#include "app/fill/FillPlan.h"
#include "app/fill/codes/FillCodes.h"
#include "app/fill/lists/RecordList.h"

struct TFillChoices {
  std::string Text;
  // None: no data file, the text on every label.
  std::shared_ptr<const TRecordList> Records;
  // With records: each one's copies, or the column that holds them.
  int Copies = 1;
  std::optional<std::size_t> CountColumn;
  // Without records: how many labels; none, the rest of the sheet.
  std::optional<long long> Labels;
  int StartLabel = 1;
  bool Centred = false;
  // None: the largest size at which every text fits.
  std::optional<int> FontSizePoints;
  // The code on every label; none without one.
  std::optional<TFillCode> Code;
  // Its value: with records, the column that holds each one's; without, this text on every label.
  std::optional<std::size_t> CodeColumn;
  std::string CodeText;
  // Who draws the codes' symbols; set with a code.
  const TSymbolMaker* Maker = nullptr;
};

struct TFillJob {
  const TLabelArticle* Article = nullptr;
  std::shared_ptr<const TRecordList> Records;
  TFieldTemplate Template;
  TFillPlan Plan;
  TLabelTextStyle Style;
  // «153 записи × 2 копии = 306 этикеток, 15 листов, с этикетки № 5».
  std::string Summary;
  // What the user may go on despite: the texts cut by their labels.
  std::vector<std::string> Warnings;

  // With a code: the value drawn and who draws it.
  std::optional<TFillCode> Code;
  std::optional<std::size_t> CodeColumn;
  std::string CodeText;
  const TSymbolMaker* Maker = nullptr;

  std::string TextOf(std::size_t record) const;
  std::string CodeValueOf(std::size_t record) const;
};

// How many labels one fill may make without data: a thousand sheets of the largest.
inline constexpr long long MaxSameTextLabels = 99999;

// The plan and its summary only, cheap enough for every keystroke; throws TFillError naming the
// field or the record that is wrong.
TFillJob PlanFill(const TLabelArticle& article, const TFillChoices& choices);
// PlanFill with every record's code checked (a bad one named), the text's size chosen in the room the
// code leaves, and every text measured.
TFillJob MakeFillJob(const TLabelArticle& article, const TFillChoices& choices);

// The document of the job as it prints on a printer with `correction`.
void WriteFillDocument(std::ostream& out, const TFillJob& job, const TPrintCorrection& correction);
