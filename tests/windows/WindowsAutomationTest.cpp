// The automation client and the template launch over real COM, against recording servers that
// are in-process, a local server in this process, and a local server process started by COM.
#include <gtest/gtest.h>
#include <windows.h>
#include <shellapi.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "app/ShippedTemplates.h"
#include "app/office/DocumentLaunch.h"
#include "platform/automation/AutomationError.h"
#include "platform/automation/AutomationObject.h"
#include "platform/automation/BusyCallRetry.h"
#include "platform/automation/ComApartment.h"
#include "platform/text/Utf16.h"
#include "tests/windows/ClassKeys.h"
#include "tests/windows/ComRecorder.h"

namespace {

// The create button's launch of the shipped template.
bool LaunchWordTemplate(const std::string& code) {
  // The path is passed as a callable, so LaunchDocument decides when ShippedTemplatePath runs. The
  // tests switch the current folder before calling, and they build the expected paths from that
  // same folder.
  return LaunchDocument([&] { return ShippedTemplatePath(code); });
}

// The recorder served from inside this process, and the one served by a separate process.
const CLSID RecorderClassId = {0x6a1e5c2b, 0x3f4d, 0x4e8a, {0x9b, 0x7c, 0x1d, 0x2e, 0x3f, 0x4a, 0x5b, 0x6c}};
const CLSID RecorderProcessClassId = {0x6a1e5c2b, 0x3f4d, 0x4e8a, {0x9b, 0x7c, 0x1d, 0x2e, 0x3f, 0x4a, 0x5b, 0x6d}};
// ServerCommand writes these words and main reads them back, so that a copy of this program
// started by COM serves calls instead of running the tests.
const wchar_t* const ServerSwitch = L"--recorder-server";
const wchar_t* const FailAddSwitch = L"--fail-add";
// The tests expect the client to trim the trailing period, CRLF and blank from this description,
// so the failure shows only "Файл не найден".
const wchar_t* const NotFound = L"Файл не найден.\r\n ";

std::wstring TemporaryPath(const std::wstring& name) {
  wchar_t folder[MAX_PATH];
  GetTempPathW(MAX_PATH, folder);
  return folder + name;
}

std::wstring FreshJournal() {
  static int counter = 0;
  // The process id and a counter shared across calls give each journal its own name, e.g.
  // recorder-1234-1.log and then recorder-1234-2.log. Deleting any leftover file makes every
  // journal start empty.
  const std::wstring path = TemporaryPath(L"recorder-" + std::to_wstring(GetCurrentProcessId()) + L"-" +
                                          std::to_wstring(++counter) + L".log");
  DeleteFileW(path.c_str());
  return path;
}

std::string Locale() {
  char buffer[16];
  // Formats the thread locale as at least four lowercase hex digits, the form the expected lookup
  // lines compare against; 0x409 gives 0409.
  std::snprintf(buffer, sizeof buffer, "%04lx", static_cast<unsigned long>(GetThreadLocale()));
  return buffer;
}

// The journal of one press of the button. Every call takes its result, and the document that Add
// gives is released at once.
std::vector<std::string> Sequence(const std::string& path) {
  // GetIDsOfNames is expected with one name and the thread's locale, while every Invoke carries
  // locale 0. Visible is put as VARIANT_TRUE (-1) with DISPID_PROPERTYPUT (-3) as its one named
  // argument. The three releases come in the reverse order of creation.
  const std::string lookup = " count=1 locale=" + Locale();
  return {
      "Create",
      "GetIDsOfNames Visible" + lookup,
      "Invoke Visible locale=0000 flags=4 args=[VT_BOOL -1] named=[-3] result=yes",
      "GetIDsOfNames Documents" + lookup,
      "Invoke Documents locale=0000 flags=3 args=[] named=[] result=yes",
      "GetIDsOfNames Add" + lookup,
      "Invoke Add locale=0000 flags=1 args=[VT_BSTR " + path + "] named=[] result=yes",
      "Release Document",
      "Release Documents",
      "Release Application",
  };
}

// Works in a folder whose name holds Cyrillic letters and blanks.
class TCyrillicDirectory {
 public:
  TCyrillicDirectory() {
    // The old folder is saved first so the destructor can return to it. CreateDirectoryW fails
    // when the folder is left from an earlier run, but the switch still happens.
    GetCurrentDirectoryW(MAX_PATH, FOld);
    const std::wstring folder = TemporaryPath(L"Шаблоны этикеток");
    CreateDirectoryW(folder.c_str(), nullptr);
    SetCurrentDirectoryW(folder.c_str());
  }
  ~TCyrillicDirectory() { SetCurrentDirectoryW(FOld); }
  std::string TemplateOf(const std::wstring& code) const {
    wchar_t current[MAX_PATH];
    GetCurrentDirectoryW(MAX_PATH, current);
    // Builds the path the launch is expected to pass to Add, converted to UTF-8 to match the
    // journal's text: the current folder, then Shablons, then the code plus .dot. Code KT5106
    // gives ...\Шаблоны этикеток\Shablons\KT5106.dot.
    return ToUtf8(std::wstring(current) + L"\\Shablons\\" + code + L".dot");
  }

