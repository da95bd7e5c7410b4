// The template verifier's steps that need the catalogue (driven by verify-templates.sh):
//   checkerboard <in-dir> <out-dir> [<suffix>]
//                                     fill the cells of every <code><suffix>.fodt in a checkerboard
//   checkerboard-file <in.fodt> <out.fodt>
//                                     the same for one document
//   measure <code> <dpi> <checker.pgm> <plain-page.pgm>...
//                                     print one report row; exit 1 when the template fails
//   measure-corrected <code> <right> <down> <dpi> <checker.pgm> <plain-page.pgm>...
//                                     the same for a template moved by a correction (1/10 mm)
//   measure-sheets <code> <right> <down> <dpi> <sheets> <checker-page.pgm>...
//                                     the same for every page of filled sheets, one sheet a page
//   measure-test-sheet <code> <dpi> <page.pgm>...
//                                     outlines, crosses and marks of a test sheet
//   type-in <in-dir> <out-dir> <suffix>
//                                     type a line into every cell of every <code><suffix>.fodt
//   measure-typed <code> <right> <down> <dpi> <typed.pgm>
//                                     where the typed text starts in the corrected template's cells
#include <QFile>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/Catalogue.h"
#include "tools/CheckerboardCells.h"
#include "tools/GridMeasure.h"
#include "tools/InsetMeasure.h"
#include "tools/OutlineMeasure.h"
#include "app/CorrectedLabelGrid.h"
#include "app/LabelTableRtf.h"
#include "app/LabelGrid.h"
#include "tools/PgmImage.h"
#include "tools/TypedCells.h"

namespace {

constexpr double ToleranceMm = 0.05;
// The typed letter's ink starts this far after its origin at most (its side bearing).
constexpr double SideBearingMm = 0.45;

void RewriteFile(const std::filesystem::path& inPath, const std::filesystem::path& outPath,
                 QByteArray (*rewrite)(const QByteArray&)) {
  QFile in(QString::fromStdString(inPath.string()));
  QFile out(QString::fromStdString(outPath.string()));
  if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly))
    throw std::runtime_error("cannot open " + inPath.filename().string());
  out.write(rewrite(in.readAll()));
}

int Rewrite(const std::filesystem::path& inDir, const std::filesystem::path& outDir, const std::string& suffix,
            QByteArray (*rewrite)(const QByteArray&)) {
  std::filesystem::create_directories(outDir);
  for (const TLabelArticle& article : LabelCatalogue) {
    const std::string name = std::string(article.Code) + suffix + ".fodt";
    RewriteFile(inDir / name, outDir / name, rewrite);
  }
  return 0;
}

const TLabelArticle& Article(const std::string& code) {
  for (const TLabelArticle& article : LabelCatalogue)
    if (code == article.Code) return article;
  throw std::runtime_error("no catalogue article " + code);
}

// The article's ideal grid moved by the correction and cut at the paper, in millimetres.
TGridMeasurement MeasureMovedGrid(const TLabelArticle& article, const TPrintCorrection& correction, double dpi,
                                  const std::filesystem::path& checker) {
  const TLabelGrid grid = LabelGridFor(article);
  std::vector<double> columns, rows;
  const auto moved = [](double mm, int tenths, int pageHundredths) {
    return std::clamp(mm + tenths / 10.0, 0.0, pageHundredths / 100.0);
  };
  for (int i = 0; i <= grid.Columns; ++i)
    columns.push_back(moved(IdealColumnEdgeMm(article, i), correction.RightTenthsMm, A4WidthHundredthsMm));
  for (int i = 0; i <= grid.Rows; ++i)
    rows.push_back(moved(IdealRowEdgeMm(article, i), correction.DownTenthsMm, A4HeightHundredthsMm));
  return MeasureGrid(columns, rows, ReadPgm(checker), dpi);
}

int Measure(const TLabelArticle& article, const TPrintCorrection& correction, double dpi,
            const std::filesystem::path& checker, const std::vector<std::filesystem::path>& plainPages) {
  const TLabelGrid grid = LabelGridFor(article);
  const TGridMeasurement measurement = MeasureMovedGrid(article, correction, dpi, checker);
  bool blank = true;
  for (const auto& page : plainPages) blank = blank && IsBlank(ReadPgm(page));
  const bool pass = measurement.EdgesFound && measurement.WorstErrorMm <= ToleranceMm &&
                    plainPages.size() == 1 && blank;

  char worst[32];
  std::snprintf(worst, sizeof worst, "%.3f", measurement.WorstErrorMm);
  std::cout << "| " << article.Code << (correction.IsZero() ? "" : " | " + CorrectionText(correction))
            << " | " << grid.Columns << " x " << grid.Rows << " | "
            << (measurement.EdgesFound ? worst : "-") << " | "
            << (measurement.EdgesFound ? measurement.WorstEdge : measurement.Problem) << " | "
            << plainPages.size() << " | " << (blank ? "yes" : "no") << " | " << (pass ? "ok" : "FAIL")
            << " |\n";
  return pass ? 0 : 1;
}

