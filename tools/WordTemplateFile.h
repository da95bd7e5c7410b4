// Recognises a Word 97-2003 template: a compound file whose WordDocument stream starts with a
// file information block that has the template flag set.
#pragma once

#include <filesystem>
#include <string>

enum class TWordTemplateStatus {
  Template,
  Missing,
  NotCompoundFile,  // no compound-file signature, or a header/sector chain that does not hold
  NoWordDocument,   // a compound file without a WordDocument stream or its file information block
  NotTemplate,      // a Word document whose template flag is clear
};

struct TWordTemplateCheck {
  TWordTemplateStatus Status;
  std::string Detail;  // what was wrong, for a failure message
};

TWordTemplateCheck CheckWordTemplate(const std::filesystem::path& path);
