// Writes filled sheets for the read-back check, and prints one line per document:
//   <file> <code> <labels per sheet> <right> <down> <start> <records> <copies> <half-points> <sheets>
// <code>-filled.rtf (moved by a correction from the table below) and <code>-filled-plain.rtf
// (uncorrected): record i's text is "№ <i+1>" and "Ёжик <i+1>" on two lines, every record twice,
// from a start label that puts the records on two sheets or more.
// fit-<code>-auto.rtf: texts of every length in the size «авто» picks, and fit-<code>-28.rtf: the
// same in 28 pt, which cuts the longer ones; their texts, one word a unique token, go to
// fit-<code>.txt, one record a line with "|" for its line breaks.
// With "codes": <code>-codes-<symbology>-<place>-<plain|moved>.rtf instead, one sheet of KT5106 and
// of the smallest label with each code in each place, from label 2, the last two labels empty, in
// the size «авто» picks beside the code (but no linear code left of the text on the smallest label,
// where it comes out far below its standard, as the dialog warns); one line each:
//   <file> <code> <right> <down> <symbology> <place>
// and <file>.labels: every label of the sheet as "<left> <top> <right> <bottom> <value>", its cell's
// edges on the page in millimetres and what its code must read, "-" for none; and <file>.warning,
// what the dialog warns of the code's size, empty when nothing.
// Usage: tp_filled_sheets <out-dir> [codes]
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "app/Catalogue.h"
#include "app/fill/FilledSheetsRtf.h"
#include "app/fill/TextFit.h"
#include "app/fill/codes/CodeValue.h"
#include "app/fill/codes/ZintSymbolMaker.h"
#include "app/CorrectedLabelGrid.h"

