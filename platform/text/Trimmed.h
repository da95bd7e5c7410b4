// A text without the ASCII white space around it.
#pragma once

#include <string_view>

// `text` without the spaces, tabs, CRs and LFs at either end.
std::string_view TrimmedWhitespace(std::string_view text);
