// "Word.Application" on Linux, with the fake office program first on PATH.
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>

#include "platform/automation/AutomationError.h"
#include "platform/automation/AutomationObject.h"
#include "platform/process/ChildReaper.h"
#include "platform/text/Utf16.h"
#include "tests/automation/FakeSoffice.h"

namespace {

std::string MakeTemplate(const std::string& directory, const std::string& name) {
  const std::string path = directory + "/" + name;
  std::ofstream(path) << "template";
  return path;
}

// Polls the reaper until pid is gone from the process table (at most 20 s).
bool ReapedAndGone(pid_t pid) {
  // An ended child that has not been reaped still has its /proc entry, so the loop calls Reap
  // until the entry disappears.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (std::filesystem::exists("/proc/" + std::to_string(pid))) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    StartedChildren().Reap();
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return true;
}

// Runs look-up in a child process that, when this one is root, has dropped to "nobody", for
// whom permissions hold; returns the text look-up gave.
std::string WithoutPrivileges(const std::function<std::string()>& lookUp) {
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) return "no pipe";
  // Only the child drops privileges, so the test process keeps its own ids. The child sends its
  // text through the pipe and ends with _exit, so no test framework teardown runs in it.
  const pid_t child = fork();
  if (child == 0) {
    close(pipeEnds[0]);
    // Supplementary groups and the group are dropped before the user id, because after setuid the
    // process could no longer change them.
    const bool dropped = geteuid() != 0 || (setgroups(0, nullptr) == 0 && setgid(65534) == 0 && setuid(65534) == 0);
    const std::string text = dropped ? lookUp() : "could not drop privileges";
    const bool written = write(pipeEnds[1], text.data(), text.size()) == static_cast<ssize_t>(text.size());
    _exit(written ? 0 : 1);
  }
  // Closing the parent's write end lets read see end-of-file once the child exits.
  close(pipeEnds[1]);
  std::string text;
  char buffer[512];
  for (ssize_t n; (n = read(pipeEnds[0], buffer, sizeof buffer)) > 0;) text.append(buffer, n);
  close(pipeEnds[0]);
  waitpid(child, nullptr, 0);
  return text;
}

std::string AddFailure(TAutomationObject& documents, const std::string& path) {
  try {
    documents.CallMethod(u"Add", ToUtf16(path));
  } catch (const TAutomationException& error) {
    return error.what();
  }
  return "no failure";
}

}  // namespace

TEST(WriterApplication, NeedsSofficeOnPath) {
  const std::string empty = MakeTemporaryDirectory("no-office");
  // With PATH holding only an empty folder, no office program can be found, and Create reports
  // this as ServerExecFailure.
  TScopedEnvironment path("PATH", empty);
  try {
    TAutomationObject::Create(u"Word.Application");
    FAIL() << "created without soffice";
  } catch (const TAutomationSysError& error) {
    EXPECT_EQ(error.Code(), Automation::ServerExecFailure);
  }
  std::filesystem::remove(empty);
}

TEST(WriterApplication, VisibleCanBePutAndRead) {
  TFakeSoffice office;
  TAutomationObject word = TAutomationObject::Create(u"Word.Application");
  EXPECT_EQ(word.Get(u"Visible").BoolValue, Automation::VariantFalse);
  word.PutProperty(u"Visible", true);
  // The lower-case name is accepted, so member lookup on this object ignores case.
  const TVariant visible = word.Get(u"visible");
  EXPECT_EQ(visible.Type, Automation::VarBool);
  EXPECT_EQ(visible.BoolValue, Automation::VariantTrue);
}