 private:
  wchar_t FOld[MAX_PATH];
};

// A recorder class object registered in this process for a scope.
class TRegisteredRecorder {
 public:
  // Registers one class object for RecorderClassId in the given context. Both Tavrelo.Recorder and
  // Word.Application are keyed to that class for this object's lifetime, so the launch and direct
  // Create calls both reach the recorder.
  TRegisteredRecorder(DWORD context, const TRecorderBehaviour& behaviour = {})
      : FJournal(FreshJournal()),
        FProgId(L"Tavrelo.Recorder", RecorderClassId),
        FWord(L"Word.Application", RecorderClassId) {
    IClassFactory* factory = NewRecorderFactory(FJournal, behaviour);
    FStatus = CoRegisterClassObject(RecorderClassId, factory, context, REGCLS_MULTIPLEUSE, &FCookie);
    // On success CoRegisterClassObject holds its own reference, which keeps the factory alive
    // until the class is revoked.
    factory->Release();
  }
  ~TRegisteredRecorder() {
    // FCookie only means something after a successful registration, so nothing is revoked
    // otherwise.
    if (SUCCEEDED(FStatus)) CoRevokeClassObject(FCookie);
  }
  HRESULT Status() const { return FStatus; }
  std::vector<std::string> Journal() const { return ReadJournal(FJournal); }

 private:
  std::wstring FJournal;
  TClassKeys FProgId, FWord;
  DWORD FCookie = 0;
  HRESULT FStatus = E_FAIL;
};

std::wstring ServerCommand(const std::wstring& journal, bool failAdd) {
  wchar_t program[MAX_PATH];
  GetModuleFileNameW(nullptr, program, MAX_PATH);
  // Puts the executable path in quotes so a path with blanks stays one argument, and likewise the
  // journal. The switch, the journal and the optional --fail-add land at the positions main reads
  // back as arguments 1, 2 and 3.
  return L"\"" + std::wstring(program) + L"\" " + ServerSwitch + L" \"" + journal + L"\"" +
         (failAdd ? std::wstring(L" ") + FailAddSwitch : L"");
}

// Waits (at most 20 s) until the other process has journalled the release of the application.
std::vector<std::string> WaitForRelease(const std::wstring& journal) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  std::vector<std::string> lines = ReadJournal(journal);
  // The other process writes its journal on its own schedule, so the journal is re-read every 20
  // ms until its last line is the application's release. At the deadline, whatever was read is
  // returned, so the comparison fails instead of hanging.
  while ((lines.empty() || lines.back() != "Release Application") && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    lines = ReadJournal(journal);
  }
  return lines;
}

std::string FailureText(const std::function<void()>& call) {
  try {
    // Only TAutomationError is caught and turned into its message; any other exception leaves the
    // call. A normal return gives the marker "no failure", which the tests compare against.
    call();
  } catch (const TAutomationError& error) {
    return error.what();
  }
  return "no failure";
}

int RunRecorderServer(const std::wstring& journal, bool failAdd) {
  CoInitializeEx(nullptr, COINIT_MULTITHREADED);
  TRecorderBehaviour behaviour;
  // With failAdd, Add raises an exception whose description is NotFound; the other members behave
  // normally.
  if (failAdd) behaviour = {TRecorderBehaviour::TFailure::Exception, L"Add", static_cast<HRESULT>(0x800A1436), NotFound};
  IClassFactory* factory = NewRecorderFactory(journal, behaviour);
  DWORD cookie = 0;
  const HRESULT status = CoRegisterClassObject(RecorderProcessClassId, factory, CLSCTX_LOCAL_SERVER, REGCLS_MULTIPLEUSE, &cookie);
  if (SUCCEEDED(status)) {
    // The class stays registered until the event from RecorderObjectsGoneEvent is signalled or 60
    // s pass, then it is revoked. The exit code is 0 only if registration succeeded.
    WaitForSingleObject(RecorderObjectsGoneEvent(), 60000);
    CoRevokeClassObject(cookie);
  }
  factory->Release();
  CoUninitialize();
  return SUCCEEDED(status) ? 0 : 1;
}

}  // namespace

