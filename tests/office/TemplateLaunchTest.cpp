// The create-template sequence: the template path, the calls in order against a recording
// server, and end to end through the Linux server with the fake office program.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "app/FeatureHooks.h"
#include "app/ShippedTemplates.h"
#include "app/office/DocumentLaunch.h"
#include "app/printfit/CorrectionStore.h"
#include "app/printfit/LabelSheetRtf.h"
#include "app/printfit/PrintFitHooks.h"
#include "app/printfit/RunTimeDocuments.h"
#include "platform/automation/AutomationError.h"
#include "platform/folders/WorkingFolder.h"
#include "platform/text/Utf16.h"
#include "tests/automation/FakeSoffice.h"
#include "tests/automation/RecordingServer.h"

namespace {

// Every test runs with settings and cache folders of its own, never the user's.
class TPrivateUserFolders : public testing::Environment {
 public:
  // Makes a fresh temporary folder and points both XDG variables into it, overwriting any values
  // already set; as a global environment it runs once before the first test, and TearDown runs
  // once after the last, so corrections saved by one test stay visible to later ones.
  void SetUp() override {
    FFolder = MakeTemporaryDirectory("user");
    setenv("XDG_CONFIG_HOME", (FFolder + "/config").c_str(), 1);
    setenv("XDG_CACHE_HOME", (FFolder + "/cache").c_str(), 1);
  }
  void TearDown() override { std::filesystem::remove_all(FFolder); }

 private:
  std::string FFolder;
};
const testing::Environment* const PrivateUserFolders = testing::AddGlobalTestEnvironment(new TPrivateUserFolders);

// Reads XDG_CACHE_HOME at each call, so it follows a later change such as the one in the
// unwritable-cache test.
std::string CachedDocument(const std::string& name) {
  return std::string(std::getenv("XDG_CACHE_HOME")) + "/TavreloPrint/" + name;
}

// A missing or unreadable file gives an empty string, which then fails the comparison.
std::string FileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Works in a directory for a scope, then goes back.
class TScopedDirectory {
 public:
  // The old directory is taken before the change, so the destructor can return to it even when an
  // ASSERT leaves the scope early.
  explicit TScopedDirectory(const std::string& directory) : FOld(std::filesystem::current_path()) {
    std::filesystem::current_path(directory);
  }
  ~TScopedDirectory() { std::filesystem::current_path(FOld); }

 private:
  std::filesystem::path FOld;
};

// The journal a recording server keeps for one full launch: create the application, make it
// visible, fetch its Documents, call Add with the path, then release Documents before the
// Application. flags=4 with named -3 is the property-put form of an automation Invoke, flags=3 a
// get or method call, and flags=1 a method call.
const std::vector<std::string> FullSequence(const std::string& path) {
  return {
      "Create",
      "GetIDsOfNames Visible locale=0400",
      "Invoke Visible locale=0000 flags=4 args=[VT_BOOL -1] named=[-3] result=no",
      "GetIDsOfNames Documents locale=0400",
      "Invoke Documents locale=0000 flags=3 args=[] named=[] result=yes",
      "GetIDsOfNames Add locale=0400",
      "Invoke Add locale=0000 flags=1 args=[VT_BSTR " + path + "] named=[] result=no",
      "Release Documents",
      "Release Application",
  };
}

// The create button's launch with print-fit plugged in, as the window makes it once the press
// found the default printer.
bool LaunchWordTemplate(const std::string& code, const std::optional<std::string>& printer = std::nullopt) {
  // The path is built inside the lambda that LaunchDocument calls; the unwritable-cache test shows
  // this happens after Visible is set and before Documents is fetched.
  const TFeatureHooks hooks{std::make_shared<TCorrectedTemplates>(), std::make_shared<TStoredPrintLanding>()};
  return LaunchDocument([&] { return CreateDocumentPath(*FindArticle(code), hooks, printer); });
}

bool LaunchTestSheet(const std::string& code) {
  return LaunchDocument([&] { return PathToUtf16(TestSheetFile(*FindArticle(code))); });
}

// Uses the working directory at the moment of the call, so it must be called where the launch ran.
std::string ExpectedPath(const std::string& code) {
  return std::filesystem::current_path().string() + "/Shablons/" + code + ".dot";
}

}  // namespace

