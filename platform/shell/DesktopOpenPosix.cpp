// xdg-open, started twice removed: the middle child exits at once and is collected here, so the
// opener belongs to init and never stays a zombie of ours. An argument vector, never a shell.
#include "DesktopOpen.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

#include "platform/process/DetachedProcess.h"

bool DesktopOpen(const std::string& address) {
  const std::string opener = FindOnPath("xdg-open");
  if (opener.empty()) return false;
  const pid_t middle = fork();
  if (middle < 0) return false;
  if (middle == 0) {
    // Only calls that are safe between fork and exec from here on.
    setsid();
    if (fork() == 0) {
      char* const argv[] = {const_cast<char*>("xdg-open"), const_cast<char*>(address.c_str()), nullptr};
      execv(opener.c_str(), argv);
      _exit(127);
    }
    _exit(0);
  }
  int status = 0;
  while (waitpid(middle, &status, 0) < 0 && errno == EINTR) {
  }
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}
