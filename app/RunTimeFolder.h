// The folder of the documents the program writes at run time for the word processor to open, in
// the user's cache folder: $XDG_CACHE_HOME/TavreloPrint/ on Linux (else ~/.cache/TavreloPrint/),
// %LOCALAPPDATA%\TavreloPrint\ on Windows. Every document is written to a temporary file and
// renamed, so the word processor never opens half of one.
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>

// Writes `bytes` as the document `name` unless the same bytes are there already (the word
// processor may hold an earlier one open) and returns its path. Throws std::runtime_error with the
// Russian text to show.
std::filesystem::path WriteRunTimeDocument(const std::string& name, const std::string& bytes);

// Writes a new document, `stem` with a number that no document in the folder has and `extension`,
// through `write` as it goes, and returns its path. What `write` throws propagates, no file left;
// a failed write throws std::runtime_error with the Russian text to show.
std::filesystem::path WriteNewRunTimeDocument(const std::string& stem, const std::string& extension,
                                              const std::function<void(std::ostream&)>& write);

// Removes the folder's documents last written longer than `age` ago (one written again is new);
// what cannot be removed stays. Safe beside the writing above, on another thread.
void RemoveRunTimeDocumentsOlderThan(std::chrono::hours age);
