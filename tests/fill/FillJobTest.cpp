// The dialog's choices made into a job: every choice that cannot be filled is refused with the line
// the dialog shows, by the cheap plan and by the full job alike; the summary, the labels without
// data, the text's size and the warnings about texts cut by their labels.
#include "app/fill/FillJob.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/fill/FillError.h"
#include "app/fill/TextFit.h"
#include "tests/fill/codes/FakeSymbolMaker.h"

namespace {

// FindArticle must return the same object on every call, since the summary test compares
// job.Article with this address.
const TLabelArticle& KT5106() { return *FindArticle("KT5106"); }  // 105 x 48 mm, 12 on a sheet

// Records are given line numbers 2, 3, 4 and so on. The expected messages below number records by
// their position from 1 instead.
std::shared_ptr<const TRecordList> List(std::vector<std::string> columns, std::vector<std::vector<std::string>> records) {
  auto list = std::make_shared<TRecordList>();
  list->Columns = std::move(columns);
  list->Records = std::move(records);
  for (std::size_t i = 0; i < list->Records.size(); ++i) list->Lines.push_back(static_cast<long>(i + 2));
  return list;
}

// Three goods with their price and how many labels each needs.
std::shared_ptr<const TRecordList> Goods() {
  return List({"Название", "Цена", "Кол-во"}, {{"Чай", "100", "2"}, {"Кофе", "250", "1"}, {"Сахар", "80", "3"}});
}

TFillChoices WithGoods(std::string text) {
  TFillChoices choices;
  choices.Text = std::move(text);
  choices.Records = Goods();
  return choices;
}

// With no Records, the choices fill the same text on every label.
TFillChoices SameText(std::string text) {
  TFillChoices choices;
  choices.Text = std::move(text);
  return choices;
}

std::string Repeated(const std::string& piece, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += piece;
  return text;
}

// Longer than a KT5106 label holds even at 6 pt.
const std::string TooLong = Repeated("слово ", 800);

TEST(FillJobTest, ChoicesThatCannotBeFilledAreRefusedWithTheLineToShow) {
  struct TCase {
    const char* Name;
    TFillChoices Choices;
    const char* Message;
  };
  // Copies the choices, applies one change and returns them, so a case can differ from its base in
  // a single field inside the array initializer.
  const auto with = [](TFillChoices choices, auto change) {
    change(choices);
    return choices;
  };
  // The goods list has three columns, indexed 0 to 2, so CountColumn 3 points past them.
  // StartLabel 13 lies past a sheet of 12.
  const TCase cases[] = {
      {"an empty text", SameText(""), "Текст на этикетке пуст: напишите его или вставьте поля из данных."},
      {"a text of blanks", WithGoods(" \n\t "), "Текст на этикетке пуст: напишите его или вставьте поля из данных."},
      {"start label 0", with(SameText("Чай"), [](TFillChoices& c) { c.StartLabel = 0; }),
       "Начать с этикетки: номер от 1 до 12."},
      {"start label past the sheet", with(WithGoods("{Название}"), [](TFillChoices& c) { c.StartLabel = 13; }),
       "Начать с этикетки: номер от 1 до 12."},
      {"no records", with(WithGoods("{Название}"), [](TFillChoices& c) { c.Records = List({"Название"}, {}); }),
       "В данных нет ни одной записи."},
      {"a field naming no column", WithGoods("{Название}\n{Цвет}"), "Поле {Цвет}: в данных нет столбца «Цвет»"},
      {"a field never closed", WithGoods("{Название"),
       "Поле «{Название» не закрыто: нет «}» (для самой скобки пишите «{{»)"},
      {"0 copies", with(WithGoods("{Название}"), [](TFillChoices& c) { c.Copies = 0; }),
       "Копий каждой записи: число от 1 до 999."},
      {"1000 copies", with(WithGoods("{Название}"), [](TFillChoices& c) { c.Copies = 1000; }),
       "Копий каждой записи: число от 1 до 999."},
      {"a count column that is not there", with(WithGoods("{Название}"), [](TFillChoices& c) { c.CountColumn = 3; }),
       "Выберите столбец с числом копий."},
      {"an empty count",
       with(WithGoods("{Название}"),
            [](TFillChoices& c) {
              // The blank count of the second record counts as empty, and the message numbers that
              // record 2 by its position.
              c.Records = List({"Название", "Кол-во"}, {{"Чай", "2"}, {"Кофе", " "}});
              c.CountColumn = 1;
            }),
       "Запись 2: в столбце «Кол-во» пусто, а нужно число копий"},
      {"a count that is no number",
       with(WithGoods("{Название}"),
            [](TFillChoices& c) {
              c.Records = List({"Название", "Кол-во"}, {{"Чай", "два"}});
              c.CountColumn = 1;
            }),
       "Запись 1: в столбце «Кол-во» не число"},
      {"a count of 1000",
       with(WithGoods("{Название}"),
            [](TFillChoices& c) {
              // Counts 1 and 5 pass; only the third record, with 1000, is out of range, and only
              // it is named.
              c.Records = List({"Название", "Кол-во"}, {{"Чай", "1"}, {"Кофе", "5"}, {"Сахар", "1000"}});
              c.CountColumn = 1;
            }),
       "Запись 3: в столбце «Кол-во» число копий не от 1 до 999"},
      {"a count of 0",
       with(WithGoods("{Название}"),
            [](TFillChoices& c) {
              c.Records = List({"Название", "Кол-во"}, {{"Чай", "0"}});
              c.CountColumn = 1;
            }),
       "Запись 1: в столбце «Кол-во» число копий не от 1 до 999"},
      {"0 labels of the same text", with(SameText("Чай"), [](TFillChoices& c) { c.Labels = 0; }),
       "Сколько этикеток: число от 1 до 99999."},
      {"100000 labels of the same text", with(SameText("Чай"), [](TFillChoices& c) { c.Labels = 100000; }),
       "Сколько этикеток: число от 1 до 99999."},
  };
  for (const TCase& c : cases) {
    // SCOPED_TRACE adds the case name to any failure inside this iteration.
    SCOPED_TRACE(c.Name);
    // The braced list deduces one initializer_list element type, which works because PlanFill and
    // MakeFillJob have the same signature. Each case is tried with both.
    for (const auto& make : {&PlanFill, &MakeFillJob}) {
      try {
        make(KT5106(), c.Choices);
        ADD_FAILURE() << "accepted";
      } catch (const TFillError& error) {
        // what() is compared as a std::string, so the text must match exactly.
        EXPECT_EQ(error.what(), std::string(c.Message));
      }
    }
  }
}

TEST(FillJobTest, TheBoundsAreAccepted) {
  const auto with = [](TFillChoices choices, auto change) {
    change(choices);
    return choices;
  };
  // Each bound of every range lies just inside it: 1 and 999 copies, label 12, and 1 or
  // MaxSameTextLabels labels.
  const TFillChoices accepted[] = {
      with(WithGoods("{Название}"), [](TFillChoices& c) { c.Copies = 1; }),
      with(WithGoods("{Название}"), [](TFillChoices& c) { c.Copies = 999; }),
      with(WithGoods("{Название}"), [](TFillChoices& c) { c.StartLabel = 12; }),
      with(SameText("Чай"), [](TFillChoices& c) { c.Labels = 1; }),
      with(SameText("Чай"), [](TFillChoices& c) { c.Labels = MaxSameTextLabels; }),
      // Without data there are no columns: braces are the text's own.
      SameText("{Цвет}"),
  };
  for (const TFillChoices& choices : accepted) EXPECT_NO_THROW(PlanFill(KT5106(), choices)) << choices.Text;
}

TEST(FillJobTest, SummaryLinesAndTheLabelsTheyCount) {
  const auto with = [](TFillChoices choices, auto change) {
    change(choices);
    return choices;
  };
  struct TCase {
    TFillChoices Choices;
    const char* Summary;
    long long Labels;
    int NextFree;
  };
  // From label 5, six labels take labels 5 to 10, so 11 is next free. In the second case the
  // counts 2 + 1 + 3 = 6 start at label 8, fill 8 to 12 and put one label on the next sheet, so 2
  // is next free.
  const TCase cases[] = {
      {with(WithGoods("{Название} — {Цена} ₽"),
            [](TFillChoices& c) {
              c.Copies = 2;
              c.StartLabel = 5;
            }),
       "3 записи × 2 копии = 6 этикеток, 1 лист, с этикетки № 5", 6, 11},
      {with(WithGoods("{Название}"),
            [](TFillChoices& c) {
              c.CountColumn = 2;
              c.StartLabel = 8;
            }),
       "3 записи, копии из столбца «Кол-во» = 6 этикеток, 2 листа, с этикетки № 8", 6, 2},
      // Without data and without a count: the rest of the sheet from the start label.
      {with(SameText("Чай"), [](TFillChoices& c) { c.StartLabel = 5; }), "8 этикеток, 1 лист, с этикетки № 5", 8, 1},
      {SameText("Чай"), "12 этикеток, 1 лист, с этикетки № 1", 12, 1},
      {with(SameText("Чай"),
            [](TFillChoices& c) {
              // From label 11, three labels take 11 and 12 and then label 1 of a second sheet,
              // giving two sheets with 2 next free.
              c.StartLabel = 11;
              c.Labels = 3;
            }),
       "3 этикетки, 2 листа, с этикетки № 11", 3, 2},
      {with(SameText("Чай"), [](TFillChoices& c) { c.Labels = MaxSameTextLabels; }),
       "99999 этикеток, 8334 листа, с этикетки № 1", MaxSameTextLabels, 4},
  };
  // 99999 labels are 8333 full sheets and 3 more, so 8334 sheets with label 4 next free. A full
  // sheet, as with 12 labels from 1, wraps the next free label back to 1.
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Summary);
    const TFillJob job = PlanFill(KT5106(), c.Choices);
    EXPECT_EQ(job.Summary, c.Summary);
    // Labels counts every label filled, and NextFreeLabel is the first label left free on the last
    // sheet.
    EXPECT_EQ(job.Plan.Labels(), c.Labels);
    EXPECT_EQ(job.Plan.NextFreeLabel(), c.NextFree);
    EXPECT_EQ(job.Article, &KT5106());
  }
}

