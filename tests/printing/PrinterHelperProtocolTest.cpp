// The lines between the Windows program and its printer helper: what the helper's query says
// comes back to the program unchanged, a failure stays a failure (not "no printer"), and a line
// that is not the answer to the question is not taken for one.
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/printing/PrinterHelperProtocol.h"

namespace {

// Answers from fixed values; throws the reason when it has one.
class TFixedQuery final : public TPrinterQuery {
 public:
  // Default and PrinterMargins are what the queries return when Failure is empty; AskedPrinter is
  // mutable so the const Margins can record which name reached it.
  std::optional<std::string> Default;
  std::optional<TPrinterMargins> PrinterMargins;
  std::string Failure;
  mutable std::string AskedPrinter;

  std::optional<std::string> DefaultPrinterName() const override {
    if (!Failure.empty()) throw std::runtime_error(Failure);
    return Default;
  }
  std::optional<TPrinterMargins> Margins(const std::string& printer) const override {
    if (!Failure.empty()) throw std::runtime_error(Failure);
    AskedPrinter = printer;
    return PrinterMargins;
  }
};

// Round trip: build the request, answer it from the query, parse the line back. Non-ASCII text,
// parentheses, spaces at both ends (so no trimming) and no default printer must all come back
// equal.
TEST(PrinterHelperProtocol, TheDefaultNameComesBackAsTheQueryGaveIt) {
  for (const std::optional<std::string>& name :
       {std::optional<std::string>("Office_Laser"), std::optional<std::string>("HP LaserJet (копия 2)"),
        std::optional<std::string>("  spaces at the ends  "), std::optional<std::string>()}) {
    TFixedQuery query;
    query.Default = name;
    EXPECT_EQ(DefaultNameFromAnswer(AnswerPrinterRequest(DefaultNameRequest(), query)), name)
        << name.value_or("(none)");
  }
}

TEST(PrinterHelperProtocol, MarginsComeBackExactlyForTheNamedPrinter) {
  TFixedQuery query;
  // 25.4 × 50 / 300 = 4.2333… never ends, and the last value differs from 6.35 only far past the
  // usual digits, so equality needs the line to carry full long double precision.
  query.PrinterMargins = TPrinterMargins{25.4L * 50 / 300, 4.94L, 0, 6.350000000000000000001L};
  const std::string printer = "Принтер на втором этаже";
  EXPECT_EQ(MarginsFromAnswer(AnswerPrinterRequest(MarginsRequest(printer), query)), query.PrinterMargins);
  EXPECT_EQ(query.AskedPrinter, printer);

  // No margins must come back as nullopt, not as zeros.
  query.PrinterMargins.reset();
  EXPECT_EQ(MarginsFromAnswer(AnswerPrinterRequest(MarginsRequest(printer), query)), std::nullopt);
}

// A reason holding a newline must still give one line, and parsing must rethrow it as
// runtime_error with the newline turned into a space.
TEST(PrinterHelperProtocol, AQueryThatFailedIsAFailureWithItsReasonOnOneLine) {
  TFixedQuery query;
  query.Failure = "GetDefaultPrinterW failed\nsecond line";
  const std::string answer = AnswerPrinterRequest(DefaultNameRequest(), query);
  EXPECT_EQ(answer.find('\n'), std::string::npos) << answer;
  try {
    DefaultNameFromAnswer(answer);
    ADD_FAILURE() << "a failure taken for an answer";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "GetDefaultPrinterW failed second line");
  }
  EXPECT_THROW(MarginsFromAnswer(AnswerPrinterRequest(MarginsRequest("Office_Laser"), query)), std::runtime_error);
}

// "status" is not a request the helpers build, so its answer must not parse as a name. Empty
// lines, the wrong keyword, a bare name, three or five numbers, a non-number and a comma decimal
// are all refused.
TEST(PrinterHelperProtocol, ALineThatDoesNotAnswerTheQuestionIsRefused) {
  TFixedQuery query;
  EXPECT_THROW(DefaultNameFromAnswer(AnswerPrinterRequest("status", query)), std::runtime_error);
  for (const char* answer : {"", "margins 1 2 3 4", "Office_Laser", "nonesuch"})
    EXPECT_THROW(DefaultNameFromAnswer(answer), std::runtime_error) << answer;
  for (const char* answer : {"", "name Office_Laser", "margins 1 2 3", "margins 1 2 3 4 5", "margins 1 2 x 4",
                             "margins 1,5 2 3 4"})
    EXPECT_THROW(MarginsFromAnswer(answer), std::runtime_error) << answer;
}

// A name holding LF or CR cannot fit on one line, so MarginsRequest refuses it with
// invalid_argument.
TEST(PrinterHelperProtocol, ANameALineCannotHoldIsNotAsked) {
  EXPECT_THROW(MarginsRequest("two\nlines"), std::invalid_argument);
  EXPECT_THROW(MarginsRequest("carriage\rreturn"), std::invalid_argument);
}

}  // namespace
