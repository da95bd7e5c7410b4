// The in-process class registry that stands in for the system's on Linux: programmatic
// identifiers mapped to server factories. It starts with "Word.Application".
#pragma once

#include <functional>
#include <string>

#include "platform/automation/AutomationTypes.h"

using TServerFactory = std::function<THResult(TDispatchRef& object)>;

// Registers factory under progId for the lifetime of this object, then restores what was
// registered before (tests put recording servers here).
class TServerRegistration {
 public:
  TServerRegistration(std::u16string progId, TServerFactory factory);
  ~TServerRegistration();
  TServerRegistration(const TServerRegistration&) = delete;
  TServerRegistration& operator=(const TServerRegistration&) = delete;

 private:
  std::u16string FProgId;
  TServerFactory FPrevious;
};

// The factory registered under progId, or an empty one.
TServerFactory FindServer(const std::u16string& progId);