// Nothing is trimmed or normalised: a root folder or one with a trailing slash gives a doubled
// slash.
TEST(TemplatePath, PlainConcatenation) {
  EXPECT_EQ(TemplatePath(u"/home/user/Labels", "KT5106"), u"/home/user/Labels/Shablons/KT5106.dot");
  EXPECT_EQ(TemplatePath(u"/", "KT5101"), u"//Shablons/KT5101.dot");
  EXPECT_EQ(TemplatePath(u"/a/", "KT5101"), u"/a//Shablons/KT5101.dot");
}

TEST(TemplatePath, FollowsTheWorkingDirectory) {
  const std::string folder = MakeTemporaryDirectory("cwd");
  {
    TScopedDirectory inFolder(folder);
    EXPECT_EQ(ToUtf8(TemplatePath(CurrentDirectory(), "KT5103")), folder + "/Shablons/KT5103.dot");
  }
  std::filesystem::remove(folder);
}

// Two launches give two complete sequences back to back, so nothing from the first launch is kept
// and reused by the second.
TEST(TemplateLaunch, CallsInOrderAndReleasesEverything) {
  TRecordingServer server;
  ASSERT_TRUE(LaunchWordTemplate("KT5106"));
  ASSERT_TRUE(LaunchWordTemplate("KT5106"));
  std::vector<std::string> twice = FullSequence(ExpectedPath("KT5106"));
  const std::vector<std::string> once = twice;
  twice.insert(twice.end(), once.begin(), once.end());
  EXPECT_EQ(server.Journal(), twice);
}

// When creation fails, the launch returns false and nothing further is journaled, not even a
// release, since there is no object to release.
TEST(TemplateLaunch, CreationFailureIsReportedAndNothingElseHappens) {
  TRecordingServer server;
  server.Script().CreateStatus = Automation::ServerExecFailure;
  EXPECT_FALSE(LaunchWordTemplate("KT5106"));
  EXPECT_EQ(server.Journal(), std::vector<std::string>{"Create"});
}

// callsMade counts Create plus one name lookup and one Invoke per member: 3 for Visible, 5 for
// Documents, 7 for Add. A failing Add still releases Documents first, and every failure releases
// the Application and rethrows with the description, its trailing period and line break removed.
TEST(TemplateLaunch, LaterFailuresPropagateAfterReleasing) {
  struct Case {
    std::u16string member;
    std::size_t callsMade;  // journal lines of the sequence up to the failing Invoke
  };
  for (const Case& c : {Case{u"Visible", 3}, Case{u"Documents", 5}, Case{u"Add", 7}}) {
    TRecordingServer server;
    TServerScript::TFailure failure{Automation::ExceptionOccurred, {}};
    failure.Exception.Description = u"Сбой.\r\n";
    server.Script().Failures[c.member] = failure;
    try {
      LaunchWordTemplate("KT5110");
      ADD_FAILURE() << "no failure from " << ToUtf8(c.member);
    } catch (const TAutomationError& error) {
      EXPECT_STREQ(error.what(), "Сбой");
    }
    std::vector<std::string> expected = FullSequence(ExpectedPath("KT5110"));
    expected.resize(c.callsMade);
    if (c.member == u"Add") expected.push_back("Release Documents");
    expected.push_back("Release Application");
    EXPECT_EQ(server.Journal(), expected) << ToUtf8(c.member);
  }
}

