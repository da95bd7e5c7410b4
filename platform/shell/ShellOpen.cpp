/*
 * Turns a link text into an address for the desktop and hands it on, either to a replaceable
 * opener kept in a function-local static or to the platform's DesktopOpen. While that static holds
 * an empty function, ShellOpen falls through to DesktopOpen.
 */
#include "ShellOpen.h"

#include <cctype>

#include "DesktopOpen.h"

namespace {

std::function<bool(const std::string&)>& Opener() {
  static std::function<bool(const std::string&)> opener;
  return opener;
}

bool HasScheme(const std::string& text) {
  const auto colon = text.find(':');
  if (colon == std::string::npos || colon == 0) return false;
  for (std::size_t i = 0; i < colon; ++i) {
    const char c = text[i];
    const bool allowed = std::isalnum(static_cast<unsigned char>(c)) ||
                         (i > 0 && (c == '+' || c == '-' || c == '.'));
    if (!allowed) return false;
  }
  return true;
}

}  // namespace

std::string DesktopAddress(const std::string& text) {
  // E.g. "help@host" becomes "mailto:help@host".
  if (text.find('@') != std::string::npos && !HasScheme(text)) return "mailto:" + text;
  return text;
}

bool ShellOpen(const std::string& address) {
  if (Opener()) return Opener()(address);
  return DesktopOpen(address);
}

void SetShellOpener(std::function<bool(const std::string&)> opener) { Opener() = std::move(opener); }