TEST(FillJobTest, EachRecordsTextFromItsFields) {
  TFillJob job = PlanFill(KT5106(), WithGoods("{Название}: {Цена} ₽ {{акция}}"));
  // TextOf counts records from 0, and the doubled braces come out single.
  EXPECT_EQ(job.TextOf(0), "Чай: 100 ₽ {акция}");
  EXPECT_EQ(job.TextOf(2), "Сахар: 80 ₽ {акция}");
  // The copies stand next to each other, in the records' order, after the labels left empty.
  TFillChoices copies = WithGoods("{Название}");
  copies.Copies = 2;
  copies.StartLabel = 11;
  job = PlanFill(KT5106(), copies);
  // RecordOn takes the sheet from 0 and the label from 1. With 2 copies from label 11, record 0
  // fills labels 11 and 12 of sheet 0, record 1 fills labels 1 and 2 of sheet 1, and record 2
  // fills labels 3 and 4.
  EXPECT_EQ(job.Plan.RecordOn(0, 10), std::nullopt);
  EXPECT_EQ(job.Plan.RecordOn(0, 11), 0u);
  EXPECT_EQ(job.Plan.RecordOn(0, 12), 0u);
  EXPECT_EQ(job.Plan.RecordOn(1, 1), 1u);
  EXPECT_EQ(job.Plan.RecordOn(1, 4), 2u);

  // Without data the text is not parsed, so braces, even an unmatched one, stay as typed.
  EXPECT_EQ(PlanFill(KT5106(), SameText("{Название}\n}")).TextOf(0), "{Название}\n}");
}

