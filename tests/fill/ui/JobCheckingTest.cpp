// The fill's choices made into a job off the calling thread, as the dialog polls it: the job, or
// the line that says why there is none; either once.
#include "app/fill/ui/JobChecking.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace {

using namespace std::chrono_literals;

// The outcome once the checking has one; none when a deadline generous for a loaded machine passed.
std::optional<TJobChecking::TOutcome> Outcome(TJobChecking& checking) {
  const auto deadline = std::chrono::steady_clock::now() + 60s;
  while (std::chrono::steady_clock::now() < deadline) {
    if (auto outcome = checking.TakeOutcome()) return outcome;
    std::this_thread::sleep_for(10ms);
  }
  return std::nullopt;
}

TFillChoices Goods(std::string text) {
  auto list = std::make_shared<TRecordList>();
  list->Columns = {"Название", "Цена"};
  list->Records = {{"Чай", "100"}, {"Кофе", "250"}};
  list->Lines = {2, 3};
  TFillChoices choices;
  choices.Text = std::move(text);
  choices.Records = list;
  choices.StartLabel = 3;
  return choices;
}

TEST(JobChecking, TheJobOrWhyThereIsNone) {
  const TLabelArticle& article = *FindArticle("KT5106");
  TJobChecking made(article, Goods("{Название}: {Цена} ₽"));
  const auto job = Outcome(made);
  ASSERT_TRUE(job);
  EXPECT_EQ(job->Error, "");
  ASSERT_TRUE(job->Job);
  EXPECT_EQ(job->Job->Summary, "2 записи × 1 копия = 2 этикетки, 1 лист, с этикетки № 3");
  EXPECT_EQ(job->Job->TextOf(1), "Кофе: 250 ₽");
  EXPECT_EQ(job->Job->Article, &article);
  EXPECT_FALSE(made.TakeOutcome()) << "taken once";

  TJobChecking refused(article, Goods("{Название} {Сорт}"));
  const auto error = Outcome(refused);
  ASSERT_TRUE(error);
  EXPECT_FALSE(error->Job);
  EXPECT_EQ(error->Error, "Поле {Сорт}: в данных нет столбца «Сорт»");
}

// A checking left behind, as by a dialog that went, ends on its own without harm.
TEST(JobChecking, ACheckingLeftBehindEndsOnItsOwn) {
  TFillChoices many = Goods("{Название}");
  auto list = std::make_shared<TRecordList>(*many.Records);
  for (int i = 0; i < 20000; ++i) list->Records.push_back({"Товар " + std::to_string(i), "1"});
  many.Records = list;
  { TJobChecking left(*FindArticle("KT5110"), many); }
  TJobChecking after(*FindArticle("KT5106"), Goods("{Цена}"));
  const auto outcome = Outcome(after);
  ASSERT_TRUE(outcome && outcome->Job);
  EXPECT_EQ(outcome->Job->TextOf(0), "100");
}

}  // namespace