TEST(WindowsAutomation, InProcessServerSeesTheExactCalls) {
  TRegisteredRecorder recorder(CLSCTX_INPROC_SERVER);
  ASSERT_HRESULT_SUCCEEDED(recorder.Status());
  TCyrillicDirectory directory;
  ASSERT_TRUE(LaunchWordTemplate("KT5106"));
  // The whole journal must match, including the Cyrillic template path as the BSTR argument of
  // Add.
  EXPECT_EQ(recorder.Journal(), Sequence(directory.TemplateOf(L"KT5106")));
}

TEST(WindowsAutomation, LocalServerInThisProcessSeesTheExactCalls) {
  // The same journal is required when the class is registered for the local-server context
  // instead.
  TRegisteredRecorder recorder(CLSCTX_LOCAL_SERVER);
  ASSERT_HRESULT_SUCCEEDED(recorder.Status());
  TCyrillicDirectory directory;
  ASSERT_TRUE(LaunchWordTemplate("KT5107"));
  EXPECT_EQ(recorder.Journal(), Sequence(directory.TemplateOf(L"KT5107")));
}

TEST(WindowsAutomation, LocalServerProcessSeesTheExactCalls) {
  const std::wstring journal = FreshJournal();
  // The keys give ServerCommand as the class's server command, so COM starts this executable with
  // the server switch. That process keeps its own journal, which has to be waited for because it
  // is written after the client releases.
  TClassKeys word(L"Word.Application", RecorderProcessClassId, ServerCommand(journal, false));
  TCyrillicDirectory directory;
  ASSERT_TRUE(LaunchWordTemplate("KT5108"));
  EXPECT_EQ(WaitForRelease(journal), Sequence(directory.TemplateOf(L"KT5108")));
}

TEST(WindowsAutomation, LocalServerProcessExceptionIsShownTrimmed) {
  const std::wstring journal = FreshJournal();
  TClassKeys word(L"Word.Application", RecorderProcessClassId, ServerCommand(journal, true));
  // The failing Add surfaces as a TAutomationError carrying the trimmed description; the launch's
  // own return value is not checked here.
  EXPECT_EQ(FailureText([] { LaunchWordTemplate("KT5109"); }), "Файл не найден");
  // The server still journals the release of the application after the failure.
  EXPECT_EQ(WaitForRelease(journal).back(), "Release Application");
}

// A word processor that is still starting turns its first calls away as busy: with the retry in
// place they are made again and the document comes; without it the first refusal is the failure.
TEST(WindowsAutomation, CallsTurnedAwayAsBusyAreMadeAgain) {
  struct Case {
    const char* what;
    DWORD context;
    bool retry;
  };
  const Case cases[] = {
      {"in process, retried", CLSCTX_INPROC_SERVER, true},
      {"local server, retried", CLSCTX_LOCAL_SERVER, true},
      {"local server, not retried", CLSCTX_LOCAL_SERVER, false},
  };
  for (const Case& c : cases) {
    TRecorderBehaviour behaviour;
    // Each case gets a fresh recorder that turns its first three calls away as busy. The first
    // call after Create is the Visible lookup, so the refusals are journalled from index 1.
    behaviour.RejectFirst = 3;
    TRegisteredRecorder recorder(c.context, behaviour);
    ASSERT_HRESULT_SUCCEEDED(recorder.Status()) << c.what;
    TCyrillicDirectory directory;
    std::optional<TBusyCallRetry> retry;
    if (c.retry) retry.emplace();
    const std::string outcome = FailureText([] { EXPECT_TRUE(LaunchWordTemplate("KT5110")); });
    // The retry object exists only around the launch, and it is reset before the journal is read,
    // so no case carries it into the next.
    retry.reset();
    std::vector<std::string> journal = recorder.Journal();
    const std::string lookup = " count=1 locale=" + Locale();
    if (c.retry) {
      EXPECT_EQ("no failure", outcome) << c.what;
      std::vector<std::string> expected = Sequence(directory.TemplateOf(L"KT5110"));
      // Worked: Create, three "Rejected GetIDsOfNames Visible" lines, then the rest of the
      // ten-line sequence, thirteen lines in all.
      expected.insert(expected.begin() + 1, 3, "Rejected GetIDsOfNames Visible");
      EXPECT_EQ(expected, journal) << c.what;
    } else {
      EXPECT_NE("no failure", outcome) << c.what;
      // Guards the index below. Without the retry the launch fails on the first refusal, so no
      // accepted Visible lookup may appear.
      ASSERT_GE(journal.size(), 2u) << c.what;
      EXPECT_EQ("Rejected GetIDsOfNames Visible", journal[1]) << c.what;
      EXPECT_EQ(0, std::count(journal.begin(), journal.end(), "GetIDsOfNames Visible" + lookup)) << c.what;
    }
  }
}