TEST(WriterApplication, AddStartsTheOfficeDetachedWithTheTemplate) {
  // With hold, the started program waits for ReleaseHeld, which shows that Add returns without
  // waiting for it to end.
  TFakeSoffice office(/*hold=*/true);
  // The space in the folder name checks that the path reaches the program as one argument.
  const std::string folder = MakeTemporaryDirectory("writer add");
  const std::string path = MakeTemplate(folder, "KT5106.dot");
  {
    TAutomationObject word = TAutomationObject::Create(u"Word.Application");
    TAutomationObject documents = TAutomationObject::FromVariant(word.Get(u"Documents"));
    documents.CallMethod(u"Add", ToUtf16(path));
  }
  // Add has returned while the started program is still held.
  const auto calls = office.WaitForCalls(1);
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_FALSE(office.Finished(calls[0].Pid));
  EXPECT_EQ(calls[0].Argv, (std::vector<std::string>{"-n", path}));
  // A process whose session id equals its pid leads its own session.
  EXPECT_EQ(calls[0].Session, calls[0].Pid) << "not in a session of its own";

  office.ReleaseHeld();
  EXPECT_TRUE(ReapedAndGone(calls[0].Pid)) << "the ended program was not reaped";
  std::filesystem::remove_all(folder);
}

TEST(WriterApplication, AddRefusesATemplateItCannotRead) {
  TFakeSoffice office;
  const std::string folder = MakeTemporaryDirectory("writer-missing");
  // mkdtemp creates the folder with mode 0700; 0755 lets the unprivileged child reach the files
  // inside.
  chmod(folder.c_str(), 0755);
  const std::string unreadable = MakeTemplate(folder, "KT5102.dot");
  chmod(unreadable.c_str(), 0);
  TAutomationObject word = TAutomationObject::Create(u"Word.Application");
  TAutomationObject documents = TAutomationObject::FromVariant(word.Get(u"Documents"));

  // A missing file and a folder given as the template are both reported as not found.
  EXPECT_EQ(AddFailure(documents, folder + "/KT5101.dot"), "Файл шаблона не найден: " + folder + "/KT5101.dot");
  EXPECT_EQ(AddFailure(documents, folder), "Файл шаблона не найден: " + folder);
  // Root ignores file permissions, so the unreadable case only shows in the unprivileged child.
  EXPECT_EQ(WithoutPrivileges([&] { return AddFailure(documents, unreadable); }),
            "Нет доступа к файлу шаблона: " + unreadable);
  // None of the refused templates started the program.
  EXPECT_TRUE(office.Calls().empty());
  std::filesystem::remove_all(folder);
}

TEST(WriterApplication, AddNamesWhyTheTemplateCannotBeLookedUp) {
  TFakeSoffice office;
  const std::string folder = MakeTemporaryDirectory("writer-lookup");
  chmod(folder.c_str(), 0755);
  std::filesystem::create_directory(folder + "/locked");
  MakeTemplate(folder + "/locked", "KT5103.dot");
  chmod((folder + "/locked").c_str(), 0);
  // A relative symlink to its own name resolves to itself, so looking past it fails with a loop.
  std::filesystem::create_directory_symlink("loop", folder + "/loop");
  // A 300-character component is longer than common file systems allow for one name.
  const std::string tooLong = folder + "/" + std::string(300, 'a') + "/KT5104.dot";
  TAutomationObject word = TAutomationObject::Create(u"Word.Application");
  TAutomationObject documents = TAutomationObject::FromVariant(word.Get(u"Documents"));

  struct Case {
    std::string Path;
    std::string Text;
  };
  // A path that runs through a regular file is also reported as not found.
  for (const Case& c : {Case{folder + "/KT5101.dot", "Файл шаблона не найден: "},
                        Case{folder + "/KT5101.dot/KT5102.dot", "Файл шаблона не найден: "},
                        Case{tooLong, "Путь к файлу шаблона слишком длинный для системы: "},
                        Case{folder + "/loop/KT5105.dot", "Символические ссылки на пути к файлу шаблона образуют петлю: "}})
    EXPECT_EQ(AddFailure(documents, c.Path), c.Text + c.Path);

  const std::string locked = folder + "/locked/KT5103.dot";
  EXPECT_EQ(WithoutPrivileges([&] { return AddFailure(documents, locked); }),
            "Нет доступа к папке на пути к файлу шаблона: " + locked);
  EXPECT_TRUE(office.Calls().empty());
  // The locked folder is opened up again, or remove_all could not delete what is inside it.
  chmod((folder + "/locked").c_str(), 0755);
  std::filesystem::remove_all(folder);
}
