// The printing thread's questions against a fake printer that the test can hold, as a print server
// that accepts and never answers: the asker is never held, bounds pass on its clock, margins are
// asked once per printer, and what could not be asked is not taken for an answer.
#include <gtest/gtest.h>

#include <thread>

#include "platform/printing/PrinterAnswers.h"
#include "tests/printing/FakePrinterQuery.h"

namespace {

using namespace std::chrono_literals;
using TName = TPrinterAnswers::TDefaultName;

class PrinterAnswers : public testing::Test {
 protected:
  TFakePrinterQuery Printer{TDefaultPrinter{"Office_Laser", TPrinterMargins{4, 5, 6, 7}}};
  std::chrono::steady_clock::time_point Now{};
  TPrinterAnswers Answers{[this] { return Now; }};

  // Polls as the window's timer would until `done`; false when the deadline passed first.
  bool PollUntil(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + 20s;
    while (!done()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      std::this_thread::sleep_for(1ms);
      Answers.Poll();
    }
    return true;
  }
  bool QuestionsBegun(int count) {
    return PollUntil([&] { return Printer.Asked() >= count; });
  }
};

TEST_F(PrinterAnswers, TheNameAndTheMarginsComeBackInPollAndTheMarginsAreAskedOncePerPrinter) {
  std::optional<TName> name;
  Answers.AskDefaultName(5s, [&](const TName& answer) { name = answer; });
  EXPECT_TRUE(Answers.Waiting());
  ASSERT_TRUE(PollUntil([&] { return name.has_value(); }));
  EXPECT_TRUE(name->Known);
  EXPECT_EQ("Office_Laser", name->Name);
  EXPECT_FALSE(Answers.Waiting());

  EXPECT_FALSE(Answers.KnownMargins("Office_Laser"));
  int answered = 0;
  Answers.AskMargins("Office_Laser", [&] { ++answered; });
  Answers.AskMargins("Office_Laser", [&] { ++answered; });
  ASSERT_TRUE(PollUntil([&] { return answered == 2; }));
  EXPECT_EQ((std::optional<std::optional<TPrinterMargins>>(TPrinterMargins{4, 5, 6, 7})),
            Answers.KnownMargins("Office_Laser"));
  // Known: the callback runs without a question.
  const int asked = Printer.Asked();
  Answers.AskMargins("Office_Laser", [&] { ++answered; });
  Answers.Poll();
  EXPECT_EQ(3, answered);
  EXPECT_EQ(asked, Printer.Asked());

  // A printer that does not say its margins is known to say nothing.
  answered = 0;
  Answers.AskMargins("Other", [&] { ++answered; });
  ASSERT_TRUE(PollUntil([&] { return answered == 1; }));
  EXPECT_EQ(std::make_optional(std::optional<TPrinterMargins>()), Answers.KnownMargins("Other"));
}

TEST_F(PrinterAnswers, NoDefaultPrinterIsAnAnswerAndAFailedQuestionIsNot) {
  struct {
    std::optional<TDefaultPrinter> Printer;
    bool Failing;
    TName Expected;
  } cases[] = {
      {std::nullopt, false, TName{true, std::nullopt}},
      {TDefaultPrinter{"Office_Laser", std::nullopt}, true, TName{false, std::nullopt}},
  };
  for (const auto& c : cases) {
    Printer.Set(c.Printer);
    Printer.SetFailing(c.Failing);
    std::optional<TName> name;
    Answers.AskDefaultName(5s, [&](const TName& answer) { name = answer; });
    ASSERT_TRUE(PollUntil([&] { return name.has_value(); }));
    EXPECT_EQ(c.Expected.Known, name->Known);
    EXPECT_EQ(c.Expected.Name, name->Name);
  }

  // Margins that could not be asked are not known, and are asked again.
  bool answered = false;
  const int asked = Printer.Asked();
  Answers.AskMargins("Office_Laser", [&] { answered = true; });
  ASSERT_TRUE(PollUntil([&] { return !Answers.Waiting(); }));
  EXPECT_FALSE(answered);
  EXPECT_FALSE(Answers.KnownMargins("Office_Laser"));
  Printer.SetFailing(false);
  Answers.AskMargins("Office_Laser", [&] { answered = true; });
  ASSERT_TRUE(PollUntil([&] { return answered; }));
  EXPECT_EQ(asked + 2, Printer.Asked());
}

TEST_F(PrinterAnswers, AHeldPrinterHoldsNoAskerAndTheBoundEndsTheWait) {
  Printer.Hold();
  std::vector<TName> names;
  Answers.AskDefaultName(3s, [&](const TName& answer) { names.push_back(answer); });
  ASSERT_TRUE(QuestionsBegun(1));
  // Asked while the first question hangs: the answer must come from a question begun later.
  Answers.AskDefaultName(5s, [&](const TName& answer) { names.push_back(answer); });
  Answers.AskDefaultName(5s, [&](const TName& answer) { names.push_back(answer); });

  Now += 2999ms;
  Answers.Poll();
  EXPECT_TRUE(names.empty());
  Now += 1ms;
  Answers.Poll();
  ASSERT_EQ(1u, names.size());
  EXPECT_FALSE(names[0].Known);
  EXPECT_TRUE(Answers.Waiting());

  // The server answers at last: the first question's late answer goes to no one, the second
  // question answers both later asks.
  Printer.Set(TDefaultPrinter{"Changed", std::nullopt});
  Printer.Release();
  ASSERT_TRUE(PollUntil([&] { return names.size() == 3; }));
  for (std::size_t i = 1; i < names.size(); ++i) {
    EXPECT_TRUE(names[i].Known);
    EXPECT_EQ("Changed", names[i].Name);
  }
  EXPECT_EQ(2, Printer.Asked());
  EXPECT_FALSE(Answers.Waiting());
}

TEST_F(PrinterAnswers, AnAnswerMayAskAgainFromItsCallback) {
  std::vector<std::string> seen;
  Answers.AskDefaultName(5s, [&](const TName& answer) {
    seen.push_back(answer.Name.value_or("none"));
    Answers.AskMargins(*answer.Name, [&] { seen.push_back("margins"); });
  });
  ASSERT_TRUE(PollUntil([&] { return seen.size() == 2; }));
  EXPECT_EQ((std::vector<std::string>{"Office_Laser", "margins"}), seen);
}

}  // namespace
