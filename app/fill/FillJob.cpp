/*
 * Turns the fill dialog's choices into a TFillJob and writes it. PlanFill checks the choices in
 * order, throwing a TFillError with the dialog's text at the first failure, and builds the label
 * plan and its summary. MakeFillJob runs PlanFill, then checks every code, picks or checks the
 * text size within the area a code leaves, and gathers the warnings. WriteFillDocument passes the
 * job's text and code lookups to the sheet writer as callbacks.
 */
#include "app/fill/FillJob.h"

#include <stdexcept>

#include "app/fill/FillError.h"
#include "app/fill/FillSummary.h"
#include "app/fill/FilledSheetsRtf.h"
#include "app/fill/TextFit.h"
#include "platform/text/Trimmed.h"

namespace {

// More than a few would only hide the dialog's other lines.
constexpr std::size_t MaxWarningsShown = 3;

bool Blank(const std::string& text) { return TrimmedWhitespace(text).empty(); }

}  // namespace

std::string TFillJob::TextOf(std::size_t record) const {
  // Without records the template is literal, so an empty record is never indexed.
  return Records ? Template.Fill(Records->Records[record]) : Template.Fill({});
}

std::string TFillJob::CodeValueOf(std::size_t record) const {
  // CodeText is used without records, and also when no code column is set.
  return Records && CodeColumn ? Records->Records[record][*CodeColumn] : CodeText;
}

TFillJob PlanFill(const TLabelArticle& article, const TFillChoices& choices) {
  const int perSheet = article.LabelsPerSheet;
  // The job is built before the checks, with a one-label plan that each successful path below
  // replaces.
  TFillJob job{.Article = &article,
               .Records = choices.Records,
               .Template = TFieldTemplate::Literal(choices.Text),
               .Plan = TFillPlan::SameText(perSheet, 1),
               .Style = TLabelTextStyle{.Centred = choices.Centred},
               .Summary = {},
               .Warnings = {},
               .Code = choices.Code,
               .CodeColumn = choices.CodeColumn,
               .CodeText = choices.CodeText,
               .Maker = choices.Maker};
  if (Blank(choices.Text)) throw TFillError("Текст на этикетке пуст: напишите его или вставьте поля из данных.");
  if (choices.StartLabel < 1 || choices.StartLabel > perSheet)
    throw TFillError("Начать с этикетки: номер от 1 до " + std::to_string(perSheet) + ".");
  // std::logic_error rather than TFillError: a code without a maker is not a choice the dialog's
  // user can correct.
  if (choices.Code && !choices.Maker) throw std::logic_error("a code without its symbol maker");
  // With records, the code's column must be set and be one of the list's columns.
  if (choices.Code && choices.Records &&
      (!choices.CodeColumn || *choices.CodeColumn >= choices.Records->Columns.size()))
    throw TFillError("Штрихкод: выберите столбец, из которого он берётся.");
  if (choices.Code && !choices.Records && Blank(choices.CodeText))
    throw TFillError("Штрихкод: напишите, что он кодирует.");
  if (!choices.Records) {
    // Only a given count is bounded; none keeps the rest of the sheet.
    if (choices.Labels && (*choices.Labels < 1 || *choices.Labels > MaxSameTextLabels))
      throw TFillError("Сколько этикеток: число от 1 до " + std::to_string(MaxSameTextLabels) + ".");
    job.Plan = TFillPlan::SameText(perSheet, choices.StartLabel, choices.Labels);
    job.Summary = FillSummary(job.Plan);
    return job;
  }
  const TRecordList& list = *choices.Records;
  if (list.Records.empty()) throw TFillError("В данных нет ни одной записи.");
  // Fields are parsed only with records, so without data, braces in the text print as typed.
  job.Template = TFieldTemplate::Parse(choices.Text, list.Columns);
  if (choices.CountColumn) {
    if (*choices.CountColumn >= list.Columns.size()) throw TFillError("Выберите столбец с числом копий.");
    job.Plan = TFillPlan::Records(perSheet, choices.StartLabel, CopiesFromColumn(list, *choices.CountColumn));
    job.Summary = FillSummary(job.Plan, list.Records.size(), list.Columns[*choices.CountColumn]);
  } else {
    if (choices.Copies < 1 || choices.Copies > MaxCopies)
      throw TFillError("Копий каждой записи: число от 1 до " + std::to_string(MaxCopies) + ".");
    job.Plan = TFillPlan::Records(perSheet, choices.StartLabel, list.Records.size(), choices.Copies);
    job.Summary = FillSummary(job.Plan, list.Records.size(), choices.Copies);
  }
  return job;
}

TFillJob MakeFillJob(const TLabelArticle& article, const TFillChoices& choices) {
  TFillJob job = PlanFill(article, choices);
  // One text serves every label without records; otherwise there is one text per record.
  const std::size_t texts = job.Records ? job.Records->Records.size() : 1;
  const auto text = [&job](std::size_t i) { return job.TextOf(i); };
  TLabelTextArea area = LabelTextAreaOf(article);
  if (job.Code) {
    const TFillCodeCheck check = CheckFillCodes(article, *job.Code, texts,
                                                [&job](std::size_t i) { return job.CodeValueOf(i); }, *job.Maker);
    if (!check.Errors.empty()) {
      std::string errors;
      // All code errors are joined with single spaces into the one line the dialog shows.
      for (const std::string& error : check.Errors) errors += (errors.empty() ? "" : " ") + error;
      throw TFillError(errors);
    }
    if (!check.Warning.empty()) job.Warnings.push_back(check.Warning);
    // A code takes room on the label, so the text is sized and measured in the area the check
    // leaves.
    area = check.TextArea;
  }
  std::vector<std::size_t> overflowing;
  if (choices.FontSizePoints) {
    // Sizes are kept in half-points: 10 pt becomes 20.
    job.Style.HalfPoints = *choices.FontSizePoints * 2;
    for (std::size_t i = 0; i < texts; ++i)
      if (!TextFits(text(i), area, job.Style.HalfPoints)) overflowing.push_back(i);
  } else {
    TTextFit fit = AutoTextSize(area, texts, text);
    job.Style.HalfPoints = fit.HalfPoints;
    overflowing = std::move(fit.Overflowing);
  }
  // At most three overflows are named. With five, three messages are listed and the line below
  // adds «всего 5 записей».
  for (std::size_t i = 0; i < overflowing.size() && i < MaxWarningsShown; ++i)
    job.Warnings.push_back(job.Records ? OverflowMessage(overflowing[i]) : OverflowMessage());
  if (overflowing.size() > MaxWarningsShown)
    job.Warnings.push_back("Не помещаются и другие записи: всего " +
                           RussianCount(static_cast<long long>(overflowing.size()), "запись", "записи", "записей") +
                           ".");
  return job;
}

void WriteFillDocument(std::ostream& out, const TFillJob& job, const TPrintCorrection& correction) {
  // The codes exist only with a code; otherwise the writer gets a null pointer. Both lambdas hold
  // `job` by reference and are used only within this call.
  std::optional<TFillCodes> codes;
  if (job.Code)
    codes = TFillCodes{.Code = *job.Code,
                       .Value = [&job](std::size_t record) { return job.CodeValueOf(record); },
                       .Maker = job.Maker};
  WriteFilledSheets(out, *job.Article, correction, job.Style, job.Plan,
                    [&job](std::size_t record) { return job.TextOf(record); }, codes ? &*codes : nullptr);
}
