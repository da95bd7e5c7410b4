/*
 * Builds the message of a failed system call: the call's name, then the system's text for the
 * code, or the code's number when the system has no text for it.
 */
#include "Win32Error.h"

#include "Win32Convert.h"

namespace {

std::string Describe(const std::string& call, DWORD code) {
  std::string text = call + " failed";
  wchar_t* reason = nullptr;
  const DWORD length =
      FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                     nullptr, code, 0, reinterpret_cast<wchar_t*>(&reason), 0, nullptr);
  if (length && reason) {
    std::wstring wide(reason, length);
    // Trailing line breaks, spaces and full stops are dropped, so the reason follows ": " on the
    // same line.
    while (!wide.empty() && (wide.back() == L'\r' || wide.back() == L'\n' || wide.back() == L' ' || wide.back() == L'.'))
      wide.pop_back();
    text += ": " + Narrow(wide);
  } else {
    text += " (error " + std::to_string(code) + ")";
  }
  // FormatMessageW allocated the buffer, and it is freed here on either path.
  if (reason) LocalFree(reason);
  return text;
}

}  // namespace

EWin32Error::EWin32Error(const std::string& call, DWORD code) : std::runtime_error(Describe(call, code)), FCode(code) {}