TEST(FillJobTest, TheTextsSizeAndAlignment) {
  TFillChoices fixed = WithGoods("{Название}");
  fixed.FontSizePoints = 14;
  fixed.Centred = true;
  TFillJob job = MakeFillJob(KT5106(), fixed);
  // The fixed 14 pt size is kept as 28 half points.
  EXPECT_EQ(job.Style.HalfPoints, 28);
  EXPECT_TRUE(job.Style.Centred);
  EXPECT_TRUE(job.Warnings.empty());

  // «Авто»: the largest size, which short texts reach; the plan is not changed by it.
  job = MakeFillJob(KT5106(), WithGoods("{Название}"));
  EXPECT_EQ(job.Style.HalfPoints, LargestHalfPoints);
  EXPECT_FALSE(job.Style.Centred);
  EXPECT_EQ(job.Summary, PlanFill(KT5106(), WithGoods("{Название}")).Summary);

  // The longest record sets the size for every label: a size where it fits, and no larger.
  TFillChoices lines = WithGoods("{Название}");
  lines.Records = List({"Название"}, {{"Чай"}, {"1\n2\n3\n4\n5\n6\n7\n8"}, {"Кофе"}});
  job = MakeFillJob(KT5106(), lines);
  const TLabelTextArea area = LabelTextAreaOf(KT5106());
  // The chosen size fits and one half point more does not, so the size is the largest one that
  // fits, on a half-point step.
  EXPECT_LT(job.Style.HalfPoints, LargestHalfPoints);
  EXPECT_TRUE(TextFits("1\n2\n3\n4\n5\n6\n7\n8", area, job.Style.HalfPoints));
  EXPECT_FALSE(TextFits("1\n2\n3\n4\n5\n6\n7\n8", area, job.Style.HalfPoints + 1));
  // A record that fits at the chosen size gives no warning.
  EXPECT_TRUE(job.Warnings.empty());
}

