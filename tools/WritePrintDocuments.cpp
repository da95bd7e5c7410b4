// Writes what the program makes at run time for every article, for the read-back check:
// <code>-corrected.rtf (moved by a correction from the table below) and <code>-test.rtf, and
// prints "<code> <right> <down>" per article.
// Usage: tp_print_documents <out-dir>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "app/Catalogue.h"
#include "app/printfit/LabelSheetRtf.h"

namespace {

// Both limits in both directions, moves that cut the outer labels, and odd tenths.
const TPrintCorrection Corrections[] = {{15, -5}, {-100, 100}, {100, -100}, {-37, 23}, {1, 0}, {0, -1}, {73, 49}};

void Write(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary);
  out << bytes;
  if (!out) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: " << argv[0] << " <out-dir>\n";
    return 2;
  }
  try {
    const std::filesystem::path dir = argv[1];
    std::filesystem::create_directories(dir);
    std::size_t index = 0;
    for (const TLabelArticle& article : LabelCatalogue) {
      const TPrintCorrection& correction = Corrections[index++ % std::size(Corrections)];
      Write(dir / (std::string(article.Code) + "-corrected.rtf"), CorrectedTemplateRtf(article, correction));
      Write(dir / (std::string(article.Code) + "-test.rtf"), TestSheetRtf(article));
      std::cout << article.Code << " " << correction.RightTenthsMm << " " << correction.DownTenthsMm << "\n";
    }
  } catch (const std::exception& error) {
    std::cerr << error.what() << "\n";
    return 1;
  }
  return 0;
}
