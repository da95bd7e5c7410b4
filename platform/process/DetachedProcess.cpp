// Programs started in a new session: with posix_spawn, the started child handed to the reaper; or
// twice removed, so that it belongs to init.
#include "platform/process/DetachedProcess.h"

#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>

#include "platform/process/ChildReaper.h"

extern char** environ;

namespace {

bool IsExecutableFile(const std::string& path) {
  struct stat info{};
  return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && access(path.c_str(), X_OK) == 0;
}

// PATH, or the system's default search path when PATH is unset.
std::string SearchPath() {
  if (const char* path = std::getenv("PATH")) return path;
  const std::size_t size = confstr(_CS_PATH, nullptr, 0);  // with the terminating null
  if (size <= 1) return "/bin:/usr/bin";
  std::string fallback(size, '\0');
  confstr(_CS_PATH, fallback.data(), fallback.size());
  fallback.resize(size - 1);
  return fallback;
}

std::vector<char*> ArgumentVector(const std::vector<std::string>& argv) {
  std::vector<char*> args;
  for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
  args.push_back(nullptr);
  return args;
}

}  // namespace

std::string FindOnPath(const std::string& name) {
  const std::string path = SearchPath();
  // An empty PATH searches nowhere, rather than the current directory: that is where the
  // templates live, and nothing there is meant to run.
  if (path.empty()) return {};
  std::size_t begin = 0;
  while (begin <= path.size()) {
    std::size_t end = path.find(':', begin);
    if (end == std::string::npos) end = path.size();
    // An empty entry means the current directory.
    const std::string directory = end == begin ? "." : path.substr(begin, end - begin);
    const std::string candidate = directory + "/" + name;
    if (IsExecutableFile(candidate)) return candidate;
    begin = end + 1;
  }
  return {};
}

int StartDetached(const char* name, const std::string& program, const std::vector<std::string>& argv) {
  std::vector<char*> args = ArgumentVector(argv);
  posix_spawnattr_t attributes;
  if (int error = posix_spawnattr_init(&attributes)) return error;
  sigset_t noSignals;
  sigemptyset(&noSignals);
  posix_spawnattr_setsigmask(&attributes, &noSignals);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGMASK);
  const int error = StartedChildren().Start(name, [&](pid_t& child) {
    return posix_spawn(&child, program.c_str(), nullptr, &attributes, args.data(), environ);
  });
  posix_spawnattr_destroy(&attributes);
  return error;
}

int StartOrphaned(const std::string& program, const std::vector<std::string>& argv) {
  std::vector<char*> args = ArgumentVector(argv);
  const pid_t middle = fork();
  if (middle < 0) return errno;
  if (middle == 0) {
    // Only calls that are safe between fork and exec from here on.
    setsid();
    const pid_t child = fork();
    if (child == 0) {
      execv(program.c_str(), args.data());
      _exit(127);
    }
    _exit(child < 0 ? 1 : 0);
  }
  int status = 0;
  while (waitpid(middle, &status, 0) < 0 && errno == EINTR) {
  }
  return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? 0 : EAGAIN;
}
