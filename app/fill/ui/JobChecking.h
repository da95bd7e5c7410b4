// The fill's choices made into a job on a thread of its own: measuring every record's text for
// the «авто» size takes a moment on a long list, which the window does not wait for. The window
// polls; a dialog that goes neither waits for the checking nor hears of it.
#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "app/Catalogue.h"
#include "app/fill/FillJob.h"

class TJobChecking {
 public:
  struct TOutcome {
    std::shared_ptr<const TFillJob> Job;  // none on an error
    std::string Error;                    // why the choices make no job
  };

  // `article` is the catalogue's, which outlives every thread.
  TJobChecking(const TLabelArticle& article, TFillChoices choices);

  // The outcome, once, when the checking has ended; none while it runs.
  std::optional<TOutcome> TakeOutcome();

 private:
  struct TState {
    std::mutex Mutex;
    std::optional<TOutcome> Outcome;
  };
  std::shared_ptr<TState> FState;
};
