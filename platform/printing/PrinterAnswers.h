// Printer questions asked on a thread of our own: a print server that accepts and never answers
// holds that thread, never the one that asks. Margins are kept per printer for the run; the
// answers are handed over on the asking thread, when it calls Poll.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/printing/PrinterQuery.h"

class TPrinterAnswers {
 public:
  using TClock = std::function<std::chrono::steady_clock::time_point()>;

  // The default printer as far as it could be found out.
  struct TDefaultName {
    // False when the system could not be asked, or did not answer within the bound.
    bool Known = false;
    // With Known, the printer; nullopt: there is none.
    std::optional<std::string> Name;
  };

  // Asks through PrinterQuery(); `clock` measures the bounds.
  explicit TPrinterAnswers(TClock clock = std::chrono::steady_clock::now);
  // Does not wait for a question that hangs: its thread ends on its own once it returns.
  ~TPrinterAnswers();
  TPrinterAnswers(const TPrinterAnswers&) = delete;
  TPrinterAnswers& operator=(const TPrinterAnswers&) = delete;

  // Asks afresh which printer is the default; `answered` runs in a later Poll with what an asking
  // begun after this call found, or with Known false once `bound` has passed without it.
  void AskDefaultName(std::chrono::milliseconds bound, std::function<void(const TDefaultName&)> answered);
  // Asks for the printer's margins unless they are known; `answered` runs in a later Poll once
  // they are, and not at all when the system could not be asked.
  void AskMargins(const std::string& printer, std::function<void()> answered);
  // What is known of the printer's margins; the outer nullopt: nothing yet.
  std::optional<std::optional<TPrinterMargins>> KnownMargins(const std::string& printer) const;

  // Something asked is not handed over yet: Poll is due.
  bool Waiting() const;
  // Runs the callbacks of what has been answered and of bounds that have passed. They may ask
  // again, and run a nested event loop that polls.
  void Poll();

  struct TShared;  // between the asking thread and the printing thread

 private:
  struct TNameAsk {
    std::uint64_t Question;
    std::chrono::steady_clock::time_point Deadline;
    std::function<void(const TDefaultName&)> Answered;
  };
  struct TMarginsAsk {
    std::string Printer;
    std::function<void()> Answered;
  };

  TClock FClock;
  std::shared_ptr<TShared> FShared;
  std::vector<TNameAsk> FNameAsks;
  std::vector<TMarginsAsk> FMarginsAsks;
  // Margins asked of the printing thread and not yet answered.
  std::map<std::string, std::uint64_t> FMarginsAsked;
};
