// The corrected template and the test sheet as files the word processor can open, kept in the
// run-time documents' folder.
#pragma once

#include <filesystem>

#include "app/Catalogue.h"
#include "app/PrintCorrection.h"

// Each writes its file unless the same bytes are there already (the word processor may hold an
// earlier one open) and returns its path. Throws std::runtime_error with the Russian text to show.
std::filesystem::path CorrectedTemplateFile(const TLabelArticle& article, const TPrintCorrection& correction);
std::filesystem::path TestSheetFile(const TLabelArticle& article);
