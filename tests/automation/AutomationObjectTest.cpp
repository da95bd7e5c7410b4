// The late-bound client against a recording server: the calls it forms and the texts of its
// failures.
#include <gtest/gtest.h>

#include "platform/automation/AutomationError.h"
#include "platform/automation/AutomationObject.h"
#include "platform/text/Utf16.h"
#include "tests/automation/RecordingServer.h"

namespace {

using Failure = TServerScript::TFailure;

// The status is ExceptionOccurred, so the recording server copies this exception info into the
// caller's out-parameter, and the client must word its error from the code, source and description
// set here.
Failure ServerException(THResult code, std::u16string description) {
  Failure failure{Automation::ExceptionOccurred, {}};
  failure.Exception.Code = code;
  failure.Exception.Source = u"Recorder";
  failure.Exception.Description = std::move(description);
  return failure;
}

// A failure that carries only its status.
Failure StatusOnly(THResult status) {
  // The exception info stays default, so the client has no description and has only the status to
  // describe.
  Failure failure;
  failure.Status = status;
  return failure;
}

// Registers a fresh server for each call, scripts the failure under key and then puts Visible. The
// key "lookup:Visible" makes the name lookup fail instead of the invocation. Returns the caught
// error's text, or "no failure" when the put succeeds.
std::string TextOfFailingPut(TServerScript::TFailure failure, const std::u16string& key = u"Visible") {
  TRecordingServer server;
  server.Script().Failures[key] = failure;
  TAutomationObject word = TAutomationObject::Create(u"Word.Application");
  try {
    word.PutProperty(u"Visible", true);
  } catch (const TAutomationError& error) {
    return error.what();
  }
  return "no failure";
}

}  // namespace

TEST(AutomationObject, FormsEachCallKindWithItsArgumentsAndLocales) {
  TRecordingServer server;
  {
    // The inner block destroys both objects before the journal is compared, so their releases
    // appear, the collection first because it was made last.
    TAutomationObject word = TAutomationObject::Create(u"Word.Application");
    word.PutProperty(u"Visible", true);
    word.PutProperty(u"Visible", false);
    TAutomationObject documents = TAutomationObject::FromVariant(word.Get(u"Documents"));
    documents.CallMethod(u"Add", u"/a b/Шаблон.dot");
  }
  // Every call looks its name up again before invoking. Locales and flags are compared as the raw
  // numbers the client passes, and true goes out as -1 and false as 0.
  const std::vector<std::string> expected{
      "Create",
      "GetIDsOfNames Visible locale=0400",
      "Invoke Visible locale=0000 flags=4 args=[VT_BOOL -1] named=[-3] result=no",
      "GetIDsOfNames Visible locale=0400",
      "Invoke Visible locale=0000 flags=4 args=[VT_BOOL 0] named=[-3] result=no",
      "GetIDsOfNames Documents locale=0400",
      "Invoke Documents locale=0000 flags=3 args=[] named=[] result=yes",
      "GetIDsOfNames Add locale=0400",
      "Invoke Add locale=0000 flags=1 args=[VT_BSTR /a b/Шаблон.dot] named=[] result=no",
      "Release Documents",
      "Release Application",
  };
  EXPECT_EQ(server.Journal(), expected);
}

TEST(AutomationObject, FailureTexts) {
  struct Case {
    const char* what;
    Failure failure;
    std::u16string key;
    std::string text;
  };
  const Case cases[] = {
      {"description trimmed", ServerException(0x800A1436, u"Файл не найден.\r\n "), u"Visible", "Файл не найден"},
      {"inner periods kept", ServerException(0x800A1436, u"Нет файла C:\\a.b.dot. \t.."), u"Visible", "Нет файла C:\\a.b.dot"},
      {"empty description, system text", ServerException(Automation::TypeMismatch, u" .\r\n"), u"Visible", "Несоответствие типов"},
      {"empty description, no system text", ServerException(0x80041234, u""), u"Visible", "OLE error 80041234"},
      {"other failure", StatusOnly(Automation::BadParamCount), u"Visible", "Неверное число параметров"},
      {"other failure without text", StatusOnly(Automation::Code(0x8004ABCD)), u"Visible", "OLE error 8004abcd"},
      {"lookup fails otherwise", StatusOnly(Automation::MemberNotFound), u"lookup:Visible", "Элемент не найден"},
  };
  for (const Case& c : cases) EXPECT_EQ(TextOfFailingPut(c.failure, c.key), c.text) << c.what;
}

TEST(AutomationObject, UnknownMemberNamesTheMember) {
  TRecordingServer server;
  TAutomationObject word = TAutomationObject::Create(u"Word.Application");
  try {
    word.Get(u"Dokuments");
    FAIL() << "an unknown member was accepted";
  } catch (const TAutomationError& error) {
    EXPECT_STREQ(error.what(), "Method 'Dokuments' not supported by automation object");
  }
  // The lookup being the last journal line shows that the client stops after the failed lookup and
  // never invokes.
  EXPECT_EQ(server.Journal().back(), "GetIDsOfNames Dokuments locale=0400");
}

TEST(AutomationObject, CreationFailures) {
  try {
    TAutomationObject::Create(u"Nobody.Registered");
    FAIL() << "an unregistered identifier was created";
  } catch (const TAutomationSysError& error) {
    EXPECT_EQ(error.Code(), Automation::ClassStringInvalid);
    EXPECT_STREQ(error.what(), "Недопустимая строка класса");
  }
  // This server is made after the first attempt. Its factory journals Create and then returns the
  // scripted negative status, which Create turns into a TAutomationSysError.
  TRecordingServer server;
  server.Script().CreateStatus = Automation::ServerExecFailure;
  EXPECT_THROW(TAutomationObject::Create(u"Word.Application"), TAutomationSysError);
}
