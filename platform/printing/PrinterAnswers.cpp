/*
 * Runs printer questions on one detached thread and hands the results back to the asking thread.
 * Each ask pushes a TQuestion onto the shared queue under the mutex. Serve pops a question, drops
 * the lock while PrinterQuery() runs, then stores any margins in the shared map and appends a
 * TAnswer. Poll swaps out those answers, matches them to waiting asks by question id or by
 * printer, expires name asks whose deadline has passed, and runs every callback last.
 */
#include "platform/printing/PrinterAnswers.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <thread>

// Both the owner and the thread hold this through a shared_ptr, so it outlives a destroyed
// TPrinterAnswers while a question is still running.
struct TPrinterAnswers::TShared {
  struct TQuestion {
    std::uint64_t Id;
    bool DefaultName;  // else the printer's margins
    std::string Printer;
  };
  struct TAnswer {
    TQuestion Question;
    bool Answered = false;
    std::optional<std::string> DefaultName;
  };

  std::mutex Mutex;
  std::condition_variable Wake;
  std::deque<TQuestion> Questions;
  std::vector<TAnswer> Answers;
  // An absent printer is not known yet, while a present inner nullopt is a settled answer of no
  // margins.
  std::map<std::string, std::optional<TPrinterMargins>> Margins;
  // Starts at 1 because AskDefaultName uses 0 to mean that no waiting question was found.
  std::uint64_t NextId = 1;
  bool Stop = false;
};

namespace {

void Serve(const std::shared_ptr<TPrinterAnswers::TShared>& shared) {
  std::unique_lock lock(shared->Mutex);
  for (;;) {
    shared->Wake.wait(lock, [&] { return shared->Stop || !shared->Questions.empty(); });
    // Stop is checked before the queue, so questions left at destruction are never begun.
    if (shared->Stop) return;
    TPrinterAnswers::TShared::TAnswer answer{shared->Questions.front(), false, std::nullopt};
    shared->Questions.pop_front();
    // The lock is released while the printer is asked, so asks and Poll are not held up by a slow
    // server.
    lock.unlock();
    // Set only for a margins question that was answered, and the outer layer says whether to store
    // it.
    std::optional<std::optional<TPrinterMargins>> margins;
    try {
      if (answer.Question.DefaultName)
        answer.DefaultName = PrinterQuery().DefaultPrinterName();
      else
        margins = PrinterQuery().Margins(answer.Question.Printer);
      answer.Answered = true;
    } catch (const std::exception&) {
      // Not answered: asked again next time.
    }
    lock.lock();
    // A failed margins question stores nothing, so KnownMargins still reports it as unknown and a
    // later ask tries again.
    if (margins) shared->Margins[answer.Question.Printer] = *margins;
    shared->Answers.push_back(std::move(answer));
  }
}

// Removes the elements that `take` accepts, in order.
template <typename T, typename F>
void TakeIf(std::vector<T>& from, F take) {
  // The predicates below move callbacks out of the elements they accept, and remove_if drops
  // exactly those elements.
  from.erase(std::remove_if(from.begin(), from.end(), take), from.end());
}

}  // namespace

TPrinterAnswers::TPrinterAnswers(TClock clock) : FClock(std::move(clock)), FShared(std::make_shared<TShared>()) {
  // The thread is detached and holds its own copy of the shared state, so the destructor never
  // joins a thread stuck in a hanging call.
  std::thread([shared = FShared] { Serve(shared); }).detach();
}

TPrinterAnswers::~TPrinterAnswers() {
  const std::lock_guard lock(FShared->Mutex);
  FShared->Stop = true;
  // The queue is cleared so no pending question is begun after the owner is gone. A question
  // already running still finishes and writes into the shared state.
  FShared->Questions.clear();
  FShared->Wake.notify_all();
}

