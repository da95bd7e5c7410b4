// The corrected template and the test sheet as files the word processor can open, kept in the
// user's cache folder: $XDG_CACHE_HOME/TavreloPrint/ on Linux (else ~/.cache/TavreloPrint/),
// %LOCALAPPDATA%\TavreloPrint\ on Windows.
#pragma once

#include <chrono>
#include <filesystem>

#include "app/Catalogue.h"
#include "app/PrintCorrection.h"

// Each writes its file unless the same bytes are there already (the word processor may hold an
// earlier one open) and returns its path. Throws std::runtime_error with the Russian text to show.
std::filesystem::path CorrectedTemplateFile(const TLabelArticle& article, const TPrintCorrection& correction);
std::filesystem::path TestSheetFile(const TLabelArticle& article);

// Removes the folder's documents last written longer than `age` ago (one written again is new);
// what cannot be removed stays. Safe beside the writing above, on another thread.
void RemoveRunTimeDocumentsOlderThan(std::chrono::hours age);
