// What the program and its printer helper (Windows) say over the helper's standard input and
// output: one request line in, one answer line out, UTF-8, each ended by "\n".
//
//   default              -> "name <printer>" | "none" | "error <reason>"
//   margins <printer>    -> "margins <left> <top> <right> <bottom>" (millimetres) | "none" | "error <reason>"
//
// <printer> is the rest of the line, spaces included; a name with a line break cannot be asked.
// "error" is a question the system could not answer (the query threw), not "no printer".
#pragma once

#include <optional>
#include <string>

#include "platform/printing/PrinterQuery.h"

// The request lines, without their "\n". Throw std::invalid_argument for a name that a line
// cannot hold.
std::string DefaultNameRequest();
std::string MarginsRequest(const std::string& printer);

// The helper's side: the answer line to a request, without its "\n", from the query.
std::string AnswerPrinterRequest(const std::string& request, const TPrinterQuery& query);

// The program's side: what an answer line says, as TPrinterQuery gives it. Throw
// std::runtime_error for "error" and for a line that is not an answer to the question.
std::optional<std::string> DefaultNameFromAnswer(const std::string& answer);
std::optional<TPrinterMargins> MarginsFromAnswer(const std::string& answer);
