// Polled reaping of started children, and the texts for how they ended.
#include "platform/process/ChildReaper.h"

#include <sys/wait.h>

#include <cerrno>
#include <cstring>

bool TChildExit::Success() const { return WIFEXITED(Status) && WEXITSTATUS(Status) == 0; }

std::string TChildExit::FailureText() const {
  const std::string program = Program;
  // Reached only for a child that did not succeed; a stopped status also falls through to the
  // exit-code text below.
  if (WIFSIGNALED(Status)) {
    const int signal = WTERMSIG(Status);
    // Null for a number with no known abbreviation, which leaves only "сигнал 9" without
    // "(SIGKILL)".
    const char* name = sigabbrev_np(signal);
    return program + " аварийно завершился: сигнал " + std::to_string(signal) +
           (name ? " (SIG" + std::string(name) + ")" : std::string());
  }
  return program + " завершился с ошибкой: код возврата " + std::to_string(WEXITSTATUS(Status));
}

int TChildReaper::Start(const char* program, const std::function<int(pid_t&)>& start) {
  const std::lock_guard lock(FMutex);
  // Reserved before the child exists, so the only allocation that can throw happens before
  // anything needs adopting.
  FChildren.reserve(FChildren.size() + 1);
  pid_t pid = 0;
  const int error = start(pid);
  if (!error) FChildren.push_back({pid, program});  // within the reserved capacity: no throw
  return error;
}

std::vector<TChildExit> TChildReaper::Reap() {
  std::vector<TChildExit> ended;
  const std::lock_guard lock(FMutex);
  // Every child may have ended, so the pushes inside the predicate never reallocate.
  ended.reserve(FChildren.size());
  std::erase_if(FChildren, [&ended](const TChild& child) {
    int status = 0;
    pid_t result;
    // Retried only on EINTR; any other failure leaves a negative result.
    while ((result = waitpid(child.Pid, &status, WNOHANG)) < 0 && errno == EINTR) {
    }
    // Zero means still running, so the child stays for a later poll.
    if (result == 0) return false;
    if (result == child.Pid) ended.push_back({child.Program, child.Pid, status});
    return true;
  });
  return ended;
}

std::size_t TChildReaper::Outstanding() const {
  const std::lock_guard lock(FMutex);
  return FChildren.size();
}

// One reaper for the whole process, built on first use.
TChildReaper& StartedChildren() {
  static TChildReaper reaper;
  return reaper;
}