namespace {

const TPrintCorrection Corrections[] = {{15, -5}, {-100, 100}, {100, -100}, {-37, 23}, {1, 0}, {0, -1}, {73, 49}};
const char* const FitArticles[] = {"KT5103", "KT5106", "KT5110", "KT5117", "KT5120"};
constexpr int ContentHalfPoints = 16;

template <typename Write>
void WriteFile(const std::filesystem::path& path, Write write) {
  std::ofstream out(path, std::ios::binary);
  write(out);
  if (!out) throw std::runtime_error("cannot write " + path.string());
}

void Line(const std::string& file, const TLabelArticle& article, const TPrintCorrection& correction,
          const TFillPlan& plan, std::size_t records, int copies, int halfPoints) {
  std::cout << file << " " << article.Code << " " << article.LabelsPerSheet << " " << correction.RightTenthsMm << " " << correction.DownTenthsMm
            << " " << plan.StartLabel() << " " << records << " " << copies << " " << halfPoints << " "
            << plan.Sheets() << "\n";
}

void WriteContent(const std::filesystem::path& dir, const TLabelArticle& article,
                  const TPrintCorrection& correction, const std::string& file) {
  const int perSheet = article.LabelsPerSheet;
  const int start = perSheet >= 3 ? perSheet - 2 : 1;
  const std::size_t records = perSheet / 2 + 2;
  const TFillPlan plan = TFillPlan::Records(perSheet, start, records, 2);
  WriteFile(dir / file, [&](std::ostream& out) {
    WriteFilledSheets(out, article, correction, {false, ContentHalfPoints}, plan, [](std::size_t i) {
      return "№ " + std::to_string(i + 1) + "\nЁжик " + std::to_string(i + 1);
    });
  });
  Line(file, article, correction, plan, records, 2, ContentHalfPoints);
}

// Short, several lines, a long sentence that must wrap, a long word, and (for the larger labels) a
// text that only the smallest sizes hold.
std::vector<std::string> FitTexts(const std::string& code) {
  std::vector<std::string> texts = {"Чай" + code.substr(4), "кл1 кл2\nкл3\nкл4 кл5 кл6\nкл7"};
  std::string sentence;
  for (int i = 1; i <= 14; ++i) sentence += (i > 1 ? " " : "") + std::string("слово") + std::to_string(i);
  texts.push_back(sentence);
  texts.push_back("Ab" + std::string(30, 'w') + "Z Молоко");
  std::string many;
  for (int i = 1; i <= 20; ++i) many += (i > 1 ? "\n" : "") + std::string("ряд") + std::to_string(i) + " конец";
  texts.push_back(many);
  return texts;
}

void WriteFit(const std::filesystem::path& dir, const TLabelArticle& article) {
  const std::string code = article.Code;
  std::vector<std::string> texts = FitTexts(code);
  const TTextFit fit = AutoTextSize(LabelTextAreaOf(article), texts.size(), [&](std::size_t i) { return texts[i]; });
  // What does not fit even at 6 pt is left out: the check is that what «авто» accepts is not cut.
  for (auto i = fit.Overflowing.rbegin(); i != fit.Overflowing.rend(); ++i) texts.erase(texts.begin() + *i);
  WriteFile(dir / ("fit-" + code + ".txt"), [&](std::ostream& out) {
    for (std::string text : texts) {
      for (char& c : text)
        if (c == '\n') c = '|';
      out << text << "\n";
    }
  });
  const TFillPlan plan = TFillPlan::Records(article.LabelsPerSheet, 1, texts.size(), 1);
  for (const int halfPoints : {fit.HalfPoints, LargestHalfPoints}) {
    const std::string file = "fit-" + code + (halfPoints == fit.HalfPoints ? "-auto" : "-28") + ".rtf";
    WriteFile(dir / file, [&](std::ostream& out) {
      WriteFilledSheets(out, article, {}, {true, halfPoints}, plan, [&](std::size_t i) { return texts[i]; });
    });
    Line(file, article, {}, plan, texts.size(), 1, halfPoints);
  }
}

struct TCodeCase {
  TSymbology Symbology;
  const char* Name;
};
const TCodeCase CodeCases[] = {{TSymbology::Ean13, "ean13"}, {TSymbology::Code128, "code128"}, {TSymbology::Qr, "qr"}};
const std::string SmallestArticle = "KT5119";
const char* const CodeArticles[] = {"KT5106", "KT5119"};

std::string CodeValue(TSymbology symbology, std::size_t i) {
  const std::string number = std::to_string(1000 + i).substr(1);
  switch (symbology) {
    case TSymbology::Ean13: return "460700123" + number;
    case TSymbology::Code128: return "TP-" + number + "/x";
    case TSymbology::Qr: return "Этикетка " + number + " https://example.org/?id=" + number;
  }
  return {};
}

void WriteCodes(const std::filesystem::path& dir, const TLabelArticle& article, const TCodeCase& code,
                TCodePlace place, const TPrintCorrection& correction) {
  const std::string file = std::string(article.Code) + "-codes-" + code.Name + "-" +
                           (place == TCodePlace::BelowText ? "below" : "left") + "-" +
                           (correction.RightTenthsMm || correction.DownTenthsMm ? "moved" : "plain") + ".rtf";
  const int perSheet = article.LabelsPerSheet;
  const std::size_t records = perSheet - 3;
  const TFillPlan plan = TFillPlan::Records(perSheet, 2, records, 1);
  const TZintSymbolMaker maker;
  const TFillCodes codes{{code.Symbology, place}, [&](std::size_t i) { return CodeValue(code.Symbology, i); }, &maker};
  const auto text = [](std::size_t i) { return "Товар " + std::to_string(i + 1); };
  const TFillCodeCheck check = CheckFillCodes(article, codes.Code, records, codes.Value, maker);
  if (!check.Errors.empty()) throw std::runtime_error(check.Errors.front());
  const TTextFit fit = AutoTextSize(check.TextArea, records, text);
  WriteFile(dir / file, [&](std::ostream& out) {
    WriteFilledSheets(out, article, correction, {code.Symbology == TSymbology::Qr, fit.HalfPoints}, plan, text, &codes);
  });
  WriteFile(dir / (file + ".warning"), [&](std::ostream& out) { out << check.Warning; });
  const TLabelGrid grid = CorrectedLabelGrid(article, correction);
  const auto mm = [](int twips) { return std::to_string(twips * 25.4 / 1440); };
  WriteFile(dir / (file + ".labels"), [&](std::ostream& out) {
    for (int row = 0; row < grid.Rows; ++row)
      for (int column = 0; column < grid.Columns; ++column) {
        out << mm(grid.ColumnEdgesTwips[column]) << " " << mm(grid.RowEdgesTwips[row]) << " "
            << mm(grid.ColumnEdgesTwips[column + 1]) << " " << mm(grid.RowEdgesTwips[row + 1]) << " ";
        const auto record = plan.RecordOn(0, row * grid.Columns + column + 1);
        out << (record ? CheckCodeValue(code.Symbology, CodeValue(code.Symbology, *record), 1).Value : "-") << "\n";
      }
  });
  std::cout << file << " " << article.Code << " " << correction.RightTenthsMm << " " << correction.DownTenthsMm << " "
            << code.Name << " " << (place == TCodePlace::BelowText ? "below" : "left") << "\n";
}

void WriteAllCodes(const std::filesystem::path& dir) {
  for (const char* code : CodeArticles)
    for (const TCodeCase& symbology : CodeCases)
      for (const TCodePlace place : {TCodePlace::BelowText, TCodePlace::LeftOfText}) {
        const bool farBelowStandard =
            code == SmallestArticle && symbology.Symbology != TSymbology::Qr && place == TCodePlace::LeftOfText;
        if (farBelowStandard) continue;
        for (const TPrintCorrection& correction : {TPrintCorrection{}, TPrintCorrection{-37, 23}})
          WriteCodes(dir, *FindArticle(code), symbology, place, correction);
      }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2 && !(argc == 3 && std::string(argv[2]) == "codes")) {
    std::cerr << "usage: " << argv[0] << " <out-dir> [codes]\n";
    return 2;
  }
  try {
    const std::filesystem::path dir = argv[1];
    std::filesystem::create_directories(dir);
    if (argc == 3) {
      WriteAllCodes(dir);
      return 0;
    }
    std::size_t index = 0;
    for (const TLabelArticle& article : LabelCatalogue) {
      WriteContent(dir, article, Corrections[index++ % std::size(Corrections)],
                   std::string(article.Code) + "-filled.rtf");
      WriteContent(dir, article, {}, std::string(article.Code) + "-filled-plain.rtf");
    }
    for (const TLabelArticle& article : LabelCatalogue)
      for (const char* code : FitArticles)
        if (std::string(code) == article.Code) WriteFit(dir, article);
  } catch (const std::exception& error) {
    std::cerr << error.what() << "\n";
    return 1;
  }
  return 0;
}
