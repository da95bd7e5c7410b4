// The program's own Russian wording of a system error, whatever the locale the program runs in:
// a short lower-case phrase for the errors a user can act on, "системная ошибка N" otherwise.
#pragma once

#include <string>
#include <system_error>

// An errno value.
std::string ErrnoReason(int error);

// A Windows error code, as GetLastError and the registry functions return it.
std::string WindowsErrorReason(unsigned long code);

// The generic category holds errno values; the system category holds the platform's own codes
// (errno values on POSIX, Windows error codes on Windows).
std::string SystemReason(const std::error_code& error);
