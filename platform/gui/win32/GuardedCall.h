// The body of a window procedure or a system callback under the application's guard: an exception
// leaving it is shown in the stop box and the message counts as handled with `fallback`, so that
// no exception ever unwinds through the system's code.
#pragma once

#include <utility>

#include "platform/gui/Application.h"

template <class TBody>
auto GuardedCall(TBody&& body, decltype(body()) fallback) -> decltype(body()) {
  auto result = fallback;
  Application().Guard([&] { result = std::forward<TBody>(body)(); });
  return result;
}
