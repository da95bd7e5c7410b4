// Texts of automation failures; the backend only supplies the system's text for a code.
#include "platform/automation/AutomationError.h"

#include <cstdio>

#include "platform/automation/AutomationBackend.h"
#include "platform/text/Utf16.h"

namespace {

// Prefers the system's text. Otherwise the code is printed as eight hex digits of its 32-bit
// pattern through the unsigned cast, so Automation::TypeMismatch without text gives "OLE error
// 80020005".
std::string CodeText(THResult code) {
  std::string text = SystemErrorText(code);
  if (!text.empty()) return text;
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "OLE error %.8x", static_cast<unsigned>(code));
  return buffer;
}

// A server description that trims to nothing, such as " .\r\n", counts as absent and gives way to
// the text of the exception's own code.
std::string ExceptionText(const TExcepInfo& info) {
  const std::u16string description = TrimDescription(info.Description);
  return description.empty() ? CodeText(info.Code) : ToUtf8(description);
}

}  // namespace

std::u16string TrimDescription(std::u16string text) {
  while (!text.empty() && (text.back() <= u' ' || text.back() == u'.')) text.pop_back();
  return text;
}

TAutomationSysError::TAutomationSysError(THResult code) : TAutomationError(CodeText(code)), FCode(code) {}

// Code() is the server's code from the exception information, not ExceptionOccurred.
TAutomationException::TAutomationException(const TExcepInfo& info)
    : TAutomationSysError(info.Code, ExceptionText(info)), FSource(info.Source) {}

TAutomationError UnknownMemberError(const std::u16string& name) {
  return TAutomationError("Method '" + ToUtf8(name) + "' not supported by automation object");
}
