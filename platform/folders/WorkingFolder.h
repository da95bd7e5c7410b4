// The folder the process works in, as the word processor is given paths: UTF-16.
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
