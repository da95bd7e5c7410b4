// Writes <output-dir>/<code>.fodt, the flat ODF label template, for every catalogue article.
#include <filesystem>
#include <fstream>
#include <iostream>

#include "app/Catalogue.h"
#include "tools/FlatOdfTemplate.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: " << argv[0] << " <output-dir>\n";
    return 2;
  }
  const std::filesystem::path outputDir = argv[1];
  std::filesystem::create_directories(outputDir);
  for (const TLabelArticle& article : LabelCatalogue) {
    const std::filesystem::path path = outputDir / (std::string(article.Code) + ".fodt");
    // Binary mode writes the generated XML byte for byte, with no newline translation on platforms
    // that have it.
    std::ofstream file(path, std::ios::binary);
    file << FlatOdfTemplate(article);
    // Flushing turns a failed open or write into a stream error. The run stops at the first such
    // file and leaves files already written in place.
    if (!file.flush()) {
      std::cerr << "cannot write " << path << "\n";
      return 1;
    }
  }
  return 0;
}
