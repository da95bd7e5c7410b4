// The worker thread behind a backend's RunInBackground: one work at a time, each on a thread of
// its own that is never left running unseen. The backend hands the outcome to the window thread
// from `returned`, which runs on the worker once the work has returned.
#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

// How long a closed program waits for a work still running (a call into the word processor,
// which retries a busy one for a while) before it ends without it.
constexpr std::chrono::seconds BackgroundWorkCloseWait{30};

class TBackgroundThread {
 public:
  TBackgroundThread() = default;
  TBackgroundThread(const TBackgroundThread&) = delete;
  TBackgroundThread& operator=(const TBackgroundThread&) = delete;
  ~TBackgroundThread() { Finish(std::chrono::milliseconds(0)); }

  // Runs `work`, then `returned`, on a new thread. The caller starts no second work before the
  // first has returned. Neither may throw; `returned` must not wait (it posts).
  void Start(std::function<void()> work, std::function<void()> returned);
  // Waits at most `bound` for a running work to return and ends its thread. Work that outlives
  // the bound is left to the end of the process and its `returned` never runs; true when none
  // was left.
  bool Finish(std::chrono::milliseconds bound);

 private:
  // Shared with the thread, which may outlive this object once left.
  struct TState {
    std::mutex Mutex;
    std::condition_variable Returned;
    bool Running = false;
    bool Left = false;
  };

  std::thread FThread;
  std::shared_ptr<TState> FState;
};
