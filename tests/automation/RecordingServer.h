// Test helper: a recording "Word.Application" in the class registry. It journals every lookup,
// invocation and release, and fails the members a test asks it to.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/automation/AutomationTypes.h"
#include "platform/automation/ClassRegistry.h"

struct TServerScript {
  struct TFailure {
    THResult Status = Automation::Ok;
    TExcepInfo Exception;
  };
  THResult CreateStatus = Automation::Ok;
  // Keyed by member name; a failing lookup is keyed "lookup:<name>".
  std::map<std::u16string, TFailure> Failures;
  std::vector<std::string> Journal;
};

// Registered under progId (default "Word.Application") while it lives. The application object
// knows "Visible" and "Documents"; "Documents" gives a collection that knows "Add".
class TRecordingServer {
 public:
  explicit TRecordingServer(const std::u16string& progId = u"Word.Application");
  TServerScript& Script() { return *FScript; }
  const std::vector<std::string>& Journal() const { return FScript->Journal; }

 private:
  std::shared_ptr<TServerScript> FScript;
  TServerRegistration FRegistration;
};