TEST(FillJobTest, TextsCutByTheirLabelsAreNamedAndMoreThanThreeCounted) {
  // Builds count one-column records, with TooLong at the 1-based positions listed in tooLong and a
  // short text everywhere else.
  const auto records = [](int count, std::vector<int> tooLong) {
    std::vector<std::vector<std::string>> rows;
    for (int i = 1; i <= count; ++i)
      rows.push_back({std::find(tooLong.begin(), tooLong.end(), i) != tooLong.end() ? TooLong : "Чай"});
    return List({"Название"}, std::move(rows));
  };
  struct TCase {
    const char* Name;
    std::shared_ptr<const TRecordList> Records;
    std::optional<int> Points;
    std::vector<std::string> Warnings;
  };
  // More than three cut records name the first three and add one line with the total. Exactly
  // three are all named, with no total line.
  const TCase cases[] = {
      {"none at 28 pt", records(3, {}), 28, {}},
      {"one at a fixed size", records(4, {3}), 8, {"Запись 3 не помещается на этикетку: текст будет обрезан"}},
      {"one in «авто», which still picks the largest size for the others",
       records(4, {2}),
       std::nullopt,
       {"Запись 2 не помещается на этикетку: текст будет обрезан"}},
      {"three at a fixed size",
       records(6, {1, 4, 6}),
       12,
       {"Запись 1 не помещается на этикетку: текст будет обрезан",
        "Запись 4 не помещается на этикетку: текст будет обрезан",
        "Запись 6 не помещается на этикетку: текст будет обрезан"}},
      {"five at a fixed size",
       records(9, {2, 3, 5, 7, 9}),
       12,
       {"Запись 2 не помещается на этикетку: текст будет обрезан",
        "Запись 3 не помещается на этикетку: текст будет обрезан",
        "Запись 5 не помещается на этикетку: текст будет обрезан",
        "Не помещаются и другие записи: всего 5 записей."}},
      {"five in «авто»",
       records(9, {2, 3, 5, 7, 9}),
       std::nullopt,
       {"Запись 2 не помещается на этикетку: текст будет обрезан",
        "Запись 3 не помещается на этикетку: текст будет обрезан",
        "Запись 5 не помещается на этикетку: текст будет обрезан",
        "Не помещаются и другие записи: всего 5 записей."}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TFillChoices choices = WithGoods("{Название}");
    choices.Records = c.Records;
    // No size means the automatic one, which stays the largest even with a record too long to fit
    // at any size.
    choices.FontSizePoints = c.Points;
    const TFillJob job = MakeFillJob(KT5106(), choices);
    EXPECT_EQ(job.Warnings, c.Warnings);
    if (!c.Points) {
      EXPECT_EQ(job.Style.HalfPoints, LargestHalfPoints);
    }
    // The cheap plan measures nothing.
    EXPECT_TRUE(PlanFill(KT5106(), choices).Warnings.empty());
  }

  // Without data the one text is said once, without a number.
  TFillChoices same = SameText(TooLong);
  same.FontSizePoints = 10;
  EXPECT_EQ(MakeFillJob(KT5106(), same).Warnings,
            std::vector<std::string>{"Текст не помещается на этикетку: он будет обрезан"});
  same.FontSizePoints.reset();
  EXPECT_EQ(MakeFillJob(KT5106(), same).Warnings,
            std::vector<std::string>{"Текст не помещается на этикетку: он будет обрезан"});
}

}  // namespace