TEST(WindowsAutomation, UnregisteredIdentifierCannotBeCreated) {
  // No recorder is registered at this point, so the launch reports false and a direct Create of an
  // unknown identifier throws TAutomationSysError.
  EXPECT_FALSE(LaunchWordTemplate("KT5106"));
  EXPECT_THROW(TAutomationObject::Create(u"Tavrelo.Nobody"), TAutomationSysError);
}

TEST(WindowsAutomation, FailureTexts) {
  using TFailure = TRecorderBehaviour::TFailure;
  struct Case {
    const char* what;
    TRecorderBehaviour behaviour;
    std::string text;
  };
  // The system's text as this system (Wine) words it.
  const std::string outOfMemoryText = "Out of memory";
  // A described exception shows its description trimmed, and a deferred one shows the text filled
  // in later. A description of only blanks, dots and CRLF, or a plain failing status, falls back
  // to the system's text. A code the system has no text for becomes "OLE error" plus its eight hex
  // digits.
  const Case cases[] = {
      {"exception", {TFailure::Exception, L"Visible", static_cast<HRESULT>(0x800A1436), NotFound}, "Файл не найден"},
      {"deferred fill-in", {TFailure::DeferredException, L"Visible", S_OK, L""}, "Описание дописано позже"},
      {"empty description", {TFailure::Exception, L"Visible", E_OUTOFMEMORY, L" ..\r\n"}, outOfMemoryText},
      {"other status", {TFailure::Status, L"Visible", E_OUTOFMEMORY, L""}, outOfMemoryText},
      {"no system text", {TFailure::Status, L"Visible", static_cast<HRESULT>(0x80041234), L""}, "OLE error 80041234"},
      {"empty description, no system text", {TFailure::Exception, L"Visible", static_cast<HRESULT>(0x80041234), L""}, "OLE error 80041234"},
  };
  for (const Case& c : cases) {
    // Each case gets a fresh recorder, reached through Tavrelo.Recorder, which fails only on the
    // put of Visible.
    TRegisteredRecorder recorder(CLSCTX_INPROC_SERVER, c.behaviour);
    TAutomationObject recorderObject = TAutomationObject::Create(u"Tavrelo.Recorder");
    EXPECT_EQ(FailureText([&] { recorderObject.PutProperty(u"Visible", true); }), c.text) << c.what;
  }
}

TEST(WindowsAutomation, UnknownMemberNamesTheMember) {
  TRegisteredRecorder recorder(CLSCTX_INPROC_SERVER);
  TAutomationObject recorderObject = TAutomationObject::Create(u"Tavrelo.Recorder");
  // The misspelled name fails at lookup, and the message quotes the name exactly as asked.
  EXPECT_EQ(FailureText([&] { recorderObject.Get(u"Dokuments"); }), "Method 'Dokuments' not supported by automation object");
}

int main(int argc, char** argv) {
  int count = 0;
  LPWSTR* arguments = CommandLineToArgvW(GetCommandLineW(), &count);
  // A copy started with the server switch serves and exits without running any test; arguments 2
  // and 3 are the journal and the optional --fail-add.
  if (count >= 3 && std::wstring(arguments[1]) == ServerSwitch) {
    const bool failAdd = count >= 4 && std::wstring(arguments[3]) == FailAddSwitch;
    const int code = RunRecorderServer(arguments[2], failAdd);
    LocalFree(arguments);
    return code;
  }
  LocalFree(arguments);
  testing::InitGoogleTest(&argc, argv);
  // The apartment object lives for the whole of RUN_ALL_TESTS, so every test shares it.
  TComApartment apartment;
  return RUN_ALL_TESTS();
}
