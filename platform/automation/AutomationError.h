// Failures of late-bound calls, with their texts formed in one place for every backend.
#pragma once

#include <stdexcept>
#include <string>

#include "platform/automation/AutomationTypes.h"

// Any automation failure; what() is the text the user sees.
class TAutomationError : public std::runtime_error {
 public:
  explicit TAutomationError(const std::string& text) : std::runtime_error(text) {}
};

// A failing status code: the system's text for it, else "OLE error %.8x".
class TAutomationSysError : public TAutomationError {
 public:
  explicit TAutomationSysError(THResult code);
  THResult Code() const { return FCode; }

 protected:
  TAutomationSysError(THResult code, const std::string& text) : TAutomationError(text), FCode(code) {}

 private:
  THResult FCode;
};

// An exception reported by the server: its description, trimmed; if nothing is left, the
// text of its code as for TAutomationSysError.
class TAutomationException : public TAutomationSysError {
 public:
  explicit TAutomationException(const TExcepInfo& info);
  const std::u16string& Source() const { return FSource; }

 private:
  std::u16string FSource;
};

// The member name the object does not know.
TAutomationError UnknownMemberError(const std::u16string& name);

// Removes trailing blanks, control characters and periods.
std::u16string TrimDescription(std::u16string text);
