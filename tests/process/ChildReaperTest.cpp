// Started children are collected by polling: no thread per child, no zombie once they have
// ended and a poll has run, and each exit is reported as it happened.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <set>
#include <thread>

#include "platform/process/ChildReaper.h"
#include "platform/process/DetachedProcess.h"
#include "tests/automation/FakeSoffice.h"

namespace {

// Counts the entries of /proc/self/task, one per thread of this process, so a helper thread
// started for each child would raise the count.
std::size_t ThreadCount() {
  const auto tasks = std::filesystem::directory_iterator("/proc/self/task");
  return static_cast<std::size_t>(std::distance(begin(tasks), end(tasks)));
}

// A child that has ended but was not waited for keeps its /proc entry as a zombie, so a missing
// entry means it was collected.
bool Exists(pid_t pid) { return std::filesystem::exists("/proc/" + std::to_string(pid)); }

// Polls the reaper until every pid has been collected (at most 20 s); returns their exits.
std::vector<TChildExit> ReapAll(const std::set<pid_t>& pids) {
  std::vector<TChildExit> exits;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  // Exits that Reap gives for pids outside `pids` are dropped. The loop ends once each asked pid
  // has been seen or 20 s have passed, and it polls every 20 ms.
  while (exits.size() < pids.size() && std::chrono::steady_clock::now() < deadline) {
    for (const TChildExit& ended : StartedChildren().Reap())
      if (pids.count(ended.Pid)) exits.push_back(ended);
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return exits;
}

}  // namespace

// Held fake children stay running, so after fifty starts none may have ended and no thread may
// have been added. Releasing them must then give fifty successful, collected exits.
TEST(ChildReaper, FiftyHangingStartsMakeNoThreadsAndNoZombies) {
  TFakeSoffice office(/*hold=*/true);
  const std::size_t threadsBefore = ThreadCount();
  for (int i = 0; i < 50; ++i)
    ASSERT_EQ(StartDetached("Writer", TFakeSoffice::ProgramPath(), {"soffice"}), 0);
  const auto calls = office.WaitForCalls(50);
  ASSERT_EQ(calls.size(), 50u);
  EXPECT_EQ(ThreadCount(), threadsBefore);
  EXPECT_EQ(StartedChildren().Outstanding(), 50u);
  EXPECT_TRUE(StartedChildren().Reap().empty()) << "a held child was reported as ended";

  office.ReleaseHeld();
  std::set<pid_t> pids;
  for (const auto& call : calls) pids.insert(call.Pid);
  const std::vector<TChildExit> exits = ReapAll(pids);
  ASSERT_EQ(exits.size(), 50u);
  for (const TChildExit& ended : exits) {
    EXPECT_TRUE(ended.Success()) << ended.FailureText();
    EXPECT_FALSE(Exists(ended.Pid)) << ended.Pid << " is still a zombie";
  }
  // Every collected child has left the reaper's outstanding count.
  EXPECT_EQ(StartedChildren().Outstanding(), 0u);
}

// Each ending gets its own fake office, and the expected text is compared only for the failing
// endings.
TEST(ChildReaper, ReportsHowEachChildEnded) {
  struct Case {
    TFakeSoffice::TEnding Ending;
    bool Success;
    std::string Text;
  };
  for (const Case& c : {Case{TFakeSoffice::TEnding::Success, true, ""},
                        Case{TFakeSoffice::TEnding::ExitsWithOne, false, "Writer завершился с ошибкой: код возврата 1"},
                        Case{TFakeSoffice::TEnding::KillsItself, false, "Writer аварийно завершился: сигнал 9 (SIGKILL)"}}) {
    TFakeSoffice office(/*hold=*/false, c.Ending);
    ASSERT_EQ(StartDetached("Writer", TFakeSoffice::ProgramPath(), {"soffice"}), 0);
    const auto calls = office.WaitForCalls(1);
    ASSERT_EQ(calls.size(), 1u);
    const std::vector<TChildExit> exits = ReapAll({calls[0].Pid});
    ASSERT_EQ(exits.size(), 1u);
    EXPECT_EQ(exits[0].Success(), c.Success) << c.Text;
    if (!c.Success) {
      EXPECT_EQ(exits[0].FailureText(), c.Text);
    }
    EXPECT_FALSE(Exists(calls[0].Pid));
  }
}

// The test waits for the child itself with waitpid, which blocks until it ends. The reaper then
// has nothing to report, yet it must stop counting the child.
TEST(ChildReaper, AChildCollectedElsewhereIsDroppedQuietly) {
  TFakeSoffice office;
  ASSERT_EQ(StartDetached("Writer", TFakeSoffice::ProgramPath(), {"soffice"}), 0);
  const auto calls = office.WaitForCalls(1);
  ASSERT_EQ(calls.size(), 1u);
  ASSERT_EQ(waitpid(calls[0].Pid, nullptr, 0), calls[0].Pid);
  EXPECT_TRUE(StartedChildren().Reap().empty());
  EXPECT_EQ(StartedChildren().Outstanding(), 0u);
}

TEST(ChildReaper, AFailedStartAdoptsNothing) {
  // A program path that does not exist gives ENOENT, and no child is counted.
  EXPECT_EQ(StartDetached("Writer", "/nonexistent/soffice", {"soffice"}), ENOENT);
  EXPECT_EQ(StartedChildren().Outstanding(), 0u);
}
