// xdg-open, started so that it belongs to init and never stays a zombie of ours. An argument
// vector, never a shell.
#include "DesktopOpen.h"

#include "platform/process/DetachedProcess.h"

bool DesktopOpen(const std::string& address) {
  const std::string opener = FindOnPath("xdg-open");
  return !opener.empty() && StartOrphaned(opener, {"xdg-open", address}) == 0;
}
