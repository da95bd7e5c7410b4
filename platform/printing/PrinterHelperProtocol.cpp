/*
 * Defines the one-line text protocol between the program and the printer helper. A request is
 * "default", or "margins " followed by a printer. An answer is "name " followed by a printer,
 * "margins " followed by four numbers, "none", or "error " followed by a reason.
 * AnswerPrinterRequest builds an answer from a TPrinterQuery on the helper's side, and
 * DefaultNameFromAnswer and MarginsFromAnswer parse an answer on the program's side, throwing for
 * an error answer or a malformed line.
 */
#include "platform/printing/PrinterHelperProtocol.h"

#include <exception>
#include <limits>
#include <locale>
#include <sstream>
#include <stdexcept>

namespace {

constexpr std::string_view DefaultWord = "default", MarginsWord = "margins ", NameWord = "name ", NoneWord = "none",
                           ErrorWord = "error ";

bool StartsWith(const std::string& line, std::string_view word) { return line.compare(0, word.size(), word) == 0; }

// A line holds no line break: a reason is folded onto one.
std::string OneLine(std::string text) {
  for (char& c : text)
    if (c == '\n' || c == '\r') c = ' ';
  return text;
}

std::string MarginsLine(const TPrinterMargins& margins) {
  std::ostringstream line;
  // The classic locale writes '.' as the decimal point with no digit grouping, so
  // MarginsFromAnswer, which also reads in the classic locale, can parse the line whatever the
  // user's locale is.
  line.imbue(std::locale::classic());
  // Writing max_digits10 digits lets each long double be read back as the same value.
  line.precision(std::numeric_limits<long double>::max_digits10);
  line << MarginsWord << margins.Left << ' ' << margins.Top << ' ' << margins.Right << ' ' << margins.Bottom;
  return line.str();
}

// The reason an "error" answer gives, or the line itself when it is no answer at all.
[[noreturn]] void Unanswered(const std::string& answer) {
  if (StartsWith(answer, ErrorWord)) throw std::runtime_error(answer.substr(ErrorWord.size()));
  throw std::runtime_error("the printer helper answered \"" + answer + "\"");
}

}  // namespace

std::string DefaultNameRequest() { return std::string(DefaultWord); }

std::string MarginsRequest(const std::string& printer) {
  // A line break in the name would end the request line early, and the rest would be read as a
  // second request.
  if (printer.find_first_of("\r\n") != std::string::npos)
    throw std::invalid_argument("a printer name with a line break");
  return std::string(MarginsWord) + printer;
}

std::string AnswerPrinterRequest(const std::string& request, const TPrinterQuery& query) {
  try {
    if (request == DefaultWord) {
      const std::optional<std::string> name = query.DefaultPrinterName();
      return name ? std::string(NameWord) + OneLine(*name) : std::string(NoneWord);
    }
    if (StartsWith(request, MarginsWord)) {
      // The whole rest of the line is the printer, spaces included.
      const std::optional<TPrinterMargins> margins = query.Margins(request.substr(MarginsWord.size()));
      return margins ? MarginsLine(*margins) : std::string(NoneWord);
    }
    return std::string(ErrorWord) + "not a question: " + OneLine(request);
  } catch (const std::exception& e) {
    // Any exception from the query becomes an error line, so each request gets exactly one answer
    // line.
    return std::string(ErrorWord) + OneLine(e.what());
  }
}

std::optional<std::string> DefaultNameFromAnswer(const std::string& answer) {
  if (answer == NoneWord) return std::nullopt;
  if (!StartsWith(answer, NameWord)) Unanswered(answer);
  return answer.substr(NameWord.size());
}

std::optional<TPrinterMargins> MarginsFromAnswer(const std::string& answer) {
  if (answer == NoneWord) return std::nullopt;
  if (!StartsWith(answer, MarginsWord)) Unanswered(answer);
  std::istringstream line(answer.substr(MarginsWord.size()));
  line.imbue(std::locale::classic());
  TPrinterMargins margins;
  line >> margins.Left >> margins.Top >> margins.Right >> margins.Bottom;
  // Fails when a number is missing or unreadable, or when anything other than whitespace follows
  // the fourth number, as in "margins 5 5 5" or "margins 5 5 5 5 x".
  if (!line || !(line >> std::ws).eof()) Unanswered(answer);
  return margins;
}