// Every page one whole grid where the correction moves it, as many pages as sheets.
int MeasureSheets(const TLabelArticle& article, const TPrintCorrection& correction, double dpi, int sheets,
                  const std::vector<std::filesystem::path>& checkerPages) {
  TGridMeasurement worst;
  std::size_t worstPage = 0;
  for (std::size_t page = 0; page < checkerPages.size(); ++page) {
    const TGridMeasurement measurement = MeasureMovedGrid(article, correction, dpi, checkerPages[page]);
    // The first page that fails, else the largest error.
    if (page == 0 || (worst.EdgesFound && (!measurement.EdgesFound || measurement.WorstErrorMm > worst.WorstErrorMm))) {
      worst = measurement;
      worstPage = page;
    }
  }
  const bool pass = worst.EdgesFound && worst.WorstErrorMm <= ToleranceMm &&
                    checkerPages.size() == static_cast<std::size_t>(sheets);
  char error[32];
  std::snprintf(error, sizeof error, "%.3f", worst.WorstErrorMm);
  std::cout << "| " << article.Code << " | " << CorrectionText(correction) << " | " << sheets << " | "
            << checkerPages.size() << " | " << (worst.EdgesFound ? error : "-") << " | page " << worstPage + 1 << ": "
            << (worst.EdgesFound ? worst.WorstEdge : worst.Problem) << " | " << (pass ? "ok" : "FAIL") << " |\n";
  return pass ? 0 : 1;
}

int MeasureTestSheet(const TLabelArticle& article, double dpi, const std::vector<std::filesystem::path>& pages) {
  const TOutlineMeasurement measurement = MeasureTestSheet(article, ReadPgm(pages.front()), dpi);
  // The first page is the sheet; the second holds the instructions.
  const TLabelGrid grid = LabelGridFor(article);
  const bool pass = measurement.Problem.empty() && measurement.WorstErrorMm <= ToleranceMm && pages.size() == 2 &&
                    measurement.CrossesChecked == grid.Rows * grid.Columns && !IsBlank(ReadPgm(pages.back()));
  char worst[32];
  std::snprintf(worst, sizeof worst, "%.3f", measurement.WorstErrorMm);
  std::cout << "| " << article.Code << " | " << measurement.OutlinesChecked << " | " << measurement.CrossesChecked
            << " | " << worst << " | " << (measurement.Problem.empty() ? measurement.WorstEdge : measurement.Problem)
            << " | " << pages.size() << " | " << (pass ? "ok" : "FAIL") << " |\n";
  return pass ? 0 : 1;
}

int MeasureTyped(const TLabelArticle& article, const TPrintCorrection& correction, double dpi,
                 const std::filesystem::path& typed) {
  const TInsetMeasurement measurement =
      MeasureTextInset(CorrectedLabelGrid(article, correction), ReadPgm(typed), dpi);
  const double insetMm = TextInsetTwips * 25.4 / 1440;
  const bool pass = measurement.Problem.empty() && measurement.CellsChecked > 0 &&
                    measurement.NearestMm >= insetMm - ToleranceMm &&
                    measurement.FarthestMm <= insetMm + SideBearingMm;
  char range[48];
  std::snprintf(range, sizeof range, "%.2f-%.2f", measurement.NearestMm, measurement.FarthestMm);
  std::cout << "| " << article.Code << " | " << CorrectionText(correction) << " | " << measurement.CellsChecked
            << " | " << (measurement.Problem.empty() ? range : measurement.Problem) << " | " << (pass ? "ok" : "FAIL")
            << " |\n";
  return pass ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  try {
    if (args.size() == 3 && args[0] == "checkerboard") return Rewrite(args[1], args[2], "", CheckerboardCells);
    if (args.size() == 4 && args[0] == "checkerboard") return Rewrite(args[1], args[2], args[3], CheckerboardCells);
    if (args.size() == 3 && args[0] == "checkerboard-file") {
      RewriteFile(args[1], args[2], CheckerboardCells);
      return 0;
    }
    if (args.size() == 4 && args[0] == "type-in") return Rewrite(args[1], args[2], args[3], TypedCells);
    if (args.size() == 6 && args[0] == "measure-typed")
      return MeasureTyped(Article(args[1]), {std::stoi(args[2]), std::stoi(args[3])}, std::stod(args[4]), args[5]);
    if (args.size() >= 4 && args[0] == "measure")
      return Measure(Article(args[1]), {}, std::stod(args[2]), args[3],
                     std::vector<std::filesystem::path>(args.begin() + 4, args.end()));
    if (args.size() >= 7 && args[0] == "measure-corrected")
      return Measure(Article(args[1]), {std::stoi(args[2]), std::stoi(args[3])}, std::stod(args[4]), args[5],
                     std::vector<std::filesystem::path>(args.begin() + 6, args.end()));
    if (args.size() >= 7 && args[0] == "measure-sheets")
      return MeasureSheets(Article(args[1]), {std::stoi(args[2]), std::stoi(args[3])}, std::stod(args[4]),
                           std::stoi(args[5]), std::vector<std::filesystem::path>(args.begin() + 6, args.end()));
    if (args.size() >= 4 && args[0] == "measure-test-sheet")
      return MeasureTestSheet(Article(args[1]), std::stod(args[2]),
                              std::vector<std::filesystem::path>(args.begin() + 3, args.end()));
  } catch (const std::exception& error) {
    std::cerr << error.what() << "\n";
    return 2;
  }
  std::cerr << "usage: " << argv[0]
            << " checkerboard <in-dir> <out-dir> [<suffix>] | checkerboard-file <in.fodt> <out.fodt>\n"
               " | measure <code> <dpi> <checker.pgm> <plain.pgm>...\n"
               " | measure-corrected <code> <right> <down> <dpi> <checker.pgm> <plain.pgm>...\n"
               " | measure-sheets <code> <right> <down> <dpi> <sheets> <checker-page.pgm>...\n"
               " | measure-test-sheet <code> <dpi> <page.pgm>...\n"
               " | type-in <in-dir> <out-dir> <suffix> | measure-typed <code> <right> <down> <dpi> <typed.pgm>\n";
  return 2;
}
