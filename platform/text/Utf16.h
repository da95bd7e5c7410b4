// Conversion between the program's UTF-8 byte strings and the UTF-16 of automation and Windows.
#pragma once

#include <filesystem>
#include <string>

// Bytes that are not valid UTF-8 (a file name on Linux may hold any) travel as lone low
// surrogates U+DC80..U+DCFF and come back as the same bytes, so a path survives the round trip.
std::u16string ToUtf16(const std::string& bytes);
std::string ToUtf8(const std::u16string& text);
#ifdef _WIN32
// The Windows API's wide strings are UTF-16.
std::string ToUtf8(const std::wstring& text);
#endif

// A path as the word processor is given it, and back: the same conversion on Linux, the system's
// own UTF-16 on Windows.
std::u16string PathToUtf16(const std::filesystem::path& path);
std::filesystem::path PathFromUtf16(const std::u16string& text);
