// The template verifier's steps that need the catalogue (driven by verify-templates.sh):
//   checkerboard <in-dir> <out-dir>   fill the cells of every <code>.fodt in a checkerboard
//   measure <code> <dpi> <checker.pgm> <plain-page.pgm>...
//                                     print one report row; exit 1 when the template fails
#include <QFile>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/Catalogue.h"
#include "tools/CheckerboardCells.h"
#include "tools/GridMeasure.h"
#include "app/LabelGrid.h"
#include "tools/PgmImage.h"

namespace {

constexpr double ToleranceMm = 0.05;

int Checkerboard(const std::filesystem::path& inDir, const std::filesystem::path& outDir) {
  std::filesystem::create_directories(outDir);
  for (const TLabelArticle& article : LabelCatalogue) {
    const std::string name = std::string(article.Code) + ".fodt";
    QFile in(QString::fromStdString((inDir / name).string()));
    QFile out(QString::fromStdString((outDir / name).string()));
    if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly))
      throw std::runtime_error("cannot open " + name);
    out.write(CheckerboardCells(in.readAll()));
  }
  return 0;
}

const TLabelArticle& Article(const std::string& code) {
  for (const TLabelArticle& article : LabelCatalogue)
    if (code == article.Code) return article;
  throw std::runtime_error("no catalogue article " + code);
}

int Measure(const TLabelArticle& article, double dpi, const std::filesystem::path& checker,
            const std::vector<std::filesystem::path>& plainPages) {
  const TLabelGrid grid = LabelGridFor(article);
  const TGridMeasurement measurement = MeasureGrid(article, ReadPgm(checker), dpi);
  bool blank = true;
  for (const auto& page : plainPages) blank = blank && IsBlank(ReadPgm(page));
  const bool pass = measurement.EdgesFound && measurement.WorstErrorMm <= ToleranceMm &&
                    plainPages.size() == 1 && blank;

  char worst[32];
  std::snprintf(worst, sizeof worst, "%.3f", measurement.WorstErrorMm);
  std::cout << "| " << article.Code << " | " << grid.Columns << " x " << grid.Rows << " | "
            << (measurement.EdgesFound ? worst : "-") << " | "
            << (measurement.EdgesFound ? measurement.WorstEdge : measurement.Problem) << " | "
            << plainPages.size() << " | " << (blank ? "yes" : "no") << " | " << (pass ? "ok" : "FAIL")
            << " |\n";
  return pass ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  try {
    if (args.size() == 3 && args[0] == "checkerboard") return Checkerboard(args[1], args[2]);
    if (args.size() >= 4 && args[0] == "measure")
      return Measure(Article(args[1]), std::stod(args[2]), args[3],
                     std::vector<std::filesystem::path>(args.begin() + 4, args.end()));
  } catch (const std::exception& error) {
    std::cerr << error.what() << "\n";
    return 2;
  }
  std::cerr << "usage: " << argv[0]
            << " checkerboard <in-dir> <out-dir> | measure <code> <dpi> <checker.pgm> <plain.pgm>...\n";
  return 2;
}