// The folder name holds quotes, shell metacharacters, non-Latin letters and a byte that is not
// valid UTF-8; the office program must still receive exactly "-n" and the path as two arguments,
// and start in that folder.
TEST(TemplateLaunch, ReachesTheOfficeByteForByte) {
  TFakeSoffice office;
  const std::string folder = MakeTemporaryDirectory("Мои шаблоны 'q' \"d\" $HOME;`id`&|<>*?\\ \xFF");
  std::filesystem::create_directory(folder + "/Shablons");
  std::ofstream(folder + "/Shablons/KT5106.dot") << "template";
  {
    TScopedDirectory inFolder(folder);
    ASSERT_TRUE(LaunchWordTemplate("KT5106"));
  }
  const auto calls = office.WaitForCalls(1);
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].Argv, (std::vector<std::string>{"-n", folder + "/Shablons/KT5106.dot"}));
  EXPECT_EQ(calls[0].WorkingDirectory, folder);
  std::filesystem::remove_all(folder);
}

// A template absent from the working folder raises an error naming the full path, and no program
// is started.
TEST(TemplateLaunch, MissingTemplateStartsNothing) {
  TFakeSoffice office;
  const std::string folder = MakeTemporaryDirectory("no-templates");
  {
    TScopedDirectory inFolder(folder);
    try {
      LaunchWordTemplate("KT5120");
      ADD_FAILURE() << "a missing template was accepted";
    } catch (const TAutomationException& error) {
      EXPECT_EQ(error.what(), "Файл шаблона не найден: " + folder + "/Shablons/KT5120.dot");
    }
  }
  EXPECT_TRUE(office.Calls().empty());
  std::filesystem::remove_all(folder);
}

// With only an empty folder on PATH the program is not found, and the launch reports false rather
// than throwing.
TEST(TemplateLaunch, NoOfficeOnPathMeansItCannotStart) {
  const std::string empty = MakeTemporaryDirectory("no-office");
  TScopedEnvironment path("PATH", empty);
  EXPECT_FALSE(LaunchWordTemplate("KT5106"));
  std::filesystem::remove(empty);
}

// The folder is removed while it is the working directory; the error names it and no program
// starts. The guard then returns to the old directory, which still exists.
TEST(TemplateLaunch, ADeletedWorkingFolderIsNamed) {
  TFakeSoffice office;
  const std::string folder = MakeTemporaryDirectory("deleted-cwd");
  {
    TScopedDirectory inFolder(folder);
    std::filesystem::remove(folder);
    try {
      LaunchWordTemplate("KT5101");
      ADD_FAILURE() << "no failure in a deleted folder";
    } catch (const std::runtime_error& error) {
      EXPECT_STREQ(error.what(), ("Рабочая папка программы удалена: " + folder).c_str());
    }
  }
  EXPECT_TRUE(office.Calls().empty());
}

// Nesting up to 25 folders of 200 characters each gives a working path of about 5000 bytes.
TEST(TemplateLaunch, AWorkingFolderTooDeepForThePathIsNamed) {
  TFakeSoffice office;
  const std::string top = MakeTemporaryDirectory("deep-cwd");
  const std::filesystem::path old = std::filesystem::current_path();
  // Each step is relative, so the folders can be made and removed past the system's path limit.
  const std::string step(200, 'd');
  ASSERT_EQ(chdir(top.c_str()), 0);
  int depth = 0;
  for (; depth < 25; ++depth) {
    if (mkdir(step.c_str(), 0700) != 0 || chdir(step.c_str()) != 0) break;
  }
  // The expected path is built the same way the launch builds it, so the test checks the error's
  // wording around it.
  const std::string expected = ToUtf8(TemplatePath(CurrentDirectory(), "KT5101"));
  try {
    LaunchWordTemplate("KT5101");
    ADD_FAILURE() << "no failure for a path of " << expected.size() << " bytes";
  } catch (const TAutomationException& error) {
    EXPECT_EQ(error.what(), "Путь к файлу шаблона слишком длинный для системы: " + expected);
  }
  // Climbing back one level at a time removes each folder made; depth 0 afterwards shows all were
  // removed.
  for (; depth > 0; --depth) {
    if (chdir("..") != 0 || rmdir(step.c_str()) != 0) break;
  }
  EXPECT_EQ(depth, 0);
  std::filesystem::current_path(old);
  std::filesystem::remove(top);
  EXPECT_TRUE(office.Calls().empty());
}

