// Where the Word template of an article is looked for: under the current working directory.
#pragma once

#include <string>

#ifdef _WIN32
constexpr char16_t PathSeparator = u'\\';
#else
constexpr char16_t PathSeparator = u'/';
#endif

// The process's working directory as the system reports it. When there is none (the folder was
// deleted), throws std::runtime_error with the Russian text to show.
std::u16string CurrentDirectory();

// directory + separator + "Shablons" + separator + articleCode + ".dot", by plain concatenation:
// a root directory gives a doubled separator, which is kept.
std::u16string TemplatePath(const std::u16string& directory, const std::string& articleCode);
