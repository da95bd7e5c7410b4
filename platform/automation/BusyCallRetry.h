// While one lives, a call from this thread that the other program turns away as busy ("call
// again later", as a word processor does while it starts or shows a box) is tried again for a
// bounded time instead of failing at once. On Windows a message filter in the thread's apartment
// tells COM so; a call that still comes back rejected (a COM that hands the rejection to the
// caller) is retried by the dispatch within the same bound. Linux objects live in-process and
// are never busy.
#pragma once

#include <chrono>

class TBusyCallRetry {
 public:
  // How long a rejected call is tried again, and how long between tries.
  static constexpr std::chrono::milliseconds Bound{20000};
  static constexpr std::chrono::milliseconds Interval{100};

  TBusyCallRetry();
  ~TBusyCallRetry();
  TBusyCallRetry(const TBusyCallRetry&) = delete;
  TBusyCallRetry& operator=(const TBusyCallRetry&) = delete;

  // Whether one lives on this thread.
  static bool Active();

 private:
  void* FPrevious = nullptr;
  bool FRegistered = false;
};
