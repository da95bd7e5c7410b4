// Test helper: the recording fake office program first on PATH, and what its starts recorded.
#pragma once

#include <sys/types.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/automation/ScopedEnvironment.h"

class TFakeSoffice {
 public:
  struct TCall {
    std::vector<std::string> Argv;  // without argv[0]
    std::string WorkingDirectory;
    pid_t Pid = 0;
    pid_t Session = 0;
  };

  // How each start ends once it has recorded itself (and been released, with hold).
  enum class TEnding { Success, ExitsWithOne, KillsItself };

  // Creates a fresh record folder and puts the fake first on PATH until destroyed. With hold,
  // every start waits until ReleaseHeld().
  explicit TFakeSoffice(bool hold = false, TEnding ending = TEnding::Success);
  ~TFakeSoffice();

  // The starts recorded so far, in no particular order.
  std::vector<TCall> Calls() const;
  // Waits (at most 20 s) until count starts have been recorded, then returns them.
  std::vector<TCall> WaitForCalls(std::size_t count) const;
  void ReleaseHeld() const;
  // Whether the start with this pid has run to its end.
  bool Finished(pid_t pid) const;

  static std::string ProgramPath();

 private:
  std::string FRecord;
  std::unique_ptr<TScopedEnvironment> FPath, FRecordVariable, FHold, FEnding;
};

// A fresh empty folder under the temporary directory; name may hold any bytes but "/".
std::string MakeTemporaryDirectory(const std::string& name);
