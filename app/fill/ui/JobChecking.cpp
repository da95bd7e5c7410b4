/*
 * Makes the fill job on a detached thread that leaves the job or the error's text, under a mutex,
 * in a state shared with the object for a poll to take.
 */
#include "app/fill/ui/JobChecking.h"

#include <new>
#include <thread>

#include "app/fill/FillError.h"

TJobChecking::TJobChecking(const TLabelArticle& article, TFillChoices choices) : FState(std::make_shared<TState>()) {
  // The thread holds its own share of the state, so it can store its outcome after the object is
  // gone.
  std::thread([state = FState, &article, choices = std::move(choices)] {
    TOutcome outcome;
    try {
      outcome.Job = std::make_shared<const TFillJob>(MakeFillJob(article, choices));
    } catch (const TFillError& error) {
      outcome.Error = error.what();
    } catch (const std::bad_alloc&) {
      outcome.Error = "Не хватает памяти, чтобы заполнить столько этикеток.";
    }
    const std::lock_guard lock(state->Mutex);
    state->Outcome = std::move(outcome);
  }).detach();
}

std::optional<TJobChecking::TOutcome> TJobChecking::TakeOutcome() {
  const std::lock_guard lock(FState->Mutex);
  std::optional<TOutcome> outcome = std::move(FState->Outcome);
  // A moved-from optional still holds a value, so it is reset to give the outcome only once.
  FState->Outcome.reset();
  return outcome;
}
