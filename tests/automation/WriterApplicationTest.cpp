// "Word.Application" on Linux, with the fake office program first on PATH.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/automation/AutomationError.h"
#include "platform/automation/AutomationObject.h"
#include "platform/automation/ChildReaper.h"
#include "platform/automation/Utf16.h"
#include "tests/automation/FakeSoffice.h"

namespace {

std::string MakeTemplate(const std::string& directory, const std::string& name) {
  const std::string path = directory + "/" + name;
  std::ofstream(path) << "template";
  return path;
}

// Polls the reaper until pid is gone from the process table (at most 20 s).
bool ReapedAndGone(pid_t pid) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (std::filesystem::exists("/proc/" + std::to_string(pid))) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    StartedChildren().Reap();
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return true;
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
  const TVariant visible = word.Get(u"visible");
  EXPECT_EQ(visible.Type, Automation::VarBool);
  EXPECT_EQ(visible.BoolValue, Automation::VariantTrue);
}

TEST(WriterApplication, AddStartsTheOfficeDetachedWithTheTemplate) {
  TFakeSoffice office(/*hold=*/true);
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
  EXPECT_EQ(calls[0].Session, calls[0].Pid) << "not in a session of its own";

  office.ReleaseHeld();
  EXPECT_TRUE(ReapedAndGone(calls[0].Pid)) << "the ended program was not reaped";
  std::filesystem::remove_all(folder);
}

TEST(WriterApplication, AddRefusesATemplateItCannotRead) {
  TFakeSoffice office;
  const std::string folder = MakeTemporaryDirectory("writer-missing");
  const std::string unreadable = MakeTemplate(folder, "KT5102.dot");
  chmod(unreadable.c_str(), 0);
  const bool rootReadsAnything = std::ifstream(unreadable).good();
  TAutomationObject word = TAutomationObject::Create(u"Word.Application");
  TAutomationObject documents = TAutomationObject::FromVariant(word.Get(u"Documents"));

  EXPECT_EQ(AddFailure(documents, folder + "/KT5101.dot"), "Файл шаблона не найден: " + folder + "/KT5101.dot");
  EXPECT_EQ(AddFailure(documents, folder), "Файл шаблона не найден: " + folder);
  if (!rootReadsAnything) {
    EXPECT_EQ(AddFailure(documents, unreadable), "Нет доступа к файлу шаблона: " + unreadable);
  }
  EXPECT_TRUE(office.Calls().empty());
  std::filesystem::remove_all(folder);
}
