#include "BackgroundThread.h"

void TBackgroundThread::Start(std::function<void()> work, std::function<void()> returned) {
  // The last thread has delivered its outcome, so it ends at once if it has not yet.
  if (FThread.joinable()) FThread.join();
  auto state = std::make_shared<TState>();
  state->Running = true;
  FThread = std::thread([state, work = std::move(work), returned = std::move(returned)] {
    work();
    {
      const std::lock_guard lock(state->Mutex);
      state->Running = false;
      // Under the lock: once Finish has given up on this work, nothing of the program is touched.
      if (!state->Left) returned();
    }
    state->Returned.notify_all();
  });
  FState = std::move(state);
}

bool TBackgroundThread::Finish(std::chrono::milliseconds bound) {
  if (!FThread.joinable()) return true;
  std::unique_lock lock(FState->Mutex);
  const bool ended = FState->Returned.wait_for(lock, bound, [this] { return !FState->Running; });
  if (!ended) FState->Left = true;
  lock.unlock();
  if (ended)
    FThread.join();
  else
    FThread.detach();
  return ended;
}