void TPrinterAnswers::AskDefaultName(std::chrono::milliseconds bound,
                                     std::function<void(const TDefaultName&)> answered) {
  std::uint64_t question = 0;
  {
    const std::lock_guard lock(FShared->Mutex);
    // A question not begun yet still gives a fresh answer: askers share it.
    for (const TShared::TQuestion& waiting : FShared->Questions)
      if (waiting.DefaultName) question = waiting.Id;
    // At most one default-name question waits at a time, because a new one is queued only when
    // none is found.
    if (question == 0) {
      question = FShared->NextId++;
      FShared->Questions.push_back({question, true, {}});
      FShared->Wake.notify_all();
    }
  }
  // The deadline comes from the injected clock; for example, a time of 5 s plus a bound of 2000 ms
  // gives 7 s, which Poll compares against.
  FNameAsks.push_back({question, FClock() + bound, std::move(answered)});
}

void TPrinterAnswers::AskMargins(const std::string& printer, std::function<void()> answered) {
  FMarginsAsks.push_back({printer, std::move(answered)});
  // The ask is recorded even when the margins are already known, so the next Poll runs its
  // callback. A printer already in flight on the thread gets no second question.
  if (KnownMargins(printer) || FMarginsAsked.count(printer)) return;
  const std::lock_guard lock(FShared->Mutex);
  const std::uint64_t question = FShared->NextId++;
  FShared->Questions.push_back({question, false, printer});
  FShared->Wake.notify_all();
  FMarginsAsked[printer] = question;
}

std::optional<std::optional<TPrinterMargins>> TPrinterAnswers::KnownMargins(const std::string& printer) const {
  const std::lock_guard lock(FShared->Mutex);
  const auto found = FShared->Margins.find(printer);
  if (found == FShared->Margins.end()) return std::nullopt;
  return found->second;
}

bool TPrinterAnswers::Waiting() const { return !FNameAsks.empty() || !FMarginsAsks.empty(); }

void TPrinterAnswers::Poll() {
  std::vector<TShared::TAnswer> answers;
  {
    const std::lock_guard lock(FShared->Mutex);
    // Swapping takes every answer at once and empties the shared list, which keeps the lock short.
    answers.swap(FShared->Answers);
  }
  std::vector<std::function<void()>> ready;
  for (const TShared::TAnswer& answer : answers) {
    const TShared::TQuestion& question = answer.Question;
    if (question.DefaultName) {
      // A failed question still answers its asks, with Known false.
      const TDefaultName name{answer.Answered, answer.DefaultName};
      TakeIf(FNameAsks, [&](TNameAsk& ask) {
        if (ask.Question != question.Id) return false;
        ready.push_back([name, answered = std::move(ask.Answered)] { answered(name); });
        return true;
      });
    } else {
      // The printer is no longer in flight, so a later AskMargins may ask again.
      FMarginsAsked.erase(question.Printer);
      // A failed margins question drops all its asks without running them, since no margins will
      // come for them.
      if (!answer.Answered)
        TakeIf(FMarginsAsks, [&](const TMarginsAsk& ask) { return ask.Printer == question.Printer; });
    }
  }
  // Runs after the answers are read, so this Poll hands over asks satisfied by its own answers as
  // well as asks for margins known beforehand.
  TakeIf(FMarginsAsks, [&](TMarginsAsk& ask) {
    if (!KnownMargins(ask.Printer)) return false;
    ready.push_back(std::move(ask.Answered));
    return true;
  });
  const auto now = FClock();
  // Name asks matched above are already gone, so only unanswered ones can expire, and a deadline
  // equal to now counts as passed.
  TakeIf(FNameAsks, [&](TNameAsk& ask) {
    if (ask.Deadline > now) return false;
    ready.push_back([answered = std::move(ask.Answered)] { answered(TDefaultName{}); });
    return true;
  });
  // The callbacks run only after every list is settled, because a callback may ask again or poll
  // in a nested loop and so change FNameAsks and FMarginsAsks.
  for (const auto& run : ready) run();
}