TEST(FillJobTest, CodesAreCheckedBeforeAnythingIsWrittenAndLeaveTheTextItsRoom) {
  const TFakeSymbolMaker maker;
  // Every case reads its code from column 1, "Код", and places it below the text. codes puts
  // "Товар" in column 0 of each record.
  const auto withCode = [&](TSymbology symbology, std::shared_ptr<const TRecordList> records) {
    TFillChoices choices = WithGoods("{Название}");
    choices.Records = std::move(records);
    // Designated initializers name the symbology and the place; the other TFillCode fields keep
    // their defaults.
    choices.Code = TFillCode{.Symbology = symbology, .Place = TCodePlace::BelowText};
    choices.CodeColumn = 1;
    choices.Maker = &maker;
    return choices;
  };
  const auto codes = [](std::vector<std::string> values) {
    std::vector<std::vector<std::string>> records;
    for (std::string& value : values) records.push_back({"Товар", std::move(value)});
    return List({"Название", "Код"}, std::move(records));
  };

  // Every bad record is named in one refusal; nothing is planned of it.
  try {
    // Record 1 passes, record 2 holds a number in exponent form with a decimal comma, and record 3
    // has only three digits. The one error must name records 2 and 3 but not record 1.
    MakeFillJob(KT5106(), withCode(TSymbology::Ean13, codes({"4607001234562", "4,60701E+12", "123"})));
    ADD_FAILURE() << "bad codes accepted";
  } catch (const TFillError& error) {
    const std::string what = error.what();
    EXPECT_NE(what.find("Запись 2"), std::string::npos) << what;
    EXPECT_NE(what.find("Запись 3"), std::string::npos) << what;
    EXPECT_EQ(what.find("Запись 1"), std::string::npos) << what;
  }
  // A refusal under Code128 throws the same error type.
  EXPECT_THROW(MakeFillJob(KT5106(), withCode(TSymbology::Code128, codes({"Чай"}))), TFillError);

  // A code with no column, or no value without data, is refused by the cheap plan already.
  TFillChoices noColumn = withCode(TSymbology::Qr, codes({"x"}));
  noColumn.CodeColumn.reset();
  EXPECT_THROW(PlanFill(KT5106(), noColumn), TFillError);
  TFillChoices noValue = SameText("Акция");
  noValue.Code = TFillCode{.Symbology = TSymbology::Qr, .Place = TCodePlace::LeftOfText};
  noValue.Maker = &maker;
  EXPECT_THROW(PlanFill(KT5106(), noValue), TFillError);

  // Good codes: each label's value from its record, and the text sized in what the code leaves.
  const TFillJob plain = MakeFillJob(KT5106(), WithGoods("{Название}\n{Название}\n{Название}\n{Название}"));
  TFillChoices good = withCode(TSymbology::Ean13, codes({"460700123456", "4607001234562"}));
  good.Text = "{Название}\n{Название}\n{Название}\n{Название}";
  const TFillJob coded = MakeFillJob(KT5106(), good);
  // CodeValueOf takes the record index from 0 and returns that record's value as written.
  EXPECT_EQ(coded.CodeValueOf(1), "4607001234562");
  // The code below takes height from the text, so the four lines get a smaller size.
  EXPECT_LT(coded.Style.HalfPoints, plain.Style.HalfPoints);

  // The same text without data carries the one typed value on every label.
  noValue.CodeText = "https://example.org";
  EXPECT_EQ(MakeFillJob(KT5106(), noValue).CodeValueOf(0), "https://example.org");
}

TEST(FillJobTest, ACodeBelowItsStandardIsAWarningTheUserMayGoOnFrom) {
  const TFakeSymbolMaker maker;
  TFillChoices choices = SameText("Цена");
  // With no records, CodeText gives every label the same value.
  choices.Code = TFillCode{.Symbology = TSymbology::Ean13, .Place = TCodePlace::BelowText};
  choices.CodeText = "4607001234562";
  choices.Maker = &maker;
  // The small article leaves the code less room than its standard asks, so a warning is expected,
  // yet the job is still made.
  const TFillJob small = MakeFillJob(*FindArticle("KT5119"), choices);  // 38 x 21,2 mm
  ASSERT_FALSE(small.Warnings.empty());
  // Only the phrase is looked for, so the rest of the warning may change.
  EXPECT_NE(small.Warnings.front().find("сканер может не прочитать"), std::string::npos) << small.Warnings.front();
  // On the 12-per-sheet article the same code raises no warning.
  EXPECT_TRUE(MakeFillJob(KT5106(), choices).Warnings.empty());
}
