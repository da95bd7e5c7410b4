/*
 * Narrows the view from both ends without copying, so the result points into the caller's text; an
 * all-blank text gives an empty view.
 */
#include "platform/text/Trimmed.h"

std::string_view TrimmedWhitespace(std::string_view text) {
  const auto space = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!text.empty() && space(text.front())) text.remove_prefix(1);
  while (!text.empty() && space(text.back())) text.remove_suffix(1);
  return text;
}