// A printer with a non-zero saved correction gets a corrected RTF copy in the cache, named from
// its right and down offsets. No printer falls back to the "any printer" entry, and a zero
// correction or a printer never saved gets the shipped template path.
TEST(TemplateLaunch, ThePrintersCorrectionChoosesTheDocument) {
  const TLabelArticle& article = LabelCatalogue[5];  // KT5106
  SaveCorrection("Office_Laser", {15, -5});
  SaveCorrection("any printer", {-3, 2});
  SaveCorrection("Zeroed", {0, 0});
  const struct {
    std::optional<std::string> Printer;
    std::optional<TPrintCorrection> Moved;  // nullopt: the shipped template
  } cases[] = {
      {"Office_Laser", TPrintCorrection{15, -5}},
      {std::nullopt, TPrintCorrection{-3, 2}},
      {"Zeroed", std::nullopt},
      {"Never_set", std::nullopt},
  };
  for (const auto& c : cases) {
    TRecordingServer server;
    ASSERT_TRUE(LaunchWordTemplate("KT5106", c.Printer));
    const std::string path = c.Moved ? CachedDocument("KT5106-r" + std::to_string(c.Moved->RightTenthsMm) + "-d" +
                                                      std::to_string(c.Moved->DownTenthsMm) + ".rtf")
                                     : ExpectedPath("KT5106");
    EXPECT_EQ(server.Journal(), FullSequence(path)) << CorrectionPrinterKey(c.Printer);
    if (c.Moved) {
      EXPECT_EQ(FileBytes(path), CorrectedTemplateRtf(article, *c.Moved));
    }
  }
  // No ".new" file is left beside the corrected document after it is written.
  EXPECT_FALSE(std::filesystem::exists(CachedDocument("KT5106-r15-d-5.rtf.new")));
  // The settings folder lasts for the whole run, so the default entry is set back to zero for
  // later tests that launch with no printer.
  SaveCorrection("any printer", {0, 0});
}

// A test sheet is written to the cache and launched through the same nine-line sequence, twice
// over.
TEST(TemplateLaunch, TestSheetTakesTheSameSequence) {
  TRecordingServer server;
  ASSERT_TRUE(LaunchTestSheet("KT5120"));
  ASSERT_TRUE(LaunchTestSheet("KT5120"));
  std::vector<std::string> twice = FullSequence(CachedDocument("KT5120-test.rtf"));
  const std::vector<std::string> once = twice;
  twice.insert(twice.end(), once.begin(), once.end());
  EXPECT_EQ(server.Journal(), twice);
  EXPECT_EQ(FileBytes(CachedDocument("KT5120-test.rtf")), TestSheetRtf(LabelCatalogue[19]));
}

// XDG_CACHE_HOME names a regular file, so the cache folder cannot be made under it. The journal
// shows Create and Visible before the error, then only the Application's release, since Documents
// was never fetched.
TEST(TemplateLaunch, AnUnwritableCacheIsShownWithTheWordProcessorVisible) {
  const std::string blocker = MakeTemporaryDirectory("cache-blocker") + "/file";
  std::ofstream(blocker) << "not a folder";
  TScopedEnvironment cache("XDG_CACHE_HOME", blocker);
  TRecordingServer server;
  try {
    LaunchTestSheet("KT5101");
    ADD_FAILURE() << "a test sheet was written under a file";
  } catch (const std::runtime_error& error) {
    EXPECT_EQ(error.what(), "Не удалось записать документ " + blocker +
                                "/TavreloPrint/KT5101-test.rtf: в пути есть файл на месте папки");
  }
  // The path does not matter here, because only the first three lines are kept.
  std::vector<std::string> expected = FullSequence("");
  expected.resize(3);
  expected.push_back("Release Application");
  EXPECT_EQ(server.Journal(), expected);
  std::filesystem::remove_all(std::filesystem::path(blocker).parent_path());
}
