// Which file a program name runs: PATH's entries in order, the system's default path when PATH is
// unset, nothing at all when it is empty.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "platform/process/DetachedProcess.h"
#include "tests/automation/ScopedEnvironment.h"

namespace fs = std::filesystem;

TEST(FindOnPath, FollowsPathUnsetOrEmpty) {
  const fs::path folder = fs::temp_directory_path() / ("find-on-path-" + std::to_string(getpid()));
  fs::create_directories(folder);
  std::ofstream(folder / "tp-probe") << "#!/bin/sh\n";
  fs::permissions(folder / "tp-probe", fs::perms::owner_all);
  std::ofstream(folder / "tp-plain") << "text\n";
  const fs::path oldDirectory = fs::current_path();
  // The current directory holds a runnable tp-probe, so a search that strays there is seen.
  fs::current_path(folder);

  const struct {
    const char* Name;
    std::optional<std::string> Path;
    std::string Program;
    std::string Expected;
  } cases[] = {
      {"an entry that has it", "/nonexistent:" + folder.string(), "tp-probe", (folder / "tp-probe").string()},
      {"a file that is not executable", folder.string(), "tp-plain", ""},
      {"a folder is no program", fs::temp_directory_path().string(), folder.filename().string(), ""},
      {"an empty entry is the current directory", "/nonexistent:", "tp-probe", "./tp-probe"},
      {"unset: the system's default path", std::nullopt, "sh", "/bin/sh"},
      {"unset: not the current directory", std::nullopt, "tp-probe", ""},
      {"empty: nowhere", "", "tp-probe", ""},
      {"empty: not even the default path", "", "sh", ""},
  };
  for (const auto& c : cases) {
    const TScopedEnvironment path("PATH", c.Path);
    EXPECT_EQ(FindOnPath(c.Program), c.Expected) << c.Name;
  }
  fs::current_path(oldDirectory);
  fs::remove_all(folder);
}
