// Failed system calls as exceptions: the call's name and the system's reason, for the stop box.
#pragma once

#include <stdexcept>
#include <string>

#include "Win32Api.h"

class EWin32Error : public std::runtime_error {
 public:
  // `call` failed with `code` (GetLastError's by default).
  explicit EWin32Error(const std::string& call, DWORD code = GetLastError());
  DWORD Code() const { return FCode; }

 private:
  DWORD FCode;
};

// `result` when the call succeeded (non-null, non-zero); otherwise throws for `call`.
template <class T>
T Checked(T result, const char* call) {
  if (!result) throw EWin32Error(call);
  return result;
}
