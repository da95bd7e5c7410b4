// The children this process starts and does not wait for: each one that has ended is collected
// by a poll that never blocks, so no thread waits per child and no zombie outlives the next poll.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

// How an adopted child ended.
struct TChildExit {
  const char* Program;  // the name the child was adopted under
  pid_t Pid;
  int Status;  // as waitpid reports it

  // Exited with status 0.
  bool Success() const;
  // What went wrong, in Russian, with the exit status or the signal.
  std::string FailureText() const;
};

class TChildReaper {
 public:
  // Runs start, which gives 0 and the started child's pid, or an errno value, and returns what
  // it gave. A started child is adopted by steps that cannot fail, so the start stays a success.
  // program must live as long as the process (a literal).
  int Start(const char* program, const std::function<int(pid_t&)>& start);
  // Collects every adopted child that has ended, without blocking. A child that someone else
  // has already collected is dropped without an exit.
  std::vector<TChildExit> Reap();
  std::size_t Outstanding() const;

 private:
  struct TChild {
    pid_t Pid;
    const char* Program;
  };

  mutable std::mutex FMutex;
  std::vector<TChild> FChildren;
};

// The reaper of the programs started detached.
TChildReaper& StartedChildren();
